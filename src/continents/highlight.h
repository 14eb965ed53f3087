// SPDX-License-Identifier: MIT
#pragma once
// Highlighting one continent: its land filled in colour 11 and, in tour mode, its label
// redrawn in 11; and back again to land colour 1 and a label in 15. Callers always pair the
// two around their own work, one continent at a time.

void highlight_on(int continent);
void highlight_off(int continent);
