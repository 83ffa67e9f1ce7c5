#pragma once

#include "rules/board.h"
#include "window/board/board_cells.h"
#include "window/board/board_keys.h"
#include "window/board/board_scale.h"
#include "window/board/growing_link.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

// The board view: draws its layers itself, each a property that the window sets: the board's
// picture, the preview of a link, and the keyboard cursor's mark while the view has the focus
// (further marks go between the preview and the cursor). It reports pointer movements and
// presses in its own pixels, and the keys that play. It takes the focus by Tab and by a click.
// The pixels it is given are the board's own (20 to a lattice unit), drawn at its scale.
// As a focus ring shows for the keyboard only, the cursor's mark goes with a click on the view
// and comes back with the next key there, or with the focus brought by Tab or a command's key.
class TBoardView : public QWidget {
    Q_OBJECT

  public:
    // A line from one pixel to another.
    using TLine = std::pair<QPoint, QPoint>;

    explicit TBoardView(QWidget* parent);

    // Creates the board's picture, white, at the view's size as it is then; it keeps that size.
    void CreatePicture();
    // The board's picture. Only the dots and links of the board
    // are drawn into it: never the preview or a mark.
    const QImage& BoardPicture() const { return board_; }
    // How large and where the board is drawn, its picture and every mark alike, until changed;
    // the picture is then to be drawn again.
    void SetScale(TBoardScale scale);
    const TBoardScale& Scale() const { return scale_; }
    // From the first call on, the view shows the board's picture; before it, the window's
    // background shows through.
    void ShowBoard();
    // Redraws the whole picture from the board, or draws into it one link just placed, and
    // shows it; the preview goes either way, and the accessible cells are told the board.
    void DrawBoard(const TBoardGrid& board, int32_t size);
    void DrawLink(TGridPoint crossing, int32_t player);
    // What the view shows but the keyboard cursor's mark: the board's picture with the preview
    // over it. Null until the picture is first shown.
    QImage Picture() const;

    // The preview of the link a press would place, along a row or a column: black, 1 pixel,
    // solid; 3 pixels from twice as large on, 5 from 4 times. None hides it.
    void ShowPreview(const std::optional<TLine>& preview);
    // Where the keyboard cursor stands, in pixels; marked on the screen only.
    void ShowKeyCursor(QPoint pixel);
    std::optional<QPoint> KeyCursor() const { return keyCursorPixel_; }
    // Where the hint stands, in pixels, and whether it wins: a ring around the crossing, apart
    // from the keyboard cursor's square and seen beside either player's colour, on the screen
    // only. A winning move's ring is solid and green; a ring dashed and grey says that no move
    // wins, apart by its dashes and its darkness for any eye.
    void ShowHintMark(std::optional<QPoint> pixel, bool winning);
    // The last link placed, marked by a gold disc with a black rim on its middle; and the
    // winning chain, each of its links drawn again twice as wide in the winner's colour. On the
    // screen only; none hides them.
    void ShowLastMove(std::optional<QPoint> pixel);
    void ShowChain(const std::vector<TLine>& links, QColor colour);
    // A person's move that let a won game go: a black cross over the link's middle, with the
    // note as the view's tooltip; on the screen only, none hides them.
    void ShowLosingMark(std::optional<QPoint> pixel, const QString& note);
    std::optional<QPoint> LosingMark() const { return losingPixel_; }
    std::optional<QPoint> HintMark() const { return hintPixel_; }
    bool HintWinning() const { return hintWinning_; }

    // The link last drawn into the picture, shown part grown from its crossing over the picture
    // as it was before it, on the screen only; none, or a growth of another link, shows the
    // picture. Drawing the board or a link again ends it.
    void ShowGrowth(const std::optional<TGrowth>& growth);
    std::optional<TGrowth> Growth() const { return growing_.Shown(); }

    // Paints at once, on the screen, what has changed since the last paint.
    void RepaintChanged();

    // The crossings as assistive tools know them.
    TBoardCells& Cells() { return cells_; }

    // The keyboard cursor's mark as the view's text cursor, where a menu opened from the
    // keyboard goes, as for a text; the middle of the view before the first game.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  signals:
    // The pointer's position in the view's pixels.
    void PointerMoved(QPoint pixel);
    // The pointer has left the view.
    void PointerLeft();
    // Any button, at the pointer's position in the view's pixels; a double click is a second
    // press.
    void Pressed(QPoint pixel);
    void KeyPressed(TBoardKey key);
    // The board is drawn at another scale from now on.
    void ScaleChanged(TBoardScale scale);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Whether the keyboard has been used on the view since its last click.
    void SetKeyboardUsed(bool used);
    // Marks the pixels for the next paint.
    void Changed(QRect pixels);
    QRect KeyCursorMark() const;
    void PaintMarks(QPainter& painter) const;

    QImage board_;
    TBoardScale scale_;
    bool shown_ = false;
    std::optional<TLine> preview_;
    std::optional<QPoint> keyCursorPixel_;
    bool keyboardUsed_ = true;
    std::optional<QPoint> hintPixel_;
    bool hintWinning_ = false;
    std::optional<QPoint> lastMovePixel_;
    std::optional<QPoint> losingPixel_;
    std::vector<TLine> chain_;
    QColor chainColour_;
    TGrowingLinkLayer growing_;
    // What changed since the last paint.
    QRegion changed_;
    TBoardCells cells_{*this, scale_};
};
