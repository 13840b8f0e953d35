// The export file's amount text. The amounts a statement holds are whole yen far below
// 1e15, whose "%.0f" is their integer's digits: those are written straight, and any other
// value (a fraction, a larger magnitude) goes through the formatter as before.
#include "export/AmountText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/CWQException.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

const char kNotFinite[] = "出力する金額が有限の数値ではないため、ファイルを作成できませんでした。";

// Below this magnitude every whole double converts to int64_t exactly.
constexpr double kExactLimit = 1e15;

}  // namespace

std::string_view AmountText(double yen, AmountTextBuffer& out) {
    if (!std::isfinite(yen)) throw CWQException(kNotFinite);
    if (std::fabs(yen) < kExactLimit) {
        const auto whole = static_cast<int64_t>(yen);
        if (static_cast<double>(whole) == yen) {
            char* at = out.data();
            // "%.0f" keeps the sign of a negative zero.
            if (whole == 0 && std::signbit(yen)) *at++ = '-';
            at = std::to_chars(at, out.data() + out.size(), whole).ptr;
            return {out.data(), static_cast<size_t>(at - out.data())};
        }
    }
    const std::string text = Format("%.0f", yen);
    const size_t size = text.copy(out.data(), out.size());
    return {out.data(), size};
}

std::string AmountText(double yen) {
    AmountTextBuffer buffer;
    return std::string(AmountText(yen, buffer));
}

}  // namespace wq
