// Times taking back, playing again and the hint in the window, at size 10 against the computer:
// each is one call from its key's handler to the board view repainted, the median of many. The
// hint is one computer move and an analysis of the position, so it is timed at several
// strengths; and once after a take-back, where the analysis is built afresh.
#include "computer/strength.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 41;
constexpr int PersonMoves = 20;

double MedianMs(const std::function<void()>& action, const std::function<void()>& reset) {
    std::vector<qint64> times;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        action();
        times.push_back(clock.nsecsElapsed());
        reset();
    }
    std::nth_element(times.begin(), times.begin() + Rounds / 2, times.end());
    return static_cast<double>(times[Rounds / 2]) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TMainWindow window;
    window.SetWinnerMessage([](const QString&) {});
    window.show();
    for (int i = 0; i < 50 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();

    window.SizeEdit().setValue(MaxBoardSize);
    window.StrengthSlider().setValue(DefaultStrength);
    window.StartNewGame();
    // The person plays the hints, the computer answers: a game well under way.
    for (int i = 0; i < PersonMoves && window.Game().InProgress(); ++i)
        window.Turns().PlayMove(window.Game().Hint(DefaultStrength));
    if (!window.Game().InProgress()) return 1;
    std::printf("size 10, %zu moves played, median of %d:\n", window.Game().Moves().size(), Rounds);

    std::printf("  take back (two moves): %.3f ms\n",
                MedianMs([&] { window.Turns().TakeBack(); }, [&] { window.Turns().Redo(); }));
    window.Turns().TakeBack();
    std::printf("  play again (two moves): %.3f ms\n",
                MedianMs([&] { window.Turns().Redo(); }, [&] { window.Turns().TakeBack(); }));
    for (const int strength : {MinStrength, DefaultStrength, MaxStrength}) {
        window.StrengthSlider().setValue(strength);
        std::printf("  hint at strength %d: %.3f ms\n", strength,
                    MedianMs([&] { window.Turns().Hint(); }, [] {}));
    }
    // The hint asked again after the moves taken back: a position with fewer links than the
    // one last analysed, whose forests are packed anew.
    std::printf("  hint after a take-back at strength %d: %.3f ms\n", MaxStrength,
                MedianMs([&] { window.Turns().Hint(); },
                         [&] {
                             window.Turns().Redo();
                             window.Turns().Hint();
                             window.Turns().TakeBack();
                         }));
    return 0;
}
