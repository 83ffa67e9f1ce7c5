#pragma once

#include "computer/kernel.h"

#include <cstddef>
#include <cstdint>

// Builds a position of any size from the bytes, runs the move choice with the kernel and the
// connection test on it and aborts on any broken property. Shared by the libFuzzer target and a
// seeded driver.
void CheckRandomPosition(const uint8_t* data, std::size_t size, TKernel kernel = FastestKernel());
