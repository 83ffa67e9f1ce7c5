// The strength slider as the window sets it (500 to 4000, a tick mark every 100): its keys, the
// wheel, a click on its groove, and its value shown while the pointer rests on it or drags it.
#include "offscreen_main.h"
#include "window/main_window.h"

#include <QHelpEvent>
#include <QSlider>
#include <QToolTip>
#include <QWheelEvent>

namespace {

void Wheel(QSlider& slider, int eighths) {
    const QPointF at = slider.rect().center();
    QWheelEvent turn(at, slider.mapToGlobal(at), {}, QPoint(0, eighths), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &turn);
}

} // namespace

class TStrengthSliderTest : public QObject {
    Q_OBJECT

  private slots:
    void steps_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("wheel"); // eighths of a degree, a notch being 120
        QTest::addColumn<int>("value");
        QTest::newRow("arrow") << QList<int>{Qt::Key_Right} << QList<int>{} << 2501;
        QTest::newRow("arrows back")
            << QList<int>{Qt::Key_Left, Qt::Key_Down} << QList<int>{} << 2498;
        QTest::newRow("page") << QList<int>{Qt::Key_PageUp} << QList<int>{} << 2502;
        QTest::newRow("Home") << QList<int>{Qt::Key_Home} << QList<int>{} << 500;
        QTest::newRow("End") << QList<int>{Qt::Key_End} << QList<int>{} << 4000;
        QTest::newRow("a notch up") << QList<int>{} << QList<int>{120} << 2600;
        QTest::newRow("two notches down") << QList<int>{} << QList<int>{-240} << 2300;
        QTest::newRow("two half notches") << QList<int>{} << QList<int>{60, 60} << 2600;
        QTest::newRow("half a notch") << QList<int>{} << QList<int>{60} << 2500;
        QTest::newRow("beyond the end") << QList<int>{} << QList<int>{120 * 20} << 4000;
    }

    void steps() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, wheel);
        QFETCH(int, value);
        TMainWindow window;
        QSlider& slider = window.StrengthSlider();
        for (const int key : keys) QTest::keyClick(&slider, Qt::Key(key));
        for (const int eighths : wheel) Wheel(slider, eighths);
        QCOMPARE(slider.value(), value);
        QCOMPARE(window.Turns().Strength(), value);
    }

    // A click on the groove brings the handle there: at either end, the end's value; in the
    // middle, the middle's within the width of a pixel.
    void clickOnTheGroove() {
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSlider& slider = window.StrengthSlider();
        const int middle = slider.height() / 2;
        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(1, middle));
        QCOMPARE(slider.value(), 500);
        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(slider.width() - 2, middle));
        QCOMPARE(slider.value(), 4000);
        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(slider.width() / 2, middle));
        QVERIFY2(std::abs(slider.value() - 2250) <= 3500 / slider.width() + 1,
                 qPrintable(QString::number(slider.value())));
    }

    // The value shows in a tooltip when the pointer rests on the slider, with what the strength
    // does, and alone while it drags the handle; the slider has no tooltip of its own, which
    // assistive tools would read as its description.
    void valueShown() {
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSlider& slider = window.StrengthSlider();
        const QPoint at = slider.rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, slider.mapToGlobal(at));
        QApplication::sendEvent(&slider, &rest);
        QVERIFY2(QToolTip::text().contains(QStringLiteral("2500")), qPrintable(QToolTip::text()));
        QVERIFY(slider.toolTip().isEmpty());
        slider.setSliderDown(true);
        slider.setSliderPosition(3100);
        QCOMPARE(QToolTip::text(), QStringLiteral("3100"));
        slider.setSliderDown(false);
        QCOMPARE(slider.value(), 3100);
    }
};

OFFSCREEN_TEST_MAIN(TStrengthSliderTest)
#include "strength_slider_test.moc"
