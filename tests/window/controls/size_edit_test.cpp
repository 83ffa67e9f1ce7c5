/*
 * Exercises the board size control as a user would: typing, pasting, keys, wheel turns and clicks
 * on its arrows. Each test builds a fresh TSizeWindow, puts text in the control, acts on it and
 * compares the text, and in some tests also the value and the number of beeps. Text may be out of
 * range or unreadable while the control has the focus. Moving the focus to the other button brings
 * a number into 3 to 10 but leaves unreadable text alone. Tests that depend on focus leaving wait
 * first until the window is active.
 */
#include "offscreen_main.h"
#include "window/controls/size_edit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

namespace {

// How a step is asked for.
constexpr int ByKey = 0, ByWheel = 1, ByButton = 2;

// The control in an active window beside a button that can take the focus from it.
struct TSizeWindow {
    // Must be declared before its children. Members are destroyed in reverse order, so the
    // children detach from the window before it goes; otherwise it would try to delete objects
    // that are not on the heap.
    QWidget window;
    TSizeEdit edit{&window};
    QPushButton other{&window};
    int beeps = 0;

    TSizeWindow() {
        edit.setRange(3, 10);
        edit.setValue(10);
        // Counts beeps in place of the control's own handler. The callback holds this, so it is
        // valid just as long as the TSizeWindow it counts for.
        edit.beep = [this] { ++beeps; };
        window.resize(200, 100);
        // No layout manages the window, so the sizes are set by hand. The control needs a real
        // area for Arrow to find points to click.
        edit.setGeometry(10, 10, 60, 22);
        other.setGeometry(10, 50, 60, 22);
        window.show();
        window.activateWindow();
    }
    // The spin box's inner editor. Writing to it directly puts in text that typing would refuse,
    // such as "abc".
    QLineEdit& Line() { return *edit.findChild<QLineEdit*>(); }
    // The middle of the up or down arrow button.
    QPoint Arrow(QStyle::SubControl arrow) {
        // The style option is filled by hand because the spin box's own initialiser is protected.
        // The style then gives the button's rectangle in the control's coordinates, which is what
        // the mouse calls expect.
        QStyleOptionSpinBox option;
        option.initFrom(&edit);
        option.subControls = QStyle::SC_All;
        option.frame = true;
        return edit.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &edit).center();
    }
    // Losing the focus is what makes the control tidy its text.
    void LeaveControl() { other.setFocus(); }
};

} // namespace

class TSizeEditTest : public QObject {
    Q_OBJECT

  private slots:
    void typed_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("textAfterLeaving");
        QTest::addColumn<int>("beeps");
        QTest::newRow("in range") << "7"
                                  << "7" << 7 << "7" << 0;
        // Value() reports the number as typed, even out of range. Leaving then clamps it: 25
        // becomes 10, and 2 in the next row becomes 3.
        QTest::newRow("above") << "25"
                               << "25" << 25 << "10" << 0;
        QTest::newRow("below") << "2"
                               << "2" << 2 << "3" << 0;
        QTest::newRow("negative") << "-4"
                                  << "-4" << -4 << "3" << 0;
        // A number in range keeps its spelling on leaving, so "+8" and "05" are not rewritten.
        QTest::newRow("plus sign") << "+8"
                                   << "+8" << 8 << "+8" << 0;
        QTest::newRow("leading zero") << "05"
                                      << "05" << 5 << "05" << 0;
        // The separator can be typed without a beep, but the text is no integer, so the value
        // falls back to the minimum 3 and the text stays.
        QTest::newRow("decimal separator") << "4.5"
                                           << "4.5" << 3 << "4.5" << 0;
        // The "a", the space and the "b" are each refused with a beep, which makes 3.
        QTest::newRow("letters refused") << "6a b"
                                         << "6" << 6 << "6" << 3;
        // The value stops at the largest int instead of wrapping, so leaving clamps it to the top
        // of the range, 10.
        QTest::newRow("too large for an integer") << "99999999999"
                                                  << "99999999999" << 2147483647 << "10" << 0;
    }

    void typed() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, textAfterLeaving);
        QFETCH(int, beeps);
        TSizeWindow size;
        // Without an active window, moving the focus would not reach the control as a real focus
        // change.
        QVERIFY(QTest::qWaitForWindowActive(&size.window));
        size.edit.setFocus();
        // The control starts with "10"; without clearing it the keys would be added to that text.
        size.Line().clear();
        // The rows are written with a dot. It is swapped for the locale's separator so that the
        // test holds where that is a comma.
        const QString separator = size.edit.locale().decimalPoint();
        keys.replace(u'.', separator);
        text.replace(u'.', separator);
        textAfterLeaving.replace(u'.', separator);
        QTest::keyClicks(&size.edit, keys);
        QCOMPARE(size.edit.text(), text);
        QCOMPARE(size.edit.Value(), value);
        QCOMPARE(size.beeps, beeps);
        size.LeaveControl();
        QCOMPARE(size.edit.text(), textAfterLeaving);
    }

    void enterIsRefused() {
        TSizeWindow size;
        size.edit.setFocus();
        QTest::keyClick(&size.edit, Qt::Key_Return);
        // Return and the keypad's Enter are different key codes, so both are tried, with one beep
        // for each.
        QTest::keyClick(&size.edit, Qt::Key_Enter);
        QCOMPARE(size.beeps, 2);
        QCOMPARE(size.edit.text(), QStringLiteral("10"));
    }

    void pastedTextStays_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("textAfterLeaving");
        QTest::newRow("letters") << "abc" << 3 << "abc";
        QTest::newRow("empty") << "" << 3 << "";
        // The smallest int is written as a difference because 2147483648 does not fit an int
        // before the minus sign applies. A number this low stops there, then becomes 3 on leaving.
        QTest::newRow("huge negative") << "-99999999999" << -2147483647 - 1 << "3";
    }

    void pastedTextStays() {
        QFETCH(QString, pasted);
        QFETCH(int, value);
        QFETCH(QString, textAfterLeaving);
        TSizeWindow size;
        QVERIFY(QTest::qWaitForWindowActive(&size.window));
        size.edit.setFocus();
        size.Line().selectAll();
        // Inserting replaces the selection, as a paste does. With the empty string it just removes
        // the old text.
        size.Line().insert(pasted);
        QCOMPARE(size.edit.Value(), value);
        size.LeaveControl();
        QCOMPARE(size.edit.text(), textAfterLeaving);
        QCOMPARE(size.beeps, 0);
    }

    void arrows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up at the top") << "10" << int(Qt::Key_Up) << "10";
        QTest::newRow("down") << "10" << int(Qt::Key_Down) << "9";
        QTest::newRow("down at the bottom") << "3" << int(Qt::Key_Down) << "3";
        // Unreadable text counts as the minimum 3, so one step up gives 4.
        QTest::newRow("up from letters") << "abc" << int(Qt::Key_Up) << "4";
        QTest::newRow("up from above") << "25" << int(Qt::Key_Up) << "10";
        // The step applies to the typed number and the clamp comes after: -7 goes to -6, then to
        // 3. Clamping first would give 4.
        QTest::newRow("up from below") << "-7" << int(Qt::Key_Up) << "3";
    }

    void arrows() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        TSizeWindow size;
        size.edit.setFocus();
        size.Line().setText(text);
        QTest::keyClick(&size.edit, Qt::Key(key));
        QCOMPARE(size.edit.text(), after);
        QCOMPARE(size.beeps, 0);
    }

    // The base class steps by ten for Page Up and Page Down, and for keys, wheels and arrow
    // buttons with Ctrl held; here every step is one, whatever the modifiers.
    void stepsOfOne_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("how");
        // For wheel rows the key is ignored, and for button rows it picks the arrow to click.
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("wheel");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        // Angles are in eighths of a degree, and 120 is one notch of a usual wheel. A positive y
        // turns away from the user and steps up.
        const QPoint up(0, 120), down(0, -120), noWheel;
        const int noKey = 0;
        QTest::newRow("Page Up") << "5" << ByKey << int(Qt::Key_PageUp) << noWheel << none << "6";
        QTest::newRow("Page Down")
            << "5" << ByKey << int(Qt::Key_PageDown) << noWheel << none << "4";
        QTest::newRow("Page Up at the top")
            << "10" << ByKey << int(Qt::Key_PageUp) << noWheel << none << "10";
        QTest::newRow("Page Down at the bottom")
            << "3" << ByKey << int(Qt::Key_PageDown) << noWheel << none << "3";
        // 25 steps to 24 and is then clamped to 10. Clamped first, it would end at 9.
        QTest::newRow("Page Down from above")
            << "25" << ByKey << int(Qt::Key_PageDown) << noWheel << none << "10";
        QTest::newRow("Ctrl+Page Up")
            << "5" << ByKey << int(Qt::Key_PageUp) << noWheel << ctrl << "6";
        QTest::newRow("Ctrl+Up") << "5" << ByKey << int(Qt::Key_Up) << noWheel << ctrl << "6";
        QTest::newRow("Ctrl+Down") << "5" << ByKey << int(Qt::Key_Down) << noWheel << ctrl << "4";
        QTest::newRow("Ctrl+Up from letters")
            << "abc" << ByKey << int(Qt::Key_Up) << noWheel << ctrl << "4";
        QTest::newRow("Shift+Down") << "5" << ByKey << int(Qt::Key_Down) << noWheel << shift << "4";
        QTest::newRow("wheel up") << "5" << ByWheel << noKey << up << none << "6";
        QTest::newRow("wheel down") << "5" << ByWheel << noKey << down << none << "4";
        QTest::newRow("Ctrl+wheel up") << "5" << ByWheel << noKey << up << ctrl << "6";
        QTest::newRow("Ctrl+wheel down") << "5" << ByWheel << noKey << down << ctrl << "4";
        QTest::newRow("Shift+wheel up") << "5" << ByWheel << noKey << up << shift << "6";
        // As the X11 platform reports it.
        QTest::newRow("Alt+wheel up") << "5" << ByWheel << noKey << QPoint(120, 0) << alt << "6";
        QTest::newRow("Ctrl+wheel up at the top") << "10" << ByWheel << noKey << up << ctrl << "10";
        QTest::newRow("Ctrl+wheel down from below")
            << "-7" << ByWheel << noKey << down << ctrl << "3";
        // 240 is two notches, so 5 becomes 7: one per notch, even with Ctrl held.
        QTest::newRow("two notches at once")
            << "5" << ByWheel << noKey << QPoint(0, 240) << ctrl << "7";
        // 60 does not fill a notch, so nothing moves yet; partsOfNotches follows such remainders
        // further.
        QTest::newRow("half a notch") << "5" << ByWheel << noKey << QPoint(0, 60) << none << "5";
        QTest::newRow("up arrow") << "5" << ByButton << int(Qt::Key_Up) << noWheel << none << "6";
        QTest::newRow("Ctrl+up arrow")
            << "5" << ByButton << int(Qt::Key_Up) << noWheel << ctrl << "6";
        QTest::newRow("Ctrl+down arrow")
            << "5" << ByButton << int(Qt::Key_Down) << noWheel << ctrl << "4";
        QTest::newRow("Alt+down arrow")
            << "5" << ByButton << int(Qt::Key_Down) << noWheel << alt << "4";
    }

    void stepsOfOne() {
        QFETCH(QString, text);
        QFETCH(int, how);
        QFETCH(int, key);
        QFETCH(QPoint, wheel);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        TSizeWindow size;
        QVERIFY(QTest::qWaitForWindowActive(&size.window));
        size.edit.setFocus();
        size.Line().setText(text);
        // The table stores modifiers as a plain int, so they are turned back into flags here.
        const auto held = Qt::KeyboardModifiers(modifiers);
        if (how == ByKey) {
            QTest::keyClick(&size.edit, Qt::Key(key), held);
        } else if (how == ByWheel) {
            const QPointF p(10, 10);
            // The pixel delta is left empty, so the control has just the angle to go by.
            QWheelEvent event(p, size.edit.mapToGlobal(p), {}, wheel, Qt::NoButton, held,
                              Qt::NoScrollPhase, false);
            // sendEvent delivers before it returns, so the text can be read straight after.
            QApplication::sendEvent(&size.edit, &event);
        } else {
            const QPoint arrow =
                size.Arrow(key == Qt::Key_Up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
            QTest::mousePress(&size.edit, Qt::LeftButton, held, arrow);
            // The release follows at once. A button held down would start to repeat and step
            // again.
            QTest::mouseRelease(&size.edit, Qt::LeftButton, held, arrow);
        }
        QCOMPARE(size.edit.text(), after);
    }

    // A wheel that reports parts of a notch steps once the parts add up to a notch.
    void partsOfNotches() {
        // One control serves the whole test because the part of a notch not yet used has to carry
        // over from one event to the next.
        TSizeWindow size;
        size.edit.setFocus();
        size.Line().setText(QStringLiteral("5"));
        const auto turn = [&](int delta) {
            const QPointF p(10, 10);
            QWheelEvent event(p, size.edit.mapToGlobal(p), {}, {0, delta}, Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&size.edit, &event);
            return size.edit.text();
        };
        QCOMPARE(turn(40), QStringLiteral("5"));
        QCOMPARE(turn(40), QStringLiteral("5"));
        // 40 + 40 + 40 = 120 completes the notch, so the third event steps from 5 to 6.
        QCOMPARE(turn(40), QStringLiteral("6"));
        // The finished notch must be used up. If its 120 were still stored, -120 would cancel it
        // and the text would stay at 6.
        QCOMPARE(turn(-120), QStringLiteral("5"));
    }
};

OFFSCREEN_TEST_MAIN(TSizeEditTest)
#include "size_edit_test.moc"
