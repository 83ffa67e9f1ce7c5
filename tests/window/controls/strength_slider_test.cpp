// The strength slider as the window sets it (500 to 4000, a tick mark every 100): its keys, the
// wheel, a click on its groove, and its value shown while the pointer rests on it or drags it.
#include "offscreen_main.h"
#include "window/main_window.h"

#include <QHelpEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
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

Q_DECLARE_METATYPE(Qt::MouseButton)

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

    void clickOnTheGroove_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y"); // -1 for the middle of the groove
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left end") << 1 << -1 << Qt::LeftButton;
        QTest::newRow("right end") << 239 << -1 << Qt::LeftButton;
        for (const int x : {10, 11, 12, 13, 14, 60, 100, 119, 150, 200, 228})
            QTest::addRow("at %d", x) << x << -1 << Qt::LeftButton;
        QTest::newRow("on the tick marks") << 60 << 15 << Qt::LeftButton;
        QTest::newRow("above the groove") << 200 << 0 << Qt::LeftButton;
        QTest::newRow("middle button") << 60 << -1 << Qt::MiddleButton;
        QTest::newRow("middle button, right end") << 239 << -1 << Qt::MiddleButton;
    }

    // A click on the groove brings the handle to the tick mark nearest to the pointer, as the
    // style draws the ticks, and leaves it there once released.
    void clickOnTheGroove() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(Qt::MouseButton, button);
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSlider& slider = window.StrengthSlider();
        // Where the style puts each tick mark: under the handle's middle when it stands there.
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.tickPosition = slider.tickPosition();
        const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                            QStyle::SC_SliderGroove, &slider);
        const int handle = slider.style()->pixelMetric(QStyle::PM_SliderLength, &option, &slider);
        int nearest = slider.minimum();
        for (int tick = slider.minimum(); tick <= slider.maximum(); tick += slider.tickInterval()) {
            const auto pixel = [&](int value) {
                return groove.x() + handle / 2 +
                       QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value,
                                                       groove.width() - handle);
            };
            if (std::abs(pixel(tick) - x) < std::abs(pixel(nearest) - x)) nearest = tick;
        }
        // The handle stands clear of the place pressed.
        slider.setValue(x < slider.width() / 2 ? slider.maximum() : slider.minimum());
        const QPoint at(x, y < 0 ? groove.center().y() : y);
        QTest::mousePress(&slider, button, {}, at);
        QCOMPARE(slider.value(), nearest);
        QTest::mouseRelease(&slider, button, {}, at);
        QCOMPARE(slider.value(), nearest);
        QCOMPARE(window.Turns().Strength(), nearest);
        QCOMPARE(slider.value() % slider.tickInterval(), 0);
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
