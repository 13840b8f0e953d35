// The lump-sum detail reader and the per-line computations: the business-use ratio and
// cost worked out on reading, and the condition under which a line counts into the
// current fiscal year's totals. Amounts are yen; ratios percent.
#include <cstdlib>

#include "core/CWQYMDCalc.h"
#include "core/CommonNumber.h"
#include "text/WqFormat.h"
#include "data/CWQBumon.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/IkkatuMeisaiLinks.h"
#include "records/IkkatuRules.h"
#include "records/OwnLinkCheck.h"
#include "records/ReadShareChecks.h"

namespace wq {

namespace {

const char kReadMessage[] = "一括資産情報を読込んでいます。";

}  // namespace

const KANYOSAKI& CWQIkkatuMeisai::Kanyosaki() const {
    if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
    return *m_pKanyosaki->GetData();
}

void CWQIkkatuMeisai::Read(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, kReadMessage);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        {
            const std::string& table = IkkatuMeisaiColumns().table;
            CheckedColumnReader reader(*GetDB(), table);
            DBRows rows;
            OpenTableRows(*GetDB(), rows, table, false);
            for (; !rows.AtEnd(); NextRow(*GetDB(), rows, table)) {
                std::unique_ptr<Block> block = NewBlock();
                reader.SetRow(rows.get());
                ReadRow(reader, *block);
                CheckCodeRead(reader, "SisanCode", block->Code);
                AddBlock(std::move(block));
                StepProgress(bar);
            }
        }
        _fnEndRead();
    }
    WQ_CATCH("Read()");
}

void CWQIkkatuMeisai::ReadRow(CheckedColumnReader& reader, Block& block) {
    IKKATUMEISAI& r = block.DataRecord;
    for (const RecordColumn<IKKATUMEISAI>& c : IkkatuMeisaiColumns().columns) {
        if (c.condition == ColumnCondition::IdouJissiFlag && r.IdouJissiFlag != 1) continue;
        switch (c.link) {
            case ColumnLink::None:
                reader.Read(c, r);
                if (c.column == "SisanCode") {
                    r.SisanCode = TrimRightBlanks(r.SisanCode);
                    block.Code = r.SisanCode;
                }
                break;
            case ColumnLink::BlockNaibuCode:
                block.NaibuCode = reader.Text(c.column);
                break;
            case ColumnLink::Honsiten:
            case ColumnLink::Bumon: {
                const FieldRef f = c.field(r);
                std::string* code = *std::get_if<std::string*>(&f);
                const CWQCodeData* table = c.link == ColumnLink::Honsiten ? static_cast<const CWQCodeData*>(m_pHonsiten)
                                                                          : static_cast<const CWQCodeData*>(m_pBumon);
                const std::string naibu = reader.Text(c.column);
                CODEHEADER* linked = nullptr;
                code->clear();
                // The line's own office and department must exist; the ones of its
                // transfers may have gone.
                const bool strict = IsOwnLinkColumn(c.column);
                if (strict && !naibu.empty()) {
                    CheckOwnLink(reader, c.column, c.link, table, naibu);
                    linked = table->GetDataPtrFromNaibuCD(naibu);
                    *code = linked->Code;
                } else if (!strict) {
                    linked = ResolveLink(table, naibu, *code);
                }
                SetIkkatuLink(r, c.link, code, linked);
                break;
            }
            default:
                break;
        }
    }
    reader.CheckEraDates(IkkatuMeisaiColumns(), r);
    // With a denominator of 0 an individual's line would count a cost of 0 into its batch.
    CheckOwnBusinessUse(reader, r, Kanyosaki().HojinKojinKubun == 2);
    CheckExpenseSplit(reader, r);
    if (const std::string why = IkkatuHousikiFault(r.ShoukyakuHousiki); !why.empty()) {
        reader.Refuse("ShoukyakuHousiki", why);
    }
    CheckCostNotNegative(reader, r.Syutokukakaku);
    // A line brought in by date names no totals row, whatever the column holds.
    if (r.KisyuchoubokakakuInputKubun == 0) r.IkkatuGoukeiDataCounter = -1;
    CalcJigyouSenyouWariai(&r);
    CalcSyutokukakaku(&r);
}

void CWQIkkatuMeisai::CalcJigyouSenyouWariai(IKKATUMEISAI* line) {
    WQ_TRY {
        if (Kanyosaki().HojinKojinKubun == 1) {
            line->JigyouSenyouWariaiBunsi.clear();
            line->JigyouSenyouWariaiBunbo.clear();
            line->JigyouSenyouWariaiText.clear();
            line->JigyouSenyouWariai = 0;
            return;
        }
        const CTarnNumber bunsi(line->JigyouSenyouWariaiBunsi);
        const CTarnNumber bunbo(line->JigyouSenyouWariaiBunbo);
        // An empty or zero denominator is no ratio, as a negative one is: a division by
        // it would make up a percentage of 0.
        if (bunbo <= CTarnNumber(0)) {
            line->JigyouSenyouWariai = 0;
            line->JigyouSenyouWariaiText.clear();
            return;
        }
        const CTarnNumber percent = bunsi / bunbo * CTarnNumber(100);
        if (percent >= CTarnNumber(0) && percent <= CTarnNumber(100)) {
            line->JigyouSenyouWariaiText = percent.GetString(BCDMODE_FLOOR, -1, -1, 0, 0);
            line->JigyouSenyouWariai = std::atof(line->JigyouSenyouWariaiText.c_str());
        }
    }
    WQ_CATCH("CalcJigyouSenyouWariai()");
}

void CWQIkkatuMeisai::CalcSyutokukakaku(IKKATUMEISAI* line) {
    WQ_TRY {
        if (Kanyosaki().HojinKojinKubun != 2) {
            line->JigyouSenyouSyutokukakaku = line->Syutokukakaku;
            return;
        }
        const short flag = static_cast<short>(GetUty().ChangeBcdMode(Kanyosaki().HasuuSyoukyaku, "HasuuSyoukyaku"));
        // Nothing is shown as business use without a denominator, so nothing counts.
        if (CTarnNumber(line->JigyouSenyouWariaiBunbo) == CTarnNumber(0)) {
            line->JigyouSenyouSyutokukakaku = 0;
            return;
        }
        const CTarnNumber share =
            CalcWariai(line->Syutokukakaku, line->JigyouSenyouWariaiBunsi, line->JigyouSenyouWariaiBunbo);
        line->JigyouSenyouSyutokukakaku = std::atof(share.GetString(flag, -1, -1, 0, 0).c_str());
    }
    WQ_CATCH("CalcSyutokukakaku()");
}

int32_t CWQIkkatuMeisai::KasanJyouken(IKKATUMEISAI* line) {
    WQ_TRY {
        if (m_pYMDCalc == nullptr) throw CreateException("LPWQYMDCALC NULL POINTER ERROR");
        // Only the dates' YYYYMMDD are wanted of the checks; their codes are not.
        m_pYMDCalc->CheckYMDIkkatuSyutoku(&line->SyutokuNengappi, line->KisyuchoubokakakuInputKubun);
        m_pYMDCalc->CheckYMDIkkatuKyouyou(&line->SyutokuNengappi, &line->KyouyouNengappi);
        const KANYOSAKI& k = Kanyosaki();
        const int32_t kyouyou = line->KyouyouNengappi.ymd;
        return kyouyou <= k.JigyonendoTo.ymd && kyouyou >= k.SeturituYMD.ymd ? 1 : 0;
    }
    WQ_CATCH("KasanJyouken()");
}

}  // namespace wq
