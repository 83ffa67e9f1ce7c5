#pragma once

#include "window/announcer.h"
#include "window/desktop/screen_reader_status.h"

#include <QEventLoop>
#include <functional>

// The pace of the game on the screen: the event pump that runs after each move, and the wait
// that lets a screen reader say a move's news. It is the only place that runs an event loop of
// its own.
class TPacing {
  public:
    explicit TPacing(TAnnouncer& announcer) : announcer_(announcer) {}
    TPacing(const TPacing&) = delete;
    TPacing& operator=(const TPacing&) = delete;

    // Runs the events queued; then, if a game between two computers is under way, while a screen
    // reader listens, goes on running them until the news of the move has had time to be said.
    void Pump(const std::function<bool()>& betweenComputers);
    // Runs the events until the news told so far has had time to be said, while a screen reader
    // listens and no such wait is under way already.
    void WaitForNews();
    bool ScreenReaderListening() { return screenReader_.Listening(); }
    // Ends the wait under way, if any: the window is closing.
    void Stop();

  private:
    TAnnouncer& announcer_;
    // The loop that paces a game between computers, while it runs.
    QEventLoop* pacing_ = nullptr;
    bool stopped_ = false;
    // Whether the pace is needed: Qt's bridge may be on with nobody listening.
    TScreenReaderStatus screenReader_;
};
