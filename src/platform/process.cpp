// SPDX-License-Identifier: MIT
#include "platform/process.h"

void end_program(int status) {
    throw program_end{status};
}
