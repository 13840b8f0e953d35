// The search-text encoding of the platform's encoded columns (names beginning "CmEN16_"):
// each UTF-16 code unit of the text becomes "U" and four upper-case hex digits. The alphabet
// holds no quote, "%", "_" or "\", so an encoded text can stand inside a LIKE literal, and
// every unit starts with the one letter that no digit group contains, so a pattern can only
// match whole units.
#pragma once

#include <string>
#include <string_view>

namespace wq {

// Bytes that are not UTF-8 are encoded as U+FFFD.
std::string TarnBpStringEncode16(std::string_view utf8);
// False (and out empty) when the text is not an encoded text; a surrogate pair decodes to
// one character.
bool TarnBpStringDecode16(std::string_view encoded, std::string& utf8);

}  // namespace wq
