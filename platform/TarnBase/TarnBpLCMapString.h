// Character mapping of the component base library, on UTF-8 text: character width
// (ASCII and half-width katakana against their full-width forms) and kana (hiragana
// against katakana), with the Windows flag values the program passes.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

constexpr uint32_t LCMAP_HIRAGANA = 0x00100000;
constexpr uint32_t LCMAP_KATAKANA = 0x00200000;
constexpr uint32_t LCMAP_HALFWIDTH = 0x00400000;
constexpr uint32_t LCMAP_FULLWIDTH = 0x00800000;

// The text mapped by flags. Widening comes first and narrowing last, so
// LCMAP_HALFWIDTH | LCMAP_KATAKANA turns あ into ｱ. Voiced half-width katakana are joined
// into one full-width character (ｶﾞ → ガ) and split again when narrowed. Every result
// character is one CP932 holds. Contradictory flags (both widths, both kana) throw
// std::invalid_argument.
std::string TarnBpLCMapString(uint32_t flags, const std::string& text);

}  // namespace wq
