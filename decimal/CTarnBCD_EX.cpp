// CTarnBCD_EX: settings, raw packed bytes and the operators. The arithmetic itself runs on
// the packed bytes (BcdArith); every compound and increment operator stores its result
// through the assignment, so it is edited by the target's own settings.
#include "decimal/CTarnBCD_EX.h"

#include <cstring>

#include "decimal/BcdArith.h"

namespace wq {

namespace {

using Packed = unsigned char[kBcdPackedSize];

// The array parameter decays to a pointer, so the compiler does not check the size: out must have
// room for kBcdPackedSize bytes.
void RawOf(const CTarnBCD_EX& x, Packed out) { x.GetRawData(reinterpret_cast<char*>(out)); }

// The bytes go in unedited and the settings are the defaults, so an operator's result keeps its
// digits until an assignment to a number with settings of its own edits it.
CTarnBCD_EX FromRaw(const Packed raw) {
    CTarnBCD_EX result;
    result.PutRawData(reinterpret_cast<const char*>(raw));
    return result;
}

// Works on copies of both operands, so x and y may be the same object and neither changes. The
// operation takes the left operand first and must fill r completely, since r starts uninitialised.
template <class Operation>
CTarnBCD_EX Combine(const CTarnBCD_EX& x, const CTarnBCD_EX& y, Operation operation) {
    Packed a;
    Packed b;
    Packed r;
    RawOf(x, a);
    RawOf(y, b);
    operation(a, b, r);
    return FromRaw(r);
}

int CompareNumbers(const CTarnBCD_EX& x, const CTarnBCD_EX& y) {
    Packed a;
    Packed b;
    RawOf(x, a);
    RawOf(y, b);
    return bcd::Compare(a, b);
}

}  // namespace

// _bcd_init does not touch m_Data, so a constructor has to set the number separately.
CTarnBCD_EX::CTarnBCD_EX() {
    _bcd_init();
    _ZeroClear();
}

// The settings stay behind on purpose: a copy holds the exact number and is not bound to the width
// or decimals of its source.
CTarnBCD_EX::CTarnBCD_EX(const CTarnBCD_EX& other) {
    _bcd_init();
    std::memcpy(m_Data, other.m_Data, sizeof m_Data);
}

CTarnBCD_EX::~CTarnBCD_EX() = default;

CTarnBCD_EX CTarnBCD_EX::operator-() const {
    CTarnBCD_EX result(*this);
    // Flips only bit 7; the byte count in the low bits is kept.
    result.m_Data[0] = static_cast<unsigned char>(result.m_Data[0] ^ kBcdSignBit);
    return result;
}

// The right side is finished as a temporary before the assignment writes to this object, so x -= x
// and the like are well defined.
CTarnBCD_EX& CTarnBCD_EX::operator+=(const CTarnBCD_EX& other) { return *this = *this + other; }
CTarnBCD_EX& CTarnBCD_EX::operator-=(const CTarnBCD_EX& other) { return *this = *this - other; }
CTarnBCD_EX& CTarnBCD_EX::operator*=(const CTarnBCD_EX& other) { return *this = *this * other; }
CTarnBCD_EX& CTarnBCD_EX::operator/=(const CTarnBCD_EX& other) { return *this = *this / other; }
CTarnBCD_EX& CTarnBCD_EX::operator%=(const CTarnBCD_EX& other) { return *this = *this % other; }

// Adds 1 by ordinary 16-digit addition, so a number too large to hold the units digit stays the
// same: 12345678901234560 incremented is still 12345678901234560.
CTarnBCD_EX& CTarnBCD_EX::operator++() { return *this = *this + CTarnBCD_EX(1); }
CTarnBCD_EX& CTarnBCD_EX::operator++(int) { return *this = *this + CTarnBCD_EX(1); }
CTarnBCD_EX& CTarnBCD_EX::operator--() { return *this = *this - CTarnBCD_EX(1); }
CTarnBCD_EX& CTarnBCD_EX::operator--(int) { return *this = *this - CTarnBCD_EX(1); }

// Copies 10 bytes with no terminator; a null pointer makes this and PutRawData do nothing.
void CTarnBCD_EX::GetRawData(char* out) const {
    if (out != nullptr) std::memcpy(out, m_Data, sizeof m_Data);
}

void CTarnBCD_EX::PutRawData(const char* in) {
    if (in != nullptr) std::memcpy(m_Data, in, sizeof m_Data);
}

// The exponent byte is signed: 0xFF reads as -1.
int CTarnBCD_EX::_Fdgexp() const { return static_cast<signed char>(m_Data[1]); }

// Gives zero the exponent 16, not 0; addition and comparison therefore have to treat zeros apart
// from other numbers.
void CTarnBCD_EX::_ZeroClear() { bcd::SetZero(m_Data, 16); }

void CTarnBCD_EX::_bcd_init() {
    // -1 marks a width or digit count as not set.
    m_Text[0] = '\0';
    m_Mode = BCDMODE_FLOOR | BCDMODE_LEFT;
    m_Width = -1;
    m_IntDigits = -1;
    m_DecDigits = -1;
}

// Returns 0x80 for a set sign bit, not 1, so test it against 0.
int CTarnBCD_EX::_sign() const { return m_Data[0] & kBcdSignBit; }

CTarnBCD_EX operator+(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return Combine(x, y, bcd::Add); }
CTarnBCD_EX operator-(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return Combine(x, y, bcd::Subtract); }
CTarnBCD_EX operator*(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return Combine(x, y, bcd::Multiply); }
CTarnBCD_EX operator/(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return Combine(x, y, bcd::Divide); }
CTarnBCD_EX operator%(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return Combine(x, y, bcd::Remainder); }

// The six relations share one three-way result, so they cannot contradict each other.
int operator==(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return CompareNumbers(x, y) == 0 ? 1 : 0; }
int operator!=(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return CompareNumbers(x, y) != 0 ? 1 : 0; }
int operator<(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return CompareNumbers(x, y) < 0 ? 1 : 0; }
int operator<=(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return CompareNumbers(x, y) <= 0 ? 1 : 0; }
int operator>(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return CompareNumbers(x, y) > 0 ? 1 : 0; }
int operator>=(const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return CompareNumbers(x, y) >= 0 ? 1 : 0; }

}  // namespace wq
