// The limits of the special rule for small-amount depreciable assets over the items put
// into service in one fiscal year, and the message naming what breaks them. Amounts are
// whole yen.
#include <cstdlib>

#include "core/CWQYMDCalc.h"
#include "text/TrimRight.h"
#include "text/WqFormat.h"
#include "decimal/BcdMode.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "records/CWQShougakuSisan.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

const char kNotEligible[] =
    "取得価額が300,000円以上の資産は、少額減価償却資産の特例の対象になりません。\n"
    "次の資産を少額資産から外し、減価償却資産として登録してください。\n";
const char kOverLimit[] =
    "少額減価償却資産の特例を受ける資産（取得価額100,000円以上300,000円未満）の"
    "この年の取得価額の合計%s円が、限度額%s円を超えています。\n";
const char kProrated[] = "限度額は、事業を営んだ月数で按分した3,000,000円×%d月÷12月です。\n";
const char kChooseItems[] =
    "次の資産のうち、特例を受けない資産を選んで少額資産から外し、減価償却資産として登録してください。\n";
const char kItemRow[] = "\n資産コード[%s]　名称[%s]　取得価額 %s円";
const char kMoreItems[] = "\nほか%d件";

// The rule's yearly limit covers fiscal years touching 1 April 2006 or later.
constexpr int32_t kRuleStart = 20060401;
// 租税特別措置法28条の2 (67条の5 for a corporation): items under 300,000 yen, at most
// 3,000,000 yen a year, cut to the months of a shorter year. Items under 100,000 yen are
// necessary expenses (所得税法施行令138条) and no items of the rule.
constexpr double kLimit = 3000000;
constexpr double kEligibleBelow = 300000;
constexpr double kCountedFrom = 100000;
constexpr int32_t kYearMonths = 12;
constexpr short kAmountWidth = 15;
// A long list would outgrow the message box; the count still says how many there are.
constexpr size_t kListed = 20;

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : TrimRightBlanks(text.substr(first));
}

std::string Amount(double amount) {
    return TrimBlanks(CWQShougakuSisan::_fnGetKingakuString(amount, kAmountWidth));
}

// The service date as YYYYMMDD: the calculator's value, or the date its era fields name
// when the item was not calculated since it was read, so no item is missed.
int32_t KyouyouYMD(const CWQYMDCalc& calc, const SHOUGAKUSISAN& s) {
    if (s.KyouyouNengappi.ymd != 0) return s.KyouyouNengappi.ymd;
    const YMDDATA& d = s.KyouyouNengappi;
    if (d.year == 0 || d.month == 0 || d.day == 0) return 0;
    return calc.GetSeirekiYMD(d);
}

void AddItemRows(std::string& text, const std::vector<ShougakuTokureiItem>& items) {
    for (size_t i = 0; i < items.size() && i < kListed; ++i) {
        text += Format(kItemRow, items[i].code, items[i].name, Amount(items[i].cost));
    }
    if (items.size() > kListed) text += Format(kMoreItems, static_cast<int32_t>(items.size() - kListed));
}

}  // namespace

ShougakuTokurei CWQShougakuSisan::CheckTokurei(int32_t prorate, const YMDDATA& from, const YMDDATA& to,
                                               const YMDDATA& seturitu) const {
    WQ_TRY {
        CWQYMDCalc calc;
        if (m_pData != nullptr) m_pData->LinkCalculator(calc);
        calc.SetNendoData(from, to, seturitu, YMDDATA{});
        const NENDODATA nendo = calc.GetNendoData();
        const int32_t start = nendo.ToukiFromYMD.ymd;
        const int32_t end = nendo.ToukiToYMD.ymd;
        ShougakuTokurei rule;
        if (start < kRuleStart && end < kRuleStart) return rule;

        rule.limit = kLimit;
        if (prorate == 1 && nendo.ToukiTukisuu != kYearMonths) {
            rule.months = nendo.ToukiTukisuu;
            const CTarnNumber share = CTarnNumber(nendo.ToukiTukisuu) * CTarnNumber(kLimit) / CTarnNumber(kYearMonths);
            rule.limit = std::atof(share.GetString(BCDMODE_FLOOR, -1, -1, 0, 0).c_str());
        }
        for (int32_t i = 0; i < GetDataCount(); ++i) {
            const SHOUGAKUSISAN& s = *GetDataFromIndex(i);
            const int32_t ymd = KyouyouYMD(calc, s);
            if (ymd < start || ymd > end || s.Syutokukakaku < kCountedFrom) continue;
            const std::string code = s.SisanBukatuCode.empty() ? s.SisanCode : s.SisanCode + "-" + s.SisanBukatuCode;
            const ShougakuTokureiItem item{code, s.SisanMeishou, s.Syutokukakaku};
            if (s.Syutokukakaku >= kEligibleBelow) {
                rule.notEligible.push_back(item);
            } else {
                rule.counted.push_back(item);
                rule.total += s.Syutokukakaku;
            }
        }
        return rule;
    }
    WQ_CATCH("CheckTokurei()");
}

std::string CWQShougakuSisan::CheckGoukeiKingaku(int32_t prorate, const YMDDATA& from, const YMDDATA& to,
                                                 const YMDDATA& seturitu) const {
    WQ_TRY {
        const ShougakuTokurei rule = CheckTokurei(prorate, from, to, seturitu);
        std::string text;
        if (!rule.notEligible.empty()) {
            text += kNotEligible;
            AddItemRows(text, rule.notEligible);
        }
        if (rule.total > rule.limit) {
            if (!text.empty()) text += "\n\n";
            text += Format(kOverLimit, Amount(rule.total), Amount(rule.limit));
            if (rule.months != kYearMonths) text += Format(kProrated, rule.months);
            text += kChooseItems;
            AddItemRows(text, rule.counted);
        }
        return text;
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
