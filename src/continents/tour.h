// SPDX-License-Identifier: MIT
#pragma once
// The guided tour of the map: the label row, the tour itself and the column of names.

// Draws the label row in the colour in force, in SMALL_FONT at size 7 (continents/label_layout.h
// places it): in tour mode one label a second, in quiz mode at once and followed by the intro
// line in colour 0 (which is how both are erased).
void show_labels();

// Eight key prompts that highlight and name the continents one after the other.
void guided_tour();

// The title-case names in a column (at x 500 in English), left standing for the quiz.
void show_name_list();

// The column itself, in the style in force, which also measures its names for its place
// (continents/label_layout.h): a name is written while its top stays at y 300 or above, so the
// font's line height decides how many of the seven fit.
void draw_name_column();
