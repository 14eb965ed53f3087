// SPDX-License-Identifier: MIT
// Writes the lesson's pictures under the repository root given, after a change that alters
// what the lesson shows: continents_screens ROOT (the build's "screens" target does this).
// A picture whose file already holds the same pixels is left as it is, so that only the
// pictures that changed show in the commit. The learner's script they are made with goes beside
// them.

#include <cstdio>
#include <exception>
#include <fstream>

#include "lesson_pictures.h"
#include "script_json.h"

namespace {

bool holds_the_same_pixels(const std::string& path, const rgb_image& image) {
    std::string error;
    const std::optional<rgb_image> kept = read_rgb_png(path, error);
    return kept && *kept == image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: continents_screens REPOSITORY_ROOT\n");
        return 2;
    }
    try {
        for (const named_picture& picture : make_lesson_pictures()) {
            const std::string path = std::string(argv[1]) + "/" + picture.path;
            if (holds_the_same_pixels(path, picture.image)) {
                std::printf("%s: unchanged\n", path.c_str());
                continue;
            }
            if (!write_rgb_png(path, picture.image)) {
                std::fprintf(stderr, "continents_screens: cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
        }
        const std::string path = std::string(argv[1]) + "/" + script_json_path;
        std::ofstream script(path);
        script << script_json(script_the_lesson());
        if (!script.flush()) {
            std::fprintf(stderr, "continents_screens: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "continents_screens: %s\n", failure.what());
        return 1;
    }
    return 0;
}
