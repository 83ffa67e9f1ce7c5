#pragma once

#include "window/sound_player.h"

#include <memory>
#include <optional>

// What the window sounds while the sounds are on, as turn control and the keys report it: each
// move once it is shown, a person's or the computer's; in its place the threat when the move
// leaves a side one crossing from winning, and the win for the winning move; and a key or a
// press that did nothing. One sound for each move, so that a quick answer does not pile up on
// the move before it.
class TSounds {
  public:
    explicit TSounds(std::unique_ptr<TSoundPlayer> player);

    void SetPlayer(std::unique_ptr<TSoundPlayer> player) { player_ = std::move(player); }
    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }

    // A new game, or moves taken back: no move waits to be sounded.
    void Forget() { placed_.reset(); }
    void LinkPlaced(bool byComputer);
    // The move placed is shown; whether a side has just come one crossing from winning.
    void MoveShown(bool threat);
    void Won();
    void Refused();

  private:
    void Play(TSound sound);

    std::unique_ptr<TSoundPlayer> player_;
    bool on_ = false;
    // The sound of the move placed, until it is shown.
    std::optional<TSound> placed_;
};
