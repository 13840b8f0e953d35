// The column values of a statement line: 21 builders, each registering the items of one
// column for the line types it serves. Amounts are yen; rates thousandths, shown as
// "0.ddd"; texts are the statement's own, byte for byte (full-width ％, half-width ﾘｰｽ).
#include "export/CWQOutPutBaseB30.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "calc/GuaranteeRule.h"
#include "calc/SisanRules.h"
#include "core/CWQYMDCalc.h"
#include "core/CommonEra.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "model/KANYOSAKI.h"
#include "export/KikanDate.h"
#include "platform/TarnNumber/CTarnNumber.h"

namespace wq {

namespace {

const char kIkkatuLabel[] = "一括償却資産";
const char kShougakuLabel[] = "少額減価償却資産";
const char kIkkatuRitu[] = "1/3";
// Five blanks between the brackets match the five characters RituText() gives for a rate such as
// 0.250. The brackets are registered as an item of their own and not wrapped around the number, so
// the width of this text matters by itself.
const char kRituKakko[] = "(     )";
const char kFutuuKakko[] = "(             )";
const char kWariai100[] = "100";
const char kTeiritu[] = "定率";
const char kKyuuTeiritu[] = "旧定率";
const char kTeigaku[] = "定額";
const char kKyuuTeigaku[] = "旧定額";
const char kKintou[] = "均等";
const char kIttoki[] = "一時";
const char kKyuuLease[] = "旧ﾘｰｽ";
const char kKeikaLease[] = "経ﾘｰｽ";
const char kLease[] = "ﾘｰｽ";
const char kNini[] = "任意";
const char kTeiritu250Kaitei[] = "250％定率法 改定償却";
const char kTeiritu200Kaitei[] = "200％定率法 改定償却";
const char kKaitei[] = "改定償却";
const char kTeiritu250[] = "250％定率法";
const char kTeiritu200[] = "200％定率法";
const char kKintouShoukyaku[] = "均等償却";
const char kKyuuSohou[] = "旧措法28の2";
const char kSohou[] = "措法28の2";
const char kShougakuMae[] = "18･1～3";
const char kShougakuAto[] = "18･4～12";
const char kMeisaiBetto[] = "(明細は別途保管)";
const char kBaikyaku[] = "売却";
const char kSonota[] = "その他";
const char kJyokyaku[] = "除却";

// Width of the quantity's integer part in CP932 bytes, so that quantities line up at the
// point in the file whatever digits were typed.
constexpr size_t kSuuryouWidth = 6;

// Takes thousandths from 0 to 1000: 50 gives "0.050" because of the zero padding. 1000 needs its
// own case, since the format would turn it into "0.1000".
std::string RituText(int32_t ritu) { return ritu == 1000 ? std::string("1.000") : Format("0.%03d", ritu); }

// Strips half-width blanks and tabs at both ends; a full-width blank stays. Text made up of
// nothing else comes back empty, which _fnMakeSuuryou() relies on to leave the column out.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The maps a line's items gather in, kept from line to line: the line then gets maps of
// exactly its items' number, one allocation each instead of one at every doubling.
thread_local std::unique_ptr<PRITEMMAP> tItems;
// One pair of maps per thread, so lines built on different threads do not share one. Both pointers
// are null until a first line has settled, and again while a line holds the map.
thread_local std::unique_ptr<PRTEXTMAP> tTexts;

// Hands out the kept map and leaves the keeper null, or makes a new map if there is none. What the
// map still contains would turn up on the next line, so it has to come back empty from the
// TakeCompact() call in Settle().
template <class Map>
std::unique_ptr<Map> Gathering(std::unique_ptr<Map>& kept) {
    if (!kept) return std::make_unique<Map>();
    return std::move(kept);
}

// Counterpart of Gathering(): the line ends up with the compact map, and the large one it gathered
// in goes back to the keeper for the next line. Must run after the last builder, as it replaces
// the map the builders fill.
template <class Map>
void Settle(std::unique_ptr<Map>& line, std::unique_ptr<Map>& kept) {
    // Line types that got no text map in MakeLineData() arrive here with null and stay that way.
    if (!line) return;
    std::unique_ptr<Map> gathered = std::move(line);
    line = std::make_unique<Map>(gathered->TakeCompact());
    // A keeper that is already filled is left alone; the gathered map is then freed at the end of
    // this call.
    if (!kept) kept = std::move(gathered);
}

// Null means that there is no such rule to name: either KeikasotiKubun is not 1 or Keikasoti is
// neither 1 nor 2. _fnMakeTekiyouJyoudan() then registers no text from here.
const char* Teiritu250Or200(const SISANLINE* s) {
    if (s->KeikasotiKubun != 1) return nullptr;
    if (s->Keikasoti == 1) return kTeiritu250;
    if (s->Keikasoti == 2) return kTeiritu200;
    return nullptr;
}

}  // namespace

// The one test for the revised rate, shared by the rate, ordinary depreciation and remark columns
// so that they agree on a line. With a guaranteed amount of 49,140 and 39,321 before adjustment
// the line counts as revised; with a guarantee of 0 it does not.
bool CWQOutPutBaseB30::_fnIsKaiteiShoukyaku(const SISANLINE* s) {
    return sisan::IsTeiritu2007(*s) && sisan::FallsUnderGuarantee(s->ShoukyakuHosyougaku, s->ChouseimaeShoukyakugaku);
}

// Gives the date the lump-sum and summary lines show in place of an acquisition date. A lump-sum
// line starts from its own NendoFrom, other lines from the business's BepKeisanSiteibi.
// MakeKikanDate() settles the era, so 20190101 comes out as year 1 of 令.
YMDDATA CWQOutPutBaseB30::_fnGetKikanDate(const PRLINE* line) const {
    const int32_t ymd = line->GyouKubun == GYOU_IKKATUGOUKEI ? line->IkkatuGoukeiData->NendoFrom.ymd
                                                             : Kanyosaki().BepKeisanSiteibi.ymd;
    return MakeKikanDate(ymd, *_m_Data->GetYMDCalc());
}

// GyouKubun and the data it calls for must be set beforehand: SisanData for assets and totals,
// IkkatuGoukeiData for lump-sum lines, ShougakuSisanData for small-asset summaries. Every builder
// is called for every line and decides by GyouKubun whether it has something to register, so a new
// line type has to be added in the builders. A line may be built again, as its item map is
// replaced at the start.
void CWQOutPutBaseB30::MakeLineData(PRLINE* line) {
    WQ_TRY {
        line->ItemMap = Gathering(tItems);
        const int32_t type = line->GyouKubun;
        if (type == GYOU_SISAN || type == GYOU_IKKATUGOUKEI || type == GYOU_SHOUGAKUGOUKEI) {
            // The remaining types start without a text map, which saves them an allocation;
            // Settle() passes over the null pointer.
            line->TextMap = Gathering(tTexts);
        }
        _fnMakeSisanMeiJyoudan(line);
        _fnMakeSisanMeiGedan(line);
        _fnMakeSyutokuGengou(line);
        _fnMakeSyutokuNengetu(line);
        _fnMakeSuuryouTani(line);
        _fnMakeSuuryou(line);
        _fnMakeTaiyouNensu(line);
        _fnMakeSyoukyakuHouhou(line);
        _fnMakeSyoukyakuRitu(line);
        _fnMakeSyoukyakuKikan(line);
        _fnMakeJigyouSenyuWariai(line);
        _fnMakeSyutokuKingaku(line);
        _fnMakeSyoukyakuHosyougaku(line);
        _fnMakeSyoukyakuKisoKingaku(line);
        _fnMakeFutuuSyoukyakuhi(line);
        _fnMakeSyoukyakuhiKei(line);
        _fnMakeWarimasiSyoukyakuhi(line);
        _fnMakeHituyouKeihi(line);
        _fnMakeMisyoukyakuZandaka(line);
        _fnMakeTekiyouJyoudan(line);
        _fnMakeTekiyouGedan(line);
        Settle(line->ItemMap, tItems);
        Settle(line->TextMap, tTexts);
    }
    // An exception from a builder skips both Settle() calls. The keepers are then still null, so
    // the next line gathers in fresh maps and takes over nothing from the broken one.
    WQ_CATCH("MakeLineData()");
}

// Serves both name rows: choice is the business's setting for the row, 1 to 4. Another value
// registers nothing and the row stays blank.
void CWQOutPutBaseB30::_fnMakeSisanMeiItem(PRLINE* line, int32_t id, int32_t choice) {
    const SISANLINE* s = line->SisanData;
    switch (choice) {
        case 1:
            MakePRItem(line, id, &s->SisanMeishou);
            break;
        case 2:
            MakePRItem(line, id, &s->Kouzou);
            break;
        case 3:
            MakePRItem(line, id, &s->Saimoku);
            break;
        case 4:
            // The hyphen appears only with a second part: "A001" and "01" give "A001-01", "A001"
            // alone stays as it is. The joined text exists in no field of the line, so it goes
            // through MakePRText() and not by address.
            MakePRText(line, id, s->SisanBukatuCode.empty() ? s->SisanCode : s->SisanCode + "-" + s->SisanBukatuCode);
            break;
        default:
            break;
    }
}

void CWQOutPutBaseB30::_fnMakeSisanMeiJyoudan(PRLINE* line) {
    if (line->GyouKubun == GYOU_SISAN) _fnMakeSisanMeiItem(line, item::SisanMeiJyoudan, Kanyosaki().BepMeishouJyoudan);
}

// The two summary types carry a fixed label here whatever the business has set for the row, and
// leave the upper row blank.
void CWQOutPutBaseB30::_fnMakeSisanMeiGedan(PRLINE* line) {
    switch (line->GyouKubun) {
        case GYOU_SISAN:
            _fnMakeSisanMeiItem(line, item::SisanMeiGedan, Kanyosaki().BepMeishouGedan);
            break;
        case GYOU_IKKATUGOUKEI:
            MakePRText(line, item::SisanMeiGedan, kIkkatuLabel);
            break;
        case GYOU_SHOUGAKUGOUKEI:
            MakePRText(line, item::SisanMeiGedan, kShougakuLabel);
            break;
        default:
            break;
    }
}

void CWQOutPutBaseB30::_fnMakeSyutokuGengou(PRLINE* line) {
    YMDDATA date;
    if (line->GyouKubun == GYOU_SISAN) {
        date = line->SisanData->SyutokuNengappi;
    } else if (line->GyouKubun == GYOU_IKKATUGOUKEI || line->GyouKubun == GYOU_SHOUGAKUGOUKEI) {
        date = _fnGetKikanDate(line);
    } else {
        return;
    }
    // Era 0 stands for no date, so it is turned away before a name is looked up.
    if (date.era == 0) return;
    const std::string text = GetEraString(date.era, kEraShortName);
    // Without a year the era would stand beside a blank, so a date holding just an era and a month
    // shows no era name.
    if (date.year != 0) MakePRText(line, item::SyutokuGengou, text);
}

void CWQOutPutBaseB30::_fnMakeSyutokuNengetu(PRLINE* line) {
    switch (line->GyouKubun) {
        // Year, separator and month take two, one and two characters, and blanks replace what is
        // missing, so the columns line up: year 27 and month 4 give "27. 4", a month alone "
        // 4", a year alone "27.  ".
        case GYOU_SISAN: {
            const YMDDATA& d = line->SisanData->SyutokuNengappi;
            const std::string year = d.year != 0 ? Format("%2d", d.year) : std::string("  ");
            const std::string month = d.month != 0 ? Format("%2d", d.month) : std::string("  ");
            const std::string text = year + (d.year != 0 ? "." : " ") + month;
            // The five blanks are exactly what a date with neither year nor month yields above.
            // Changing a width there means changing this text too, or empty dates would be
            // registered.
            if (text != "     ") MakePRText(line, item::SyutokuNengetu, text);
            break;
        }
        case GYOU_IKKATUGOUKEI: {
            const YMDDATA date = _fnGetKikanDate(line);
            // Tests the stored year and not the derived date. A line without a year still
            // registers two blanks here, unlike an asset line, which registers nothing.
            const bool set = line->IkkatuGoukeiData->NendoFrom.year != 0;
            MakePRText(line, item::SyutokuNengetu, set ? Format("%2d", date.year) : std::string("  "));
            break;
        }
        // These lines cover a period, so just the year is shown, with no point and no month.
        case GYOU_SHOUGAKUGOUKEI:
            MakePRText(line, item::SyutokuNengetu, Format("%2d", _fnGetKikanDate(line).year));
            break;
        default:
            break;
    }
}

void CWQOutPutBaseB30::_fnMakeSuuryouTani(PRLINE* line) {
    if (line->GyouKubun == GYOU_SISAN && !line->SisanData->Tanni.empty()) {
        MakePRItem(line, item::SuuryouTani, &line->SisanData->Tanni);
    }
}

// A point at the very start is no decimal point of a number: ".5" stays one piece.
void CWQOutPutBaseB30::_fnMakeSuuryou(PRLINE* line) {
    if (line->GyouKubun != GYOU_SISAN) return;
    const std::string text = Trim(line->SisanData->Suuryou);
    if (text.empty()) return;
    std::string whole = text;
    std::string fraction;
    const size_t point = text.find('.');
    // For ".5" the point is at 0, so the whole text goes on as the integer part and is padded to "
    // .5".
    if (point != std::string::npos && point >= 1) {
        whole = text.substr(0, point);
        fraction = text.substr(point + 1);
    }
    // Only the integer part is padded, which puts the points under each other: "12.5" becomes "
    // 12" plus ".5". A part wider than six bytes, such as "1234567", is kept whole and pushes the
    // point to the right.
    std::string shown = Cp932PadLeft(whole, kSuuryouWidth);
    // A point with nothing behind it is dropped, so "12." is shown like "12".
    if (!fraction.empty()) shown += "." + fraction;
    MakePRText(line, item::Suuryou, shown);
}

// An asset written off at once or spread evenly over five years shows neither its life
// nor its method: neither decides its depreciation any more.
void CWQOutPutBaseB30::_fnMakeTaiyouNensu(PRLINE* line) {
    if (line->GyouKubun != GYOU_SISAN) return;
    SISANLINE* s = line->SisanData;
    if (s->SokujishoukyakuKubun == 1 || s->KintouShoukyaku5Nen == 1) return;
    // One-time, lease and optional depreciation reach neither branch and show no life.
    if (s->ShoukyakuHouhou == sisan::kHouhouTeiritu || s->ShoukyakuHouhou == sisan::kHouhouTeigaku) {
        MakePRItem(line, item::TaiyouNensu, &s->TaiyouNennsuu);
    } else if (s->ShoukyakuHouhou == sisan::kHouhouKintou) {
        // Equal instalments keep their period in months.
        s->TaiyouNennsuuNen = s->TaiyouNennsuu / 12;
        // The division cuts to whole years: 60 months give 5, 30 months give 2. MakePRItem() takes
        // an address, so the result sits in a field of the line's data and not in a local that
        // ends with this call.
        MakePRItem(line, item::TaiyouNensu, &s->TaiyouNennsuuNen);
    }
}

void CWQOutPutBaseB30::_fnMakeSyoukyakuHouhou(PRLINE* line) {
    if (line->GyouKubun != GYOU_SISAN) return;
    SISANLINE* s = line->SisanData;
    if (s->SokujishoukyakuKubun == 1 || s->KintouShoukyaku5Nen == 1) return;
    // The acquisition date alone decides between old and new names: 31 March 2007 gives 旧定率, 1
    // April 2007 定率. A date whose ymd is 0 counts as old.
    const bool old = s->SyutokuNengappi.ymd < sisan::kRules2007;
    const char* name = nullptr;
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeiritu:
            name = old ? kKyuuTeiritu : kTeiritu;
            break;
        case sisan::kHouhouTeigaku:
            name = old ? kKyuuTeigaku : kTeigaku;
            break;
        case sisan::kHouhouKintou:
            name = kKintou;
            break;
        case sisan::kHouhouIchiji:
            name = kIttoki;
            break;
        case sisan::kHouhouLease:
            // The old rules are asked first, so a lease from before the change reads 旧ﾘｰｽ even
            // when KeikaLeaseKubun is 1.
            name = old ? kKyuuLease : s->KeikaLeaseKubun == 1 ? kKeikaLease : kLease;
            break;
        case sisan::kHouhouNinni:
            name = kNini;
            break;
        // Leaving here for an unknown method keeps name from reaching MakePRText() as null.
        default:
            return;
    }
    MakePRText(line, item::SyoukyakuHouhou, name);
}

// Under the revised rate the statement shows the normal declining-balance rate first and
// the revised rate that is actually applied beside it in brackets.
void CWQOutPutBaseB30::_fnMakeSyoukyakuRitu(PRLINE* line) {
    if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
        MakePRText(line, item::SyoukyakuRitu, kIkkatuRitu);
        return;
    }
    if (line->GyouKubun != GYOU_SISAN) return;
    SISANLINE* s = line->SisanData;
    // A rate of 0 means that none applies, and under the five-year spread the stored rate no
    // longer decides the amount; either way the column stays blank.
    if (s->Shoukyakuritu == 0 || s->KintouShoukyaku5Nen == 1) return;
    if (_fnIsKaiteiShoukyaku(s)) {
        // Shoukyakuritu already holds the revised rate on such a line, so the normal one has to be
        // looked up again from life, date and transitional rule. Life 10 under the 200% rates
        // gives 200 against a stored 250, shown as 0.200 and 0.250.
        const int32_t teiritu =
            _m_SisanCalc.GetShoukyakurituTeiritu(s->TaiyouNennsuu, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
        MakePRText(line, item::SyoukyakuRitu, RituText(teiritu));
        MakePRText(line, item::KaiteiSyoukyakuRitu, RituText(s->Shoukyakuritu));
        MakePRText(line, item::KaiteiRituKakko, kRituKakko);
    } else {
        MakePRText(line, item::SyoukyakuRitu, RituText(s->Shoukyakuritu));
    }
}

void CWQOutPutBaseB30::_fnMakeSyoukyakuKikan(PRLINE* line) {
    if (line->GyouKubun == GYOU_SISAN && line->SisanData->ShoukyakuTukisuu != 0) {
        MakePRItem(line, item::SyoukyakuKikan, &line->SisanData->ShoukyakuTukisuu);
    }
}

// The two parts of the fraction are compared as numbers when their texts differ, so 80.0 of 80
// also shows 100, whatever JigyouSenyouWariai holds. Otherwise the stored percentage is shown; it
// is not worked out from the fraction here.
void CWQOutPutBaseB30::_fnMakeJigyouSenyuWariai(PRLINE* line) {
    if (line->GyouKubun != GYOU_SISAN) return;
    const SISANLINE* s = line->SisanData;
    // Equal texts are equal numbers, so the usual case reads no number.
    if (s->JigyouSenyouWariaiBunsi == s->JigyouSenyouWariaiBunbo ||
        CTarnNumber(s->JigyouSenyouWariaiBunsi) == CTarnNumber(s->JigyouSenyouWariaiBunbo)) {
        MakePRText(line, item::JigyouSenyuWariai, kWariai100);
    } else {
        MakePRItem(line, item::JigyouSenyuWariai, &s->JigyouSenyouWariai);
    }
}

// Registers the amount without a test for zero, so a cost of 0 is passed on, where most amount
// columns leave it out.
void CWQOutPutBaseB30::_fnMakeSyutokuKingaku(PRLINE* line) {
    switch (line->GyouKubun) {
        case GYOU_SISAN: {
            const SISANLINE* s = line->SisanData;
            // After a move to the 200% rates the statement starts from the book value at
            // the change of method.
            const bool changed = s->KeikasotiKubun == 1 && s->Keikasoti == 2;
            MakePRItem(line, item::SyutokuKingaku, changed ? &s->HouhouhenkouKisyuboka : &s->ChouboSyutokukakaku);
            break;
        }
        case GYOU_GOUKEI:
            MakePRItem(line, item::SyutokuKingaku, &line->SisanData->SyutokuKingaku);
            break;
        case GYOU_IKKATUGOUKEI:
            MakePRItem(line, item::SyutokuKingaku, &line->IkkatuGoukeiData->JigyouSenyouSyutokukakakuGoukei);
            break;
        // These assets are expensed in full in the year, so the year's depreciation serves as the
        // cost here and again as the expense in _fnMakeHituyouKeihi(). The depreciation and
        // closing value columns stay blank.
        case GYOU_SHOUGAKUGOUKEI:
            MakePRItem(line, item::SyutokuKingaku, &line->ShougakuSisanData->ToukiShoukyakugaku);
            break;
        default:
            break;
    }
}

void CWQOutPutBaseB30::_fnMakeSyoukyakuHosyougaku(PRLINE* line) {
    if (line->GyouKubun != GYOU_SISAN && line->GyouKubun != GYOU_GOUKEI) return;
    if (line->SisanData->ShoukyakuHosyougaku != 0) {
        MakePRItem(line, item::SyoukyakuHosyougaku, &line->SisanData->ShoukyakuHosyougaku);
    }
}

// Condition and figure are two fields: KeisanKisogaku decides whether an asset or total shows a
// base, KeisanKisogakuBokaKasan is what it shows. For a lump-sum line the base is the same figure
// as its cost, since the 1/3 is taken from that.
void CWQOutPutBaseB30::_fnMakeSyoukyakuKisoKingaku(PRLINE* line) {
    if (line->GyouKubun == GYOU_SISAN || line->GyouKubun == GYOU_GOUKEI) {
        if (line->SisanData->KeisanKisogaku > 0) {
            MakePRItem(line, item::SyoukyakuKisoKingaku, &line->SisanData->KeisanKisogakuBokaKasan);
        }
    } else if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
        if (line->IkkatuGoukeiData->JigyouSenyouSyutokukakakuGoukei > 0) {
            MakePRItem(line, item::SyoukyakuKisoKingaku, &line->IkkatuGoukeiData->JigyouSenyouSyutokukakakuGoukei);
        }
    }
}

// Under the revised rate the ordinary depreciation at the normal rate is shown as well, in
// brackets beside the amount actually taken, so the reader sees why the revised rate
// applies.
void CWQOutPutBaseB30::_fnMakeFutuuSyoukyakuhi(PRLINE* line) {
    // A lump-sum line has no extra depreciation, so ToukiGendogaku appears both here and as the
    // total in _fnMakeSyoukyakuhiKei().
    if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
        if (line->IkkatuGoukeiData->ToukiGendogaku > 0) {
            MakePRItem(line, item::FutuuSyoukyakuhi, &line->IkkatuGoukeiData->ToukiGendogaku);
        }
        return;
    }
    if (line->GyouKubun != GYOU_SISAN && line->GyouKubun != GYOU_GOUKEI) return;
    SISANLINE* s = line->SisanData;
    if (_fnIsKaiteiShoukyaku(s)) {
        // The same lookup as in _fnMakeSyoukyakuRitu(), so that the amount belongs to the normal
        // rate printed on the line. Change both together.
        const int32_t teiritu =
            _m_SisanCalc.GetShoukyakurituTeiritu(s->TaiyouNennsuu, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
        const short flags = static_cast<short>(_m_SisanCalc.SyoukyakuBcdMode());
        // The rate is in thousandths, hence the division by 1000, done last: 200 × 196,608 / 1,000
        // = 39,321.6. GetString() then cuts it by the business's rounding mode, here to 39,321.
        // The result is kept in the line because MakePRItem() needs the address of a double.
        const CTarnNumber amount = CTarnNumber(teiritu) * CTarnNumber(s->Kisyuchoubokakaku) / CTarnNumber(1000);
        line->KaiteiFutuuShoukyakuhi = std::atof(amount.GetString(flags, -1, -1, 0, 0).c_str());
        // Brackets without an amount would make no sense, so they depend on the rounded value: an
        // opening value of 4 at 0.200 gives 0.8, is cut to 0, and both are left out.
        if (line->KaiteiFutuuShoukyakuhi > 0) {
            MakePRItem(line, item::FutuuSyoukyakuhi, &line->KaiteiFutuuShoukyakuhi);
            MakePRText(line, item::FutuuSyoukyakuhiKakko, kFutuuKakko);
        }
        // Tested apart from the amount above, so the depreciation actually taken still shows when
        // the normal rate's amount has been rounded away.
        if (s->FutuuShoukyakuhi > 0) MakePRItem(line, item::KaiteiFutuuSyoukyakuhi, &s->FutuuShoukyakuhi);
    } else if (s->FutuuShoukyakuhi > 0) {
        MakePRItem(line, item::FutuuSyoukyakuhi, &s->FutuuShoukyakuhi);
    }
}

void CWQOutPutBaseB30::_fnMakeSyoukyakuhiKei(PRLINE* line) {
    if (line->GyouKubun == GYOU_SISAN || line->GyouKubun == GYOU_GOUKEI) {
        if (line->SisanData->ToukiShoukyakugaku > 0) {
            MakePRItem(line, item::SyoukyakuhiKei, &line->SisanData->ToukiShoukyakugaku);
        }
    } else if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
        if (line->IkkatuGoukeiData->ToukiGendogaku > 0) {
            MakePRItem(line, item::SyoukyakuhiKei, &line->IkkatuGoukeiData->ToukiGendogaku);
        }
    }
}

// Only what the year's depreciation books beside the ordinary amount, so that the two
// columns add up to it: a reserve is no depreciation, a shortfall carried in is.
void CWQOutPutBaseB30::_fnMakeWarimasiSyoukyakuhi(PRLINE* line) {
    if (line->GyouKubun != GYOU_SISAN && line->GyouKubun != GYOU_GOUKEI) return;
    if (line->SisanData->TokubetuShoukyakugakuKeijyou > 0) {
        MakePRItem(line, item::WarimasiSyoukyakuhi, &line->SisanData->TokubetuShoukyakugakuKeijyou);
    }
}

// The switch picks the address and one test at the end decides for all types. The default returns,
// so amount is not null when it is read.
void CWQOutPutBaseB30::_fnMakeHituyouKeihi(PRLINE* line) {
    const double* amount = nullptr;
    switch (line->GyouKubun) {
        case GYOU_SISAN:
        case GYOU_GOUKEI:
            amount = &line->SisanData->HituyouKeihiSannyuugaku;
            break;
        case GYOU_IKKATUGOUKEI:
            amount = &line->IkkatuGoukeiData->ToukiSannyuugaku;
            break;
        case GYOU_SHOUGAKUGOUKEI:
            amount = &line->ShougakuSisanData->ToukiShoukyakugaku;
            break;
        default:
            return;
    }
    if (*amount > 0) MakePRItem(line, item::HituyouKeihi, amount);
}

// Zero is registered as well: a closing value of 0 is a statement in itself, and a total with
// nothing depreciated still shows this column.
void CWQOutPutBaseB30::_fnMakeMisyoukyakuZandaka(PRLINE* line) {
    if (line->GyouKubun == GYOU_SISAN || line->GyouKubun == GYOU_GOUKEI) {
        MakePRItem(line, item::MisyoukyakuZandaka, &line->SisanData->Kimatuchoubokakaku);
    } else if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
        MakePRItem(line, item::MisyoukyakuZandaka, &line->IkkatuGoukeiData->Misyoukyakuzandaka);
    }
}

// Without a remark of the user's the upper row names the rule the depreciation followed.
void CWQOutPutBaseB30::_fnMakeTekiyouJyoudan(PRLINE* line) {
    if (line->GyouKubun == GYOU_SHOUGAKUGOUKEI) {
        MakePRText(line, item::TekiyouJyoudan, line->BunkatuKubun == 1 ? kKyuuSohou : kSohou);
        return;
    }
    if (line->GyouKubun != GYOU_SISAN) return;
    SISANLINE* s = line->SisanData;
    // The user's text wins over all rule names below, also on a line under the revised rate.
    if (!s->Memo1.empty()) {
        MakePRItem(line, item::TekiyouJyoudan, &s->Memo1);
        return;
    }
    // With nothing to deduct this year no revised or five-year rule took effect, so at most the
    // 250% or 200% method is named. The negated test catches negative amounts along with zero.
    if (!(s->HituyouKeihiSannyuugaku > 0)) {
        if (const char* text = Teiritu250Or200(s)) MakePRText(line, item::TekiyouJyoudan, text);
        return;
    }
    const char* text = nullptr;
    if (_fnIsKaiteiShoukyaku(s)) {
        // A KeikasotiKubun of 1 with a Keikasoti other than 1 or 2 leaves text null, and the line
        // then names no rule even though the revised rate applies.
        if (s->KeikasotiKubun != 1) {
            text = kKaitei;
        } else if (s->Keikasoti == 1) {
            text = kTeiritu250Kaitei;
        } else if (s->Keikasoti == 2) {
            text = kTeiritu200Kaitei;
        }
    } else {
        text = Teiritu250Or200(s);
    }
    if (text != nullptr) MakePRText(line, item::TekiyouJyoudan, text);
    if (s->KintouShoukyaku5Nen == 1) MakePRText(line, item::TekiyouJyoudan, kKintouShoukyaku);
}

void CWQOutPutBaseB30::_fnMakeTekiyouGedan(PRLINE* line) {
    if (line->GyouKubun == GYOU_SHOUGAKUGOUKEI) {
        // Goes with the upper row: BunkatuKubun 1 pairs 旧措法28の2 with 18･1～3, 2 pairs 措法28の2 with
        // 18･4～12, and other values pair 措法28の2 with the note that the details are kept
        // separately.
        const char* text = line->BunkatuKubun == 1 ? kShougakuMae : line->BunkatuKubun == 2 ? kShougakuAto : kMeisaiBetto;
        MakePRText(line, item::TekiyouGedan, text);
        return;
    }
    if (line->GyouKubun != GYOU_SISAN) return;
    const SISANLINE* s = line->SisanData;
    if (s->JyokyakuKubun == 1) {
        // How the asset left overrides the user's second remark. Kinds other than 2 and 9 read 除却,
        // including 0 when no kind was given.
        MakePRText(line, item::TekiyouGedan, s->JyokyakuSyurui == 2 ? kBaikyaku : s->JyokyakuSyurui == 9 ? kSonota : kJyokyaku);
    } else {
        MakePRItem(line, item::TekiyouGedan, &s->Memo2);
    }
}

}  // namespace wq
