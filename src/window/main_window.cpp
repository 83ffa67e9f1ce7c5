#include "window/main_window.h"

#include "computer/strength.h"
#include "rules/link_geometry.h"
#include "window/accessibility.h"
#include "window/board/board_picture.h"
#include "window/board/pointer_mapping.h"
#include "window/controls/winner_message.h"
#include "window/desktop/centring.h"
#include "window/wording.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Verdana where it is installed, else the closest sans-serif (DejaVu Sans on Debian).
QFont VerdanaFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

constexpr int WindowFontPixels = 11;
constexpr int CaptionFontPixels = 13;
constexpr int StrengthTickInterval = 100;
constexpr int StrengthPageStep = 2;

void SetUnderline(QLabel& label, bool underline) {
    QFont font = label.font();
    font.setUnderline(underline);
    label.setFont(font);
}

void Place(QWidget& control, const char* name, QRect geometry) {
    control.setObjectName(QString::fromLatin1(name));
    control.setGeometry(geometry);
}

void SetCaption(QLabel& label, const QString& caption, bool bold) {
    label.setText(caption);
    label.setFont(VerdanaFont(CaptionFontPixels, bold));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

constexpr QKeyCombination TakeBackKey(Qt::CTRL | Qt::Key_Z);
constexpr QKeyCombination RedoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
constexpr QKeyCombination OtherRedoKey(Qt::CTRL | Qt::Key_Y);
constexpr QKeyCombination HintKey(Qt::Key_H);
constexpr QKeyCombination NewGameKey(Qt::CTRL | Qt::Key_N);
constexpr QKeyCombination QuitKey(Qt::CTRL | Qt::Key_Q);

QKeySequence SequenceOf(const QKeyEvent& event) {
    return {event.keyCombination()};
}

} // namespace

// Before any game the board holds the initial position of the largest size and the picture is
// white; nothing is drawn until the first new game.
TMainWindow::TMainWindow(QWidget* parent)
    : QWidget(parent), turns_(*this, [this] { PumpEvents(); }),
      narrator_(turns_, announcer_, {boardView_, player1Label_, player2Label_}),
      showWinnerMessage_([this](const QString& text) { ShowWinnerMessage(this, text); }) {
    BuildWindow();
    BuildSettings();
    BuildPlayers();
    ConnectControls();
    BuildHistoryCommands();
    BuildGameCommands();
    BuildDisplayOptions();
    boardView_.CreatePicture();
    narrator_.Describe();
    CentreOnScreen(*this);
}

void TMainWindow::BuildWindow() {
    InstallAccessibleRoles();
    setWindowTitle(WindowTitle());
    // The game is French only and its controls are placed by hand: left to right whatever the
    // application's direction (Qt's -reverse would mirror the drawing inside each control).
    setLayoutDirection(Qt::LeftToRight);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(474, 528);
    setWindowIcon(QIcon(QStringLiteral(":/icons/trivonnes-32.png")));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFont(VerdanaFont(WindowFontPixels));

    Place(boardView_, "BoardView", {0, 113, 474, 415});
    boardView_.setAccessibleName(BoardViewName());
    Place(settingsBox_, "SettingsBox", {0, 0, 474, 113});
    settingsBox_.setAccessibleName(SettingsName());
}

void TMainWindow::BuildSettings() {
    Place(sizeLabel_, "SizeLabel", {368, 24, 34, 16});
    SetCaption(sizeLabel_, SizeCaption(), false);
    sizeLabel_.setBuddy(&sizeEdit_);
    Place(strengthLabel_, "StrengthLabel", {224, 64, 136, 16});
    SetCaption(strengthLabel_, StrengthCaption(), false);
    strengthLabel_.setBuddy(&strengthSlider_);

    Place(newGameButton_, "NewGameButton", {224, 16, 137, 41});
    newGameButton_.setText(NewGameCaption());
    newGameButton_.setAutoDefault(false);
    newGameButton_.setDefault(false);

    Place(sizeEdit_, "SizeEdit", {408, 24, 41, 22});
    sizeEdit_.setRange(MinBoardSize, MaxBoardSize);
    sizeEdit_.setSingleStep(1);
    sizeEdit_.setValue(MaxBoardSize);

    Place(strengthSlider_, "StrengthSlider", {224, 80, 241, 17});
    strengthSlider_.setRange(MinStrength, MaxStrength);
    strengthSlider_.setValue(DefaultStrength);
    strengthSlider_.setTickPosition(QSlider::TicksBelow);
    strengthSlider_.setTickInterval(StrengthTickInterval);
    strengthSlider_.setSingleStep(1);
    strengthSlider_.setPageStep(StrengthPageStep);
}

void TMainWindow::BuildPlayers() {
    Place(playersPanel_, "PlayersPanel", {2, 15, 207, 96});
    playersPanel_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    playersPanel_.setLineWidth(1);
    playersPanel_.setAccessibleName(PlayersName());

    Place(player1Disc_, "Player1Disc", {72, 24, 25, 17});
    player1Disc_.setAccessibleName(PlayerDiscName(RedPlayer));
    Place(player1Label_, "Player1Label", {8, 24, 62, 16});
    SetCaption(player1Label_, PlayerCaption(RedPlayer), true);
    SetUnderline(player1Label_, true);
    player1Label_.setAccessibleName(PlayerLabelName(RedPlayer));
    Place(player2Label_, "Player2Label", {8, 57, 62, 16});
    SetCaption(player2Label_, PlayerCaption(BluePlayer), true);
    player2Label_.setAccessibleName(PlayerLabelName(BluePlayer));
    Place(player2Disc_, "Player2Disc", {72, 56, 25, 17});
    player2Disc_.setAccessibleName(PlayerDiscName(BluePlayer));
    // Each label names its player's disc. A label that labels nothing is read out with every
    // group around it that the focus enters: the strip and the players' panel, so twice.
    player1Label_.setBuddy(&player1Disc_);
    player2Label_.setBuddy(&player2Disc_);

    Place(player1Computer_, "Player1Computer", {96, 24, 97, 17});
    player1Computer_.setText(ComputerCaption());
    player1Computer_.setAccessibleName(ComputerBoxName(RedPlayer));
    Place(player2Computer_, "Player2Computer", {96, 56, 81, 17});
    player2Computer_.setText(ComputerCaption());
    player2Computer_.setChecked(true);
    player2Computer_.setAccessibleName(ComputerBoxName(BluePlayer));
}

void TMainWindow::ConnectControls() {
    boardView_.Cells().SetSource(
        [this] { return Game().Status() == TGameStatus::NoGame ? 0 : Game().Size(); },
        [this](TGridPoint p) { return CrossingName(Game().Board(), Game().Size(), p); });
    boardView_.Cells().SetLineNames(RowName, ColumnName);
    setTabOrder(&newGameButton_, &sizeEdit_);
    setTabOrder(&sizeEdit_, &strengthSlider_);
    setTabOrder(&strengthSlider_, &player1Computer_);
    setTabOrder(&player1Computer_, &player2Computer_);
    setTabOrder(&player2Computer_, &boardView_);
    // The board view comes first in the focus chain, built in the order the controls are
    // created; the window still opens with the focus on the button, first in the tab order.
    newGameButton_.setFocus();

    // Turn control starts from the controls' initial values and follows their changes.
    for (const int32_t player : {RedPlayer, BluePlayer})
        turns_.SetComputer(player, ComputerBox(player).isChecked());
    turns_.SetStrength(strengthSlider_.value());
    // Connected once the initial states are set, so building the window raises no click.
    connect(&newGameButton_, &QPushButton::clicked, this, &TMainWindow::StartNewGame);
    connect(&player1Computer_, &QCheckBox::toggled, this,
            [this](bool ticked) { turns_.ComputerBoxChanged(RedPlayer, ticked); });
    connect(&player2Computer_, &QCheckBox::toggled, this,
            [this](bool ticked) { turns_.ComputerBoxChanged(BluePlayer, ticked); });
    connect(&strengthSlider_, &QSlider::valueChanged, this,
            [this](int strength) { turns_.SetStrength(strength); });
    connect(&boardView_, &TBoardView::PointerMoved, this, &TMainWindow::PointerMoved);
    connect(&boardView_, &TBoardView::PointerLeft, this, &TMainWindow::PointerLeft);
    connect(&boardView_, &TBoardView::Pressed, this, &TMainWindow::BoardPressed);
    connect(&boardView_, &TBoardView::KeyPressed, this, &TMainWindow::BoardKeyPressed);
}

// The keys act wherever the focus is in the window; the strip's menu, opened by the right
// button anywhere on the strip but the size control, shows them and greys what cannot act.
void TMainWindow::BuildHistoryCommands() {
    takeBackEntry_.setText(TakeBackEntry());
    takeBackEntry_.setShortcut(TakeBackKey);
    redoEntry_.setText(RedoEntry());
    redoEntry_.setShortcuts({RedoKey, OtherRedoKey});
    hintEntry_.setText(HintEntry());
    hintEntry_.setShortcut(HintKey);
    for (QAction* entry : {&takeBackEntry_, &redoEntry_, &hintEntry_}) {
        // Shown in the menu only: the window's own shortcuts below take the keys.
        entry->setShortcutContext(Qt::WidgetShortcut);
        settingsMenu_.addAction(entry);
    }
    const auto takeBack = [this] {
        if (!turns_.CanTakeBack()) narrator_.TakeBackRefused();
        turns_.TakeBack();
    };
    const auto redo = [this] {
        if (!turns_.CanRedo()) narrator_.RedoRefused();
        turns_.Redo();
    };
    const auto hint = [this] { turns_.Hint(); };
    connect(&takeBackEntry_, &QAction::triggered, this, takeBack);
    connect(&redoEntry_, &QAction::triggered, this, redo);
    connect(&hintEntry_, &QAction::triggered, this, hint);

    takeBackKey_.setKey(TakeBackKey);
    redoKeys_.setKeys({RedoKey, OtherRedoKey});
    hintKey_.setKey(HintKey);
    for (QShortcut* key : {&takeBackKey_, &redoKeys_, &hintKey_})
        key->setContext(Qt::WindowShortcut);
    connect(&takeBackKey_, &QShortcut::activated, this, takeBack);
    connect(&redoKeys_, &QShortcut::activated, this, redo);
    connect(&hintKey_, &QShortcut::activated, this, hint);

    settingsBox_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&settingsBox_, &QWidget::customContextMenuRequested, this,
            [this](QPoint pixel) { ShowSettingsMenu(settingsBox_.mapToGlobal(pixel)); });
    sizeEdit_.installEventFilter(this);
}

// A new game and quitting, from anywhere in the window too, listed after the moves' commands.
void TMainWindow::BuildGameCommands() {
    settingsMenu_.addSeparator();
    newGameEntry_.setText(NewGameCaption());
    newGameEntry_.setShortcut(NewGameKey);
    quitEntry_.setText(QuitEntry());
    quitEntry_.setShortcut(QuitKey);
    for (QAction* entry : {&newGameEntry_, &quitEntry_}) {
        entry->setShortcutContext(Qt::WidgetShortcut);
        settingsMenu_.addAction(entry);
    }
    connect(&newGameEntry_, &QAction::triggered, this, &TMainWindow::NewGameCommand);
    connect(&quitEntry_, &QAction::triggered, this, &TMainWindow::QuitCommand);
    newGameKey_.setKey(NewGameKey);
    quitKey_.setKey(QuitKey);
    for (QShortcut* key : {&newGameKey_, &quitKey_}) key->setContext(Qt::WindowShortcut);
    connect(&newGameKey_, &QShortcut::activated, this, &TMainWindow::NewGameCommand);
    connect(&quitKey_, &QShortcut::activated, this, &TMainWindow::QuitCommand);
}

// Off at first, so the board looks as it always has; each change is kept at once.
void TMainWindow::BuildDisplayOptions() {
    settingsMenu_.addSeparator();
    lastMoveEntry_.setText(::LastMoveEntry());
    winningChainEntry_.setText(::WinningChainEntry());
    for (QAction* entry : {&lastMoveEntry_, &winningChainEntry_}) {
        entry->setCheckable(true);
        settingsMenu_.addAction(entry);
    }
    lastMoveEntry_.setChecked(options_.markLastMove);
    winningChainEntry_.setChecked(options_.showWinningChain);
    connect(&lastMoveEntry_, &QAction::toggled, this, [this](bool on) {
        options_.markLastMove = on;
        options_.Save();
        ShowMarks();
        boardView_.RepaintChanged();
    });
    connect(&winningChainEntry_, &QAction::toggled, this, [this](bool on) {
        options_.showWinningChain = on;
        options_.Save();
        ShowMarks();
        boardView_.RepaintChanged();
    });
}

void TMainWindow::ShowMarks() {
    const std::optional<TGridPoint> last =
        Game().Status() == TGameStatus::NoGame ? std::nullopt : Game().LastMove();
    boardView_.ShowLastMove(options_.markLastMove && last ? std::optional(ToPixel(*last))
                                                          : std::nullopt);
    std::vector<TBoardView::TLine> chain;
    if (options_.showWinningChain)
        for (const TGridPoint link : Game().WinningChain()) {
            const auto [first, second] = LinkEnds(link, *Game().Winner());
            chain.emplace_back(ToPixel(first), ToPixel(second));
        }
    const QColor colour = Game().Winner() == BluePlayer ? QColor(0, 0, 255) : QColor(255, 0, 0);
    boardView_.ShowChain(chain, colour);
}

void TMainWindow::NewGameCommand() {
    if (!turns_.Running()) StartNewGame();
}

// As the close box does.
void TMainWindow::QuitCommand() {
    if (!turns_.Running()) close();
}

void TMainWindow::ShowSettingsMenu(QPoint pixel) {
    takeBackEntry_.setEnabled(turns_.CanTakeBack());
    redoEntry_.setEnabled(turns_.CanRedo());
    hintEntry_.setEnabled(turns_.CanHint());
    newGameEntry_.setEnabled(!turns_.Running());
    quitEntry_.setEnabled(!turns_.Running());
    settingsMenu_.popup(pixel);
}

// In the size control's text, Ctrl+Z and Ctrl+Shift+Z undo and redo the typing, whatever the
// platform's own keys for that; H and Ctrl+Y, which the text has no use for, stay the game's.
bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &sizeEdit_ && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys = SequenceOf(*static_cast<QKeyEvent*>(event));
        if (keys == TakeBackKey || keys == RedoKey) {
            event->accept();
            return true;
        }
        if (keys == HintKey || keys == OtherRedoKey) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QCheckBox& TMainWindow::ComputerBox(int32_t player) {
    return player == RedPlayer ? player1Computer_ : player2Computer_;
}

const QCheckBox& TMainWindow::ComputerBox(int32_t player) const {
    return player == RedPlayer ? player1Computer_ : player2Computer_;
}

QLabel& TMainWindow::PlayerLabel(int32_t player) {
    return player == RedPlayer ? player1Label_ : player2Label_;
}

const QLabel& TMainWindow::PlayerLabel(int32_t player) const {
    return player == RedPlayer ? player1Label_ : player2Label_;
}

void TMainWindow::SetWinnerMessage(std::function<void(const QString&)> show) {
    showWinnerMessage_ = std::move(show);
}

void TMainWindow::StartNewGame() {
    turns_.NewGame(sizeEdit_.Value());
}

// Handles every event already queued, repaints included. A game between computers plays faster
// than a screen reader speaks: one that is told of every move at once falls behind, drops the
// events it cannot keep up with and says only the last. So while one listens the moves are
// paced by their news; a person's clicks and keys are handled meanwhile, as in any pump. Other
// tools, and Qt's bridge forced on with nobody there, leave the game its own speed.
void TMainWindow::PumpEvents() {
    QCoreApplication::processEvents();
    if (turns_.IsComputer(RedPlayer) && turns_.IsComputer(BluePlayer) && Game().InProgress())
        WaitForNews();
    else
        announcer_.TakeTimeToSay();
}

void TMainWindow::WaitForNews() {
    const std::chrono::milliseconds pace = announcer_.TakeTimeToSay();
    if (pace.count() == 0 || pacing_ || !screenReader_.Listening()) return;
    QEventLoop pacing;
    pacing_ = &pacing;
    QTimer::singleShot(pace, &pacing, &QEventLoop::quit);
    pacing.exec();
    pacing_ = nullptr;
}

void TMainWindow::ShowPlayerToMove() {
    SetUnderline(player1Label_, Game().PlayerToMove() == RedPlayer);
    SetUnderline(player2Label_, Game().PlayerToMove() == BluePlayer);
}

void TMainWindow::GameStarted() {
    ShowPlayerToMove();
    // A crossing hovered on the previous board may lie outside this one.
    hovered_.reset();
    boardView_.ShowHintMark(std::nullopt);
    boardView_.DrawBoard(Game().Board(), Game().Size());
    ShowMarks();
    keyCursor_ = CentreCursor(Game().Size());
    PlaceKeyCursor();
    narrator_.GameStarted(keyCursor_.at);
}

void TMainWindow::LinkPlaced(int32_t player, TGridPoint point) {
    narrator_.LinkPlaced(player, point);
    boardView_.ShowHintMark(std::nullopt);
    boardView_.DrawLink(point, player);
    ShowMarks();
}

// The labels and the board view show the move before the computer evaluates the next one.
void TMainWindow::MoveShown() {
    ShowPlayerToMove();
    narrator_.MoveShown();
    boardView_.RepaintChanged();
}

// The winner message takes the focus, which cuts a screen reader short: the winning move is
// said first, and the message says who won.
void TMainWindow::Won(int32_t winner) {
    narrator_.Won(winner);
    ShowMarks();
    if (options_.showWinningChain) narrator_.WinningChain(Game().WinningChain());
    WaitForNews();
    showWinnerMessage_(WinnerMessage(winner));
}

// The position comes back whole, and the pointer hovers again where it rests, as it did there.
void TMainWindow::TakenBack(const std::vector<TGridPoint>& moves) {
    ShowPlayerToMove();
    boardView_.ShowHintMark(std::nullopt);
    boardView_.DrawBoard(Game().Board(), Game().Size());
    ShowMarks();
    // Said where the cursor stands once the pointer hovers again, and before the view repaints.
    std::optional<TGridPoint> rehovered;
    if (lastPointer_) rehovered = PointerToCrossing(lastPointer_->x(), lastPointer_->y());
    narrator_.TakenBack(moves, rehovered && Game().IsFree(*rehovered) ? *rehovered : keyCursor_.at);
    if (lastPointer_) PointerMoved(*lastPointer_);
    boardView_.RepaintChanged();
}

// The board view takes the focus, so that Space or Enter plays the hint.
void TMainWindow::Hinted(TGridPoint hint) {
    // The cell's focus says the crossing unless the focus is there already.
    const bool crossingHeard = !boardView_.hasFocus() || keyCursor_.at != hint;
    keyCursor_ = CursorOn(hint);
    boardView_.ShowHintMark(ToPixel(hint));
    boardView_.setFocus(Qt::ShortcutFocusReason);
    PlaceKeyCursor();
    narrator_.Hinted(hint, crossingHeard);
    PointerMoved(ToPixel(hint));
}

void TMainWindow::PressRefused() {
    narrator_.PressRefused();
}

void TMainWindow::CommandDone() {
    narrator_.CommandDone();
}

void TMainWindow::Closed() {
    narrator_.Closed();
}

void TMainWindow::PointerMoved(QPoint pixel) {
    lastPointer_ = pixel;
    boardView_.ShowBoard();
    const TGridPoint crossing = PointerToCrossing(pixel.x(), pixel.y());
    if (!Game().InProgress() || !Game().IsFree(crossing)) {
        hovered_.reset();
        boardView_.ShowPreview(std::nullopt);
        return;
    }
    hovered_ = crossing;
    // The keyboard cursor follows the pointer; a key that moved it here keeps its column.
    if (keyCursor_.at != crossing) MoveKeyCursor(CursorOn(crossing));
    const auto [first, second] = LinkEnds(crossing, Game().PlayerToMove());
    boardView_.ShowPreview(TBoardView::TLine{ToPixel(first), ToPixel(second)});
    boardView_.RepaintChanged();
}

// The preview goes with the pointer; the pointer hovers nothing until it comes back.
void TMainWindow::PointerLeft() {
    lastPointer_.reset();
    hovered_.reset();
    boardView_.ShowPreview(std::nullopt);
    boardView_.RepaintChanged();
}

void TMainWindow::BoardPressed() {
    turns_.Press(hovered_);
}

// The keys do what the pointer does, through its handlers: an arrow moves the cursor as the
// pointer would move onto the cursor's crossing, and Space or Enter presses there. The press
// goes to the cursor's crossing even when the pointer has moved elsewhere since.
void TMainWindow::BoardKeyPressed(int key) {
    if (SayOnKey(key)) return;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Turn control refuses the press and says why.
        if (turns_.ComputerPlaysNext()) {
            BoardPressed();
            return;
        }
        if (Game().InProgress() && hovered_ != keyCursor_.at) PointerMoved(ToPixel(keyCursor_.at));
        narrator_.PressKey(keyCursor_.at, hovered_.has_value());
        BoardPressed();
        return;
    }
    if (!Game().InProgress()) {
        narrator_.NoGame();
        return;
    }
    const TCursorKey step = key == Qt::Key_Left    ? TCursorKey::Left
                            : key == Qt::Key_Right ? TCursorKey::Right
                            : key == Qt::Key_Up    ? TCursorKey::Up
                                                   : TCursorKey::Down;
    const TKeyboardCursor moved = MoveCursor(keyCursor_, step, Game().Size());
    if (moved == keyCursor_) {
        narrator_.AtEdge();
        return;
    }
    // Shown and described before the pointer's handler repaints the view.
    MoveKeyCursor(moved);
    PointerMoved(ToPixel(keyCursor_.at));
}

// The letters that tell the game again, chosen apart from the screen reader's own keys (its
// modifier with letters, the keypad).
bool TMainWindow::SayOnKey(int key) {
    switch (key) {
    case Qt::Key_D:
        narrator_.SayLastMoves();
        return true;
    case Qt::Key_T:
        narrator_.SayTurn();
        return true;
    case Qt::Key_L:
        narrator_.SayCursorRow();
        return true;
    case Qt::Key_C:
        narrator_.SayCursorColumn();
        return true;
    case Qt::Key_A:
        narrator_.SayBoardKeys();
        return true;
    default:
        return false;
    }
}

void TMainWindow::PlaceKeyCursor() {
    boardView_.ShowKeyCursor(ToPixel(keyCursor_.at));
    boardView_.Cells().MoveCursor(keyCursor_.at);
}

void TMainWindow::MoveKeyCursor(TKeyboardCursor cursor) {
    keyCursor_ = cursor;
    PlaceKeyCursor();
    narrator_.CursorMoved(keyCursor_.at);
}

// Closing ends the game under way, so a chain of computer moves running inside the event pump
// stops at its next hand-off and control returns to the main loop, which ends the program. A
// close event that reaches the window while a winner message is up, as one sent within the
// program does (close(), or a QCloseEvent posted to it), takes the message with it rather than
// wait for the user. A window manager's close (WM_DELETE_WINDOW on X11) does not get here then:
// Qt holds it back with all other input to the window while the modal box is up.
void TMainWindow::closeEvent(QCloseEvent* event) {
    turns_.Close();
    if (pacing_) pacing_->quit();
    if (QWidget* message = QApplication::activeModalWidget(); message && message != this)
        message->close();
    event->accept();
}
