// SPDX-License-Identifier: MIT
#pragma once
// Where the continents' names stand beside the map (docs/languages.md#the-layout): the label
// row under it and the name column at its right. English keeps its places: the label row's of
// continent_table.h and the column at x 500. Another language's stand by the widths of its
// names, measured in the style in force, which is the one they are drawn in.

#include "continents/continent_table.h"

// Top-left corner of the continent's label. A language other than English sets its second row
// 4 px lower than English's, and lays each of the two rows out from x 0, one label after the
// other with gaps alike: 32 px, about English's narrowest, or narrower when the row needs it to
// end a margin short of the screen's edge, but never narrower than two spaces.
screen_point label_place(int continent);

// The room of the continent's label in a language other than English: to the next label of
// its row less the narrowest gap, or to the margin at the screen's edge.
int label_room_px(int continent);

// The x of the name column: in another language than English the widest name ends a margin
// short of the screen's edge, and the column stands no further right than English's.
int name_column_x();

// The room of the names in a language other than English: from the map's right edge to the
// margin at the screen's edge.
int name_column_room_px();
