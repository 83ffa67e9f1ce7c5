// What shows where the focus is: every control reached by the keyboard shows that it has it, and
// the keyboard cursor's mark shows as a focus ring does, only once a key has been used on the
// board since the last click there; what assistive tools are told of the cursor is unchanged.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/board/board_picture.h"
#include "window/main_window.h"

#include <array>
#include <vector>

namespace {

constexpr QRgb Black = 0xff000000;

// The mark's corners around the crossing, as the view draws it: black where it shows.
bool MarkShown(TBoardView& view, TGridPoint at) {
    const QImage screen = view.grab().toImage();
    const QPoint c = ToPixel(at);
    const std::array corners{c + QPoint(-7, -7), c + QPoint(7, -7), c + QPoint(-7, 7),
                             c + QPoint(7, 7)};
    int black = 0;
    for (const QPoint p : corners) black += screen.pixel(p) == Black ? 1 : 0;
    if (black != 0 && black != 4) qWarning("%d of the mark's corners black", black);
    return black == 4;
}

void Tab(Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
}

} // namespace

class TFocusMarksTest : public QObject {
    Q_OBJECT

  private slots:
    // Each control, reached by Tab, looks otherwise than once the next Tab has taken the focus
    // from it.
    void everyControlShowsItsFocus() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        TMainWindow& window = game.window;
        const std::vector<QWidget*> controls{&window.NewGameButton(),  &window.SizeEdit(),
                                             &window.StrengthSlider(), &window.ComputerBox(1),
                                             &window.ComputerBox(2),   &window.BoardView()};
        window.BoardView().setFocus();
        QTRY_VERIFY(window.BoardView().hasFocus());
        Tab();
        for (QWidget* control : controls) {
            QTRY_VERIFY2(control->hasFocus(), qPrintable(control->objectName()));
            const QImage focused = control->grab().toImage();
            Tab();
            QTRY_VERIFY(!control->hasFocus());
            QVERIFY2(focused != control->grab().toImage(), qPrintable(control->objectName()));
        }
    }

    // The strength slider's focus is a frame round it, along its whole edge, apart from the
    // groove and the handle, which the style already tints.
    void strengthSliderFramed() {
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSlider& slider = window.StrengthSlider();
        window.SizeEdit().setFocus();
        QTRY_VERIFY(window.SizeEdit().hasFocus());
        Tab();
        QTRY_VERIFY(slider.hasFocus());
        const QImage focused = slider.grab().toImage();
        Tab();
        QTRY_VERIFY(!slider.hasFocus());
        const QImage unfocused = slider.grab().toImage();
        const int right = slider.width() - 1, bottom = slider.height() - 1;
        for (int x = 2; x < right - 1; ++x)
            for (const int y : {0, bottom})
                QVERIFY2(focused.pixel(x, y) != unfocused.pixel(x, y),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        for (int y = 2; y < bottom - 1; ++y)
            for (const int x : {0, right})
                QVERIFY2(focused.pixel(x, y) != unfocused.pixel(x, y),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }

    void cursorMarkForTheKeyboard_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Tab") << QStringList{"tab"} << true;
        QTest::newRow("click") << QStringList{"click"} << false;
        QTest::newRow("Tab, click") << QStringList{"tab", "click"} << false;
        QTest::newRow("click, arrow") << QStringList{"click", "arrow"} << true;
        QTest::newRow("click, T") << QStringList{"click", "T"} << true;
        QTest::newRow("click, hint key") << QStringList{"click", "hint"} << true;
        QTest::newRow("click, arrow, click") << QStringList{"click", "arrow", "click"} << false;
        QTest::newRow("click, away and back by Tab")
            << QStringList{"click", "back tab", "tab"} << true;
        QTest::newRow("click, away by Tab, back by a click")
            << QStringList{"click", "back tab", "click"} << false;
        QTest::newRow("click, pointer moves") << QStringList{"click", "hover"} << false;
    }

    // The mark stands where the cursor is, shown or not; the cursor is where it would be, and
    // assistive tools have it there.
    void cursorMarkForTheKeyboard() {
        QFETCH(QStringList, steps);
        QFETCH(bool, shown);
        TWindowGame game;
        game.StartHumanGame(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        TBoardView& view = game.window.BoardView();
        game.window.ComputerBox(2).setFocus();
        QTRY_VERIFY(game.window.ComputerBox(2).hasFocus());
        // Free crossings, one for each click.
        std::vector<TGridPoint> clicks{{3, 3}, {7, 7}, {3, 7}};
        for (const QString& step : steps) {
            if (step == QStringLiteral("tab")) Tab();
            if (step == QStringLiteral("back tab")) Tab(Qt::ShiftModifier);
            if (step == QStringLiteral("arrow")) game.Keys({Qt::Key_Right});
            if (step == QStringLiteral("T")) game.Keys({Qt::Key_T});
            if (step == QStringLiteral("hint")) game.Keys({Qt::Key_H});
            if (step == QStringLiteral("hover")) game.MovePointer(ToPixel({5, 5}));
            if (step == QStringLiteral("click")) {
                const TGridPoint at = clicks.front();
                clicks.erase(clicks.begin());
                game.MovePointer(ToPixel(at));
                QTest::mouseClick(&view, Qt::LeftButton, {}, ToPixel(at));
                QVERIFY(Cell(game.window.Game().Board(), at.x, at.y) != 0);
            }
        }
        QTRY_VERIFY(view.hasFocus());
        const TGridPoint at = game.window.KeyCursor().at;
        QCOMPARE(view.KeyCursor(), std::optional(ToPixel(at)));
        QCOMPARE(view.Cells().Cursor(), std::optional(at));
        QCOMPARE(MarkShown(view, at), shown);
    }

    // After a click the first arrow shows the mark again one step from the crossing clicked.
    void firstArrowFromWhereTheCursorWas() {
        TWindowGame game;
        game.StartHumanGame(5);
        game.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        TBoardView& view = game.window.BoardView();
        game.MovePointer(ToPixel({3, 3}));
        QTest::mouseClick(&view, Qt::LeftButton, {}, ToPixel({3, 3}));
        QTRY_VERIFY(view.hasFocus());
        QVERIFY(!MarkShown(view, {3, 3}));
        game.Keys({Qt::Key_Right});
        QCOMPARE(game.window.KeyCursor().at, (TGridPoint{4, 3}));
        QVERIFY(MarkShown(view, {4, 3}));
        QVERIFY(!MarkShown(view, {3, 3}));
    }
};

OFFSCREEN_TEST_MAIN(TFocusMarksTest)
#include "focus_marks_test.moc"
