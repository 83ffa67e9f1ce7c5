#pragma once

#include "rules/board.h"
#include "window/board_picture.h"
#include "window/unit1.h"

#include <QApplication>
#include <QStringList>
#include <QtTest>
#include <initializer_list>

// A form whose winner message is recorded instead of shown, with a person's pointer and keys on
// its board view.
struct TGame {
    TForm1 form;
    QStringList messages;

    TGame() {
        form.ShowMessage = [this](const QString& text) { messages << text; };
    }
    // Neither player is a computer, at the given size, and a new game is started.
    void StartHumanGame(int size) {
        form.case2.setChecked(false);
        form.val.setValue(size);
        form.Button1Click();
    }
    void Hover(TGridPoint crossing) { MovePointer(ToPixel(crossing)); }
    void MovePointer(QPoint pixel) {
        QMouseEvent move(QEvent::MouseMove, pixel, form.Image1.mapToGlobal(pixel), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&form.Image1, &move);
    }
    void Press(Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&form.Image1, button, {}, QPoint(5, 5));
        QTest::mouseRelease(&form.Image1, button, {}, QPoint(5, 5));
    }
    void Click(TGridPoint crossing) {
        Hover(crossing);
        Press();
    }
    void Keys(std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) QTest::keyClick(&form.Image1, key);
    }
};

inline TBoardGrid InitialBoard(int32_t size) {
    TBoardGrid board{};
    InitBoard(board, size);
    return board;
}
