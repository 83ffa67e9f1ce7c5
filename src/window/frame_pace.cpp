#include "window/frame_pace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// A screen that tells no refresh rate is taken for the usual one.
constexpr double UsualRefreshHz = 60;

} // namespace

// Every paint of a widget comes from a request to its window to bring its backing store up to
// date: posted by update(), sent at once by repaint(). Holding that request back holds back all
// of the window's painting, the board view's and the labels' alike, and what changed meanwhile
// is painted together when the request is made again.
TFramePace::TFramePace(QWidget& window, std::function<bool()> paced)
    : QObject(&window), window_(window), paced_(std::move(paced)) {
    held_.setSingleShot(true);
    held_.setTimerType(Qt::PreciseTimer);
    connect(&held_, &QTimer::timeout, this, &TFramePace::Release);
    window_.installEventFilter(this);
}

std::chrono::nanoseconds TFramePace::Frame() const {
    if (frame_) return *frame_;
    const QScreen* screen = window_.screen();
    const double hz = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : UsualRefreshHz;
    return std::chrono::nanoseconds(static_cast<std::chrono::nanoseconds::rep>(1e9 / hz));
}

bool TFramePace::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::UpdateRequest || releasing_) return false;
    if (!paced_()) {
        lastPaced_.reset();
        held_.stop();
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto due = lastPaced_ ? *lastPaced_ + Frame() : now;
    if (now < due) {
        if (!held_.isActive()) held_.start(std::chrono::ceil<std::chrono::milliseconds>(due - now));
        return true;
    }
    lastPaced_ = now;
    held_.stop();
    return false;
}

void TFramePace::Release() {
    lastPaced_ = std::chrono::steady_clock::now();
    releasing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &request);
    releasing_ = false;
}
