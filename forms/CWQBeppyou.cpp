// The builder frame: the build's order of steps, the shared filters, and the rows, totals,
// sorting and page filling every family builds its form with.
#include "forms/CWQBeppyou.h"

#include <algorithm>
#include <stdexcept>

#include "calc/CLeaseSisanCalc.h"
#include "calc/CSisanCalc.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "forms/CWQHoujinzei.h"
#include "model/IKKATUGOUKEI.h"
#include "model/KANYOSAKI.h"
#include "model/LEASESISAN.h"
#include "model/SISAN.h"
#include "records/CWQLeaseSisan.h"

namespace wq {

CWQBeppyou::CWQBeppyou(BEPPYOU_KUBUN formId, int32_t sectionCount) : SectionCount(sectionCount), m_FormId(formId) {}

// The qualified call names the base version, the one that would run in any case, since the derived
// part is already gone.
CWQBeppyou::~CWQBeppyou() { CWQBeppyou::ClearData(); }

// ===== The build =====

void CWQBeppyou::ReCalcData() {
    // SetKeisanSiteibi comes before either build, and so before the row filters, which read
    // Common().KeisanSiteibi. Output case 1 takes the totals path; any other value, even one
    // outside 1 to 5, takes the detail path.
    WQ_TRY {
        // A builder the data set has not linked yet has nothing to build from.
        if (Data == nullptr) throw CreateException("LPWQDATA NULL POINTER ERROR");
        SetKeisanSiteibi();
        if (GetOutPutCase() == 1)
            MakeGoukeiHyouData();
        else
            MakeMeisaihyouData();
    }
    WQ_CATCH("ReCalcData()");
}

// Called directly, this skips the SetKeisanSiteibi step that ReCalcData runs first, and it ignores
// the output case.
void CWQBeppyou::MakeMeisaihyouData() {
    WQ_TRY { RunBuild(false); }
    WQ_CATCH("MakeMeisaihyouData()");
}

void CWQBeppyou::MakeGoukeiHyouData() {
    WQ_TRY { RunBuild(true); }
    WQ_CATCH("MakeGoukeiHyouData()");
}

// Both builds share these steps and differ in the last adjustment. ClearData frees the rows of the
// previous build, so row pointers kept from it are dead. DataCopy and ReCalcItem take no section
// and run once for the whole form; the rest finishes one section before starting the next.
void CWQBeppyou::RunBuild(bool goukeiHyou) {
    ClearData();
    DataCopy();
    ReCalcItem();
    for (int32_t s = 0; s < SectionCount; ++s) {
        // Last to first, so a dropped row leaves the indexes still to visit as they were.
        for (int32_t i = LineCount(s) - 1; i >= 0; --i) {
            BEPPYOULINE* line = LineAt(s, i);
            // Only a result of exactly 1 keeps a row. Because of the backward walk, AddMeisaihyou
            // meets the kept rows last to first, before they are sorted.
            if (MeisaihyouUsedCheck(line, s) == 1)
                AddMeisaihyou(line, s);
            else
                DeleteItem(i, s);
        }
        // Sorting must precede the inserting of totals: InsertGroupTotals compares neighbours, so
        // rows keyed A, B, A would get the total of A twice.
        SortMeisaihyou(s);
        AddGoukeihyou(s);
        InsertMeisaiGoukei(s);
        if (goukeiHyou)
            AjustGoukeihyou(s);
        else
            AjustMeisaihyou(s);
    }
}

// The sections are counted separately and the longer one decides. With 25 rows to a page, 51 rows
// give (51 + 24) / 25 = 3 pages, and an empty list gives 0. PageRows must be above zero.
int32_t CWQBeppyou::GetTotalPage() {
    const auto pages = [this](const std::vector<BEPPYOULINE*>& list) {
        const int32_t rows = static_cast<int32_t>(list.size());
        return (rows + PageRows() - 1) / PageRows();
    };
    return std::max(pages(LineArray[0]), pages(LineArray[1]));
}

// An unknown section gives null, where Lines throws. The pointer leads to the live list, so the
// next build changes what the caller sees through it.
const std::vector<BEPPYOULINE*>* CWQBeppyou::GetDataArray(int32_t section) const {
    if (section < 0 || section >= static_cast<int32_t>(LineArray.size())) return nullptr;
    return &LineArray[static_cast<size_t>(section)];
}

// ===== Shared filters =====

int32_t CWQBeppyou::ComUsedCheck(const SISAN& sisan) {
    // The first failing test drops the asset. An acquisition on KeisanSiteibi itself still passes,
    // since only a later one is refused. With YuushiUmn 1, a YuushiJyokyaku before JigyonendoFrom
    // drops the asset, while one on that very day keeps it.
    WQ_TRY {
        if (sisan.SyutokuNengappi.ymd > Common().KeisanSiteibi.ymd) return 0;
        if (sisan.SihontekiSisyutuKubun == 2) return 0;
        if (sisan.ZenkiJyokyakuKubun == 1) return 0;
        if (sisan.Shoukyakukubun != 1) return 0;
        if (sisan.YuushiUmn == 1 && sisan.YuushiJyokyaku.ymd < Business().JigyonendoFrom.ymd) return 0;
        return 1;
    }
    WQ_CATCH("ComUsedCheck()");
}

int32_t CWQBeppyou::ComUsedCheckIkkatu(const IKKATUGOUKEI& row) {
    // A positive Zenkikurikosi keeps the row even when the amount is zero: amount 0 with
    // Zenkikurikosi 500 gives 1, and both at 0 give 0.
    WQ_TRY {
        double amount = row.KisyuMisannyugaku;
        // The current year's row without an entered opening balance shows what was bought.
        if (row.NendoTo.ymd == Business().JigyonendoTo.ymd && row.KisyuchoubokakakuInputKubun == 0)
            amount = row.ShoukyakuHousiki == 1 ? row.JigyouSenyouSyutokukakakuGoukei : row.SyutokukakakuGoukei;
        return amount > 0 || row.Zenkikurikosi > 0 ? 1 : 0;
    }
    WQ_CATCH("ComUsedCheckIkkatu()");
}

// ===== Family steps not built: refused =====

void CWQBeppyou::SetKeisanSiteibi() { NotAvailable("SetKeisanSiteibi()"); }
// A family must override each step its build reaches. RunBuild calls ClearData before this one, so
// a refusal here leaves the form empty, not with its old rows.
void CWQBeppyou::DataCopy() { NotAvailable("DataCopy()"); }
void CWQBeppyou::ReCalcItem() { NotAvailable("ReCalcItem()"); }
// There is no return statement because NotAvailable leaves by throwing on every path; this holds
// for NewLine as well.
int32_t CWQBeppyou::MeisaihyouUsedCheck(BEPPYOULINE*, int32_t) { NotAvailable("MeisaihyouUsedCheck()"); }
void CWQBeppyou::AddMeisaihyou(BEPPYOULINE*, int32_t) { NotAvailable("AddMeisaihyou()"); }
void CWQBeppyou::SortMeisaihyou(int32_t) { NotAvailable("SortMeisaihyou()"); }
void CWQBeppyou::AddGoukeihyou(int32_t) { NotAvailable("AddGoukeihyou()"); }
void CWQBeppyou::InsertMeisaiGoukei(int32_t) { NotAvailable("InsertMeisaiGoukei()"); }
void CWQBeppyou::AjustMeisaihyou(int32_t) { NotAvailable("AjustMeisaihyou()"); }
void CWQBeppyou::AjustGoukeihyou(int32_t) { NotAvailable("AjustGoukeihyou()"); }
std::unique_ptr<BEPPYOULINE> CWQBeppyou::NewLine(int32_t) const { NotAvailable("NewLine()"); }

// These four answer 0 instead of refusing, so a family that does not override them can still be
// asked.
int32_t CWQBeppyou::GetSonotaKubunUmu(const SISAN&) { return 0; }
int32_t CWQBeppyou::GetTokubetuShoukyakuUmu(const SISAN&) { return 0; }
int32_t CWQBeppyou::GetCyutoSisanUmu(const SISAN&) { return 0; }
int32_t CWQBeppyou::GetJyokyakuUmu(const SISAN&) { return 0; }

// GetRuntimeClassName puts the class name into the message, followed by the refused step, and the
// step is also added to the trace before the throw.
void CWQBeppyou::NotAvailable(const char* operation) const {
    CWQException e = CreateException(Format("%s %s is not available in this program", GetRuntimeClassName(), operation));
    AddTrace(e, operation);
    throw e;
}

// ===== Steps every family shares =====

void CWQBeppyou::ClearData() {
    // The lists and total maps hold plain pointers to rows that m_Owned keeps alive. They are
    // emptied first, so none of them is left pointing at a freed row.
    for (auto& list : LineArray) list.clear();
    for (auto& map : GoukeiMap) map.clear();
    m_Owned.clear();
}

// The pointer is read before the erase, as the list slot is gone afterwards. A bad index throws in
// at(), a negative one too because it turns into a huge size_t, and nothing is changed. Not for
// totals: the row is freed, and GoukeiMap would keep its dead pointer.
void CWQBeppyou::DeleteItem(int32_t index, int32_t section) {
    WQ_TRY {
        std::vector<BEPPYOULINE*>& list = Lines(section);
        BEPPYOULINE* line = list.at(static_cast<size_t>(index));
        list.erase(list.begin() + index);
        FreeLine(line);
    }
    WQ_CATCH("DeleteItem()");
}

int32_t CWQBeppyou::GetOutPutCase() {
    WQ_TRY { return FormInfo().OutputCase; }
    WQ_CATCH("GetOutPutCase()");
}

// Every blank goes in at the same index, pushing the row that stood there down by count. A count
// of zero or less inserts nothing.
void CWQBeppyou::InsertSpace(int32_t count, int32_t index, int32_t section) {
    WQ_TRY {
        for (int32_t i = 0; i < count; ++i) {
            BEPPYOULINE* blank = MakeLine(section);
            // Kind 4 keeps blanks apart from detail rows (1) and totals (2), so the grouping and
            // page-filling steps pass over them.
            blank->LineKubun = 4;
            InsertLine(section, index, blank);
        }
    }
    WQ_CATCH("InsertSpace()");
}

void CWQBeppyou::AddSpace(int32_t count, int32_t section) {
    // The index one past the last row is valid for InsertLine and means append.
    WQ_TRY { InsertSpace(count, LineCount(section), section); }
    WQ_CATCH("AddSpace()");
}

// ===== Settings =====

IFormContext& CWQBeppyou::Context() const {
    // The other settings accessors go through here, so an unlinked builder fails with this error,
    // not on a null pointer.
    if (Data == nullptr) throw CreateException("LPWQDATA NULL POINTER ERROR");
    return *Data;
}

const HOUJINZEI& CWQBeppyou::Common() const {
    CWQHoujinzei* houjinzei = Context().GetHoujinzei();
    if (houjinzei == nullptr) throw CreateException("LPHOUJINZEI NULL POINTER ERROR");
    return houjinzei->GetHoujinzei();
}

const KANYOSAKI& CWQBeppyou::Business() const {
    CWQKanyosaki* kanyosaki = Context().GetKanyosaki();
    if (kanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
    return *kanyosaki->GetData();
}

// Returns the settings object's own record, not a copy, so a change made through the reference is
// seen by later readers. A form without a settings object throws with its id in the message, such
// as 160100 for form 1601.
BEPINFO& CWQBeppyou::FormInfo() const {
    CWQHoujinzei* houjinzei = Context().GetHoujinzei();
    if (houjinzei == nullptr) throw CreateException("LPHOUJINZEI NULL POINTER ERROR");
    CWQBepInfo* info = houjinzei->GetBepInfo(m_FormId);
    if (info == nullptr) throw CreateException(Format("BEPPYOU_KUBUN ERROR[ %d ]", m_FormId));
    return *info->GetDataPtr();
}

// The pointer form of dynamic_cast yields null for a two-section or caption-only record, which
// becomes an error instead of a misread record.
const BEPINFO_ONESECTION& CWQBeppyou::OneSection() const {
    const auto* record = dynamic_cast<const BEPINFO_ONESECTION*>(&FormInfo());
    if (record == nullptr) throw CreateException(Format("BEPPYOU_KUBUN ERROR[ %d ]", m_FormId));
    return *record;
}

// Both settings records are fetched first, so a missing one throws before the calculator has been
// touched.
void CWQBeppyou::PrepareCalc(CSisanCalc& calc) const {
    const KANYOSAKI& business = Business();
    const HOUJINZEI& common = Common();
    calc.SetData(Context().GetCalcContext());
    calc.SetJigyounendoData(business.JigyonendoFrom, business.JigyonendoTo, business.SeturituYMD,
                            business.CyuukannYMD);
    calc.SetKeisanSiteibi(common.KeisanSiteibi.ymd, business.CyukanCalcKubun, common.CalcKessannKubun);
}

// A data set without a lease collection is accepted and nothing is recalculated. One calculator
// serves all leases, and unlike PrepareCalc this passes it no calculation date.
void CWQBeppyou::RecalcDataSetLeases() const {
    const KANYOSAKI& business = Business();
    CLeaseSisanCalc lease;
    lease.SetData(Context().GetCalcContext());
    lease.SetJigyounendoData(business.JigyonendoFrom, business.JigyonendoTo, business.SeturituYMD,
                             business.CyuukannYMD);
    if (CWQLeaseSisan* leases = Context().GetLeaseSisan(); leases != nullptr)
        for (int32_t i = 0; i < leases->GetDataCount(); ++i) lease.CalcAll(leases->GetDataFromIndex(i));
}

// ===== Rows =====

BEPPYOULINE* CWQBeppyou::AdoptLine(std::unique_ptr<BEPPYOULINE> line) {
    // The address is taken before the move, because line is empty afterwards. It becomes both the
    // key FreeLine erases by and the pointer handed out.
    BEPPYOULINE* raw = line.get();
    m_Owned.emplace(raw, std::move(line));
    return raw;
}

// Erasing the entry destroys the row, so the caller must first take it out of any list. A pointer
// not in the map is ignored.
void CWQBeppyou::FreeLine(BEPPYOULINE* line) { m_Owned.erase(line); }

std::vector<BEPPYOULINE*>& CWQBeppyou::Lines(int32_t section) {
    if (section < 0 || section >= static_cast<int32_t>(LineArray.size()))
        throw std::out_of_range(Format("section %d", section));
    return LineArray[static_cast<size_t>(section)];
}

const std::vector<BEPPYOULINE*>& CWQBeppyou::Lines(int32_t section) const {
    if (section < 0 || section >= static_cast<int32_t>(LineArray.size()))
        throw std::out_of_range(Format("section %d", section));
    return LineArray[static_cast<size_t>(section)];
}

BEPPYOULINE* CWQBeppyou::LineAt(int32_t section, int32_t index) const {
    return Lines(section).at(static_cast<size_t>(index));
}

// An index equal to the size appends. Only pointers move within the list, so references to rows
// stay valid across an insertion, which the subtotal steps rely on.
void CWQBeppyou::InsertLine(int32_t section, int32_t index, BEPPYOULINE* line) {
    std::vector<BEPPYOULINE*>& list = Lines(section);
    if (index < 0 || index > static_cast<int32_t>(list.size())) throw std::out_of_range(Format("index %d", index));
    list.insert(list.begin() + index, line);
}

// ===== Totals =====

BEPPYOULINE* CWQBeppyou::Goukei(int32_t section, const std::string& key) {
    // The first request for a key makes the total, and later ones return the same row. It sits
    // only in the map until a later step inserts it into the section's list.
    BEPPYOULINE* total = FindGoukei(section, key);
    if (total != nullptr) return total;
    total = MakeLine(section);
    total->LineKubun = 2;
    GoukeiMap.at(static_cast<size_t>(section))[key] = total;
    return total;
}

BEPPYOULINE* CWQBeppyou::FindGoukei(int32_t section, const std::string& key) const {
    const auto& map = GoukeiMap.at(static_cast<size_t>(section));
    // Uses find because operator[] would add an empty entry for each key merely asked about.
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// For totals that must already exist: a missing one means the keys used for adding and for
// inserting do not agree.
BEPPYOULINE* CWQBeppyou::MustGoukei(int32_t section, const std::string& key) const {
    BEPPYOULINE* total = FindGoukei(section, key);
    if (total == nullptr) throw CreateException("LOOKUP ERROR GOUKEI MAP");
    return total;
}

// Counts the groups whose key has a given length in bytes: with keys 01, 02 and 0101, a length of
// 2 gives 2.
int32_t CWQBeppyou::CountGoukeiKeys(int32_t section, size_t bytes) const {
    int32_t count = 0;
    for (const auto& entry : GoukeiMap.at(static_cast<size_t>(section)))
        if (entry.first.size() == bytes) ++count;
    return count;
}

// ===== Sorting, subtotals and page filling =====

void CWQBeppyou::SortLines(int32_t section, const LineKey& key) {
    std::vector<BEPPYOULINE*>& list = Lines(section);
    // Keys do not change while the rows move, so each is made once; a stable sort moves a
    // row only past rows whose keys sort after its own.
    std::vector<std::pair<std::string, BEPPYOULINE*>> keyed;
    keyed.reserve(list.size());
    for (BEPPYOULINE* line : list) keyed.emplace_back(key(*line), line);
    // Keys are ordered by their CP932 comparison, and rows with equal keys keep the order they
    // had.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return Cp932Compare(a.first, b.first) < 0; });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].second;
}

// Closes only the first group: keys A, A, B, C get the total of A at index 2, and the rest stays
// as it is. It returns null when no two neighbouring detail rows differ, so a list with a single
// group gets no total.
BEPPYOULINE* CWQBeppyou::InsertAtFirstChange(int32_t section, const LineKey& key, const DressTotal& dress) {
    for (int32_t i = 0; i + 1 < LineCount(section); ++i) {
        const BEPPYOULINE& a = *LineAt(section, i);
        const BEPPYOULINE& b = *LineAt(section, i + 1);
        if (a.LineKubun != 1 || b.LineKubun != 1) continue;
        const std::string keyA = key(a);
        if (keyA == key(b)) continue;
        BEPPYOULINE* total = MustGoukei(section, keyA);
        dress(*total, a);
        InsertLine(section, i + 1, total);
        return total;
    }
    return nullptr;
}

void CWQBeppyou::InsertGroupTotals(int32_t section, const LineKey& key, const DressTotal& dress) {
    int32_t i = 0;
    // The count is read again on each pass because insertions lengthen the list. Rows A, A, B
    // become A, A, total A, B in this loop, and the step after it adds total B.
    while (i < LineCount(section) - 1) {
        const BEPPYOULINE& a = *LineAt(section, i);
        const BEPPYOULINE& b = *LineAt(section, i + 1);
        // A total or blank after a detail row also closes the group, even if the same key comes
        // back later.
        if (a.LineKubun == 1 && (b.LineKubun != 1 || key(a) != key(b))) {
            BEPPYOULINE* total = MustGoukei(section, key(a));
            dress(*total, a);
            InsertLine(section, i + 1, total);
            // Steps over the total just inserted, to the first row of the next group.
            i += 2;
        } else {
            ++i;
        }
    }
    // The loop compares pairs, so the last row has no follower to close its group. If the list
    // already ends in a total or blank, nothing is added.
    if (LineCount(section) > 0) {
        const BEPPYOULINE& last = *LineAt(section, LineCount(section) - 1);
        if (last.LineKubun == 1) {
            BEPPYOULINE* total = MustGoukei(section, key(last));
            dress(*total, last);
            InsertLine(section, LineCount(section), total);
        }
    }
}

// Marks the totals that would just repeat their one detail row; RemoveMarkedLines then takes them
// out. A total with no counted row stays unmarked, and no mark is cleared here.
void CWQBeppyou::MarkSingleRowTotals(int32_t section, const LineKey& key, bool exceptLast) {
    std::map<std::string, int32_t> counts;
    // With exceptLast the final row is not counted. For an empty list the end becomes -1 and the
    // loop does not run.
    const int32_t end = LineCount(section) - (exceptLast ? 1 : 0);
    for (int32_t i = 0; i < end; ++i) {
        const BEPPYOULINE& line = *LineAt(section, i);
        if (line.LineKubun == 1) ++counts[key(line)];
    }
    for (const auto& [k, total] : GoukeiMap.at(static_cast<size_t>(section))) {
        const auto it = counts.find(k);
        if (it != counts.end() && it->second == 1) total->SakujoFlag = 1;
    }
}

void CWQBeppyou::RemoveMarkedLines(int32_t section) {
    // Going backwards keeps the indexes still to be visited correct after an erase.
    for (int32_t i = LineCount(section) - 1; i >= 0; --i) {
        BEPPYOULINE* line = LineAt(section, i);
        if (line->SakujoFlag != 1) continue;
        std::vector<BEPPYOULINE*>& list = Lines(section);
        list.erase(list.begin() + i);
        // A total stays in its map, which frees it with the rest.
        if (line->LineKubun != 2) FreeLine(line);
    }
}

// Totals and blanks stay, leaving a list without detail rows. The rows are freed, so a step that
// reads them has to come earlier.
void CWQBeppyou::RemoveDetailLines(int32_t section) {
    for (int32_t i = LineCount(section) - 1; i >= 0; --i)
        if (LineAt(section, i)->LineKubun == 1) DeleteItem(i, section);
}

// Gives the rows left on the page after this one. With 25 rows to a page, index 22 is the 23rd row
// and leaves 2, while index 24 ends the page and leaves 0.
int32_t CWQBeppyou::PageRest(int32_t index) const {
    const int32_t used = (index + 1) % PageRows();
    return used == 0 ? 0 : PageRows() - used;
}

// Asks fill about each total whose KaiPageFlag is 1. With 25 rows to a page and a total at index
// 22, two blanks put before it move it to index 24, where the rest is 0. The callback must then
// return a count of 0, or it would push the same total down forever.
void CWQBeppyou::FillPages(int32_t section,
                           const std::function<PageFill(const BEPPYOULINE& total, int32_t rest)>& fill) {
    // A total moved down by rows put before it is met again where it ends its page, and
    // then asks for none.
    for (int32_t k = 0; k < LineCount(section); ++k) {
        const BEPPYOULINE& line = *LineAt(section, k);
        if (line.LineKubun != 2 || line.KaiPageFlag != 1) continue;
        const PageFill f = fill(line, PageRest(k));
        if (f.count > 0) InsertSpace(f.count, f.before ? k : k + 1, section);
    }
}

// Fills the list up to a whole number of pages: at 25 rows to a page, 53 rows get 22 blanks and
// end at 75. An empty or exactly full list is left alone. With beforeLast the blanks go above the
// final row, which then ends the page.
void CWQBeppyou::PadLastPage(int32_t section, bool beforeLast) {
    const int32_t count = LineCount(section);
    const int32_t r = count % PageRows();
    if (r == 0) return;
    if (beforeLast)
        InsertSpace(PageRows() - r, count - 1, section);
    else
        AddSpace(PageRows() - r, section);
}

}  // namespace wq
