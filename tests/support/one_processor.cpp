/*
 * Binds the calling thread to its current processor through the Linux scheduler calls, and returns
 * false on other platforms.
 */
#include "one_processor.h"

#include <cstddef>

#ifdef __linux__
#include <sched.h>
#endif

bool PinToOneProcessor() {
#ifdef __linux__
    const int current = sched_getcpu();
    if (current < 0) return false;
    const auto cpu = static_cast<std::size_t>(current);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
#else
    return false;
#endif
}
