// The business record a saved data set hands to the partner platform: its header and the
// list of master items built from the settings record or from a region's declaration
// header. Widths, pads and cuts count CP932
// bytes, as the partner platform's fixed-width fields do.
#include <string>
#include <utility>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "core/CWQUty.h"
#include "core/CommonDate.h"
#include "core/CommonText.h"
#include "text/Cp932.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "platform/TarnBase/TarnBpLCMapString.h"
#include "statutory/TIIKI.h"

namespace wq {

namespace {

// Each line of the address reading holds this many bytes.
constexpr int32_t kReadingLine = 48;
// The area code of a telephone number is cut to this many bytes.
constexpr int32_t kAreaCode = 5;

constexpr int32_t kHojin = 1;
constexpr int32_t kKojin = 2;

std::string Katakana(const std::string& text) { return ConvertCharType(LCMAP_KATAKANA, text); }

// "123-4567"; the parts padded to their widths; empty when both are.
std::string PostalForm(const std::string& first, const std::string& second) {
    if (first.empty() && second.empty()) return {};
    return Cp932PadRight(first, 3) + "-" + Cp932PadRight(second, 4);
}

std::string TelephoneForm(CWQUty& uty, const std::string& first, const std::string& second,
                          const std::string& third) {
    const std::string area = uty.CutString(first, kAreaCode, 1);
    if (!area.empty() && !second.empty() && !third.empty()) return area + "-" + second + "-" + third;
    if (area.empty() && !second.empty() && !third.empty()) return "-" + second + "-" + third;
    if (area.empty() && second.empty() && third.empty()) return {};
    // A number missing a part keeps the places of all three.
    return Cp932PadRight(area, 5) + "-" + Cp932PadRight(second, 4) + "-" + Cp932PadRight(third, 4);
}

// The list being built: one item per key, the value kept only when there is one.
class ItemList {
public:
    explicit ItemList(std::vector<COSEBOPDATAITEM>& items) : items_(items) { items_.clear(); }
    void Add(const char* key, const std::string& caption, const std::string& value) {
        COSEBOPDATAITEM item;
        item.Key = key;
        item.Number = 1;
        item.Caption = caption;
        item.HasValue = !value.empty();
        if (item.HasValue) item.Value = value;
        items_.push_back(item);
    }

private:
    std::vector<COSEBOPDATAITEM>& items_;
};

// The address reading in katakana on two lines; a reading longer than two lines loses
// its end.
std::pair<std::string, std::string> ReadingLines(CWQUty& uty, const std::string& first, const std::string& second) {
    const std::string reading = Katakana(first + second);
    return {uty.CutString(reading, kReadingLine, 1),
            uty.CutString(uty.CutString(reading, kReadingLine, 0), kReadingLine, 1)};
}

// A date of the settings as the partner's date-time value: invalid when its era fields
// form no day.
COleDateTime PartnerDate(const YMDDATA& date) {
    COleDateTime value;
    if (WarekiToOleDate(value, date.era, date.year, date.month, date.day) != 1 ||
        value.GetStatus() != COleDateTime::valid) {
        value = COleDateTime();
        value.SetStatus(COleDateTime::invalid);
    }
    return value;
}

std::string StatusText(int32_t completionFlag) {
    switch (completionFlag) {
        case 1:
            return "作成完了";
        case 2:
            return "作成完了（電子変換済）";
        case 3:
            return "作成完了（印刷済）";
        default:
            return {};
    }
}

}  // namespace

void CWQData::MakeBopDataHeader(COSEBOPDATAHEADER& header) {
    WQ_TRY {
        // Cleared first: a business kind other than the two leaves the kind at 0 rather
        // than whatever the caller's record held.
        header = COSEBOPDATAHEADER{};
        const KANYOSAKI& k = *m_pKanyosaki->GetData();
        header.ProgramKey = kWqProgramKey;
        header.KomonsakiCode = k.KomonsakiCode;
        header.KomonsakiName = k.CmEN16_KomonsakiName;
        header.KomonsakiNameFurigana = k.CmUDRO_KomonsakiNameFurigana;
        if (k.HojinKojinKubun == kHojin) header.HojinKojinKubun = 0;
        if (k.HojinKojinKubun == kKojin) header.HojinKojinKubun = 1;
        header.JigyonendoFrom = PartnerDate(k.JigyonendoFrom);
        header.JigyonendoTo = PartnerDate(k.JigyonendoTo);
        const bool fromValid = header.JigyonendoFrom.GetStatus() == COleDateTime::valid;
        const bool toValid = header.JigyonendoTo.GetStatus() == COleDateTime::valid;
        header.Nendo = fromValid ? header.JigyonendoFrom.GetYear() : -1;
        header.KessanMonth = toValid ? header.JigyonendoTo.GetMonth() : -1;
        header.StatusText = StatusText(m_pDB->GetDataProperty(-1).CompletionFlag);
    }
    WQ_CATCH("MakeBopDataHeader()");
}

void CWQData::MakeBopDataItems(std::vector<COSEBOPDATAITEM>& items, const KANYOSAKI& k) const {
    WQ_TRY {
        ItemList list(items);
        auto add = [&](const char* key, const std::string& caption, const std::string& value) {
            list.Add(key, caption, value);
        };
        CWQUty uty;
        const bool hojin = k.HojinKojinKubun == kHojin;
        const bool kojin = k.HojinKojinKubun == kKojin;
        auto hojinOnly = [&](const std::string& value) { return hojin ? value : std::string(); };
        const auto [readingLine1, readingLine2] = ReadingLines(uty, k.CmUDRO_AddressFuri1, k.CmUDRO_AddressFuri2);

        add("HkKbn", "事業者法人個人区分", hojin ? "H" : kojin ? "K" : "");
        add("Cd", "事業者コード", k.KomonsakiCode);
        add("Number", hojin ? "法人番号" : kojin ? "個人番号" : "法人番号・個人番号",
            hojin ? k.CmUDRO_HoujinBangou : kojin ? k.CmUDRO_KojinBangou : "");
        add("Name", "氏名", k.CmEN16_KomonsakiName);
        add("KkanaName", "氏名ふりがな", Katakana(k.CmUDRO_KomonsakiNameFurigana));
        add("PostNo", "郵便番号", PostalForm(k.CmUDRO_Yuubin1, k.CmUDRO_Yuubin2));
        add("Adrs1", "住所(上段)", k.CmUDRO_Address1);
        add("Adrs2", "住所(下段)", k.CmUDRO_Address2);
        add("AdrsKkanaName1", "住所ふりがな(上段)", readingLine1);
        add("AdrsKkanaName2", "住所ふりがな(下段)", readingLine2);
        add("TelNo", "電話番号(住所)",
            TelephoneForm(uty, k.CmUDRO_SyoyuuTel1, k.CmUDRO_SyoyuuTel2, k.CmUDRO_SyoyuuTel3));
        add("YagoName", "屋号", k.CmUDRO_Yago);
        add("YagoKkanaName", "屋号ふりがな", Katakana(k.CmUDRO_YagoFurigana));
        add("DaihyoName", "代表者の氏名", hojinOnly(k.CmUDRO_Simei2));
        add("DaihyoKkanaName", "代表者の氏名ふりがな", hojinOnly(Katakana(k.CmUDRO_SimeiFuri2)));
        add("DaihyoKatagakiName", "代表者役職名", hojinOnly(k.DaiYakusyoku));
        add("DaihyoPostNo", "代表者の郵便番号", hojinOnly(PostalForm(k.CmUDRO_DaiYuubin1, k.CmUDRO_DaiYuubin2)));
        add("DaihyoAdrs1", "代表者の住所", hojinOnly(k.CmUDRO_DaiAddress));
        add("DaihyoTelNo", "代表者の電話番号",
            hojinOnly(TelephoneForm(uty, k.CmUDRO_DaiTel1, k.CmUDRO_DaiTel2, k.CmUDRO_DaiTel3)));
        add("LtRiyoushaId", "利用者ID(eLTAX)", k.CmUDRO_UserId);
    }
    WQ_CATCH("MakeBopDataItems()");
}

void CWQData::MakeBopDataItemsFromSinkoku(std::vector<COSEBOPDATAITEM>& items, const SINKOKUSHO& s) const {
    WQ_TRY {
        ItemList list(items);
        CWQUty uty;
        // The representative's items follow the data set's own kind, not the region's.
        const bool hojin = m_pKanyosaki->GetData()->HojinKojinKubun == kHojin;
        auto hojinOnly = [&](const std::string& value) { return hojin ? value : std::string(); };
        const auto [readingLine1, readingLine2] = ReadingLines(uty, s.CmUDRO_AddressFuri1, s.CmUDRO_AddressFuri2);

        list.Add("Name", "氏名", s.CmUDRO_Simei1);
        list.Add("KkanaName", "氏名ふりがな", Katakana(s.CmUDRO_SimeiFuri1));
        list.Add("PostNo", "郵便番号", PostalForm(s.CmUDRO_Yuubin1, s.CmUDRO_Yuubin2));
        list.Add("Adrs1", "住所(上段)", s.CmUDRO_Address1);
        list.Add("Adrs2", "", s.CmUDRO_Address2);
        list.Add("AdrsKkanaName1", "住所ふりがな(上段)", readingLine1);
        list.Add("AdrsKkanaName2", "", readingLine2);
        list.Add("TelNo", "電話番号", TelephoneForm(uty, s.CmUDRO_SyoyuuTel1, s.CmUDRO_SyoyuuTel2, s.CmUDRO_SyoyuuTel3));
        list.Add("YagoName", "屋号", s.CmUDRO_Yagou);
        list.Add("YagoKkanaName", "屋号ふりがな", Katakana(s.CmUDRO_YagouFuri));
        list.Add("DaihyoName", "代表者の氏名", hojinOnly(s.CmUDRO_Simei2));
        list.Add("DaihyoKkanaName", "代表者の氏名ふりがな", hojinOnly(Katakana(s.CmUDRO_SimeiFuri2)));
        list.Add("DaihyoKatagakiName", "代表者役職名", hojinOnly(s.DaiYakusyoku));
        list.Add("DaihyoPostNo", "代表者の郵便番号", hojinOnly(PostalForm(s.CmUDRO_DaiYuubin1, s.CmUDRO_DaiYuubin2)));
        list.Add("DaihyoAdrs1", "代表者の住所", hojinOnly(s.CmUDRO_DaiAddress));
        list.Add("DaihyoTelNo", "代表者の電話番号",
                 hojinOnly(TelephoneForm(uty, s.CmUDRO_DaiTel1, s.CmUDRO_DaiTel2, s.CmUDRO_DaiTel3)));
        list.Add("LtRiyoushaId", "利用者ID(eLTAX)", s.CmUDRO_UserId);
    }
    WQ_CATCH("MakeBopDataItemsFromSinkoku()");
}

}  // namespace wq
