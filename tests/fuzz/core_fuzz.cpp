#include "random_position.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    CheckRandomPosition(data, size);
    return 0;
}
