// The CP932 (Windows Shift_JIS) helper family. Text inside the program is UTF-8, but
// every length, capacity, position and cut the business rules speak of counts CP932
// bytes: 1 for ASCII and half-width katakana, 2 for everything else. These helpers do all
// of that counting, cut only on character boundaries, and convert to and from CP932.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wq {

// A character that CP932 cannot hold; the message names it ("U+301C '〜'").
class Cp932Error : public std::runtime_error {
public:
    Cp932Error(const std::string& message, char32_t character)
        : std::runtime_error(message), character_(character) {}
    char32_t Character() const { return character_; }

private:
    char32_t character_;
};

// Decodes the UTF-8 character at pos and returns its length in bytes (at least 1). A byte
// that starts no valid sequence is returned as U+FFFD with length 1, so a walk over
// damaged text always moves on.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp);
std::string EncodeUtf8(char32_t cp);
// How many bytes from pos on start no valid UTF-8 character, one after the other, counting
// at most max: 0 when a character (U+FFFD itself too) starts at pos.
size_t DamagedUtf8Length(std::string_view text, size_t pos, size_t max);

// Bytes the character takes in CP932. A character CP932 cannot hold counts 2, the width
// it would most likely be given by whoever has to replace it.
int Cp932CharWidth(char32_t cp);
bool IsHalfWidthKatakana(char32_t cp);

// Bytes the whole text takes in CP932.
size_t Cp932Width(std::string_view text);

// The longest head of text that fits in maxBytes CP932 bytes without splitting a
// character. The rest of the text is text.substr(result.size()).
std::string Cp932Cut(std::string_view text, size_t maxBytes);

// The characters that lie wholly within CP932 bytes [start, start + count): a character
// cut by either end of the window is left out.
std::string Cp932Mid(std::string_view text, size_t start, size_t count);

// Pads text with blanks on the right to width CP932 bytes; a wider text is unchanged.
std::string Cp932PadRight(std::string_view text, size_t width);
std::string Cp932PadLeft(std::string_view text, size_t width);

// Compares as the texts' CP932 bytes would compare (unsigned, byte by byte): negative,
// 0 or positive. Characters CP932 cannot hold sort after every CP932 character, by code
// point.
int Cp932Compare(std::string_view a, std::string_view b);

// The first character of text that CP932 cannot hold, if any.
std::optional<char32_t> FindNonCp932Char(std::string_view text);
bool CanEncodeCp932(char32_t cp);
// Appends the character's CP932 bytes, from a table built once per process; false (out
// unchanged) for a character CP932 cannot hold. For long texts written piece by piece.
bool AppendCp932(char32_t cp, std::string& out);

// UTF-8 to CP932 bytes; throws Cp932Error naming the first character CP932 cannot hold.
// Nothing is ever replaced silently.
std::string ToCp932(std::string_view utf8);
// CP932 bytes to UTF-8; throws Cp932Error (character 0) on bytes that are not CP932.
std::string FromCp932(std::string_view cp932);

// "U+301C '〜'": how messages name a character.
std::string DescribeCharacter(char32_t cp);
// "0xFF 0xFE": how messages name bytes that are no character.
std::string DescribeBytes(std::string_view bytes);

}  // namespace wq
