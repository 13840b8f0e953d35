// The export file: REPORT with SYSTEM (program and format), BASIC (the business) and DATA
// (one SISAN per asset line, lump-sum row and small-amount summary), saved as CP932 with
// CR LF line ends after the file's own declaration line. The file at the output path is
// replaced whole or left as it was. The text is laid out in memory: no copy of the
// business's figures goes to a temporary folder, where a killed run would leave it.
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/SisanRules.h"
#include "core/CWQSettings.h"
#include "core/CommonEra.h"
#include "core/ProgramTitle.h"
#include "core/text/Cp932.h"
#include "core/text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/AmountText.h"
#include "export/CWQDataExport.h"
#include "export/KikanDate.h"
#include "export/ProductVersion.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "platform/TarnZVC/TarnZVC.h"
#include "platform/TarnZVC/WholeFileWrite.h"
#include "platform/TolveHome/TolveHome.h"
#include "platform/Windows/MessageBox.h"

namespace wq {

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
const char kLineEnd[] = "\r\n";
const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";
const char kInProgramHome[] =
    "出力先 %s は、このプログラムのデータを保管するフォルダ %s の中にあるため、書き込めません。"
    "別の場所を指定してください。";
const char kNotCp932[] = "Shift_JISで書けない文字";
const char kNotXml[] = "XMLに書けない文字";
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
using SisanTexts = std::array<std::string, kSisanElements>;

std::string Amount(double value) { return AmountText(value); }
std::string AmountIfAny(double value) { return value != 0 ? Amount(value) : std::string(); }

// Era name, era year and month of a date; each empty when its field is 0, the name too
// when there is no era year.
void SetNengetu(SisanTexts& t, const YMDDATA& date, bool withMonth) {
    t[tag::NengetuGengo] = date.year != 0 ? GetEraString(date.era, kEraFullName) : std::string();
    t[tag::NengetuNen] = date.year != 0 ? Format("%d", date.year) : std::string();
    t[tag::NengetuTuki] = withMonth && date.month != 0 ? Format("%d", date.month) : std::string();
}

// An unentered ratio (both texts empty) means the whole asset serves the business.
std::string JigyouSenyuWariai(const SISAN* s) {
    const CTarnNumber bunsi(s->JigyouSenyouWariaiBunsi);
    const CTarnNumber bunbo(s->JigyouSenyouWariaiBunbo);
    if (bunsi == bunbo) return kRatio100;
    std::string text = (bunsi / bunbo * CTarnNumber(100)).GetString(BCDMODE_ROUNDHALF, -1, -1, 1, 0);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

// The importing product's method codes: 1 declining balance, 2 straight line, 4 equal
// instalments, 5 one-time, 3 lump sum, 6 any other method, named in SYOUKYAKUMEI.
void SetHouhou(SisanTexts& t, const SISAN* s) {
    const bool teiritu200 = s->KeikasotiKubun == 1 && s->Keikasoti == 2;
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeiritu:
            t[tag::SyoukyakuHouhou] = teiritu200 ? "6" : "1";
            t[tag::SyoukyakuMei] = teiritu200 ? kTeiritu : "";
            break;
        case sisan::kHouhouTeigaku:
            t[tag::SyoukyakuHouhou] = "2";
            break;
        case sisan::kHouhouKintou:
            t[tag::SyoukyakuHouhou] = "4";
            break;
        case sisan::kHouhouIchiji:
            t[tag::SyoukyakuHouhou] = "5";
            break;
        case sisan::kHouhouLease:
            t[tag::SyoukyakuHouhou] = "6";
            t[tag::SyoukyakuMei] = kLease;
            break;
        case sisan::kHouhouNinni:
            t[tag::SyoukyakuHouhou] = "6";
            t[tag::SyoukyakuMei] = kNini;
            break;
        default:
            t[tag::SyoukyakuHouhou] = "6";
            break;
    }
}

// The refused tag's SISAN position (1-based) in the DATA element, or 0 when the tag lies
// elsewhere: "REPORT/DATA/SISAN[2]/SISANMEI", "REPORT/DATA/SISAN/SISANMEI" when only one.
size_t SisanPosition(const std::string& path) {
    const std::string head = "REPORT/DATA/SISAN";
    if (path.compare(0, head.size(), head) != 0) return 0;
    if (path.size() > head.size() && path[head.size()] == '[') return std::strtoul(path.c_str() + head.size() + 1, nullptr, 10);
    return 1;
}

std::string ElementName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

    SisanTexts Item(SisanTexts t, const PRLINE* line) const {
        auto item = [&](int32_t id) { return self.GetItemString(id, line); };
        t[tag::Suuryo] = item(item::Suuryou);
        t[tag::SuuryoTani] = item(item::SuuryouTani);
        t[tag::SyutokuKingaku] = item(item::SyutokuKingaku);
        t[tag::SyoukyakuHosyougaku] = item(item::SyoukyakuHosyougaku);
        t[tag::SyoukyakuKisoKingaku] = item(item::SyoukyakuKisoKingaku);
        t[tag::TaiyouNensu] = item(item::TaiyouNensu);
        t[tag::SyoukyakuKikan] = item(item::SyoukyakuKikan);
        t[tag::WarimasiSyoukyakuhi] = item(item::WarimasiSyoukyakuhi);
        t[tag::HituyouKeihiSannyuugaku] = item(item::HituyouKeihi);
        t[tag::MisyoukyakuZandaka] = item(item::MisyoukyakuZandaka);
        t[tag::TekiyouJyoudan] = item(item::TekiyouJyoudan);
        t[tag::TekiyouGedan] = item(item::TekiyouGedan);
        return t;
    }

    SisanTexts Sisan(const PRLINE* line) const {
        SisanTexts t = Item({}, line);
        SISAN* s = line->SisanData;
        t[tag::SisanMei] = self.MakeSisanMei(line);
        SetNengetu(t, s->SyutokuNengappi, true);
        // An asset acquired in this period up to the calculation date has no opening value.
        if (self.m_pBase->GetSisanCalc()->GetDataKubunSyutoku(s) != 2) {
            t[tag::KisyuTyouboKakaku] = Amount(s->Kisyuchoubokakaku);
        }
        SetHouhou(t, s);
        t[tag::Keikasoti] = s->KeikasotiKubun == 1 && s->Keikasoti == 1 ? "1" : "0";
        // The 200% rates are the one case in which the importing product takes the rates
        // from the file instead of its own tables.
        if (s->ShoukyakuHouhou == sisan::kHouhouTeiritu && s->KeikasotiKubun == 1 && s->Keikasoti == 2) {
            t[tag::SyoukyakuRitu] = self.GetItemString(item::SyoukyakuRitu, line);
            if (s->ShoukyakuHosyougaku > s->ChouseimaeShoukyakugaku) {
                t[tag::KaiteiSyoukyakuRitu] = self.GetItemString(item::KaiteiSyoukyakuRitu, line);
            }
        }
        t[tag::KaiteiSyutokuKagaku] = AmountIfAny(s->KaiteiSyutokuKagaku);
        t[tag::ChouseimaeSyoukyakugaku] = AmountIfAny(s->ChouseimaeShoukyakugaku);
        t[tag::FutuuSyoukyakuhi] = AmountIfAny(s->FutuuShoukyakuhi);
        t[tag::JigyouSenyuWariai] = JigyouSenyuWariai(s);
        return t;
    }

    SisanTexts Ikkatu(const PRLINE* line) const {
        SisanTexts t = Item({}, line);
        const IKKATUGOUKEI* r = line->IkkatuGoukeiData;
        t[tag::SisanMei] = self.GetItemString(item::SisanMeiGedan, line);
        SetNengetu(t, MakeKikanDate(r->NendoFrom.ymd, *self.m_pData->GetYMDCalc()), false);
        // Only a row of an earlier year has a balance left at the start of this one.
        if (r->NendoFrom.ymd < k.JigyonendoFrom.ymd) t[tag::KisyuTyouboKakaku] = Amount(r->KisyuMisannyugaku);
        t[tag::SyoukyakuHouhou] = "3";
        t[tag::FutuuSyoukyakuhi] =
            AmountIfAny(r->ToukiGendogakuInputKubun == 1 ? r->ToukiGendogakuInput : r->ToukiGendogaku);
        return t;
    }

    SisanTexts Shougaku(const PRLINE* line) const {
        SisanTexts t = Item({}, line);
        t[tag::SisanMei] = self.GetItemString(item::SisanMeiGedan, line);
        SetNengetu(t, MakeKikanDate(k.BepKeisanSiteibi.ymd, *self.m_pData->GetYMDCalc()), false);
        t[tag::SyoukyakuHouhou] = "6";
        t[tag::SyoukyakuMei] = kShougakuMei;
        return t;
    }

    // What the message names for the line of a refused character.
    std::string Describe(const PRLINE* line) const {
        if (line->GyouKubun != GYOU_SISAN) return self.GetItemString(item::SisanMeiGedan, line);
        const SISAN* s = line->SisanData;
        std::string code = s->SisanCode;
        if (!s->SisanBukatuCode.empty()) code += "-" + s->SisanBukatuCode;
        return "資産コード " + code;
    }
};

std::string CWQDataExport::GetProductVersion(const std::string& path) const { return ReadProductVersion(path); }

void CWQDataExport::ShowLastError(const std::string& what) {
    std::string text = std::strerror(errno);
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

        TarnPtr<CTarnZVCDocument1> document(TarnZVCCreateInstance(TARNZVC_ID_DOCUMENT));
        if (!document || document->Initialize(0, 1) != 1) {
            ShowExclamation(kWriteFailed);
            return 0;
        }
        TarnPtr<CTarnZVCTag1> root(document->GetRootTag());
        TarnPtr<CTarnZVCTag1> report, system, basic, data;
        root->AddTag("REPORT", report.out());
        report->AddTag("SYSTEM", system.out());
        report->AddTag("BASIC", basic.out());
        report->AddTag("DATA", data.out());

        std::string title;
        GetProgramTitle(title);
        std::string currentFolder, programFolder;
        {
            CWQSettings settings;
            currentFolder = settings.GetCurrentFolder();
            programFolder = settings.GetProgramFolder();
        }
        system->AddTag("GYOUMUPREFIX", kGyoumuPrefix, TARNZVC_VALUE_TEXT);
        system->AddTag("VERSION", kFormatVersion, TARNZVC_VALUE_TEXT);
        system->AddTag("FUNCTIONID", m_FunctionId, TARNZVC_VALUE_TEXT);
        system->AddTag("CONNECTEDPROGRAMVER", GetProgramVersion(), TARNZVC_VALUE_TEXT);
        system->AddTag("PROGRAMNAME", title, TARNZVC_VALUE_TEXT);
        system->AddTag("PROGRAMVER", GetProductVersion(currentFolder + programFolder + kProgramFile),
                       TARNZVC_VALUE_TEXT);

        basic->AddTag("KOMONSAKINAME", k.CmEN16_KomonsakiName, TARNZVC_VALUE_TEXT);
        basic->AddTag("JIGYOUNENDOFROM", Format("%ld", k.JigyonendoFrom.ymd), TARNZVC_VALUE_TEXT);
        basic->AddTag("JIGYOUNENDOTO", Format("%ld", k.JigyonendoTo.ymd), TARNZVC_VALUE_TEXT);
        basic->AddTag("HASUU_SYOUKYAKU", Format("%ld", k.HasuuSyoukyaku), TARNZVC_VALUE_TEXT);
        basic->AddTag("HASUU_ZANZON", Format("%ld", k.HasuuZanzon), TARNZVC_VALUE_TEXT);
        if (k.SyotokuSyurui != kRendouAll) {
            basic->AddTag("SYOTOKUSYURUI", Format("%ld", k.SyotokuSyurui), TARNZVC_VALUE_TEXT);
        }

        std::vector<const PRLINE*> written;
        if (m_pOutPut) {
            for (const PRLINE* line : m_pOutPut->GetLineArray()) {
                SisanTexts texts;
                if (line->GyouKubun == GYOU_SISAN) {
                    texts = writer.Sisan(line);
                } else if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
                    texts = writer.Ikkatu(line);
                } else if (line->GyouKubun == GYOU_SHOUGAKUGOUKEI && k.BepPRShougakuKubun != 0) {
                    texts = writer.Shougaku(line);
                } else {
                    continue;
                }
                written.push_back(line);
                TarnPtr<CTarnZVCTag1> sisan;
                data->AddTag("SISAN", sisan.out());
                sisan->SetAttr("Count", static_cast<int32_t>(written.size()));
                for (size_t e = 0; e < kSisanElements; ++e) sisan->AddTag(kSisanNames[e], texts[e], TARNZVC_VALUE_TEXT);
            }
        }
        data.reset();
        basic.reset();
        system.reset();
        report.reset();
        root.reset();
        // The lines themselves stay with the builder, so a message can still name one.
        DeleteData();

        std::string saved;
        if (document->SaveToText(saved, 1, 1) != 1) {
            std::string text = kWriteFailed;
            if (const char32_t c = document->GetRefusedCharacter(); c != 0 || !document->GetRefusedTagPath().empty()) {
                const std::string& path = document->GetRefusedTagPath();
                const size_t position = SisanPosition(path);
                const std::string where = position >= 1 && position <= written.size()
                                              ? writer.Describe(written[position - 1])
                                              : path.substr(0, path.rfind('/'));
                const bool xml = document->GetTarnErrorInfo().code == "EZV011";
                text += "\n" + where + " の " + ElementName(path) + " に、" + (xml ? kNotXml : kNotCp932) + " " +
                        DescribeCharacter(c) + " があります。";
            } else {
                text += "\n" + document->GetTarnErrorInfo().message;
            }
            ShowExclamation(text);
            return 0;
        }

        std::string bytes = std::string(kDeclaration) + kLineEnd + saved;
        if (!saved.empty() && bytes.compare(bytes.size() - 2, 2, kLineEnd) != 0) bytes += kLineEnd;
        std::string error;
        if (!WriteWholeFile(m_OutputPath, bytes, error)) {
            ShowExclamation(std::string(kWriteFailed) + "\n" + error);
            return 0;
        }
        return 1;
    }
    WQ_CATCH("MakeTagData()");
}

}  // namespace wq
