// The shown values of a region's statements: each is the entered value when its flag
// is 1, else the value linked from the region's declaration header, the business or
// the fiscal dates. Byte widths count CP932 bytes.
#include <array>

#include "core/CWQYMDCalc.h"
#include "core/CommonEra.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "statutory/CWQTiiki.h"
#include "statutory/TiikiColumns.h"

namespace wq {

namespace {

// Serves as the linked tax name on both paged statements and on version 2 of SOZ070.
const char kFixedAssetTax[] = "固定資産";
// The client's name on the statements holds at most this many bytes.
constexpr int32_t kIraiMeishouBytes = 106;

// Only a flag of exactly 1 selects the entry; other values fall to the linked one. An empty entry
// with its flag at 1 is shown empty and is not replaced.
std::string Shown(int32_t flag, const std::string& entered, const std::string& linked) {
    return flag == 1 ? entered : linked;
}

// The pointers refer into the header passed in, so the result must not outlive it.
std::array<const std::string*, 3> OwnerPhones(const SINKOKUSHO& s) {
    return {&s.CmUDRO_SyoyuuTel1, &s.CmUDRO_SyoyuuTel2, &s.CmUDRO_SyoyuuTel3};
}

std::array<const std::string*, 3> AccountantPhones(const SINKOKUSHO& s) {
    return {&s.CmUDRO_ZeirisiTel1, &s.CmUDRO_ZeirisiTel2, &s.CmUDRO_ZeirisiTel3};
}

std::string EraFullName(const std::string& eraText) { return GetEraString(TiikiLeadingDigits(eraText), kEraFullName); }

}  // namespace

// Returns the client's name for the statements. The long form needs a corporation with both a
// representative's title and name; otherwise the first name entry is returned alone and uncut. If
// the long form applies but the corporation's own name is empty, the result is empty too, not just
// the title and representative.
std::string CWQTiiki::MakeIraiMeishou(const SINKOKUSHO& s) {
    // Tested first because the client's kind is read through this pointer next.
    if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
    // A corporation signs with its representative's title and name after its own.
    if (m_pKanyosaki->GetData()->HojinKojinKubun == 1 && !s.DaiYakusyoku.empty() && !s.CmUDRO_Simei2.empty()) {
        std::string name;
        if (!s.CmUDRO_Simei1.empty()) name = s.CmUDRO_Simei1 + " " + s.DaiYakusyoku + " " + s.CmUDRO_Simei2;
        // The width is taken over the joined text. A name of 45 kanji (90 bytes), a title of 5
        // (10), a representative of 4 (8) and two spaces make 110 bytes, 4 over the limit, so it
        // is cut.
        if (Cp932Width(name) > static_cast<size_t>(kIraiMeishouBytes)) name = GetUty().CutString(name, kIraiMeishouBytes, 1);
        return name;
    }
    return s.CmUDRO_Simei1;
}

// Serves the first sheets of both SOZ050 and SOZ040, which have these members under the same
// names. A member used here must exist in both sheet types.
template <class Sheet1>
void CWQTiiki::RefreshZeiHouSheet1(const TIIKI& region, Sheet1& sheet) {
    const SINKOKUSHO& s = region.Sinkokusho;
    // Checked before a shown value is written, and required even when the year is entered by hand.
    if (m_pYMDCalc == nullptr) throw CreateException("LPYMDCALC NULL POINTER ERROR");
    sheet.ZeimokuDisp = Shown(sheet.ZeimokuFlag, sheet.Zeimoku, kFixedAssetTax);
    if (sheet.SinkokuNendoFlag == 1) {
        sheet.SinkokuNendoDisp.Gengou = sheet.SinkokuNendo.Gengou;
        sheet.SinkokuNendoDisp.YY = sheet.SinkokuNendo.YY;
    } else {
        // The fixed-asset-tax year is that of 1 January of the declaration.
        const YMDDATA declared = m_pYMDCalc->GetNendoData().SinkokuNendoYMD;
        // The era is stored as its bare number and the year with two digits, so year 2 becomes
        // "02".
        sheet.SinkokuNendoDisp.Gengou = Format("%d", declared.era);
        sheet.SinkokuNendoDisp.YY = Format("%02d", declared.year);
    }
    const auto accountant = AccountantPhones(s);
    // Each of the three parts has its own flag, so one part can be entered while the others stay
    // linked.
    for (size_t i = 0; i < 3; ++i)
        sheet.SyomenTelDisp[i] = Shown(sheet.SyomenTelFlag[i], sheet.CmUDRO_SyomenTel[i], *accountant[i]);
    // Shown is not used here because its arguments are evaluated before the call. MakeIraiMeishou
    // would then run, and could throw without client data, even when the entered name is the one
    // shown.
    sheet.IraiMeishouDisp = sheet.IraiMeishouFlag == 1 ? sheet.CmUDRO_IraiMeishou : MakeIraiMeishou(s);
    sheet.IraiAddressDisp = Shown(sheet.IraiAddressFlag, sheet.CmUDRO_IraiAddress, s.CmUDRO_Address1 + s.CmUDRO_Address2);
    const auto owner = OwnerPhones(s);
    for (size_t i = 0; i < 3; ++i) sheet.IraiTelDisp[i] = Shown(sheet.IraiTelFlag[i], sheet.CmUDRO_IraiTel[i], *owner[i]);
}

// Fills SOZ070, whose layout depends on YousikiVersion. Unlike the other two forms it needs no
// fiscal dates, and it needs the client data only when MakeIraiMeishou is reached.
void CWQTiiki::RefreshZeimuShousho(const TIIKI& region, CWqZeimuShoushoN& c) {
    const SINKOKUSHO& s = region.Sinkokusho;
    // Version 0 links the plain name; later versions link the one with title and representative.
    if (c.IraiMeishouFlag == 1)
        c.IraiMeishouDisp = c.CmUDRO_IraiMeishou;
    else
        c.IraiMeishouDisp = c.YousikiVersion == 0 ? s.CmUDRO_Simei1 : MakeIraiMeishou(s);
    c.IraiAddressDisp = Shown(c.IraiAddressFlag, c.CmUDRO_IraiAddress, s.CmUDRO_Address1 + s.CmUDRO_Address2);
    const auto owner = OwnerPhones(s);
    for (size_t i = 0; i < 3; ++i) c.IraiTelDisp[i] = Shown(c.IraiTelFlag[i], c.CmUDRO_IraiTel[i], *owner[i]);
    // Other versions leave this value as it was.
    if (c.YousikiVersion == 2) c.Zeimokumei1Disp = Shown(c.Zeimokumei1Flag, c.Zeimokumei[0], kFixedAssetTax);
    // The period rows below are filled for version 3 only.
    if (c.YousikiVersion != 3) return;
    for (size_t p = 0; p < 3; ++p) {
        const WQDATETEXT& from = c.Zeimoku_NenbunFrom[p];
        const WQDATETEXT& to = c.Zeimoku_NenbunTo[p];
        // The kind of period is not part of this test, so a row with nothing but its kind chosen
        // still counts as blank.
        const bool blank =
            c.Zeimoku_MeishoInput[p].empty() && from.IsEmpty() && to.IsEmpty() && c.Zeimoku_NenbunInput[p].empty();
        // The flag says the row is in use, not that it has text. With a name typed, kind 0 and a
        // date part missing, the flag is 1 and the text is empty.
        c.NenbunDispFlag[p] = blank ? 0 : 1;
        c.NenbunDisp[p] = blank ? std::string()
                                : MakeNenbunText(c.Zeimoku_NenbunKubun[p], from.Gengou, from.YY, from.MM, from.DD,
                                                 to.Gengou, to.YY, to.MM, to.DD, c.Zeimoku_NenbunInput[p]);
    }
}

// Recomputes the shown values of one statement; the entered values are not changed. A form that is
// known but not attached is passed over without an error, while an unknown region or form throws.
void CWQTiiki::RefreshFormEx(const std::string& code, const std::string& formId) {
    WQ_TRY {
        if (!IsExist(code)) throw CreateException("NOT EXIST TIIKI CODE");
        TIIKI& region = *GetTiikiData(code);
        if (formId == kSOZ070) {
            if (region.ZeimuShoushoN) RefreshZeimuShousho(region, *region.ZeimuShoushoN);
        } else if (formId == kSOZ050) {
            if (region.ZeiHou3321N) RefreshZeiHouSheet1(region, region.ZeiHou3321N->GetSheet1());
        } else if (formId == kSOZ040) {
            if (region.ZeiHou3322N) RefreshZeiHouSheet1(region, region.ZeiHou3322N->GetSheet1());
        } else {
            throw CreateException("NOT EXIST FORMID");
        }
    }
    WQ_CATCH("RefreshFormEx()");
}

// Builds the period text by kind: 0 a range of two dates, 1 a single year, 2 the free text. Other
// kinds give an empty text.
std::string CWQTiiki::MakeNenbunText(int32_t kind, const std::string& fromEra, const std::string& fromYear,
                                     const std::string& fromMonth, const std::string& fromDay,
                                     const std::string& toEra, const std::string& toYear,
                                     const std::string& toMonth, const std::string& toDay,
                                     const std::string& freeText) const {
    switch (kind) {
        case 0: {
            // One missing part of the eight empties the whole text, so a half-filled range is
            // never shown.
            for (const std::string* t : {&fromEra, &fromYear, &fromMonth, &fromDay, &toEra, &toYear, &toMonth, &toDay})
                if (t->empty()) return std::string();
            auto date = [](const std::string& era, const std::string& y, const std::string& m, const std::string& d) {
                // Numbers are padded with a space, not a zero: year "02", month "04" and day "01"
                // give " 2年 4月 1日" after the era's name.
                return Format("%s%2d年%2d月%2d日", EraFullName(era), TiikiLeadingDigits(y), TiikiLeadingDigits(m),
                              TiikiLeadingDigits(d));
            };
            return "自 " + date(fromEra, fromYear, fromMonth, fromDay) + "　　　至 " +
                   date(toEra, toYear, toMonth, toDay);
        }
        case 1:
            // Only the era and year of the starting date count here; the other date parts are
            // ignored, filled or not.
            if (fromEra.empty() || fromYear.empty()) return std::string();
            return Format("%s%2d年分", EraFullName(fromEra), TiikiLeadingDigits(fromYear));
        case 2:
            return freeText;
        default:
            return std::string();
    }
}

}  // namespace wq
