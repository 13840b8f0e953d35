// Fuzz target of the decimal library's texts: any text parsed as a number, edited with any
// flags, width and digit counts or by any picture, fitted by Init and rounded. The edited
// text never passes its 63 bytes, and the plain text of a number parses back to the same
// number whenever the parser can take it (16 digit characters at most).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "decimal/CTarnBCD_EX.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"

namespace {

using wq::CTarnBCD_EX;

constexpr size_t kTextLimit = 63;

std::string Plain(const CTarnBCD_EX& x) {
    CTarnBCD_EX copy(x);
    return copy.GetString(wq::BCDMODE_FLOOR | wq::BCDMODE_LEFT, -1, -1, -1, 0);
}

void CheckLength(const char* text, const char* what) {
    WQ_FUZZ_CHECK(text != nullptr, what);
    WQ_FUZZ_CHECK(strnlen(text, kTextLimit + 1) <= kTextLimit, what);
}

void CheckPlainRoundTrip(const CTarnBCD_EX& x, const char* what) {
    const std::string plain = Plain(x);
    if (plain.empty() || std::count_if(plain.begin(), plain.end(), [](char c) { return c >= '0' && c <= '9'; }) > 16)
        return;
    const CTarnBCD_EX back(plain.c_str());
    WQ_FUZZ_CHECK(back == x, std::string(what) + ": \"" + plain + "\" parses to \"" + Plain(back) + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wq::fuzz::FuzzBytes in(data, size);
    const auto flags = in.Number<short>();
    const auto width = in.Number<short>();
    const auto intDigits = in.Number<short>();
    const auto decDigits = in.Number<short>();
    const auto places = in.Number<short>();
    const std::string picture = in.Text(80);
    const std::string text = in.Rest();

    CTarnBCD_EX x(text.c_str());
    CheckPlainRoundTrip(x, "parsed text");

    CTarnBCD_EX edited(x);
    CheckLength(edited.GetString(flags, width, intDigits, decDigits, places), "GetString");
    CheckLength(edited.GetString(picture.c_str()), "GetString(picture)");
    WQ_FUZZ_CHECK(edited == x, "editing changed the number");

    CTarnBCD_EX fitted(x);
    fitted.Init(flags, width, intDigits, decDigits);
    CheckLength(fitted.GetString(flags, -1, -1, -1, places), "GetString after Init");
    CheckPlainRoundTrip(fitted, "fitted number");

    CTarnBCD_EX assigned;
    assigned.Init(flags, width, intDigits, decDigits);
    assigned = text.c_str();
    CheckPlainRoundTrip(assigned, "assigned text");

    CTarnBCD_EX rounded(x);
    rounded.Round(flags, places);
    CheckPlainRoundTrip(rounded, "rounded number");
    return 0;
}
