#include "window/main_window.h"

#include "computer/strength.h"
#include "rules/link_geometry.h"
#include "window/accessibility.h"
#include "window/board/board_picture.h"
#include "window/board/pointer_mapping.h"
#include "window/controls/winner_message.h"
#include "window/desktop/centring.h"
#include "window/game_description.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <algorithm>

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

// Setting a description tells assistive tools it changed, so an unchanged one is left alone.
void SetDescription(QWidget& control, const QString& description) {
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

void SetCaption(QLabel& label, const QString& caption, bool bold) {
    label.setText(caption);
    label.setFont(VerdanaFont(CaptionFontPixels, bold));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Handles every event already queued, repaints included, and returns without waiting.
void PumpEvents() {
    QCoreApplication::processEvents();
}

// Counts a run of turn control for as long as it lasts.
class TChainGuard {
  public:
    explicit TChainGuard(int& depth) : depth_(depth) { ++depth_; }
    ~TChainGuard() { --depth_; }
    TChainGuard(const TChainGuard&) = delete;
    TChainGuard& operator=(const TChainGuard&) = delete;

  private:
    int& depth_;
};

constexpr QKeyCombination TakeBackKey(Qt::CTRL | Qt::Key_Z);
constexpr QKeyCombination RedoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
constexpr QKeyCombination OtherRedoKey(Qt::CTRL | Qt::Key_Y);
constexpr QKeyCombination HintKey(Qt::Key_H);

QKeySequence SequenceOf(const QKeyEvent& event) {
    return {event.keyCombination()};
}

} // namespace

// Before any game the board holds the initial position of the largest size and the picture is
// white; nothing is drawn until the first new game.
TMainWindow::TMainWindow(QWidget* parent) : QWidget(parent), showWinnerMessage_(ShowWinnerMessage) {
    BuildWindow();
    BuildSettings();
    BuildPlayers();
    ConnectControls();
    BuildHistoryCommands();
    boardPicture_ = QImage(boardView_.width(), boardView_.height(), QImage::Format_RGB32);
    boardPicture_.fill(Qt::white);
    DescribeGame();
    CentreOnScreen(*this);
}

void TMainWindow::BuildWindow() {
    InstallAccessibleRoles();
    setWindowTitle(QStringLiteral("Le jeu des trivonnes"));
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
    boardView_.setAccessibleName(QStringLiteral("Plateau"));
    Place(settingsBox_, "SettingsBox", {0, 0, 474, 113});
    settingsBox_.setAccessibleName(QStringLiteral(u"R\u00e9glages"));
}

void TMainWindow::BuildSettings() {
    Place(sizeLabel_, "SizeLabel", {368, 24, 34, 16});
    SetCaption(sizeLabel_, QStringLiteral("Taille"), false);
    sizeLabel_.setBuddy(&sizeEdit_);
    Place(strengthLabel_, "StrengthLabel", {224, 64, 136, 16});
    SetCaption(strengthLabel_, QStringLiteral("Force de l'ordinateur"), false);
    strengthLabel_.setBuddy(&strengthSlider_);

    Place(newGameButton_, "NewGameButton", {224, 16, 137, 41});
    newGameButton_.setText(QStringLiteral("Nouvelle partie"));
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
    playersPanel_.setAccessibleName(QStringLiteral("Joueurs"));

    Place(player1Disc_, "Player1Disc", {72, 24, 25, 17});
    player1Disc_.setAccessibleName(QStringLiteral("Rouge, couleur du joueur 1"));
    Place(player1Label_, "Player1Label", {8, 24, 62, 16});
    SetCaption(player1Label_, QStringLiteral("Joueur 1"), true);
    SetUnderline(player1Label_, true);
    player1Label_.setAccessibleName(QStringLiteral("Joueur 1, rouge"));
    Place(player2Label_, "Player2Label", {8, 57, 62, 16});
    SetCaption(player2Label_, QStringLiteral("Joueur 2"), true);
    player2Label_.setAccessibleName(QStringLiteral("Joueur 2, bleu"));
    Place(player2Disc_, "Player2Disc", {72, 56, 25, 17});
    player2Disc_.setAccessibleName(QStringLiteral("Bleu, couleur du joueur 2"));

    Place(player1Computer_, "Player1Computer", {96, 24, 97, 17});
    player1Computer_.setText(QStringLiteral("Ordinateur"));
    player1Computer_.setAccessibleName(QStringLiteral("Joueur 1, ordinateur"));
    Place(player2Computer_, "Player2Computer", {96, 56, 81, 17});
    player2Computer_.setText(QStringLiteral("Ordinateur"));
    player2Computer_.setChecked(true);
    player2Computer_.setAccessibleName(QStringLiteral("Joueur 2, ordinateur"));
}

void TMainWindow::ConnectControls() {
    boardView_.Cells().SetSource(
        [this] { return game_.Status() == TGameStatus::NoGame ? 0 : game_.Size(); },
        [this](TGridPoint p) { return CrossingName(game_.Board(), game_.Size(), p); });
    setTabOrder(&newGameButton_, &sizeEdit_);
    setTabOrder(&sizeEdit_, &strengthSlider_);
    setTabOrder(&strengthSlider_, &player1Computer_);
    setTabOrder(&player1Computer_, &player2Computer_);
    setTabOrder(&player2Computer_, &boardView_);
    // The board view comes first in the focus chain, built in the order the controls are
    // created; the window still opens with the focus on the button, first in the tab order.
    newGameButton_.setFocus();

    // Connected once the initial states are set, so building the window raises no click.
    connect(&newGameButton_, &QPushButton::clicked, this, &TMainWindow::StartNewGame);
    connect(&player1Computer_, &QCheckBox::toggled, this,
            [this] { ComputerBoxToggled(RedPlayer); });
    connect(&player2Computer_, &QCheckBox::toggled, this,
            [this] { ComputerBoxToggled(BluePlayer); });
    connect(&boardView_, &TBoardView::PointerMoved, this, &TMainWindow::PointerMoved);
    connect(&boardView_, &TBoardView::Pressed, this, &TMainWindow::BoardPressed);
    connect(&boardView_, &TBoardView::KeyPressed, this, &TMainWindow::BoardKeyPressed);
}

// The keys act wherever the focus is in the window; the strip's menu, opened by the right
// button anywhere on the strip but the size control, shows them and greys what cannot act.
void TMainWindow::BuildHistoryCommands() {
    takeBackEntry_.setText(QStringLiteral("Annuler le coup"));
    takeBackEntry_.setShortcut(TakeBackKey);
    redoEntry_.setText(QStringLiteral(u"R\u00e9tablir le coup"));
    redoEntry_.setShortcuts({RedoKey, OtherRedoKey});
    hintEntry_.setText(QStringLiteral("Indice"));
    hintEntry_.setShortcut(HintKey);
    for (QAction* entry : {&takeBackEntry_, &redoEntry_, &hintEntry_}) {
        // Shown in the menu only: the window's own shortcuts below take the keys.
        entry->setShortcutContext(Qt::WidgetShortcut);
        settingsMenu_.addAction(entry);
    }
    connect(&takeBackEntry_, &QAction::triggered, this, &TMainWindow::TakeBack);
    connect(&redoEntry_, &QAction::triggered, this, &TMainWindow::Redo);
    connect(&hintEntry_, &QAction::triggered, this, &TMainWindow::ShowHint);

    takeBackKey_.setKey(TakeBackKey);
    redoKeys_.setKeys({RedoKey, OtherRedoKey});
    hintKey_.setKey(HintKey);
    for (QShortcut* key : {&takeBackKey_, &redoKeys_, &hintKey_})
        key->setContext(Qt::WindowShortcut);
    connect(&takeBackKey_, &QShortcut::activated, this, &TMainWindow::TakeBack);
    connect(&redoKeys_, &QShortcut::activated, this, &TMainWindow::Redo);
    connect(&hintKey_, &QShortcut::activated, this, &TMainWindow::ShowHint);

    settingsBox_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&settingsBox_, &QWidget::customContextMenuRequested, this,
            [this](QPoint pixel) { ShowSettingsMenu(settingsBox_.mapToGlobal(pixel)); });
    sizeEdit_.installEventFilter(this);
}

void TMainWindow::ShowSettingsMenu(QPoint pixel) {
    takeBackEntry_.setEnabled(CanTakeBack());
    redoEntry_.setEnabled(CanRedo());
    hintEntry_.setEnabled(CanHint());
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
    if (closing_) return;
    game_.Start(std::clamp(sizeEdit_.Value(), MinBoardSize, MaxBoardSize));
    ShowPlayerToMove();
    // A crossing hovered on the previous board may lie outside this one.
    hovered_.reset();
    keyCursor_ = CentreCursor(game_.Size());
    DrawBoard();
    ShowKeyCursor();
    announcer_.Add(GameStartNews(game_.Size(), game_.PlayerToMove()));
    if (player1Computer_.isChecked()) ComputerMove();
    announcer_.Flush();
}

// A box ticked for the player to move hands the turn to the computer at once; any other change
// takes effect at the next hand-off.
void TMainWindow::ComputerBoxToggled(int32_t player) {
    if (ComputerBox(player).isChecked() && game_.PlayerToMove() == player) ComputerMove();
    announcer_.Flush();
}

bool TMainWindow::IsComputer(int32_t player) const {
    return ComputerBox(player).isChecked();
}

void TMainWindow::ShowPlayerToMove() {
    SetUnderline(player1Label_, game_.PlayerToMove() == RedPlayer);
    SetUnderline(player2Label_, game_.PlayerToMove() == BluePlayer);
}

// Each computer move follows the move before it in this loop rather than in a nested call, so a
// whole game between two computers keeps the stack flat. Each move: place, redraw, test the win,
// pass the turn, show the player to move, repaint, run the events queued, and then hand off on
// the state those events left.
//
// A move that those events make (a press on the board, or the computer's first move of a new
// game or for a box just ticked) runs in a nested call that stops after the repaint: the chain
// below it goes on running the events queued behind it and then hands off, in the same order as
// if the nested call had pumped and handed off itself. So the nesting is at most one call deep
// however many events arrive, and the game on the board once they are handled is the one the
// last of them left.
void TMainWindow::PlayMove(TGridPoint point) {
    const bool nested = chainDepth_ > 0;
    const TChainGuard chain(chainDepth_);
    for (;;) {
        if (!game_.InProgress()) return;
        // A point off the current lattice, such as the choice (-1, -1) of a full board, counts
        // as occupied and changes nothing.
        const TMoveOutcome outcome = game_.Play(point, [this, point] {
            announcer_.Add(MoveNews(game_.PlayerToMove(), point));
            DrawBoard();
        });
        if (outcome == TMoveOutcome::Won) {
            // A new game may have been started while the message was up.
            AnnounceWinner();
        } else {
            ShowPlayerToMove();
            DescribeGame();
            // Between two computers each move is told on its own, not a whole game at its end.
            if (IsComputer(RedPlayer) && IsComputer(BluePlayer)) announcer_.Flush();
            boardView_.repaint();
            if (nested) return;
            PumpEvents();
        }
        // The pump may have changed the player to move, the boxes or the game.
        if (!IsComputer(game_.PlayerToMove()) || !game_.InProgress()) return;
        point = game_.ComputerChoice(strengthSlider_.value());
    }
}

void TMainWindow::ComputerMove() {
    if (!game_.InProgress()) return;
    PlayMove(game_.ComputerChoice(strengthSlider_.value()));
}

// The game ends before the message shows rather than after: the toolkit handles the rest of the
// events that came with the one dismissing the box before the box returns, and those must find
// the game over (a press plays nothing) and may start a new one that stays on. While the box is
// up the window takes no input, so nothing else can tell the difference.
void TMainWindow::AnnounceWinner() {
    DescribeGame();
    announcer_.Announce(WinNews(*game_.Winner()));
    showWinnerMessage_(QStringLiteral("Le joueur ") + QString::number(*game_.Winner()) +
                       QStringLiteral(" a gagné !"));
}

void TMainWindow::DrawBoard() {
    DrawBoardPicture(boardPicture_, game_.Board(), game_.Size());
    // What was said of the position before goes with it.
    hint_.reset();
    takenBackNotice_.clear();
    ShowBoard();
}

bool TMainWindow::HasPerson() const {
    return !IsComputer(RedPlayer) || !IsComputer(BluePlayer);
}

bool TMainWindow::CanTakeBack() const {
    if (closing_ || chainDepth_ > 0 || !HasPerson() || !game_.LastMove()) return false;
    return game_.Status() == TGameStatus::Won ||
           (game_.InProgress() && !IsComputer(game_.PlayerToMove()));
}

// Also where a take-back reached the start with the computer to move.
bool TMainWindow::CanRedo() const {
    return !closing_ && chainDepth_ == 0 && HasPerson() && game_.InProgress() && game_.NextRedo();
}

bool TMainWindow::CanHint() const {
    return !closing_ && chainDepth_ == 0 && game_.InProgress() && !IsComputer(game_.PlayerToMove());
}

// The position comes back whole, and the pointer hovers again where it rests, as it did there.
void TMainWindow::TakeBack() {
    if (!CanTakeBack()) return;
    const std::vector<TGridPoint> takenBack =
        game_.TakeBack([this](int32_t player) { return IsComputer(player); });
    ShowPlayerToMove();
    DrawBoard();
    takenBackNotice_ = TakenBackNotice(takenBack, game_.PlayerToMove());
    // Said where the cursor stands once the pointer hovers again, and before the view repaints.
    std::optional<TGridPoint> rehovered;
    if (lastPointer_) rehovered = PointerToCrossing(lastPointer_->x(), lastPointer_->y());
    noticeAt_ = rehovered && game_.IsFree(*rehovered) ? *rehovered : keyCursor_.at;
    DescribeGame();
    if (lastPointer_) PointerMoved(*lastPointer_);
    boardView_.repaint();
    announcer_.Announce(takenBackNotice_.trimmed());
}

// Each move as turn control plays one, without running the event pump between them: the group
// is played in an instant. Where no move is left to play again and the computer is to move (a
// box ticked since), it takes the turn as after any move.
void TMainWindow::Redo() {
    if (!CanRedo()) return;
    TMoveOutcome outcome = TMoveOutcome::NotPlaced;
    {
        const TChainGuard chain(chainDepth_);
        outcome =
            game_.RedoGroup([this](int32_t player) { return IsComputer(player); },
                            [this] {
                                announcer_.Add(MoveNews(game_.PlayerToMove(), *game_.LastMove()));
                                DrawBoard();
                            },
                            [this](TMoveOutcome moved) {
                                if (moved == TMoveOutcome::Won) {
                                    AnnounceWinner();
                                    return;
                                }
                                ShowPlayerToMove();
                                DescribeGame();
                                boardView_.repaint();
                            });
    }
    announcer_.Flush();
    // Out of the group, the chain of computer moves runs as turn control runs it: where no move
    // is left to play again, and for a new game started while a winner message was up.
    if (outcome != TMoveOutcome::NotPlaced && game_.InProgress() &&
        IsComputer(game_.PlayerToMove()))
        ComputerMove();
}

// The board view takes the focus, so that Space or Enter plays the hint.
void TMainWindow::ShowHint() {
    if (!CanHint()) return;
    const TGridPoint hint = game_.Hint(strengthSlider_.value());
    if (!game_.IsFree(hint)) return;
    hint_ = hint;
    noticeAt_ = hint;
    keyCursor_ = CursorOn(hint);
    boardView_.setFocus(Qt::ShortcutFocusReason);
    ShowKeyCursor();
    PointerMoved(ToPixel(hint));
    announcer_.Announce(HintNotice(hint).trimmed());
}

void TMainWindow::ShowBoard() {
    boardView_.Copy(boardPicture_);
}

void TMainWindow::PointerMoved(QPoint pixel) {
    lastPointer_ = pixel;
    ShowBoard();
    const TGridPoint crossing = PointerToCrossing(pixel.x(), pixel.y());
    if (!game_.InProgress() || !game_.IsFree(crossing)) {
        hovered_.reset();
        return;
    }
    hovered_ = crossing;
    // The keyboard cursor follows the pointer; a key that moved it here keeps its column.
    if (keyCursor_.at != crossing) {
        keyCursor_ = CursorOn(crossing);
        ShowKeyCursor();
    }
    const auto [first, second] = LinkEnds(crossing, game_.PlayerToMove());
    boardView_.DrawLine(ToPixel(first), ToPixel(second));
    boardView_.repaint();
}

void TMainWindow::BoardPressed() {
    if (hovered_) PlayMove(*hovered_);
    // The move and the computer's answer are told together, once the window takes input again.
    announcer_.Flush();
}

// The keys do what the pointer does, through its handlers: an arrow moves the cursor as the
// pointer would move onto the cursor's crossing, and Space or Enter presses there. The press
// goes to the cursor's crossing even when the pointer has moved elsewhere since.
void TMainWindow::BoardKeyPressed(int key) {
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (game_.InProgress() && hovered_ != keyCursor_.at) PointerMoved(ToPixel(keyCursor_.at));
        if (!game_.InProgress())
            announcer_.Add(NoGameNews());
        else if (!hovered_ || !game_.IsFree(keyCursor_.at))
            announcer_.Add(RefusedPressNews(game_.Board(), keyCursor_.at));
        BoardPressed();
        return;
    }
    if (!game_.InProgress()) {
        announcer_.Announce(NoGameNews());
        return;
    }
    const TCursorKey step = key == Qt::Key_Left    ? TCursorKey::Left
                            : key == Qt::Key_Right ? TCursorKey::Right
                            : key == Qt::Key_Up    ? TCursorKey::Up
                                                   : TCursorKey::Down;
    const TKeyboardCursor moved = MoveCursor(keyCursor_, step, game_.Size());
    if (moved == keyCursor_) {
        announcer_.Announce(EdgeNews());
        return;
    }
    // Shown and described before the pointer's handler repaints the view.
    keyCursor_ = moved;
    ShowKeyCursor();
    PointerMoved(ToPixel(keyCursor_.at));
}

void TMainWindow::ShowKeyCursor() {
    if (keyCursor_.at != noticeAt_) {
        hint_.reset();
        takenBackNotice_.clear();
    }
    boardView_.ShowKeyCursor(ToPixel(keyCursor_.at));
    boardView_.Cells().MoveCursor(keyCursor_.at);
    DescribeGame();
}

// The name labels say in words what their underline shows, and the board view says where the
// game stands.
void TMainWindow::DescribeGame() {
    const TGameStatus status = game_.Status();
    const int32_t player = game_.PlayerToMove();
    SetDescription(player1Label_, PlayerLabelDescription(RedPlayer, status, player));
    SetDescription(player2Label_, PlayerLabelDescription(BluePlayer, status, player));
    const QString notice = hint_ ? HintNotice(*hint_) : takenBackNotice_;
    SetDescription(boardView_, notice + DescribeBoard(game_.Board(), game_.Size(), status, player,
                                                      keyCursor_.at, game_.LastMove()));
}

// Closing ends the game under way, so a chain of computer moves running inside the event pump
// stops at its next hand-off and control returns to the main loop, which ends the program. A
// close event that reaches the window while a winner message is up, as one sent within the
// program does (close(), or a QCloseEvent posted to it), takes the message with it rather than
// wait for the user. A window manager's close (WM_DELETE_WINDOW on X11) does not get here then:
// Qt holds it back with all other input to the window while the modal box is up.
void TMainWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    game_.Abandon();
    DescribeGame();
    if (QWidget* message = QApplication::activeModalWidget(); message && message != this)
        message->close();
    event->accept();
}
