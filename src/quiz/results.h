// SPDX-License-Identifier: MIT
#pragma once

// The counts of the quiz just taken, then the continue prompt.
void show_results();

// Restarts graphics and offers the quiz once more.
void offer_replay();
