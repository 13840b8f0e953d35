// The decimal class sees a double as its "%16.15f" text: the binary value rounded to 15
// decimals in the current rounding mode, then cut (never rounded) to 16 digits counted
// from the first integer digit ("0" of a value below one counts). The integer part of a
// double below 10^16 is exact, and so is the rest, so both steps are integer arithmetic.
// A decimal number's own digits give the whole yen directly, read back exactly below 2^53.
#include "calc/WholeYen.h"

#include <cmath>
#include <cstdint>

#include "decimal/BcdMode.h"
#include "decimal/CurrentRounding.h"
#include "decimal/BcdWork.h"

namespace wq {

namespace {

constexpr short kRoundingFlags = BCDMODE_FLOOR | BCDMODE_ROUNDUP | BCDMODE_ROUNDHALF | BCDMODE_NOSIGN;
constexpr uint64_t kScale = 1000000000000000ULL;  // 10^15: the decimals of the text
constexpr int kTextDecimals = 15;
constexpr int kDigits = 16;  // digits the decimal class keeps
// The decimal class converts NaN, the infinities and magnitudes from here up as zero.
constexpr double kDoubleLimit = 1e19;
constexpr double kIntegerLimit = 1e16;
// Whole numbers a double holds exactly, so that reading the edited text back is exact.
constexpr uint64_t kExactIntegers = 1ULL << 53;

constexpr uint64_t kPowers[] = {1ULL,
                                10ULL,
                                100ULL,
                                1000ULL,
                                10000ULL,
                                100000ULL,
                                1000000ULL,
                                10000000ULL,
                                100000000ULL,
                                1000000000ULL,
                                10000000000ULL,
                                100000000000ULL,
                                1000000000000ULL,
                                10000000000000ULL,
                                100000000000000ULL,
                                1000000000000000ULL,
                                10000000000000000ULL};

int DigitCount(uint64_t value) {
    int count = 1;
    while (count < kDigits && value >= kPowers[count]) ++count;
    return count;
}

// A fraction in (0, 1) times 10^15, rounded as the text rounds it: in the current mode,
// to the even unit on a tie. The integer part of the value is a multiple of 10^15 units,
// even, so rounding the fraction alone rounds the whole value the same way.
uint64_t FractionUnits(double fraction, bool negative) {
    int exponent = 0;
    const double normal = std::frexp(fraction, &exponent);
    const auto mantissa = static_cast<uint64_t>(std::ldexp(normal, 53));
    const int right = 53 - exponent;  // at least 54: the fraction is below one
    using Wide = unsigned __int128;
    const Wide scaled = static_cast<Wide>(mantissa) * kScale;
    // From 2^127 down the whole product is less than half a unit.
    const bool all = right >= 127;
    uint64_t units = all ? 0 : static_cast<uint64_t>(scaled >> right);
    const Wide rest = all ? scaled : scaled & ((static_cast<Wide>(1) << right) - 1);
    const Wide half = all ? 0 : static_cast<Wide>(1) << (right - 1);
    const bool up = RoundsOneUnitFurther(rest, half, all, (units & 1) != 0, negative);
    return up ? units + 1 : units;
}

// The rounded magnitude and the sign as the edited text has them: a zero has none.
std::optional<double> Signed(uint64_t yen, bool negative, short mode) {
    if (yen == 0) return 0.0;
    const auto value = static_cast<double>(yen);
    return negative && !(mode & BCDMODE_NOSIGN) ? -value : value;
}

}  // namespace

std::optional<double> WholeYen(double amount, short mode) {
    if ((mode & ~kRoundingFlags) != 0) return std::nullopt;
    if (!std::isfinite(amount) || std::fabs(amount) >= kDoubleLimit) return 0.0;
    const double magnitude = std::fabs(amount);
    if (magnitude >= kIntegerLimit) return std::nullopt;
    const bool negative = std::signbit(amount);
    uint64_t whole = static_cast<uint64_t>(magnitude);
    const double fraction = magnitude - static_cast<double>(whole);
    uint64_t kept = 0;  // the decimals left after the cut to 16 digits
    uint64_t keptScale = 1;
    if (fraction != 0) {
        uint64_t units = FractionUnits(fraction, negative);
        if (units == kScale) {
            ++whole;
            units = 0;
        }
        const int decimals = kDigits - DigitCount(whole);
        keptScale = kPowers[decimals];
        kept = units / kPowers[kTextDecimals - decimals];
    }
    uint64_t yen = whole;
    if (mode & BCDMODE_ROUNDUP) {
        if (kept != 0) ++yen;
    } else if (mode & BCDMODE_ROUNDHALF) {
        if (2 * kept >= keptScale) ++yen;
    }
    return Signed(yen, negative, mode);
}

// The number is 0.d1...d16 x 10^exponent: the integer part is the first `exponent` digits
// and the rest decides the rounding (any digit for ROUNDUP, the first one for ROUNDHALF).
std::optional<double> WholeYenOfPacked(const char* packed, short mode) {
    if ((mode & ~kRoundingFlags) != 0) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(packed);
    const int exponent = static_cast<signed char>(bytes[1]);
    if (exponent > kDigits) return std::nullopt;
    uint64_t whole = 0;
    bool restNonZero = false;
    bool restHalf = false;
    for (int i = 0; i < kDigits; ++i) {
        const unsigned char byte = bytes[2 + i / 2];
        const unsigned digit = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (digit > 9) return std::nullopt;
        if (i < exponent) {
            whole = whole * 10 + digit;
        } else {
            restNonZero = restNonZero || digit != 0;
            if (i == exponent && digit >= 5) restHalf = true;
        }
    }
    uint64_t yen = whole;
    if (mode & BCDMODE_ROUNDUP) {
        if (restNonZero) ++yen;
    } else if (mode & BCDMODE_ROUNDHALF) {
        if (restHalf) ++yen;
    }
    if (yen >= kExactIntegers) return std::nullopt;
    return Signed(yen, (bytes[0] & kBcdSignBit) != 0, mode);
}

}  // namespace wq
