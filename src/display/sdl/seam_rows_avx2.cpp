// SPDX-License-Identifier: MIT
#include "display/sdl/seam_rows_avx2.h"

#include "display/display.h"
#if SEAM_ROWS_WITH_AVX2
#include <immintrin.h>

namespace {

// The pmaddubsw order of an unpacked pair of rows: unpacklo takes pixels 0–1 of each 128-bit
// lane (0, 1 and 4, 5), unpackhi pixels 2–3 (2, 3 and 6, 7); each pixel's four channels are
// four pairs. Where column k of a group lands: which of the two vectors, and at which byte.
struct weight_place {
    size_t vector, byte;
};
weight_place place_of(size_t k) {
    return {(k % 4) / 2, (k / 4) * 16 + (k % 2) * 8};
}

// Each channel's a × w + b × (64 − w) + 32, over 64: pmulhrsw by 512 is (x + 32) >> 6.
static_assert(whole_weight == 64, "blend_bytes divides by 64");
__attribute__((target("avx2"))) __m256i blend_bytes(__m256i a, __m256i b, __m256i low_weights,
                                                    __m256i high_weights) {
    const __m256i by_512 = _mm256_set1_epi16(512);
    const __m256i low =
        _mm256_mulhrs_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), low_weights), by_512);
    const __m256i high =
        _mm256_mulhrs_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), high_weights), by_512);
    return _mm256_packus_epi16(low, high);
}

// The colours of eight indices 0–15 (the bits above are ignored): vpermd looks up eight at a
// time, so each half of the sixteen, chosen by bit 3.
__attribute__((target("avx2"))) __m256i look_up(__m256i low_colours, __m256i high_colours,
                                                __m256i indices) {
    const __m256 high_half = _mm256_castsi256_ps(_mm256_slli_epi32(indices, 28));
    return _mm256_castps_si256(_mm256_blendv_ps(
        _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(low_colours, indices)),
        _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(high_colours, indices)), high_half));
}

__attribute__((target("avx2"))) __m256i load(const void* from) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(from));
}

__attribute__((target("avx2"))) void store(void* into, __m256i pixels) {
    _mm256_storeu_si256(static_cast<__m256i*>(into), pixels);
}

} // namespace

bool machine_has_avx2() {
    return __builtin_cpu_supports("avx2");
}

avx2_row_converter::avx2_row_converter(const std::array<uint32_t, 16>& mapped,
                                       const std::vector<sample>& columns)
    : mapped_(mapped) {
    // At a scale of at least 1 a group takes at least seven columns, short of the row's end.
    groups_.reserve(columns.size() / 7 + 1);
    for (size_t column = 0; column < columns.size();) {
        column_group group{};
        group.column = static_cast<uint16_t>(column);
        group.picture_x = columns[column].first;
        for (size_t k = 0; k < avx2_group_px; ++k) {
            // Lanes past the group's columns repeat its last; the next group overwrites them.
            if (column < columns.size() &&
                columns[column].first + 1 - group.picture_x < avx2_group_px)
                ++column;
            const sample lane = columns[column - 1];
            group.offsets[k] = lane.first - group.picture_x;
            const weight_place place = place_of(k);
            for (size_t channel = 0; channel < 4; ++channel) {
                group.weights[place.vector][place.byte + 2 * channel] = lane.first_weight;
                group.weights[place.vector][place.byte + 2 * channel + 1] =
                    static_cast<uint8_t>(whole_weight - lane.first_weight);
            }
        }
        groups_.push_back(group);
    }
}

__attribute__((target("avx2"))) void avx2_row_converter::convert(const uint8_t* source,
                                                                 uint32_t* into) {
    // The row's colours once, eight at a time.
    const __m256i low_colours = load(mapped_.data());
    const __m256i high_colours = load(mapped_.data() + 8);
    for (size_t x = 0; x < display::frame_width_px; x += avx2_group_px)
        store(colours_.data() + x, look_up(low_colours, high_colours,
                                           _mm256_cvtepu8_epi32(_mm_loadl_epi64(
                                               reinterpret_cast<const __m128i*>(source + x)))));
    for (const column_group& group : groups_) {
        const __m256i offsets = load(group.offsets.data());
        const __m256i firsts =
            _mm256_permutevar8x32_epi32(load(colours_.data() + group.picture_x), offsets);
        const __m256i right_neighbours =
            _mm256_permutevar8x32_epi32(load(colours_.data() + group.picture_x + 1), offsets);
        store(into + group.column,
              blend_bytes(firsts, right_neighbours, load(group.weights[0].data()),
                          load(group.weights[1].data())));
    }
}

__attribute__((target("avx2"))) void blend_rows_avx2(const uint32_t* a, const uint32_t* b,
                                                     int a_weight, size_t count, uint32_t* into) {
    const __m256i weights =
        _mm256_set1_epi16(static_cast<int16_t>(a_weight | (whole_weight - a_weight) << 8));
    for (size_t i = 0; i < count; i += avx2_group_px)
        store(into + i, blend_bytes(load(a + i), load(b + i), weights, weights));
}

#endif
