#include "window/pacing.h"

#include <QCoreApplication>
#include <QTimer>

// Handles every event already queued, repaints included. A game between computers plays faster
// than a screen reader speaks: one that is told of every move at once falls behind, drops the
// events it cannot keep up with and says only the last. So while one listens the moves are
// paced by their news; a person's clicks and keys are handled meanwhile, as in any pump. Other
// tools, and Qt's bridge forced on with nobody there, leave the game its own speed.
void TPacing::Pump(const std::function<bool()>& betweenComputers) {
    QCoreApplication::processEvents();
    if (betweenComputers())
        WaitForNews();
    else
        announcer_.TakeTimeToSay();
}

void TPacing::WaitForNews() {
    const std::chrono::milliseconds pace = announcer_.TakeTimeToSay();
    if (pace.count() == 0 || pacing_ || !screenReader_.Listening()) return;
    QEventLoop pacing;
    pacing_ = &pacing;
    QTimer::singleShot(pace, &pacing, &QEventLoop::quit);
    pacing.exec();
    pacing_ = nullptr;
}

void TPacing::Stop() {
    if (pacing_) pacing_->quit();
}
