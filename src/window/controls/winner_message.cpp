#include "window/controls/winner_message.h"

#include "window/desktop/centring.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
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
    // A screen reader shows the focused control on a braille display, not the box's text, which
    // it only says: the button's name carries the text. The box's label is marked as the
    // button's, so that the reader does not say the text again as the box's own.
    ok->setAccessibleName(text + u' ' + QString(ok->text()).remove(u'&'));
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text) label->setBuddy(ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    CentreOnScreen(box);
    box.exec();
}
