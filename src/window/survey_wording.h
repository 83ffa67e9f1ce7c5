#pragma once

#include "rules/board.h"

#include <QString>
#include <cstdint>

// What the board's survey keys say, in French, to be heard: only what differs from the empty
// board, the most useful words first, no parentheses or colons.

// What stands on a row or a column beyond the empty board, the links by colour with the rows'
// or columns' numbers counted from 1: "Ligne 4, rouge en 4 et 8, bleu en 6.", "Ligne 5, aucun
// lien."; a goal edge once, "Ligne 1, bord rouge du haut.", "Colonne 21, bord bleu de droite.".
QString RowNews(const TBoardGrid& board, int32_t size, int32_t row);
QString ColumnNews(const TBoardGrid& board, int32_t size, int32_t column);

// The whole board, the rows that hold links from the top: "12 liens. Ligne 4, rouge en 4 et 8,
// bleu en 6. Ligne 10, bleu en 12.", or "Aucun lien posé.".
QString WholeBoardNews(const TBoardGrid& board, int32_t size);

// A side's situation: won; cut off; one crossing from winning, with the crossings that win,
// "Rouge gagne en ligne 4, colonne 6." for the side to move, "… à bloquer." for the other;
// otherwise how far, by which free crossings of one shortest way, "Bleu à 3 croisements de
// gagner, par ligne 4, colonne 2, puis …".
QString SituationNews(const TBoardGrid& board, int32_t size, int32_t player, bool toMove);

// The cursor sent to a row and a column typed: asked for the row, then the column; a number off
// the board, with the board's range; given up.
QString GoToRowNews();
QString GoToColumnNews(int32_t row);
QString OffBoardNews(int32_t number, int32_t size);
QString GoToCancelledNews();
// The cursor is already on the last link: "Déjà sur le dernier coup, ligne 4, colonne 6.".
QString AlreadyOnLastLinkNews(TGridPoint link);
