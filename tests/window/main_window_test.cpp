/*
 * Drives the game window as players would, by pointer, keys, buttons, check boxes and direct
 * calls, and checks the board, labels, pictures and messages that result. Most tests build a fresh
 * TWindowGame or TMainWindow, so no game state passes from one to the next. The helpers before the
 * test class read results in two ways: from the board's cells, and from the pixels of the board's
 * picture or of the painted view. Several tests depend on the moment at which the window pumps
 * events between moves: they queue a call or an event first, then start the move whose pump will
 * run it. StartNewGame and PlayMove return after the computer moves they set off, so the checks
 * can follow at once.
 */
#include "computer/strength.h"
#include "flood_fill.h"
#include "game_fixture.h"
#include "links_in_play.h"
#include "message_box_answer.h"
#include "offscreen_main.h"
#include "window/controls/winner_message.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace {

const QString Player1Wins = QStringLiteral(u"Le joueur 1 a gagn\u00e9 !");

// Counts from the board's cells rather than from the game's own list of moves. The border links of
// a new board are left out: a game just started counts 0.
int MoveCount(const TMainWindow& window) {
    return LinksInPlay(window.Game().Board(), window.Game().Size());
}

// Asks the board itself whether the player's links join up, so the tests can hold the game's own
// verdict against an independent one.
bool HasWinningChain(const TMainWindow& window, int32_t player) {
    return JoinsGoalEdges(window.Game().Board(), window.Game().Size(), player);
}

bool Underlined(const QLabel& label) {
    return label.font().underline();
}

// The board view as a whole paint of it shows it.
QImage WholeBoardPaint(TMainWindow& window) {
    // The fixed format matters: two QImages of different formats compare unequal even when their
    // pixels look the same.
    return window.BoardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paints of a widget while it lives.
class TPaintCount : public QObject {
  public:
    // Counting starts here, so paints still pending from showing the widget have to be processed
    // before the counter is made. Qt drops the filter when the counter is destroyed.
    explicit TPaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint and 0 for another event. Returning false lets the
        // event go on to the widget, which therefore still paints.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A frame that no test outlasts: a paint held back for the next refresh never comes.
constexpr std::chrono::hours NoRefresh{1};

// A picture item: a dot (from == to) or a link, in pixels.
struct TItem {
    QPoint from, to;
    QRgb colour;
};

// The leading ff is the alpha byte: pixel() reports an opaque pixel with full alpha, so a colour
// written as 0x00ff0000 would match nothing.
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb White = 0xffffffff;

// Distance from a pixel to the nearest point of a segment. The pixel is projected on the line and
// the position t is clamped to the two ends. For a link from (20, 0) to (60, 0) and the pixel (70,
// 0), t is 50 * 40 / 1600 = 1.25, clamped to 1, so the nearest point is (60, 0) and the distance
// 10.
double Distance(QPoint p, const TItem& item) {
    const QPointF a = item.from, d = item.to - item.from;
    const double length2 = QPointF::dotProduct(d, d);
    // A dot has length 0; taking t = 0 avoids dividing 0 by 0 and makes the distance the one to
    // the dot itself.
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(QPointF(p) - a, d) / length2, 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Every item is drawn along its whole length in its colour, and every other pixel is white or
// belongs to an item of its colour close by.
void CheckPicture(const QImage& image, const std::vector<TItem>& items) {
    // The first loop finds what is missing, the second what is too much. The check macros return
    // from this function alone: a failure is recorded, but the calling test goes on with its next
    // line.
    for (const TItem& item : items) {
        // Links are expected to be 40 pixels long along one axis, which gives a step of one pixel.
        // The division rounds to whole pixels, so a link 10 pixels long would get the step (0, 0)
        // and the loop below would never reach its end.
        const QPoint step = item.from == item.to ? QPoint() : (item.to - item.from) / 40;
        for (QPoint p = item.from;; p += step) {
            // Points outside the image are passed over, since nothing can be read there.
            if (image.rect().contains(p)) QCOMPARE(image.pixel(p), item.colour);
            if (p == item.to) break;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            if (colour == White) continue;
            const bool near = std::any_of(items.begin(), items.end(), [&](const TItem& item) {
                // The distance allows for the thickness of dots and lines. A pixel 2 across and 1
                // down from a dot is about 2.24 away and accepted; one 2 across and 2 down is
                // about 2.83 away and stray. The colour must match too, so a red pixel beside a
                // blue item alone is stray.
                return item.colour == colour && Distance({x, y}, item) <= 2.5;
            });
            if (!near)
                QFAIL(qPrintable(
                    QStringLiteral("stray pixel %1 at (%2, %3)").arg(colour, 8, 16).arg(x).arg(y)));
        }
    }
}

// Dots and border links of a new game of size 3, in pixels.
std::vector<TItem> InitialPictureOfSize3() {
    std::vector<TItem> items;
    // Dots lie 40 pixels apart in both directions, the two colours shifted by 20 against each
    // other. With i = 1 and j = 2 the blue dot is at (40, 100) and the red one at (100, 40). The
    // loops give 12 dots of each colour.
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            items.push_back({{40 * i, 40 * j + 20}, {40 * i, 40 * j + 20}, Blue});
            items.push_back({{40 * j + 20, 40 * i}, {40 * j + 20, 40 * i}, Red});
        }
    }
    // Red owns the top and bottom edges and blue the left and right ones. Each edge joins three
    // dots by two links, so these two lists add 8 links to the 24 dots.
    for (const auto& [from, to] : {std::pair{QPoint(20, 0), QPoint(60, 0)},
                                   {QPoint(60, 0), QPoint(100, 0)},
                                   {QPoint(20, 120), QPoint(60, 120)},
                                   {QPoint(60, 120), QPoint(100, 120)}})
        items.push_back({from, to, Red});
    for (const auto& [from, to] : {std::pair{QPoint(0, 20), QPoint(0, 60)},
                                   {QPoint(0, 60), QPoint(0, 100)},
                                   {QPoint(120, 20), QPoint(120, 60)},
                                   {QPoint(120, 60), QPoint(120, 100)}})
        items.push_back({from, to, Blue});
    return items;
}

// Counts exact matches only, so a pixel of a blended shade would not be counted for either colour.
int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

// Runs the check at every round of the event pump from now on, and counts the rounds.
class TEveryRound : public QObject {
    Q_OBJECT

  public:
    // The event is queued, not handled, so the check first runs when the event loop is next pumped
    // and not during construction. Whatever the check refers to must outlive this object.
    explicit TEveryRound(std::function<void()> check) : check_(std::move(check)) { Post(); }
    int rounds = 0;

  protected:
    bool event(QEvent* event) override {
        // QEvent::User is the type this object posts to itself; other events keep the normal
        // QObject handling.
        if (event->type() != QEvent::User) return QObject::event(event);
        ++rounds;
        check_();
        // Posting the next event from inside the handler keeps the chain going. Qt leaves an event
        // posted during delivery for the next round, so one pump runs the check once and does not
        // loop here.
        Post();
        return true;
    }

  private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    std::function<void()> check_;
};

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. A slot whose name
// ends in _data fills a table, and the test of the same name without that ending runs once for
// each row, reading its values with QFETCH.
class TMainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startUp() {
        TWindowGame game;
        TMainWindow& window = game.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Le jeu des trivonnes"));
        QCOMPARE(window.size(), QSize(474, 528));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.geometry().center(), window.screen()->availableGeometry().center());
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(window.palette().color(QPalette::Window),
                 window.palette().color(QPalette::Button));
        QCOMPARE(window.font().pixelSize(), 11);
        // This is the family the window asks for, not the font found on the machine, so the check
        // holds where Verdana is not installed.
        QCOMPARE(window.font().families().value(0), QStringLiteral("Verdana"));
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));

        QCOMPARE(window.SizeEdit().text(), QStringLiteral("10"));
        QCOMPARE(window.SizeEdit().minimum(), 3);
        QCOMPARE(window.SizeEdit().maximum(), 10);
        QCOMPARE(window.StrengthSlider().orientation(), Qt::Horizontal);
        QCOMPARE(window.StrengthSlider().value(), 2500);
        QCOMPARE(window.StrengthSlider().minimum(), 500);
        QCOMPARE(window.StrengthSlider().maximum(), 4000);
        QCOMPARE(window.StrengthSlider().tickPosition(), QSlider::TicksBelow);
        QCOMPARE(window.StrengthSlider().tickInterval(), 100);
        QCOMPARE(window.StrengthSlider().singleStep(), 1);
        QCOMPARE(window.StrengthSlider().pageStep(), 2);
        QVERIFY(!window.ComputerBox(1).isChecked());
        // Player 2 starts out as a computer. Tests that tick box 1 alone therefore get a game
        // between two computers, and tests for two persons have to clear box 2.
        QVERIFY(window.ComputerBox(2).isChecked());
        QVERIFY(!window.NewGameButton().isDefault() && !window.NewGameButton().autoDefault());
        QVERIFY(window.PlayerLabel(1).font().bold() && Underlined(window.PlayerLabel(1)));
        QVERIFY(window.PlayerLabel(2).font().bold() && !Underlined(window.PlayerLabel(2)));

        QCOMPARE(window.Game().Size(), 10);
        // Before the first game the board already holds the border links of size 10, but nothing
        // is drawn: the board's picture is 474 * 415 white pixels and the view has no picture yet.
        QVERIFY(window.Game().Board() == InitialBoard(10));
        QVERIFY(!window.Game().InProgress());
        QCOMPARE(window.Game().PlayerToMove(), 1);
        QVERIFY(!window.Hovered());
        QCOMPARE(window.Game().RandomState(), 0u);
        QCOMPARE(window.BoardPicture().size(), QSize(474, 415));
        QCOMPARE(CountPixels(window.BoardPicture(), White), 474 * 415);
        QVERIFY(window.BoardView().Picture().isNull());
        QVERIFY(game.messages.isEmpty());
    }

    // Each row's name is the object name of a control, and its rectangle is relative to the parent
    // named beside it. An empty parent means the window itself, whose object name is empty. The
    // settings box is 113 high and the board view starts at 113, so together with the view's 415
    // they fill the window's height of 528.
    void controls_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("bold");
        // The defaults suit a control without a caption in the window's own 11 pixel font; rows
        // name what differs.
        const auto row = [](const char* name, const char* parent, QRect geometry,
                            const char* caption = "", int fontPixels = 11, bool bold = false) {
            QTest::newRow(name) << QString::fromLatin1(parent) << geometry
                                << QString::fromUtf8(caption) << fontPixels << bold;
        };
        row("BoardView", "", {0, 113, 474, 415});
        row("SettingsBox", "", {0, 0, 474, 113});
        row("SizeLabel", "SettingsBox", {368, 24, 34, 16}, "Taille", 13);
        row("StrengthLabel", "SettingsBox", {224, 64, 136, 16}, "Force de l'ordinateur", 13);
        row("NewGameButton", "SettingsBox", {224, 16, 137, 41}, "Nouvelle partie");
        row("SizeEdit", "SettingsBox", {408, 24, 41, 22});
        row("StrengthSlider", "SettingsBox", {224, 80, 241, 17});
        row("PlayersPanel", "SettingsBox", {2, 15, 207, 96});
        row("Player1Disc", "PlayersPanel", {72, 24, 25, 17});
        row("Player1Label", "PlayersPanel", {8, 24, 62, 16}, "Joueur 1", 13, true);
        row("Player2Label", "PlayersPanel", {8, 57, 62, 16}, "Joueur 2", 13, true);
        row("Player2Disc", "PlayersPanel", {72, 56, 25, 17});
        row("Player1Computer", "PlayersPanel", {96, 24, 97, 17}, "Ordinateur");
        row("Player2Computer", "PlayersPanel", {96, 56, 81, 17}, "Ordinateur");
    }

    void controls() {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, fontPixels);
        QFETCH(bool, bold);
        TMainWindow window;
        // The row's tag doubles as the object name to look up, so renaming a row or a control's
        // object name breaks the link between them.
        const auto* control =
            window.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), fontPixels);
        QCOMPARE(control->font().bold(), bold);
        // The caption column is compared for labels and for buttons, check boxes included since
        // they derive from QAbstractButton. For the board view, the boxes and the discs it is not
        // looked at.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
            // The fallback font must still fit the caption into its box.
            QVERIFY2(label->sizeHint().width() <= geometry.width(), qPrintable(label->text()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            QCOMPARE(button->text(), caption);
        }
    }

    // Qt's -reverse makes the application right to left: the window and the winner message are
    // drawn as without it, control by control (a mirrored check box or slider is drawn in place).
    void reverseChangesNothing() {
        const Qt::LayoutDirection given = QApplication::layoutDirection();
        // The direction belongs to the whole application, and a failing check returns early. The
        // guard puts the direction back on that path too, so later tests are not run reversed.
        const auto restore = qScopeGuard([given] { QApplication::setLayoutDirection(given); });
        const auto pictures = [](Qt::LayoutDirection direction) {
            // The direction is set before the window and the message box are created, so both are
            // built under it.
            QApplication::setLayoutDirection(direction);
            TMainWindow window;
            QImage message;
            TMessageBoxShown answer([&](QMessageBox& box) {
                // The box is grabbed while it is still up; the answer is queued after that, and
                // lets ShowWinnerMessage return.
                QMetaObject::invokeMethod(&box, [&] { message = box.grab().toImage(); });
                QueueOk(box);
            });
            ShowWinnerMessage(nullptr, Player1Wins);
            return std::pair{window.grab().toImage(), message};
        };
        const auto [windowPicture, message] = pictures(Qt::LeftToRight);
        const auto [reversedWindow, reversedMessage] = pictures(Qt::RightToLeft);
        // Without this, two null images would compare equal and the last check would pass with no
        // message drawn at all.
        QVERIFY(!message.isNull());
        QVERIFY(reversedWindow == windowPicture);
        QVERIFY(reversedMessage == message);
    }

    void tabOrder() {
        TMainWindow window;
        // Spelled out in the order the Tab key should visit them, starting with the button from
        // which the walk below also starts.
        const std::vector<const QWidget*> expected{&window.NewGameButton(),  &window.SizeEdit(),
                                                   &window.StrengthSlider(), &window.ComputerBox(1),
                                                   &window.ComputerBox(2),   &window.BoardView()};
        std::vector<const QWidget*> order;
        const QWidget* w = &window.NewGameButton();
        // The focus chain is a ring, so the walk ends when it comes back to the button.
        do {
            const QWidget* parent = w->parentWidget();
            // The chain also holds the inner widgets of compound controls, such as the line edit
            // inside the size control. Taking only children of the window and of the two
            // containers leaves those out.
            const bool control =
                parent && (parent == &window || parent->objectName() == "SettingsBox" ||
                           parent->objectName() == "PlayersPanel");
            if (control && (w->focusPolicy() & Qt::TabFocus)) order.push_back(w);
            w = w->nextInFocusChain();
        } while (w != &window.NewGameButton());
        QVERIFY(order == expected);
    }

    void labelsShowThePlayerToMove() {
        TWindowGame game;
        game.StartHumanGame(5);
        // Each pass checks the labels first and then clicks to pass the turn. In the third pass
        // the click lands on {1, 1}, already taken in the first, and nothing is checked after it.
        for (const int32_t player : {1, 2, 1}) {
            QCOMPARE(game.window.Game().PlayerToMove(), player);
            QCOMPARE(Underlined(game.window.PlayerLabel(1)), player == 1);
            QCOMPARE(Underlined(game.window.PlayerLabel(2)), player == 2);
            QVERIFY(game.window.PlayerLabel(1).font().bold() &&
                    game.window.PlayerLabel(2).font().bold());
            game.Click(player == 1 ? TGridPoint{1, 1} : TGridPoint{3, 3});
        }
    }

    void newGameWithNeitherBox() {
        TWindowGame game;
        game.StartHumanGame(4);
        QVERIFY(game.window.Game().InProgress());
        QCOMPARE(game.window.Game().Size(), 4);
        QVERIFY(game.window.Game().Board() == InitialBoard(4));
        // Each click plays for the player to move, alternately.
        game.Click({1, 1});
        game.Click({3, 3});
        game.Click({5, 5});
        // A cell holds the number of the player whose link lies on that crossing, and 0 while it
        // is free.
        QCOMPARE(Cell(game.window.Game().Board(), 1, 1), 1);
        QCOMPARE(Cell(game.window.Game().Board(), 3, 3), 2);
        QCOMPARE(Cell(game.window.Game().Board(), 5, 5), 1);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
    }

    void newGameWithOnlyPlayer1AComputer() {
        TWindowGame game;
        game.window.ComputerBox(2).setChecked(false);
        game.window.ComputerBox(1).setChecked(true);
        game.window.StartNewGame();
        // The computer's first move is made inside StartNewGame, so the turn has already passed to
        // player 2 when it returns.
        QCOMPARE(MoveCount(game.window), 1);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
        QVERIFY(Underlined(game.window.PlayerLabel(2)) && !Underlined(game.window.PlayerLabel(1)));
        QVERIFY(game.messages.isEmpty());
    }

    void newGameWithBothBoxes() {
        TWindowGame game;
        // Box 2 is ticked from the start, so this makes both players computers and StartNewGame
        // plays the game to its end before returning.
        game.window.ComputerBox(1).setChecked(true);
        game.window.SizeEdit().setValue(5);
        game.window.StartNewGame();
        QCOMPARE(game.messages.size(), 1);
        // The turn does not pass on after a winning move, so the player to move at the end is the
        // winner.
        const int32_t winner = game.window.Game().PlayerToMove();
        QCOMPARE(game.messages.front(), QStringLiteral(u"Le joueur %1 a gagn\u00e9 !").arg(winner));
        QVERIFY(!game.window.Game().InProgress());
        QVERIFY(HasWinningChain(game.window, winner));
        QVERIFY(!HasWinningChain(game.window, Opponent(winner)));
        // A board of size 5 has 5 * 5 + 4 * 4 = 41 free crossings, so no game on it can have more
        // moves.
        QVERIFY(MoveCount(game.window) <= 41);
    }

    void tickingTheBoxOfThePlayerToMove() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.Click({1, 1});
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
        game.window.ComputerBox(2).setChecked(true);
        // Ticking the box of the player whose turn it is makes the computer move within setChecked
        // itself: one link from the click and one from the computer.
        QCOMPARE(MoveCount(game.window), 2);
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
    }

    void tickingTheBoxOfTheOtherPlayer() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.window.ComputerBox(2).setChecked(true);
        // Ticking the box of the player who is not to move plays nothing yet; the computer answers
        // once the person's click hands the turn over.
        QCOMPARE(MoveCount(game.window), 0);
        game.Click({1, 1});
        QCOMPARE(MoveCount(game.window), 2);
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
    }

    void tickingBeforeTheFirstGameAndAfterAWin() {
        TWindowGame game;
        game.window.ComputerBox(1).setChecked(true);
        // The random state is compared as well as the board, here and at the end, so a computer
        // turn that drew numbers without placing a link would show up too.
        QCOMPARE(game.window.Game().RandomState(), 0u);
        QVERIFY(game.window.BoardView().Picture().isNull());
        QVERIFY(game.window.Game().Board() == InitialBoard(10));

        game.window.SizeEdit().setValue(3);
        game.window.StartNewGame();
        QCOMPARE(game.messages.size(), 1);
        const TBoardGrid finished = game.window.Game().Board();
        const uint32_t state = game.window.Game().RandomState();
        for (QCheckBox* box : {&game.window.ComputerBox(1), &game.window.ComputerBox(2)}) {
            // Both boxes are ticked at this point, and Qt signals a change only when the state
            // really changes. Clearing the box first makes the second call count as a fresh tick.
            box->setChecked(false);
            box->setChecked(true);
        }
        QVERIFY(game.window.Game().Board() == finished);
        QCOMPARE(game.window.Game().RandomState(), state);
    }

    void winnerMessage() {
        TWindowGame game;
        game.StartHumanGame(3);
        game.PlayRedToTheBrinkOfAWin();
        // It is player 1's turn, so this tick sets off no move. It makes player 2 a computer that
        // would answer if the game went on after the win.
        game.window.ComputerBox(2).setChecked(true);
        const uint32_t state = game.window.Game().RandomState();
        game.window.Turns().PlayMove({1, 5});
        QCOMPARE(game.messages, QStringList{Player1Wins});
        QVERIFY(!game.window.Game().InProgress());
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
        QVERIFY(Underlined(game.window.PlayerLabel(1)) && !Underlined(game.window.PlayerLabel(2)));
        // No computer move follows a win.
        QCOMPARE(MoveCount(game.window), int(std::size(RedToTheBrinkOfAWin)) + 1);
        QCOMPARE(game.window.Game().RandomState(), state);
    }

    void eventsBehindTheAnswerToTheWinnerMessage_data() {
        QTest::addColumn<bool>("newGame");
        QTest::newRow("a press on the board") << false;
        QTest::newRow("a new game") << true;
    }

    // The events that come with the one dismissing the winner message are handled before its
    // box returns: a press there plays nothing, and a new game started there stays on.
    void eventsBehindTheAnswerToTheWinnerMessage() {
        QFETCH(bool, newGame);
        TWindowGame game;
        game.StartHumanGame(3);
        game.PlayRedToTheBrinkOfAWin();
        // Gives the later press a crossing to play: if the finished game still accepted presses,
        // {3, 3} would be taken.
        game.Hover({3, 3});
        // Records the text and also shows the real message box, because the order of events around
        // a real box is what this test is about.
        game.window.SetWinnerMessage([&](const QString& text) {
            game.messages << text;
            ShowWinnerMessage(&game.window, text);
        });
        TMessageBoxShown answer([&](QMessageBox& box) {
            // The OK is queued first and the press or the new game behind it, so the second
            // arrives while the box is on its way out.
            QueueOk(box);
            if (newGame) {
                QMetaObject::invokeMethod(&game.window.NewGameButton(), &QPushButton::click,
                                          Qt::QueuedConnection);
            } else {
                // Qt takes ownership of a posted event and deletes it after delivery, hence the
                // new without a delete.
                QCoreApplication::postEvent(&game.window.BoardView(),
                                            new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                            QPointF(5, 5), Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
            }
        });
        game.window.Turns().PlayMove({1, 5});
        QCOMPARE(game.messages, QStringList{Player1Wins});
        // The winning move must not finish its work over the new game: that game has to be still
        // in progress, with an untouched board of size 3.
        if (newGame) {
            QVERIFY(game.window.Game().InProgress());
            QVERIFY(game.window.Game().Board() == InitialBoard(3));
        } else {
            QVERIFY(!game.window.Game().InProgress());
            QCOMPARE(Cell(game.window.Game().Board(), 3, 3), 0);
            QCOMPARE(MoveCount(game.window), int(std::size(RedToTheBrinkOfAWin)) + 1);
        }
        // Follows the posted press with a release of the same button; in the row for a new game
        // there was no press and the release comes alone.
        QTest::mouseRelease(&game.window.BoardView(), Qt::LeftButton, {}, QPoint(5, 5));
    }

    void messageBox() {
        QString title, text;
        int buttons = 0;
        bool noIcon = false, okIsDefaultAndEscape = false;
        QString okName;
        QStringList labelsOfNothing;
        // The handler only copies what it sees into locals, and the checks follow once the box is
        // answered. A check macro in here would return from the handler alone, before the OK is
        // queued.
        TMessageBoxShown answer([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            buttons = int(box.buttons().size());
            noIcon = box.icon() == QMessageBox::NoIcon;
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            // Being both the default and the escape button lets Enter as well as Escape dismiss
            // the message.
            okIsDefaultAndEscape = ok && box.defaultButton() == ok && box.escapeButton() == ok;
            // What a screen reader reads: the focused button's name, which it also shows in
            // braille, and the texts of the labels that label nothing, said as the box's own.
            QAccessibleInterface* okAccessible = QAccessible::queryAccessibleInterface(ok);
            okName = okAccessible ? okAccessible->text(QAccessible::Name) : QString();
            for (QLabel* label : box.findChildren<QLabel*>()) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
                if (!label->text().isEmpty() && accessible->relations().isEmpty())
                    labelsOfNothing << label->text();
            }
            QueueOk(box);
        });
        ShowWinnerMessage(nullptr, Player1Wins);
        QCOMPARE(text, Player1Wins);
        QCOMPARE(title, ProgramTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(buttons, 1);
        QVERIFY(noIcon);
        QVERIFY(okIsDefaultAndEscape);
        // The text reaches braille with the button, and speech once.
        QCOMPARE(okName, Player1Wins + QStringLiteral(" OK"));
        QCOMPARE(labelsOfNothing, QStringList());
    }

    // The rows agree on one rule: take the file name, cut it at its first full stop, keep the
    // first letter as it is and put the rest in lower case. So "triVONNES.v2.bin" is cut to
    // "triVONNES" and becomes "trivonnes", while "JEU.EXE" becomes "Jeu".
    void programTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/games/trivonnes"
                                   << "trivonnes";
        QTest::newRow("capital kept") << "/opt/Trivonnes"
                                      << "Trivonnes";
        QTest::newRow("upper case") << "C:/JEUX/JEU.EXE"
                                    << "Jeu";
        QTest::newRow("first full stop") << "triVONNES.v2.bin"
                                         << "trivonnes";
    }

    void programTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ProgramTitle(path), title);
    }

    void preview_data() {
        QTest::addColumn<int32_t>("player");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Both rows hover the same crossing, grid point {10, 10} at pixel (200, 200). Player 1's
        // link through it is horizontal and player 2's vertical.
        QTest::newRow("player 1") << 1 << QPoint(180, 200) << QPoint(220, 200);
        QTest::newRow("player 2") << 2 << QPoint(200, 180) << QPoint(200, 220);
    }

    void preview() {
        QFETCH(int32_t, player);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        TWindowGame game;
        game.StartHumanGame(10);
        // One move by player 1 hands the turn to player 2, away from the crossing that will be
        // hovered.
        if (player == 2) game.window.Turns().PlayMove({1, 1});
        game.MovePointer({200, 200});
        QCOMPARE(game.window.Hovered(), std::optional<TGridPoint>({10, 10}));
        const QImage& view = game.window.BoardView().Picture();
        const QPoint step = (to - from) / 40;
        // The step is one pixel, and the loop stops one step past the end so that the last pixel
        // is checked too: from 180 to 220 that is 41 pixels.
        for (QPoint p = from; p != to + step; p += step) QCOMPARE(view.pixel(p), 0xff000000);
        // With the 41 pixels found above, an equal total means the preview is one pixel thick and
        // that nothing else in the view is black.
        QCOMPARE(CountPixels(view, 0xff000000), 41);
        // The preview lives in the view's picture only. If it got into the board's own picture, it
        // could not be wiped by going back to that picture.
        QCOMPARE(CountPixels(game.window.BoardPicture(), 0xff000000), 0);

        // The next movement wipes the preview; a taken crossing previews nothing.
        game.MovePointer({40, 0});
        // Pixel (40, 0) is grid point {2, 0}, the middle of the border link from (20, 0) to (60,
        // 0).
        QVERIFY(!game.window.Hovered());
        QVERIFY(game.window.BoardView().Picture() == game.window.BoardPicture());
    }

    void pointerWithNoGame() {
        TWindowGame game;
        game.MovePointer({200, 200});
        QVERIFY(!game.window.Hovered());
        // The view had no picture at the start; the movement gives it the board's picture, still
        // blank, with no preview added.
        QVERIFY(game.window.BoardView().Picture() == game.window.BoardPicture());
        game.Press();
        QVERIFY(game.window.Game().Board() == InitialBoard(10));
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
    }

    // Each move draws only its link into the board's picture: after every move of a game
    // between two computers, and at its end, the picture is the whole drawing of the board.
    void pictureDrawnLinkByLink() {
        TWindowGame game;
        TMainWindow& window = game.window;
        window.ComputerBox(1).setChecked(true);
        window.SizeEdit().setValue(10);
        window.StrengthSlider().setValue(MinStrength);
        // The image starts with undefined pixels and is used again for each comparison, so
        // DrawBoardPicture has to cover all of it; anything left over would count as a difference.
        QImage whole(window.BoardPicture().size(), QImage::Format_RGB32);
        int differences = 0;
        // Counts mismatches instead of checking on the spot, because it runs inside an event
        // handler, where a check macro would leave the lambda and not the test.
        const auto compare = [&] {
            DrawBoardPicture(whole, window.Game().Board(), window.Game().Size());
            differences += whole != window.BoardPicture();
        };
        // Made before the game starts, so that its first event is already waiting when the pump
        // runs after the first move.
        TEveryRound everyMove(compare);
        window.StartNewGame();
        // The winning move is followed by no round of the pump, so the final picture is compared
        // here.
        compare();
        QCOMPARE(game.messages.size(), 1);
        // A round of the pump after every move but the winning one.
        QCOMPARE(everyMove.rounds, int(window.Game().Moves().size()) - 1);
        QCOMPARE(differences, 0);
    }

    // The board view repaints only what changed, and what the screen then holds is what a
    // whole paint of the view shows: the picture, the preview and the keyboard cursor's mark,
    // over moves, pointer movements, keys, a take-back and the focus coming and going.
    void screenHoldsAWholePaint() {
        TWindowGame game;
        TMainWindow& window = game.window;
        window.show();
        // The window has to be active, not merely visible, for the board view to hold the keyboard
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto onScreen = [&] { return BoardOnScreen(window); };
        const auto wholePaint = [&] {
            return window.BoardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        game.StartHumanGame(5);
        window.BoardView().setFocus();
        QTRY_VERIFY(window.BoardView().hasFocus());
        // Each step makes one kind of change, and the failure message below gives the step's
        // index, counted from 0.
        const std::vector<std::function<void()>> steps{
            [&] {
                game.Hover({3, 3});
            },
            [&] { game.Press(); },
            [&] {
                game.Hover({4, 4});
            },
            [&] {
                game.Keys({Qt::Key_Right, Qt::Key_Down});
            },
            [&] { game.Keys({Qt::Key_Space}); },
            [&] {
                game.MovePointer({0, 0});
            },
            [&] {
                game.Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left});
            },
            [&] { window.Turns().TakeBack(); },
            [&] { window.NewGameButton().setFocus(); },
            [&] {
                game.Click({7, 7});
            },
            [&] { window.BoardView().setFocus(); },
            [&] { window.StartNewGame(); },
        };
        QCOMPARE(onScreen(), wholePaint());
        // Guards against a run in which the presses and keys did nothing: the screen and the whole
        // paint would agree then as well.
        std::size_t moves = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i]();
            QVERIFY2(onScreen() == wholePaint(), qPrintable(QString::number(i)));
            moves = std::max(moves, window.Game().Moves().size());
        }
        // The mouse and the space key play one move each. The click that comes after the take-back
        // would bring the count to three if nothing had been taken back.
        QCOMPARE(moves, 2u);
        // The screen is what the view painted: the first preview showed on it.
        game.Hover({3, 3});
        // On a new game player 1's preview at {3, 3} runs down from (60, 40) to (60, 80), and the
        // pixel read lies five below its upper end.
        QCOMPARE(onScreen().pixel(ToPixel({3, 2}) + QPoint(0, 5)), 0xff000000);
    }

    // Between two computers the window paints the first move at once and the others at the
    // screen's next refresh, which here never comes, rather than after each move.
    void computersPaintAtTheScreensPace() {
        TWindowGame game;
        TMainWindow& window = game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets the paints caused by showing the window happen now, before the counter is made.
        QCoreApplication::processEvents();
        window.FramePace().SetFrame(NoRefresh);
        window.ComputerBox(1).setChecked(true);
        window.SizeEdit().setValue(5);
        window.StrengthSlider().setValue(MinStrength);
        const TPaintCount board(window.BoardView());
        window.StartNewGame();
        QCOMPARE(game.messages.size(), 1);
        // More than two moves are needed for the next check to mean something: a paint after each
        // move would then give a higher count than 1.
        QVERIFY(MoveCount(window) > 2);
        QCOMPARE(board.paints, 1);
    }

    // With the screen's own pace, the winning move and its marks reach the screen.
    void computersLastMoveReachesTheScreen() {
        TWindowGame game;
        TMainWindow& window = game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ComputerBox(1).setChecked(true);
        window.SizeEdit().setValue(5);
        window.StartNewGame();
        QCOMPARE(game.messages.size(), 1);
        // The last paint may still be waiting for the refresh, so this keeps processing events and
        // trying again until the two images agree or the time runs out.
        QTRY_VERIFY(BoardOnScreen(window) == WholeBoardPaint(window));
    }

    // Against the computer the person's move and the answer are on the screen as soon as the
    // turn is the person's again, however long the screen's refresh.
    void answerShownAtOnce() {
        TWindowGame game;
        TMainWindow& window = game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FramePace().SetFrame(NoRefresh);
        window.SizeEdit().setValue(5);
        window.StartNewGame();
        // Gets the new game's own paint out of the way, so that the comparison below concerns the
        // click and the answer to it.
        QCoreApplication::processEvents();
        game.Click({5, 5});
        QCOMPARE(MoveCount(window), 2);
        QCOMPARE(window.Game().PlayerToMove(), 1);
        // Compared once, without waiting: with a refresh that never comes, a paint held back for
        // it would leave the old picture on the screen.
        QVERIFY(BoardOnScreen(window) == WholeBoardPaint(window));
    }

    // Without the focus, the view shows its picture with the preview, at any scale as the
    // picture itself scaled: a partial repaint puts the preview on the same pixels.
    void viewAtAnyScale() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));
        game.Hover({3, 3});
        // The second movement has to wipe the first preview and draw another, so two partial
        // changes precede the comparison.
        game.Hover({4, 4});
        QImage shown = game.window.BoardView().grab().toImage();
        const qreal scale = shown.devicePixelRatio();
        // A grabbed image is measured in device pixels and carries the scale with it. At scale 2
        // the view of 474 by 415 gives 948 by 830 pixels, the size of the scaled picture; with the
        // ratio reset to 1 the two can be compared pixel by pixel.
        shown.setDevicePixelRatio(1);
        const QImage picture = game.window.BoardView().Picture();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 picture.scaled(picture.size() * scale).convertToFormat(QImage::Format_RGB32));
    }

    void boardBitmapOfSize3() {
        TWindowGame game;
        game.StartHumanGame(10);
        // These links lie at pixels (380, 380) and (180, 180), beyond the 120 pixels of a board of
        // size 3. If the new game did not clear the picture, CheckPicture would report them as
        // stray.
        game.Click({19, 19});
        game.Click({9, 9});
        game.window.SizeEdit().setValue(3);
        game.window.StartNewGame();
        std::vector<TItem> items = InitialPictureOfSize3();
        CheckPicture(game.window.BoardPicture(), items);
        QVERIFY(game.window.BoardView().Picture() == game.window.BoardPicture());

        game.Click({3, 3});
        game.Click({2, 2});
        // Grid point {3, 3} is pixel (60, 60), where red's link runs from 40 to 80 down the
        // picture. Grid point {2, 2} is pixel (40, 40), where blue's link runs from 20 to 60.
        items.push_back({{60, 40}, {60, 80}, Red});
        items.push_back({{40, 20}, {40, 60}, Blue});
        CheckPicture(game.window.BoardPicture(), items);
        // Drawn again over itself, the picture is the same.
        QImage again = game.window.BoardPicture();
        DrawBoardPicture(again, game.window.Game().Board(), game.window.Game().Size());
        QVERIFY(again == game.window.BoardPicture());
    }

    void pressWithEachButton_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void pressWithEachButton() {
        QFETCH(Qt::MouseButton, button);
        TWindowGame game;
        game.StartHumanGame(10);
        game.Hover({7, 5});
        // The hover chooses the crossing and the press plays it; the row changes the button alone.
        game.Press(button);
        QCOMPARE(Cell(game.window.Game().Board(), 7, 5), 1);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
    }

    void secondPressOnTheSameCrossing() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.Click({1, 1});
        const TBoardGrid once = game.window.Game().Board();
        // Presses again without moving the pointer, so the hovered crossing is the one just taken;
        // neither the board nor the turn may change.
        game.Press();
        QVERIFY(game.window.Game().Board() == once);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
        // A press with a computer to move plays nothing; a move on the occupied crossing still
        // hands off to it.
        TickQuietly(game.window, 2);
        game.Press();
        QCOMPARE(MoveCount(game.window), 1);
        // The crossing is still hovered after the click, which the dereference relies on. It is
        // occupied, so the second link counted below comes from the computer.
        game.window.Turns().PlayMove(*game.window.Hovered());
        QCOMPARE(MoveCount(game.window), 2);
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
    }

    void newGameForgetsTheHoveredCrossing() {
        TWindowGame game;
        game.StartHumanGame(10);
        // Grid point {19, 19} exists on the lattice of size 10, which runs from 0 to 20, but not
        // on that of size 3, which ends at 6. A remembered crossing would therefore point off the
        // new board.
        game.Hover({19, 19});
        QCOMPARE(game.window.Hovered(), std::optional<TGridPoint>({19, 19}));
        game.window.SizeEdit().setValue(3);
        game.window.StartNewGame();
        game.Press();
        QVERIFY(game.window.Game().Board() == InitialBoard(3));
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
    }

    void moveOffTheBoardCountsAsOccupied_data() {
        // The lattice of size 3 runs from 0 to 6, so {7, 7} is the first point past its corner.
        // The point {1, 0} is on the board, but holds a red dot and not a crossing.
        QTest::addColumn<TGridPoint>("point");
        QTest::newRow("no choice") << TGridPoint{-1, -1};
        QTest::newRow("beyond the lattice") << TGridPoint{7, 7};
        QTest::newRow("old board") << TGridPoint{19, 19};
        QTest::newRow("a dot") << TGridPoint{1, 0};
    }

    void moveOffTheBoardCountsAsOccupied() {
        QFETCH(TGridPoint, point);
        TWindowGame game;
        game.StartHumanGame(3);
        // The quiet tick keeps the computer from moving yet, so the single link counted at the end
        // can only come from the hand-off in PlayMove.
        TickQuietly(game.window, 1);
        game.window.Turns().PlayMove(point);
        QCOMPARE(Cell(game.window.Game().Board(), point), 0);
        // Nothing was placed there, and the hand-off made the computer move for player 1.
        QCOMPARE(MoveCount(game.window), 1);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
    }

    void playMoveWithNoGame() {
        TWindowGame game;
        // Player 1 is a computer and {9, 9} would be a free crossing, so both a placed link and a
        // hand-off would leave a trace here if the call went through.
        game.window.ComputerBox(1).setChecked(true);
        game.window.Turns().PlayMove({9, 9});
        QVERIFY(game.window.Game().Board() == InitialBoard(10));
        QVERIFY(game.window.BoardView().Picture().isNull());
        QCOMPARE(game.window.Game().RandomState(), 0u);
    }

    // Labels, then the repaint, then the event pump, then the hand-off on what the pump left.
    void orderOfAMove() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));
        game.Hover({1, 1});
        // The paint of the preview is done before the log starts, so the first entry belongs to
        // the press.
        QCoreApplication::processEvents();

        QStringList log;
        struct TPaintLog : QObject {
            TMainWindow* window;
            QStringList* log;
            bool eventFilter(QObject*, QEvent* event) override {
                // Looks at the label at the moment of the paint. An underlined player 2 means the
                // labels had changed before the board was repainted.
                if (event->type() == QEvent::Paint)
                    *log << (Underlined(window->PlayerLabel(2)) ? "paint, player 2 shown"
                                                                : "paint");
                return false;
            }
        } paints;
        paints.window = &game.window;
        paints.log = &log;
        game.window.BoardView().installEventFilter(&paints);
        // Queued before the press, so it runs in the pump that belongs to the move. Ticking player
        // 2's box there shows that the hand-off reads the boxes after the pump: the computer
        // answers although the box was clear when the press came.
        QMetaObject::invokeMethod(
            &game.window,
            [&] {
                log << "pump";
                TickQuietly(game.window, 2);
            },
            Qt::QueuedConnection);
        game.Press();
        // The filter and its log are local to this test, so painting is cut off from them before
        // the results are read.
        game.window.BoardView().removeEventFilter(&paints);

        QVERIFY2(log.size() >= 2, qPrintable(log.join(", ")));
        // Only the first two entries are fixed; the computer's answer may add further paints
        // behind them.
        QCOMPARE(log.mid(0, 2), (QStringList{"paint, player 2 shown", "pump"}));
        QCOMPARE(MoveCount(game.window), 2);
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
    }

    void newGameInsideAChainOfComputerMoves() {
        TWindowGame game;
        game.window.ComputerBox(1).setChecked(true);
        game.window.SizeEdit().setValue(4);
        // Queued before the outer game starts, so it runs in the pump after that game's first move
        // and plays a whole second game inside the first call.
        QMetaObject::invokeMethod(
            &game.window, [&] { game.window.StartNewGame(); }, Qt::QueuedConnection);
        game.window.StartNewGame();
        // The inner game ran to its end; the interrupted one made no further move.
        QCOMPARE(game.messages.size(), 1);
        QVERIFY(!game.window.Game().InProgress());
        QVERIFY(HasWinningChain(game.window, game.window.Game().PlayerToMove()));
    }

    void closeDuringAChainOfComputerMoves() {
        TWindowGame game;
        game.window.ComputerBox(1).setChecked(true);
        game.window.SizeEdit().setValue(6);
        // The close is handled in the pump after the first move. The chain then stops with that
        // one link on the board, and the game is over without a winner or a message.
        QMetaObject::invokeMethod(&game.window, &QWidget::close, Qt::QueuedConnection);
        game.window.StartNewGame();
        QCOMPARE(MoveCount(game.window), 1);
        QVERIFY(game.messages.isEmpty());
        QVERIFY(!game.window.Game().InProgress());
    }

    void sizeAtNewGame_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int32_t>("size");
        QTest::addColumn<QString>("shown");
        // Three ways with five texts each give 15 rows, named like "above by Ctrl+N".
        for (const char* way : {"button", "Ctrl+N", "menu"}) {
            const QByteArray by = QByteArray(" by ") + way;
            QTest::newRow("above" + by) << way << "25" << 10 << "10";
            QTest::newRow("just above" + by) << way << "12" << 10 << "10";
            QTest::newRow("below" + by) << way << "2" << 3 << "3";
            QTest::newRow("in range" + by) << way << "7" << 7 << "7";
            // An empty control starts a game of the smallest size and stays empty, whereas a
            // number out of range is replaced by the nearest bound.
            QTest::newRow("empty" + by) << way << "" << 3 << "";
        }
    }

    // Every way of starting a game puts the size control right first, as pressing the button
    // does by taking the focus from it: a whole number out of range is brought within it.
    void sizeAtNewGame() {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(int32_t, size);
        QFETCH(QString, shown);
        TWindowGame game;
        game.window.ComputerBox(2).setChecked(false);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        game.window.SizeEdit().setFocus();
        game.window.SizeEdit().findChild<QLineEdit*>()->clear();
        // The text is typed key by key, so the control's own handling of input applies, as it does
        // for a person.
        QTest::keyClicks(&game.window.SizeEdit(), typed);
        if (way == QStringLiteral("button")) {
            QTest::mouseClick(&game.window.NewGameButton(), Qt::LeftButton);
        } else if (way == QStringLiteral("Ctrl+N")) {
            QTest::keyClick(&game.window.SizeEdit(), Qt::Key_N, Qt::ControlModifier);
        } else {
            // The entry is found by its caption and triggered directly, so the size control does
            // not lose the focus to a click.
            for (QAction* entry : game.window.SettingsMenu().actions())
                if (entry->text() == NewGameCaption()) entry->trigger();
        }
        // Also fails if the chosen way started nothing, for example if no menu entry had the
        // caption looked for.
        QCOMPARE(game.window.Game().Status(), TGameStatus::Playing);
        QCOMPARE(game.window.Game().Size(), size);
        QCOMPARE(game.window.SizeEdit().text(), shown);
    }

    // With two persons and the pointer resting on the board, a new game forgets the crossing
    // hovered on the board before; a press there, before the pointer moves, plays the crossing
    // under it. A press over a taken crossing plays nothing.
    void pressWithNothingHovered() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.Hover({3, 3});
        game.window.StartNewGame();
        // The pointer has not moved, yet the old choice is gone; the press below has to work out
        // the crossing from its own position.
        QCOMPARE(game.window.Hovered(), std::nullopt);
        QTest::mouseClick(&game.window.BoardView(), Qt::LeftButton, {}, ToPixel({3, 3}));
        QCOMPARE(game.window.Game().Moves(), (std::vector<TGridPoint>{TGridPoint{3, 3}}));
        QTest::mouseClick(&game.window.BoardView(), Qt::LeftButton, {}, ToPixel({3, 3}));
        // The second press on the same pixel finds the crossing taken: the list stays at one move
        // and the turn stays with player 2.
        QCOMPARE(game.window.Game().Moves().size(), 1u);
        QCOMPARE(game.window.Game().PlayerToMove(), BluePlayer);
    }

    void sizeIsBoundedWhateverTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int32_t>("size");
        QTest::newRow("letters") << "abc" << 3;
        QTest::newRow("above") << "25" << 10;
        // The number is above 2147483647, the largest 32-bit integer, and must still count as too
        // big rather than as unreadable, which would give 3.
        QTest::newRow("too large for an integer") << "99999999999" << 10;
        QTest::newRow("negative") << "-5" << 3;
    }

    void sizeIsBoundedWhateverTheText() {
        QFETCH(QString, text);
        QFETCH(int32_t, size);
        TWindowGame game;
        game.window.ComputerBox(2).setChecked(false);
        // Setting the text from code passes by the validator that filters typed keys, so letters
        // and a minus sign can get into the control.
        game.window.SizeEdit().findChild<QLineEdit*>()->setText(text);
        game.window.StartNewGame();
        QCOMPARE(game.window.Game().Size(), size);
        QVERIFY(game.window.Game().Board() == InitialBoard(size));
    }
};

// The moc output is included below because classes with Q_OBJECT are declared in this source file
// and not in a header; it has to come after them.
OFFSCREEN_TEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
