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
    if (betweenComputers()) Wait(WaitAfterEachMove(pace_));
}

// A key in the wait may cut the news short and have it said again: the wait goes on until that
// too has had time to be said.
void TPacing::WaitForNews() {
    Wait({});
}

// At least the time asked, and while a screen reader listens until the news told so far has had
// time to be said, the rest of it after a key that cut it short included.
void TPacing::Wait(std::chrono::milliseconds least) {
    if (pacing_) return;
    const auto newsLeft = [this] {
        return screenReader_.Listening() ? announcer_.TimeLeftToSay() : std::chrono::milliseconds{};
    };
    const std::chrono::milliseconds wait = std::max(least, newsLeft());
    if (wait.count() == 0) return;
    QEventLoop pacing;
    pacing_ = &pacing;
    stopped_ = false;
    emit Waiting(wait);
    // A loop told to quit before it runs would run all the same.
    for (std::chrono::milliseconds left = wait; left.count() > 0 && !stopped_; left = newsLeft()) {
        QTimer::singleShot(left, &pacing, &QEventLoop::quit);
        pacing.exec();
    }
    pacing_ = nullptr;
}

void TPacing::Stop() {
    stopped_ = true;
    if (pacing_) pacing_->quit();
}
