#include "window/main_window.h"

#include "window/controls/winner_message.h"
#include "window/desktop/centring.h"
#include "window/style.h"
#include "window/wording.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QToolTip>

namespace {
// How long the window shows that a choice could not be kept.
constexpr int SettingNotKeptShownMs = 8000;
} // namespace

// Before any game the board holds the initial position of the largest size and the picture is
// white; nothing is drawn until the first new game.
TMainWindow::TMainWindow(QWidget* parent)
    : QWidget(parent),
      turns_(*this,
             [this] {
                 pacing_.Pump([this] { return turns_.ComputerPlaysBoth() && Game().InProgress(); });
             }),
      narrator_(turns_, announcer_,
                {boardView_, strip_.PlayerLabel(RedPlayer), strip_.PlayerLabel(BluePlayer)}),
      showWinnerMessage_([this](const QString& text) { ShowWinnerMessage(this, text); }) {
    BuildWindow();
    announcer_.SetListening([this] { return pacing_.ScreenReaderListening(); });
    Connect();
    boardView_.CreatePicture();
    narrator_.Describe();
    CentreOnScreen(*this);
}

void TMainWindow::BuildWindow() {
    setWindowTitle(WindowTitle());
    // The game is French only and its controls are placed by hand: left to right whatever the
    // application's direction (Qt's -reverse would mirror the drawing inside each control).
    setLayoutDirection(Qt::LeftToRight);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(WindowSize);
    setWindowIcon(QIcon(QStringLiteral(":/icons/trivonnes-32.png")));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFont(VerdanaFont(WindowFontPixels));
    boardView_.setObjectName(QStringLiteral("BoardView"));
    boardView_.setGeometry(BoardViewPlace);
    boardView_.setAccessibleName(BoardViewName());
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
    turns_.SetUnbeatable(commands_.Options().unbeatableComputer);
    turns_.SetFlagLosingMoves(commands_.Options().flagLosingMoves);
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
    connect(&commands_, &TCommands::TakeBackRefused, this, [this] { narrator_.TakeBackRefused(); });
    connect(&commands_, &TCommands::RedoRefused, this, [this] { narrator_.RedoRefused(); });
    connect(&commands_, &TCommands::SaveFailed, this, [this] {
        narrator_.SettingNotKept();
        QToolTip::showText(strip_.mapToGlobal(QPoint(0, strip_.height())), SettingNotKeptNews(),
                           &strip_, {}, SettingNotKeptShownMs);
    });
    connect(&commands_, &TCommands::DisplayOptionsChanged, &input_, &TBoardInput::SetOptions);
    connect(&commands_, &TCommands::DisplayOptionsChanged, this, [this](TDisplayOptions options) {
        turns_.SetUnbeatable(options.unbeatableComputer);
        turns_.SetFlagLosingMoves(options.flagLosingMoves);
    });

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
    commands_.Enable(turns_);
}

void TMainWindow::SetWinnerMessage(std::function<void(const QString&)> show) {
    showWinnerMessage_ = std::move(show);
}

void TMainWindow::StartNewGame() {
    turns_.NewGame(strip_.Size());
}

// Each report may change what the commands may do.
void TMainWindow::GameStarted() {
    strip_.ShowPlayerToMove(Game().PlayerToMove());
    input_.GameStarted();
    narrator_.GameStarted(input_.KeyCursor().at);
    commands_.Enable(turns_);
}

void TMainWindow::LinkPlaced(int32_t player, TGridPoint point) {
    narrator_.LinkPlaced(player, point);
    input_.LinkPlaced(player, point);
    commands_.Enable(turns_);
}

// The labels and the board view show the move before the computer evaluates the next one.
void TMainWindow::MoveShown() {
    strip_.ShowPlayerToMove(Game().PlayerToMove());
    narrator_.MoveShown();
    boardView_.RepaintChanged();
    commands_.Enable(turns_);
}

// The winner message takes the focus, which cuts a screen reader short: it shows once the win
// has had time to be said, whatever was said before it.
void TMainWindow::Won(int32_t winner) {
    narrator_.Won(winner);
    input_.ShowMarks();
    if (commands_.Options().showWinningChain) narrator_.WinningChain(Game().WinningChain());
    commands_.Enable(turns_);
    pacing_.WaitForNews();
    narrator_.WinnerShown();
    showWinnerMessage_(WinnerMessage(winner));
}

// Said where the cursor stands once the pointer hovers again, and before the view repaints.
void TMainWindow::TakenBack(const std::vector<TGridPoint>& moves) {
    strip_.ShowPlayerToMove(Game().PlayerToMove());
    narrator_.TakenBack(moves, input_.TakenBack());
    input_.Rehover();
    commands_.Enable(turns_);
}

void TMainWindow::Hinted(THint hint) {
    narrator_.Hinted(hint, input_.Hinted(hint));
    input_.HoverHint();
    commands_.Enable(turns_);
}

// Said after the move's own news, and marked at the link until the next move.
void TMainWindow::LosingMove(int32_t /*player*/, TGridPoint point) {
    narrator_.LosingMove();
    input_.LosingMove(point);
}

void TMainWindow::PressRefused() {
    narrator_.PressRefused();
    commands_.Enable(turns_);
}

void TMainWindow::CommandDone() {
    narrator_.CommandDone();
    commands_.Enable(turns_);
}

void TMainWindow::Closed() {
    narrator_.Closed();
    commands_.Enable(turns_);
}

void TMainWindow::CommandsChanged() {
    commands_.Enable(turns_);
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
    if (QWidget* message = QApplication::activeModalWidget(); message && message != this)
        message->close();
    event->accept();
}
