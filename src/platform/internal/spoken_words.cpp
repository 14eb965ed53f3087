// SPDX-License-Identifier: MIT
#include "platform/internal/spoken_words.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "display/display.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "platform/internal/voice.h"

namespace {

// The lesson's texts are formatted into 140 bytes (print_at); a longer text is told apart by
// what fits.
constexpr size_t text_capacity = 140;
// More texts than a screen of the lesson ever holds at once.
constexpr size_t shown_text_capacity = 64;
// A text drawn this near its earlier place stands in it: a shadow is drawn a few pixels off.
constexpr int same_place_px = 4;
// How long a wait sleeps between two looks at the voice, while words wait for their turn or a
// pause for their end.
constexpr uint32_t voice_look_interval_ms = 20;

struct shown_text {
    std::array<char, text_capacity> words{};
    int x = 0, y = 0;
    int colour = 0;
    // The side of the square at (x, y) where the text's first letter stands.
    int first_letter_px = 0;
    bool handed_to_voice = false;
    // The colours the text has had in its place, one bit each, and the wait it was drawn after.
    uint16_t colours_had = 0;
    uint64_t drawn_after_wait = 0;
};

struct spoken_words_state {
    bool on = false;
    // In the order drawn.
    std::array<shown_text, shown_text_capacity> texts{};
    size_t count = 0;
    // Counts the waits, at which the screen is shown.
    uint64_t waits = 0;
};

spoken_words_state spoken;

bool pixel_is(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= screen_width_px || y >= screen_height_px) {
        return false;
    }
    return graphics_screen.pixels[static_cast<size_t>(y * screen_width_px + x)] == colour;
}

// Some of the text's colour is still where its first letter was drawn. Asked at the waits, where
// the screen is shown: a text blanked and drawn again in between was never gone.
bool still_shown(const shown_text& text) {
    for (int dy = 0; dy <= text.first_letter_px; ++dy) {
        for (int dx = 0; dx <= text.first_letter_px; ++dx) {
            if (pixel_is(text.x + dx, text.y + dy, text.colour)) {
                return true;
            }
        }
    }
    return false;
}

void forget_text(size_t index) {
    for (size_t i = index + 1; i < spoken.count; ++i) {
        spoken.texts[i - 1] = spoken.texts[i];
    }
    --spoken.count;
}

void forget_texts_gone() {
    for (size_t i = spoken.count; i-- > 0;) {
        if (!still_shown(spoken.texts[i])) {
            forget_text(i);
        }
    }
}

bool same_words(const shown_text& shown, int x, int y, const char* text) {
    return std::abs(shown.x - x) <= same_place_px && std::abs(shown.y - y) <= same_place_px &&
           std::strncmp(shown.words.data(), text, text_capacity - 1) == 0;
}

shown_text* shown_text_at(int x, int y, const char* text) {
    for (size_t i = 0; i < spoken.count; ++i) {
        if (same_words(spoken.texts[i], x, y, text)) {
            return &spoken.texts[i];
        }
    }
    return nullptr;
}

void place_text(shown_text& shown, int x, int y, int colour) {
    shown.x = x;
    shown.y = y;
    shown.colour = colour;
    shown.first_letter_px = textheight("H");
    shown.colours_had = static_cast<uint16_t>(shown.colours_had | 1U << (colour & 15));
    shown.drawn_after_wait = spoken.waits;
}

// A text lit in a colour of its own once the screen was shown (a continent's label in the
// tour) is said again; a shadow drawn before the screen is shown, or a label put back in the
// colour it had, is not.
bool lit_anew(const shown_text& shown, int colour) {
    return shown.drawn_after_wait != spoken.waits && (shown.colours_had & 1U << (colour & 15)) == 0;
}

// With every place taken, the oldest text gives up its place.
void add_text(int x, int y, const char* text, int colour) {
    if (spoken.count == spoken.texts.size()) {
        forget_text(0);
    }
    shown_text& added = spoken.texts[spoken.count++];
    added = shown_text{};
    std::strncpy(added.words.data(), text, text_capacity - 1);
    place_text(added, x, y, colour);
}

// Words drawn and not yet handed to the voice.
bool words_waiting() {
    if (!spoken.on) {
        return false;
    }
    for (size_t i = 0; i < spoken.count; ++i) {
        if (!spoken.texts[i].handed_to_voice) {
            return true;
        }
    }
    return false;
}

} // namespace

void start_saying_shown_words() {
    spoken.on = open_voice();
}

void note_drawn_text(int x, int y, const char* text, int colour) {
    if (!spoken.on) {
        return;
    }
    shown_text* const earlier = shown_text_at(x, y, text);
    if (colour == 0) {
        if (earlier) {
            forget_text(static_cast<size_t>(earlier - spoken.texts.data()));
        }
        return;
    }
    if (earlier) {
        if (lit_anew(*earlier, colour)) {
            earlier->handed_to_voice = false;
        }
        place_text(*earlier, x, y, colour);
        return;
    }
    add_text(x, y, text, colour);
}

void say_next_words() {
    if (!spoken.on) {
        return;
    }
    ++spoken.waits;
    forget_texts_gone();
    if (voice_busy()) {
        return;
    }
    for (size_t i = 0; i < spoken.count; ++i) {
        shown_text& next = spoken.texts[i];
        if (!next.handed_to_voice) {
            next.handed_to_voice = true;
            spoken.on = start_saying(next.words.data());
            return;
        }
    }
}

uint64_t deadline_for_words(uint64_t deadline_ms) {
    return words_waiting() ? std::min(deadline_ms, next_look_at_voice_ms()) : deadline_ms;
}

bool words_unsaid() {
    return words_waiting() || (spoken.on && voice_busy());
}

uint64_t next_look_at_voice_ms() {
    return display::now_ms() + voice_look_interval_ms;
}
