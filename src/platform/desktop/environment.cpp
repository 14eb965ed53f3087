// SPDX-License-Identifier: MIT
#include <cstdlib>

#include "platform/process.h"

locale_variables environment_locale() {
    return {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}
