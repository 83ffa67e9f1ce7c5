#include "message_box_answer.h"
#include "offscreen_main.h"
#include "window/controls/winner_message.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <utility>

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
    ShowWinnerMessage(nullptr, QStringLiteral(u"Le joueur 2 a gagn\u00e9 !"));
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

    // The box belongs to the main window, and has no minimise button of its own.
    void ownedByTheMainWindow() {
        QWidget owner;
        owner.show();
        bool owned = false;
        Qt::WindowFlags flags;
        const TMessageBoxShown shown([&](QMessageBox& box) {
            owned = box.parentWidget() == &owner && box.isModal();
            flags = box.windowFlags();
            QueueOk(box);
        });
        ShowWinnerMessage(&owner, QStringLiteral("Le joueur 1 a gagn\u00e9 !"));
        QVERIFY(owned);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    // Minimised alone, the box comes back at once, since the main window waits for its answer;
    // minimised with the main window, it stays so until the main window comes back. Each step
    // is queued behind the box's own answer to the one before.
    void minimisedComesBack() {
        QWidget owner;
        owner.show();
        QList<bool> minimised;
        const auto then = [](QObject* box, const std::function<void()>& step) {
            QMetaObject::invokeMethod(box, step, Qt::QueuedConnection);
        };
        bool first = true;
        // Shown again as it comes back: the steps start at the first show only.
        const TMessageBoxShown shown([&](QMessageBox& box) {
            if (!std::exchange(first, false)) return;
            then(&box, [&] {
                box.showMinimized();
                then(&box, [&] {
                    minimised << box.isMinimized();
                    owner.showMinimized();
                    box.showMinimized();
                    then(&box, [&] {
                        minimised << box.isMinimized();
                        owner.showNormal();
                        then(&box, [&] {
                            minimised << box.isMinimized();
                            QueueOk(box);
                        });
                    });
                });
            });
        });
        ShowWinnerMessage(&owner, QStringLiteral("Le joueur 1 a gagn\u00e9 !"));
        QCOMPARE(minimised, (QList<bool>{false, true, false}));
    }
};

OFFSCREEN_TEST_MAIN(TMessageBoxTest)
#include "winner_message_test.moc"
