#pragma once

// The code that relaxes the potential fields: the wavefront on 16-lane vectors in plain C++,
// AVX2 or AVX-512. Every kernel gives the same grids.
enum class TKernel { Portable, Avx2, Avx512 };

bool KernelSupported(TKernel kernel);
// The fastest kernel this processor runs, found once.
TKernel FastestKernel();
