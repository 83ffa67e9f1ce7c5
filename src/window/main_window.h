#pragma once

#include "game/turn_control.h"
#include "window/accessibility.h"
#include "window/announcer.h"
#include "window/answer_animation.h"
#include "window/answer_tip.h"
#include "window/board/board_view.h"
#include "window/board_input.h"
#include "window/commands.h"
#include "window/desktop/screen_reader_status.h"
#include "window/frame_pace.h"
#include "window/help/help_window.h"
#include "window/narrator.h"
#include "window/pacing.h"
#include "window/settings_strip.h"
#include "window/sounds.h"
#include "window/turn_reports.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The main window: the settings strip above the board view. It builds the window's parts,
// connects them to turn control and to each other, and closes; each part does one job (see
// doc/DESIGN.md).
class TMainWindow : public QWidget, private TTurnListener {
    Q_OBJECT

  public:
    explicit TMainWindow(QWidget* parent = nullptr);

    // What a person does: "Nouvelle partie", a pointer movement over the board view in its
    // pixels, a press of any button there.
    void StartNewGame();
    void PointerMoved(QPoint pixel) { input_.PointerMoved(pixel); }
    void BoardPressed() { input_.Pressed(); }

    // Shows the winner message and returns once it is dismissed; tests put their own in.
    void SetWinnerMessage(std::function<void(const QString&)> show);
    // Plays the window's sounds; tests put their own in.
    void SetSoundPlayer(std::unique_ptr<TSoundPlayer> player);

    // Turn control, which plays the moves and takes them back, and its game.
    TTurnControl& Turns() { return turns_; }
    const TTurnControl& Turns() const { return turns_; }
    const TGame& Game() const { return turns_.Game(); }
    std::optional<TGridPoint> Hovered() const { return input_.Hovered(); }
    TKeyboardCursor KeyCursor() const { return input_.KeyCursor(); }
    std::optional<TGridPoint> Hint() const { return input_.Hint(); }
    // The board's picture as last drawn, without preview or cursor.
    const QImage& BoardPicture() const { return boardView_.BoardPicture(); }
    // How often the window paints, for tests to set its frame.
    TFramePace& FramePace() { return framePace_; }

    // The controls, for tests and assistive tools to reach.
    QPushButton& NewGameButton() { return strip_.NewGameButton(); }
    TSizeEdit& SizeEdit() { return strip_.SizeEdit(); }
    QSlider& StrengthSlider() { return strip_.StrengthSlider(); }
    QCheckBox& ComputerBox(int32_t player) { return strip_.ComputerBox(player); }
    QLabel& PlayerLabel(int32_t player) { return strip_.PlayerLabel(player); }
    const QCheckBox& ComputerBox(int32_t player) const { return strip_.ComputerBox(player); }
    const QLabel& PlayerLabel(int32_t player) const { return strip_.PlayerLabel(player); }
    TBoardView& BoardView() { return boardView_; }
    const TBoardView& BoardView() const { return boardView_; }
    QGroupBox& SettingsBox() { return strip_; }
    QMenu& SettingsMenu() { return commands_.Menu(); }
    QAction& LastMoveEntry() { return commands_.LastMoveEntry(); }
    QAction& WinningChainEntry() { return commands_.WinningChainEntry(); }
    QAction& UnbeatableEntry() { return commands_.UnbeatableEntry(); }
    QAction& FlagLosingMovesEntry() { return commands_.FlagLosingMovesEntry(); }
    QAction& EnlargeBoardEntry() { return commands_.EnlargeBoardEntry(); }
    QAction& AnimateAnswerEntry() { return commands_.AnimateAnswerEntry(); }
    TPaceMenu& PaceMenu() { return commands_.PaceMenu(); }
    // The computer's answer as it grows on the screen, and the waits of a game between
    // computers.
    TAnswerAnimation& AnswerAnimation() { return answer_; }
    TPacing& Pacing() { return pacing_; }
    // What a key answered, shown over the board view.
    const TAnswerTip& AnswerTip() const { return answerTip_; }
    QAction& SoundsEntry() { return commands_.SoundsEntry(); }
    // Whether a screen reader listens, which turns the sounds on until the player chooses.
    TScreenReaderStatus& ScreenReader() { return screenReader_; }
    QAction& HelpEntry() { return commands_.HelpEntry(); }
    THelpWindow& HelpWindow() { return help_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Connect();
    // The options that turn control, the pacing and the answer's growth follow.
    void FollowOptions(const TDisplayOptions& options);
    bool BetweenComputers() const { return turns_.ComputerPlaysBoth() && Game().InProgress(); }

    // What turn control reports, shown.
    void GameStarted() override;
    void LinkPlaced(int32_t player, TGridPoint point) override;
    void MoveShown() override;
    void Won(int32_t winner) override;
    void TakenBack(const std::vector<TGridPoint>& moves) override;
    void Hinted(THint hint) override;
    void LosingMove(int32_t player, TGridPoint point) override;
    void PressRefused() override;
    void CommandDone() override;
    void Closed() override;

    // The parts, each widget's parent before it, their roles for assistive tools first.
    TAccessibleRoles roles_;
    TSettingsStrip strip_{this};
    TBoardView boardView_{this};
    // News for assistive tools: what happens, as it happens.
    TAnnouncer announcer_{this};
    // The answers to keys for the eye, over the board view.
    TAnswerTip answerTip_;
    TPacing pacing_{announcer_};
    // Turn control's reports, to this window and then to the commands.
    TTurnReports reports_;
    TTurnControl turns_;
    TFramePace framePace_{*this, [this] { return BetweenComputers(); }};
    TNarrator narrator_;
    TCommands commands_{*this};
    TBoardInput input_{turns_, boardView_, commands_.Options()};
    TAnswerAnimation answer_{boardView_};
    THelpWindow help_{*this};
    std::function<void(const QString&)> showWinnerMessage_;
    TSounds sounds_;
    TScreenReaderStatus screenReader_{this};
};
