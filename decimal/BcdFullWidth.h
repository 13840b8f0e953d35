// The full-width (double-byte) CP932 form of a single-byte CP932 character, for the
// full-width edit of decimal texts. Internal to the TarnBCD_EX library.
#pragma once

namespace wq::bcd {

// The two bytes as one value (0x824F for "0"), or 0 when the character has no
// full-width form: ASCII 0x20-0x7E and half-width katakana 0xA1-0xDF have one.
unsigned short FullWidthCp932(unsigned char c);

}  // namespace wq::bcd
