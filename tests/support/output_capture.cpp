// SPDX-License-Identifier: MIT
#include "support/output_capture.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace {

void flush_every_output() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

[[noreturn]] void fail(const char* what, int reason) {
    throw std::runtime_error(std::string("output capture: ") + what + ": " + std::strerror(reason));
}

std::FILE* temporary_file() {
    std::FILE* file = std::tmpfile();
    if (!file) {
        fail("cannot make a temporary file", errno);
    }
    return file;
}

// Points the descriptor at the file, and returns a duplicate of what it pointed at before.
int redirect(int descriptor, std::FILE* to) {
    flush_every_output();
    const int saved = dup(descriptor);
    if (saved < 0) {
        fail("cannot keep the stream's descriptor", errno);
    }
    if (dup2(fileno(to), descriptor) < 0) {
        const int reason = errno;
        close(saved);
        fail("cannot redirect the stream", reason);
    }
    return saved;
}

} // namespace

output_capture::output_capture(std::FILE* stream)
    : descriptor(fileno(stream)), written(temporary_file()),
      saved_descriptor(redirect(descriptor, written.get())) {}

output_capture::~output_capture() {
    restore();
}

void output_capture::restore() {
    if (saved_descriptor < 0) {
        return;
    }
    flush_every_output();
    dup2(saved_descriptor, descriptor);
    close(saved_descriptor);
    saved_descriptor = -1;
}

std::string output_capture::take() {
    restore();
    std::string text;
    char block[4096];
    std::rewind(written.get());
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, written.get())) > 0) {
        text.append(block, got);
    }
    return text;
}
