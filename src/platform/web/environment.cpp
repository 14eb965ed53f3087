// SPDX-License-Identifier: MIT
#include "platform/process.h"

// The runtime of a page makes up an environment of its own, LANG from the browser's language;
// the page says its language on the command line instead.
locale_variables environment_locale() {
    return {};
}
