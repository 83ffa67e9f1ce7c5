#pragma once

#include "window/announcer.h"
#include "window/computer_pace.h"
#include "window/desktop/screen_reader_status.h"

#include <QEventLoop>
#include <QObject>
#include <chrono>
#include <functional>

// The pace of the game on the screen: the event pump that runs after each move, and the waits
// that let the eye follow a game between computers and a screen reader say a move's news. It
// is the only place that runs an event loop of its own.
class TPacing : public QObject {
    Q_OBJECT

  public:
    explicit TPacing(TAnnouncer& announcer) : announcer_(announcer) {}
    TPacing(const TPacing&) = delete;
    TPacing& operator=(const TPacing&) = delete;

    // Runs the events queued; then, if a game between two computers is under way, goes on
    // running them for the pace chosen, or, while a screen reader listens, until the news of the
    // move has had time to be said, whichever is longer.
    void Pump(const std::function<bool()>& betweenComputers);
    // Runs the events until the news told so far has had time to be said, while a screen reader
    // listens and no such wait is under way already.
    void WaitForNews();
    bool ScreenReaderListening() { return screenReader_.Listening(); }
    // Ends the wait under way, if any: the window is closing.
    void Stop();
    // The pace of games between computers, instant at first.
    void SetComputerPace(TComputerPace pace) { pace_ = pace; }

  signals:
    // A wait for the time given begins; the window's events run meanwhile.
    void Waiting(std::chrono::milliseconds wait);

  private:
    // Runs the events for at least the time given, and until the news has had time to be said.
    void Wait(std::chrono::milliseconds least);

    TAnnouncer& announcer_;
    TComputerPace pace_ = TComputerPace::Instant;
    // The loop that paces a game between computers, while it runs.
    QEventLoop* pacing_ = nullptr;
    bool stopped_ = false;
    // Whether the pace is needed: Qt's bridge may be on with nobody listening.
    TScreenReaderStatus screenReader_;
};
