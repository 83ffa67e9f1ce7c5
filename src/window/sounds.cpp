#include "window/sounds.h"

#include <utility>

TSounds::TSounds(std::unique_ptr<TSoundPlayer> player) : player_(std::move(player)) {}

void TSounds::LinkPlaced(bool byComputer) {
    placed_ = byComputer ? TSound::ComputerMove : TSound::OwnMove;
}

// A move shown without one placed (a press that played nothing) is not sounded here.
void TSounds::MoveShown(bool threat) {
    const std::optional<TSound> placed = std::exchange(placed_, std::nullopt);
    if (placed) Play(threat ? TSound::Threat : *placed);
}

void TSounds::Won() {
    placed_.reset();
    Play(TSound::Win);
}

void TSounds::Refused() {
    Play(TSound::Refused);
}

void TSounds::Play(TSound sound) {
    if (on_ && player_) player_->Play(sound);
}
