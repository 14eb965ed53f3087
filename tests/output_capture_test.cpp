// SPDX-License-Identifier: MIT
#include "support/output_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>

// Text still buffered when a capture starts belongs to what came before it; text buffered when
// it is taken belongs to the capture, whichever way it was written.
TEST(output_capture_test, takes_what_was_written_during_it_and_nothing_else) {
    std::printf("written before the capture\n");
    output_capture captured_stdout(stdout);
    EXPECT_EQ(write(STDOUT_FILENO, "by the descriptor, ", 19), 19);
    std::printf("by stdio, ");
    std::cout << "by iostream";
    EXPECT_EQ(captured_stdout.take(), "by the descriptor, by stdio, by iostream");
}

TEST(output_capture_test, captures_of_both_streams_keep_their_own_text) {
    output_capture captured_stdout(stdout);
    output_capture captured_stderr(stderr);
    std::cout << "out";
    std::cerr << "error";
    EXPECT_EQ(captured_stderr.take(), "error");
    EXPECT_EQ(captured_stdout.take(), "out");
}
