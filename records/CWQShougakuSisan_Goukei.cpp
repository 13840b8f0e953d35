// The yearly total of the small-amount special rule: the cost of the items put into
// service in the fiscal year against the limit of 3,000,000 yen, as whole yen.
#include <cstdlib>

#include "core/CWQYMDCalc.h"
#include "core/text/TrimRight.h"
#include "decimal/BcdMode.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "records/CWQShougakuSisan.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

const char kOverLimitHead[] = "少額減価償却資産の合計が";
const char kOverLimitTail[] = "円を超えています。";

// The rule covers fiscal years touching 1 April 2006 or later.
constexpr int32_t kRuleStart = 20060401;
// 租税特別措置法28条の2 (67条の5 for a corporation): items under 300,000 yen, at most
// 3,000,000 yen a year, cut to the months of a shorter year.
constexpr int32_t kLimit = 3000000;
constexpr int32_t kYearMonths = 12;
constexpr short kAmountWidth = 15;

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : TrimRightBlanks(text.substr(first));
}

// The service date as YYYYMMDD: the calculator's value, or the date its era fields name
// when the item was not calculated since it was read, so no item is missed.
int32_t KyouyouYMD(const CWQYMDCalc& calc, const SHOUGAKUSISAN& s) {
    if (s.KyouyouNengappi.ymd != 0) return s.KyouyouNengappi.ymd;
    const YMDDATA& d = s.KyouyouNengappi;
    if (d.year == 0 || d.month == 0 || d.day == 0) return 0;
    return calc.GetSeirekiYMD(d);
}

}  // namespace

std::string CWQShougakuSisan::CheckGoukeiKingaku(int32_t prorate, const YMDDATA& from, const YMDDATA& to,
                                                 const YMDDATA& seturitu) const {
    WQ_TRY {
        CWQYMDCalc calc;
        if (m_pData != nullptr) m_pData->LinkCalculator(calc);
        calc.SetNendoData(from, to, seturitu, YMDDATA{});
        const NENDODATA nendo = calc.GetNendoData();
        const int32_t start = nendo.ToukiFromYMD.ymd;
        const int32_t end = nendo.ToukiToYMD.ymd;
        if (start < kRuleStart && end < kRuleStart) return std::string();

        double limit = kLimit;
        if (prorate == 1 && nendo.ToukiTukisuu != kYearMonths) {
            const CTarnNumber share = CTarnNumber(nendo.ToukiTukisuu) * CTarnNumber(kLimit) / CTarnNumber(kYearMonths);
            limit = std::atof(share.GetString(BCDMODE_FLOOR, -1, -1, 0, 0).c_str());
        }
        double sum = 0;
        for (int32_t i = 0; i < GetDataCount(); ++i) {
            const SHOUGAKUSISAN& s = *GetDataFromIndex(i);
            const int32_t ymd = KyouyouYMD(calc, s);
            if (ymd >= start && ymd <= end) sum += s.Syutokukakaku;
        }
        if (sum <= limit) return std::string();
        return kOverLimitHead + TrimBlanks(_fnGetKingakuString(limit, kAmountWidth)) + kOverLimitTail;
    }
    WQ_CATCH("CheckGoukeiKingaku()");
}

std::string CWQShougakuSisan::_fnGetKingakuString(double amount, int32_t width) {
    if (amount == 0) return std::string();
    const CTarnNumber number(amount);
    const auto digits = static_cast<int32_t>(number.GetString(BCDMODE_LEFT | BCDMODE_FLOOR, -1, -1, -1, 0).size());
    // A caller's width too narrow for the digits drops the separators rather than digits.
    const short flags = width < digits ? BCDMODE_RIGHT : static_cast<short>(BCDMODE_RIGHT | BCDMODE_COMMA);
    return number.GetString(flags, kAmountWidth, kAmountWidth, 0, 0);
}

}  // namespace wq
