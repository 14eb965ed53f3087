// SPDX-License-Identifier: MIT
#pragma once
// A text in double quotes with C's escapes, as a refusal names it and as the tables hold it: ",
// \ and the control characters escaped, other bytes (UTF-8 letters included) as they are.

#include <string>
#include <string_view>

std::string quoted_text(std::string_view text);
