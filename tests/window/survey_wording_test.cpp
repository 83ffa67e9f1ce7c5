// What the survey keys say of positions set up by hand: only what differs from the empty board.
#include "window/survey_wording.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TPosition {
    int32_t size;
    std::vector<TGridPoint> red, blue;
};

// Writes the cells directly instead of playing moves, so a position needs neither alternating
// turns nor equal numbers of links. A point listed under both colours would end up blue, since
// blue is written last.
TBoardGrid Board(const TPosition& position) {
    TBoardGrid board;
    InitBoard(board, position.size);
    for (const TGridPoint p : position.red) Cell(board, p) = RedLink;
    for (const TGridPoint p : position.blue) Cell(board, p) = BlueLink;
    return board;
}

TEST(SurveyWording, RowsAndColumns) {
    struct TCase {
        TPosition position;
        bool row;
        int32_t at;
        const char* said;
    };
    // Row 3 takes the points whose y is 3: red x 3, 5 and 7 are said as 4, 6 and 8, and blue x 1
    // as 2. Column 3 takes those whose x is 3, giving red 4 and 6 and blue 8.
    const TPosition some{5, {{3, 3}, {5, 3}, {7, 3}, {3, 5}}, {{1, 3}, {3, 7}}};
    const std::vector<TCase> cases{
        {some, true, 3, "Ligne 4, rouge en 4, 6 et 8, bleu en 2."},
        {some, false, 3, "Colonne 4, rouge en 4 et 6, bleu en 8."},
        {some, true, 4, "Ligne 5, aucun lien."},
        // The edges once, whatever stands on the board.
        {some, true, 0, "Ligne 1, bord rouge du haut."},
        {some, true, 10, "Ligne 11, bord rouge du bas."},
        {some, false, 0, "Colonne 1, bord bleu de gauche."},
        {some, false, 10, "Colonne 11, bord bleu de droite."},
        {{3, {}, {}}, false, 3, "Colonne 4, aucun lien."},
    };
    for (const TCase& c : cases) {
        const TBoardGrid board = Board(c.position);
        const QString said = c.row ? RowNews(board, c.position.size, c.at)
                                   : ColumnNews(board, c.position.size, c.at);
        EXPECT_EQ(said.toStdString(), c.said) << (c.row ? "row " : "column ") << c.at;
    }
}

TEST(SurveyWording, WholeBoardAndSituations) {
    struct TCase {
        TPosition position;
        int32_t player; // 0 for the whole board
        // Changes the wording for the same position: with brink, Red's win gains "à bloquer" when
        // this is false. It is not read when player is 0.
        bool toMove;
        const char* said;
    };
    // Red one crossing from winning down column 2 at size 3; blue cut off by it.
    const TPosition brink{3, {{1, 1}, {1, 3}}, {{5, 1}}};
    const std::vector<TCase> cases{
        {{3, {}, {}}, 0, false, "Aucun lien posé."},
        {brink, 0, false, "3 liens. Ligne 2, rouge en 2, bleu en 6. Ligne 4, rouge en 2."},
        {brink, RedPlayer, true, "Rouge gagne en ligne 6, colonne 2."},
        {brink, RedPlayer, false, "Rouge gagne en ligne 6, colonne 2, à bloquer."},
        // Two crossings win: both are named.
        {{3, {{1, 1}, {1, 3}, {3, 1}, {3, 3}}, {}},
         RedPlayer,
         true,
         "Rouge gagne en ligne 6, colonne 2, ou en ligne 6, colonne 4."},
        {{3, {{1, 1}, {1, 3}, {1, 5}}, {}}, RedPlayer, false, "Rouge a gagné."},
        {{3, {{1, 1}, {1, 3}, {1, 5}}, {}}, BluePlayer, true, "Bleu ne peut plus gagner."},
        {brink, BluePlayer, true,
         "Bleu à 3 croisements de gagner, par ligne 6, colonne 2, puis ligne 6, colonne 4, puis "
         "ligne 6, colonne 6."},
    };
    for (const TCase& c : cases) {
        const TBoardGrid board = Board(c.position);
        // Player 0 must be sorted out here, as only SituationNews takes a player.
        const QString said = c.player == 0
                                 ? WholeBoardNews(board, c.position.size)
                                 : SituationNews(board, c.position.size, c.player, c.toMove);
        EXPECT_EQ(said.toStdString(), c.said);
    }
}

} // namespace
