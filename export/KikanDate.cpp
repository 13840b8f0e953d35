// Period dates of lump-sum rows and summary lines.
#include "export/KikanDate.h"

#include "core/CWQYMDCalc.h"

namespace wq {

namespace {

constexpr int32_t kEraChangeFrom = 20190101;
constexpr int32_t kEraChangeTo = 20190430;
constexpr int32_t kNewEraStart = 20190501;

}  // namespace

YMDDATA MakeKikanDate(int32_t ymd, const CWQYMDCalc& calc) {
    YMDDATA date;
    date.ymd = ymd >= kEraChangeFrom && ymd <= kEraChangeTo ? kNewEraStart : ymd;
    if (date.ymd != 0) calc.SetWareki(&date);
    return date;
}

}  // namespace wq
