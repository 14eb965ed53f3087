// SPDX-License-Identifier: MIT
#pragma once
// The words the lesson shows, said aloud when the learner asks for it (--speak, docs/usage.md).
// The words are the texts outtextxy draws in a colour other than 0; each is said once while it
// stays on the screen, in the order drawn, by the platform's voice (voice.h). A text drawn again
// in its place, in any colour, is the same words: the title's shadow, a label lit in the tour.
// The same text drawn there in colour 0 erases them; so does anything else that, by the time the
// screen is next shown, leaves none of their colour where they began (a cleared screen, a
// blanked box). Words erased before their turn are not said.
//
// The waits give the voice its time: a pause lasts until the words drawn before its end are
// said, and a wait for a key never waits for words. With speech off nothing here does anything.

#include <cstdint>

// For the program's start-up: the words drawn from now on are said. Where the platform has no
// voice, the voice says so on the standard error, and the lesson goes on without speech.
void start_saying_shown_words();

// outtextxy's: the text it is about to draw at (x, y) in this colour.
void note_drawn_text(int x, int y, const char* text, int colour);

// The waits': hands the next words drawn to the voice, once it has said the last.
void say_next_words();

// The deadline of a wait that begins now: deadline_ms, or sooner while words wait for their
// turn, so that the wait wakes to hand them to the voice once it has said the last. A wait for
// a key thus never waits for the voice.
uint64_t deadline_for_words(uint64_t deadline_ms);

// Whether words drawn are not all said yet: some wait for their turn, or the voice is saying
// them.
bool words_unsaid();

// When a pause that lasts until the words are said should look at the voice again.
uint64_t next_look_at_voice_ms();
