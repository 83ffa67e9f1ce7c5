#include "window/unit1.h"

#include "computer/move_choice.h"
#include "computer/strength.h"
#include "rules/link_geometry.h"
#include "rules/referee.h"
#include "window/accessibility.h"
#include "window/board_picture.h"
#include "window/centring.h"
#include "window/message_box.h"
#include "window/pointer_mapping.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>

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
    label.setFont(VerdanaFont(13, bold));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Handles every event already queued, repaints included, and returns without waiting.
void ProcessMessages() {
    QCoreApplication::processEvents();
}

} // namespace

TForm1::TForm1() : ShowMessage(::ShowMessage) {
    BuildControls();
    FormCreate();
    DescribeGame();
}

void TForm1::BuildControls() {
    setWindowTitle(QStringLiteral("Le jeu des trivonnes"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(474, 528);
    setWindowIcon(QIcon(QStringLiteral(":/icons/trivonnes-32.png")));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFont(VerdanaFont(11));

    Place(Image1, "Image1", {0, 113, 474, 415});
    Place(GroupBox1, "GroupBox1", {0, 0, 474, 113});

    Place(Label2, "Label2", {368, 24, 34, 16});
    SetCaption(Label2, QStringLiteral("Taille"), false);
    Place(Label3, "Label3", {224, 64, 136, 16});
    SetCaption(Label3, QStringLiteral("Force de l'ordinateur"), false);

    Place(Button1, "Button1", {224, 16, 137, 41});
    Button1.setText(QStringLiteral("Nouvelle partie"));
    Button1.setAutoDefault(false);
    Button1.setDefault(false);

    Place(val, "val", {408, 24, 41, 22});
    val.setRange(MinBoardSize, MaxBoardSize);
    val.setSingleStep(1);
    val.setValue(MaxBoardSize);

    Place(barre, "barre", {224, 80, 241, 17});
    barre.setRange(MinStrength, MaxStrength);
    barre.setValue(DefaultStrength);
    barre.setTickPosition(QSlider::TicksBelow);
    barre.setTickInterval(100);
    barre.setSingleStep(1);
    barre.setPageStep(2);

    Place(Panel1, "Panel1", {2, 15, 207, 96});
    Panel1.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1.setLineWidth(1);

    Place(Shape1, "Shape1", {72, 24, 25, 17});
    Place(Label1, "Label1", {8, 24, 62, 16});
    SetCaption(Label1, QStringLiteral("Joueur 1"), true);
    SetUnderline(Label1, true);
    Place(Label4, "Label4", {8, 57, 62, 16});
    SetCaption(Label4, QStringLiteral("Joueur 2"), true);
    Place(Shape4, "Shape4", {72, 56, 25, 17});

    Place(case1, "case1", {96, 24, 97, 17});
    case1.setText(QStringLiteral("Ordinateur"));
    Place(case2, "case2", {96, 56, 81, 17});
    case2.setText(QStringLiteral("Ordinateur"));
    case2.setChecked(true);

    setTabOrder(&Button1, &val);
    setTabOrder(&val, &barre);
    setTabOrder(&barre, &case1);
    setTabOrder(&case1, &case2);
    setTabOrder(&case2, &Image1);
    // The board view comes first in the focus chain, built in the order the controls are
    // created; the window still opens with the focus on the button, first in the tab order.
    Button1.setFocus();
    NameControls(*this);
    Image1.Cells().SetSource([this] { return Status() == TGameStatus::NoGame ? 0 : BoardSize; },
                             [this](TGridPoint p) { return CrossingName(Board, BoardSize, p); });

    // Connected once the initial states are set, so building the window raises no click.
    connect(&Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(&case1, &QCheckBox::toggled, this, &TForm1::case1Click);
    connect(&case2, &QCheckBox::toggled, this, &TForm1::case2Click);
    connect(&Image1, &TBoardView::MouseMoved, this, &TForm1::Image1MouseMove);
    connect(&Image1, &TBoardView::MousePressed, this, &TForm1::Image1MouseDown);
    connect(&Image1, &TBoardView::KeyPressed, this, &TForm1::Image1KeyDown);

    CentreOnScreen(*this);
}

void TForm1::FormCreate() {
    BoardSize = MaxBoardSize;
    InitBoard(Board, BoardSize);
    BoardBitmap = QImage(Image1.width(), Image1.height(), QImage::Format_RGB32);
    BoardBitmap.fill(Qt::white);
    GameOn = 0;
    CurrentPlayer = 1;
}

void TForm1::Button1Click() {
    if (Closing) return;
    CurrentPlayer = 1;
    GameOn = -1;
    ShowPlayerToMove();
    BoardSize = std::clamp(val.Value(), MinBoardSize, MaxBoardSize);
    InitBoard(Board, BoardSize);
    // A crossing hovered on the previous board may lie outside this one.
    HoverPoint = {};
    KeyCursor = CentreCursor(BoardSize);
    LastMove = {};
    Winner = 0;
    DrawBoard();
    ShowKeyCursor();
    Announcer.Add(GameStartNews(BoardSize, CurrentPlayer));
    if (case1.isChecked()) ComputerMove(1);
    Announcer.Flush();
}

void TForm1::case1Click() {
    if (case1.isChecked() && CurrentPlayer == 1) ComputerMove(1);
    Announcer.Flush();
}

void TForm1::case2Click() {
    if (case2.isChecked() && CurrentPlayer == 2) ComputerMove(2);
    Announcer.Flush();
}

bool TForm1::IsComputer(int32_t player) const {
    return (player == 1 && case1.isChecked()) || (player == 2 && case2.isChecked());
}

void TForm1::ShowPlayerToMove() {
    SetUnderline(Label1, CurrentPlayer == 1);
    SetUnderline(Label4, CurrentPlayer == 2);
}

// Each computer move follows the move before it in this loop rather than in a nested call, so a
// whole game between two computers keeps the stack flat; the order of the steps is unchanged.
void TForm1::PlayMove(TGridPoint point) {
    for (;;) {
        if (GameOn == 0) return;
        // Place, redraw, test the win, pass the turn; a point off the current lattice, such as
        // the choice (-1, -1) of a full board, counts as occupied and changes nothing.
        const TMoveOutcome outcome =
            RefereeMove(Board, BoardSize, point, CurrentPlayer, [this, point] {
                LastMove = point;
                Announcer.Add(MoveNews(CurrentPlayer, point));
                DrawBoard();
            });
        if (outcome == TMoveOutcome::Won) {
            AnnounceWinner();
            return;
        }
        ShowPlayerToMove();
        DescribeGame();
        // Between two computers each move is told on its own, not a whole game at its end.
        if (IsComputer(1) && IsComputer(2)) Announcer.Flush();
        Image1.repaint();
        ProcessMessages();
        // The pump may have changed the player to move, the boxes or the game.
        if (!IsComputer(CurrentPlayer) || GameOn == 0) return;
        point = ChooseMove(Board, BoardSize, CurrentPlayer, barre.value(), RandomState);
    }
}

void TForm1::ComputerMove(int32_t player) {
    if (GameOn == 0) return;
    PlayMove(ChooseMove(Board, BoardSize, player, barre.value(), RandomState));
}

// The game ends before the message shows rather than after: the toolkit handles the rest of the
// events that came with the one dismissing the box before the box returns, and those must find
// the game over (a press plays nothing) and may start a new one that stays on. While the box is
// up the window takes no input, so nothing else can tell the difference.
void TForm1::AnnounceWinner() {
    GameOn = 0;
    Winner = CurrentPlayer;
    DescribeGame();
    Announcer.Announce(WinNews(Winner));
    ShowMessage(QStringLiteral("Le joueur ") + QString::number(CurrentPlayer) +
                QStringLiteral(" a gagné !"));
}

void TForm1::DrawBoard() {
    DrawBoardPicture(BoardBitmap, Board, BoardSize);
    ShowBoard();
}

void TForm1::ShowBoard() {
    Image1.Copy(BoardBitmap);
}

void TForm1::Image1MouseMove(int X, int Y) {
    ShowBoard();
    HoverPoint = PointerToCrossing(X, Y);
    const auto [x, y] = HoverPoint;
    const int32_t last = 2 * BoardSize;
    if (x < 0 || x > last || y < 0 || y > last || Cell(Board, HoverPoint) != Free || GameOn == 0) {
        HoverPoint.x = 0;
        return;
    }
    // The keyboard cursor follows the pointer; a key that moved it here keeps its column.
    if (KeyCursor.at != HoverPoint) {
        KeyCursor = CursorOn(HoverPoint);
        ShowKeyCursor();
    }
    const auto [first, second] = LinkEnds(HoverPoint, CurrentPlayer);
    Image1.DrawLine(ToPixel(first), ToPixel(second));
    Image1.repaint();
}

void TForm1::Image1MouseDown() {
    if (HoverPoint.x != 0) PlayMove(HoverPoint);
    // The move and the computer's answer are told together, once the window takes input again.
    Announcer.Flush();
}

// The keys do what the pointer does, through its handlers: an arrow moves the cursor as the
// pointer would move onto the cursor's crossing, and Space or Enter presses there. The press
// goes to the cursor's crossing even when the pointer has moved elsewhere since.
void TForm1::Image1KeyDown(int key) {
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QPoint pixel = ToPixel(KeyCursor.at);
        if (GameOn != 0 && HoverPoint != KeyCursor.at) Image1MouseMove(pixel.x(), pixel.y());
        if (GameOn == 0)
            Announcer.Add(NoGameNews());
        else if (HoverPoint.x == 0 || Cell(Board, KeyCursor.at) != Free)
            Announcer.Add(RefusedPressNews(Board, KeyCursor.at));
        Image1MouseDown();
        return;
    }
    if (GameOn == 0) {
        Announcer.Announce(NoGameNews());
        return;
    }
    const TCursorKey step = key == Qt::Key_Left    ? TCursorKey::Left
                            : key == Qt::Key_Right ? TCursorKey::Right
                            : key == Qt::Key_Up    ? TCursorKey::Up
                                                   : TCursorKey::Down;
    const TKeyboardCursor moved = MoveCursor(KeyCursor, step, BoardSize);
    if (moved == KeyCursor) {
        Announcer.Announce(EdgeNews());
        return;
    }
    // Shown and described before the pointer's handler repaints the view.
    KeyCursor = moved;
    ShowKeyCursor();
    const QPoint pixel = ToPixel(KeyCursor.at);
    Image1MouseMove(pixel.x(), pixel.y());
}

void TForm1::ShowKeyCursor() {
    Image1.ShowKeyCursor(ToPixel(KeyCursor.at));
    Image1.Cells().MoveCursor(KeyCursor.at);
    DescribeGame();
}

TGameStatus TForm1::Status() const {
    if (GameOn != 0) return TGameStatus::Playing;
    return Winner != 0 ? TGameStatus::Won : TGameStatus::NoGame;
}

// The name labels say in words what their underline shows, and the board view says where the
// game stands.
void TForm1::DescribeGame() {
    const TGameStatus status = Status();
    SetDescription(Label1, PlayerLabelDescription(1, status, CurrentPlayer));
    SetDescription(Label4, PlayerLabelDescription(2, status, CurrentPlayer));
    SetDescription(Image1,
                   DescribeBoard(Board, BoardSize, status, CurrentPlayer, KeyCursor.at, LastMove));
}

// Closing ends the game under way, so a chain of computer moves running inside the event pump
// stops at its next hand-off and control returns to the main loop, which ends the program. A
// close event that reaches the window while a winner message is up, as one sent within the
// program does (close(), or a QCloseEvent posted to it), takes the message with it rather than
// wait for the user. A window manager's close (WM_DELETE_WINDOW on X11) does not get here then:
// Qt holds it back with all other input to the window while the modal box is up.
void TForm1::closeEvent(QCloseEvent* event) {
    Closing = true;
    GameOn = 0;
    DescribeGame();
    if (QWidget* message = QApplication::activeModalWidget(); message && message != this)
        message->close();
    event->accept();
}
