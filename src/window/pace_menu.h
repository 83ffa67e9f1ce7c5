#pragma once

#include "window/computer_pace.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

// The strip's submenu "Parties entre ordinateurs": one of "instantanées", "rapides" and
// "lentes", checked alone.
class TPaceMenu : public QMenu {
    Q_OBJECT

  public:
    TPaceMenu(QWidget* parent, TComputerPace pace);

    TComputerPace Pace() const;
    QAction& Entry(TComputerPace pace);

  signals:
    void PaceChosen(TComputerPace pace);

  private:
    QActionGroup group_{this};
    QAction instant_{this};
    QAction fast_{this};
    QAction slow_{this};
};
