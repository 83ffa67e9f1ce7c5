#pragma once

#include "window/board/board_cells.h"

#include <QImage>
#include <QWidget>
#include <optional>

// The board view: shows a retained picture of its own, unscaled at its top-left corner, and
// reports pointer movements and presses in its own pixels, and the keys that play. It takes the
// focus by Tab and by a click; while it has it, the keyboard cursor is marked over the picture.
class TBoardView : public QWidget {
    Q_OBJECT

  public:
    explicit TBoardView(QWidget* parent);

    // Null until something is first drawn on the view.
    const QImage& Picture() const { return picture_; }

    // Copies the image onto the picture at the same place, unscaled, replacing what was there.
    void Copy(const QImage& image);
    // Draws a line on the picture with the view's own pen: black, 1 pixel, solid.
    void DrawLine(QPoint from, QPoint to);

    // Where the keyboard cursor stands, in pixels; marked on the screen only, never on the
    // picture.
    void ShowKeyCursor(QPoint pixel);
    std::optional<QPoint> KeyCursor() const { return keyCursorPixel_; }

    // The crossings as assistive tools know them.
    TBoardCells& Cells() { return cells_; }

  signals:
    // The pointer's position in the view's pixels.
    void PointerMoved(QPoint pixel);
    // Any button; a double click is a second press.
    void Pressed(Qt::MouseButton button);
    // An arrow key, Space, Return or Enter, without Ctrl, Alt or Meta.
    void KeyPressed(int key);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QImage& Canvas();

    QImage picture_;
    std::optional<QPoint> keyCursorPixel_;
    TBoardCells cells_{*this};
};
