// SPDX-License-Identifier: MIT
#include "map/show_map.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "language/language_in_use.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/memory.h"
#include "platform/process.h"

// The file's layout and what is refused: docs/map-file.md.

namespace {

constexpr size_t header_bytes = 27;
constexpr int strip_count = 5;
constexpr int16_t single_block_max_y = 200;

struct map_layout {
    int blocks;
    int rows_per_block;
    uint16_t block_bytes;
};

map_file_header decode_header(const uint8_t* raw) {
    map_file_header header{};
    std::memcpy(header.unused, raw, 2);
    header.palette_size = raw[2];
    std::memcpy(header.palette_colours, raw + 3, 16);
    header.max_x = static_cast<int16_t>(raw[19] | raw[20] << 8);
    header.max_y = static_cast<int16_t>(raw[21] | raw[22] << 8);
    header.data_offset = static_cast<int32_t>(static_cast<uint32_t>(raw[23]) | raw[24] << 8 |
                                              raw[25] << 16 | static_cast<uint32_t>(raw[26]) << 24);
    return header;
}

map_layout layout_of(const map_file_header& header) {
    if (header.max_y <= single_block_max_y) {
        return {1, header.max_y + 1, imagesize(0, 0, header.max_x, header.max_y)};
    }
    const int strip_height = (header.max_y + 1) / strip_count;
    return {strip_count, strip_height + 1, imagesize(0, 0, header.max_x, strip_height)};
}

// The message names the path that was read: a stray map in the current directory is taken
// before the installed one. The fault is told in the lesson's language, the path as it is.
[[noreturn]] void refuse_map(std::FILE* file, const std::string& path, const char* fault) {
    if (file) {
        close_file(file);
    }
    closegraph();
    const std::string message = path + ": " + fault;
    std::fprintf(stderr, "%s\n", message.c_str());
    show_ending_message(message.c_str());
    end_program(2);
}

// The map viewer's own words, as the PC lesson had them, in every language.
[[noreturn]] void out_of_heap() {
    closegraph();
    write_stdout("Mapview> Out of heap space.\n");
    write_stdout("Mapview> Press any key to abort");
    read_terminal_key();
    show_ending_message("Mapview> Out of heap space.");
    end_program(12);
}

// The faults that would make the picture wrong or the reads run past the file, found before
// anything is drawn.
const char* header_fault(const map_file_header& header, int64_t length_bytes) {
    const lesson_texts& errors = lesson_texts_in_use();
    if (header.max_x < 0 || header.max_x >= screen_width_px) {
        return errors.map_too_wide;
    }
    if (header.max_y < 0 || header.max_y >= screen_height_px) {
        return errors.map_too_tall;
    }
    if (header.data_offset < 0) {
        return errors.map_offset_negative;
    }
    // What a header of zeros announces: a picture made of the header's own bytes.
    if (header.data_offset < static_cast<int32_t>(header_bytes)) {
        return errors.map_data_in_header;
    }
    const map_layout layout = layout_of(header);
    if (length_bytes < int64_t{header.data_offset} + int64_t{layout.blocks} * layout.block_bytes) {
        return errors.map_picture_cut_short;
    }
    return nullptr;
}

constexpr size_t block_head_bytes = 4;

// A block's own width and height, in its first four bytes, decide how much putimage reads;
// they must not claim more than the buffer holds.
bool block_fits_buffer(const void* block, uint16_t buffer_bytes) {
    const auto* bytes = static_cast<const uint8_t*>(block);
    const int last_x = bytes[0] | bytes[1] << 8;
    const int last_y = bytes[2] | bytes[3] << 8;
    return imagesize(0, 0, last_x, last_y) <= buffer_bytes;
}

// Every block's head names the picture's width and its strip's rows, so a file whose blocks are
// zeros, or lie elsewhere than the header says, is refused before its first strip is drawn.
const char* blocks_fault(std::FILE* file, const map_file_header& header, const map_layout& layout) {
    const lesson_texts& errors = lesson_texts_in_use();
    const uint8_t expected[block_head_bytes] = {
        static_cast<uint8_t>(header.max_x), static_cast<uint8_t>(header.max_x >> 8),
        static_cast<uint8_t>(layout.rows_per_block - 1),
        static_cast<uint8_t>((layout.rows_per_block - 1) >> 8)};
    for (int i = 0; i < layout.blocks; ++i) {
        uint8_t head[block_head_bytes];
        const int64_t at = int64_t{header.data_offset} + int64_t{i} * layout.block_bytes;
        if (!seek_from_start(file, at) ||
            read_bytes(file, head, block_head_bytes) != block_head_bytes) {
            return errors.map_unreadable;
        }
        if (std::memcmp(head, expected, block_head_bytes) != 0) {
            return errors.map_block_misshapen;
        }
    }
    return nullptr;
}

void draw_blocks(std::FILE* file, const std::string& path, const map_layout& layout) {
    int top = 0;
    for (int i = 0; i < layout.blocks; ++i, top += layout.rows_per_block) {
        strip_buffers[i] = heap_allocate(layout.block_bytes);
        if (!strip_buffers[i]) {
            close_file(file);
            out_of_heap();
        }
        const bool whole =
            read_bytes(file, strip_buffers[i], layout.block_bytes) == layout.block_bytes;
        const bool fits = whole && block_fits_buffer(strip_buffers[i], layout.block_bytes);
        if (fits) {
            putimage(0, top, strip_buffers[i], COPY_PUT);
        }
        heap_release(strip_buffers[i]);
        strip_buffers[i] = nullptr;
        if (!whole) {
            refuse_map(file, path, lesson_texts_in_use().map_unreadable);
        }
        if (!fits) {
            refuse_map(file, path, lesson_texts_in_use().map_block_misshapen);
        }
    }
}

} // namespace

void show_map() {
    std::string path = map_file_name;
    std::FILE* file = open_data_file(map_file_name, &path);
    if (!file) {
        refuse_map(nullptr, path, lesson_texts_in_use().map_not_opened);
    }
    uint8_t raw[header_bytes];
    if (read_bytes(file, raw, header_bytes) != header_bytes) {
        refuse_map(file, path, lesson_texts_in_use().map_header_cut_short);
    }
    map_header = decode_header(raw);
    if (const char* fault = header_fault(map_header, file_length(file))) {
        refuse_map(file, path, fault);
    }
    if (const char* fault = blocks_fault(file, map_header, layout_of(map_header))) {
        refuse_map(file, path, fault);
    }

    palettetype palette{};
    palette.size = map_header.palette_size;
    std::memcpy(palette.colors, map_header.palette_colours, 16);
    setallpalette(palette);

    if (!seek_from_start(file, map_header.data_offset)) {
        refuse_map(file, path, lesson_texts_in_use().map_data_unreachable);
    }
    draw_blocks(file, path, layout_of(map_header));
    close_file(file);
}
