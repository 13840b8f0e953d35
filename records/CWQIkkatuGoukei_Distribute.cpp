// The lump-sum totals row shared out over its detail lines for the annex form: each line
// takes its business-use cost's part of every amount, cut to whole yen toward zero with
// its sign, and unit steps in fixed orders place what the cutting left, so the shares of
// an amount always add up to the row's amount.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "calc/SisanRules.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "decimal/BcdMode.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {

namespace {

const char kNoKeisanSiteibi[] = "計算指定日が設定されていません。";
const char kNoRowSortKey[] = "40000000";

using Amount = double IKKATUGOUKEI::*;

// The amounts a row shares out, each with its own rest.
constexpr std::array<Amount, 10> kAmounts = {
    &IKKATUGOUKEI::KisyuMisannyugaku,  &IKKATUGOUKEI::ToukiGendogaku,     &IKKATUGOUKEI::ToukiSannyuugaku,
    &IKKATUGOUKEI::GendoChoukagaku,    &IKKATUGOUKEI::Zenkikurikosi,      &IKKATUGOUKEI::Youninngaku,
    &IKKATUGOUKEI::Yokikurikosi,       &IKKATUGOUKEI::Misyoukyakuzandaka, &IKKATUGOUKEI::SannyuugakuRuikei,
    &IKKATUGOUKEI::KurikosiSagaku,
};

struct Share {
    IKKATUMEISAI* line;
    const std::string* code;
    double cost() const { return line->JigyouSenyouSyutokukakaku; }
    IKKATUGOUKEI& of() const { return line->MeisaiBunpai; }
};

// What is still to be handed out of each amount, and the steps that hand it out.
class Distribution {
public:
    explicit Distribution(const IKKATUGOUKEI& row) : m_Row(row) {
        for (size_t i = 0; i < kAmounts.size(); ++i) m_Rest[i] = row.*kAmounts[i];
    }

    double& Rest(Amount f) { return m_Rest[Index(f)]; }

    // The line's share of f cut toward zero; a negative amount keeps its sign.
    void Quota(const Share& s, const CTarnNumber& quota, Amount f) {
        const CTarnNumber share = quota * CTarnNumber(m_Row.*f);
        s.of().*f = std::atof(share.GetString(BCDMODE_FLOOR, -1, -1, 0, 0).c_str());
        Rest(f) -= s.of().*f;
    }

    // Moves one yen of f between the rest and the line's share, toward a rest of 0.
    void Step(const Share& s, Amount f) {
        double& rest = Rest(f);
        if (rest > 0) {
            rest -= 1;
            s.of().*f += 1;
        } else if (rest < 0) {
            rest += 1;
            s.of().*f -= 1;
        }
    }

private:
    static size_t Index(Amount f) {
        return static_cast<size_t>(std::find(kAmounts.begin(), kAmounts.end(), f) - kAmounts.begin());
    }
    const IKKATUGOUKEI& m_Row;
    std::array<double, kAmounts.size()> m_Rest{};
};

// The orders the steps walk the lines in; codes decide between equal values.
enum class Order { CostDown, CostUp, KisyuDown, ZenkiDown };

void Arrange(std::vector<Share>& lines, Order order) {
    std::stable_sort(lines.begin(), lines.end(), [order](const Share& a, const Share& b) {
        double x = 0, y = 0;
        switch (order) {
            case Order::CostDown:
            case Order::CostUp:
                x = a.cost();
                y = b.cost();
                break;
            case Order::KisyuDown:
                x = a.of().KisyuMisannyugaku;
                y = b.of().KisyuMisannyugaku;
                break;
            case Order::ZenkiDown:
                x = a.of().Zenkikurikosi;
                y = b.of().Zenkikurikosi;
                break;
        }
        if (x != y) return order == Order::CostUp ? x < y : x > y;
        return order == Order::CostUp ? *a.code > *b.code : *a.code < *b.code;
    });
}

// The included amount: shared as the limit when it equals the limit, else by up to three
// passes of unit steps to lines whose share can still grow (`base` bounds it).
template <class Base>
void ShareIncluded(Distribution& d, const IKKATUGOUKEI& row, std::vector<Share>& lines, Base base) {
    if (row.ToukiGendogaku == row.ToukiSannyuugaku) {
        for (const Share& s : lines) s.of().ToukiSannyuugaku = s.of().ToukiGendogaku;
        d.Rest(&IKKATUGOUKEI::ToukiSannyuugaku) = 0;
        return;
    }
    for (int32_t pass = 0; pass < 3; ++pass) {
        if (pass > 0 && d.Rest(&IKKATUGOUKEI::ToukiSannyuugaku) <= 0) break;
        for (const Share& s : lines) {
            const IKKATUGOUKEI& of = s.of();
            if (pass < 2 && of.ToukiSannyuugaku == of.ToukiGendogaku) continue;
            if (base(s) > of.ToukiSannyuugaku) d.Step(s, &IKKATUGOUKEI::ToukiSannyuugaku);
        }
    }
}

// Unit steps on f to the lines whose shares of `other` and f differ, a second round
// while anything is left.
void StepWhereDiffering(Distribution& d, std::vector<Share>& lines, Amount other, Amount f) {
    for (int32_t round = 0; round < 2; ++round) {
        if (round > 0 && d.Rest(f) == 0) break;
        for (const Share& s : lines)
            if (s.of().*other != s.of().*f) d.Step(s, f);
    }
}

}  // namespace

void CWQIkkatuGoukei::CalcMeisaiData(int32_t method, IKKATUGOUKEI* row) {
    WQ_TRY {
        if (row == nullptr) throw CreateException("IKKATUGOUKEI NULL POINTER");
        if (m_KeisanSiteibi.ymd == 0) throw CreateException(kNoKeisanSiteibi);
        CWQIkkatuMeisai& meisai = Meisai();
        const bool dated = row->NendoFrom.ymd != 0;
        const bool current = IsCurrentYearRow(*row);
        const double total = row->JigyouSenyouSyutokukakakuGoukei;
        const std::string sortKey = Format("%08d", 40000000 - row->NendoFrom.ymd);
        const std::string counterKey = Format("%010d", dated ? row->DataCounter : -1);

        Distribution d(*row);
        std::vector<Share> lines;
        for (int32_t i = 0; i < meisai.GetDataCount(); ++i) {
            auto* block = static_cast<CWQIkkatuMeisai::Block*>(meisai.GetDataPtrFromIndex(i));
            IKKATUMEISAI& line = block->DataRecord;
            if (line.ShoukyakuHousiki != method) continue;
            if (dated) {
                if (!LineBelongs(line, row->NendoFrom.ymd, row->NendoTo.ymd, row->KisyuchoubokakakuInputKubun,
                                 row->DataCounter))
                    continue;
                if (line.KisyuchoubokakakuInputKubun == 0 && line.KyouyouNengappi.ymd > m_KeisanSiteibi.ymd) continue;
            } else if (line.MeisaiSortKey != kNoRowSortKey) {
                continue;
            }
            line.MeisaiBunpai = IKKATUGOUKEI{};
            if (dated) line.MeisaiSortKey = sortKey;
            if (total <= 0) {
                if (!dated) line.MeisaiCounterKey = counterKey;
                continue;
            }
            const Share s{&line, &block->Code};
            const CTarnNumber quota = CTarnNumber(line.JigyouSenyouSyutokukakaku) / CTarnNumber(total);
            for (Amount f : kAmounts) d.Quota(s, quota, f);
            line.MeisaiCounterKey = counterKey;
            lines.push_back(s);
        }

        const bool chousei = method == sisan::kIkkatuChousei;
        if (current) {
            Arrange(lines, Order::CostDown);
            if (chousei) {
                for (const Share& s : lines) d.Step(s, &IKKATUGOUKEI::Youninngaku);
            } else {
                for (const Share& s : lines) d.Step(s, &IKKATUGOUKEI::ToukiGendogaku);
                ShareIncluded(d, *row, lines, [](const Share& s) { return s.cost(); });
            }
        } else {
            Arrange(lines, Order::CostUp);
            for (const Share& s : lines) {
                d.Step(s, &IKKATUGOUKEI::KisyuMisannyugaku);
                d.Step(s, &IKKATUGOUKEI::Zenkikurikosi);
            }
            Arrange(lines, Order::KisyuDown);
            StepWhereDiffering(d, lines, &IKKATUGOUKEI::KisyuMisannyugaku, &IKKATUGOUKEI::ToukiGendogaku);
            ShareIncluded(d, *row, lines, [](const Share& s) { return s.of().KisyuMisannyugaku; });
            StepWhereDiffering(d, lines, &IKKATUGOUKEI::Zenkikurikosi, &IKKATUGOUKEI::Youninngaku);
        }

        Arrange(lines, Order::CostDown);
        for (const Share& s : lines) {
            if (current) {
                d.Step(s, &IKKATUGOUKEI::KisyuMisannyugaku);
                d.Step(s, &IKKATUGOUKEI::ToukiGendogaku);
                d.Step(s, &IKKATUGOUKEI::ToukiSannyuugaku);
            }
            if (!chousei) {
                d.Step(s, &IKKATUGOUKEI::GendoChoukagaku);
                d.Step(s, &IKKATUGOUKEI::Zenkikurikosi);
            }
            d.Step(s, &IKKATUGOUKEI::Misyoukyakuzandaka);
            d.Step(s, &IKKATUGOUKEI::SannyuugakuRuikei);
            if (!chousei) d.Step(s, &IKKATUGOUKEI::Yokikurikosi);
            d.Step(s, &IKKATUGOUKEI::KurikosiSagaku);
            if (!chousei) d.Step(s, &IKKATUGOUKEI::Youninngaku);
        }

        if (chousei) {
            Arrange(lines, Order::CostUp);
            for (const Share& s : lines) {
                if (!current) d.Step(s, &IKKATUGOUKEI::Zenkikurikosi);
                d.Step(s, &IKKATUGOUKEI::Yokikurikosi);
            }
            Arrange(lines, Order::ZenkiDown);
            for (const Share& s : lines) d.Step(s, &IKKATUGOUKEI::Youninngaku);
        }

        // The balances follow from the shares already placed, so they add up line by line.
        Arrange(lines, Order::CostDown);
        for (const Share& s : lines) {
            IKKATUGOUKEI& of = s.of();
            const double base = current ? s.cost() : of.KisyuMisannyugaku;
            of.Misyoukyakuzandaka = std::max(base - of.ToukiSannyuugaku, 0.0);
            of.SannyuugakuRuikei = current ? of.ToukiSannyuugaku : of.ToukiSannyuugaku + s.cost() - of.KisyuMisannyugaku;
            if (chousei && !current) of.Yokikurikosi = of.Zenkikurikosi - of.Youninngaku;
            of.KurikosiSagaku = s.cost() - of.Yokikurikosi;
        }
    }
    WQ_CATCH("CalcMeisaiData()");
}

}  // namespace wq
