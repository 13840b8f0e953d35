// The fixed-asset calculator's calculation case (what kind of depreciation a record gets)
// and status code (where it stands in the period as of the calculation date), with the
// date classes the status is built from. Dates are YYYYMMDD numbers.
#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnTool/CFmDate.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadShoukyakukubun[] = "償却区分の設定が不正です。";
const char kNoSisanSyurui[] = "資産種類の設定がされていません。";
const char kBadHouhou[] = "償却方法のデータ区分が不正です。";
const char kBadMukeiHouhou[] = "[無形固定資産]で不正な償却方法が設定されています。";
const char kToushiTou[] = "[投資等]-[有形固定資産]が設定されています。";
const char kBadBunrui[] = "資産分類区分の設定が不正です。";
// The next two texts report the same bad disposal method from different places: this one comes
// from GetDataKubunJyokyaku, the other from GetJyokyakuKubun, so the wording tells which path read
// the record.
const char kBadJyokyakuHouhou[] = "除却方法の区分が不正です。";
const char kBadJyokyakuHouhou2[] = "除却方法が不正です。";
const char kBadYuushiYMD[] = "有姿除却年月日が不正です。";
// Raised with CreateException, while the texts above go through CreateDataException. It marks a
// combination of dates or class codes that the branches do not provide for.
const char kContradiction[] = "判定ロジックに矛盾があります。";

}  // namespace

// A record marked as not depreciated (2) returns before its type is looked at, so it needs neither
// a type record nor a valid method. For the rest an unknown setting throws instead of falling back
// to some case. CalcAll goes on only with cases from kCaseTeiritu to kCaseNinniMukei.
int32_t CSisanCalc::DataCase(SISAN* s) {
    WQ_TRY {
        if (s->Shoukyakukubun == 2) return sisan::kCaseHishoukyaku;
        if (s->Shoukyakukubun != 1) throw CreateDataException(kBadShoukyakukubun);
        if (s->SisanSyuruiRecord == nullptr) throw CreateDataException(kNoSisanSyurui);
        switch (s->SisanSyuruiRecord->BunriuKubun) {
            case 4:
                // A deferred asset follows the tangible rules except for arbitrary
                // depreciation, which it shares with intangible assets.
                if (s->ShoukyakuHouhou == sisan::kHouhouNinni) return sisan::kCaseNinniMukei;
                [[fallthrough]];
            case 1:
                // Immediate depreciation outranks the method, so the method code is not even
                // checked here. For a deferred asset the arbitrary method has already been taken
                // out above and wins over this flag.
                if (s->SokujishoukyakuKubun == 1) return sisan::kCaseSokuji;
                switch (s->ShoukyakuHouhou) {
                    case sisan::kHouhouTeiritu: return sisan::kCaseTeiritu;
                    case sisan::kHouhouTeigaku: return sisan::kCaseTeigaku;
                    case sisan::kHouhouKintou: return sisan::kCaseKintou;
                    case sisan::kHouhouIchiji: return sisan::kCaseIchiji;
                    case sisan::kHouhouLease: return sisan::kCaseLease;
                    case sisan::kHouhouNinni: return sisan::kCaseNinni;
                    default: throw CreateDataException(kBadHouhou);
                }
            // Intangible assets accept three methods only, and the immediate depreciation flag is
            // not consulted for them.
            case 2:
                switch (s->ShoukyakuHouhou) {
                    case sisan::kHouhouTeigaku: return sisan::kCaseMukeiTeigaku;
                    case sisan::kHouhouLease: return sisan::kCaseLease;
                    case sisan::kHouhouNinni: return sisan::kCaseNinniMukei;
                    default: throw CreateDataException(kBadMukeiHouhou);
                }
            // Reached only when the record is marked as depreciated; the same class marked 2 has
            // already returned without an error.
            case 3:
                throw CreateDataException(kToushiTou);
            default:
                throw CreateDataException(kBadBunrui);
        }
    }
    // Each level adds its name to the exception's trace, so a bad setting met under CalcAll
    // arrives with DataCase() ahead of CalcAll().
    WQ_CATCH("DataCase()");
}

namespace {

// Before the period, from its start up to the calculation date, or after.
int32_t DateClass(int32_t ymd, int32_t start, int32_t keisanSiteibi, int32_t before, int32_t inside, int32_t after) {
    // Both ends are inclusive, and the upper one is the calculation date, not the period end. With
    // a start of 20230401 and a calculation date of 20230930, 20230331 is before, 20230401 and
    // 20230930 are inside, and 20231001 is already after although the year still runs.
    if (ymd < start) return before;
    if (ymd <= keisanSiteibi) return inside;
    return after;
}

}  // namespace

// Gives 1, 2 or 3 for before, inside or after, and 0 when the date fails its check. DataKubun
// ignores the result; AjustCyuutoKeisanhou depends on the 2.
int32_t CSisanCalc::GetDataKubunSyutoku(SISAN* s) {
    WQ_TRY {
        if (CheckYMDSyutoku(s) != 0) return 0;
        return DateClass(s->SyutokuNengappi.ymd, PeriodStart(), m_KeisanSiteibi, 1, 2, 3);
    }
    WQ_CATCH("GetDataKubunSyutoku()");
}

int32_t CSisanCalc::GetDataKubunKyouyou(SISAN* s) {
    WQ_TRY {
        if (CheckYMDKyouyou(s) != 0) return 0;
        return DateClass(s->KyouyouNengappi.ymd, PeriodStart(), m_KeisanSiteibi, 16, 17, 18);
    }
    WQ_CATCH("GetDataKubunKyouyou()");
}

int32_t CSisanCalc::GetDataKubunKeijyou(SISAN* s) {
    WQ_TRY {
        if (CheckYMDKeijyou(s) != 0) return 0;
        return DateClass(s->JyokyosaimuKeijyouNengappi.ymd, PeriodStart(), m_KeisanSiteibi, 1, 2, 3);
    }
    WQ_CATCH("GetDataKubunKeijyou()");
}

// Gives 10 for an unusable disposal, 11 for none so far, 12 for one in an earlier period, and 13
// or 14 by method. The earlier-period flag is tested before the date, so such a record needs no
// valid date; without the flag, a date before the period is unusable. A disposal after the
// calculation date but within the period has not happened yet and gives 11.
int32_t CSisanCalc::GetDataKubunJyokyaku(SISAN* s) {
    WQ_TRY {
        if (s->JyokyakuKubun == 0) return 11;
        if (s->ZenkiJyokyakuKubun == 1) return 12;
        if (CheckYMDJyokyaku(s) != 0) return 10;
        const int32_t ymd = s->JyokyakuNengappi.ymd;
        if (ymd < PeriodStart()) return 10;
        if (ymd > m_KeisanSiteibi) return ymd <= PeriodEnd() ? 11 : 10;
        switch (s->JyokyakuKeisanhouhou) {
            case 1:
                return 13;
            case 0:
                // An unset method means depreciation up to the disposal.
                s->JyokyakuKeisanhouhou = 2;
                [[fallthrough]];
            case 2:
                return 14;
            default:
                throw CreateDataException(kBadJyokyakuHouhou);
        }
    }
    WQ_CATCH("GetDataKubunJyokyaku()");
}

// Gives 4 for unusable dates, 5 for nothing in place so far, 6 or 7 for in place before or during
// the period, and 8 or 9 for the same once YuushiShobun has passed too. With a calculation date of
// 20230930 and in place since 20230601, a YuushiShobun of 20230901 gives 9, while 20231201 is
// still to come and gives 7.
int32_t CSisanCalc::GetDataKubunYuusi(SISAN* s) {
    WQ_TRY {
        if (s->YuushiUmn == 0) return 5;
        if (CheckYMDYuusiJyokyaku(s) != 0) return 4;
        const int32_t yuushi = s->YuushiJyokyaku.ymd;
        auto byYuushi = [&](int32_t before, int32_t inside) {
            if (yuushi < PeriodStart()) return before;
            if (yuushi <= m_KeisanSiteibi) return inside;
            return 5;
        };
        if (s->YuushiShobunUmn == 0) return byYuushi(6, 7);
        if (CheckYMDYuusiShobun(s) != 0) return 4;
        const int32_t shobun = s->YuushiShobun.ymd;
        if (shobun < PeriodStart()) return 4;
        if (shobun > m_KeisanSiteibi) return byYuushi(6, 7);
        if (yuushi < PeriodStart()) return 8;
        if (yuushi <= m_KeisanSiteibi) return 9;
        throw CreateException(kContradiction);
    }
    WQ_CATCH("GetDataKubunYuusi()");
}

// Adds one part each for service, in-place state and disposal: in service this period and disposed
// of with method 2 is 10000 + 0 + 12 = 10012. An unusable date in any of the three makes the whole
// code 0. The call can also write default methods into the record.
int32_t CSisanCalc::DataKubun(SISAN* s, int32_t flag) {
    WQ_TRY {
        GetDataKubunSyutoku(s);
        const int32_t kyouyou = GetDataKubunKyouyou(s);
        const int32_t yuusi = GetDataKubunYuusi(s);
        const int32_t jyokyaku = GetDataKubunJyokyaku(s);

        int32_t service = 0;
        switch (kyouyou) {
            case 0: return 0;
            case 16: service = 20000; break;
            case 17: service = 10000; break;
            case 18:
                // With flag 1 only the not-yet date counts as in service before the period; a real
                // date after the calculation date still gives 0. CalcAll passes 0.
                if (flag == 1 && s->KyouyouNengappi.ymd == kNotYetYMD) {
                    service = 20000;
                    break;
                }
                return 0;
            default: throw CreateException(kContradiction);
        }

        // The in-place method decides between no depreciation (1) and depreciation up
        // to the disposal (2); anything else is taken as 1.
        auto yuushiMethod = [&]() {
            // The default is stored in the record, but only for classes 7 and 9; 6 and 8 leave the
            // method as it was. Class 7 thus becomes 1011 or 1012, class 9 1111 or 1112.
            if (s->YuushiKeisanhouhou != 1 && s->YuushiKeisanhouhou != 2) s->YuushiKeisanhouhou = 1;
            return s->YuushiKeisanhouhou;
        };
        int32_t inPlace = 0;
        switch (yuusi) {
            case 4: return 0;
            case 5: break;
            case 6: inPlace = 2000; break;
            case 7: inPlace = 1010 + yuushiMethod(); break;
            case 8: inPlace = 2100; break;
            case 9: inPlace = 1110 + yuushiMethod(); break;
            default: throw CreateException(kContradiction);
        }

        int32_t disposal = 0;
        switch (jyokyaku) {
            case 10: return 0;
            case 11: break;
            case 12: disposal = 20; break;
            case 13: disposal = 11; break;
            case 14: disposal = 12; break;
            default: throw CreateException(kContradiction);
        }

        const int32_t kubun = service + inPlace + disposal;
        // Put in service this period yet marked as disposed in an earlier one.
        if (kubun == 10020) return 0;
        return kubun;
    }
    WQ_CATCH("DataKubun()");
}

// Unlike DataKubun, this ignores the calculation date and the disposal date, and a disposal
// outranks the in-place state. Results are 1 for an earlier period, 2 or 3 by method, 4 or 5 for
// in place before the period or from its start on, and 0 for neither. The adjusted in-place date
// is written back before it is compared.
int32_t CSisanCalc::GetJyokyakuKubun(SISAN* s) {
    WQ_TRY {
        if (s->JyokyakuKubun == 1) {
            if (s->ZenkiJyokyakuKubun == 1) return 1;
            switch (s->JyokyakuKeisanhouhou) {
                case 1:
                    return 2;
                case 0:
                    // The same default as in GetDataKubunJyokyaku, so both read the method alike
                    // whichever runs first.
                    s->JyokyakuKeisanhouhou = 2;
                    [[fallthrough]];
                case 2:
                    return 3;
                default:
                    throw CreateDataException(kBadJyokyakuHouhou2);
            }
        }
        if (s->YuushiUmn != 1) return 0;
        const int32_t kind = m_YMDCalc.GetYMDCheck(s->YuushiJyokyaku);
        if (kind != 0 && kind != 2 && kind != 3) throw CreateDataException(kBadYuushiYMD);
        s->YuushiJyokyaku.ymd = m_YMDCalc.AjustYMD(s->YuushiJyokyaku);
        return s->YuushiJyokyaku.ymd >= PeriodStart() ? 5 : 4;
    }
    WQ_CATCH("GetJyokyakuKubun()");
}

// Returns -1 where the old rules do not apply. In the period that contains kRules2007 the book
// value decides: with a floor of 50,000, a value of 50,001 gives 1 and exactly 50,000 gives 3. The
// floor is read from the record as it stands, so it must be up to date before the call.
int32_t CSisanCalc::GetKyuuSeidoKubun(SISAN* s) {
    WQ_TRY {
        if (s == nullptr) return -1;
        const int32_t c = DataCase(s);
        if (c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku && c != sisan::kCaseMukeiTeigaku) return -1;
        if (s->SyutokuNengappi.ymd >= sisan::kRules2007) return -1;
        const int32_t end = m_KessanKubun == 2 ? m_NendoData.CyuukannYMD.ymd : PeriodEnd();
        if (PeriodStart() >= sisan::kRules2007) {
            // The end may be the interim date, which is held apart from the period start, so it is
            // tested even when the start is past the rules.
            if (end < sisan::kRules2007) return -1;
            return IsKintouShoukyaku5Nen(s) == 1 ? 2 : 1;
        }
        if (end < sisan::kRules2007) return -1;
        const double boka = GetDataKubunKyouyou(s) == 17
                                ? s->KaiteiSyutokugaku
                                : s->Kisyuchoubokakaku - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku;
        const bool seibutu = s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->SeibutuKubun == 1;
        const double floor = seibutu ? s->ZanzonKingaku : s->Sashihikikagaku5Per;
        return boka > floor ? 1 : 3;
    }
    WQ_CATCH("GetKyuuSeidoKubun()");
}

// Lease months left at the period start, with TaiyouNennsuu taken as months: a term of 60 with 36
// counted up to the day before the period leaves 24. A used-up term gives 0, and so does an asset
// put in service in the period or later.
int32_t CSisanCalc::GetKeikaLeaseTukisuu(SISAN* s) {
    WQ_TRY {
        CFmDate dayBefore = CWQYMDCalc::LibraryDate(PeriodStart());
        if (!dayBefore.HasDate() || !dayBefore.AddDay(-1)) return 0;
        const int32_t last = dayBefore.GetYMD();
        if (s->KyouyouNengappi.ymd > last) return 0;
        int32_t mode = Kanyosaki().TukisuuKeisanKubun;
        // The fiscal periods do not reach before the period; count by month ends instead.
        if (mode == 1) mode = 2;
        const int32_t left = s->TaiyouNennsuu - CalcKikanTukisuu(s->KyouyouNengappi.ymd, last, mode);
        return left > 0 ? left : 0;
    }
    WQ_CATCH("GetKeikaLeaseTukisuu()");
}

// Only ever sets the flag to 1 and never clears it. The acquisition must lie between the period
// start and the calculation date, and on or after the starting date for corporations or
// individuals; that day itself counts.
void CSisanCalc::AjustCyuutoKeisanhou(SISAN* s) {
    WQ_TRY {
        if (s->CyutoKeisanKubun == 1 || GetDataKubunSyutoku(s) != 2) return;
        const int32_t since = Kanyosaki().HojinKojinKubun == 1 ? sisan::kCyuutoHojin : sisan::kCyuutoKojin;
        if (s->SyutokuNengappi.ymd >= since) s->CyutoKeisanKubun = 1;
    }
    WQ_CATCH("AjustCyuutoKeisanhou()");
}

}  // namespace wq
