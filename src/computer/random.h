#pragma once

#include <cstdint>

// Advances the generator state and returns a number in 0 .. n - 1 (n >= 1).
int32_t DrawRandom(uint32_t& state, int32_t n);
