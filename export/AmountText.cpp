// The export file's amount text.
#include "export/AmountText.h"

#include <cmath>

#include "core/CWQException.h"
#include "core/text/WqFormat.h"

namespace wq {

namespace {

const char kNotFinite[] = "出力する金額が有限の数値ではないため、ファイルを作成できませんでした。";

}  // namespace

std::string AmountText(double yen) {
    if (!std::isfinite(yen)) throw CWQException(kNotFinite);
    return Format("%.0f", yen);
}

}  // namespace wq
