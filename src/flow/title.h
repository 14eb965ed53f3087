// SPDX-License-Identifier: MIT
#pragma once

// The first screen: the title and its line about YELLOW, then the continue prompt.
void show_title();
