// The fuzz target's checks driven by a seeded generator, for builds without libFuzzer.
#include "random_position.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

TEST(RandomPositions, MoveChoiceAndConnectionHoldOnSeededInput) {
    std::mt19937 generator(20261218);
    std::vector<uint8_t> bytes;
    for (int run = 0; run < 3000; ++run) {
        bytes.resize(generator() % 240);
        for (auto& b : bytes) b = static_cast<uint8_t>(generator());
        CheckRandomPosition(bytes.data(), bytes.size());
    }
}
