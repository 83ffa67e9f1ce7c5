#include "one_processor.h"
#include "random_position.h"

// The same seed must reach the same code on every machine, so that the coverage floor means the
// same everywhere: the portable kernel, which every processor runs the same way, and one
// processor, so that a move never splits its two fields across threads at the whim of timing.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    PinToOneProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    CheckRandomPosition(data, size, TKernel::Portable);
    return 0;
}
