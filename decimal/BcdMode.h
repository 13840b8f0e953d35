// Edit and rounding flags of the 16-digit decimal numbers, one 16-bit word. The same
// values serve CTarnBCD_EX (GetString, Round, Init, its stored default) and CTarnNumber,
// whose callers pass them unchanged.
#pragma once

namespace wq {

constexpr short BCDMODE_NOSIGN = 0x0001;     // no sign character at all
constexpr short BCDMODE_ZEROINT = 0x0002;    // integer part zero-filled to the integer digits
constexpr short BCDMODE_ZERODEC = 0x0004;    // decimals zero-filled to the decimals, with the point
constexpr short BCDMODE_LEFT = 0x0008;       // left-aligned in the width (tested first)
constexpr short BCDMODE_RIGHT = 0x0010;      // right-aligned in the width (tested second)
constexpr short BCDMODE_CENTER = 0x0020;     // centred in the width (tested third)
constexpr short BCDMODE_COMMA = 0x0040;      // "," between groups of three integer digits
constexpr short BCDMODE_YEN = 0x0080;        // 0x5C (the yen sign in CP932) after the sign
constexpr short BCDMODE_FLOOR = 0x0100;      // truncate
constexpr short BCDMODE_ROUNDUP = 0x0200;    // away from zero when any dropped digit is not 0
constexpr short BCDMODE_ROUNDHALF = 0x0400;  // half away from zero
constexpr short BCDMODE_POSSIGN = 0x0800;    // "+" before a non-zero positive value
constexpr short BCDMODE_MINUS = 0x1000;      // set by the picture character "-"; changes nothing
constexpr short BCDMODE_HANTOZEN = 0x2000;   // full-width CP932 characters; the width counts double
constexpr short BCDMODE_TRIANGLE = 0x4000;   // "△" (CP932 81 A2) instead of "-"

}  // namespace wq
