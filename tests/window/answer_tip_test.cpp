// What a key answers a screen reader is shown on the screen too: the same text, over the board
// view, clear of the keyboard cursor's crossing and of the pointer, until its time is up, the
// next answer or a new game; and assistive tools find nothing in it to say again.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/announcer.h"
#include "window/board/board_picture.h"
#include "window/board/pointer_mapping.h"
#include "window/main_window.h"
#include "window/style.h"
#include "window/wording.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTimer>
#include <initializer_list>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(TGridPoint)
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// A key with its modifiers.
using TKey = std::pair<Qt::Key, Qt::KeyboardModifiers>;

// The tip's place in the board view's pixels.
QRect TipInView(const TAnswerTip& tip) {
    return tip.geometry().translated(-BoardViewPlace.topLeft());
}

// What must stay in sight around a crossing: the square it owns on the screen, its link and the
// marks on it.
QRect AroundCrossing(TGridPoint crossing) {
    const QPoint centre = ToPixel(crossing);
    return {centre - QPoint(20, 20), centre + QPoint(20, 20)};
}

// Walks the keyboard cursor to the crossing along its row, then up or down by the column it
// keeps.
void WalkCursorTo(TWindowGame& game, TGridPoint target) {
    const auto at = [&game] { return game.window.KeyCursor().at; };
    for (int step = 0; step < 20 && at().x != target.x; ++step)
        game.Keys({at().x > target.x ? Qt::Key_Left : Qt::Key_Right});
    for (int step = 0; step < 40 && at().y != target.y; ++step)
        game.Keys({at().y > target.y ? Qt::Key_Up : Qt::Key_Down});
}

void ShowWindow(TWindowGame& game) {
    game.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    game.window.BoardView().setFocus();
    QTRY_VERIFY(game.window.BoardView().hasFocus());
}

} // namespace

class TAnswerTipTest : public QObject {
    Q_OBJECT

  private slots:
    void keysAnswerVisibly_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<TKey>>("keys");
        QTest::addColumn<QString>("shown"); // the start of the answer
        const TKey t{Qt::Key_T, {}}, up{Qt::Key_Up, {}}, space{Qt::Key_Space, {}};
        QTest::newRow("T") << "game" << QList<TKey>{t} << "Au tour du joueur 1, rouge, aucun";
        QTest::newRow("D") << "game" << QList<TKey>{{Qt::Key_D, {}}}
                           << QStringLiteral(u"Aucun coup jou");
        QTest::newRow("L") << "game" << QList<TKey>{{Qt::Key_L, {}}} << "Ligne 4";
        QTest::newRow("C") << "game" << QList<TKey>{{Qt::Key_C, {}}} << "Colonne 4";
        QTest::newRow("A") << "game" << QList<TKey>{{Qt::Key_A, {}}} << "Touches du plateau.";
        QTest::newRow("taken") << "game" << QList<TKey>{up, up, up, {Qt::Key_Left, {}}, space}
                               << QStringLiteral(u"D\u00e9j\u00e0 pris.");
        QTest::newRow("edge") << "game" << QList<TKey>{up, up, up, up} << "Bord du plateau.";
        QTest::newRow("nothing to take back")
            << "game" << QList<TKey>{{Qt::Key_Z, Qt::ControlModifier}}
            << QStringLiteral(u"Rien \u00e0 annuler.");
        QTest::newRow("nothing to play again")
            << "game" << QList<TKey>{{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}}
            << QStringLiteral(u"Rien \u00e0 rejouer.");
        QTest::newRow("computer to move")
            << "computer to move" << QList<TKey>{space} << "Au tour de l'ordinateur.";
        QTest::newRow("no game") << "no game" << QList<TKey>{up} << "Aucune partie en cours.";
        QTest::newRow("T with no game") << "no game" << QList<TKey>{t} << "Aucune partie en cours.";
    }

    // The answer a key makes the announcer tell is shown whole, drawn over the board view.
    void keysAnswerVisibly() {
        QFETCH(QString, state);
        QFETCH(QList<TKey>, keys);
        QFETCH(QString, shown);
        TWindowGame game;
        if (state != QStringLiteral("no game")) game.StartHumanGame(3);
        if (state == QStringLiteral("computer to move")) TickQuietly(game.window, RedPlayer);
        ShowWindow(game);
        const TAnswerTip& tip = game.window.AnswerTip();
        QVERIFY(!tip.isVisible());
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(&game.window.BoardView(), key, modifiers);
        QVERIFY2(tip.Answer().startsWith(shown), qPrintable(tip.Answer()));
        const auto* announcer = game.window.findChild<TAnnouncer*>();
        QCOMPARE(tip.Answer(), announcer->accessibleName());
        QVERIFY(tip.isVisible());
        QVERIFY(BoardViewPlace.contains(tip.geometry()));
        // Painted over the board: its frame, then its background, under the window's pixels.
        const QImage screen = game.window.grab().toImage();
        const QPoint corner = tip.geometry().topLeft();
        QCOMPARE(screen.pixel(corner), tip.palette().color(QPalette::ToolTipText).rgb());
        QCOMPARE(screen.pixel(corner + QPoint(2, 2)),
                 tip.palette().color(QPalette::ToolTipBase).rgb());
    }

    // A move by the keys or the pointer, or a link played, answers nothing to show.
    void movesShowNothing() {
        TWindowGame game;
        game.StartHumanGame(3);
        ShowWindow(game);
        game.Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
        game.Click({1, 1});
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        QVERIFY(!game.window.AnswerTip().isVisible());
    }

    void clearOfCursorAndPointer_data() {
        QTest::addColumn<TGridPoint>("cursor");
        QTest::addColumn<std::optional<QPoint>>("pointer");
        const std::optional<QPoint> none;
        // The centre, the four corners and the middle of each edge of a board of size 10.
        for (const TGridPoint at : {TGridPoint{10, 10}, TGridPoint{0, 0}, TGridPoint{20, 0},
                                    TGridPoint{0, 20}, TGridPoint{20, 20}, TGridPoint{10, 0},
                                    TGridPoint{10, 20}, TGridPoint{0, 10}, TGridPoint{20, 10}})
            QTest::addRow("cursor %d,%d", at.x, at.y) << at << none;
        // Cursor and pointer on both edges where the tip would go, and the pointer below the
        // board, on its right, and on the blocked corners, which the cursor does not follow.
        QTest::newRow("cursor bottom left, pointer top left")
            << TGridPoint{0, 20} << std::optional(QPoint(10, 10));
        QTest::newRow("cursor bottom middle, pointer top middle")
            << TGridPoint{10, 20} << std::optional(QPoint(200, 0));
        QTest::newRow("cursor top left, pointer bottom left")
            << TGridPoint{0, 0} << std::optional(QPoint(20, 410));
        QTest::newRow("cursor bottom right, pointer right of the board")
            << TGridPoint{20, 20} << std::optional(QPoint(440, 395));
        QTest::newRow("cursor top right, pointer top left corner")
            << TGridPoint{20, 0} << std::optional(QPoint(0, 0));
    }

    // Each of the longest answers keeps clear of both the cursor's crossing and the pointer, with
    // the crossing under it.
    void clearOfCursorAndPointer() {
        QFETCH(TGridPoint, cursor);
        QFETCH(std::optional<QPoint>, pointer);
        TWindowGame game;
        game.StartHumanGame(10);
        ShowWindow(game);
        if (pointer) game.MovePointer(*pointer);
        WalkCursorTo(game, cursor);
        QCOMPARE(game.window.KeyCursor().at, cursor);
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_L, Qt::Key_T}) {
            game.Keys({key});
            const QRect tip = TipInView(game.window.AnswerTip());
            QVERIFY(game.window.AnswerTip().isVisible());
            QVERIFY2(!tip.intersects(AroundCrossing(cursor)),
                     qPrintable(QStringLiteral("tip at %1,%2 %3x%4")
                                    .arg(tip.x())
                                    .arg(tip.y())
                                    .arg(tip.width())
                                    .arg(tip.height())));
            if (!pointer) continue;
            QVERIFY(!tip.contains(*pointer));
            QVERIFY(!tip.intersects(AroundCrossing(PointerToCrossing(pointer->x(), pointer->y()))));
        }
    }

    // Shown, the tip moves away from the cursor and the pointer that come to it.
    void movesAway() {
        TWindowGame game;
        game.StartHumanGame(10);
        ShowWindow(game);
        game.Keys({Qt::Key_T});
        const TAnswerTip& tip = game.window.AnswerTip();
        const QRect first = TipInView(tip);
        // The pointer on a crossing under the tip, taken so that the cursor does not follow it.
        const QPoint under = ToPixel({first.center().x() / 40 * 2, 20});
        QVERIFY(first.intersects(AroundCrossing({under.x() / 20, 20})));
        game.MovePointer(under);
        QVERIFY(!TipInView(tip).contains(under));
        QVERIFY(!TipInView(tip).intersects(AroundCrossing({under.x() / 20, 20})));
        // The pointer leaves, and the cursor walks under the tip.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&game.window.BoardView(), &leave);
        const QRect second = TipInView(tip);
        WalkCursorTo(game, {second.center().x() / 40 * 2, second.center().y() / 40 * 2});
        QVERIFY(!TipInView(tip).intersects(AroundCrossing(game.window.KeyCursor().at)));
        QCOMPARE(tip.Answer().left(9), QStringLiteral("Au tour d"));
    }

    // The answer goes once its time is up, at the tip's timer; the next answer takes its place
    // and its time; a new game takes it away.
    void staysForItsTime() {
        TWindowGame game;
        game.StartHumanGame(3);
        ShowWindow(game);
        const TAnswerTip& tip = game.window.AnswerTip();
        auto* timer = tip.findChild<QTimer*>();
        QSignalSpy expired(&tip, &TAnswerTip::Expired);

        game.Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(tip.Answer(), EdgeNews());
        QVERIFY(timer->isActive());
        // A few seconds for a short answer, longer for the long help, within bounds.
        const int edge = timer->interval();
        QVERIFY2(edge >= 3000 && edge <= 6000, qPrintable(QString::number(edge)));
        game.Keys({Qt::Key_A});
        QCOMPARE(tip.Answer(), BoardKeysHelp());
        QVERIFY(timer->isActive());
        QVERIFY2(timer->interval() > edge && timer->interval() <= 20000,
                 qPrintable(QString::number(timer->interval())));
        QCOMPARE(expired.count(), 0);

        // The time is up at once.
        timer->start(0);
        QVERIFY(expired.wait());
        QVERIFY(!tip.isVisible());
        QVERIFY(tip.Answer().isEmpty());

        game.Keys({Qt::Key_T});
        QVERIFY(tip.isVisible());
        game.window.StartNewGame();
        QVERIFY(!tip.isVisible());
        QVERIFY(!timer->isActive());
        QVERIFY(tip.Answer().isEmpty());
        QCOMPARE(expired.count(), 1);
    }

    // Assistive tools have heard the answer: the tip has no text, name or description for them,
    // and no role that a screen reader reads out when it shows, and the pointer passes through.
    void silentForAssistiveTools() {
        TWindowGame game;
        game.StartHumanGame(3);
        ShowWindow(game);
        game.Keys({Qt::Key_T});
        auto& tip = *game.window.findChild<TAnswerTip*>();
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&tip);
        QVERIFY(seen);
        QVERIFY(seen->text(QAccessible::Name).isEmpty());
        QVERIFY(seen->text(QAccessible::Description).isEmpty());
        QVERIFY(seen->textInterface() == nullptr);
        QVERIFY(seen->childCount() == 0);
        for (const QAccessible::Role heard :
             {QAccessible::Notification, QAccessible::ToolTip, QAccessible::StaticText,
              QAccessible::AlertMessage, QAccessible::StatusBar})
            QVERIFY(seen->role() != heard);
        QVERIFY(tip.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(tip.focusPolicy(), Qt::NoFocus);
    }
};

OFFSCREEN_TEST_MAIN(TAnswerTipTest)
#include "answer_tip_test.moc"
