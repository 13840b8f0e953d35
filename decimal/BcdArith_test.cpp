// Products and quotients from 64-bit integers against the digit-by-digit long forms,
// byte for byte, on drawn packed numbers: any digits, a first digit of 0 or not, every
// exponent and sign, all-nine and single-digit operands, and half-bytes above 9.
#include "decimal/BcdArith.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "decimal/BcdWork.h"

namespace wq {
namespace {

using Packed = std::vector<unsigned char>;

class PackedDraw {
public:
    uint64_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return state_ >> 29;
    }

    Packed Number() {
        Packed p(kBcdPackedSize, 0);
        p[0] = static_cast<unsigned char>(8 | (Next() % 2 ? kBcdSignBit : 0));
        p[1] = static_cast<unsigned char>(Next() % 4 == 0 ? Next() : Next() % 41 - 20);
        const uint64_t shape = Next() % 16;
        const int used = 1 + static_cast<int>(Next() % kBcdPackedDigits);  // digits before the zeros
        for (int i = 0; i < kBcdPackedDigits; ++i) {
            unsigned digit = static_cast<unsigned>(Next() % 10);
            if (shape == 0) digit = 9;
            if (shape == 1) digit = i == 0 ? 1 : 0;
            if (shape == 2 && i == 0) digit = 0;  // not normalised
            if (shape == 3 && Next() % 64 == 0) digit = 10 + static_cast<unsigned>(Next() % 6);
            if (shape >= 4 && i >= used) digit = 0;
            if (shape == 5 && i < 3) digit = 0;
            Set(p, i, digit);
        }
        if (shape == 6) std::fill(p.begin() + 2, p.end(), 0);
        return p;
    }

private:
    static void Set(Packed& p, int i, unsigned digit) {
        unsigned char& byte = p[2 + i / 2];
        byte = static_cast<unsigned char>(i % 2 == 0 ? (byte & 0x0F) | (digit << 4) : (byte & 0xF0) | digit);
    }

    uint64_t state_ = 20261217;
};

TEST(BcdArith, ProductsAndQuotientsMatchTheLongForms) {
    PackedDraw draw;
    for (int i = 0; i < 100000; ++i) {
        const Packed x = draw.Number();
        const Packed y = draw.Number();
        Packed fast(kBcdPackedSize);
        Packed slow(kBcdPackedSize);
        bcd::Multiply(x.data(), y.data(), fast.data());
        bcd::MultiplyByDigits(x.data(), y.data(), slow.data());
        ASSERT_EQ(fast, slow) << "product " << i;
        bcd::Divide(x.data(), y.data(), fast.data());
        bcd::DivideByDigits(x.data(), y.data(), slow.data());
        ASSERT_EQ(fast, slow) << "quotient " << i;
    }
}

TEST(BcdArith, KnownProductAndQuotient) {
    // 1/3: the long division's first digit is 0, so 15 threes are left; 12 x 0.5 is 6.
    const Packed one = {8, 1, 0x10, 0, 0, 0, 0, 0, 0, 0};
    const Packed three = {8, 1, 0x30, 0, 0, 0, 0, 0, 0, 0};
    Packed q(kBcdPackedSize);
    bcd::Divide(one.data(), three.data(), q.data());
    EXPECT_EQ(q, (Packed{8, 0, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x30}));
    const Packed twelve = {8, 2, 0x12, 0, 0, 0, 0, 0, 0, 0};
    const Packed half = {8, 0, 0x50, 0, 0, 0, 0, 0, 0, 0};
    Packed p(kBcdPackedSize);
    bcd::Multiply(twelve.data(), half.data(), p.data());
    EXPECT_EQ(p, (Packed{8, 1, 0x60, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace wq
