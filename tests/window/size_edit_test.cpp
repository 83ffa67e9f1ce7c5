/*
 * Checks how a number field limited to 3 to 10 treats typed keys, Enter, inserted text and arrow
 * keys. Each test builds a fresh window, acts on the field, then compares its text, its value and
 * a count of beeps. Typed and inserted numbers may stand out of range while the field has the
 * focus, and are brought to the nearest bound once it leaves.
 */
#include "offscreen_main.h"
#include "window/size_edit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The control in an active window beside a button that can take the focus from it.
struct TSizeWindow {
    // Declared before its children so that it is destroyed after them; destroyed first, it would
    // delete members that are not on the heap.
    QWidget window;
    TSizeEdit edit{&window};
    QPushButton other{&window};
    int beeps = 0;

    TSizeWindow() {
        edit.setRange(3, 10);
        edit.setValue(10);
        // Counts beeps instead of sounding them; the tests read the count to tell refused keys
        // from accepted ones.
        edit.Beep = [this] { ++beeps; };
        window.resize(200, 100);
        edit.setGeometry(10, 10, 60, 22);
        other.setGeometry(10, 50, 60, 22);
        window.show();
        window.activateWindow();
    }
    QLineEdit& Line() { return *edit.findChild<QLineEdit*>(); }
    // Gives the focus to the button. The tests that call this first wait for the window to be
    // active, as focus changes take effect only there.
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
        QTest::newRow("above") << "25"
                               << "25" << 25 << "10" << 0;
        QTest::newRow("below") << "2"
                               << "2" << 2 << "3" << 0;
        QTest::newRow("negative") << "-4"
                                  << "-4" << -4 << "3" << 0;
        QTest::newRow("plus sign") << "+8"
                                   << "+8" << 8 << "+8" << 0;
        QTest::newRow("leading zero") << "05"
                                      << "05" << 5 << "05" << 0;
        // Text that is no whole number reads as the minimum, 3, and is left as typed.
        QTest::newRow("decimal separator") << "4.5"
                                           << "4.5" << 3 << "4.5" << 0;
        // The letter a, the space and the b are each refused with a beep, which makes 3.
        QTest::newRow("letters refused") << "6a b"
                                         << "6" << 6 << "6" << 3;
        // The value stops at the largest int, and leaving then brings the text down to 10.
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
        QVERIFY(QTest::qWaitForWindowActive(&size.window));
        size.edit.setFocus();
        size.Line().clear();
        // The rows write the separator as a point; it is swapped for the locale's own, so "4.5" is
        // typed as "4,5" where a comma is used.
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
        // Written as a subtraction because 2147483648 does not fit an int, and the column takes
        // exactly an int.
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
        // Replaces the selected text without key events, so letters get in that typing would
        // refuse. An empty string just deletes the selection.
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
        // Letters count as 3, so one step up gives 4.
        QTest::newRow("up from letters") << "abc" << int(Qt::Key_Up) << "4";
        // The step's result is held to the range: 26 becomes 10, and in the next row -6 becomes 3.
        QTest::newRow("up from above") << "25" << int(Qt::Key_Up) << "10";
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
};

OFFSCREEN_TEST_MAIN(TSizeEditTest)
#include "size_edit_test.moc"
