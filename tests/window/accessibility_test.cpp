// What assistive tools are told of the window, in French, and Qt's own texts in French.
#include "game_fixture.h"
#include "offscreen_main.h"
#include "window/board/board_picture.h"
#include "window/desktop/translation.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

// Qt keeps the interface and hands out the same one while the widget lives, so callers must not
// delete it and may compare the pointers, as labelledBy() does.
QAccessibleInterface* Accessible(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget);
}

// The interface is used without a null test, so the widget must be one that Qt has an accessible
// interface for.
QString Description(QWidget& widget) {
    return Accessible(widget)->text(QAccessible::Description);
}

// The texts of the menu that the control's context menu event opens, closed again at once.
QStringList ContextMenuTexts(QWidget& control) {
    QStringList texts;
    // Queued before the event is sent, since a menu run with exec() keeps sendEvent() from
    // returning until it closes. The timer then fires inside the menu's own event loop, reads the
    // texts and closes the popup, which lets sendEvent() return. Without a popup the list stays
    // empty and the caller's search in it fails.
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        // Qt may put a shortcut after a tab in an action's text: "Co&uper\tCtrl+X" is cut to
        // "Co&uper". The ampersand of the mnemonic stays, so expected texts must contain it.
        for (const QAction* action : popup->actions())
            if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
        popup->close();
    });
    // The event wants the position twice, in the control's own coordinates and in those of the
    // screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            control.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&control, &event);
    return texts;
}

} // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, as their expected
    // texts are French.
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
        row("PlayersPanel", QAccessible::Grouping, "Joueurs");
        row("NewGameButton", QAccessible::Button, "Nouvelle partie");
        row("SizeEdit", QAccessible::SpinBox, "Taille");
        row("StrengthSlider", QAccessible::Slider, "Force de l'ordinateur");
        row("SizeLabel", QAccessible::StaticText, "Taille");
        row("StrengthLabel", QAccessible::StaticText, "Force de l'ordinateur");
        row("Player1Label", QAccessible::StaticText, "Joueur 1, rouge");
        row("Player2Label", QAccessible::StaticText, "Joueur 2, bleu");
        row("Player1Disc", QAccessible::Graphic, "Rouge, couleur du joueur 1");
        row("Player2Disc", QAccessible::Graphic, "Bleu, couleur du joueur 2");
        row("Player1Computer", QAccessible::CheckBox, "Joueur 1, ordinateur");
        row("Player2Computer", QAccessible::CheckBox, "Joueur 2, ordinateur");
        row("BoardView", QAccessible::Table, "Plateau");
        row("Announcer", QAccessible::StatusBar, "");
        row("AnnouncerNews", QAccessible::Notification, "");
    }

    void namesAndRoles() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        TMainWindow window;
        // Found by object name, so renaming a control breaks its row here. The check that follows
        // ends the row before a null pointer is used.
        auto* widget = window.findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = Accessible(*widget);
        QVERIFY(accessible && accessible->isValid());
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // A window, which a screen reader's title command reads.
        QCOMPARE(Accessible(window)->role(), QAccessible::Window);
        QCOMPARE(Accessible(window)->text(QAccessible::Name),
                 QStringLiteral("Le jeu des trivonnes"));
    }

    // The size and strength controls are labelled by the labels beside them, and each player's
    // disc by the player's label: a label that labels nothing is read again with each group
    // around it that the focus enters.
    void labelledBy_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        for (const auto& [control, label] : {std::pair{"SizeEdit", "SizeLabel"},
                                             {"StrengthSlider", "StrengthLabel"},
                                             {"Player1Disc", "Player1Label"},
                                             {"Player2Disc", "Player2Label"}})
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(label);
    }

    void labelledBy() {
        QFETCH(QString, control);
        QFETCH(QString, label);
        TMainWindow window;
        QAccessibleInterface* labelled = Accessible(*window.findChild<QWidget*>(control));
        QAccessibleInterface* labelling = Accessible(*window.findChild<QWidget*>(label));
        // The link is followed both ways: from the control to its label, then from the label back
        // to the control. Asking for exactly one relation rules out a second label and also makes
        // front() valid.
        const auto relations = labelled->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.front().first, labelling);
        QVERIFY(labelling->relations(QAccessible::Labelled).front().first == labelled);
    }

    // The strength is read as its value, which is also its text: a screen reader that reviews
    // the window reads a slider without text as a share of its range.
    void strengthAsItsValue() {
        TMainWindow window;
        QAccessibleInterface* slider = Accessible(window.StrengthSlider());
        QAccessibleValueInterface* value = slider->valueInterface();
        QAccessibleTextInterface* text = slider->textInterface();
        // Both interfaces are optional in Qt and null where a control lacks them, so they are
        // tested before the first use.
        QVERIFY(value && text);
        QCOMPARE(value->minimumValue().toInt(), 500);
        QCOMPARE(value->maximumValue().toInt(), 4000);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        // A value inside the range, then both of its ends. 500 has three digits and the others
        // four, so the text's length has to follow the value too. The interfaces fetched above
        // stay in use throughout, which shows that they read the slider afresh.
        for (const int strength : {2500, 500, 4000}) {
            window.StrengthSlider().setValue(strength);
            QCOMPARE(value->currentValue().toInt(), strength);
            const QString digits = QString::number(strength);
            QCOMPARE(text->characterCount(), digits.size());
            QCOMPARE(text->text(0, text->characterCount()), digits);
            // Start and end are set to -1 so that the check cannot pass on values the call never
            // wrote. The number is one line: 2500 must give 0 and 4.
            int start = -1;
            int end = -1;
            QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), digits);
            QCOMPARE(std::pair(start, end), std::pair(0, int(digits.size())));
            // At offset 1 stands the second digit, the 5 of 2500.
            QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end),
                     digits.mid(1, 1));
            // The text has a single line, so nothing follows it.
            QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), QString());
            QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Force de l'ordinateur"));
        }
        // The other direction: a value set by an assistive tool must move the slider itself, and
        // the text must follow.
        value->setCurrentValue(1200);
        QCOMPARE(window.StrengthSlider().value(), 1200);
        QCOMPARE(text->text(0, 4), QStringLiteral("1200"));
    }

    // The board view is focusable and says how the game stands, the computer's answer
    // included; the labels say who is to move.
    void descriptionsOverAGame() {
        TMainWindow window;
        window.SetWinnerMessage([](const QString&) {});
        QVERIFY(Accessible(window.BoardView())->state().focusable);
        QCOMPARE(Description(window.BoardView()), QStringLiteral("Aucune partie en cours."));
        QCOMPARE(Description(window.PlayerLabel(1)), QString());
        QCOMPARE(Description(window.PlayerLabel(2)), QString());

        window.SizeEdit().setValue(3);
        window.StartNewGame();
        QCOMPARE(
            Description(window.BoardView()),
            QStringLiteral(
                "Au tour du joueur 1, rouge. Curseur en ligne 4, colonne 4, libre. Taille 3."));
        QCOMPARE(Description(window.PlayerLabel(1)), QStringLiteral(u"\u00e0 jouer"));

        // Player 1 plays (3, 3); the computer answers for player 2.
        QTest::keyClick(&window.BoardView(), Qt::Key_Space);
        TGridPoint answer{};
        for (int32_t x = 1; x < 6; ++x)
            for (int32_t y = 1; y < 6; ++y)
                if (Cell(window.Game().Board(), x, y) == 2) answer = {x, y};
        QVERIFY(answer.x != 0);
        QCOMPARE(Description(window.BoardView()),
                 QStringLiteral("Au tour du joueur 1, rouge. Curseur en ligne 4, colonne 4, rouge "
                                "haut-bas. Dernier coup, joueur 2, bleu, en ligne %1, colonne %2. "
                                "Taille 3.")
                     .arg(answer.y + 1)
                     .arg(answer.x + 1));
        QCOMPARE(Description(window.PlayerLabel(1)), QStringLiteral(u"\u00e0 jouer"));
    }

    // The cursor's point with what stands there, as the keys walk over the board: crossings and
    // the dots between them, a link by the way it runs.
    void descriptionOfTheCursorCrossing() {
        TMainWindow window;
        window.ComputerBox(2).setChecked(false);
        window.SizeEdit().setValue(3);
        window.StartNewGame();
        QTest::keyClick(&window.BoardView(), Qt::Key_Space);
        const QString red =
            QStringLiteral(" Dernier coup, joueur 1, rouge, en ligne 4, colonne 4. Taille 3.");
        const QString blue =
            QStringLiteral(" Dernier coup, joueur 2, bleu, en ligne 4, colonne 6. Taille 3.");
        const QString turn2 = QStringLiteral("Au tour du joueur 2, bleu. ");
        const QString turn1 = QStringLiteral("Au tour du joueur 1, rouge. ");
        const std::vector<std::pair<Qt::Key, QString>> walk{
            {Qt::Key_Up, turn2 + "Curseur en ligne 3, colonne 4, point rouge." + red},
            {Qt::Key_Up, turn2 + "Curseur en ligne 2, colonne 4, libre." + red},
            {Qt::Key_Up, turn2 + "Curseur en ligne 1, colonne 4, point rouge." + red},
            {Qt::Key_Right, turn2 + "Curseur en ligne 1, colonne 5, bord rouge." + red},
            {Qt::Key_Right, turn2 + "Curseur en ligne 1, colonne 6, point rouge." + red},
            {Qt::Key_Right, turn2 + "Curseur en ligne 1, colonne 7, coin." + red},
            {Qt::Key_Down, turn2 + "Curseur en ligne 2, colonne 7, point bleu." + red},
            {Qt::Key_Down, turn2 + "Curseur en ligne 3, colonne 7, bord bleu." + red},
            {Qt::Key_Left, turn2 + "Curseur en ligne 3, colonne 6, point rouge." + red},
            {Qt::Key_Left, turn2 + "Curseur en ligne 3, colonne 5, libre." + red},
            {Qt::Key_Down, turn2 + "Curseur en ligne 4, colonne 5, point bleu." + red},
            {Qt::Key_Right, turn2 + "Curseur en ligne 4, colonne 6, libre." + red},
            {Qt::Key_Space, turn1 + "Curseur en ligne 4, colonne 6, bleu gauche-droite." + blue},
            {Qt::Key_Left, turn1 + "Curseur en ligne 4, colonne 5, point bleu." + blue},
            {Qt::Key_Left, turn1 + "Curseur en ligne 4, colonne 4, rouge haut-bas." + blue},
        };
        QCOMPARE(Description(window.PlayerLabel(1)), QString());
        QCOMPARE(Description(window.PlayerLabel(2)), QStringLiteral(u"\u00e0 jouer"));
        for (const auto& [key, heard] : walk) {
            QTest::keyClick(&window.BoardView(), key);
            QCOMPARE(Description(window.BoardView()), heard);
        }
    }

    void descriptionOfAWin() {
        TMainWindow window;
        window.SetWinnerMessage([](const QString&) {});
        window.ComputerBox(2).setChecked(false);
        window.SizeEdit().setValue(3);
        window.StartNewGame();
        // These moves leave red a single crossing short of a win, and the move to (1, 5) below
        // completes it. They are played through Turns() rather than by key or pointer, so the
        // cursor stays on the middle crossing, which is still free.
        for (const TGridPoint move : RedToTheBrinkOfAWin) window.Turns().PlayMove(move);
        QString heardWhenShown;
        // The callback reads the description at the moment the winner message is due. This holds
        // the window to an order: the board's description must already tell of the win when the
        // message comes up, not just afterwards.
        window.SetWinnerMessage(
            [&](const QString&) { heardWhenShown = Description(window.BoardView()); });
        window.Turns().PlayMove({1, 5});
        const QString won = QStringLiteral(
            u"Le joueur 1, rouge, a gagn\u00e9. Curseur en ligne 4, colonne 4, libre. "
            u"Dernier coup, joueur 1, rouge, en ligne 6, colonne 2. Taille 3.");
        // Had the callback not run, the string would be empty and this would fail.
        QCOMPARE(heardWhenShown, won);
        QCOMPARE(Description(window.BoardView()), won);
        QCOMPARE(Description(window.PlayerLabel(1)), QStringLiteral(u"a gagn\u00e9"));
        QCOMPARE(Description(window.PlayerLabel(2)), QString());
        // A new game must clear the win from the label and from the board's description.
        window.StartNewGame();
        QCOMPARE(Description(window.PlayerLabel(1)), QStringLiteral(u"\u00e0 jouer"));
        QVERIFY(Description(window.BoardView()).startsWith(QStringLiteral("Au tour du joueur 1")));
    }

    // One cell a point of the lattice, crossing or dot, in rows, named by what stands there, and
    // a table of them; the same object for the same point whatever the size, so that a screen
    // reader hears each move to another one. The cursor's cell has the focus while the view has it,
    // by the keys and by the pointer.
    void cellsOfTheBoard() {
        TMainWindow window;
        window.ComputerBox(2).setChecked(false);
        QCOMPARE(Accessible(window.BoardView())->childCount(), 0);
        window.SizeEdit().setValue(3);
        window.StartNewGame();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.BoardView().setFocus();
        QAccessibleInterface* board = Accessible(window.BoardView());
        QCOMPARE(board->childCount(), 7 * 7);
        const std::vector<std::pair<int, QString>> cells{
            {0, "ligne 1, colonne 1, coin"},       {1, "ligne 1, colonne 2, point rouge"},
            {2, "ligne 1, colonne 3, bord rouge"}, {7, "ligne 2, colonne 1, point bleu"},
            {8, "ligne 2, colonne 2, libre"},      {14, "ligne 3, colonne 1, bord bleu"},
            {24, "ligne 4, colonne 4, libre"},     {48, "ligne 7, colonne 7, coin"},
        };
        for (const auto& [index, name] : cells)
            QCOMPARE(board->child(index)->text(QAccessible::Name), name);
        for (int index = 0; index < board->childCount(); ++index) {
            QAccessibleInterface* cell = board->child(index);
            QCOMPARE(board->indexOfChild(cell), index);
            QCOMPARE(cell->parent(), board);
            // Said and shown alone on each move, not with its whole row as a table cell would
            // be, nor with a role's name after it on braille as a list item would be.
            QCOMPARE(cell->role(), QAccessible::MenuItem);
            QVERIFY(cell->state().focusable);
            QCOMPARE(cell->state().focused, index == 24);
        }
        QCOMPARE(board->focusChild(), board->child(24));

        // The same cells as a table of the lattice's rows and columns, each of them a cell.
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 7);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->cellAt(3, 3), board->child(24));
        QCOMPARE(table->cellAt(1, 5), board->child(12));
        QCOMPARE(table->cellAt(1, 4), board->child(11));
        QCOMPARE(table->cellAt(7, 0), nullptr);
        QCOMPARE(table->rowDescription(1), QStringLiteral("ligne 2"));
        QCOMPARE(table->columnDescription(5), QStringLiteral("colonne 6"));
        QAccessibleTableCellInterface* crossing = board->child(12)->tableCellInterface();
        QVERIFY(crossing);
        QCOMPARE(crossing->rowIndex(), 1);
        QCOMPARE(crossing->columnIndex(), 5);
        QCOMPARE(crossing->table(), board);

        QTest::keyClick(&window.BoardView(), Qt::Key_Right);
        QCOMPARE(board->focusChild()->text(QAccessible::Name),
                 QStringLiteral("ligne 4, colonne 5, point bleu"));
        const QPoint pixel = ToPixel({4, 2});
        window.PointerMoved(pixel);
        QCOMPARE(board->focusChild()->text(QAccessible::Name),
                 QStringLiteral("ligne 3, colonne 5, libre"));
        QCOMPARE(board->childAt(window.BoardView().mapToGlobal(pixel).x(),
                                window.BoardView().mapToGlobal(pixel).y()),
                 board->focusChild());
        // What a screen reader was cut short of, said first by the cursor's cell alone, until
        // the cursor moves or the view takes the focus anew.
        window.BoardView().Cells().SayFirst(QStringLiteral("Bleu en ligne 2, colonne 2."));
        QCOMPARE(board->focusChild()->text(QAccessible::Name),
                 QStringLiteral("Bleu en ligne 2, colonne 2. ligne 3, colonne 5, libre"));
        QCOMPARE(board->child(24)->text(QAccessible::Name),
                 QStringLiteral("ligne 4, colonne 4, libre"));
        window.NewGameButton().setFocus();
        window.BoardView().setFocus();
        QCOMPARE(board->focusChild()->text(QAccessible::Name),
                 QStringLiteral("ligne 3, colonne 5, libre"));
        window.BoardView().Cells().SayFirst(QStringLiteral("Bleu en ligne 2, colonne 2."));
        QTest::keyClick(&window.BoardView(), Qt::Key_Left);
        QTest::keyClick(&window.BoardView(), Qt::Key_Right);
        QCOMPARE(board->focusChild()->text(QAccessible::Name),
                 QStringLiteral("ligne 3, colonne 5, libre"));
        QAccessibleInterface* cell42 = board->focusChild();
        window.NewGameButton().setFocus();
        QCOMPARE(board->focusChild(), nullptr);
        QVERIFY(!cell42->state().focused);

        // A bigger board: more cells, the crossing (4, 2) still the same object.
        window.SizeEdit().setValue(5);
        window.StartNewGame();
        QCOMPARE(board->childCount(), 11 * 11);
        QCOMPARE(board->indexOfChild(cell42), 2 * 11 + 4);
        QCOMPARE(board->child(26), cell42);
        QVERIFY(board->child(27) != cell42);
    }

    // What is told as it happens, after each action: the game's start, a move with the
    // computer's answer, a press or an arrow that does nothing and why, a winning move.
    void newsOverAGame() {
        TMainWindow window;
        QWidget& announcer = *window.findChild<QWidget*>(QStringLiteral("Announcer"));
        TGridPoint answer{};
        window.SetWinnerMessage([](const QString&) {});
        window.SizeEdit().setValue(3);
        const auto key = [&](Qt::Key k) {
            return [&window, k] { QTest::keyClick(&window.BoardView(), k); };
        };
        const auto blueAnswer = [&] {
            for (int32_t x = 1; x < 6; ++x)
                for (int32_t y = 1; y < 6; ++y)
                    if (Cell(window.Game().Board(), x, y) == 2) answer = {x, y};
            return QStringLiteral("Bleu en ligne %1, colonne %2.")
                .arg(answer.y + 1)
                .arg(answer.x + 1);
        };
        const std::vector<std::pair<std::function<void()>, std::function<QString()>>> steps{
            {key(Qt::Key_Space), [] { return QStringLiteral("Aucune partie en cours."); }},
            {key(Qt::Key_Left), [] { return QStringLiteral("Aucune partie en cours."); }},
            {[&] { window.StartNewGame(); },
             [] {
                 return QStringLiteral("Nouvelle partie, taille 3. Au tour du joueur 1, rouge.");
             }},
            {key(Qt::Key_Space),
             [&] {
                 // The person's own move is not read back.
                 return blueAnswer();
             }},
            {key(Qt::Key_Return), [] { return QStringLiteral(u"D\u00e9j\u00e0 pris."); }},
            {key(Qt::Key_Right), [] { return QString(); }},
            {key(Qt::Key_Space), [] { return QStringLiteral("Point, injouable."); }},
            {key(Qt::Key_Right), [] { return QString(); }},
            {key(Qt::Key_Right), [] { return QString(); }},
            {key(Qt::Key_Right), [] { return QStringLiteral("Bord du plateau."); }},
            {[&] {
                 window.ComputerBox(2).setChecked(false);
                 for (const Qt::Key k : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space})
                     QTest::keyClick(&window.BoardView(), k);
             },
             [] { return QStringLiteral("Coin, injouable."); }},
            {[&] {
                 const auto click = [&](TGridPoint crossing) {
                     window.PointerMoved(ToPixel(crossing));
                     window.BoardPressed();
                 };
                 window.StartNewGame();
                 for (const TGridPoint move : RedToTheBrinkOfAWin) click(move);
                 announcer.setAccessibleName(QString());
                 click({1, 5});
             },
             [] {
                 return QStringLiteral(
                     u"Rouge en ligne 6, colonne 2. Le joueur 1, rouge, a gagn\u00e9.");
             }},
        };
        for (const auto& [act, heard] : steps) {
            announcer.setAccessibleName(QString());
            act();
            QCOMPARE(announcer.accessibleName(), heard());
        }
    }

    // The board's letters tell the game again, as it stands, before a game, during one between
    // two persons and once it is won; and a side close to winning is told so unasked.
    void keysThatTellTheGameAgain() {
        TWindowGame game;
        TMainWindow& window = game.window;
        QWidget& announcer = *window.findChild<QWidget*>(QStringLiteral("Announcer"));
        const auto said = [&](Qt::Key k) {
            announcer.setAccessibleName(QString());
            QTest::keyClick(&window.BoardView(), k);
            return announcer.accessibleName();
        };
        const QString noGame = QStringLiteral("Aucune partie en cours.");
        for (const Qt::Key k : {Qt::Key_D, Qt::Key_T, Qt::Key_L, Qt::Key_C})
            QCOMPARE(said(k), noGame);
        // A names every key of the board and of the window a person reaches from it.
        const QString help = said(Qt::Key_A);
        QVERIFY(help.startsWith(QStringLiteral("Touches du plateau.")));
        for (const char* key : {"Flèches",    "Espace",     "Entrée",     " D,",
                                " J,",        " G puis",    "Échap",      " T,",
                                " R,",        " B,",        " L,",        " C,",
                                " P,",        " H,",        "Contrôle Z", "Contrôle Maj Z",
                                "Contrôle Y", "Contrôle N", "Contrôle Q", "Tab et Maj Tab",
                                " A,"})
            QVERIFY2(help.contains(QString::fromUtf8(key)), key);

        game.StartHumanGame(3);
        QCOMPARE(said(Qt::Key_D), QStringLiteral(u"Aucun coup jou\u00e9."));
        game.Click({1, 1});
        QCOMPARE(said(Qt::Key_D),
                 QStringLiteral("Dernier coup, joueur 1, rouge, en ligne 2, colonne 2."));
        game.Click({5, 1});
        // A side one crossing from winning is told so with the move.
        announcer.setAccessibleName(QString());
        game.Click({1, 3});
        QCOMPARE(
            announcer.accessibleName(),
            QStringLiteral(u"Rouge en ligne 4, colonne 2. Rouge \u00e0 1 croisement de gagner."));
        game.Click({5, 3});
        game.Hover({3, 1});
        const std::vector<std::pair<Qt::Key, QString>> keys{
            {Qt::Key_D, QStringLiteral("Derniers coups, joueur 2, bleu, en ligne 4, colonne 6, "
                                       "puis joueur 1, rouge, en ligne 4, colonne 2.")},
            {Qt::Key_T, QStringLiteral(u"Au tour du joueur 1, rouge, 4 coups jou\u00e9s, taille 3. "
                                       u"Rouge \u00e0 1 croisement de gagner, bleu \u00e0 3. "
                                       u"Avec un jeu parfait, rouge gagne.")},
            {Qt::Key_L, QStringLiteral("Ligne 2, rouge en 2, bleu en 6.")},
            {Qt::Key_C, QStringLiteral("Colonne 4, aucun lien.")},
        };
        for (const auto& [k, news] : keys) QCOMPARE(said(k), news);
        window.Turns().PlayMove({1, 5});
        QCOMPARE(
            said(Qt::Key_T),
            QStringLiteral(u"Le joueur 1, rouge, a gagn\u00e9, 5 coups jou\u00e9s, taille 3."));
        QCOMPARE(said(Qt::Key_C).left(10), QStringLiteral("Colonne 4,"));
    }

    // The keys that survey the board and send the cursor across it, in a game between two
    // persons: each key's answer, or the cell its cursor move reaches, in turn.
    void surveyKeys() {
        TWindowGame game;
        TMainWindow& window = game.window;
        QWidget& announcer = *window.findChild<QWidget*>(QStringLiteral("Announcer"));
        game.StartHumanGame(3);
        for (const TGridPoint move : {TGridPoint{1, 1}, TGridPoint{5, 1}, TGridPoint{1, 3}})
            game.Click(move);
        game.Hover({3, 3});
        const QString cursorAt = QStringLiteral("cursor ");
        // Each key, then what it says, or with cursorAt the name of the cell the cursor reaches.
        const std::vector<std::pair<Qt::Key, QString>> steps{
            {Qt::Key_R, QStringLiteral(u"Rouge gagne en ligne 6, colonne 2, à bloquer.")},
            // Red's links cut rows 2 and 4 at column 2.
            {Qt::Key_B, QStringLiteral(u"Bleu à 3 croisements de gagner, par ligne 6, colonne 2, "
                                       u"puis ligne 6, colonne 4, puis ligne 6, colonne 6.")},
            {Qt::Key_P, QStringLiteral("3 liens. Ligne 2, rouge en 2, bleu en 6. Ligne 4, rouge "
                                       "en 2.")},
            {Qt::Key_J, cursorAt + "ligne 4, colonne 2, rouge haut-bas"},
            {Qt::Key_J, QStringLiteral(u"Déjà sur le dernier coup, ligne 4, colonne 2.")},
            // Row 2 then column 6: at size 3 each digit is a whole number.
            {Qt::Key_G, QStringLiteral(u"Aller à, tapez la ligne.")},
            {Qt::Key_9, QStringLiteral("Pas de 9 sur ce plateau, de 1 à 7.")},
            {Qt::Key_2, QStringLiteral("Ligne 2, tapez la colonne.")},
            {Qt::Key_6, cursorAt + "ligne 2, colonne 6, bleu gauche-droite"},
            {Qt::Key_G, QStringLiteral(u"Aller à, tapez la ligne.")},
            {Qt::Key_Escape, QStringLiteral(u"Aller à abandonné.")},
            // A digit with no row and column asked for does nothing.
            {Qt::Key_5, cursorAt + "ligne 2, colonne 6, bleu gauche-droite"},
        };
        for (const auto& [key, expected] : steps) {
            announcer.setAccessibleName(QString());
            QTest::keyClick(&window.BoardView(), key);
            if (expected.startsWith(cursorAt)) {
                QCOMPARE(announcer.accessibleName(), QString());
                QCOMPARE(CrossingName(window.Game().Board(), 3, window.KeyCursor().at),
                         expected.mid(cursorAt.size()));
            } else {
                QCOMPARE(announcer.accessibleName(), expected);
            }
        }
        // Red to move: the crossing wins; an arrow while a row is typed gives it up and moves.
        game.Click({5, 3});
        announcer.setAccessibleName(QString());
        QTest::keyClick(&window.BoardView(), Qt::Key_R);
        QCOMPARE(announcer.accessibleName(), QStringLiteral("Rouge gagne en ligne 6, colonne 2."));
        QTest::keyClick(&window.BoardView(), Qt::Key_G);
        const TGridPoint before = window.KeyCursor().at;
        QTest::keyClick(&window.BoardView(), Qt::Key_Down);
        QCOMPARE(window.KeyCursor().at, (TGridPoint{before.x, before.y + 1}));
        QTest::keyClick(&window.BoardView(), Qt::Key_1);
        QCOMPARE(window.KeyCursor().at, (TGridPoint{before.x, before.y + 1}));
    }

    // Between two computers each move is told as it is played: at the end only the winning
    // move and the win are left, not the whole game.
    void newsOfAGameBetweenComputers() {
        TMainWindow window;
        window.SetWinnerMessage([](const QString&) {});
        window.SizeEdit().setValue(3);
        window.StartNewGame();
        window.ComputerBox(1).setChecked(true);
        QVERIFY(!window.Game().InProgress());
        const QRegularExpression lastMove(QRegularExpression::anchoredPattern(QStringLiteral(
            u"(Rouge|Bleu) en ligne \\d, colonne \\d\\. Le joueur \\d, (rouge|bleu), "
            u"a gagn\u00e9\\.")));
        QWidget& announcer = *window.findChild<QWidget*>(QStringLiteral("Announcer"));
        const QString told = announcer.accessibleName();
        QVERIFY2(lastMove.match(told).hasMatch(), qPrintable(told));
        // Assistive tools read the news from the notification's label, for speech and braille
        // alike, and no name that a screen reader would say as well; the notification stands in
        // a status bar, so that a screen reader does not name its role before each news.
        QAccessibleInterface* statusBar = Accessible(announcer);
        QCOMPARE(statusBar->text(QAccessible::Name), QString());
        QCOMPARE(statusBar->childCount(), 1);
        QAccessibleInterface* notification = statusBar->child(0);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->text(QAccessible::Name), QString());
        QCOMPARE(notification->childCount(), 1);
        QCOMPARE(notification->child(0)->role(), QAccessible::StaticText);
        QCOMPARE(notification->child(0)->text(QAccessible::Name), told);
    }

    // Qt's own texts are French whatever the locale the test runs in.
    void qtTextsInFrench() {
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList spinBox = ContextMenuTexts(window.SizeEdit());
        // The ampersands are part of the translated texts, and the accents need UTF-8.
        for (const char* text : {"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller",
                                 "Supprimer", "Tout &sélectionner", "&Augmenter", "&Diminuer"})
            QVERIFY2(spinBox.contains(QString::fromUtf8(text)), qPrintable(spinBox.join(", ")));
        // pressAction() is the action's fixed key, not a text to show; its localized name is what
        // the translation changes.
        QCOMPARE(QAccessible::queryAccessibleInterface(&window.NewGameButton())
                     ->actionInterface()
                     ->localizedActionName(QAccessibleActionInterface::pressAction()),
                 QStringLiteral("Appuyer"));
        // The box is never shown: adding a standard button is enough to give it its text. "OK"
        // would read the same in English, so "Annuler" is the one that proves the translation.
        QMessageBox box;
        QCOMPARE(box.addButton(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(box.addButton(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    }
};

// The moc file is included after this because the class with Q_OBJECT is defined in a source file
// and not in a header.
OFFSCREEN_TEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
