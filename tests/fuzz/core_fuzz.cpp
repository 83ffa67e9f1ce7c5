#include "random_position.h"

#ifdef __linux__
#include <sched.h>
#endif

// The same seed must reach the same code on every machine, so that the coverage floor means the
// same everywhere: the portable kernel, which every processor runs the same way, and one
// processor, so that a move never splits its two fields across threads at the whim of timing.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
#ifdef __linux__
    // The processor it runs on now, which the system chose as the least busy.
    const int cpu = sched_getcpu();
    if (cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    CheckRandomPosition(data, size, TKernel::Portable);
    return 0;
}
