#include "window/style.h"

#include "window/wording.h"

#include <QIcon>
#include <QPalette>

void StyleWindow(QWidget& window, QWidget& boardView) {
    window.setWindowTitle(WindowTitle());
    // The game is French only and its controls are placed by hand: left to right whatever the
    // application's direction (Qt's -reverse would mirror the drawing inside each control).
    window.setLayoutDirection(Qt::LeftToRight);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(WindowSize);
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/trivonnes-32.png")));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(colours);
    window.setFont(VerdanaFont(WindowFontPixels));
    boardView.setObjectName(QStringLiteral("BoardView"));
    boardView.setGeometry(BoardViewPlace);
    boardView.setAccessibleName(BoardViewName());
}
