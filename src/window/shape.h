#pragma once

#include <QColor>
#include <QWidget>

// A filled circle with a thin black outline, as wide as the shorter side of its box, centred.
class TShape : public QWidget {
  public:
    TShape(QColor fill, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor Fill;
};
