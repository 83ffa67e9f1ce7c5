#include "window/pacing.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

// Handles every event already queued, repaints included. A game between computers plays faster
// than the eye can follow and than a screen reader speaks: one that is told of every move at
// once falls behind, drops the events it cannot keep up with and says only the last. So the
// moves wait for the pace chosen, and while a screen reader listens for their news too; a
// person's clicks and keys are handled meanwhile, as in any pump. Other tools, and Qt's bridge
// forced on with nobody there, leave the game the pace chosen.
void TPacing::Pump(const std::function<bool()>& betweenComputers) {
    QCoreApplication::processEvents();
    if (betweenComputers())
        Wait(std::max(WaitAfterEachMove(pace_), NewsTime()));
    else
        announcer_.TakeTimeToSay();
}

void TPacing::WaitForNews() {
    Wait(NewsTime());
}

std::chrono::milliseconds TPacing::NewsTime() {
    const std::chrono::milliseconds time = announcer_.TakeTimeToSay();
    if (time.count() == 0 || !screenReader_.Listening()) return {};
    return time;
}

void TPacing::Wait(std::chrono::milliseconds wait) {
    if (wait.count() == 0 || pacing_) return;
    QEventLoop pacing;
    pacing_ = &pacing;
    stopped_ = false;
    QTimer::singleShot(wait, &pacing, &QEventLoop::quit);
    emit Waiting(wait);
    // A loop told to quit before it runs would run all the same.
    if (!stopped_) pacing.exec();
    pacing_ = nullptr;
}

void TPacing::Stop() {
    if (!pacing_) return;
    stopped_ = true;
    pacing_->quit();
}
