// SPDX-License-Identifier: MIT
#pragma once
// What the program writes to its standard output or error while a test runs a part of it. The
// stream's file descriptor is pointed at an unnamed temporary file from construction until the
// text is taken, so that writes by any means, child processes' included, are caught; stdio and
// the iostreams are flushed at both ends, so that nothing written before lands in the capture and
// nothing written during it is left behind in a buffer.

#include <cstdio>
#include <memory>
#include <string>

class output_capture {
  public:
    // stdout or stderr. Throws std::runtime_error when the stream cannot be redirected.
    explicit output_capture(std::FILE* stream);
    // Gives the stream its descriptor back if the text was never taken.
    ~output_capture();
    output_capture(const output_capture&) = delete;
    output_capture& operator=(const output_capture&) = delete;

    // Gives the stream its descriptor back and returns everything written since construction.
    std::string take();

  private:
    struct file_closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    void restore();

    int descriptor;
    std::unique_ptr<std::FILE, file_closer> written;
    int saved_descriptor; // -1 once restored
};
