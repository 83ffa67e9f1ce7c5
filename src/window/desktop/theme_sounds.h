#pragma once

#include "window/sound_player.h"

#include <memory>

// The desktop's sound theme, through libcanberra: each sound is asked for by its name in the
// freedesktop sound naming rules, and played by the desktop's sound server (PulseAudio or
// PipeWire, else ALSA) as an event sound, so that the user's volume for event sounds applies.
// A name that the theme lacks falls back to a sound of the freedesktop theme.
//
// The library is called on a thread of its own, started at the first sound: a sound server that
// is slow to answer never holds up the game. With no sound server and no sound device, nothing is
// played and nothing said.
class TThemeSounds final : public TSoundPlayer {
  public:
    TThemeSounds();
    ~TThemeSounds() override;
    TThemeSounds(const TThemeSounds&) = delete;
    TThemeSounds& operator=(const TThemeSounds&) = delete;

    void Play(TSound sound) override;

  private:
    struct TWorker;
    std::unique_ptr<TWorker> worker_;
};
