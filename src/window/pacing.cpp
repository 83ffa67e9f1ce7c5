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
    if (betweenComputers()) WaitForNews();
}

// A key in the wait may cut the news short and have it said again: the wait goes on until that
// too has had time to be said.
void TPacing::WaitForNews() {
    if (pacing_ || !screenReader_.Listening()) return;
    QEventLoop pacing;
    pacing_ = &pacing;
    stopped_ = false;
    for (std::chrono::milliseconds left = announcer_.TimeLeftToSay(); left.count() > 0 && !stopped_;
         left = announcer_.TimeLeftToSay()) {
        QTimer::singleShot(left, &pacing, &QEventLoop::quit);
        pacing.exec();
    }
    pacing_ = nullptr;
}

void TPacing::Stop() {
    stopped_ = true;
    if (pacing_) pacing_->quit();
}
