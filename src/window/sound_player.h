#pragma once

// The moments of a game that the window marks with a sound.
enum class TSound {
    // A person's move, and the computer's.
    OwnMove,
    ComputerMove,
    // A key or a press that did nothing.
    Refused,
    // A side has just come one crossing from winning.
    Threat,
    Win,
};

// Plays a sound and returns at once, before it is heard. Where there is nothing to play it on,
// it plays nothing and says nothing.
class TSoundPlayer {
  public:
    virtual ~TSoundPlayer() = default;
    TSoundPlayer(const TSoundPlayer&) = delete;
    TSoundPlayer& operator=(const TSoundPlayer&) = delete;

    virtual void Play(TSound sound) = 0;

  protected:
    TSoundPlayer() = default;
};
