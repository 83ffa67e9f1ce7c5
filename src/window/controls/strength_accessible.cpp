/*
 * Answers assistive tools' questions about a slider, both as a number and as a line of text. The
 * object stores no value: each answer reads the slider at that moment, so number and text agree. A
 * tool reaches the two views through interface_cast, and the text queries all work on the digits
 * of the current value. Only setting the value changes the slider.
 */
#include "window/controls/strength_accessible.h"

#include <QAccessibleWidget>

namespace {

class TStrengthAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
  public:
    explicit TStrengthAccessible(QSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    // The casts matter: each base sits at its own address in the object, and a void pointer is not
    // adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value, as the slider's own interface gives it.
    QVariant currentValue() const override { return Slider().value(); }
    // A variant that holds no number converts to 0, which the slider then bounds to its range.
    void setCurrentValue(const QVariant& value) override { Slider().setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider().maximum(); }
    QVariant minimumValue() const override { return Slider().minimum(); }
    QVariant minimumStepSize() const override { return Slider().singleStep(); }

    // The text: the value's digits, one line that cannot be selected or edited.
    using QAccessibleWidget::text;
    // The end is exclusive: for 2500, text(1, 3) gives "50".
    QString text(int start, int end) const override { return Digits().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Digits().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        const int count = characterCount();
        // An offset equal to the count is accepted as the place after the last digit; by character
        // it gives an empty text.
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        // Words, sentences and lines all give the whole number: for 2500, start 0 and end 4.
        if (boundary == QAccessible::CharBoundary) {
            *start = offset;
            *end = offset < count ? offset + 1 : offset;
        } else {
            *start = 0;
            *end = count;
        }
        return text(*start, *end);
    }
    // Nothing comes before or after the one line, nor before or after a character but its
    // neighbours.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary == QAccessible::CharBoundary && offset > 0)
            return textAtOffset(offset - 1, boundary, start, end);
        *start = *end = -1;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        // For 2500, offset 2 gives the last digit, and offset 3 has nothing after it.
        if (boundary == QAccessible::CharBoundary && offset + 1 < characterCount())
            return textAtOffset(offset + 1, boundary, start, end);
        *start = *end = -1;
        return {};
    }
    // The digits lie over the whole control, which is where a reader's review shows them.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // With no selection, both ends are 0.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    // The cast holds because the constructor takes only a QSlider.
    QSlider& Slider() const { return *static_cast<QSlider*>(widget()); }
    QString Digits() const { return QString::number(Slider().value()); }
};

} // namespace

// The new object is not kept here; it passes to the caller.
QAccessibleInterface* NewStrengthAccessible(QSlider* slider) {
    return new TStrengthAccessible(slider);
}
