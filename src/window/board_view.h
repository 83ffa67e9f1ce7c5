#pragma once

#include <QImage>
#include <QWidget>

// The board view: shows a retained picture of its own, unscaled at its top-left corner, and
// reports pointer movements and presses in its own pixels.
class TBoardView : public QWidget {
    Q_OBJECT

  public:
    explicit TBoardView(QWidget* parent);

    // Null until something is first drawn on the view.
    const QImage& Picture() const { return Bitmap; }

    // Copies the image onto the picture at the same place, unscaled, replacing what was there.
    void Copy(const QImage& image);
    // Draws a line on the picture with the view's own pen: black, 1 pixel, solid.
    void DrawLine(QPoint from, QPoint to);

  signals:
    void MouseMoved(int x, int y);
    void MousePressed(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QImage& Canvas();

    QImage Bitmap;
};
