# Checks the names of the build's tests: each short enough to read on a line of CTest's output,
# and none showing bytes or an address, which change from build to build; nor the values that
# GoogleTest prints beside its parameterised cases in its own lists. Run with -DCTEST=<ctest>
# and -DBUILD_DIR=<build folder>. It only lists tests, so it may run among them.
cmake_policy(VERSION 3.25)

set(longest 80)
# How GoogleTest prints a value it has no printer for, and a pointer (not a size as 800x480).
set(unstable "-byte object|(^|[^0-9A-Za-z])0x[0-9a-fA-F]+")

execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1
                RESULT_VARIABLE code OUTPUT_VARIABLE json ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests: ${err}")
endif()
string(JSON count LENGTH "${json}" tests)
if(count LESS 2)
    message(FATAL_ERROR "ctest listed ${count} tests")
endif()

set(faults "")
# Each GoogleTest program once, as the command that runs it: the words before the filter.
set(programs "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${json}" tests ${i} name)
    string(LENGTH "${name}" length)
    if(length GREATER longest)
        string(APPEND faults "${length} characters: ${name}\n")
    endif()
    if(name MATCHES "${unstable}")
        string(APPEND faults "bytes or an address: ${name}\n")
    endif()

    string(JSON words ERROR_VARIABLE no_command LENGTH "${json}" tests ${i} command)
    if(no_command)
        continue()
    endif()
    set(program "")
    math(EXPR last_word "${words} - 1")
    foreach(w RANGE ${last_word})
        string(JSON word GET "${json}" tests ${i} command ${w})
        if(word MATCHES "^--gtest_filter=")
            list(JOIN program "\t" key)
            list(APPEND programs "${key}")
            break()
        endif()
        list(APPEND program "${word}")
    endforeach()
endforeach()

list(REMOVE_DUPLICATES programs)
if(NOT programs)
    message(FATAL_ERROR "no GoogleTest program among the tests")
endif()
foreach(key IN LISTS programs)
    string(REPLACE "\t" ";" program "${key}")
    execute_process(COMMAND ${program} --gtest_list_tests
                    RESULT_VARIABLE code OUTPUT_VARIABLE list ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "'${program} --gtest_list_tests' exited with ${code}: ${err}")
    endif()
    string(REGEX MATCHALL "[^\n]*# (GetParam\\(\\)|TypeParam) = [^\n]*" printed "${list}")
    foreach(line IN LISTS printed)
        if(line MATCHES "${unstable}")
            string(APPEND faults "bytes or an address in ${program}'s list: ${line}\n")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "test names longer than ${longest} characters or not the same from "
                        "build to build:\n${faults}")
endif()
