// SPDX-License-Identifier: MIT
#pragma once
// The checks of a text at its place that need the fonts: a glyph for each of its characters in
// the font that draws it, and a width, measured by the lesson's own textwidth, within the
// place's room.

#include <string>
#include <vector>

#include "text_places.h"

// Adds "where: what is wrong" to refusals for each fault of the placed text. Graphics are
// started, with the stroked font found.
void check_placed_text(const placed_text& placed, const std::string& where,
                       std::vector<std::string>& refusals);
