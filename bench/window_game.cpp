// Times a size-10 game between two computers at full strength in the real window: from the
// press of "Nouvelle partie" to the winner message, with the board view repainted at each move.
#include "computer/strength.h"
#include "window/unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>

namespace {

class TPaintCounter : public QObject {
  public:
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
    TForm1 form;
    form.show();
    for (int i = 0; i < 50 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();

    TPaintCounter counter;
    form.Image1.installEventFilter(&counter);
    QElapsedTimer clock;
    qint64 finished = -1;
    form.ShowMessage = [&](const QString&) { finished = clock.nsecsElapsed(); };
    form.case1.setChecked(true);
    form.case2.setChecked(true);
    form.barre.setValue(MaxStrength);
    form.val.setValue(MaxBoardSize);

    int moves = 0;
    clock.start();
    form.Button1Click();
    for (int32_t x = 1; x < 2 * form.BoardSize; ++x)
        for (int32_t y = 1; y < 2 * form.BoardSize; ++y)
            moves += IsInteriorCrossing({x, y}, form.BoardSize) && Cell(form.Board, x, y) > 0;
    std::printf("size 10, strength 4000: %d moves, %d repaints of the board view, %.1f ms to "
                "the winner message\n",
                moves, counter.paints, static_cast<double>(finished) / 1e6);
    return finished < 0 ? 1 : 0;
}
