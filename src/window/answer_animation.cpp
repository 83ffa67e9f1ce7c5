/*
 * Grows a newly placed link on the board view when it answers a person's move and the animation is
 * on. An engaged crossing_ marks a growth under way. Progress comes from elapsed clock time, not
 * counted ticks, so late frames do not lengthen it.
 */
#include "window/answer_animation.h"

#include <QEasingCurve>

namespace {

// About one frame of a screen refreshed 60 times a second.
constexpr std::chrono::milliseconds FrameInterval{16};

std::chrono::milliseconds SteadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

TAnswerAnimation::TAnswerAnimation(TBoardView& view) : view_(view), clock_(SteadyNow) {
    frames_.setInterval(FrameInterval);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &TAnswerAnimation::ShowFrame);
}

void TAnswerAnimation::SetOn(bool on) {
    on_ = on;
    if (!on) Stop();
}

void TAnswerAnimation::LinkPlaced(TGridPoint crossing, bool answerToPerson) {
    if (on_ && answerToPerson)
        Start(crossing);
    else
        Stop();
}

void TAnswerAnimation::Start(TGridPoint crossing) {
    // A growth still running ends first, so its Ended precedes the new one's first frame.
    Stop();
    crossing_ = crossing;
    started_ = clock_();
    view_.ShowGrowth(TGrowth{crossing, 0});
    frames_.start();
}

void TAnswerAnimation::Stop() {
    if (!crossing_) return;
    frames_.stop();
    // Reset before Ended goes out: a slot that calls Stop again returns at the guard.
    crossing_.reset();
    view_.ShowGrowth(std::nullopt);
    emit Ended();
}

// Fast from the crossing, slow into the dots, where the eye lands.
void TAnswerAnimation::ShowFrame() {
    if (!crossing_) return;
    const std::chrono::milliseconds elapsed = clock_() - started_;
    if (elapsed >= Length) {
        Stop();
        return;
    }
    const double time = std::max(0.0, double(elapsed.count()) / double(Length.count()));
    // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the growth.
    view_.ShowGrowth(
        TGrowth{*crossing_, QEasingCurve(QEasingCurve::OutQuad).valueForProgress(time)});
}
