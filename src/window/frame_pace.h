#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

// How often the window paints. In a game between computers the moves come far faster than a
// screen shows them: there the window paints at most once a refresh of its screen, each time
// what the last move left, the first move of such a run at once. Everywhere else it paints as
// soon as something changes, as Qt does.
class TFramePace : public QObject {
    Q_OBJECT

  public:
    // Paces the window's paints, and lives as long as the window at most: whether they are held
    // to the screen's pace is asked at each paint.
    TFramePace(QWidget& window, std::function<bool()> paced);

    // The least time between two paced paints; a refresh of the window's screen unless set.
    void SetFrame(std::chrono::nanoseconds frame) { frame_ = frame; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::chrono::nanoseconds Frame() const;
    void Release();

    QWidget& window_;
    std::function<bool()> paced_;
    std::optional<std::chrono::nanoseconds> frame_;
    // When the last paint came, if it was paced.
    std::optional<std::chrono::steady_clock::time_point> lastPaced_;
    // The paint held back, due at the next refresh.
    QTimer held_;
    bool releasing_ = false;
};
