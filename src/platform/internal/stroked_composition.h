// SPDX-License-Identifier: MIT
#pragma once
// SMALL_FONT's letters and signs beyond the Hershey glyphs, made from those glyphs and the
// strokes of accent_strokes.h.

#include "platform/internal/stroked_glyphs.h"

// Adds them to a font whose codes 32–126 are read, as its more_glyphs.
void add_composed_glyphs(stroked_font& font);
