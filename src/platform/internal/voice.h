// SPDX-License-Identifier: MIT
#pragma once
// The platform's way of saying words aloud, for the spoken words (spoken_words.h): one file
// for each platform, in src/platform/desktop/ and src/platform/web/.

// Finds the voice; false where there is none. The desktop's then says on the standard error
// what it needs.
bool open_voice();

// Starts saying the words, while the program goes on; only when !voice_busy(). When the voice
// cannot start, it says so on the standard error, and returns false: it is gone.
bool start_saying(const char* words);

// Whether the voice is still saying the words it was given last. Never blocks.
bool voice_busy();
