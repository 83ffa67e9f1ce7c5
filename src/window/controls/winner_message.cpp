#include "window/controls/winner_message.h"

#include "window/desktop/centring.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

QString ProgramTitle(const QString& filePath) {
    const QString name = QFileInfo(filePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void ShowWinnerMessage(const QString& text) {
    QMessageBox box;
    // Left to right like the main window, whatever the application's direction.
    box.setLayoutDirection(Qt::LeftToRight);
    box.setWindowTitle(ProgramTitle(QCoreApplication::applicationFilePath()));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    // Styles that follow some desktop themes give the standard buttons an icon, a tick on OK.
    ok->setIcon(QIcon());
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    CentreOnScreen(box);
    box.exec();
}
