#include "message_box_answer.h"
#include "offscreen_main.h"
#include "window/controls/winner_message.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <functional>

namespace {

// A style that puts icons on the standard buttons of dialogs, as some desktop themes do.
class TIconsOnButtons : public QProxyStyle {
    Q_OBJECT

  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Shows the message and hands the box to the check once it is up, then presses its OK button.
void WithTheBox(const std::function<void(QMessageBox&)>& check) {
    bool seen = false;
    const TMessageBoxShown shown([&](QMessageBox& box) {
        QMetaObject::invokeMethod(
            &box,
            [&] {
                seen = true;
                check(box);
                QueueOk(box);
            },
            Qt::QueuedConnection);
    });
    ShowWinnerMessage(QStringLiteral(u"Le joueur 2 a gagn\u00e9 !"));
    QVERIFY(seen);
}

} // namespace

class TMessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void okButtonHasNoIcon() {
        QApplication::setStyle(new TIconsOnButtons);
        // The style does give a standard OK button its icon.
        QDialogButtonBox plain(QDialogButtonBox::Ok);
        QVERIFY(!plain.button(QDialogButtonBox::Ok)->icon().isNull());
        bool noIcon = false;
        WithTheBox([&](QMessageBox& box) {
            noIcon = box.button(QMessageBox::Ok)->icon().isNull() && box.iconPixmap().isNull();
        });
        QVERIFY(noIcon);
    }

    // No window frame on this platform: the box itself is centred.
    void centredOnTheScreen() {
        QPoint offCentre(99, 99);
        WithTheBox([&](QMessageBox& box) {
            offCentre = box.frameGeometry().center() - box.screen()->availableGeometry().center();
        });
        QVERIFY2(
            std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
            qPrintable(
                QStringLiteral("%1, %2 off the centre").arg(offCentre.x()).arg(offCentre.y())));
    }
};

OFFSCREEN_TEST_MAIN(TMessageBoxTest)
#include "winner_message_test.moc"
