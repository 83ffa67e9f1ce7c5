#pragma once

#include <QColor>
#include <QWidget>

// A player's colour: a filled circle with a thin black outline, as wide as the shorter side of
// its box, centred.
class TColourDisc : public QWidget {
    Q_OBJECT

  public:
    TColourDisc(QColor fill, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
};
