/*
 * Drives the game window through pointer events, direct calls and queued events, then checks the
 * board, the player to move, the drawn pixels and the recorded winner messages. Tests that need a
 * window build it as a local, so no game state passes from one to the next. Two pictures matter
 * throughout: BoardBitmap holds the placed links, while Image1.Picture() is what the view shows,
 * with the preview on top. Many tests rely on turn control handling queued events in the middle of
 * a move, so an event queued before a call runs inside that call. RandomState serves as evidence:
 * if it has not changed, no computer choice was drawn.
 */
#include "game_fixture.h"
#include "message_box_answer.h"
#include "offscreen_main.h"
#include "rules/connection.h"
#include "window/message_box.h"
#include "window/unit1.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <cmath>
#include <vector>

namespace {

// The accented letter is escaped, so the text does not depend on the encoding in which the source
// is read.
const QString Player1Wins = QStringLiteral(u"Le joueur 1 a gagn\u00e9 !");

// Links placed in play: interior crossings that are taken.
int MoveCount(const TForm1& form) {
    int count = 0;
    // Coordinates run from 0 to twice the size, so 1 to 2 * size - 1 leaves out the edge lines,
    // whose border links are there from the start and are not moves. Size 3 visits 1 to 5 each
    // way.
    for (int32_t x = 1; x < 2 * form.BoardSize; ++x)
        for (int32_t y = 1; y < 2 * form.BoardSize; ++y)
            if (IsInteriorCrossing({x, y}, form.BoardSize) && Cell(form.Board, x, y) > 0) ++count;
    return count;
}

// Asks HasConnected from each of the player's dots on one edge, the top for player 1 and the left
// for player 2, and stops at the first that succeeds. Dots sit at odd positions: 1, 3 and 5 for
// size 3.
bool HasWinningChain(const TForm1& form, int32_t player) {
    for (int32_t i = 1; i < 2 * form.BoardSize; i += 2) {
        const TGridPoint start = player == 1 ? TGridPoint{i, 0} : TGridPoint{0, i};
        if (HasConnected(form.Board, form.BoardSize, start, player)) return true;
    }
    return false;
}

bool Underlined(const QLabel& label) {
    return label.font().underline();
}

// A picture item: a dot (from == to) or a link, in pixels.
struct TItem {
    QPoint from, to;
    QRgb colour;
};

// The alpha byte is ff because QImage::pixel returns it with the colour and the comparisons are
// exact.
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb White = 0xffffffff;

// Projects the point on the item's line and clamps the result to its ends. For the link (20, 0) to
// (60, 0) and the point (70, 0), t is 2000 / 1600 = 1.25, clamped to 1, so the nearest point is
// (60, 0) and the distance 10. A dot has length 0 and takes t = 0, which avoids dividing by zero.
double Distance(QPoint p, const TItem& item) {
    const QPointF a = item.from, d = item.to - item.from;
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(QPointF(p) - a, d) / length2, 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Every item is drawn along its whole length in its colour, and every other pixel is white or
// belongs to an item of its colour close by.
void CheckPicture(const QImage& image, const std::vector<TItem>& items) {
    // This pass finds what is missing, the next one what is too much. A failed check returns from
    // this helper only: the failure is recorded, but the calling test runs on.
    for (const TItem& item : items) {
        // A link of 40 pixels gives a step of one pixel, so 41 pixels are checked, both ends
        // included. The loop ends only when p lands exactly on the far end, which an item of
        // another length or slope must also allow. A dot has a zero step and leaves after its
        // first pixel.
        const QPoint step = item.from == item.to ? QPoint() : (item.to - item.from) / 40;
        for (QPoint p = item.from;; p += step) {
            // Points outside the image are skipped, as pixel() needs coordinates inside it.
            if (image.rect().contains(p)) QCOMPARE(image.pixel(p), item.colour);
            if (p == item.to) break;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            if (colour == White) continue;
            // The colour must match as well as the place: a blue pixel beside a red link is stray
            // unless a blue item is also near. The 2.5 pixels leave room for the width of dots and
            // lines.
            const bool near = std::any_of(items.begin(), items.end(), [&](const TItem& item) {
                return item.colour == colour && Distance({x, y}, item) <= 2.5;
            });
            // Stops at the first stray pixel in reading order, so the message names the topmost
            // one, with its colour in hexadecimal.
            if (!near)
                QFAIL(qPrintable(
                    QStringLiteral("stray pixel %1 at (%2, %3)").arg(colour, 8, 16).arg(x).arg(y)));
        }
    }
}

// Dots and border links of a new game of size 3, in pixels.
std::vector<TItem> InitialPictureOfSize3() {
    std::vector<TItem> items;
    // Four lines of three dots for each colour, 40 pixels apart, the red ones being the blue ones
    // with x and y exchanged. For i = 1 and j = 2, blue is at (40, 100) and red at (100, 40).
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            items.push_back({{40 * i, 40 * j + 20}, {40 * i, 40 * j + 20}, Blue});
            items.push_back({{40 * j + 20, 40 * i}, {40 * j + 20, 40 * i}, Red});
        }
    }
    // Red's border links run along the top and the bottom, blue's along the left and the right.
    // Two links join the three dots of each edge, and the far edges lie at 3 * 40 = 120.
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

int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    // Each comparison adds 0 or 1. The match is exact, so a blended shade of the colour would not
    // count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs before its namesake and
// fills a table, and the namesake then runs once per row. A failed check leaves the slot at once,
// so later checks in it may rely on earlier ones.
class TForm1Test : public QObject {
    Q_OBJECT

  private slots:
    void startUp() {
        TGame game;
        TForm1& form = game.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Le jeu des trivonnes"));
        // The height is the 113 pixels of the settings box plus the 415 of the board view, as in
        // the rows of controls_data.
        QCOMPARE(form.size(), QSize(474, 528));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.geometry().center(), form.screen()->availableGeometry().center());
        QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(form.font().families().value(0), QStringLiteral("Verdana"));
        QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));

        QCOMPARE(form.val.text(), QStringLiteral("10"));
        QCOMPARE(form.val.minimum(), 3);
        QCOMPARE(form.val.maximum(), 10);
        QCOMPARE(form.barre.orientation(), Qt::Horizontal);
        QCOMPARE(form.barre.value(), 2500);
        QCOMPARE(form.barre.minimum(), 500);
        QCOMPARE(form.barre.maximum(), 4000);
        QCOMPARE(form.barre.tickPosition(), QSlider::TicksBelow);
        QCOMPARE(form.barre.tickInterval(), 100);
        QCOMPARE(form.barre.singleStep(), 1);
        QCOMPARE(form.barre.pageStep(), 2);
        QVERIFY(!form.case1.isChecked());
        // Player 2 is a computer by default, which is why tests for two people or for a single
        // computer player clear this box, and why ticking case1 alone makes both players
        // computers.
        QVERIFY(form.case2.isChecked());
        QVERIFY(!form.Button1.isDefault() && !form.Button1.autoDefault());
        QVERIFY(form.Label1.font().bold() && Underlined(form.Label1));
        QVERIFY(form.Label4.font().bold() && !Underlined(form.Label4));

        QCOMPARE(form.BoardSize, 10);
        QVERIFY(form.Board == InitialBoard(10));
        // GameOn is 0 with no game in progress and -1 during one. The board is already laid out at
        // size 10 before the first game.
        QCOMPARE(form.GameOn, 0);
        QCOMPARE(form.CurrentPlayer, 1);
        // An x of 0 means that no crossing is hovered; other tests check x alone.
        QCOMPARE(form.HoverPoint, (TGridPoint{0, 0}));
        QCOMPARE(form.RandomState, 0u);
        QCOMPARE(form.BoardBitmap.size(), QSize(474, 415));
        // The bitmap exists and is blank from the start, whereas the view has no picture until
        // something is drawn or the pointer moves over it.
        QCOMPARE(CountPixels(form.BoardBitmap, White), 474 * 415);
        QVERIFY(form.Image1.Picture().isNull());
        QVERIFY(game.messages.isEmpty());
    }

    void controls_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("bold");
        // The row name is also the control's object name, which the test uses to find it. An empty
        // parent stands for the window itself, whose object name must therefore stay empty. The
        // defaults suit controls with the window's own 11-pixel font.
        const auto row = [](const char* name, const char* parent, QRect geometry,
                            const char* caption = "", int fontPixels = 11, bool bold = false) {
            QTest::newRow(name) << QString::fromLatin1(parent) << geometry
                                << QString::fromUtf8(caption) << fontPixels << bold;
        };
        row("Image1", "", {0, 113, 474, 415});
        row("GroupBox1", "", {0, 0, 474, 113});
        row("Label2", "GroupBox1", {368, 24, 34, 16}, "Taille", 13);
        row("Label3", "GroupBox1", {224, 64, 136, 16}, "Force de l'ordinateur", 13);
        row("Button1", "GroupBox1", {224, 16, 137, 41}, "Nouvelle partie");
        row("val", "GroupBox1", {408, 24, 41, 22});
        row("barre", "GroupBox1", {224, 80, 241, 17});
        row("Panel1", "GroupBox1", {2, 15, 207, 96});
        row("Shape1", "Panel1", {72, 24, 25, 17});
        row("Label1", "Panel1", {8, 24, 62, 16}, "Joueur 1", 13, true);
        row("Label4", "Panel1", {8, 57, 62, 16}, "Joueur 2", 13, true);
        row("Shape4", "Panel1", {72, 56, 25, 17});
        row("case1", "Panel1", {96, 24, 97, 17}, "Ordinateur");
        row("case2", "Panel1", {96, 56, 81, 17}, "Ordinateur");
    }

    void controls() {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, fontPixels);
        QFETCH(bool, bold);
        TForm1 form;
        const auto* control =
            form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), fontPixels);
        QCOMPARE(control->font().bold(), bold);
        // Only labels and buttons have their caption compared; for other controls the column is
        // left empty and not read.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
            // The fallback font must still fit the caption into its box.
            QVERIFY2(label->sizeHint().width() <= geometry.width(), qPrintable(label->text()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            QCOMPARE(button->text(), caption);
        }
    }

    void tabOrder() {
        TForm1 form;
        const std::vector<const QWidget*> expected{&form.Button1, &form.val,   &form.barre,
                                                   &form.case1,   &form.case2, &form.Image1};
        std::vector<const QWidget*> order;
        // The focus chain is a ring through all the window's widgets, so the walk starts at the
        // first expected control and ends on coming back to it.
        const QWidget* w = &form.Button1;
        do {
            // Inner widgets, such as the line edit inside val, are also in the chain. Checking the
            // parent drops them, and checking the focus policy drops what Tab does not reach.
            const bool control = w->parentWidget() == &form.GroupBox1 ||
                                 w->parentWidget() == &form.Panel1 || w->parentWidget() == &form;
            if (control && (w->focusPolicy() & Qt::TabFocus)) order.push_back(w);
            w = w->nextInFocusChain();
        } while (w != &form.Button1);
        QVERIFY(order == expected);
    }

    void labelsShowThePlayerToMove() {
        TGame game;
        game.StartHumanGame(5);
        // The underline alone marks the player to move, as both labels stay bold. The click at the
        // end of each round passes the turn; the third falls on (1, 1), already taken, after the
        // last check.
        for (const int32_t player : {1, 2, 1}) {
            QCOMPARE(game.form.CurrentPlayer, player);
            QCOMPARE(Underlined(game.form.Label1), player == 1);
            QCOMPARE(Underlined(game.form.Label4), player == 2);
            QVERIFY(game.form.Label1.font().bold() && game.form.Label4.font().bold());
            game.Click(player == 1 ? TGridPoint{1, 1} : TGridPoint{3, 3});
        }
    }

    void newGameWithNeitherBox() {
        TGame game;
        game.StartHumanGame(4);
        QCOMPARE(game.form.GameOn, -1);
        QCOMPARE(game.form.BoardSize, 4);
        QVERIFY(game.form.Board == InitialBoard(4));
        // Each click plays for the player to move, alternately.
        game.Click({1, 1});
        game.Click({3, 3});
        game.Click({5, 5});
        QCOMPARE(Cell(game.form.Board, 1, 1), 1);
        QCOMPARE(Cell(game.form.Board, 3, 3), 2);
        QCOMPARE(Cell(game.form.Board, 5, 5), 1);
        QCOMPARE(game.form.CurrentPlayer, 2);
    }

    void newGameWithCase1Only() {
        TGame game;
        game.form.case2.setChecked(false);
        game.form.case1.setChecked(true);
        // The computer's opening move is made inside this call, which then returns because player
        // 2 is a person.
        game.form.Button1Click();
        QCOMPARE(MoveCount(game.form), 1);
        QCOMPARE(game.form.CurrentPlayer, 2);
        QVERIFY(Underlined(game.form.Label4) && !Underlined(game.form.Label1));
        QVERIFY(game.messages.isEmpty());
    }

    void newGameWithBothBoxes() {
        TGame game;
        game.form.case1.setChecked(true);
        game.form.val.setValue(5);
        // With two computers the whole game is played before this call returns. The winner stays
        // the current player, so CurrentPlayer names it afterwards.
        game.form.Button1Click();
        QCOMPARE(game.messages.size(), 1);
        const int32_t winner = game.form.CurrentPlayer;
        QCOMPARE(game.messages.front(), QStringLiteral(u"Le joueur %1 a gagn\u00e9 !").arg(winner));
        QCOMPARE(game.form.GameOn, 0);
        QVERIFY(HasWinningChain(game.form, winner));
        QVERIFY(!HasWinningChain(game.form, 3 - winner));
        // Size 5 has 41 interior crossings: 5 * 5 with both coordinates odd and 4 * 4 with both
        // even. More links than that would mean one was counted or placed twice.
        QVERIFY(MoveCount(game.form) <= 41);
    }

    void tickingTheBoxOfThePlayerToMove() {
        TGame game;
        game.StartHumanGame(5);
        game.Click({1, 1});
        QCOMPARE(game.form.CurrentPlayer, 2);
        // Ticking the box of the player to move makes the computer play at once: one link from the
        // click, one from the computer, and the turn is back with player 1.
        game.form.case2.setChecked(true);
        QCOMPARE(MoveCount(game.form), 2);
        QCOMPARE(game.form.CurrentPlayer, 1);
    }

    void tickingTheBoxOfTheOtherPlayer() {
        TGame game;
        game.StartHumanGame(5);
        // It is player 1's turn, so the tick plays nothing yet; the computer answers only after
        // the click below.
        game.form.case2.setChecked(true);
        QCOMPARE(MoveCount(game.form), 0);
        game.Click({1, 1});
        QCOMPARE(MoveCount(game.form), 2);
        QCOMPARE(game.form.CurrentPlayer, 1);
    }

    void tickingBeforeTheFirstGameAndAfterAWin() {
        TGame game;
        // Player 1 is to move, so this tick would bring a computer move if a game were on. The
        // unchanged generator, the empty view and the initial board show that it does not.
        game.form.case1.setChecked(true);
        QCOMPARE(game.form.RandomState, 0u);
        QVERIFY(game.form.Image1.Picture().isNull());
        QVERIFY(game.form.Board == InitialBoard(10));

        game.form.val.setValue(3);
        game.form.Button1Click();
        QCOMPARE(game.messages.size(), 1);
        const TBoardGrid finished = game.form.Board;
        const uint32_t state = game.form.RandomState;
        for (QCheckBox* box : {&game.form.case1, &game.form.case2}) {
            // Clearing the box first matters: both are already ticked, and setChecked with the
            // same value emits no signal, so the handler would not run.
            box->setChecked(false);
            box->setChecked(true);
        }
        QVERIFY(game.form.Board == finished);
        QCOMPARE(game.form.RandomState, state);
    }

    void winnerMessage() {
        TGame game;
        game.StartHumanGame(3);
        game.form.case2.setChecked(true);
        // Writing the cells directly places links without passing the turn, so player 1 is still
        // to move. With (1, 5) they form a column: (1, 1) joins the dots (1, 0) and (1, 2), (1, 3)
        // goes on to (1, 4), and (1, 5) reaches (1, 6) on the bottom edge.
        Cell(game.form.Board, 1, 1) = 1;
        Cell(game.form.Board, 1, 3) = 1;
        // Taken before the winning move: a computer answer would draw from the generator and
        // change it, even though player 2's box is ticked.
        const uint32_t state = game.form.RandomState;
        game.form.PlayMove({1, 5});
        QCOMPARE(game.messages, QStringList{Player1Wins});
        QCOMPARE(game.form.GameOn, 0);
        QCOMPARE(game.form.CurrentPlayer, 1);
        QVERIFY(Underlined(game.form.Label1) && !Underlined(game.form.Label4));
        // No computer move follows a win.
        QCOMPARE(MoveCount(game.form), 3);
        QCOMPARE(game.form.RandomState, state);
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
        TGame game;
        game.StartHumanGame(3);
        Cell(game.form.Board, 1, 1) = 1;
        Cell(game.form.Board, 1, 3) = 1;
        // Leaves a free crossing hovered, so the posted press would have something to play if the
        // finished game still accepted it.
        game.Hover({3, 3});
        // Records the text and then opens the real box. Inside the lambda, ShowMessage is the free
        // function and not the member being assigned, so it does not call itself.
        game.form.ShowMessage = [&](const QString& text) {
            game.messages << text;
            ShowMessage(text);
        };
        TMessageBoxShown answer([&](QMessageBox& box) {
            // The OK is queued first and the other event after it, which puts that event behind
            // the answer but still ahead of the box's return.
            QueueOk(box);
            if (newGame) {
                QMetaObject::invokeMethod(&game.form.Button1, &QPushButton::click,
                                          Qt::QueuedConnection);
            } else {
                // postEvent takes ownership of the event, so it must be allocated with new and is
                // not deleted here.
                QCoreApplication::postEvent(&game.form.Image1,
                                            new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                            QPointF(5, 5), Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
            }
        });
        game.form.PlayMove({1, 5});
        QCOMPARE(game.messages, QStringList{Player1Wins});
        if (newGame) {
            // A GameOn of -1 shows that the winning move leaves the game state alone once its
            // message has returned; clearing it then would stop the new game.
            QCOMPARE(game.form.GameOn, -1);
            QVERIFY(game.form.Board == InitialBoard(3));
        } else {
            QCOMPARE(game.form.GameOn, 0);
            QCOMPARE(Cell(game.form.Board, 3, 3), 0);
            QCOMPARE(MoveCount(game.form), 3);
        }
        // Pairs with the posted press, which came without a release.
        QTest::mouseRelease(&game.form.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    }

    void messageBox() {
        QString title, text;
        int buttons = 0;
        bool noIcon = false, okIsDefaultAndEscape = false;
        // The box exists only while ShowMessage is running, so its properties are copied out here
        // and compared afterwards. A check made inside the lambda would return from the lambda
        // alone. The OK has to be queued too, or ShowMessage would wait for a person.
        TMessageBoxShown answer([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            buttons = int(box.buttons().size());
            noIcon = box.icon() == QMessageBox::NoIcon;
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            // Testing ok first makes the result false, and not a match between null pointers, when
            // the box has no such button.
            okIsDefaultAndEscape = ok && box.defaultButton() == ok && box.escapeButton() == ok;
            QueueOk(box);
        });
        ShowMessage(Player1Wins);
        QCOMPARE(text, Player1Wins);
        QCOMPARE(title, ProgramTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(buttons, 1);
        QVERIFY(noIcon);
        QVERIFY(okIsDefaultAndEscape);
    }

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

    // One rule fits all rows: take what follows the last slash, cut it at the first full stop,
    // keep the first letter as it is and put the rest in lower case.
    void programTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ProgramTitle(path), title);
    }

    // A grid step is 20 pixels, so the pointer at (200, 200) is on crossing (10, 10). There player
    // 1's link runs across, from the dot (9, 10) at x = 180 to (11, 10) at x = 220, and player 2's
    // runs down.
    void preview_data() {
        QTest::addColumn<int32_t>("player");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("player 1") << 1 << QPoint(180, 200) << QPoint(220, 200);
        QTest::newRow("player 2") << 2 << QPoint(200, 180) << QPoint(200, 220);
    }

    void preview() {
        QFETCH(int32_t, player);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        TGame game;
        game.StartHumanGame(10);
        // Set directly, so that player 2's preview can be tested on a board without moves.
        game.form.CurrentPlayer = player;
        game.MovePointer({200, 200});
        QCOMPARE(game.form.HoverPoint, (TGridPoint{10, 10}));
        const QImage& view = game.form.Image1.Picture();
        const QPoint step = (to - from) / 40;
        // Ending one step past the last point includes it, which makes 41 pixels. The equal count
        // below then shows that the line is one pixel wide and that nothing else is black.
        for (QPoint p = from; p != to + step; p += step) QCOMPARE(view.pixel(p), 0xff000000);
        QCOMPARE(CountPixels(view, 0xff000000), 41);
        // The preview is drawn on the view's picture only; in the bitmap it would remain after the
        // pointer had moved on.
        QCOMPARE(CountPixels(game.form.BoardBitmap, 0xff000000), 0);

        // The next movement wipes the preview; a taken crossing previews nothing.
        game.MovePointer({40, 0});
        QCOMPARE(game.form.HoverPoint.x, 0);
        QVERIFY(game.form.Image1.Picture() == game.form.BoardBitmap);
    }

    void pointerWithNoGame() {
        TGame game;
        // With no game on, a movement hovers nothing but still gives the view the bitmap as its
        // picture.
        game.MovePointer({200, 200});
        QCOMPARE(game.form.HoverPoint.x, 0);
        QVERIFY(game.form.Image1.Picture() == game.form.BoardBitmap);
        game.Press();
        QVERIFY(game.form.Board == InitialBoard(10));
        QCOMPARE(game.form.CurrentPlayer, 1);
    }

    void boardBitmapOfSize3() {
        TGame game;
        game.StartHumanGame(10);
        // Both links lie beyond the 120 pixels of a size 3 board, at pixels 380 and 180, so
        // anything left of them after the new game shows up as stray pixels.
        game.Click({19, 19});
        game.Click({9, 9});
        game.form.val.setValue(3);
        game.form.Button1Click();
        std::vector<TItem> items = InitialPictureOfSize3();
        CheckPicture(game.form.BoardBitmap, items);
        QVERIFY(game.form.Image1.Picture() == game.form.BoardBitmap);

        game.Click({3, 3});
        game.Click({2, 2});
        items.push_back({{60, 40}, {60, 80}, Red});
        items.push_back({{40, 20}, {40, 60}, Blue});
        CheckPicture(game.form.BoardBitmap, items);
        const QImage before = game.form.BoardBitmap;
        // Drawing the whole board again must give the same pixels as the moves left behind, so the
        // bitmap can be rebuilt from Board at any time.
        game.form.DrawBoard();
        QVERIFY(game.form.BoardBitmap == before);
    }

    void pressWithEachButton_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void pressWithEachButton() {
        QFETCH(Qt::MouseButton, button);
        TGame game;
        game.StartHumanGame(10);
        // The press plays the hovered crossing, not the one under its own position, so the pointer
        // has to be moved first.
        game.Hover({7, 5});
        game.Press(button);
        QCOMPARE(Cell(game.form.Board, 7, 5), 1);
        QCOMPARE(game.form.CurrentPlayer, 2);
    }

    void secondPressOnTheSameCrossing() {
        TGame game;
        game.StartHumanGame(5);
        game.Click({1, 1});
        const TBoardGrid once = game.form.Board;
        // The pointer has not moved, so this press meets the crossing it has just filled: the
        // board and the turn stay as they are.
        game.Press();
        QVERIFY(game.form.Board == once);
        QCOMPARE(game.form.CurrentPlayer, 2);
        // The occupied crossing still hands off to a computer to move.
        {
            // With its signals blocked, the box is ticked without its handler, which would make
            // the computer move at once. The move then has to come from the press, and the braces
            // end the blocking before it.
            const QSignalBlocker quiet(game.form.case2);
            game.form.case2.setChecked(true);
        }
        game.Press();
        QCOMPARE(MoveCount(game.form), 2);
        QCOMPARE(game.form.CurrentPlayer, 1);
    }

    void newGameForgetsTheHoveredCrossing() {
        TGame game;
        game.StartHumanGame(10);
        // Crossing (19, 19) is on the size 10 board but outside size 3, whose coordinates stop at
        // 6. Starting a game must clear HoverPoint, or the next press would try to play it.
        game.Hover({19, 19});
        QCOMPARE(game.form.HoverPoint, (TGridPoint{19, 19}));
        game.form.val.setValue(3);
        game.form.Button1Click();
        game.Press();
        QVERIFY(game.form.Board == InitialBoard(3));
        QCOMPARE(game.form.CurrentPlayer, 1);
    }

    // On size 3 the coordinates run from 0 to 6, so (7, 7) is just outside and (19, 19) fits only
    // the earlier size 10. The point (1, 0) is inside but has one odd and one even coordinate,
    // which makes it a dot and not a crossing.
    void moveOffTheBoardCountsAsOccupied_data() {
        QTest::addColumn<TGridPoint>("point");
        QTest::newRow("no choice") << TGridPoint{-1, -1};
        QTest::newRow("beyond the lattice") << TGridPoint{7, 7};
        QTest::newRow("old board") << TGridPoint{19, 19};
        QTest::newRow("a dot") << TGridPoint{1, 0};
    }

    void moveOffTheBoardCountsAsOccupied() {
        QFETCH(TGridPoint, point);
        TGame game;
        game.StartHumanGame(3);
        {
            // Player 1 becomes a computer without moving yet, so the single link counted below can
            // only come from the hand-off in PlayMove.
            const QSignalBlocker quiet(game.form.case1);
            game.form.case1.setChecked(true);
        }
        game.form.PlayMove(point);
        QCOMPARE(Cell(game.form.Board, point), 0);
        // Nothing was placed there, and the hand-off made the computer move for player 1.
        QCOMPARE(MoveCount(game.form), 1);
        QCOMPARE(game.form.CurrentPlayer, 2);
    }

    void playMoveWithNoGame() {
        TGame game;
        // With the player to move a computer, a hand-off would draw from the generator; its value
        // of 0 shows that PlayMove stops before that when no game is on.
        game.form.case1.setChecked(true);
        game.form.PlayMove({9, 9});
        QVERIFY(game.form.Board == InitialBoard(10));
        QVERIFY(game.form.Image1.Picture().isNull());
        QCOMPARE(game.form.RandomState, 0u);
    }

    // Labels, then the repaint, then the event pump, then the hand-off on what the pump left.
    void orderOfAMove() {
        TGame game;
        game.StartHumanGame(5);
        game.form.show();
        // A widget gets paint events only once its window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&game.form));
        game.Hover({1, 1});
        // Uses up the paints caused by showing the window and by hovering, so that the log starts
        // with those of the move.
        QCoreApplication::processEvents();

        QStringList log;
        struct TPaintLog : QObject {
            TForm1* form;
            QStringList* log;
            // Returning false lets every event go on to the view. The label is read at the time of
            // the paint, which shows that the turn had already passed by then.
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    *log << (Underlined(form->Label4) ? "paint, player 2 shown" : "paint");
                return false;
            }
        } paints;
        paints.form = &game.form;
        paints.log = &log;
        game.form.Image1.installEventFilter(&paints);
        QMetaObject::invokeMethod(
            &game.form,
            [&] {
                log << "pump";
                // Without the blocker, the box's handler would itself make the computer move, and
                // the test could not tell whether the hand-off did.
                const QSignalBlocker quiet(game.form.case2);
                game.form.case2.setChecked(true);
            },
            Qt::QueuedConnection);
        game.Press();
        game.form.Image1.removeEventFilter(&paints);

        QVERIFY2(log.size() >= 2, qPrintable(log.join(", ")));
        // Only the first two entries are fixed, as the computer's move may bring more paints. Two
        // links in the end show that the hand-off read the box after the pump: read before it,
        // player 2 would still be a person and there would be one.
        QCOMPARE(log.mid(0, 2), (QStringList{"paint, player 2 shown", "pump"}));
        QCOMPARE(MoveCount(game.form), 2);
        QCOMPARE(game.form.CurrentPlayer, 1);
    }

    void newGameInsideAChainOfComputerMoves() {
        TGame game;
        game.form.case1.setChecked(true);
        game.form.val.setValue(4);
        // Queued before the first game starts, this call runs in the event pump of that game's
        // moves and so starts the second game inside the first.
        QMetaObject::invokeMethod(
            &game.form, [&] { game.form.Button1Click(); }, Qt::QueuedConnection);
        game.form.Button1Click();
        // The inner game ran to its end; the interrupted one made no further move.
        QCOMPARE(game.messages.size(), 1);
        QCOMPARE(game.form.GameOn, 0);
        QVERIFY(HasWinningChain(game.form, game.form.CurrentPlayer));
    }

    void closeDuringAChainOfComputerMoves() {
        TGame game;
        game.form.case1.setChecked(true);
        game.form.val.setValue(6);
        // The close is handled in the pump after the first computer move, which is why one link is
        // on the board. Closing has to end the game, or the chain would play on to a win and its
        // message.
        QMetaObject::invokeMethod(&game.form, &QWidget::close, Qt::QueuedConnection);
        game.form.Button1Click();
        QCOMPARE(MoveCount(game.form), 1);
        QVERIFY(game.messages.isEmpty());
        QCOMPARE(game.form.GameOn, 0);
    }

    void sizeAtNewGame_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int32_t>("size");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above") << "25" << 10 << "10";
        QTest::newRow("below") << "2" << 3 << "3";
        QTest::newRow("in range") << "7" << 7 << "7";
        QTest::newRow("empty") << "" << 3 << "";
    }

    // Pressing the button takes the focus from the size control, which bounds its text.
    void sizeAtNewGame() {
        QFETCH(QString, typed);
        QFETCH(int32_t, size);
        QFETCH(QString, shown);
        TGame game;
        // With no computer player, the new game returns straight away and leaves the size as the
        // only thing tested.
        game.form.case2.setChecked(false);
        game.form.show();
        // Focus moves between controls only in an active window, and the correction of the text
        // depends on that move.
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        game.form.val.setFocus();
        // Empties the field first, since the typed keys are added to the text already there. For
        // the empty row nothing is typed: the game takes size 3 while the field stays blank.
        game.form.val.findChild<QLineEdit*>()->clear();
        QTest::keyClicks(&game.form.val, typed);
        QTest::mouseClick(&game.form.Button1, Qt::LeftButton);
        QCOMPARE(game.form.BoardSize, size);
        QCOMPARE(game.form.val.text(), shown);
    }

    void sizeIsBoundedWhateverTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int32_t>("size");
        QTest::newRow("letters") << "abc" << 3;
        QTest::newRow("above") << "25" << 10;
        QTest::newRow("too large for an integer") << "99999999999" << 10;
        QTest::newRow("negative") << "-5" << 3;
    }

    void sizeIsBoundedWhateverTheText() {
        QFETCH(QString, text);
        QFETCH(int32_t, size);
        TGame game;
        game.form.case2.setChecked(false);
        // Setting the text on the line edit bypasses its validator, and calling the handler
        // directly moves no focus, so Button1Click has to bound the size itself. Text that is no
        // number gives 3, while a number too large for an integer still gives 10.
        game.form.val.findChild<QLineEdit*>()->setText(text);
        game.form.Button1Click();
        QCOMPARE(game.form.BoardSize, size);
        QVERIFY(game.form.Board == InitialBoard(size));
    }
};

// The generated moc code is included after the class because a Q_OBJECT class defined in a source
// file must be visible to it.
OFFSCREEN_TEST_MAIN(TForm1Test)
#include "form_test.moc"
