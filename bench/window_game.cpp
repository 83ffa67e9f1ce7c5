// Times a size-10 game between two computers at full strength in the real window: from the
// press of "Nouvelle partie" to the winner message. Prints the moves, how often the board view
// and the whole window painted, and the time the window spent painting: every paint of a
// widget comes from a request to its window to bring its picture up to date, timed here from
// the request's delivery to its return, the copy to the screen included. Then, once the window
// has had time to paint whatever it still held, a digest of the moves and of the board view as
// the screen shows it, to compare one build's game and final picture with another's.
#include "computer/strength.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

class TPaintCounter : public QObject {
    Q_OBJECT

  public:
    explicit TPaintCounter(QObject* parent = nullptr) : QObject(parent) {}
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The window, with the time it spends bringing its picture up to date.
class TTimedWindow : public TMainWindow {
    Q_OBJECT

  public:
    explicit TTimedWindow(QWidget* parent = nullptr) : TMainWindow(parent) {}
    bool timing = false;
    int updates = 0;
    qint64 paintingNs = 0;

  protected:
    bool event(QEvent* event) override {
        if (!timing || event->type() != QEvent::UpdateRequest) return TMainWindow::event(event);
        QElapsedTimer clock;
        clock.start();
        const bool handled = TMainWindow::event(event);
        paintingNs += clock.nsecsElapsed();
        ++updates;
        return handled;
    }
};

// Long enough for a paint held to the screen's refresh to come.
constexpr int SettleMs = 200;

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TTimedWindow window;
    window.show();
    for (int i = 0; i < 50 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();

    TPaintCounter counter;
    window.BoardView().installEventFilter(&counter);
    QElapsedTimer clock;
    qint64 finished = -1;
    window.SetWinnerMessage([&](const QString&) {
        finished = clock.nsecsElapsed();
        window.timing = false;
    });
    window.ComputerBox(1).setChecked(true);
    window.ComputerBox(2).setChecked(true);
    window.StrengthSlider().setValue(MaxStrength);
    window.SizeEdit().setValue(MaxBoardSize);

    window.timing = true;
    clock.start();
    window.StartNewGame();
    const auto moves = static_cast<int>(window.Game().Moves().size());
    std::printf("painting %.1f ms in %d updates of the window\n",
                static_cast<double>(window.paintingNs) / 1e6, window.updates);
    std::printf("size 10, strength 4000: %d moves, %d repaints of the board view, %.1f ms to "
                "the winner message\n",
                moves, counter.paints, static_cast<double>(finished) / 1e6);

    QEventLoop settle;
    QTimer::singleShot(SettleMs, &settle, &QEventLoop::quit);
    settle.exec();
    QByteArray played;
    for (const TGridPoint move : window.Game().Moves())
        played += QByteArray::number(move.x) + ',' + QByteArray::number(move.y) + ' ';
    const QRect area(window.BoardView().mapTo(&window, QPoint()), window.BoardView().size());
    const QImage shown =
        window.screen()
            ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    std::printf(
        "moves %s, board on the screen %s\n", Digest(played).constData(),
        Digest(QByteArray(reinterpret_cast<const char*>(shown.constBits()), shown.sizeInBytes()))
            .constData());
    return finished < 0 ? 1 : 0;
}

#include "window_game.moc"
