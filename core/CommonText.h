// Text helpers shared by the whole program: character-counted cuts, removal of one
// character and the width and kana mapping. Text is UTF-8; a character counts as one
// whatever its CP932 width.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wq {

// The first count characters.
std::string LeftMbcs(const std::string& text, int32_t count);
// text without every occurrence of the character that character starts with; only whole
// characters match.
std::string DeleteMbcsChar(const std::string& text, const std::string& character);
// The character mapping with LCMAP_* flags.
std::string ConvertCharType(uint32_t flags, const std::string& text);
// The first row in [first, end) one of whose columns contains text; -1 when none does.
int32_t FindListRow(const std::vector<std::vector<std::string>>& rows, const std::string& text, int32_t first,
                    int32_t end);

}  // namespace wq
