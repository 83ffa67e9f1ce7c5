/*
 * A linear congruential generator whose high bits pick the number.
 */
#include "computer/random.h"

int32_t DrawRandom(uint32_t& state, int32_t n) {
    state = state * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
    // State 2^31 with n = 10 gives 5.
    return static_cast<int32_t>((uint64_t{state} * static_cast<uint64_t>(n)) >> 32);
}
