#pragma once

#include <QSlider>

// The computer's strength: a horizontal slider whose value shows in a tooltip while the pointer
// rests on it or drags it, that jumps to the tick mark nearest to where a click on its groove
// lands, and that the wheel moves by one tick mark a notch. Its keys are a slider's: the arrows
// by one step, the page keys by a page, Home and End to the ends. With the focus it is framed,
// as the style frames the other controls.
class TStrengthSlider : public QSlider {
    Q_OBJECT

  public:
    explicit TStrengthSlider(QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowValue(int shown, QPoint globalPixel);
    QRect HandlePlace() const;
    // The wheel's turn not yet worth a notch.
    int wheelRest_ = 0;
};
