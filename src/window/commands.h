#pragma once

#include "game/turn_control.h"
#include "window/display_options.h"
#include "window/pace_menu.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QWidget>

// The window's commands, each one action with its keys and its entry in the settings strip's
// menu: take back, play again, the hint, a new game, quitting; then the options kept between
// runs: the two display options, the unbeatable computer and the losing moves' note, how the
// computer's moves are shown (its answer animated and the pace of games between computers), the
// board as large as the view allows, and the sounds, which follow the screen reader until the
// player chooses; last the help. Shift+F10 and the Menu key open the menu at the control that
// has the focus.
// Turn control decides whether each may act, and the entry and the keys are greyed together
// when it may not. A key of a greyed command that still reaches the window is its refusal:
// taking back and playing again then say why they did nothing.
class TCommands : public QObject {
    Q_OBJECT

  public:
    // The keys act wherever the focus is in the window.
    explicit TCommands(QWidget& window);

    // Greys what cannot act now, as turn control decides.
    void Enable(const TTurnControl& turns);
    // In the text control, Ctrl+Z and Ctrl+Shift+Z undo and redo the typing, whatever the
    // platform's own keys for that; the other keys of the commands, which the text has no use
    // for, stay the commands'.
    void LeaveUndoTo(QWidget& text);
    void ShowMenu(QPoint globalPixel);

    // The display options, as their entries stand; each change is kept at once.
    TDisplayOptions Options() const;

    QMenu& Menu() { return menu_; }
    QAction& LastMoveEntry() { return lastMove_; }
    QAction& WinningChainEntry() { return winningChain_; }
    QAction& UnbeatableEntry() { return unbeatable_; }
    QAction& FlagLosingMovesEntry() { return flagLosing_; }
    QAction& EnlargeBoardEntry() { return enlarge_; }
    QAction& AnimateAnswerEntry() { return animateAnswer_; }
    TPaceMenu& PaceMenu() { return paceMenu_; }

    // Until the player turns the sounds on or off, they are on while a screen reader listens.
    void ScreenReaderListening(bool listening);
    bool SoundsOn() const { return sounds_.isChecked(); }
    QAction& SoundsEntry() { return sounds_; }
    QAction& HelpEntry() { return help_; }

  signals:
    void TakeBack();
    void Redo();
    void Hint();
    void NewGame();
    void Quit();
    void Help();
    // A greyed command's key.
    void TakeBackRefused();
    void RedoRefused();
    void DisplayOptionsChanged(TDisplayOptions options);
    // The first change of an entry that could not be kept for the next run.
    void SaveFailed();
    void SoundsChanged(bool on);
    // Any greyed command's key.
    void KeyRefused();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Add(QAction& action, const QString& text, const QList<QKeySequence>& keys);
    // A greyed command's key: true if it is one.
    bool Refuse(const QKeySequence& keys);
    void OptionToggled();
    void AddComputerMovesEntries();
    void SoundsToggled(bool on);

    QWidget& window_;
    QWidget* text_ = nullptr;
    QMenu menu_;
    QAction takeBack_{&menu_};
    QAction redo_{&menu_};
    QAction hint_{&menu_};
    QAction newGame_{&menu_};
    QAction quit_{&menu_};
    // The options as loaded at start-up and changed since; it knows what it saved.
    TDisplayOptions options_ = TDisplayOptions::Load();
    QAction lastMove_{&menu_};
    QAction winningChain_{&menu_};
    QAction unbeatable_{&menu_};
    QAction flagLosing_{&menu_};
    QAction enlarge_{&menu_};
    QAction animateAnswer_{&menu_};
    TPaceMenu paceMenu_{&menu_, options_.computerPace};
    QAction sounds_{&menu_};
    // The help, and the menu's own keys, which are no entry of it.
    QAction help_{&menu_};
    QAction menuKeys_{&menu_};
};
