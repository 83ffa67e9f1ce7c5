#pragma once

#include "rules/board.h"
#include "window/board/board_picture.h"
#include "window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStringList>
#include <QtTest>
#include <initializer_list>

// Red, player 1, one move from joining the top and bottom edges of a board of size 3, with red
// to move: its links on (1, 1) and (1, 3), blue's on (5, 1) and (5, 3). Red wins at (1, 5).
inline constexpr TGridPoint RedToTheBrinkOfAWin[] = {{1, 1}, {5, 1}, {1, 3}, {5, 3}};

// A window whose winner message is recorded instead of shown, with a person's pointer and keys on
// its board view.
struct TWindowGame {
    TMainWindow window;
    QStringList messages;

    TWindowGame() {
        window.SetWinnerMessage([this](const QString& text) { messages << text; });
    }
    // Neither player is a computer, at the given size, and a new game is started.
    void StartHumanGame(int size) {
        window.ComputerBox(2).setChecked(false);
        window.SizeEdit().setValue(size);
        window.StartNewGame();
    }
    void PlayRedToTheBrinkOfAWin() {
        for (const TGridPoint move : RedToTheBrinkOfAWin) window.Turns().PlayMove(move);
    }
    void Hover(TGridPoint crossing) { MovePointer(ToPixel(crossing)); }
    void MovePointer(QPoint pixel) {
        QMouseEvent move(QEvent::MouseMove, pixel, window.BoardView().mapToGlobal(pixel),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window.BoardView(), &move);
    }
    void Press(Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&window.BoardView(), button, {}, QPoint(5, 5));
        QTest::mouseRelease(&window.BoardView(), button, {}, QPoint(5, 5));
    }
    void Click(TGridPoint crossing) {
        Hover(crossing);
        Press();
    }
    void Keys(std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) QTest::keyClick(&window.BoardView(), key);
    }
};

// Ticks the player's box without its handler, which would hand the turn to the computer at once
// for the player to move: turn control learns of it and acts on it at the next hand-off.
// The board view as the screen holds it, after the events queued.
inline QImage BoardOnScreen(TMainWindow& window) {
    QCoreApplication::processEvents();
    const QRect area(window.BoardView().mapTo(&window, QPoint()), window.BoardView().size());
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The options kept between runs forgotten: the tests' own settings folder removed.
inline void ForgetKeptOptions() {
    QDir(QFileInfo(QSettings(QStringLiteral("trivonnes"), QStringLiteral("trivonnes")).fileName())
             .path())
        .removeRecursively();
}

inline void TickQuietly(TMainWindow& window, int32_t player) {
    const QSignalBlocker quiet(window.ComputerBox(player));
    window.ComputerBox(player).setChecked(true);
    window.Turns().SetComputer(player, true);
}

inline TBoardGrid InitialBoard(int32_t size) {
    TBoardGrid board{};
    InitBoard(board, size);
    return board;
}
