// The export file: REPORT with SYSTEM (program and format), BASIC (the business) and DATA
// (one SISAN per asset line, lump-sum row and small-amount summary), saved as CP932 with
// CR LF line ends after the file's own declaration line. The file at the output path is
// replaced whole or left as it was. The text is written as it is made, into the copy
// beside the output file: no copy of the business's figures goes to a temporary folder,
// where a killed run would leave it, and a large business never lies in memory as text.
#include <array>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "calc/SisanRules.h"
#include "calc/GuaranteeRule.h"
#include "core/CWQSettings.h"
#include "core/CommonEra.h"
#include "core/ProgramTitle.h"
#include "text/Cp932.h"
#include "text/ShowNul.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/AmountText.h"
#include "export/CWQDataExport.h"
#include "export/KikanDate.h"
#include "export/ProductVersion.h"
#include "platform/Interruption/Interruption.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "platform/SystemCause/SystemCause.h"
#include "platform/TarnZVC/TagFileStream.h"
#include "platform/TolveHome/TolveHome.h"
#include "platform/Windows/MessageBox.h"

namespace wq {

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";
const char kInProgramHome[] =
    "出力先 %s は、このプログラムのデータを保管するフォルダ %s の中にあるため、書き込めません。"
    "別の場所を指定してください。";
const char kNotCp932[] = "Shift_JISで書けない文字";
const char kNotXml[] = "XMLに書けない文字";
const char kNotText[] = "文字として読めないバイト";
const char kTargetNotWritable[] = "出力先のファイル %s は書き込みできないため、出力しませんでした。（%s）";
const char kShougakuMei[] = "少額";
const char kTeiritu[] = "定率";
const char kLease[] = "リース";
const char kNini[] = "任意";
const char kRatio100[] = "100.0";
const char kProgramFile[] = "WQ70.EXE";
// The file format this writer produces, as the importing product knows it.
const char kGyoumuPrefix[] = "PV52";
const char kFormatVersion[] = "1";

// The texts of one SISAN element, in the order the file writes their tags.
namespace tag {
enum : size_t {
    SisanMei, Suuryo, SuuryoTani, NengetuGengo,
    NengetuNen, NengetuTuki, SyutokuKingaku, SyoukyakuHosyougaku,
    KisyuTyouboKakaku, SyoukyakuKisoKingaku, SyoukyakuHouhou, SyoukyakuMei,
    Keikasoti, TaiyouNensu, SyoukyakuRitu, KaiteiSyoukyakuRitu,
    KaiteiSyutokuKagaku, SyoukyakuKikan, ChouseimaeSyoukyakugaku, FutuuSyoukyakuhi,
    WarimasiSyoukyakuhi, JigyouSenyuWariai, HituyouKeihiSannyuugaku, MisyoukyakuZandaka,
    TekiyouJyoudan, TekiyouGedan,
    Count,
};
}  // namespace tag
constexpr size_t kSisanElements = tag::Count;
const char* const kSisanNames[kSisanElements] = {
    "SISANMEI",           "SUURYO",
    "SUURYOTANI",         "SYUTOKUNENGETU_GENGO",
    "SYUTOKUNENGETU_NEN", "SYUTOKUNENGETU_TUKI",
    "SYUTOKUKINGAKU",     "SYOUKYAKUHOSYOUGAKU",
    "KISYUTYOUBOKAKAKU",  "SYOUKYAKUKISOKINGAKU",
    "SYOUKYAKUHOUHOU",    "SYOUKYAKUMEI",
    "KEIKASOTI",          "TAIYOUNENSU",
    "SYOUKYAKURITU",      "KAITEISYOUKYAKURITU",
    "KAITEISYUTOKUKAGAKU", "SYOUKYAKUKIKAN",
    "CHOUSEIMAESYOUKYAKUGAKU", "FUTUUSYOUKYAKUHI",
    "WARIMASISYOUKYAKUHI", "JIGYOUSENYUWARIAI",
    "HITUYOUKEIHISANNYUUGAKU", "MISYOUKYAKUZANDAKA",
    "TEKIYOU_JYOUDAN",    "TEKIYOU_GEDAN",
};
// The texts of one SISAN element, gathered in one buffer kept from element to element so
// that a line's texts cost no allocation of their own.
class SisanTexts {
public:
    void Clear() {
        made_.clear();
        at_.fill({});
    }
    void Set(size_t element, std::string_view text) {
        at_[element] = {made_.size(), text.size()};
        made_ += text;
    }
    std::string_view operator[](size_t element) const {
        return std::string_view(made_).substr(at_[element].first, at_[element].second);
    }

private:
    std::string made_;
    std::array<std::pair<size_t, size_t>, kSisanElements> at_{};
};

void SetAmount(SisanTexts& t, size_t element, double value) {
    AmountTextBuffer buffer;
    t.Set(element, AmountText(value, buffer));
}

void SetAmountIfAny(SisanTexts& t, size_t element, double value) {
    if (value != 0) SetAmount(t, element, value);
}

// "%d" of a number.
void SetNumber(SisanTexts& t, size_t element, int32_t value) {
    std::array<char, 16> buffer;
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    t.Set(element, std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())));
}

// Era name, era year and month of a date; each empty when its field is 0, the name too
// when there is no era year.
void SetNengetu(SisanTexts& t, const YMDDATA& date, bool withMonth) {
    if (date.year != 0) {
        t.Set(tag::NengetuGengo, GetEraString(date.era, kEraFullName));
        SetNumber(t, tag::NengetuNen, date.year);
    }
    if (withMonth && date.month != 0) SetNumber(t, tag::NengetuTuki, date.month);
}

// An unentered ratio (both texts empty) means the whole asset serves the business. Equal
// texts are equal numbers, so the usual case reads no number.
void SetJigyouSenyuWariai(SisanTexts& t, const SISANLINE* s) {
    if (s->JigyouSenyouWariaiBunsi == s->JigyouSenyouWariaiBunbo) {
        t.Set(tag::JigyouSenyuWariai, kRatio100);
        return;
    }
    const CTarnNumber bunsi(s->JigyouSenyouWariaiBunsi);
    const CTarnNumber bunbo(s->JigyouSenyouWariaiBunbo);
    if (bunsi == bunbo) {
        t.Set(tag::JigyouSenyuWariai, kRatio100);
        return;
    }
    std::string text = (bunsi / bunbo * CTarnNumber(100)).GetString(BCDMODE_ROUNDHALF, -1, -1, 1, 0);
    if (text.find('.') == std::string::npos) text += ".0";
    t.Set(tag::JigyouSenyuWariai, text);
}

// The importing product's method codes: 1 declining balance, 2 straight line, 4 equal
// instalments, 5 one-time, 3 lump sum, 6 any other method, named in SYOUKYAKUMEI.
void SetHouhou(SisanTexts& t, const SISANLINE* s) {
    const bool teiritu200 = s->KeikasotiKubun == 1 && s->Keikasoti == 2;
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeiritu:
            t.Set(tag::SyoukyakuHouhou, teiritu200 ? "6" : "1");
            if (teiritu200) t.Set(tag::SyoukyakuMei, kTeiritu);
            break;
        case sisan::kHouhouTeigaku:
            t.Set(tag::SyoukyakuHouhou, "2");
            break;
        case sisan::kHouhouKintou:
            t.Set(tag::SyoukyakuHouhou, "4");
            break;
        case sisan::kHouhouIchiji:
            t.Set(tag::SyoukyakuHouhou, "5");
            break;
        case sisan::kHouhouLease:
            t.Set(tag::SyoukyakuHouhou, "6");
            t.Set(tag::SyoukyakuMei, kLease);
            break;
        case sisan::kHouhouNinni:
            t.Set(tag::SyoukyakuHouhou, "6");
            t.Set(tag::SyoukyakuMei, kNini);
            break;
        default:
            t.Set(tag::SyoukyakuHouhou, "6");
            break;
    }
}

// What the file refused, in the element named and the place where: "資産コード A-01 の
// SISANMEI に、… があります。"
std::string RefusalText(const TagFileStream& file, const std::string& where) {
    std::string what;
    switch (file.GetRefusal()) {
        case TagFileStream::Refusal::NotText:
            what = std::string(kNotText) + " " + DescribeBytes(file.RefusedBytes());
            break;
        case TagFileStream::Refusal::NotXml:
            what = std::string(kNotXml) + " " + DescribeCharacter(file.RefusedCharacter());
            break;
        default:
            what = std::string(kNotCp932) + " " + DescribeCharacter(file.RefusedCharacter());
            break;
    }
    return where + " の " + file.RefusedElement() + " に、" + what + " があります。";
}

void ShowExclamation(const std::string& text) {
    std::string caption;
    GetProgramTitle(caption);
    ShowMessageBox(text, caption, MB_ICONEXCLAMATION);
}

}  // namespace

// Fills SISAN elements and BASIC and SYSTEM for one run.
struct CWQDataExport::SisanWriter {
    CWQDataExport& self;
    const KANYOSAKI& k;

    void Item(SisanTexts& t, size_t element, int32_t id, const PRLINE* line) const {
        AmountTextBuffer buffer;
        t.Set(element, self.GetItemText(id, line, buffer));
    }

    void Items(SisanTexts& t, const PRLINE* line) const {
        t.Clear();
        Item(t, tag::Suuryo, item::Suuryou, line);
        Item(t, tag::SuuryoTani, item::SuuryouTani, line);
        Item(t, tag::SyutokuKingaku, item::SyutokuKingaku, line);
        Item(t, tag::SyoukyakuHosyougaku, item::SyoukyakuHosyougaku, line);
        Item(t, tag::SyoukyakuKisoKingaku, item::SyoukyakuKisoKingaku, line);
        Item(t, tag::TaiyouNensu, item::TaiyouNensu, line);
        Item(t, tag::SyoukyakuKikan, item::SyoukyakuKikan, line);
        Item(t, tag::WarimasiSyoukyakuhi, item::WarimasiSyoukyakuhi, line);
        Item(t, tag::HituyouKeihiSannyuugaku, item::HituyouKeihi, line);
        Item(t, tag::MisyoukyakuZandaka, item::MisyoukyakuZandaka, line);
        Item(t, tag::TekiyouJyoudan, item::TekiyouJyoudan, line);
        Item(t, tag::TekiyouGedan, item::TekiyouGedan, line);
    }

    void Sisan(SisanTexts& t, const PRLINE* line) const {
        Items(t, line);
        const SISANLINE* s = line->SisanData;
        t.Set(tag::SisanMei, self.MakeSisanMei(line));
        SetNengetu(t, s->SyutokuNengappi, true);
        // An asset acquired in this period up to the calculation date has no opening value.
        if (s->DataKubunSyutoku != 2) SetAmount(t, tag::KisyuTyouboKakaku, s->Kisyuchoubokakaku);
        SetHouhou(t, s);
        t.Set(tag::Keikasoti, s->KeikasotiKubun == 1 && s->Keikasoti == 1 ? "1" : "0");
        // The 200% rates are the one case in which the importing product takes the rates
        // from the file instead of its own tables.
        if (s->ShoukyakuHouhou == sisan::kHouhouTeiritu && s->KeikasotiKubun == 1 && s->Keikasoti == 2) {
            Item(t, tag::SyoukyakuRitu, item::SyoukyakuRitu, line);
            if (sisan::FallsUnderGuarantee(s->ShoukyakuHosyougaku, s->ChouseimaeShoukyakugaku)) {
                Item(t, tag::KaiteiSyoukyakuRitu, item::KaiteiSyoukyakuRitu, line);
            }
        }
        SetAmountIfAny(t, tag::KaiteiSyutokuKagaku, s->KaiteiSyutokuKagaku);
        SetAmountIfAny(t, tag::ChouseimaeSyoukyakugaku, s->ChouseimaeShoukyakugaku);
        SetAmountIfAny(t, tag::FutuuSyoukyakuhi, s->FutuuShoukyakuhi);
        SetJigyouSenyuWariai(t, s);
    }

    void Ikkatu(SisanTexts& t, const PRLINE* line) const {
        Items(t, line);
        const IKKATUGOUKEI* r = line->IkkatuGoukeiData;
        Item(t, tag::SisanMei, item::SisanMeiGedan, line);
        SetNengetu(t, MakeKikanDate(r->NendoFrom.ymd, *self.m_pData->GetYMDCalc()), false);
        // Only a row of an earlier year has a balance left at the start of this one.
        if (r->NendoFrom.ymd < k.JigyonendoFrom.ymd) SetAmount(t, tag::KisyuTyouboKakaku, r->KisyuMisannyugaku);
        t.Set(tag::SyoukyakuHouhou, "3");
        SetAmountIfAny(t, tag::FutuuSyoukyakuhi,
                       r->ToukiGendogakuInputKubun == 1 ? r->ToukiGendogakuInput : r->ToukiGendogaku);
    }

    void Shougaku(SisanTexts& t, const PRLINE* line) const {
        Items(t, line);
        Item(t, tag::SisanMei, item::SisanMeiGedan, line);
        SetNengetu(t, MakeKikanDate(k.BepKeisanSiteibi.ymd, *self.m_pData->GetYMDCalc()), false);
        t.Set(tag::SyoukyakuHouhou, "6");
        t.Set(tag::SyoukyakuMei, kShougakuMei);
    }

    // What the message names for the line of a refused character.
    std::string Describe(const PRLINE* line) const {
        if (line->GyouKubun != GYOU_SISAN) return self.GetItemString(item::SisanMeiGedan, line);
        const SISANLINE* s = line->SisanData;
        std::string code = s->SisanCode;
        if (!s->SisanBukatuCode.empty()) code += "-" + s->SisanBukatuCode;
        return "資産コード " + code;
    }
};

std::string CWQDataExport::GetProductVersion(const std::string& path) const { return ReadProductVersion(path); }

void CWQDataExport::ShowLastError(const std::string& what) {
    const SystemCause cause = CauseOfErrno(errno);
    std::string text = cause.cause + cause.advice;
    if (!what.empty()) text += "\n" + what;
    ShowExclamation(text);
}

int32_t CWQDataExport::MakeTagData() {
    WQ_TRY {
        if (m_pData == nullptr || m_pData->GetKanyosaki() == nullptr) {
            throw CreateException("[SetData()]関数が実行されていません。");
        }
        // The program's own files (data sets, registry store) would be replaced by the
        // export, and the business's data lost with them.
        if (IsInTolveHome(m_OutputPath)) {
            ShowExclamation(Format(kInProgramHome, m_OutputPath.c_str(), TolveHome().c_str()));
            return 0;
        }
        const KANYOSAKI& k = *m_pData->GetKanyosaki()->GetData();
        SisanWriter writer{*this, k};

        std::string title;
        GetProgramTitle(title);
        std::string currentFolder, programFolder;
        {
            CWQSettings settings;
            currentFolder = settings.GetCurrentFolder();
            programFolder = settings.GetProgramFolder();
        }
        // Each element goes to the file as it is made; the file is replaced only once every
        // character has passed and every byte is on the disk.
        TagFileStream file(m_OutputPath);
        const PRLINE* refusedLine = nullptr;
        file.Line(kDeclaration);
        file.Open("REPORT");
        file.Open("SYSTEM");
        file.Text("GYOUMUPREFIX", kGyoumuPrefix);
        file.Text("VERSION", kFormatVersion);
        file.Text("FUNCTIONID", m_FunctionId);
        file.Text("CONNECTEDPROGRAMVER", GetProgramVersion());
        file.Text("PROGRAMNAME", title);
        file.Text("PROGRAMVER", GetProductVersion(currentFolder + programFolder + kProgramFile));
        file.Close();

        file.Open("BASIC");
        file.Text("KOMONSAKINAME", k.CmEN16_KomonsakiName);
        file.Text("JIGYOUNENDOFROM", Format("%ld", k.JigyonendoFrom.ymd));
        file.Text("JIGYOUNENDOTO", Format("%ld", k.JigyonendoTo.ymd));
        file.Text("HASUU_SYOUKYAKU", Format("%ld", k.HasuuSyoukyaku));
        file.Text("HASUU_ZANZON", Format("%ld", k.HasuuZanzon));
        if (k.SyotokuSyurui != kRendouAll) file.Text("SYOTOKUSYURUI", Format("%ld", k.SyotokuSyurui));
        file.Close();

        file.Open("DATA");
        if (m_pOutPut) {
            size_t written = 0;
            SisanTexts texts;
            for (const PRLINE* line : m_pOutPut->GetLineArray()) {
                if (line->GyouKubun == GYOU_SISAN) {
                    writer.Sisan(texts, line);
                } else if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
                    writer.Ikkatu(texts, line);
                } else if (line->GyouKubun == GYOU_SHOUGAKUGOUKEI && k.BepPRShougakuKubun != 0) {
                    writer.Shougaku(texts, line);
                } else {
                    continue;
                }
                std::array<char, 24> count;
                const char* countEnd = std::to_chars(count.data(), count.data() + count.size(), ++written).ptr;
                file.Open("SISAN", "Count", std::string_view(count.data(), static_cast<size_t>(countEnd - count.data())));
                for (size_t e = 0; e < kSisanElements; ++e)
                    if (file.Text(kSisanNames[e], texts[e])) refusedLine = line;
                file.Close();
            }
        }
        file.Close();
        file.Close();

        std::string error;
        // The replace settles the run: from then on the caller is to hear that it was written.
        const bool saved = file.Finish(error, CommitRunResult);
        if (!saved && file.GetRefusal() != TagFileStream::Refusal::None) {
            // Described before the lines are freed.
            const std::string where = refusedLine != nullptr ? writer.Describe(refusedLine) : file.RefusedParent();
            DeleteData();
            // The refused text itself may hold the NUL, which no message may pass on as it is.
            ShowExclamation(ShowNul(std::string(kWriteFailed) + "\n" + RefusalText(file, where)));
            return 0;
        }
        DeleteData();
        if (!saved && file.TargetRefusal()) {
            ShowExclamation(std::string(kWriteFailed) + "\n" +
                            Format(kTargetNotWritable, m_OutputPath, *file.TargetRefusal()));
            return 0;
        }
        if (!saved) {
            ShowExclamation(std::string(kWriteFailed) + "\n" + error);
            return 0;
        }
        return 1;
    }
    WQ_CATCH("MakeTagData()");
}

}  // namespace wq
