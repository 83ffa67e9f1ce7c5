#pragma once

#include "rules/board.h"
#include "window/announcer.h"
#include "window/board_view.h"
#include "window/game_description.h"
#include "window/keyboard_cursor.h"
#include "window/shape.h"
#include "window/size_edit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

// The main window: its controls, the game state and the handlers that referee a game.
class TForm1 : public QWidget {
  public:
    TForm1();

    // Controls, each parent before its children.
    QGroupBox GroupBox1{this};
    TBoardView Image1{this};
    QPushButton Button1{&GroupBox1};
    TSizeEdit val{&GroupBox1};
    QSlider barre{Qt::Horizontal, &GroupBox1};
    QLabel Label2{&GroupBox1};
    QLabel Label3{&GroupBox1};
    QFrame Panel1{&GroupBox1};
    TShape Shape1{QColor(255, 0, 0), &Panel1};
    QLabel Label1{&Panel1};
    QLabel Label4{&Panel1};
    TShape Shape4{QColor(0, 0, 255), &Panel1};
    QCheckBox case1{&Panel1};
    QCheckBox case2{&Panel1};
    TAnnouncer Announcer{this};

    TBoardGrid Board{};
    int32_t BoardSize = 0;
    int32_t CurrentPlayer = 0; // the player to move, 1 or 2
    int32_t GameOn = 0;        // -1 while a game is in progress, else 0
    TGridPoint HoverPoint{};   // x = 0: no crossing hovered
    QImage BoardBitmap;
    uint32_t RandomState = 0;
    bool Closing = false; // the window was closed: events still queued start no game
    // The keyboard cursor: at the centre at each new game, then on the crossing last hovered or
    // reached by the keys.
    TKeyboardCursor KeyCursor = CentreCursor(MaxBoardSize);
    TGridPoint LastMove{}; // the crossing last played in this game; x = 0: none yet
    int32_t Winner = 0;    // the winner of the game just ended, 0 while none

    // Shows the winner message and returns once it is dismissed.
    std::function<void(const QString&)> ShowMessage;

    void FormCreate();
    void Button1Click();
    void case1Click();
    void case2Click();
    void Image1MouseMove(int X, int Y);
    void Image1MouseDown();
    void Image1KeyDown(int key);

    void PlayMove(TGridPoint point);
    void ComputerMove(int32_t player);
    void AnnounceWinner();
    void DrawBoard();
    void ShowBoard();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void ShowPlayerToMove();
    bool IsComputer(int32_t player) const;
    TGameStatus Status() const;
    void ShowKeyCursor();
    void DescribeGame();
};
