// The frame pace on a window of its own: while paced, a change in each pass of the event loop is
// painted once a refresh, the first at once; unpaced, or with no frame, in every pass.
#include "offscreen_main.h"
#include "window/frame_pace.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtTest>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// Filled with its colour, counting its paints.
class TColourWidget : public QWidget {
  public:
    using QWidget::QWidget;
    QColor colour = Qt::white;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
};

// A shown window with one widget in it, painted unpaced until the test paces it.
struct TPacedWindow {
    QWidget window;
    TColourWidget widget{&window};
    bool paced = false;
    TFramePace pace{window, [this] { return paced; }};

    TPacedWindow() {
        window.resize(40, 40);
        widget.setGeometry(10, 10, 20, 20);
        window.show();
    }
    QColor OnScreen() const {
        const QPoint centre = widget.geometry().center();
        return window.screen()->grabWindow(window.winId()).toImage().pixelColor(centre);
    }
};

const QColor Colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
constexpr int Passes = std::size(Colours);

} // namespace

class TFramePaceTest : public QObject {
    Q_OBJECT

  private slots:
    void paintsPerPass_data() {
        QTest::addColumn<bool>("paced");
        QTest::addColumn<qint64>("frameMs");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<int>("paints");
        // A frame no test outlasts: after the first paint, the next refresh never comes.
        constexpr qint64 hour = 3'600'000;
        QTest::newRow("unpaced, update()") << false << hour << false << Passes;
        QTest::newRow("unpaced, repaint()") << false << hour << true << Passes;
        QTest::newRow("paced, update()") << true << hour << false << 1;
        QTest::newRow("paced, repaint()") << true << hour << true << 1;
        QTest::newRow("paced without a frame") << true << qint64{0} << false << Passes;
    }

    // The screen shows the first pass's colour, the rest held for the next refresh, or each
    // pass's in turn.
    void paintsPerPass() {
        QFETCH(bool, paced);
        QFETCH(qint64, frameMs);
        QFETCH(bool, atOnce);
        QFETCH(int, paints);
        TPacedWindow subject;
        QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
        QCoreApplication::processEvents();
        subject.pace.SetFrame(std::chrono::milliseconds(frameMs));
        subject.paced = paced;
        TColourWidget& widget = subject.widget;
        widget.paints = 0;
        for (const QColor colour : Colours) {
            widget.colour = colour;
            if (atOnce)
                widget.repaint();
            else
                widget.update();
            QCoreApplication::processEvents();
        }
        QCOMPARE(widget.paints, paints);
        QCOMPARE(subject.OnScreen(), paints == 1 ? Colours[0] : Colours[Passes - 1]);
    }

    // What was held back reaches the screen at the next refresh, the last change with it.
    void heldPaintComes() {
        TPacedWindow subject;
        QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
        QCoreApplication::processEvents();
        subject.pace.SetFrame(20ms);
        subject.paced = true;
        for (const QColor colour : Colours) {
            subject.widget.colour = colour;
            subject.widget.repaint();
        }
        QTRY_COMPARE(subject.OnScreen(), Colours[Passes - 1]);
    }
};

OFFSCREEN_TEST_MAIN(TFramePaceTest)
#include "frame_pace_test.moc"
