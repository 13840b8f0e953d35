// The lease calculator's input check of a record, the normalisation of its transfers
// between offices, departments and regions during the year, and the condition tests of
// a lease list (code range, text, era date range). Amounts are yen as double; dates are
// YYYYMMDD numbers; code texts are compared in CP932 byte order.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/CLeaseSisanCalc.h"
#include "calc/CSisanCalc.h"
#include "calc/IdouBlock.h"
#include "calc/SisanRules.h"
#include "core/CommonDate.h"
#include "text/Cp932.h"
#include "model/KANYOSAKI.h"
#include "platform/TarnTool/CFmDate.h"
#include "model/LEASESISAN.h"

namespace wq {

namespace {

// Amounts the register cannot hold.
constexpr double kKingakuLimit = 1e12;

bool IsValidEraDate(const YMDDATA& d) { return CheckWarekiDate(d.era, d.year, d.month, d.day) != 0; }

bool IsGiven(const YMDDATA& d) { return d.era != 0 || d.year != 0 || d.month != 0 || d.day != 0; }

}  // namespace

// ----- Record check -----

int32_t CLeaseSisanCalc::ErrorCheck(LEASESISAN* rec) {
    // The asset-type reference is resolved by the reader: none means no such type.
    const SISANSYURUI* type = rec->SisanSyuruiRecord;
    if (type == nullptr) return 1;
    // A finance lease is capitalised as a depreciable tangible or intangible asset.
    if (rec->LeaseSisanKubun == 2 && (type->Shoukyakukubun == 2 || type->BunriuKubun == 3 || type->BunriuKubun == 4)) {
        return 28;
    }
    if (rec->LeaseSisanKubun == 1 && type->BunriuKubun == 4) return 28;
    if (rec->SisanCode.empty()) return 4;
    // A count no schedule can be built for is refused like a negative one; without a
    // payment the lease has no schedule at all.
    if (rec->ShiharaiKaisuu <= 0 || rec->ShiharaiKaisuu > kMaxShiharaiKaisuu) return 18;
    if (!IsValidEraDate(rec->KeiyakuKaisibi)) return 11;
    if (!IsValidEraDate(rec->KeiyakuSyuuryoubi)) return 12;
    if (!IsValidEraDate(rec->ShiharaiKaisibi)) return 13;
    if (rec->ShiharaiKaisibi.ymd < rec->KeiyakuKaisibi.ymd || rec->ShiharaiKaisibi.ymd > rec->KeiyakuSyuuryoubi.ymd) {
        return 26;
    }
    if (rec->ShiharaiLease < rec->ShouhizeiShiharaiLease) return 22;
    if (rec->ShiharaiLease < 0) return 32;
    if (rec->ShouhizeiShiharaiLease < 0) return 33;
    const double sougaku =
        rec->ShiharaiLeaseSougakuInputFlag == 1 ? rec->ShiharaiLeaseSougaku : rec->ShiharaiLeaseSougakuKeisan;
    const double zeiSougaku = rec->ShouhizeiShiharaiLeaseSougakuInputFlag == 1
                                  ? rec->ShouhizeiShiharaiLeaseSougaku
                                  : rec->ShouhizeiShiharaiLeaseSougakuKeisan;
    if (sougaku < zeiSougaku) return 15;
    if (sougaku >= kKingakuLimit) return 30;
    if (sougaku < 0) return 34;
    if (zeiSougaku < 0) return 35;
    if (rec->ZankaHoshougaku < 0) return 36;
    if (rec->Waribikiritu < 0) return 23;
    if (rec->Genzaikati >= kKingakuLimit) return 43;
    if (IsShisanka(rec)) {
        if (!(rec->KeijyoukagakuKeisan > 0)) return 29;
        if (rec->KeijyoukagakuKeisan >= kKingakuLimit) return 44;
    }
    if (rec->KisyuShiharaiKaisuu < 0) return 37;
    if (rec->KisyuShiharaiLeaseZandaka < rec->ShouhizeiKisyuShiharaiLeaseZandaka) return 16;
    if (rec->KisyuShiharaiLeaseZandaka < 0) return 38;
    if (rec->ShouhizeiKisyuShiharaiLeaseZandaka < 0) return 39;
    if (rec->KisyuGanponSoutougaku < 0) return 40;
    if (rec->KisyuShouhizeiSaimu < 0) return 41;
    const int32_t rate = rec->NenrisirituInputFlag == 1 ? rec->Nenrisiritu : rec->NenrisirituKeisan;
    if (rate < 0) return 42;
    if (IsGiven(rec->KaiyakuNengappi)) {
        if (!IsValidEraDate(rec->KaiyakuNengappi)) return 17;
        if (rec->KaiyakuNengappi.ymd < rec->KeiyakuKaisibi.ymd || rec->KaiyakuNengappi.ymd > rec->KeiyakuSyuuryoubi.ymd) {
            return 24;
        }
    }
    if (!rec->HonsitenCode.empty() && rec->HonsitenRecord == nullptr) return 2;
    if (!rec->BumonCode.empty() && rec->BumonRecord == nullptr) return 3;
    return 0;
}

// ----- Transfers -----

void CLeaseSisanCalc::ClearIdou(LEASESISAN* rec) { ClearIdouBlock(IdouBlock::Of(*rec)); }

// Regions matter to the fixed-asset tax only: they are kept for a lease capitalised as a
// tangible depreciable asset whose fixed-asset record is still being depreciated.
int32_t CLeaseSisanCalc::IsTiikiKeep(LEASESISAN* rec) {
    const SISANSYURUI* type = rec->SisanSyuruiRecord;
    if (rec->LeaseSisanKubun != 1 || rec->SisanRecord == nullptr || type == nullptr) return 0;
    if (type->BunriuKubun != 1 || type->Shoukyakukubun != 1) return 0;
    const KANYOSAKI& k = Kanyosaki();
    CSisanCalc sisanCalc;
    sisanCalc.SetData(m_pData);
    sisanCalc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    sisanCalc.SetKeisanSiteibi(m_YMDCalc.GetSeirekiYMD(k.JigyonendoTo), k.CyukanCalcKubun, 1);
    const int32_t dataCase = sisanCalc.DataCase(rec->SisanRecord);
    return dataCase == sisan::kCaseTeiritu || dataCase == sisan::kCaseTeigaku || dataCase == sisan::kCaseSokuji ||
            dataCase == sisan::kCaseNinni ? 1 : 0;
}

int32_t CLeaseSisanCalc::CalcIdou(LEASESISAN* rec) {
    const KANYOSAKI& k = Kanyosaki();
    const int32_t nendoFrom = m_YMDCalc.GetSeirekiYMD(k.JigyonendoFrom);
    const int32_t nendoTo = m_YMDCalc.GetSeirekiYMD(k.JigyonendoTo);
    const int32_t keiyakuFrom = rec->KeiyakuKaisibi.ymd;
    const int32_t keiyakuTo = rec->KeiyakuSyuuryoubi.ymd;
    if (rec->IdouJissiFlag == 0 || keiyakuFrom > nendoTo || keiyakuTo < nendoFrom) {
        ClearIdou(rec);
        return 0;
    }
    const bool keepTiiki = IsTiikiKeep(rec) == 1;
    IdouSpan span;
    span.startIndex = m_YMDCalc.GetTukiIndex(keiyakuFrom);
    span.startYMD = keiyakuFrom;
    span.endIndex = m_YMDCalc.GetTukiIndex(keiyakuTo);
    span.endYMD = keiyakuTo;
    span.yearEndIndex = m_YMDCalc.GetTukiIndex(nendoTo);
    return NormaliseIdou(IdouBlock::Of(*rec), span, keepTiiki, nullptr);
}

// ----- List conditions -----

int32_t CLeaseSisanCalc::CheckCodeJyouken(const LEASESISAN* rec, int32_t kind, const std::string& codeFrom,
                                          const std::string& bukatuFrom, const std::string& codeTo,
                                          const std::string& bukatuTo) {
    if (kind == 0) return 1;
    if (kind != 1) return 0;
    const int32_t length = Kanyosaki().BukatsuLength;
    const size_t width = length > 0 ? static_cast<size_t>(length) : 0;
    const std::string text = rec->SisanCode + Cp932PadRight(rec->SisanBukatuCode, width);
    const size_t textWidth = Cp932Width(text);
    const std::string lower = codeFrom.empty() ? Cp932Cut(std::string(16, '0'), textWidth)
                                               : codeFrom + Cp932PadRight(bukatuFrom, width);
    const std::string upper =
        codeTo.empty() ? Cp932Cut(std::string(16, 'z'), textWidth)
                       : codeTo + (bukatuTo.empty() ? std::string(width, 'z') : Cp932PadRight(bukatuTo, width));
    return Cp932Compare(lower, text) <= 0 && Cp932Compare(text, upper) <= 0 ? 1 : 0;
}

int32_t CLeaseSisanCalc::CheckMojiJyouken(const std::string& text, int32_t kind, const std::string& pattern) const {
    if (kind == 0) return 1;
    if (kind != 1 && kind != 2) return 0;
    if (pattern.empty()) return text.empty() ? 1 : 0;
    if (kind == 1) return text.compare(0, pattern.size(), pattern) == 0 ? 1 : 0;
    return text.find(pattern) != std::string::npos ? 1 : 0;
}

int32_t CLeaseSisanCalc::GetWarekiYMD(int32_t era, int32_t year, int32_t month, int32_t day) const {
    CFmDate date;
    if (!date.SetCheck(year, month, day, m_YMDCalc.ChangeEraIndex(era))) return 0;
    return std::atoi(date.GetFormat("YYYYMMDD").c_str());
}

int32_t CLeaseSisanCalc::CheckWarekiMonth(int32_t era, int32_t year, int32_t month, int32_t* ymd) const {
    const FmEraInfo* info = CFmDate::GetEraInfo(m_YMDCalc.ChangeEraIndex(era));
    if (info == nullptr) return 0;
    const int32_t yearMonth = (info->StartYear() + year - 1) * 100 + month;
    if (yearMonth < info->startYMD / 100 || yearMonth > info->endYMD / 100) return 0;
    if (yearMonth == info->startYMD / 100) {
        *ymd = info->startYMD;
        return 2;
    }
    if (yearMonth == info->endYMD / 100) {
        *ymd = info->endYMD;
        return 3;
    }
    return 1;
}

int32_t CLeaseSisanCalc::CheckYMDJyouken(int32_t kind, int32_t ymd, int32_t hasYear, int32_t hasMonth,
                                         int32_t hasDay, const YMDDATA& from, const YMDDATA& to) const {
    if (kind == 0) return 1;
    if (kind != 1) return 0;
    int32_t edge = 0;
    const bool hasLower = from.year != 0 || from.month != 0 || from.day != 0;
    int32_t lower = 0;
    if (hasLower) {
        if (from.day != 0) {
            lower = GetWarekiYMD(from.era, from.year, from.month, from.day);
        } else {
            // A month without day starts on its first day, or on the era's first day in
            // the month the era began.
            lower = GetWarekiYMD(from.era, from.year, from.month, 1);
            if (lower == 0 && CheckWarekiMonth(from.era, from.year, from.month, &edge) == 2) lower = edge;
        }
    }
    const bool hasUpper = to.year != 0 || to.month != 0 || to.day != 0;
    int32_t upper = 99999999;
    if (hasUpper) {
        if (to.day != 0) {
            upper = GetWarekiYMD(to.era, to.year, to.month, to.day);
        } else {
            // A month without day runs to its end: any day of the month lies below its
            // first day + 30 as a number. In the month the era ended, its last day.
            const int32_t where = CheckWarekiMonth(to.era, to.year, to.month, &edge);
            if (where == 3) {
                upper = edge;
            } else {
                const int32_t firstDay = where == 2 ? edge : GetWarekiYMD(to.era, to.year, to.month, 1);
                upper = firstDay + 30;
            }
        }
    }
    const int32_t date = hasYear != 0 || hasMonth != 0 || hasDay != 0 ? ymd : CSisanCalc::kEmptyYMD;
    if (!hasLower && !hasUpper) return date == CSisanCalc::kEmptyYMD ? 1 : 0;
    if ((!hasLower || !hasUpper) && date == CSisanCalc::kEmptyYMD) return 1;
    return lower <= date && date <= upper ? 1 : 0;
}

}  // namespace wq
