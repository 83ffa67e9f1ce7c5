#include "window/main_window.h"

#include "window/control_tip.h"
#include "window/controls/winner_message.h"
#include "window/desktop/centring.h"
#include "window/desktop/theme_sounds.h"
#include "window/style.h"
#include "window/wording.h"

#include <QApplication>
#include <QCloseEvent>

// Before any game the board holds the initial position of the largest size and the picture is
// white; nothing is drawn until the first new game.
TMainWindow::TMainWindow(QWidget* parent)
    : QWidget(parent), answerTip_(this, BoardViewPlace),
      reports_(*this, [this] { commands_.Enable(turns_); }),
      turns_(reports_, [this] { pacing_.Pump([this] { return BetweenComputers(); }); }),
      narrator_(turns_, announcer_,
                {boardView_, strip_.PlayerLabel(RedPlayer), strip_.PlayerLabel(BluePlayer)}),
      showWinnerMessage_([this](const QString& text) { ShowWinnerMessage(this, text); }),
      sounds_(std::make_unique<TThemeSounds>()) {
    StyleWindow(*this, boardView_);
    // During a game the pointer resting on the board is a player choosing a crossing.
    SetControlTip(boardView_, [this] { return Game().InProgress() ? QString() : BoardTip(); });
    announcer_.SetListening([this] { return pacing_.ScreenReaderListening(); });
    Connect();
    boardView_.CreatePicture();
    narrator_.Describe();
    CentreOnScreen(*this);
}

// Only the root connects the parts: what a person does goes to turn control, what the board
// input says goes to the narrator.
void TMainWindow::Connect() {
    setTabOrder(&strip_.LastTabStop(), &boardView_);
    // The board view comes first in the focus chain, built in the order the controls are
    // created; the window still opens with the focus on the button, first in the tab order.
    strip_.NewGameButton().setFocus();
    commands_.LeaveUndoTo(strip_.SizeEdit());

    // Turn control starts from the controls' initial values and follows their changes.
    for (const int32_t player : {RedPlayer, BluePlayer})
        turns_.SetComputer(player, strip_.ComputerBox(player).isChecked());
    turns_.SetStrength(strip_.StrengthSlider().value());
    FollowOptions(commands_.Options());
    connect(&strip_, &TSettingsStrip::NewGameClicked, this, &TMainWindow::StartNewGame);
    connect(&strip_, &TSettingsStrip::ComputerBoxChanged, this,
            [this](int32_t player, bool ticked) { turns_.ComputerBoxChanged(player, ticked); });
    connect(&strip_, &TSettingsStrip::StrengthChanged, this,
            [this](int strength) { turns_.SetStrength(strength); });
    connect(&strip_, &TSettingsStrip::MenuAsked, &commands_, &TCommands::ShowMenu);

    connect(&commands_, &TCommands::TakeBack, this, [this] { turns_.TakeBack(); });
    connect(&commands_, &TCommands::Redo, this, [this] { turns_.Redo(); });
    connect(&commands_, &TCommands::Hint, this, [this] { turns_.Hint(); });
    connect(&commands_, &TCommands::NewGame, this, &TMainWindow::StartNewGame);
    // As the close box does.
    connect(&commands_, &TCommands::Quit, this, &QWidget::close);
    connect(&commands_, &TCommands::Help, &help_, &THelpWindow::ShowWithFocus);
    connect(&commands_, &TCommands::TakeBackRefused, this, [this] { narrator_.TakeBackRefused(); });
    connect(&commands_, &TCommands::RedoRefused, this, [this] { narrator_.RedoRefused(); });
    connect(&commands_, &TCommands::SaveFailed, this, [this] {
        narrator_.SettingNotKept();
        strip_.ShowSettingNotKept();
    });
    connect(&commands_, &TCommands::DisplayOptionsChanged, &input_, &TBoardInput::SetOptions);
    connect(&commands_, &TCommands::DisplayOptionsChanged, this, &TMainWindow::FollowOptions);

    connect(&input_, &TBoardInput::Press, this,
            [this](std::optional<TGridPoint> crossing) { turns_.Press(crossing); });
    // The focus moving to the cursor's cell cuts a screen reader short: the cell says first what
    // it did not say.
    connect(&input_, &TBoardInput::CursorMoved, this, [this](TGridPoint cursor) {
        narrator_.CursorMoved(cursor);
        if (boardView_.hasFocus()) boardView_.Cells().SayFirst(narrator_.CutShort());
    });
    connect(&input_, &TBoardInput::PressKeyed, this,
            [this](TGridPoint cursor, bool hovered) { narrator_.PressKey(cursor, hovered); });
    connect(&input_, &TBoardInput::NoGameKeyed, this, [this] { narrator_.NoGame(); });
    connect(&input_, &TBoardInput::EdgeReached, this, [this] { narrator_.AtEdge(); });
    connect(&input_, &TBoardInput::RetellAsked, this,
            [this](TBoardKey key) { narrator_.Retell(key); });
    connect(&input_, &TBoardInput::GoToStepped, this,
            [this](const TCoordinateEntry::TResult& step) { narrator_.GoToStepped(step); });
    connect(&input_, &TBoardInput::GoToCancelled, this, [this] { narrator_.GoToCancelled(); });

    // What a key answered, shown where the eye is, clear of the cursor and the pointer.
    narrator_.ShowAnswersWith([this](const QString& answer) {
        answerTip_.AvoidCursor(input_.KeyCursor().at);
        answerTip_.Show(answer);
    });
    connect(&input_, &TBoardInput::CursorMoved, &answerTip_, &TAnswerTip::AvoidCursor);
    connect(&boardView_, &TBoardView::PointerMoved, &answerTip_, &TAnswerTip::AvoidPointer);
    connect(&boardView_, &TBoardView::ScaleChanged, &answerTip_, &TAnswerTip::FollowScale);
    connect(&boardView_, &TBoardView::PointerLeft, &answerTip_,
            [this] { answerTip_.AvoidPointer(std::nullopt); });
    // The sounds: on as the menu's entry is, for the moves as they are shown and the refusals.
    sounds_.SetOn(commands_.SoundsOn());
    connect(&commands_, &TCommands::SoundsChanged, this, [this](bool on) { sounds_.SetOn(on); });
    connect(&screenReader_, &TScreenReaderStatus::Changed, &commands_,
            &TCommands::ScreenReaderListening);
    connect(&commands_, &TCommands::KeyRefused, this, [this] { sounds_.Refused(); });
    connect(&input_, &TBoardInput::KeyRefused, this, [this] { sounds_.Refused(); });
    commands_.Enable(turns_);
}

void TMainWindow::FollowOptions(const TDisplayOptions& options) {
    turns_.SetUnbeatable(options.unbeatableComputer);
    turns_.SetFlagLosingMoves(options.flagLosingMoves);
    pacing_.SetComputerPace(options.computerPace);
    answer_.SetOn(options.animateAnswer);
}

void TMainWindow::SetSoundPlayer(std::unique_ptr<TSoundPlayer> player) {
    sounds_.SetPlayer(std::move(player));
}

void TMainWindow::SetWinnerMessage(std::function<void(const QString&)> show) {
    showWinnerMessage_ = std::move(show);
}

void TMainWindow::StartNewGame() {
    turns_.NewGame(strip_.Size());
}

// After each report the commands are greyed as turn control decides (TTurnReports).
void TMainWindow::GameStarted() {
    answer_.Stop();
    strip_.ShowPlayerToMove(Game().PlayerToMove());
    answerTip_.Clear();
    input_.GameStarted();
    narrator_.GameStarted(input_.KeyCursor().at);
    sounds_.Forget();
}

void TMainWindow::LinkPlaced(int32_t player, TGridPoint point) {
    narrator_.LinkPlaced(player, point);
    input_.LinkPlaced(player, point);
    answer_.LinkPlaced(point, turns_.IsComputer(player) && !turns_.ComputerPlaysBoth());
    sounds_.LinkPlaced(turns_.IsComputer(player));
}

// The labels and the board view show the move before the computer evaluates the next one, or,
// between computers, at the screen's next refresh.
void TMainWindow::MoveShown() {
    strip_.ShowPlayerToMove(Game().PlayerToMove());
    const bool closeToWinning = narrator_.MoveShown();
    boardView_.RepaintChanged();
    sounds_.MoveShown(closeToWinning);
}

// The winner message takes the focus, which cuts a screen reader short: it shows once the win
// has had time to be said, whatever was said before it.
void TMainWindow::Won(int32_t winner) {
    sounds_.Won();
    narrator_.Won(winner);
    input_.ShowMarks();
    if (commands_.Options().showWinningChain) narrator_.WinningChain(Game().WinningChain());
    pacing_.WaitForNews();
    narrator_.WinnerShown();
    showWinnerMessage_(WinnerMessage(winner));
}

// Said where the cursor stands once the pointer hovers again, and before the view repaints.
void TMainWindow::TakenBack(const std::vector<TGridPoint>& moves) {
    answer_.Stop();
    strip_.ShowPlayerToMove(Game().PlayerToMove());
    narrator_.TakenBack(moves, input_.TakenBack());
    sounds_.Forget();
    input_.Rehover();
}

void TMainWindow::Hinted(THint hint) {
    narrator_.Hinted(hint, input_.Hinted(hint));
    answerTip_.AvoidCursor(input_.KeyCursor().at);
    input_.HoverHint();
}

// Said after the move's own news, and marked at the link until the next move.
void TMainWindow::LosingMove(int32_t /*player*/, TGridPoint point) {
    narrator_.LosingMove();
    input_.LosingMove(point);
}

void TMainWindow::PressRefused() {
    narrator_.PressRefused();
    sounds_.Refused();
}

void TMainWindow::CommandDone() {
    narrator_.CommandDone();
}

void TMainWindow::Closed() {
    narrator_.Closed();
}

// Closing ends the game under way, so a chain of computer moves running inside the event pump
// stops at its next hand-off and control returns to the main loop, which ends the program. A
// close event that reaches the window while a winner message is up, as one sent within the
// program does (close(), or a QCloseEvent posted to it), takes the message with it rather than
// wait for the user. A window manager's close (WM_DELETE_WINDOW on X11) does not get here then:
// Qt holds it back with all other input to the window while the modal box is up.
void TMainWindow::closeEvent(QCloseEvent* event) {
    turns_.Close();
    pacing_.Stop();
    help_.hide();
    if (QWidget* message = QApplication::activeModalWidget(); message && message != this)
        message->close();
    event->accept();
}
