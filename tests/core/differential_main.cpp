// GoogleTest's main for the differential tests. With --one-processor they run on one processor,
// where the computer player relaxes both fields of a move on the calling thread, by the plan that
// the kernel and the size choose.
#include "one_processor.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--one-processor" && !PinToOneProcessor()) {
            std::fputs("differential_tests: cannot keep to one processor\n", stderr);
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
