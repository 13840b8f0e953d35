// The fixed assets' year-end carry-forward: every asset recalculated for the closing year,
// visited from the last to the first, dropped or carried into the next year, then the
// table written. The drop tests follow the fixed-asset tax: an asset held on 1 January of
// the next declaration year must stay for that declaration.
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "calc/CSisanCalc.h"
#include "calc/ICalcContext.h"
#include "calc/LaterJyokyaku.h"
#include "calc/PinnedCalcContext.h"
#include "core/ChunkedWork.h"
#include "text/WqFormat.h"
#include "model/KANYOSAKI.h"
#include "model/LEASESISAN.h"
#include "model/RecordArena.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"
#include "records/IRecordContext.h"
#include "records/SisanCarryYear.h"

namespace wq {

namespace {

const char kNoDataSet[] = "固定資産の翌期繰越に必要なデータがありません。";
const char kBadDates[] = "固定資産の翌期繰越の事業年度が正しくありません。";
const char kAssetWhere[] = "\n資産コード[%s]　名称[%s]";

// Calculation cases the cut tests keep an asset for: declining balance, straight line and
// arbitrary depreciation; in place also lease-period straight line and the second
// arbitrary case.
bool KeepsRetired(int32_t dataCase) { return dataCase == 1 || dataCase == 2 || dataCase == 9; }
bool KeepsRetiredInPlace(int32_t dataCase) { return KeepsRetired(dataCase) || dataCase == 3 || dataCase == 10; }

bool IsFirstOfJanuary(const YMDDATA& d) { return d.month == 1 && d.day == 1; }

// The date with both forms filled: the YYYYMMDD value wins where it is given.
YMDDATA Complete(const CWQYMDCalc& ymdCalc, YMDDATA d) {
    if (d.ymd == 0 && d.year != 0) d.ymd = ymdCalc.GetSeirekiYMD(d);
    if (d.ymd != 0) ymdCalc.SetWareki(&d);
    return d;
}

// A fixed-asset calculator on the closing year, as of its last day.
void SetUpClosingYear(CSisanCalc& calc, const SisanCarryYear& y, const KANYOSAKI& settings) {
    calc.SetJigyounendoData(y.from, y.to, settings.SeturituYMD, settings.CyuukannYMD);
    calc.SetKeisanSiteibi(y.to.ymd, 2, 1);
}

// The working copies of the assets, in one region of their own that is given back when
// they are done. Each copy is made by the thread that recalculates it, so that several
// threads at once first touch the region's pages, which is most of what a copy costs.
class WorkCopies {
public:
    explicit WorkCopies(size_t count) : m_Copies(m_Allocator.allocate(count)), m_Made(count, 0) {}
    ~WorkCopies() {
        for (size_t i = 0; i < m_Made.size(); ++i) {
            if (m_Made[i] != 0) m_Copies[i].~SISAN();
        }
        m_Allocator.deallocate(m_Copies, m_Made.size());
    }
    WorkCopies(const WorkCopies&) = delete;
    WorkCopies& operator=(const WorkCopies&) = delete;

    SISAN& Make(size_t i, const SISAN& from) {
        new (&m_Copies[i]) SISAN(from);
        m_Made[i] = 1;
        return m_Copies[i];
    }
    SISAN& operator[](size_t i) { return m_Copies[i]; }

private:
    LargeArrayAllocator<SISAN> m_Allocator;
    SISAN* m_Copies;
    // Bytes, not bits: threads mark neighbouring copies at the same time.
    std::vector<char> m_Made;
};

// Whatever fails while one asset is carried names the asset.
[[noreturn]] void RethrowForAsset(CWQException& e, const SISAN& s, const std::string& key) {
    const std::string code = s.SisanBukatuCode.empty() ? s.SisanCode : s.SisanCode + "-" + s.SisanBukatuCode;
    e.SetMessage(e.GetMessage() + Format(kAssetWhere, code.empty() ? key : code, s.SisanMeishou));
    throw CWQException(e);
}

}  // namespace

void CWQSisan::CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to,
                        const YMDDATA& newStart) {
    WQ_TRY {
        if (m_pData == nullptr || m_pData->RecordSettings() == nullptr) throw CreateException(kNoDataSet);
        const KANYOSAKI& settings = *m_pData->RecordSettings();
        CWQYMDCalc ymdCalc;
        m_pData->LinkCalculator(ymdCalc);
        CSisanCalc calc;
        m_pData->LinkCalculator(calc);
        // The edition's switch is read once: from the installation store at every asset, it
        // cost as much as the recalculation itself.
        std::optional<PinnedCalcContext> pinned;
        if (calc.GetData() != nullptr) calc.SetData(&pinned.emplace(*calc.GetData()));

        SisanCarryYear y{calc, ymdCalc, Complete(ymdCalc, from), Complete(ymdCalc, to), Complete(ymdCalc, newStart)};
        if (y.from.ymd == 0 || y.to.ymd == 0 || y.newStart.ymd == 0 || y.from.ymd > y.to.ymd ||
                y.newStart.ymd <= y.to.ymd) {
            throw CreateException(kBadDates);
        }
        y.fromYear = y.Year(y.from);
        y.newStartYear = y.Year(y.newStart);
        y.leases = m_pData->LeaseAssets();

        SetUpClosingYear(calc, y, settings);
        const YMDDATA& sinkoku = calc.GetNendoData().SinkokuNendoYMD;
        y.sinkokuYear = sinkoku.ymd != 0 ? y.Year(sinkoku) : 0;
        y.keisanSyoriHouhou = calc.GetData() != nullptr && calc.GetData()->IsKeisanSyoriHouhou() == 1;

        // Worked on copies, so that an asset that cannot be carried leaves every record as
        // it was; the monthly amounts are left out, the next year computes its own. Each
        // asset is recalculated alone, so the copies are made and recalculated on several
        // threads, as the load recalculates, each thread with a calculator of its own.
        const int32_t count = GetDataCount();
        const auto n = static_cast<size_t>(count);
        WorkCopies work(n);
        const int32_t threads = WorkThreadCount();
        std::vector<CSisanCalc> calcs(static_cast<size_t>(threads));
        for (CSisanCalc& own : calcs) {
            own.SetData(calc.GetData());
            SetUpClosingYear(own, y, settings);
        }
        // A disposal dated after the closing year belongs to the new one: through the
        // closing year the asset was held, so it is worked out and carried as held, and
        // gets its disposal back in the year the disposal lies in.
        std::vector<LaterJyokyaku> later(n);
        ChunkedWork::Run(n, ChunkSizeFor(n, threads), threads, [&](int32_t worker, size_t begin, size_t end) {
            CSisanCalc& own = calcs[static_cast<size_t>(worker)];
            for (size_t i = begin; i < end; ++i) {
                const auto index = static_cast<int32_t>(i);
                SISAN& s = work.Make(i, *GetDataFromIndex(index));
                try {
                    s.GetugakuKeisanchuu = 1;
                    later[i] = LaterJyokyaku::TakeOut(own, s);
                    own.CalcAll(&s);
                    s.GetugakuKeisanchuu = 0;
                } catch (CWQException& e) {
                    RethrowForAsset(e, s, GetDataPtrFromIndex(index)->Code);
                }
            }
        });
        std::vector<bool> keep(static_cast<size_t>(count), true);
        for (int32_t i = count - 1; i >= 0; --i) {
            SISAN& s = work[static_cast<size_t>(i)];
            const std::string& key = GetDataPtrFromIndex(i)->Code;
            try {
                keep[static_cast<size_t>(i)] = _fnCarryRecord(s, key, y);
                later[static_cast<size_t>(i)].PutBack(s);
            } catch (CWQException& e) {
                RethrowForAsset(e, s, key);
            }
        }

        for (int32_t i = 0; i < count; ++i) *GetDataFromIndex(i) = std::move(work[static_cast<size_t>(i)]);
        // The dropped records leave in one pass, the others keeping their order.
        std::vector<std::unique_ptr<CODEHEADER>>& records = Records();
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            if (keep[i]) records[kept++] = std::move(records[i]);
        }
        records.resize(kept);
        RemakeMapTable();
        Write(progress);
    }
    WQ_CATCH("CopyData()");
}

int32_t CWQSisan::_fnDataCutLease(const std::string& key, const SisanCarryYear& y) {
    WQ_TRY {
        if (y.leases == nullptr || y.leases->IsExist(key) != 1) return 1;
        const YMDDATA& kaiyaku = y.leases->GetDataFromCode(key)->KaiyakuNengappi;
        // The lease calculator fills the YYYYMMDD value; a lease it has not seen yet still
        // has its era fields.
        const int32_t ymd = kaiyaku.ymd != 0 ? kaiyaku.ymd : (kaiyaku.year != 0 ? y.ymdCalc.GetSeirekiYMD(kaiyaku) : 0);
        return (ymd == 0 || ymd > y.to.ymd) ? 0 : 1;
    }
    WQ_CATCH("_fnDataCutLease()");
}

int32_t CWQSisan::_fnDataCutJyokyaku(SISAN& s, const SisanCarryYear& y) {
    WQ_TRY {
        if (s.JyokyakuKubun != 1) return 0;
        if (!KeepsRetired(y.calc.DataCase(&s))) return 1;
        // Retired earlier: it stayed only for the declaration of the calendar year the new
        // fiscal year still lies in.
        if (s.ZenkiJyokyakuKubun == 1) return y.fromYear == y.newStartYear ? 0 : 1;
        const int32_t retiredYear = y.Year(s.JyokyakuNengappi);
        // Acquired and retired between two 1 Januaries: never on a declaration.
        const YMDDATA& declared = s.SyuruibetuMeisaiSyutokuNengappi;
        if (declared.year != 0 && y.Year(declared) == retiredYear && !IsFirstOfJanuary(declared)) return 1;
        // Held on 1 January of the new start's year: the next declaration shows it leaving.
        if (retiredYear != y.newStartYear || IsFirstOfJanuary(s.JyokyakuNengappi)) return 1;
        return 0;
    }
    WQ_CATCH("_fnDataCutJyokyaku()");
}

int32_t CWQSisan::_fnDataCutYuusi(SISAN& s, const SisanCarryYear& y) {
    WQ_TRY {
        if (s.YuushiUmn != 1 || s.YuushiShobunUmn != 1) return 0;
        if (!KeepsRetiredInPlace(y.calc.DataCase(&s))) return 1;
        const int32_t disposedYear = y.Year(s.YuushiShobun);
        if (y.Year(s.YuushiJyokyaku) != disposedYear || disposedYear != y.newStartYear) return 1;
        return IsFirstOfJanuary(s.YuushiJyokyaku) ? 1 : 0;
    }
    WQ_CATCH("_fnDataCutYuusi()");
}

}  // namespace wq
