# The version lives in one place, the newest entry of debian/changelog: the program, the project
# and the AppStream releases all take it from there, so that a version bumped in the changelog
# alone builds as that version. An entry for a binary-only rebuild (binary-only=yes, version
# VERSION+bN, as Debian makes them after a library transition) leaves the sources' version as it
# was, and so counts as the entry below it.

set(trivonnes_entry_regex "^trivonnes \\(([^)]+)\\) [^;]+;(.*)$")
# The date of an entry's trailer line, as dpkg writes it: "Fri, 18 Dec 2026 12:00:00 +0000".
set(trivonnes_trailer_regex
    "^ -- .*>  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")

# Sets OUT to the version of the newest entry of CHANGELOG, less the suffix of a binary-only
# rebuild. A version that is not MAJOR.MINOR.PATCH stops the build: the program reports it and
# CMake's project() takes it.
function(trivonnes_changelog_version changelog out)
    file(STRINGS ${changelog} first LIMIT_COUNT 1)
    if(NOT first MATCHES "${trivonnes_entry_regex}")
        message(FATAL_ERROR "${changelog}: the first line is not a trivonnes entry: '${first}'")
    endif()
    set(version ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_2 MATCHES "(^|[ ,])binary-only=yes([ ,]|$)")
        if(NOT version MATCHES "^(.+)\\+b[0-9]+$")
            message(FATAL_ERROR "${changelog}: the binary-only entry ${version} has no +bN suffix")
        endif()
        set(version ${CMAKE_MATCH_1})
    endif()
    if(NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "${changelog}: version ${version} is not MAJOR.MINOR.PATCH")
    endif()
    set(${out} ${version} PARENT_SCOPE)
endfunction()

# Sets OUT to AppStream <release> elements, newest first, one for each entry of CHANGELOG that is
# not a binary-only rebuild, dated as the entry is.
function(trivonnes_changelog_releases changelog out)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    file(STRINGS ${changelog} lines)
    set(releases "")
    set(version "")
    foreach(line IN LISTS lines)
        if(line MATCHES "${trivonnes_entry_regex}")
            set(version ${CMAKE_MATCH_1})
            if(CMAKE_MATCH_2 MATCHES "(^|[ ,])binary-only=yes([ ,]|$)")
                set(version "")
            endif()
        elseif(line MATCHES "${trivonnes_trailer_regex}" AND NOT version STREQUAL "")
            list(FIND months ${CMAKE_MATCH_2} month)
            math(EXPR month "${month} + 1")
            # Two digits for the day and the month, as ISO 8601 writes them.
            string(LENGTH "${month}" n)
            if(n EQUAL 1)
                set(month 0${month})
            endif()
            set(day ${CMAKE_MATCH_1})
            string(LENGTH "${day}" n)
            if(n EQUAL 1)
                set(day 0${day})
            endif()
            string(APPEND releases
                   "    <release version=\"${version}\" date=\"${CMAKE_MATCH_3}-${month}-${day}\"/>\n")
            set(version "")
        endif()
    endforeach()
    # Without the last newline, the template places the elements on lines of their own.
    string(REGEX REPLACE "\n$" "" releases "${releases}")
    set(${out} "${releases}" PARENT_SCOPE)
endfunction()

# Run as a script (cmake -DCHANGELOG=FILE -P changelog.cmake), prints the version and then the
# releases, for the tests.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    trivonnes_changelog_version(${CHANGELOG} version)
    trivonnes_changelog_releases(${CHANGELOG} releases)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version}\n${releases}")
endif()
