// Plays a size-10 game between two computers at full strength in the real window and prints,
// once the winner message is due, whether Qt's accessibility bridge was on, how many times each
// widget was painted from the new game on, one "NAME COUNT" line each, and what assistive tools
// were last told: the news and the board view's description. The window paints each move as it
// is made, as outside a game between computers, not at the screen's pace: so each count is the
// number of moves that changed the widget, whatever the time each move took.
#include "computer/strength.h"
#include "window/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

class TPaintCounter : public QObject {
    Q_OBJECT

  public:
    std::map<QString, int> paints;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QString name = watched->objectName();
            ++paints[name.isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                    : name];
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TMainWindow window;
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.ComputerBox(1).setChecked(true);
    window.ComputerBox(2).setChecked(true);
    window.StrengthSlider().setValue(MaxStrength);
    window.SizeEdit().setValue(MaxBoardSize);
    window.FramePace().SetFrame(std::chrono::nanoseconds::zero());
    window.repaint();

    TPaintCounter counter;
    bool won = false;
    window.SetWinnerMessage([&](const QString&) {
        won = true;
        application.removeEventFilter(&counter);
    });
    application.installEventFilter(&counter);
    window.StartNewGame();
    if (!won) return 1;

    std::printf("accessibility %s\n", QAccessible::isActive() ? "on" : "off");
    for (const auto& [name, count] : counter.paints)
        std::printf("paints %s %d\n", qPrintable(name), count);
    const QWidget* announcer = window.findChild<QWidget*>(QStringLiteral("Announcer"));
    std::printf("news %s\n", qPrintable(announcer->accessibleName()));
    std::printf("board %s\n", qPrintable(window.BoardView().accessibleDescription()));
    return 0;
}

#include "computer_game_paints.moc"
