// Times a size-10 game between two computers at full strength in the real window: from the
// press of "Nouvelle partie" to the winner message, with the board view repainted at each move.
#include "computer/strength.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TMainWindow window;
    window.show();
    for (int i = 0; i < 50 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();

    TPaintCounter counter;
    window.BoardView().installEventFilter(&counter);
    QElapsedTimer clock;
    qint64 finished = -1;
    window.SetWinnerMessage([&](const QString&) { finished = clock.nsecsElapsed(); });
    window.ComputerBox(1).setChecked(true);
    window.ComputerBox(2).setChecked(true);
    window.StrengthSlider().setValue(MaxStrength);
    window.SizeEdit().setValue(MaxBoardSize);

    clock.start();
    window.StartNewGame();
    const auto moves = static_cast<int>(window.Game().Moves().size());
    std::printf("size 10, strength 4000: %d moves, %d repaints of the board view, %.1f ms to "
                "the winner message\n",
                moves, counter.paints, static_cast<double>(finished) / 1e6);
    return finished < 0 ? 1 : 0;
}

#include "window_game.moc"
