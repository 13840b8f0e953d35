// Work-number functions: digit-by-digit addition, subtraction, complement and shifts, and
// the move between the 10 packed bytes and the unpacked work number.
#include "decimal/BcdWork.h"

#include <cstring>

namespace wq {

namespace {

// The mask strips the sign bit, so 0x90 (negative, 16 digits) still counts 16. The functions below
// take their loop bounds from this count, so the caller must set byte 0 before passing a buffer
// in.
int WorkCount(const unsigned char* work) { return work[0] & 0x7F; }

}  // namespace

void _Unpack(const unsigned char* packed, unsigned char* work) {
    const int n = WorkCount(work);
    // Joins the packed sign with the count read above. The low bits of packed[0] count bytes, not
    // digits, and must not land here: 0x88 unpacked into a 32-digit number gives 0xA0.
    work[0] = static_cast<unsigned char>((packed[0] & kBcdSignBit) | n);
    work[1] = packed[1];
    for (int i = 0; i < n; ++i) {
        // From digit 16 on, packed[2 + i / 2] would lie past the 10 packed bytes.
        if (i >= kBcdPackedDigits) {
            work[2 + i] = 0;
            continue;
        }
        const unsigned char byte = packed[2 + i / 2];
        work[2 + i] = (i % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
    }
}

void _Pack(unsigned char* packed, const unsigned char* work) {
    const int n = WorkCount(work);
    // The mirror of _Unpack: the byte count already in packed[0] survives, so it must be set
    // before the call.
    packed[0] = static_cast<unsigned char>((work[0] & kBcdSignBit) | (packed[0] & 0x7F));
    packed[1] = work[1];
    for (int i = 0; i < kBcdPackedDigits; i += 2) {
        // A work number with fewer than 16 digits is filled up with zeros; digits after the 16th
        // are dropped without rounding.
        const unsigned char hi = i < n ? (work[2 + i] & 0x0F) : 0;
        const unsigned char lo = i + 1 < n ? (work[3 + i] & 0x0F) : 0;
        packed[2 + i / 2] = static_cast<unsigned char>((hi << 4) | lo);
    }
}

int _Fdtest(const unsigned char* work) {
    if (work[0] & kBcdSignBit) return -1;
    const int n = WorkCount(work);
    for (int i = 0; i < n; ++i) {
        if (work[2 + i] != 0) return 1;
    }
    return 0;
}

int _Fdnorm(unsigned char* work) {
    const int n = WorkCount(work);
    int lead = 0;
    while (lead < n && work[2 + lead] == 0) ++lead;
    if (lead == n) {
        if (work[0] & kBcdSignBit) {
            work[0] = static_cast<unsigned char>(work[0] & 0x7F);
        } else {
            work[1] = 0;
        }
        return 0;
    }
    if (lead == 0) return 0;
    // Computed as int and tested before anything is written, so a refusal leaves work intact:
    // exponent -127 with two leading zeros would need -129.
    const int exponent = _Fdgexp(work) - lead;
    if (exponent < -128) return 1;
    _Decsln(n, work + 2, lead);
    work[1] = static_cast<unsigned char>(exponent);
    return 0;
}

int _Fdgexp(const unsigned char* work) { return static_cast<signed char>(work[1]); }

void _ClearDecimal(unsigned char* work) {
    const int n = WorkCount(work);
    work[0] = static_cast<unsigned char>(n);
    work[1] = 0;
    if (n > 0) std::memset(work + 2, 0, static_cast<size_t>(n));
}

int _AddDecimal(int n, unsigned char* a, const unsigned char* b) {
    int carry = 0;
    for (int i = n - 1; i >= 0; --i) {
        int sum = a[i] + b[i] + carry;
        carry = 0;
        // Two digits of 0-9 and a carry make at most 19, so one pass is enough for them.
        while (sum >= 10) {
            sum -= 10;
            ++carry;
        }
        a[i] = static_cast<unsigned char>(sum);
    }
    return carry;
}

// A borrow of 1 means a was smaller than b and now holds 10^n + a - b. For 3 - 5 on four digits
// that is 9998, which _Deccpl turns into the magnitude 2.
int _SubDecimal(int n, unsigned char* a, const unsigned char* b) {
    int borrow = 0;
    for (int i = n - 1; i >= 0; --i) {
        int diff = a[i] - b[i] - borrow;
        borrow = 0;
        while (diff < 0) {
            diff += 10;
            ++borrow;
        }
        a[i] = static_cast<unsigned char>(diff);
    }
    return borrow;
}

void _Deccpl(int n, unsigned char* a) {
    // 10^n - a: the last non-zero digit d becomes 10 - d, every digit before it 9 - d.
    int i = n - 1;
    while (i >= 0 && a[i] == 0) --i;
    if (i < 0) return;
    // Zeros after the last non-zero digit stay as they are: 0250 becomes 9750.
    a[i] = static_cast<unsigned char>(10 - a[i]);
    for (--i; i >= 0; --i) a[i] = static_cast<unsigned char>(9 - a[i]);
}

void _Decd10(int n, unsigned char* a) { _Decsrn(n, a, 1); }

void _Decm10(int n, unsigned char* a) { _Decsln(n, a, 1); }

// The ranges overlap, hence memmove. The early return for k >= n keeps n - k from going negative
// and turning into a huge size_t.
void _Decsrn(int n, unsigned char* a, int k) {
    if (n <= 0 || k <= 0) return;
    if (k >= n) {
        std::memset(a, 0, static_cast<size_t>(n));
        return;
    }
    std::memmove(a + k, a, static_cast<size_t>(n - k));
    std::memset(a, 0, static_cast<size_t>(k));
}

void _Decsln(int n, unsigned char* a, int k) {
    if (n <= 0 || k <= 0) return;
    if (k >= n) {
        std::memset(a, 0, static_cast<size_t>(n));
        return;
    }
    std::memmove(a, a + k, static_cast<size_t>(n - k));
    std::memset(a + n - k, 0, static_cast<size_t>(k));
}

}  // namespace wq
