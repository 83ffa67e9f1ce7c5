// Taking a move back, playing it again and the hint, from their keys and the settings strip's
// menu, in the window as a person uses it.
#include "computer/perfect_choice.h"
#include "computer/position_analysis.h"
#include "computer/strength.h"
#include "game_fixture.h"
#include "offscreen_main.h"
#include "rules/link_geometry.h"
#include "window/board/board_picture.h"
#include "window/main_window.h"
#include "window/wording.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <functional>

namespace {

// A game shown and active, so that the window's shortcuts take its keys.
struct TShownGame : TWindowGame {
    TShownGame() {
        window.show();
        active = QTest::qWaitForWindowActive(&window);
    }
    bool active = false;
    // A key as the window system delivers it, to whichever control has the focus, with its
    // text: a control character with Ctrl.
    void Press(QKeyCombination keys) {
        QWidget* focus = QApplication::focusWidget();
        const Qt::Key key = keys.key();
        QString text;
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            text = keys.keyboardModifiers() & Qt::ControlModifier
                       ? QChar(char16_t(key - Qt::Key_A + 1))
                       : QChar(char16_t(u'a' + (key - Qt::Key_A)));
        else if (key == Qt::Key_Space)
            text = QStringLiteral(" ");
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, focus ? focus : &window, key, text,
                                keys.keyboardModifiers());
    }
};

const QKeyCombination TakeBackKey(Qt::CTRL | Qt::Key_Z);
const QKeyCombination RedoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeyCombination OtherRedoKey(Qt::CTRL | Qt::Key_Y);
const QKeyCombination HintKey(Qt::Key_H);

// The pixels of the hint's ring around the crossing's pixel in each of its two colours: green
// for a winning move, grey for none.
struct TRingColours {
    int green = 0;
    int grey = 0;
};
TRingColours RingColours(const QImage& screen, QPoint centre) {
    TRingColours counted;
    for (int dx = -11; dx <= 11; ++dx)
        for (int dy = -11; dy <= 11; ++dy) {
            const QColor colour = screen.pixelColor(centre + QPoint(dx, dy));
            if (colour == QColor(0, 150, 0)) ++counted.green;
            if (colour == QColor(96, 96, 96)) ++counted.grey;
        }
    return counted;
}

QImage Drawing(const TBoardGrid& board, int32_t size) {
    QImage picture(474, 415, QImage::Format_RGB32);
    DrawBoardPicture(picture, board, size);
    return picture;
}

// The board's picture with the player's preview on the crossing: a black line, 1 pixel, solid.
QImage Previewed(const TMainWindow& window, TGridPoint crossing) {
    QImage picture = window.BoardPicture();
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    const auto [first, second] = LinkEnds(crossing, window.Game().PlayerToMove());
    painter.drawLine(ToPixel(first), ToPixel(second));
    return picture;
}

bool Underlined(TMainWindow& window, int32_t player) {
    return window.PlayerLabel(player).font().underline();
}

// The entries of the moves' commands, the menu's first group, that can act.
QStringList EnabledEntries(TMainWindow& window) {
    QStringList entries;
    for (const QAction* entry : window.SettingsMenu().actions()) {
        if (entry->isSeparator()) break;
        if (entry->isEnabled()) entries << entry->text();
    }
    return entries;
}

TGridPoint FirstFree(const TGame& game) {
    for (int32_t y = 0; y <= 2 * game.Size(); ++y)
        for (int32_t x = 0; x <= 2 * game.Size(); ++x)
            if (game.IsFree({x, y})) return {x, y};
    return {};
}

// Opens the strip's menu with the right button over the control, as the toolkit does.
void RightClick(QWidget& control) {
    const QPoint at = control.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &event);
}

// Presses the keys in the given round of the event pump from now: each round handles only what
// was queued before it began. Notes the state first.
void PressInPump(TShownGame& game, QKeyCombination keys, int round,
                 const std::function<void()>& note) {
    QMetaObject::invokeMethod(
        &game.window,
        [&game, keys, round, note] {
            if (round > 1) return PressInPump(game, keys, round - 1, note);
            note();
            game.Press(keys);
        },
        Qt::QueuedConnection);
}

// Runs the action in the given round of the event pump from now.
void DoInPump(QObject& window, int round, const std::function<void()>& action) {
    QMetaObject::invokeMethod(
        &window,
        [&window, round, action] {
            if (round > 1) return DoInPump(window, round - 1, action);
            action();
        },
        Qt::QueuedConnection);
}

// The menu's entry of the text, if any.
QAction* Entry(TMainWindow& window, const QString& text) {
    for (QAction* entry : window.SettingsMenu().actions())
        if (entry->text() == text) return entry;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(QKeyCombination)

class THistoryTest : public QObject {
    Q_OBJECT

  private slots:
    // Against the computer, a take-back returns to the person's move with the generator as it
    // was, so the same move brings the same answer; the view shows that position whole.
    void takeBackAndTheSameMoveAgain() {
        TShownGame game;
        QVERIFY(game.active);
        game.window.SizeEdit().setValue(6);
        game.window.StartNewGame();
        const uint32_t startRandom = game.window.Game().RandomState();
        const TGridPoint mine{5, 5};
        game.Click(mine);
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        const TGridPoint answer = game.window.Game().Moves()[1];

        game.window.NewGameButton().setFocus();
        game.Press(TakeBackKey);
        const TGame& played = game.window.Game();
        QVERIFY(played.Moves().empty());
        QVERIFY(played.Board() == InitialBoard(6));
        QCOMPARE(played.PlayerToMove(), 1);
        QCOMPARE(played.RandomState(), startRandom);
        QVERIFY(Underlined(game.window, 1) && !Underlined(game.window, 2));
        QVERIFY(game.window.BoardPicture() == Drawing(InitialBoard(6), 6));
        // The pointer still rests on the crossing, now free again and previewed.
        QCOMPARE(game.window.Hovered(), mine);
        QVERIFY(game.window.BoardView().Picture() == Previewed(game.window, mine));
        QCOMPARE(game.window.BoardView().accessibleDescription(),
                 TakenBackNotice({answer, mine}, 1) +
                     DescribeBoard(played.Board(), 6, TGameStatus::Playing, 1, mine, {}));
        QVERIFY(game.window.BoardView().accessibleDescription().startsWith(
            QStringLiteral(u"Coups annul\u00e9s, joueur 2, bleu, en")));

        game.Click(mine);
        QCOMPARE(played.Moves(), (std::vector<TGridPoint>{mine, answer}));
    }

    // With the computer as player 1: it opens, the person moves, and two take-backs return to
    // the person's move after the opening, not before it: the second is greyed and does nothing.
    void takeBackStopsAfterTheComputersOpening() {
        TShownGame game;
        QVERIFY(game.active);
        game.window.ComputerBox(1).setChecked(true);
        game.window.ComputerBox(2).setChecked(false);
        game.window.SizeEdit().setValue(6);
        game.window.StartNewGame();
        const std::vector<TGridPoint> opening = game.window.Game().Moves();
        QCOMPARE(opening.size(), 1u);
        QVERIFY(!game.window.Turns().CanTakeBack());
        game.Click(FirstFree(game.window.Game()));
        game.window.NewGameButton().setFocus();
        game.Press(TakeBackKey);
        game.Press(TakeBackKey);
        QCOMPARE(game.window.Game().Moves(), opening);
        QCOMPARE(game.window.Game().PlayerToMove(), 2);
        QVERIFY(game.window.BoardPicture() == Drawing(game.window.Game().Board(), 6));
        RightClick(game.window.SettingsBox());
        QCOMPARE(EnabledEntries(game.window), (QStringList{RedoEntry(), HintEntry()}));
        game.window.SettingsMenu().close();
    }

    // A key that finds nothing to take back or to play again says so; a take-back that reaches
    // the start of the game says that too.
    void keysThatCannotActSaySo() {
        TShownGame game;
        QVERIFY(game.active);
        const auto heard = [&] {
            return game.window.findChild<QWidget*>(QStringLiteral("Announcer"))->accessibleName();
        };
        const QString nothingBack = QStringLiteral(u"Rien \u00e0 annuler."),
                      nothingAgain = QStringLiteral(u"Rien \u00e0 rejouer.");
        game.Press(TakeBackKey);
        QCOMPARE(heard(), nothingBack);
        game.Press(RedoKey);
        QCOMPARE(heard(), nothingAgain);

        game.window.SizeEdit().setValue(4);
        game.window.StartNewGame();
        game.Press(TakeBackKey);
        QCOMPARE(heard(), nothingBack);
        game.Click({3, 3});
        const TGridPoint answer = game.window.Game().Moves().at(1);
        game.Press(TakeBackKey);
        QCOMPARE(heard(), TakenBackNotice({answer, {3, 3}}, 1).trimmed() +
                              QStringLiteral(u" D\u00e9but de partie."));
        game.Press(TakeBackKey);
        QCOMPARE(heard(), nothingBack);
        game.Press(OtherRedoKey);
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        game.Press(OtherRedoKey);
        QCOMPARE(heard(), nothingAgain);
        // Past the first move, a take-back does not reach the start.
        game.Click(game.window.Game().IsFree({5, 5}) ? TGridPoint{5, 5} : TGridPoint{1, 1});
        QCOMPARE(game.window.Game().Moves().size(), 4u);
        game.Press(TakeBackKey);
        QVERIFY2(!heard().contains(QStringLiteral(u"D\u00e9but")), qPrintable(heard()));
    }

    void takeBackAWinAndPlayItAgain_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Ctrl+Shift+Z") << RedoKey;
        QTest::newRow("Ctrl+Y") << OtherRedoKey;
    }

    // A won game taken back is in progress again, and playing the move again wins again with
    // its message.
    void takeBackAWinAndPlayItAgain() {
        QFETCH(QKeyCombination, keys);
        TShownGame game;
        QVERIFY(game.active);
        game.StartHumanGame(3);
        game.PlayRedToTheBrinkOfAWin();
        const TBoardGrid brink = game.window.Game().Board();
        game.window.Turns().PlayMove({1, 5});
        QCOMPARE(game.messages.size(), 1);
        const QImage won = game.window.BoardPicture();

        game.Press(TakeBackKey);
        QVERIFY(game.window.Game().InProgress());
        QVERIFY(game.window.Game().Board() == brink);
        QCOMPARE(game.window.Game().PlayerToMove(), 1);
        QVERIFY(game.window.BoardPicture() == Drawing(brink, 3));
        QCOMPARE(game.window.PlayerLabel(1).accessibleDescription(),
                 QStringLiteral(u"\u00e0 jouer"));

        game.Press(keys);
        QCOMPARE(game.messages, (QStringList{2, QStringLiteral(u"Le joueur 1 a gagn\u00e9 !")}));
        QCOMPARE(game.window.Game().Status(), TGameStatus::Won);
        QVERIFY(game.window.BoardPicture() == won);
        QVERIFY(game.window.BoardView().accessibleDescription().startsWith(
            QStringLiteral(u"Le joueur 1, rouge, a gagn\u00e9.")));
        // Nothing is left to play again.
        game.Press(keys);
        QCOMPARE(game.messages.size(), 2);
    }

    // The hint is the computer's choice at the strength, drawn on a copy of the generator: the
    // cursor and the preview go there, and Space plays it; the game goes on as it would have
    // without the hint.
    void hintMovesTheCursorOnly() {
        TShownGame hinted;
        TWindowGame plain;
        QVERIFY(hinted.active);
        for (TMainWindow* window : {&hinted.window, &plain.window}) {
            window->SizeEdit().setValue(7);
            window->StrengthSlider().setValue(1500);
            window->StartNewGame();
        }
        // Player 1 wins from the start: the hint is the unbeatable computer's winning move.
        TPerfectChoice perfect;
        const THint expectedHint = hinted.window.Game().PerfectHint(perfect, 1500);
        QVERIFY(expectedHint.winning);
        const TGridPoint expected = expectedHint.crossing;
        const uint32_t random = hinted.window.Game().RandomState();

        hinted.window.StrengthSlider().setFocus();
        hinted.Press(HintKey);
        QCOMPARE(hinted.window.Hint(), expected);
        QCOMPARE(hinted.window.KeyCursor().at, expected);
        QCOMPARE(hinted.window.Hovered(), expected);
        QVERIFY(hinted.window.BoardView().Picture() == Previewed(hinted.window, expected));
        QCOMPARE(hinted.window.Game().RandomState(), random);
        QVERIFY(hinted.window.Game().Moves().empty());
        QCOMPARE(hinted.window.StrengthSlider().value(), 1500);
        const QString description = hinted.window.BoardView().accessibleDescription();
        QVERIFY2(
            description.startsWith(
                QStringLiteral("Indice, coup gagnant, ligne %1, colonne %2. Au tour du joueur 1")
                    .arg(expected.y + 1)
                    .arg(expected.x + 1)),
            qPrintable(description));
        // The focus moving to the hint's cell says its crossing, and the news only the hint.
        QCOMPARE(hinted.window.findChild<QWidget*>(QStringLiteral("Announcer"))->accessibleName(),
                 QStringLiteral("Indice, coup gagnant."));

        hinted.Press(Qt::Key_Space);
        plain.window.Turns().PlayMove(expected);
        QCOMPARE(hinted.window.Game().Moves(), plain.window.Game().Moves());
        QCOMPARE(hinted.window.Game().Moves().size(), 2u);
        QCOMPARE(hinted.window.Game().RandomState(), plain.window.Game().RandomState());
        QVERIFY(!hinted.window.Hint());
    }

    void keysInTurnControl_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("take back") << TakeBackKey;
        QTest::newRow("play again") << RedoKey;
        QTest::newRow("hint") << HintKey;
    }

    // A key that arrives in the event pump of turn control does nothing, though the person is
    // to move: after the computer's answer, and after a press on a taken crossing with a move to
    // play again. Once turn control has returned, the same key acts.
    void keysInTurnControl() {
        QFETCH(QKeyCombination, keys);
        TShownGame game;
        QVERIFY(game.active);
        game.window.SizeEdit().setValue(5);
        game.window.StartNewGame();
        game.window.NewGameButton().setFocus();
        QString atKey;
        const auto pressLater = [&](int pumps) {
            PressInPump(game, keys, pumps, [&] {
                atKey = QStringLiteral("%1 moves, player %2")
                            .arg(game.window.Game().Moves().size())
                            .arg(game.window.Game().PlayerToMove());
            });
        };
        pressLater(2);
        game.window.Turns().PlayMove({3, 3});
        QCOMPARE(atKey, QStringLiteral("2 moves, player 1"));
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        QVERIFY(!game.window.Hint());

        game.window.Turns().PlayMove({5, 5});
        game.window.Turns().TakeBack();
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        pressLater(1);
        game.window.Turns().PlayMove({2, 0});
        QCOMPARE(atKey, QStringLiteral("2 moves, player 1"));
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        QVERIFY(game.window.Game().NextRedo());
        QVERIFY(!game.window.Hint());
        QVERIFY(
            !game.window.BoardView().accessibleDescription().startsWith(QStringLiteral("Indice")));

        game.Press(keys);
        QVERIFY(game.window.Game().Moves().size() != 2u || game.window.Hint());
    }

    // The menu of the settings strip, opened over any of its controls but the size control,
    // offers what can act now and greys the rest; its entries do what the keys do.
    void settingsMenu() {
        TShownGame game;
        QVERIFY(game.active);
        const QString takeBack = QStringLiteral("Annuler le coup"),
                      redo = QStringLiteral(u"R\u00e9tablir le coup"),
                      hint = QStringLiteral("Indice");
        QMenu& menu = game.window.SettingsMenu();
        QStringList texts, keys;
        for (const QAction* entry : menu.actions()) {
            if (entry->isSeparator()) continue;
            texts << entry->text();
            if (entry->isCheckable() || entry->menu()) continue;
            keys << entry->shortcuts().constFirst().toString() +
                        (entry->shortcuts().size() > 1
                             ? "|" + entry->shortcuts().constLast().toString()
                             : QString());
        }
        QCOMPARE(texts, (QStringList{takeBack, redo, hint, QStringLiteral("Nouvelle partie"),
                                     QStringLiteral("Quitter"), LastMoveEntry(),
                                     WinningChainEntry(), UnbeatableEntry(), FlagLosingMovesEntry(),
                                     AnimateAnswerEntry(), ComputerPaceEntry(), EnlargeBoardEntry(),
                                     SoundsEntry(), HelpEntry()}));
        QCOMPARE(keys,
                 (QStringList{"Ctrl+Z", "Ctrl+Shift+Z|Ctrl+Y", "H", "Ctrl+N", "Ctrl+Q", "F1"}));

        const auto entriesOver = [&](QWidget& control) {
            // The size control's own menu runs a loop of its own until closed.
            QTimer::singleShot(0, [] {
                if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            });
            RightClick(control);
            const bool shown = menu.isVisible();
            menu.close();
            return shown ? EnabledEntries(game.window) : QStringList{"no menu"};
        };
        QCOMPARE(entriesOver(game.window.NewGameButton()), QStringList());
        game.StartHumanGame(3);
        QCOMPARE(entriesOver(game.window.PlayerLabel(1)), QStringList{hint});
        game.window.Turns().PlayMove({3, 3});
        QCOMPARE(entriesOver(game.window.StrengthSlider()), (QStringList{takeBack, hint}));
        game.window.Turns().PlayMove({1, 1});
        QCOMPARE(entriesOver(game.window.ComputerBox(1)), (QStringList{takeBack, hint}));
        menu.actions()[0]->trigger();
        QCOMPARE(game.window.Game().Moves().size(), 1u);
        QCOMPARE(entriesOver(game.window.SettingsBox()), (QStringList{takeBack, redo, hint}));
        menu.actions()[2]->trigger();
        QVERIFY(game.window.Hint());
        menu.actions()[1]->trigger();
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        // The computer to move for player 2, and then both computers: nothing can act.
        game.window.ComputerBox(1).setChecked(true);
        QCOMPARE(entriesOver(game.window.NewGameButton()), (QStringList{takeBack, hint}));
        game.window.ComputerBox(2).setChecked(true);
        QVERIFY(!game.window.Game().InProgress());
        QCOMPARE(entriesOver(game.window.NewGameButton()), QStringList());
        // The size control keeps its own menu, and the board view's buttons play.
        QCOMPARE(entriesOver(game.window.SizeEdit()), QStringList{"no menu"});
        QCOMPARE(entriesOver(game.window.BoardView()), QStringList{"no menu"});
    }

    void newGameAndQuit_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("inPump");
        for (const bool inPump : {false, true}) {
            const QByteArray when = inPump ? " in the pump" : "";
            for (const char* command : {"Ctrl+N", "Ctrl+Q", "Nouvelle partie", "Quitter"})
                QTest::newRow(command + when) << QString::fromLatin1(command) << inPump;
        }
    }

    // Ctrl+N and the menu's "Nouvelle partie" start a new game, and Ctrl+Q and "Quitter" close
    // the window, with the focus anywhere in it, in the event pump of a move too, as the button
    // and the close box do; each is greyed exactly when it cannot act.
    void newGameAndQuit() {
        QFETCH(QString, command);
        QFETCH(bool, inPump);
        TShownGame game;
        QVERIFY(game.active);
        game.StartHumanGame(4);
        game.window.Turns().PlayMove({3, 3});
        game.window.SizeEdit().setFocus();
        bool enabled = false;
        const auto give = [&] {
            QAction* entry = Entry(game.window, command);
            enabled = entry && entry->isEnabled();
            if (!entry)
                game.Press(QKeySequence::fromString(command)[0]);
            else if (enabled)
                entry->trigger();
        };
        if (inPump) {
            DoInPump(game.window, 1, give);
            game.window.Turns().PlayMove({5, 5});
        } else {
            give();
        }
        const bool quit = command == QStringLiteral("Ctrl+Q") || command == QuitEntry();
        QVERIFY(enabled || !Entry(game.window, command));
        QCOMPARE(game.window.isVisible(), !quit);
        QCOMPARE(game.window.Game().Moves().size(), quit ? (inPump ? 2u : 1u) : 0u);
        QCOMPARE(game.window.Game().InProgress(), !quit);
        for (QAction* entry : game.window.SettingsMenu().actions())
            if (entry->text() == NewGameCaption() || entry->text() == QuitEntry())
                QCOMPARE(entry->isEnabled(), !quit);
    }

    void newGameAndQuitBetweenComputers_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Ctrl+N") << QKeyCombination(Qt::CTRL | Qt::Key_N);
        QTest::newRow("Ctrl+Q") << QKeyCombination(Qt::CTRL | Qt::Key_Q);
    }

    // During a game between two computers, Ctrl+N starts a new game of the size shown, played
    // on in place of the other, and Ctrl+Q closes the window with no winner.
    void newGameAndQuitBetweenComputers() {
        QFETCH(QKeyCombination, keys);
        TShownGame game;
        QVERIFY(game.active);
        game.window.ComputerBox(1).setChecked(true);
        game.window.StrengthSlider().setValue(MinStrength);
        game.window.SizeEdit().setValue(3);
        DoInPump(game.window, 1, [&] {
            game.window.SizeEdit().setValue(4);
            game.Press(keys);
        });
        game.window.StartNewGame();
        const bool quit = keys.key() == Qt::Key_Q;
        QCOMPARE(game.window.isVisible(), !quit);
        QCOMPARE(game.messages.size(), quit ? 0 : 1);
        QCOMPARE(game.window.Game().Size(), quit ? 3 : 4);
        QCOMPARE(game.window.Game().Status(), quit ? TGameStatus::NoGame : TGameStatus::Won);
    }

    // The hint's mark stays while the pointer and the cursor move, and goes with the position;
    // it lies on the screen only.
    void hintMark() {
        TShownGame game;
        QVERIFY(game.active);
        game.StartHumanGame(4);
        game.Press(HintKey);
        const std::optional<TGridPoint> hint = game.window.Hint();
        QVERIFY(hint);
        const QPoint mark = ToPixel(*hint);
        QCOMPARE(game.window.BoardView().HintMark(), mark);
        game.Hover(*hint == TGridPoint{1, 1} ? TGridPoint{3, 3} : TGridPoint{1, 1});
        QCOMPARE(game.window.BoardView().HintMark(), mark);
        const QImage screen = game.window.BoardView().grab().toImage();
        // Red wins from the start: the ring is the winning move's, solid green.
        QCOMPARE(screen.pixelColor(mark + QPoint(9, 0)), QColor(0, 150, 0));
        QCOMPARE(screen.pixelColor(mark - QPoint(0, 9)), QColor(0, 150, 0));
        const TRingColours solid = RingColours(screen, mark);
        QCOMPARE(solid.grey, 0);
        QVERIFY2(solid.green >= 90, qPrintable(QString::number(solid.green)));
        QVERIFY(game.window.BoardPicture() == Drawing(game.window.Game().Board(), 4));
        game.Click(*hint);
        QCOMPARE(game.window.BoardView().HintMark(), std::nullopt);

        // Blue, after red's winning move, has none: the ring is the usual choice's, grey in
        // dashes, on a crossing that does not win.
        game.Press(HintKey);
        const std::optional<TGridPoint> usual = game.window.Hint();
        QVERIFY(usual);
        QVERIFY(!game.window.BoardView().HintWinning());
        const TPerfectPlay play =
            AnalysePosition(game.window.Game().Board(), 4, game.window.Game().PlayerToMove());
        QCOMPARE(play.winner, RedPlayer);
        TGame copy = game.window.Game();
        QCOMPARE(*usual, copy.ComputerChoice(DefaultStrength));
        const TRingColours dashed =
            RingColours(game.window.BoardView().grab().toImage(), ToPixel(*usual));
        QCOMPARE(dashed.green, 0);
        // Its dashes leave gaps: about two thirds of a solid ring's pixels.
        QVERIFY2(dashed.grey > 40 && dashed.grey < 85, qPrintable(QString::number(dashed.grey)));
    }

    // The hint is told, described and ringed for as long as its position stands: a move of the
    // cursor leaves all three; the next move takes all three.
    void hintLastsAsLongAsItsRing() {
        TShownGame game;
        QVERIFY(game.active);
        game.StartHumanGame(4);
        game.Press(HintKey);
        const std::optional<TGridPoint> hint = game.window.Hint();
        QVERIFY(hint);
        const auto described = [&] {
            return game.window.BoardView().accessibleDescription().startsWith(
                HintNotice({*hint, true}));
        };
        QVERIFY(described());
        const Qt::Key away = hint->x > 2 ? Qt::Key_Left : Qt::Key_Right;
        game.Keys({away, away});
        QVERIFY(game.window.KeyCursor().at != *hint);
        QCOMPARE(game.window.Hint(), hint);
        QCOMPARE(game.window.BoardView().HintMark(), ToPixel(*hint));
        QVERIFY(described());
        game.Keys({Qt::Key_Space});
        QCOMPARE(game.window.Game().Moves().size(), 1u);
        QCOMPARE(game.window.Hint(), std::nullopt);
        QCOMPARE(game.window.BoardView().HintMark(), std::nullopt);
        QVERIFY(
            !game.window.BoardView().accessibleDescription().startsWith(QStringLiteral("Indice")));
    }

    // The preview goes when the pointer leaves the board view, and a press then plays nothing.
    void previewGoesWithThePointer() {
        TShownGame game;
        game.StartHumanGame(4);
        game.Hover({3, 3});
        QVERIFY(game.window.BoardView().Picture() != game.window.BoardPicture());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&game.window.BoardView(), &leave);
        QCOMPARE(game.window.Hovered(), std::nullopt);
        QVERIFY(game.window.BoardView().Picture() == game.window.BoardPicture());
        game.TWindowGame::Press();
        QVERIFY(game.window.Game().Moves().empty());
    }

    void focus_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"NewGameButton", "StrengthSlider", "Player1Computer",
                                 "Player2Computer", "BoardView", "SizeEdit"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The keys act wherever the focus is, but in the size control's text Ctrl+Z and
    // Ctrl+Shift+Z undo and redo the typing.
    void focus() {
        QFETCH(QString, control);
        TShownGame game;
        QVERIFY(game.active);
        game.StartHumanGame(4);
        game.window.Turns().PlayMove({3, 3});
        game.window.Turns().PlayMove({4, 4});
        auto* focus = game.window.findChild<QWidget*>(control);
        QVERIFY(focus);
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);
        const bool text = control == QStringLiteral("SizeEdit");
        auto* line = game.window.SizeEdit().findChild<QLineEdit*>();
        if (text) {
            line->selectAll();
            QTest::keyClicks(focus, QStringLiteral("7"));
            QCOMPARE(line->text(), QStringLiteral("7"));
        }

        game.Press(TakeBackKey);
        QCOMPARE(game.window.Game().Moves().size(), text ? 2u : 1u);
        if (text) {
            QCOMPARE(line->text(), QStringLiteral("4"));
            game.Press(RedoKey);
            QCOMPARE(line->text(), QStringLiteral("7"));
            QCOMPARE(game.window.Game().Moves().size(), 2u);
            game.window.Turns().TakeBack();
        } else {
            game.Press(RedoKey);
            QCOMPARE(game.window.Game().Moves().size(), 2u);
            game.Press(TakeBackKey);
        }
        QCOMPARE(game.window.Game().Moves().size(), 1u);
        game.Press(OtherRedoKey);
        QCOMPARE(game.window.Game().Moves().size(), 2u);
        game.Press(HintKey);
        QVERIFY(game.window.Hint());
        QCOMPARE(QApplication::focusWidget(), &game.window.BoardView());
    }
};

OFFSCREEN_TEST_MAIN(THistoryTest)
#include "history_test.moc"
