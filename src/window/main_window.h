#pragma once

#include "game/turn_control.h"
#include "window/announcer.h"
#include "window/board/board_view.h"
#include "window/board/keyboard_cursor.h"
#include "window/controls/colour_disc.h"
#include "window/controls/size_edit.h"
#include "window/controls/strength_slider.h"
#include "window/desktop/screen_reader_status.h"
#include "window/display_options.h"
#include "window/narrator.h"

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

// The main window: the settings strip above the board view. It hands what a person does to turn
// control and shows what turn control reports; it keeps only the view's own state (the crossing
// under the pointer, the keyboard cursor).
class TMainWindow : public QWidget, private TTurnListener {
    Q_OBJECT

  public:
    explicit TMainWindow(QWidget* parent = nullptr);

    // What a person does: "Nouvelle partie", a pointer movement over the board view in its
    // pixels, a press of any button there, a key of the board view.
    void StartNewGame();
    void PointerMoved(QPoint pixel);
    void PointerLeft();
    void BoardPressed();
    void BoardKeyPressed(int key);

    // Shows the winner message and returns once it is dismissed; tests put their own in.
    void SetWinnerMessage(std::function<void(const QString&)> show);

    // Turn control, which plays the moves and takes them back, and its game.
    TTurnControl& Turns() { return turns_; }
    const TGame& Game() const { return turns_.Game(); }
    // The crossing under the pointer where the player to move could place a link.
    std::optional<TGridPoint> Hovered() const { return hovered_; }
    TKeyboardCursor KeyCursor() const { return keyCursor_; }
    // The crossing of the hint shown, until the cursor leaves it or the board changes.
    std::optional<TGridPoint> Hint() const { return narrator_.Hint(); }
    // The board's picture as last drawn, without preview or cursor.
    const QImage& BoardPicture() const { return boardView_.BoardPicture(); }

    // The controls, for tests and assistive tools to reach.
    QPushButton& NewGameButton() { return newGameButton_; }
    TSizeEdit& SizeEdit() { return sizeEdit_; }
    QSlider& StrengthSlider() { return strengthSlider_; }
    QCheckBox& ComputerBox(int32_t player);
    QLabel& PlayerLabel(int32_t player);
    TBoardView& BoardView() { return boardView_; }
    QGroupBox& SettingsBox() { return settingsBox_; }
    // The settings strip's menu and its entries: take back, play again, hint, a new game,
    // quitting, and the two display options.
    QMenu& SettingsMenu() { return settingsMenu_; }
    QAction& LastMoveEntry() { return lastMoveEntry_; }
    QAction& WinningChainEntry() { return winningChainEntry_; }
    const QCheckBox& ComputerBox(int32_t player) const;
    const QLabel& PlayerLabel(int32_t player) const;
    const TBoardView& BoardView() const { return boardView_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildWindow();
    void BuildSettings();
    void BuildPlayers();
    void ConnectControls();
    void BuildHistoryCommands();
    void BuildGameCommands();
    // Ctrl+N and Ctrl+Q: neither acts while turn control runs.
    void NewGameCommand();
    void QuitCommand();
    void BuildDisplayOptions();
    // The last move's mark and the winning chain, as the options and the game stand.
    void ShowMarks();
    void ShowSettingsMenu(QPoint pixel);

    // What turn control reports, shown.
    void GameStarted() override;
    void LinkPlaced(int32_t player, TGridPoint point) override;
    void MoveShown() override;
    void Won(int32_t winner) override;
    void TakenBack(const std::vector<TGridPoint>& moves) override;
    void Hinted(TGridPoint hint) override;
    void PressRefused() override;
    void CommandDone() override;
    void Closed() override;

    // Runs the events queued; between two computers, while a screen reader listens, goes on
    // running them until the news of the move has had time to be said.
    void PumpEvents();
    // Runs the events until the news told since last asked has had time to be said, while a
    // screen reader listens and no such wait is under way already.
    void WaitForNews();
    void ShowPlayerToMove();
    // A letter of the board that tells the game again; false for any other key.
    bool SayOnKey(int key);
    // Marks the keyboard cursor where it stands, for the eye and for assistive tools.
    void PlaceKeyCursor();
    void MoveKeyCursor(TKeyboardCursor cursor);

    // Controls, each parent before its children.
    QGroupBox settingsBox_{this};
    TBoardView boardView_{this};
    QPushButton newGameButton_{&settingsBox_};
    TSizeEdit sizeEdit_{&settingsBox_};
    TStrengthSlider strengthSlider_{&settingsBox_};
    QLabel sizeLabel_{&settingsBox_};
    QLabel strengthLabel_{&settingsBox_};
    QFrame playersPanel_{&settingsBox_};
    TColourDisc player1Disc_{QColor(255, 0, 0), &playersPanel_};
    QLabel player1Label_{&playersPanel_};
    QLabel player2Label_{&playersPanel_};
    TColourDisc player2Disc_{QColor(0, 0, 255), &playersPanel_};
    QCheckBox player1Computer_{&playersPanel_};
    QCheckBox player2Computer_{&playersPanel_};
    // News for assistive tools: what happens, as it happens.
    TAnnouncer announcer_{this};

    TTurnControl turns_;
    TNarrator narrator_;
    std::optional<TGridPoint> hovered_;
    // At the centre at each new game, then on the crossing last hovered or reached by the keys.
    TKeyboardCursor keyCursor_ = CentreCursor(MaxBoardSize);
    // The last pixel given to the pointer's handler, to hover it again after a take-back.
    std::optional<QPoint> lastPointer_;
    TDisplayOptions options_ = TDisplayOptions::Load();
    QMenu settingsMenu_{this};
    QAction takeBackEntry_{&settingsMenu_};
    QAction redoEntry_{&settingsMenu_};
    QAction hintEntry_{&settingsMenu_};
    QAction newGameEntry_{&settingsMenu_};
    QAction quitEntry_{&settingsMenu_};
    QAction lastMoveEntry_{&settingsMenu_};
    QAction winningChainEntry_{&settingsMenu_};
    QShortcut takeBackKey_{this};
    QShortcut redoKeys_{this};
    QShortcut hintKey_{this};
    QShortcut newGameKey_{this};
    QShortcut quitKey_{this};
    std::function<void(const QString&)> showWinnerMessage_;
    // The loop that paces a game between computers, while it runs.
    QEventLoop* pacing_ = nullptr;
    // Whether the pace is needed: Qt's bridge may be on with nobody listening.
    TScreenReaderStatus screenReader_;
};
