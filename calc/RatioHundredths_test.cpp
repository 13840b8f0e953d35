// Ratio parts read directly against the decimal class's route: every text of up to four
// characters of digits, point, signs, blank and a letter, then drawn texts up to the
// nine characters of a ratio column and a few longer ones.
#include "calc/RatioHundredths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace wq {
namespace {

TEST(RatioHundredthsTest, KnownParts) {
    const struct {
        const char* text;
        int64_t hundredths;
    } cases[] = {
        {"0.29", 29}, {"1", 100},  {"100", 10000}, {"33.333", 3333}, {"0.999", 99}, {"0.00999", 1},
        {"", 0},      {"abc", 0},  {"-0.29", -28}, {"-1", -99},      {" 12 ", 1200}, {"999999999", 99999999900},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RatioHundredths(c.text), c.hundredths) << '"' << c.text << '"';
    }
}

TEST(RatioHundredthsTest, EveryShortTextMatchesTheDecimalClass) {
    const std::string alphabet = "0123456789.-+ e";
    std::string text;
    // Texts of length 0 to 4 over the alphabet, as numbers in base alphabet.size().
    for (size_t length = 0; length <= 4; ++length) {
        size_t total = 1;
        for (size_t i = 0; i < length; ++i) total *= alphabet.size();
        for (size_t n = 0; n < total; ++n) {
            text.clear();
            for (size_t i = 0, rest = n; i < length; ++i, rest /= alphabet.size()) {
                text += alphabet[rest % alphabet.size()];
            }
            ASSERT_EQ(RatioHundredths(text), RatioHundredthsByText(text)) << '"' << text << '"';
        }
    }
}

TEST(RatioHundredthsTest, DrawnTextsMatchTheDecimalClass) {
    const std::string alphabet = "0123456789012345678901234567899.-";
    uint64_t state = 20261217;
    auto next = [&state]() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    };
    std::string text;
    for (int i = 0; i < 40000; ++i) {
        text.clear();
        const size_t length = 5 + next() % (i % 10 == 0 ? 12 : 5);
        for (size_t k = 0; k < length; ++k) text += alphabet[next() % alphabet.size()];
        ASSERT_EQ(RatioHundredths(text), RatioHundredthsByText(text)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace wq
