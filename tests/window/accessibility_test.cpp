// What assistive tools are told of the window, in French, and Qt's own texts in French.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/board/board_picture.h"
#include "window/desktop/translation.h"
#include "window/main_window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QAccessibleInterface* Accessible(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget);
}

QString Description(QWidget& widget) {
    return Accessible(widget)->text(QAccessible::Description);
}

// The texts of the menu that the control's context menu event opens, closed again at once.
QStringList ContextMenuTexts(QWidget& control) {
    QStringList texts;
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        for (const QAction* action : popup->actions())
            if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
        popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            control.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&control, &event);
    return texts;
}

} // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(InstallFrenchTranslation()); }

    void namesAndRoles_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* control, QAccessible::Role role, const char* name) {
            QTest::newRow(control)
                << QString::fromLatin1(control) << role << QString::fromUtf8(name);
        };
        row("SettingsBox", QAccessible::Grouping, "Réglages");
        row("PlayersPanel", QAccessible::Border, "Joueurs");
        row("NewGameButton", QAccessible::Button, "Nouvelle partie");
        row("SizeEdit", QAccessible::SpinBox, "Taille");
        row("StrengthSlider", QAccessible::Slider, "Force de l'ordinateur");
        row("SizeLabel", QAccessible::StaticText, "Taille");
        row("StrengthLabel", QAccessible::StaticText, "Force de l'ordinateur");
        row("Player1Label", QAccessible::StaticText, "Joueur 1 (rouge)");
        row("Player2Label", QAccessible::StaticText, "Joueur 2 (bleu)");
        row("Player1Disc", QAccessible::Graphic, "Couleur du joueur 1 : rouge");
        row("Player2Disc", QAccessible::Graphic, "Couleur du joueur 2 : bleu");
        row("Player1Computer", QAccessible::CheckBox, "Joueur 1 : ordinateur");
        row("Player2Computer", QAccessible::CheckBox, "Joueur 2 : ordinateur");
        row("BoardView", QAccessible::Canvas, "Plateau");
    }

    void namesAndRoles() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        TMainWindow form;
        auto* widget = form.findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = Accessible(*widget);
        QVERIFY(accessible && accessible->isValid());
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(Accessible(form)->text(QAccessible::Name), QStringLiteral("Le jeu des trivonnes"));
    }

    // The size and strength controls are labelled by the labels beside them.
    void labelledBy_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        QTest::newRow("SizeEdit") << "SizeEdit"
                                  << "SizeLabel";
        QTest::newRow("StrengthSlider") << "StrengthSlider"
                                        << "StrengthLabel";
    }

    void labelledBy() {
        QFETCH(QString, control);
        QFETCH(QString, label);
        TMainWindow form;
        QAccessibleInterface* labelled = Accessible(*form.findChild<QWidget*>(control));
        QAccessibleInterface* labelling = Accessible(*form.findChild<QWidget*>(label));
        const auto relations = labelled->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.front().first, labelling);
        QVERIFY(labelling->relations(QAccessible::Labelled).front().first == labelled);
    }

    // The board view is focusable and says how the game stands, the computer's answer
    // included; the labels say who is to move.
    void descriptionsOverAGame() {
        TMainWindow form;
        form.SetWinnerMessage([](const QString&) {});
        QVERIFY(Accessible(form.BoardView())->state().focusable);
        QCOMPARE(Description(form.BoardView()), QStringLiteral("Aucune partie en cours."));
        QCOMPARE(Description(form.PlayerLabel(1)), QString());
        QCOMPARE(Description(form.PlayerLabel(2)), QString());

        form.SizeEdit().setValue(3);
        form.StartNewGame();
        QCOMPARE(Description(form.BoardView()),
                 QStringLiteral("Au tour du joueur 1 (rouge). Curseur (3, 3) : libre."));
        QCOMPARE(Description(form.PlayerLabel(1)), QStringLiteral(u"\u00e0 jouer"));

        // Player 1 plays (3, 3); the computer answers for player 2.
        QTest::keyClick(&form.BoardView(), Qt::Key_Space);
        TGridPoint answer{};
        for (int32_t x = 1; x < 6; ++x)
            for (int32_t y = 1; y < 6; ++y)
                if (Cell(form.Game().Board(), x, y) == 2) answer = {x, y};
        QVERIFY(answer.x != 0);
        QCOMPARE(Description(form.BoardView()),
                 QStringLiteral("Au tour du joueur 1 (rouge). Curseur (3, 3) : lien rouge. "
                                "Dernier coup : joueur 2 (bleu) en (%1, %2).")
                     .arg(answer.x)
                     .arg(answer.y));
        QCOMPARE(Description(form.PlayerLabel(1)), QStringLiteral(u"\u00e0 jouer"));
    }

    // The cursor's crossing with what stands there, as the keys walk over the board.
    void descriptionOfTheCursorCrossing() {
        TMainWindow form;
        form.ComputerBox(2).setChecked(false);
        form.SizeEdit().setValue(3);
        form.StartNewGame();
        QTest::keyClick(&form.BoardView(), Qt::Key_Space);
        const QString red = QStringLiteral(" Dernier coup : joueur 1 (rouge) en (3, 3).");
        const QString blue = QStringLiteral(" Dernier coup : joueur 2 (bleu) en (5, 3).");
        const QString turn2 = QStringLiteral("Au tour du joueur 2 (bleu). ");
        const QString turn1 = QStringLiteral("Au tour du joueur 1 (rouge). ");
        const std::vector<std::pair<Qt::Key, QString>> walk{
            {Qt::Key_Up, turn2 + "Curseur (4, 2) : libre." + red},
            {Qt::Key_Up, turn2 + "Curseur (3, 1) : libre." + red},
            {Qt::Key_Up, turn2 + "Curseur (4, 0) : bord rouge." + red},
            {Qt::Key_Right, turn2 + "Curseur (6, 0) : coin." + red},
            {Qt::Key_Down, turn2 + "Curseur (5, 1) : libre." + red},
            {Qt::Key_Down, turn2 + "Curseur (6, 2) : bord bleu." + red},
            {Qt::Key_Left, turn2 + "Curseur (4, 2) : libre." + red},
            {Qt::Key_Down, turn2 + "Curseur (5, 3) : libre." + red},
            {Qt::Key_Space, turn1 + "Curseur (5, 3) : lien bleu." + blue},
            {Qt::Key_Left, turn1 + "Curseur (3, 3) : lien rouge." + blue},
        };
        QCOMPARE(Description(form.PlayerLabel(1)), QString());
        QCOMPARE(Description(form.PlayerLabel(2)), QStringLiteral(u"\u00e0 jouer"));
        for (const auto& [key, heard] : walk) {
            QTest::keyClick(&form.BoardView(), key);
            QCOMPARE(Description(form.BoardView()), heard);
        }
    }

    void descriptionOfAWin() {
        TMainWindow form;
        form.SetWinnerMessage([](const QString&) {});
        form.ComputerBox(2).setChecked(false);
        form.SizeEdit().setValue(3);
        form.StartNewGame();
        for (const TGridPoint move : RedToTheBrinkOfAWin) form.PlayMove(move);
        QString heardWhenShown;
        form.SetWinnerMessage(
            [&](const QString&) { heardWhenShown = Description(form.BoardView()); });
        form.PlayMove({1, 5});
        const QString won =
            QStringLiteral(u"Le joueur 1 (rouge) a gagn\u00e9. Curseur (3, 3) : libre. "
                           u"Dernier coup : joueur 1 (rouge) en (1, 5).");
        QCOMPARE(heardWhenShown, won);
        QCOMPARE(Description(form.BoardView()), won);
        QCOMPARE(Description(form.PlayerLabel(1)), QStringLiteral(u"a gagn\u00e9"));
        QCOMPARE(Description(form.PlayerLabel(2)), QString());
        form.StartNewGame();
        QCOMPARE(Description(form.PlayerLabel(1)), QStringLiteral(u"\u00e0 jouer"));
        QVERIFY(Description(form.BoardView()).startsWith(QStringLiteral("Au tour du joueur 1")));
    }

    // Qt's own texts are French whatever the locale the test runs in.
    void qtTextsInFrench() {
        TMainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList spinBox = ContextMenuTexts(form.SizeEdit());
        for (const char* text : {"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller",
                                 "Supprimer", "Tout &sélectionner", "&Augmenter", "&Diminuer"})
            QVERIFY2(spinBox.contains(QString::fromUtf8(text)), qPrintable(spinBox.join(", ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(&form.NewGameButton())
                     ->actionInterface()
                     ->localizedActionName(QAccessibleActionInterface::pressAction()),
                 QStringLiteral("Appuyer"));
        QMessageBox box;
        QCOMPARE(box.addButton(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(box.addButton(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    }
};

OFFSCREEN_TEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
