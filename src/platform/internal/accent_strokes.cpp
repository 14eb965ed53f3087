// SPDX-License-Identifier: MIT
#include "platform/internal/accent_strokes.h"

// The marks are drawn as the Hershey glyphs are: single strokes, and dots as the small diamonds
// of its i and its full stop. Those above stand three units clear of the letter, which leaves a
// pixel between them at the lesson's sizes, and are four or five high, so that over a small
// letter they reach about the capitals' height.

namespace {

constexpr stroked_point lift = pen_lift;

template <std::size_t count>
constexpr accent_mark mark(mark_place place, const stroked_point (&points)[count]) {
    return {place, std::span<const stroked_point>(points, count)};
}

constexpr stroked_point acute_points[] = {{-1, -3}, {3, -8}};
constexpr stroked_point grave_points[] = {{1, -3}, {-3, -8}};
constexpr stroked_point circumflex_points[] = {{-4, -3}, {0, -7}, {4, -3}};
constexpr stroked_point caron_points[] = {{-4, -7}, {0, -3}, {4, -7}};
constexpr stroked_point breve_points[] = {{-4, -7}, {-3, -5}, {-1, -4}, {1, -4}, {3, -5}, {4, -7}};
constexpr stroked_point macron_points[] = {{-4, -5}, {4, -5}};
constexpr stroked_point tilde_points[] = {{-5, -4}, {-4, -6}, {-3, -7}, {-2, -7}, {-1, -6},
                                          {1, -4},  {2, -3},  {3, -3},  {4, -4},  {5, -6}};
constexpr stroked_point diaeresis_points[] = {{-3, -6}, {-4, -5}, {-3, -4}, {-2, -5},
                                              {-3, -6}, lift,     {3, -6},  {2, -5},
                                              {3, -4},  {4, -5},  {3, -6}};
constexpr stroked_point dot_above_points[] = {{0, -6}, {-1, -5}, {0, -4}, {1, -5}, {0, -6}};
constexpr stroked_point ring_points[] = {{-1, -3}, {1, -3},  {2, -4},  {2, -6}, {1, -7},
                                         {-1, -7}, {-2, -6}, {-2, -4}, {-1, -3}};
constexpr stroked_point double_acute_points[] = {{-4, -3}, {-1, -8}, lift, {1, -3}, {4, -8}};
constexpr stroked_point comma_above_points[] = {{-1, -4}, {0, -3},  {1, -4}, {0, -5},
                                                {-1, -4}, {-1, -6}, {1, -8}};
constexpr stroked_point cedilla_points[] = {{0, 0}, {0, 2}, {2, 3}, {2, 5}, {1, 6}, {-2, 6}};
constexpr stroked_point ogonek_points[] = {{0, 0}, {-2, 2}, {-3, 4}, {-2, 6}, {0, 6}, {1, 5}};
constexpr stroked_point comma_below_points[] = {{1, 3}, {0, 4}, {-1, 3}, {0, 2},
                                                {1, 3}, {1, 5}, {-1, 7}};
// The marks through a letter are drawn about the point the letter's entry names.
constexpr stroked_point stroke_points[] = {{-3, 2}, {3, -2}};
constexpr stroked_point bar_points[] = {{-3, 0}, {3, 0}};
constexpr stroked_point bar_wide_points[] = {{-10, 0}, {10, 0}};
// The caron of ď ľ ť Ľ, written as an apostrophe beside the tall stem; from its top.
constexpr stroked_point caron_beside_points[] = {{1, 0}, {-1, 4}};
constexpr stroked_point middle_dot_points[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}};
// Across the whole of o and of O, from below the left to above the right.
constexpr stroked_point slash_small_points[] = {{-7, 10}, {8, -6}};
constexpr stroked_point slash_capital_points[] = {{-9, 11}, {9, -14}};

constexpr accent_mark acute = mark(mark_place::above, acute_points);
constexpr accent_mark grave = mark(mark_place::above, grave_points);
constexpr accent_mark circumflex = mark(mark_place::above, circumflex_points);
constexpr accent_mark caron = mark(mark_place::above, caron_points);
constexpr accent_mark breve = mark(mark_place::above, breve_points);
constexpr accent_mark macron = mark(mark_place::above, macron_points);
constexpr accent_mark tilde = mark(mark_place::above, tilde_points);
constexpr accent_mark diaeresis = mark(mark_place::above, diaeresis_points);
constexpr accent_mark dot_above = mark(mark_place::above, dot_above_points);
constexpr accent_mark ring = mark(mark_place::above, ring_points);
constexpr accent_mark double_acute = mark(mark_place::above, double_acute_points);
constexpr accent_mark comma_above = mark(mark_place::above, comma_above_points);
constexpr accent_mark cedilla = mark(mark_place::below, cedilla_points);
constexpr accent_mark ogonek = mark(mark_place::below, ogonek_points);
constexpr accent_mark comma_below = mark(mark_place::below, comma_below_points);
constexpr accent_mark stroke = mark(mark_place::through, stroke_points);
constexpr accent_mark bar = mark(mark_place::through, bar_points);
constexpr accent_mark bar_wide = mark(mark_place::through, bar_wide_points);
constexpr accent_mark caron_beside = mark(mark_place::through, caron_beside_points);
constexpr accent_mark middle_dot = mark(mark_place::through, middle_dot_points);
constexpr accent_mark slash_small = mark(mark_place::through, slash_small_points);
constexpr accent_mark slash_capital = mark(mark_place::through, slash_capital_points);

constexpr composed_letter letter(char32_t code, char base, const accent_mark& accent, int8_t dx = 0,
                                 int8_t dy = 0) {
    return {code, base, base_form::whole, &accent, dx, dy};
}

constexpr composed_letter dotless_letter(char32_t code, char base, const accent_mark& accent) {
    return {code, base, base_form::dotless, &accent, 0, 0};
}

constexpr composed_letter dotless_letter(char32_t code, char base) {
    return {code, base, base_form::dotless, nullptr, 0, 0};
}

constexpr composed_letter as_base(char32_t code, char base) {
    return {code, base, base_form::whole, nullptr, 0, 0};
}

// The letters of Latin-1 and Latin Extended-A that are a letter and a mark, with ı, and the
// signs that look as a Hershey glyph does.
constexpr composed_letter letters[] = {
    as_base(0x00A0, ' '),                       // nbsp
    letter(0x00C0, 'A', grave),                 // À
    letter(0x00C1, 'A', acute),                 // Á
    letter(0x00C2, 'A', circumflex),            // Â
    letter(0x00C3, 'A', tilde),                 // Ã
    letter(0x00C4, 'A', diaeresis),             // Ä
    letter(0x00C5, 'A', ring),                  // Å
    letter(0x00C7, 'C', cedilla),               // Ç
    letter(0x00C8, 'E', grave),                 // È
    letter(0x00C9, 'E', acute),                 // É
    letter(0x00CA, 'E', circumflex),            // Ê
    letter(0x00CB, 'E', diaeresis),             // Ë
    letter(0x00CC, 'I', grave),                 // Ì
    letter(0x00CD, 'I', acute),                 // Í
    letter(0x00CE, 'I', circumflex),            // Î
    letter(0x00CF, 'I', diaeresis),             // Ï
    letter(0x00D0, 'D', bar, -7, -1),           // Ð
    letter(0x00D1, 'N', tilde),                 // Ñ
    letter(0x00D2, 'O', grave),                 // Ò
    letter(0x00D3, 'O', acute),                 // Ó
    letter(0x00D4, 'O', circumflex),            // Ô
    letter(0x00D5, 'O', tilde),                 // Õ
    letter(0x00D6, 'O', diaeresis),             // Ö
    letter(0x00D8, 'O', slash_capital),         // Ø
    letter(0x00D9, 'U', grave),                 // Ù
    letter(0x00DA, 'U', acute),                 // Ú
    letter(0x00DB, 'U', circumflex),            // Û
    letter(0x00DC, 'U', diaeresis),             // Ü
    letter(0x00DD, 'Y', acute),                 // Ý
    letter(0x00E0, 'a', grave),                 // à
    letter(0x00E1, 'a', acute),                 // á
    letter(0x00E2, 'a', circumflex),            // â
    letter(0x00E3, 'a', tilde),                 // ã
    letter(0x00E4, 'a', diaeresis),             // ä
    letter(0x00E5, 'a', ring),                  // å
    letter(0x00E7, 'c', cedilla),               // ç
    letter(0x00E8, 'e', grave),                 // è
    letter(0x00E9, 'e', acute),                 // é
    letter(0x00EA, 'e', circumflex),            // ê
    letter(0x00EB, 'e', diaeresis),             // ë
    dotless_letter(0x00EC, 'i', grave),         // ì
    dotless_letter(0x00ED, 'i', acute),         // í
    dotless_letter(0x00EE, 'i', circumflex),    // î
    dotless_letter(0x00EF, 'i', diaeresis),     // ï
    letter(0x00F1, 'n', tilde),                 // ñ
    letter(0x00F2, 'o', grave),                 // ò
    letter(0x00F3, 'o', acute),                 // ó
    letter(0x00F4, 'o', circumflex),            // ô
    letter(0x00F5, 'o', tilde),                 // õ
    letter(0x00F6, 'o', diaeresis),             // ö
    letter(0x00F8, 'o', slash_small),           // ø
    letter(0x00F9, 'u', grave),                 // ù
    letter(0x00FA, 'u', acute),                 // ú
    letter(0x00FB, 'u', circumflex),            // û
    letter(0x00FC, 'u', diaeresis),             // ü
    letter(0x00FD, 'y', acute),                 // ý
    letter(0x00FF, 'y', diaeresis),             // ÿ
    letter(0x0100, 'A', macron),                // Ā
    letter(0x0101, 'a', macron),                // ā
    letter(0x0102, 'A', breve),                 // Ă
    letter(0x0103, 'a', breve),                 // ă
    letter(0x0104, 'A', ogonek, 7, 0),          // Ą
    letter(0x0105, 'a', ogonek, 6, 0),          // ą
    letter(0x0106, 'C', acute),                 // Ć
    letter(0x0107, 'c', acute),                 // ć
    letter(0x0108, 'C', circumflex),            // Ĉ
    letter(0x0109, 'c', circumflex),            // ĉ
    letter(0x010A, 'C', dot_above),             // Ċ
    letter(0x010B, 'c', dot_above),             // ċ
    letter(0x010C, 'C', caron),                 // Č
    letter(0x010D, 'c', caron),                 // č
    letter(0x010E, 'D', caron),                 // Ď
    letter(0x010F, 'd', caron_beside, 9, -12),  // ď
    letter(0x0110, 'D', bar, -7, -1),           // Đ
    letter(0x0111, 'd', bar, 6, -9),            // đ
    letter(0x0112, 'E', macron),                // Ē
    letter(0x0113, 'e', macron),                // ē
    letter(0x0114, 'E', breve),                 // Ĕ
    letter(0x0115, 'e', breve),                 // ĕ
    letter(0x0116, 'E', dot_above),             // Ė
    letter(0x0117, 'e', dot_above),             // ė
    letter(0x0118, 'E', ogonek, 4, 0),          // Ę
    letter(0x0119, 'e', ogonek, 2, 0),          // ę
    letter(0x011A, 'E', caron),                 // Ě
    letter(0x011B, 'e', caron),                 // ě
    letter(0x011C, 'G', circumflex),            // Ĝ
    letter(0x011D, 'g', circumflex),            // ĝ
    letter(0x011E, 'G', breve),                 // Ğ
    letter(0x011F, 'g', breve),                 // ğ
    letter(0x0120, 'G', dot_above),             // Ġ
    letter(0x0121, 'g', dot_above),             // ġ
    letter(0x0122, 'G', comma_below),           // Ģ
    letter(0x0123, 'g', comma_above),           // ģ
    letter(0x0124, 'H', circumflex),            // Ĥ
    letter(0x0125, 'h', circumflex),            // ĥ
    letter(0x0126, 'H', bar_wide, 0, -7),       // Ħ
    letter(0x0127, 'h', bar, -5, -9),           // ħ
    letter(0x0128, 'I', tilde),                 // Ĩ
    dotless_letter(0x0129, 'i', tilde),         // ĩ
    letter(0x012A, 'I', macron),                // Ī
    dotless_letter(0x012B, 'i', macron),        // ī
    letter(0x012C, 'I', breve),                 // Ĭ
    dotless_letter(0x012D, 'i', breve),         // ĭ
    letter(0x012E, 'I', ogonek),                // Į
    letter(0x012F, 'i', ogonek),                // į
    letter(0x0130, 'I', dot_above),             // İ
    dotless_letter(0x0131, 'i'),                // ı
    letter(0x0134, 'J', circumflex),            // Ĵ
    dotless_letter(0x0135, 'j', circumflex),    // ĵ
    letter(0x0136, 'K', comma_below),           // Ķ
    letter(0x0137, 'k', comma_below),           // ķ
    letter(0x0139, 'L', acute),                 // Ĺ
    letter(0x013A, 'l', acute),                 // ĺ
    letter(0x013B, 'L', comma_below),           // Ļ
    letter(0x013C, 'l', comma_below),           // ļ
    letter(0x013D, 'L', caron_beside, -2, -12), // Ľ
    letter(0x013E, 'l', caron_beside, 3, -12),  // ľ
    letter(0x013F, 'L', middle_dot, 1, -1),     // Ŀ
    letter(0x0140, 'l', middle_dot, 4, -1),     // ŀ
    letter(0x0141, 'L', stroke, -6, -1),        // Ł
    letter(0x0142, 'l', stroke, 0, -2),         // ł
    letter(0x0143, 'N', acute),                 // Ń
    letter(0x0144, 'n', acute),                 // ń
    letter(0x0145, 'N', comma_below),           // Ņ
    letter(0x0146, 'n', comma_below),           // ņ
    letter(0x0147, 'N', caron),                 // Ň
    letter(0x0148, 'n', caron),                 // ň
    letter(0x014C, 'O', macron),                // Ō
    letter(0x014D, 'o', macron),                // ō
    letter(0x014E, 'O', breve),                 // Ŏ
    letter(0x014F, 'o', breve),                 // ŏ
    letter(0x0150, 'O', double_acute),          // Ő
    letter(0x0151, 'o', double_acute),          // ő
    letter(0x0154, 'R', acute),                 // Ŕ
    letter(0x0155, 'r', acute),                 // ŕ
    letter(0x0156, 'R', comma_below),           // Ŗ
    letter(0x0157, 'r', comma_below, -4, 0),    // ŗ
    letter(0x0158, 'R', caron),                 // Ř
    letter(0x0159, 'r', caron),                 // ř
    letter(0x015A, 'S', acute),                 // Ś
    letter(0x015B, 's', acute),                 // ś
    letter(0x015C, 'S', circumflex),            // Ŝ
    letter(0x015D, 's', circumflex),            // ŝ
    letter(0x015E, 'S', cedilla),               // Ş
    letter(0x015F, 's', cedilla),               // ş
    letter(0x0160, 'S', caron),                 // Š
    letter(0x0161, 's', caron),                 // š
    letter(0x0162, 'T', cedilla),               // Ţ
    letter(0x0163, 't', cedilla, 1, 0),         // ţ
    letter(0x0164, 'T', caron),                 // Ť
    letter(0x0165, 't', caron_beside, 3, -12),  // ť
    letter(0x0166, 'T', bar, 0, -1),            // Ŧ
    letter(0x0167, 't', bar, 0, 1),             // ŧ
    letter(0x0168, 'U', tilde),                 // Ũ
    letter(0x0169, 'u', tilde),                 // ũ
    letter(0x016A, 'U', macron),                // Ū
    letter(0x016B, 'u', macron),                // ū
    letter(0x016C, 'U', breve),                 // Ŭ
    letter(0x016D, 'u', breve),                 // ŭ
    letter(0x016E, 'U', ring),                  // Ů
    letter(0x016F, 'u', ring),                  // ů
    letter(0x0170, 'U', double_acute),          // Ű
    letter(0x0171, 'u', double_acute),          // ű
    letter(0x0172, 'U', ogonek, 2, 0),          // Ų
    letter(0x0173, 'u', ogonek, 6, 0),          // ų
    letter(0x0174, 'W', circumflex),            // Ŵ
    letter(0x0175, 'w', circumflex),            // ŵ
    letter(0x0176, 'Y', circumflex),            // Ŷ
    letter(0x0177, 'y', circumflex),            // ŷ
    letter(0x0178, 'Y', diaeresis),             // Ÿ
    letter(0x0179, 'Z', acute),                 // Ź
    letter(0x017A, 'z', acute),                 // ź
    letter(0x017B, 'Z', dot_above),             // Ż
    letter(0x017C, 'z', dot_above),             // ż
    letter(0x017D, 'Z', caron),                 // Ž
    letter(0x017E, 'z', caron),                 // ž
    as_base(0x2013, '-'),                       // –
    as_base(0x2019, '\''),                      // ’
};

// The signs drawn whole, in the Hershey glyphs' units: small letters stand from -5 to the
// baseline at 9, descenders reach 16.

// ¡ inverted exclamation mark: the Hershey ! turned about
constexpr stroked_point inverted_exclamation_points[] = {{0, -5}, {-1, -4}, {0, -3}, {1, -4},
                                                         {0, -5}, lift,     {0, 2},  {0, 16}};
// « left guillemet
constexpr stroked_point left_guillemet_points[] = {{0, -2}, {-4, 2}, {0, 6}, lift,
                                                   {5, -2}, {1, 2},  {5, 6}};
// » right guillemet
constexpr stroked_point right_guillemet_points[] = {{-5, -2}, {-1, 2}, {-5, 6}, lift,
                                                    {0, -2},  {4, 2},  {0, 6}};
// ¿ inverted question mark: the Hershey ? turned about
constexpr stroked_point inverted_question_points[] = {
    {0, -3},  {1, -4},  {0, -5},  {-1, -4}, {0, -3},  lift,    {0, 2},  {0, 5},  {-4, 7}, {-5, 8},
    {-6, 10}, {-6, 12}, {-5, 14}, {-4, 15}, {-2, 16}, {2, 16}, {4, 15}, {5, 14}, {6, 12}, {6, 11}};
// Æ capital AE
constexpr stroked_point capital_ae_points[] = {{-10, 9}, {0, -12}, {10, -12}, lift,    {0, -12},
                                               {0, 9},   {10, 9},  lift,      {0, -2}, {8, -2},
                                               lift,     {-7, 2},  {0, 2}};
// ß sharp s
constexpr stroked_point sharp_s_points[] = {{-6, 9},  {-6, -6}, {-5, -9}, {-4, -11}, {-2, -12},
                                            {1, -12}, {3, -11}, {4, -10}, {5, -8},   {5, -6},
                                            {4, -4},  {1, -3},  {4, -2},  {6, 0},    {7, 2},
                                            {7, 5},   {6, 7},   {4, 9},   {1, 9},    {-1, 8}};
// æ small ae
constexpr stroked_point small_ae_points[] = {
    {0, -2}, {-2, -4}, {-3, -5}, {-5, -5}, {-7, -4}, {-8, -2}, {-9, 1}, {-9, 3}, {-8, 6}, {-7, 8},
    {-5, 9}, {-3, 9},  {-2, 8},  {0, 6},   lift,     {0, 1},   {9, 1},  {9, -1}, {8, -3}, {7, -4},
    {5, -5}, {3, -5},  {1, -4},  {0, -2},  {0, 6},   {1, 8},   {3, 9},  {6, 9},  {8, 8},  {9, 6}};
// Œ capital OE
constexpr stroked_point capital_oe_points[] = {
    {1, -12}, {-3, -12}, {-5, -11}, {-7, -9}, {-8, -7}, {-9, -4}, {-9, 1}, {-8, 4},
    {-7, 6},  {-5, 8},   {-3, 9},   {1, 9},   lift,     {1, -12}, {1, 9},  lift,
    {1, -12}, {10, -12}, lift,      {1, -2},  {8, -2},  lift,     {1, 9},  {10, 9}};
// œ small oe
constexpr stroked_point small_oe_points[] = {
    {-3, -5}, {-5, -5}, {-7, -4}, {-8, -2}, {-9, 1}, {-9, 3},  {-8, 6},  {-7, 8},
    {-5, 9},  {-3, 9},  {-1, 8},  {0, 6},   {0, -2}, {-1, -4}, {-3, -5}, lift,
    {0, 1},   {9, 1},   {9, -1},  {8, -3},  {7, -4}, {5, -5},  {3, -5},  {1, -4},
    {0, -2},  lift,     {0, 6},   {1, 8},   {3, 9},  {6, 9},   {8, 8},   {9, 6}};
// ‘ left single quotation mark: the Hershey ' turned about
constexpr stroked_point left_single_quote_points[] = {{0, -8},  {1, -7},  {0, -6}, {-1, -7},
                                                      {-1, -9}, {0, -11}, {1, -12}};
// “ left double quotation mark
constexpr stroked_point left_double_quote_points[] = {
    {-3, -8}, {-2, -7}, {-3, -6}, {-4, -7}, {-4, -9}, {-3, -11}, {-2, -12}, lift,
    {3, -8},  {4, -7},  {3, -6},  {2, -7},  {2, -9},  {3, -11},  {4, -12}};
// ” right double quotation mark: two Hershey '
constexpr stroked_point right_double_quote_points[] = {
    {-3, -10}, {-4, -11}, {-3, -12}, {-2, -11}, {-2, -9}, {-3, -7}, {-4, -6}, lift,
    {3, -10},  {2, -11},  {3, -12},  {4, -11},  {4, -9},  {3, -7},  {2, -6}};
// „ low double quotation mark: two Hershey commas
constexpr stroked_point low_double_quote_points[] = {{-2, 5}, {-3, 6}, {-4, 5}, {-3, 4}, {-2, 5},
                                                     {-2, 7}, {-4, 9}, lift,    {4, 5},  {3, 6},
                                                     {2, 5},  {3, 4},  {4, 5},  {4, 7},  {2, 9}};
// … ellipsis: three Hershey full stops
constexpr stroked_point ellipsis_points[] = {{-6, 4}, {-7, 5}, {-6, 6}, {-5, 5}, {-6, 4}, lift,
                                             {0, 4},  {-1, 5}, {0, 6},  {1, 5},  {0, 4},  lift,
                                             {6, 4},  {5, 5},  {6, 6},  {7, 5},  {6, 4}};

template <std::size_t count>
constexpr drawn_sign sign(char32_t code, int8_t left, int8_t right,
                          const stroked_point (&points)[count]) {
    return {code, left, right, std::span<const stroked_point>(points, count)};
}

constexpr drawn_sign signs[] = {
    sign(0x00A1, -5, 5, inverted_exclamation_points),
    sign(0x00AB, -7, 8, left_guillemet_points),
    sign(0x00BB, -8, 7, right_guillemet_points),
    sign(0x00BF, -9, 9, inverted_question_points),
    sign(0x00C6, -12, 12, capital_ae_points),
    sign(0x00DF, -9, 10, sharp_s_points),
    sign(0x00E6, -12, 12, small_ae_points),
    sign(0x0152, -12, 13, capital_oe_points),
    sign(0x0153, -12, 12, small_oe_points),
    sign(0x2018, -5, 5, left_single_quote_points),
    sign(0x201C, -7, 7, left_double_quote_points),
    sign(0x201D, -7, 7, right_double_quote_points),
    sign(0x201E, -7, 7, low_double_quote_points),
    sign(0x2026, -10, 10, ellipsis_points),
};

} // namespace

const std::span<const composed_letter> composed_letters = letters;
const std::span<const drawn_sign> drawn_signs = signs;
