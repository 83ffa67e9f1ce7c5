#pragma once

#include <cstdint>

// The computer's strength: a field is relaxed for strength + 1 sweeps. The range of the
// window's control and of the self-play tool, and the window's starting value.
constexpr int32_t MinStrength = 500;
constexpr int32_t MaxStrength = 4000;
constexpr int32_t DefaultStrength = 2500;
