#include "window/controls/winner_message.h"

#include "window/desktop/centring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Brings the box back when it is minimised while its owner is not, and when its owner comes back
// while it is minimised.
class TKeptUp : public QObject {
    Q_OBJECT

  public:
    TKeptUp(QMessageBox& box, QWidget* owner) : QObject(&box), box_(box), owner_(owner) {
        box.installEventFilter(this);
        if (owner) owner->installEventFilter(this);
    }
    ~TKeptUp() override {
        if (owner_) owner_->removeEventFilter(this);
    }
    TKeptUp(const TKeptUp&) = delete;
    TKeptUp& operator=(const TKeptUp&) = delete;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && box_.isMinimized() &&
            !(owner_ && owner_->isMinimized()))
            // Once the window system's change has been taken in.
            QMetaObject::invokeMethod(this, &TKeptUp::BringBack, Qt::QueuedConnection);
        return false;
    }

  private:
    void BringBack() {
        if (!box_.isMinimized() || (owner_ && owner_->isMinimized())) return;
        box_.showNormal();
        box_.raise();
        box_.activateWindow();
    }

    QMessageBox& box_;
    QPointer<QWidget> owner_;
};

} // namespace

QString ProgramTitle(const QString& filePath) {
    const QString name = QFileInfo(filePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void ShowWinnerMessage(QWidget* owner, const QString& text) {
    QMessageBox box(owner);
    // A title and a close box, no minimise or maximise button.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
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
    const TKeptUp keptUp(box, owner);
    box.exec();
}

#include "winner_message.moc"
