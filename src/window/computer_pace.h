#pragma once

#include <chrono>

// How fast a game between two computers goes on the screen: at the computer's own speed, or
// with a wait after each move so that the eye can follow it.
enum class TComputerPace { Instant, Fast, Slow };

constexpr std::chrono::milliseconds WaitAfterEachMove(TComputerPace pace) {
    switch (pace) {
    case TComputerPace::Fast:
        return std::chrono::milliseconds{150};
    case TComputerPace::Slow:
        return std::chrono::milliseconds{600};
    case TComputerPace::Instant:
        break;
    }
    return std::chrono::milliseconds{0};
}
