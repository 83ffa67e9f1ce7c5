#pragma once

#include <QSpinBox>
#include <cstdint>
#include <functional>

// The board size control. Its text may hold anything pasted; the value is read from the text
// when asked, and only leaving the control or the arrows bring the text back into range.
class TSizeEdit : public QSpinBox {
    Q_OBJECT

  public:
    explicit TSizeEdit(QWidget* parent);

    // The whole number (optional sign) that the text reads, unbounded and saturated to 32 bits;
    // the minimum when the text is not one.
    int32_t Value() const;
    // Brings a whole number out of range within it, text and all, as leaving the control does;
    // any other text stays as it is.
    void PutRight();

    // Rings when a typed key is refused.
    std::function<void()> beep;

  protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void stepBy(int steps) override;
    void wheelEvent(QWheelEvent* event) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool IsAllowedKey(const QKeyEvent& event) const;
    int32_t Bounded(int64_t value) const;
    void Step(int64_t steps);

    int wheelRemainder_ = 0; // the part of a notch turned and not yet stepped
};
