// Help within reach: F1 and the menu's "Aide" open the help from every control and give the focus
// back; Shift+F10 and the Menu key open the strip's menu at the control with the focus; each
// control's tooltip says what it does and how the menu opens, without being heard as its
// description; the help names every entry and key of the window, with its pictures.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/board/board_keys.h"
#include "window/desktop/translation.h"
#include "window/main_window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QToolTip>
#include <memory>

namespace {

// The window's controls that Tab reaches, by their object names, in no particular order.
QStringList FocusableControls(TMainWindow& window) {
    QStringList names;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->window() == &window && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->focusProxy() == nullptr && widget->isVisibleTo(&window))
            names << widget->objectName();
    return names;
}

// The first cells of every table of the help, each name of a key or entry apart: "Ctrl+N",
// "Espace", "Annuler le coup".
QSet<QString> FirstCells(const QTextDocument& page) {
    QSet<QString> names;
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        for (int row = 1; row < table->rows(); ++row) {
            QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
            cell.setPosition(table->cellAt(row, 0).lastCursorPosition().position(),
                             QTextCursor::KeepAnchor);
            for (const QString& name : cell.selectedText().split(QStringLiteral(", ")))
                names << name;
        }
    }
    return names;
}

// What the tooltip of the control says, shown as the pointer resting on its middle shows it.
QString TipOf(QWidget& control) {
    const QPoint middle = control.rect().center();
    QHelpEvent event(QEvent::ToolTip, middle, control.mapToGlobal(middle));
    QApplication::sendEvent(&control, &event);
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip;
}

// Whether the pointer resting on the control shows no tooltip at all, once the last one has gone.
bool ShowsNoTip(QWidget& control) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return false;
    const QPoint middle = control.rect().center();
    QHelpEvent event(QEvent::ToolTip, middle, control.mapToGlobal(middle));
    QApplication::sendEvent(&control, &event);
    return !QToolTip::isVisible();
}

} // namespace

class THelpTest : public QObject {
    Q_OBJECT

  private slots:
    // Key names as the menu shows them, "Ctrl+Maj+Z", and the help's "Fermer" are Qt's French.
    void initTestCase() { QVERIFY(InstallFrenchTranslation()); }

    void init() {
        game_ = std::make_unique<TWindowGame>();
        game_->window.show();
        QVERIFY(QTest::qWaitForWindowActive(&game_->window));
    }
    void cleanup() { game_.reset(); }

    void f1FromEveryControl_data() {
        QTest::addColumn<QString>("control");
        TMainWindow window;
        const QStringList controls = FocusableControls(window);
        // The walk finds the window's controls, so that a new one is tested too.
        for (const char* known : {"NewGameButton", "SizeEdit", "StrengthSlider", "Player1Computer",
                                  "Player2Computer", "BoardView"})
            QVERIFY2(controls.contains(QLatin1String(known)), known);
        for (const QString& control : controls) QTest::newRow(qPrintable(control)) << control;
    }

    // F1 opens the help with the focus in its text, from any control, while a game is on;
    // Escape closes it and the focus comes back to the control.
    void f1FromEveryControl() {
        QFETCH(QString, control);
        TMainWindow& window = game_->window;
        game_->StartHumanGame(3);
        auto* focused = window.findChild<QWidget*>(control);
        QVERIFY(focused);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        const THelpWindow& help = window.HelpWindow();

        QTest::keyClick(focused, Qt::Key_F1);
        QTRY_VERIFY(help.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), &help.Text());
        QCOMPARE(help.windowTitle(), QStringLiteral("Aide du jeu des trivonnes"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help.isVisible());
        QTRY_VERIFY(window.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), focused);
    }

    // The menu's last entry opens the same help; asked again while it is open, it stays one
    // window, brought to the front; closing the game takes it away.
    void menuEntry() {
        TMainWindow& window = game_->window;
        const QList<QAction*> entries = window.SettingsMenu().actions();
        QCOMPARE(entries.last(), &window.HelpEntry());
        QCOMPARE(window.HelpEntry().text(), QStringLiteral("Aide"));
        const THelpWindow& help = window.HelpWindow();
        window.HelpEntry().trigger();
        QTRY_VERIFY(help.isActiveWindow());
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        window.HelpEntry().trigger();
        QTRY_VERIFY(help.isActiveWindow());
        QCOMPARE(window.findChildren<THelpWindow*>().size(), 1);
        window.close();
        QVERIFY(!help.isVisible());
    }

    void menuKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QKeySequence>("keys");
        for (const QKeySequence& keys :
             {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
            for (const char* control :
                 {"NewGameButton", "SizeEdit", "StrengthSlider", "Player2Computer", "BoardView"})
                QTest::addRow("%s %s", control, qPrintable(keys.toString()))
                    << QString::fromLatin1(control) << keys;
        }
    }

    // Shift+F10 and the Menu key open the strip's menu wherever the focus is, the board and the
    // size's text included, just below the focused control's middle, its text cursor or, on the
    // board, the keyboard cursor's mark; on its first entry that can act.
    void menuKeys() {
        QFETCH(QString, control);
        QFETCH(QKeySequence, keys);
        TMainWindow& window = game_->window;
        game_->StartHumanGame(3);
        auto* focused = window.findChild<QWidget*>(control);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QMenu& menu = window.SettingsMenu();
        // With the menu's width to its right on the screen, where it opens unmoved.
        window.move(window.screen()->availableGeometry().topLeft() + QPoint(0, 100));

        QTest::keyClick(focused, keys[0].key(), keys[0].keyboardModifiers());
        QTRY_VERIFY(menu.isVisible());
        // The cursor's mark reaches 7 pixels around its crossing.
        const QRect near =
            control == QLatin1String("BoardView")
                ? QRect(focused->mapToGlobal(window.BoardView().KeyCursor().value()), QSize(1, 1))
                      .adjusted(-7, -7, 7, 9)
                : QRect(focused->mapToGlobal(QPoint()), focused->size()).adjusted(0, 0, 0, 2);
        QVERIFY2(
            near.contains(menu.pos()),
            qPrintable(QStringLiteral("menu at %1,%2").arg(menu.pos().x()).arg(menu.pos().y())));
        // It starts on the first entry that can act, for a screen reader to say.
        QVERIFY(menu.activeAction());
        QCOMPARE(menu.activeAction()->text(), window.Turns().CanHint()
                                                  ? QStringLiteral("Indice")
                                                  : QStringLiteral("Nouvelle partie"));
        QTest::keyClick(&menu, Qt::Key_Escape);
        QVERIFY(!menu.isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), focused);
    }

    // On X11 the Menu key also comes as the focused control's context menu: in the size's text
    // it would open the text's menu over the strip's.
    void menuKeyAsAContextMenu() {
        TMainWindow& window = game_->window;
        bool popup = false;
        QTimer::singleShot(0, [&popup] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                popup = true;
                menu->close();
            }
        });
        QContextMenuEvent keyed(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                window.SizeEdit().mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&window.SizeEdit(), &keyed);
        QVERIFY(!popup);
        // The right button still opens the text's own menu.
        QTimer::singleShot(0, [&popup, &window] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                popup = menu != &window.SettingsMenu();
                menu->close();
            }
        });
        QContextMenuEvent clicked(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  window.SizeEdit().mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&window.SizeEdit(), &clicked);
        QVERIFY(popup);
    }

    void tips_data() {
        QTest::addColumn<QString>("control");
        // Whether the right button there opens the strip's menu.
        QTest::addColumn<bool>("rightButton");
        // The tip shown is the strip's own, the control having none of its own.
        QTest::addColumn<bool>("strips");
        const auto row = [](const char* control, bool rightButton, bool strips) {
            QTest::newRow(control) << QString::fromLatin1(control) << rightButton << strips;
        };
        row("SettingsBox", true, false);
        row("NewGameButton", true, false);
        row("SizeEdit", false, false);
        row("StrengthSlider", true, false);
        row("Player1Computer", true, false);
        row("Player2Computer", true, false);
        row("Player1Label", true, false);
        row("Player1Disc", true, false);
        row("Player2Label", true, false);
        row("Player2Disc", true, false);
        row("BoardView", false, false);
        row("SizeLabel", true, true);
        row("StrengthLabel", true, true);
        row("PlayersPanel", true, true);
    }

    // Each control's tip, in French, says how the menu opens there and that F1 opens the help;
    // the captions and the players' panel show the strip's. A screen reader does not hear it as
    // the control's description at each focus.
    void tips() {
        QFETCH(QString, control);
        QFETCH(bool, rightButton);
        QFETCH(bool, strips);
        TMainWindow& window = game_->window;
        auto* shown = window.findChild<QWidget*>(control);
        QVERIFY(shown);
        const QString tip = TipOf(*shown);
        QVERIFY(!tip.isEmpty());
        QVERIFY2(tip.contains(QStringLiteral("touche Menu ou Maj+F10"), Qt::CaseInsensitive),
                 qPrintable(tip));
        QCOMPARE(tip.contains(QStringLiteral("Bouton droit, touche Menu")), rightButton);
        QVERIFY(tip.contains(QStringLiteral("F1")));
        QVERIFY2(tip.contains(QRegularExpression(QStringLiteral(
                     u"\\b(le|la|les|du|des|de|à)\\b.*\\b(le|la|les|du|des|de|à)\\b"))),
                 qPrintable(tip));
        QVERIFY(!tip.contains(QRegularExpression(QStringLiteral("\\b(the|of|opens|button)\\b"))));

        if (strips) QCOMPARE(tip, TipOf(window.SettingsBox()));
        const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(!heard->text(QAccessible::Description).contains(QStringLiteral("F1")));
    }

    // Each control's tip says what that control does: no two are the same, but a player's name
    // and disc, which stand for the player.
    void tipsDiffer() {
        TMainWindow& window = game_->window;
        QSet<QString> tips;
        for (const char* control :
             {"SettingsBox", "NewGameButton", "SizeEdit", "StrengthSlider", "Player1Computer",
              "Player2Computer", "Player1Label", "Player2Label", "BoardView"})
            tips << TipOf(*window.findChild<QWidget*>(QLatin1String(control)));
        QCOMPARE(tips.size(), 9);
        for (const char* player : {"Player1", "Player2"})
            QCOMPARE(TipOf(*window.findChild<QWidget*>(QLatin1String(player) + "Disc")),
                     TipOf(*window.findChild<QWidget*>(QLatin1String(player) + "Label")));
    }

    // The strength's tip gives its value as it stands. The board's shows only while no game is
    // under way, where a pointer resting on it is not a player choosing a crossing; a tooltip
    // the board sets itself, the note of a losing move, goes before it.
    void tipsThatChange() {
        TMainWindow& window = game_->window;
        window.StrengthSlider().setValue(3100);
        QVERIFY(TipOf(window.StrengthSlider()).contains(QStringLiteral("3100")));
        QVERIFY(!ShowsNoTip(window.BoardView()));
        game_->StartHumanGame(3);
        QVERIFY(ShowsNoTip(window.BoardView()));
        game_->Click({1, 1});
        QVERIFY(ShowsNoTip(window.BoardView()));
        window.BoardView().setToolTip(QStringLiteral("Coup perdant"));
        QCOMPARE(TipOf(window.BoardView()), QStringLiteral("Coup perdant"));
    }

    // Every entry of the menu, every key of the window's commands and every key of the board
    // has its line in the help, as the menu writes it; a key or an entry added without its line
    // fails here.
    void helpNamesEveryEntryAndKey() {
        TMainWindow& window = game_->window;
        const QTextDocument& page = *window.HelpWindow().Text().document();
        const QSet<QString> named = FirstCells(page);
        const QString text = page.toPlainText();
        for (const QAction* entry : window.SettingsMenu().actions())
            if (!entry->isSeparator())
                QVERIFY2(named.contains(entry->text().remove(u'&')), qPrintable(entry->text()));
        for (const QAction* command : window.actions())
            for (const QKeySequence& keys : command->shortcuts())
                QVERIFY2(text.contains(keys.toString(QKeySequence::NativeText)),
                         qPrintable(keys.toString(QKeySequence::NativeText)));

        // The board's keys: its letters by name, the others as the help calls them.
        const QHash<int, QString> spoken{
            {Qt::Key_Left, QStringLiteral("Gauche")},  {Qt::Key_Right, QStringLiteral("Droite")},
            {Qt::Key_Up, QStringLiteral("Haut")},      {Qt::Key_Down, QStringLiteral("Bas")},
            {Qt::Key_Space, QStringLiteral("Espace")}, {Qt::Key_Return, QStringLiteral("Entrée")},
            {Qt::Key_Enter, QStringLiteral("Entrée")}, {Qt::Key_Escape, QStringLiteral("Échap")},
        };
        const auto boardKeyNamed = [&](int key) {
            if (!BoardKeyOf(key)) return true;
            if (key >= Qt::Key_A && key <= Qt::Key_Z) return named.contains(QChar(key));
            if (key >= Qt::Key_0 && key <= Qt::Key_9)
                return named.contains(QStringLiteral("Chiffres"));
            return spoken.contains(key) && named.contains(spoken.value(key));
        };
        for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
            QVERIFY2(boardKeyNamed(key), qPrintable(QKeySequence(key).toString()));
        for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0xff; ++key)
            QVERIFY2(boardKeyNamed(key), qPrintable(QKeySequence(key).toString()));
    }

    // Every picture the page shows is drawn, under the name the page gives it.
    void pictures() {
        const QTextDocument& page = *game_->window.HelpWindow().Text().document();
        int pictures = 0;
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isImageFormat()) continue;
                const QString name = format.toImageFormat().name();
                const QImage image =
                    page.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
                QVERIFY2(!image.isNull(), qPrintable(name));
                ++pictures;
            }
        }
        QCOMPARE(pictures, 3);
    }

  private:
    std::unique_ptr<TWindowGame> game_;
};

OFFSCREEN_TEST_MAIN(THelpTest)
#include "help_test.moc"
