#include "window/help/help_pictures.h"

#include "window/board/board_picture.h"

#include <QPainter>
#include <initializer_list>

namespace {

constexpr int32_t PictureSize = MinBoardSize;
// The lattice's last pixel is 20 pixels a unit beyond its first.
constexpr int BoardPixels = 20 * 2 * PictureSize + 1;
constexpr int Margin = 8;
constexpr int Magnification = 2;

struct TMove {
    TGridPoint crossing;
    int32_t player;
};

// The board after the moves, as the board view shows it, framed and magnified without
// smoothing so that each pixel stays sharp.
QImage Picture(std::initializer_list<TMove> moves) {
    TBoardGrid board{};
    InitBoard(board, PictureSize);
    for (const TMove& move : moves) Cell(board, move.crossing) = move.player;
    QImage drawn(BoardPixels, BoardPixels, QImage::Format_RGB32);
    DrawBoardPicture(drawn, board, PictureSize);
    QImage framed(BoardPixels + 2 * Margin, BoardPixels + 2 * Margin, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(Margin, Margin, drawn);
    return framed.scaled(framed.size() * Magnification, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

} // namespace

std::vector<THelpPicture> HelpPictures() {
    // Red's link on the centre joins the red dots above and below it, blue's on (2, 2) the blue
    // dots above and below that; then red joins its edges down the middle column.
    const TMove redCentre{{3, 3}, RedPlayer};
    const TMove blueBeside{{2, 2}, BluePlayer};
    return {
        {QStringLiteral("bords.png"), Picture({})},
        {QStringLiteral("lien.png"), Picture({redCentre, blueBeside})},
        {QStringLiteral("gagne.png"), Picture({redCentre,
                                               blueBeside,
                                               {{3, 1}, RedPlayer},
                                               {{4, 4}, BluePlayer},
                                               {{3, 5}, RedPlayer}})},
    };
}
