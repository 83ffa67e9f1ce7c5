#pragma once

#include "game/game.h"
#include "rules/board.h"

#include <QString>
#include <optional>
#include <vector>

// What assistive tools are told of the game, in French.

// "joueur 1 (rouge)" or "joueur 2 (bleu)".
QString PlayerName(int32_t player);

// What stands on a crossing of the lattice: "libre", "lien rouge", "lien bleu"; on the border
// "bord rouge", "bord bleu", and "coin" for a blocked corner.
QString CrossingContent(const TBoardGrid& board, int32_t size, TGridPoint crossing);

// The board view's description: whose turn it is or who has won, the crossing under the keyboard
// cursor with what stands there, and the last move with its player (if there is one).
// With no game, only that.
QString DescribeBoard(const TBoardGrid& board, int32_t size, TGameStatus status, int32_t player,
                      TGridPoint cursor, std::optional<TGridPoint> lastMove);

// A name label's description, the underline in words: "à jouer" on the label of the player to
// move during a game, "a gagné" on the winner's once the game is won, empty otherwise (before
// the first game too, when the board says that none is in progress).
QString PlayerLabelDescription(int32_t labelPlayer, TGameStatus status, int32_t player);

// Said before the board view's description once a hint is shown: "Indice : (x, y). ".
QString HintNotice(TGridPoint hint);
// Said before it once moves are taken back, the newest first, the oldest by the player now to
// move: "Coup annulé : joueur 2 (bleu) en (5, 3). ".
QString TakenBackNotice(const std::vector<TGridPoint>& takenBack, int32_t player);
