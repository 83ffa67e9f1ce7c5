#pragma once

#include "game/turn_control.h"

#include <cstdint>
#include <functional>
#include <vector>

// Turn control's reports, handed on to the window's listener, with a step run after each one
// once it is handled: the window greys there what its commands cannot do now, so that the menu,
// the keys and the button agree at every moment, in the event pump of a computer's move too.
// The win's step runs before it is handled, as the winner message stays up until it returns.
class TTurnReports : public TTurnListener {
  public:
    TTurnReports(TTurnListener& listener, std::function<void()> afterEach);

    void GameStarted() override;
    void LinkPlaced(int32_t player, TGridPoint point) override;
    void MoveShown() override;
    void Won(int32_t winner) override;
    void TakenBack(const std::vector<TGridPoint>& moves) override;
    void Hinted(THint hint) override;
    void PressRefused() override;
    void LosingMove(int32_t player, TGridPoint point) override;
    void CommandDone() override;
    void Closed() override;
    void CommandsChanged() override;

  private:
    TTurnListener& listener_;
    std::function<void()> afterEach_;
};
