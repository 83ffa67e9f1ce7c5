// The computer's answer to a person's move, grown into place on the screen: what the screen shows
// while it grows, by a clock of the test's own, and that it ends on the board's picture; when it
// grows and when it does not.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QScreen>
#include <QSignalSpy>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Each wait is for an event; this only bounds a wait for one that never comes.
constexpr int EventBound = 10000;

QImage Screen(TMainWindow& window) {
    return window.BoardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Drawing(const TBoardGrid& board, int32_t size) {
    QImage picture(BoardViewPlace.size(), QImage::Format_RGB32);
    DrawBoardPicture(picture, board, size);
    return picture;
}

// A clock that stands still until the test moves it.
struct TTestClock {
    std::chrono::milliseconds now{1000};
    explicit TTestClock(TAnswerAnimation& animation) {
        animation.SetClock([this] { return now; });
    }
};

// A game of size 3, red a person and blue the computer, with the clock the test's.
struct TAnsweredGame : TWindowGame {
    TAnswerAnimation& animation = window.AnswerAnimation();
    TTestClock clock{animation};
    TAnsweredGame() {
        window.SizeEdit().setValue(3);
        window.StartNewGame();
    }
    TGridPoint Answer() const { return *window.Game().LastMove(); }
    // The board as it was before the computer's answer.
    QImage BeforeTheAnswer() const {
        TBoardGrid board = window.Game().Board();
        Cell(board, Answer()) = 0;
        return Drawing(board, 3);
    }
    // The next frame of the growth, drawn by the animation's own timer at the clock's time.
    void NextFrame() {
        const double before = window.BoardView().Growth()->share;
        QTRY_VERIFY_WITH_TIMEOUT(
            window.BoardView().Growth() && window.BoardView().Growth()->share > before, EventBound);
    }
};

bool SameOutside(const QImage& a, const QImage& b, QRect area) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!area.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

} // namespace

class TAnswerAnimationTest : public QObject {
    Q_OBJECT

  private slots:
    void entryOnAtFirst() {
        TWindowGame game;
        QCOMPARE(game.window.AnimateAnswerEntry().text(),
                 QStringLiteral(u"Animer la r\u00e9ponse de l'ordinateur"));
        QVERIFY(game.window.AnimateAnswerEntry().isCheckable());
        QVERIFY(game.window.AnimateAnswerEntry().isChecked());
    }

    // The answer grows from its crossing towards its two dots, over the board as it was before
    // it, and nothing else on the screen moves; once it has run its length the screen is the
    // board's picture, pixel for pixel, with the answer whole in it.
    void answerGrowsThenStandsWhole() {
        TAnsweredGame game;
        QSignalSpy ended(&game.animation, &TAnswerAnimation::Ended);
        game.Click({3, 3});
        QVERIFY(game.animation.Running());
        QCOMPARE(game.window.BoardView().Growth(), std::optional(TGrowth{game.Answer(), 0}));
        QCOMPARE(Screen(game.window), game.BeforeTheAnswer());

        const int32_t blue = BluePlayer;
        const auto [from, to] = LinkLine(game.Answer(), blue);
        const QPoint middle = (from + to) / 2;
        const QPoint towardsEnd = (to - from) / 4;
        const QRect area = LinkArea(game.Answer(), blue);
        // 20 ms in, a small part of its length: the middle blue, the way to its dots still white.
        game.clock.now += 20ms;
        game.NextFrame();
        QImage screen = Screen(game.window);
        QCOMPARE(screen.pixelColor(middle), QColor(Qt::blue));
        QCOMPARE(screen.pixelColor(middle + towardsEnd), QColor(Qt::white));
        QCOMPARE(screen.pixelColor(middle - towardsEnd), QColor(Qt::white));
        QVERIFY(SameOutside(screen, game.window.BoardPicture(), area));
        // Half its time: past the half of the way.
        game.clock.now += 105ms;
        game.NextFrame();
        screen = Screen(game.window);
        QCOMPARE(screen.pixelColor(middle + towardsEnd), QColor(Qt::blue));
        QCOMPARE(screen.pixelColor(middle - towardsEnd), QColor(Qt::blue));
        QVERIFY(SameOutside(screen, game.window.BoardPicture(), area));
        QCOMPARE(ended.count(), 0);

        game.clock.now += 125ms;
        QVERIFY(ended.wait(EventBound));
        QVERIFY(!game.animation.Running());
        QCOMPARE(game.window.BoardView().Growth(), std::nullopt);
        QCOMPARE(Screen(game.window), game.window.BoardPicture());
        QCOMPARE(game.window.BoardPicture(), Drawing(game.window.Game().Board(), 3));
    }

    // By the steady clock, shown on the screen: the growth ends of itself within its length, and
    // what the screen then holds is the board's picture, as a whole paint shows it.
    void endsOnThePictureOnTheScreen() {
        TWindowGame game;
        game.window.SizeEdit().setValue(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));
        game.window.StartNewGame();
        QSignalSpy ended(&game.window.AnswerAnimation(), &TAnswerAnimation::Ended);
        game.Click({5, 5});
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        QVERIFY(ended.count() == 1 || ended.wait(EventBound));
        QCOMPARE(ended.count(), 1);
        // Without the keyboard cursor's mark, which comes with the focus on the board.
        game.window.NewGameButton().setFocus();
        QCoreApplication::processEvents();
        const QRect area(game.window.BoardView().mapTo(&game.window, QPoint()),
                         game.window.BoardView().size());
        const QImage onScreen =
            game.window.screen()
                ->grabWindow(game.window.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(onScreen == Screen(game.window));
        QVERIFY(onScreen == game.window.BoardView().Picture());
    }

    // Only the computer's move in a game with a person grows, and only while the entry is on:
    // off, the screen is the picture from the first frame on.
    void whenItGrows_data() {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<bool>("redComputer");
        QTest::addColumn<bool>("blueComputer");
        QTest::addColumn<size_t>("moves");
        QTest::addColumn<bool>("grows");
        QTest::newRow("the computer's answer") << true << false << true << size_t{2} << true;
        QTest::newRow("the entry off") << false << false << true << size_t{2} << false;
        QTest::newRow("the computer's opening") << true << true << false << size_t{1} << true;
        QTest::newRow("two persons") << true << false << false << size_t{1} << false;
    }
    void whenItGrows() {
        QFETCH(bool, entry);
        QFETCH(bool, redComputer);
        QFETCH(bool, blueComputer);
        QFETCH(size_t, moves);
        QFETCH(bool, grows);
        TWindowGame game;
        const TTestClock clock(game.window.AnswerAnimation());
        game.window.AnimateAnswerEntry().setChecked(entry);
        game.window.ComputerBox(1).setChecked(redComputer);
        game.window.ComputerBox(2).setChecked(blueComputer);
        game.window.SizeEdit().setValue(3);
        game.window.StartNewGame();
        if (!redComputer) game.Click({3, 3});
        QCOMPARE(game.window.Game().Moves().size(), moves);
        QCOMPARE(game.window.AnswerAnimation().Running(), grows);
        QCOMPARE(Screen(game.window) == game.window.BoardPicture(), !grows);
    }

    // Between two computers no move grows: each stands at once.
    void notBetweenComputers() {
        TWindowGame game;
        const TTestClock clock(game.window.AnswerAnimation());
        QSignalSpy ended(&game.window.AnswerAnimation(), &TAnswerAnimation::Ended);
        game.window.ComputerBox(1).setChecked(true);
        game.window.SizeEdit().setValue(4);
        game.window.StartNewGame();
        QCOMPARE(game.messages.size(), 1);
        QVERIFY(!game.window.AnswerAnimation().Running());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(Screen(game.window), game.window.BoardPicture());
    }

    // Nothing waits for the growth: the next press plays at once and the new answer grows in the
    // place of the old one, which stands whole; a take-back, a new game and the entry turned off
    // end it at once.
    void neverInTheWay() {
        TAnsweredGame game;
        game.Click({3, 3});
        const TGridPoint first = game.Answer();
        TGridPoint next{1, 1};
        if (!game.window.Game().IsFree(next)) next = {5, 5};
        game.Click(next);
        QCOMPARE(game.window.Game().Moves().size(), 4u);
        QCOMPARE(game.window.BoardView().Growth(), std::optional(TGrowth{game.Answer(), 0}));
        QVERIFY(game.Answer() != first);
        QCOMPARE(Screen(game.window), game.BeforeTheAnswer());

        // The pointer, resting on the crossing taken back, previews it again.
        game.window.Turns().TakeBack();
        QVERIFY(!game.window.AnswerAnimation().Running());
        QCOMPARE(Screen(game.window), game.window.BoardView().Picture());
        game.Click(next);
        QVERIFY(game.window.AnswerAnimation().Running());
        game.window.StartNewGame();
        QVERIFY(!game.window.AnswerAnimation().Running());
        game.Click({3, 3});
        QVERIFY(game.window.AnswerAnimation().Running());
        game.window.AnimateAnswerEntry().setChecked(false);
        QVERIFY(!game.window.AnswerAnimation().Running());
        QCOMPARE(Screen(game.window), game.window.BoardPicture());
    }
};

OFFSCREEN_TEST_MAIN(TAnswerAnimationTest)
#include "answer_animation_test.moc"
