// SPDX-License-Identifier: MIT
#include "language/answer_folding.h"

#include "language/utf8_reading.h"

namespace {

// Code points from first to last that fold alike, capitals and small letters mixed.
struct folding_run {
    char32_t first;
    char32_t last;
    const char* folded;
};

// Latin-1's letters, × and ÷ left out, then Latin Extended-A, whose capitals and small letters
// alternate.
constexpr folding_run folding_runs[] = {
    {U'À', U'Å', "a"},  {U'Æ', U'Æ', "ae"}, {U'Ç', U'Ç', "c"},  {U'È', U'Ë', "e"},
    {U'Ì', U'Ï', "i"},  {U'Ð', U'Ð', "d"},  {U'Ñ', U'Ñ', "n"},  {U'Ò', U'Ö', "o"},
    {U'Ø', U'Ø', "o"},  {U'Ù', U'Ü', "u"},  {U'Ý', U'Ý', "y"},  {U'Þ', U'Þ', "th"},
    {U'ß', U'ß', "ss"}, {U'à', U'å', "a"},  {U'æ', U'æ', "ae"}, {U'ç', U'ç', "c"},
    {U'è', U'ë', "e"},  {U'ì', U'ï', "i"},  {U'ð', U'ð', "d"},  {U'ñ', U'ñ', "n"},
    {U'ò', U'ö', "o"},  {U'ø', U'ø', "o"},  {U'ù', U'ü', "u"},  {U'ý', U'ý', "y"},
    {U'þ', U'þ', "th"}, {U'ÿ', U'ÿ', "y"},  {U'Ā', U'ą', "a"},  {U'Ć', U'č', "c"},
    {U'Ď', U'đ', "d"},  {U'Ē', U'ě', "e"},  {U'Ĝ', U'ģ', "g"},  {U'Ĥ', U'ħ', "h"},
    {U'Ĩ', U'ı', "i"},  {U'Ĳ', U'ĳ', "ij"}, {U'Ĵ', U'ĵ', "j"},  {U'Ķ', U'ĸ', "k"},
    {U'Ĺ', U'ł', "l"},  {U'Ń', U'ŋ', "n"},  {U'Ō', U'ő', "o"},  {U'Œ', U'œ', "oe"},
    {U'Ŕ', U'ř', "r"},  {U'Ś', U'š', "s"},  {U'Ţ', U'ŧ', "t"},  {U'Ũ', U'ų', "u"},
    {U'Ŵ', U'ŵ', "w"},  {U'Ŷ', U'Ÿ', "y"},  {U'Ź', U'ž', "z"},  {U'ſ', U'ſ', "s"},
};

const char* folded_letter(char32_t code_point) {
    for (const folding_run& run : folding_runs) {
        if (code_point >= run.first && code_point <= run.last) {
            return run.folded;
        }
    }
    return nullptr;
}

} // namespace

std::string folded_answer(std::string_view text) {
    const std::string terminated(text);
    std::string folded;
    for (const char* at = terminated.c_str(); *at;) {
        const char* const start = at;
        const char32_t code_point = next_code_point(at);
        if (code_point >= 'A' && code_point <= 'Z') {
            folded += static_cast<char>(code_point - 'A' + 'a');
        } else if (const char* letter = folded_letter(code_point)) {
            folded += letter;
        } else {
            folded.append(start, at);
        }
    }
    return folded;
}
