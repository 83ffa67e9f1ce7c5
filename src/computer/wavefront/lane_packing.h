#pragma once

#include "computer/wavefront/lane_layout.h"
#include "rules/board.h"

// The share factor of an exchange through a free crossing.
float FreeShare(int32_t size);

// The lane factors of a field on the position, and its cleared lanes: player 2's geometry if
// blue, player 1's otherwise, with `own` the cell value of the player's links.
void LoadLaneField(const TBoardGrid& position, int32_t size, bool blue, int32_t own,
                   TLaneFactors& factors, TFieldLanes& lanes);

// Writes the field into the cells 0 .. 2N + 2 of potential: the dots and margin partners from
// the lanes, 0 elsewhere.
void StoreLaneField(const TFieldLanes& lanes, int32_t size, bool blue, TBoardGrid& potential);

// The same for the fields of two players (1 or 2) side by side in one set of lanes, on a board
// of size up to PackedMaxSize: the first player's from column 0, the second's from
// PackedColumn.
void LoadPackedFields(const TBoardGrid& position, int32_t size, int32_t firstPlayer,
                      int32_t secondPlayer, TLaneFactors& factors, TFieldLanes& lanes);
void StorePackedFields(const TFieldLanes& lanes, int32_t size, int32_t firstPlayer,
                       int32_t secondPlayer, TBoardGrid& first, TBoardGrid& second);
