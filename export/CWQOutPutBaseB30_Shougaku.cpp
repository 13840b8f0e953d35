// The summary lines of the small-amount depreciable assets put into service in the
// period: the whole cost (an individual's business share) charged to the year, in one
// line, or split at 1 April 2006 for a period of 2006, written only while the year's
// items keep the special rule's limits. Amounts yen; dates YYYYMMDD.
#include "export/CWQOutPutBaseB30.h"

#include <string>

#include "dataset/CWQData.h"
#include "model/KANYOSAKI.h"
#include "records/CWQShougakuSisan.h"

namespace wq {

namespace {

// The special rule for small-amount assets changed on 1 April 2006; a statement of a 2006
// period shows the assets under the old and the new rule on separate lines.
constexpr int32_t kShougakuKaisei = 20060401;
constexpr int32_t k2006From = 20060101;
constexpr int32_t k2006To = 20061231;
constexpr int32_t kProrate = 1;
// Put into service from the period start up to the calculation date.
constexpr int32_t kKyouyouTouki = 17;

bool In2006(int32_t ymd) { return ymd >= k2006From && ymd <= k2006To; }

}  // namespace

void CWQOutPutBaseB30::AddShougakuData() {
    WQ_TRY {
        _m_ShougakuGoukei = SHOUGAKUSISAN{};
        _m_ShougakuGoukeiMae = SHOUGAKUSISAN{};
        _m_ShougakuGoukeiAto = SHOUGAKUSISAN{};
        const KANYOSAKI& k = Kanyosaki();
        if (k.BepPRShougakuKubun != 1) return;
        CWQShougakuSisan* table = _m_Data->GetShougakuSisan();
        if (table == nullptr) return;
        // The line stands for the special rule, so the year's items must keep its limits;
        // the limit of a year the business began or ended in is prorated by its months.
        const std::string broken = table->CheckGoukeiKingaku(kProrate, k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD);
        if (!broken.empty()) throw CreateDataException(broken);

        bool any = false;
        bool mae = false;
        bool ato = false;
        for (int32_t i = 0; i < table->GetDataCount(); ++i) {
            SHOUGAKUSISAN copy = *table->GetDataFromIndex(i);
            if (_m_ShougakuSisanCalc.GetDataKubunKyouyou(&copy) != kKyouyouTouki) continue;
            if (!(copy.ToukiShoukyakugaku > 0)) continue;
            if (_fnIsRendou(copy.KessansyoRendousaki) == 0) continue;
            _m_ShougakuSisanCalc.CalcJigyouSenyouWariai(&copy);
            _m_ShougakuSisanCalc.CalcToukiShoukyakugaku(&copy);
            SHOUGAKUSISAN& half = copy.SyutokuNengappi.ymd < kShougakuKaisei ? _m_ShougakuGoukeiMae
                                                                              : _m_ShougakuGoukeiAto;
            (copy.SyutokuNengappi.ymd < kShougakuKaisei ? mae : ato) = true;
            for (SHOUGAKUSISAN* sum : {&_m_ShougakuGoukei, &half}) {
                sum->Syutokukakaku += copy.Syutokukakaku;
                sum->ToukiShoukyakugaku += copy.ToukiShoukyakugaku;
            }
            any = true;
        }
        if (!any) return;

        auto add = [&](SHOUGAKUSISAN* sum, int32_t bunkatu) {
            auto line = NewLine(GYOU_SHOUGAKUGOUKEI);
            line->ShougakuSisanData = sum;
            line->BunkatuKubun = bunkatu;
            PRLINE* placed = line.get();
            _m_LineArray.push_back(std::move(line));
            MakeLineData(placed);
        };
        if (In2006(k.JigyonendoFrom.ymd) || In2006(k.JigyonendoTo.ymd)) {
            if (mae) add(&_m_ShougakuGoukeiMae, 1);
            if (ato) add(&_m_ShougakuGoukeiAto, 2);
        } else {
            add(&_m_ShougakuGoukei, 0);
        }

        _m_KimatuGoukeiFlag = 1;
        for (size_t part : {size_t{0}, size_t{2}}) {
            _m_Goukei[part].ChouboSyutokukakaku += _m_ShougakuGoukei.ToukiShoukyakugaku;
            _m_Goukei[part].HituyouKeihiSannyuugaku += _m_ShougakuGoukei.ToukiShoukyakugaku;
        }
    }
    WQ_CATCH("AddShougakuData()");
}

}  // namespace wq
