/*
 * Each call goes to the wrapped listener and to the step on the caller's stack, so a report
 * returns when both have run. The listener is held by reference and has to outlive this object,
 * and the step must not be empty, as calling an empty std::function throws.
 */
#include "window/turn_reports.h"

#include <utility>

TTurnReports::TTurnReports(TTurnListener& listener, std::function<void()> afterEach)
    : listener_(listener), afterEach_(std::move(afterEach)) {}

void TTurnReports::GameStarted() {
    listener_.GameStarted();
    afterEach_();
}

void TTurnReports::LinkPlaced(int32_t player, TGridPoint point) {
    listener_.LinkPlaced(player, point);
    afterEach_();
}

void TTurnReports::MoveShown() {
    listener_.MoveShown();
    afterEach_();
}

// A listener that blocks here delays nothing, since the step has already run.
void TTurnReports::Won(int32_t winner) {
    afterEach_();
    listener_.Won(winner);
}

void TTurnReports::TakenBack(const std::vector<TGridPoint>& moves) {
    listener_.TakenBack(moves);
    afterEach_();
}

void TTurnReports::Hinted(THint hint) {
    listener_.Hinted(hint);
    afterEach_();
}

void TTurnReports::PressRefused() {
    listener_.PressRefused();
    afterEach_();
}

void TTurnReports::LosingMove(int32_t player, TGridPoint point) {
    listener_.LosingMove(player, point);
    afterEach_();
}

void TTurnReports::CommandDone() {
    listener_.CommandDone();
    afterEach_();
}

void TTurnReports::Closed() {
    listener_.Closed();
    afterEach_();
}

void TTurnReports::CommandsChanged() {
    listener_.CommandsChanged();
    afterEach_();
}
