// The business settings object and the defaults of a new data set.
#include "data/CWQKanyosaki.h"

#include <exception>

#include "core/CWQSettings.h"

namespace wq {

namespace {

// Titles of the fixed-asset ledger reports, two per layout.
const char kChouhyoumeiHyoujun[] = "固定資産台帳 兼 減価償却計算書";
const char kChouhyoumeiSyousai[] = "固定資産台帳 兼 減価償却計算書（詳細形式）";
const char kChouhyoumeiBeppyou[] = "固定資産台帳 兼 減価償却計算書（別表形式）";
const char kChouhyoumeiSyousai2[] = "固定資産台帳 兼 減価償却計算書（詳細形式２）";

// Takes the part shared by several info records by reference, so the caller's own record is
// changed in place and its other fields keep what MakeDefault gave them.
void FirstTotals(INFOTOTALS& t, int32_t kubun, int32_t umu) {
    t.SyuukeiKubun1 = kubun;
    t.SyuukeiUmu1 = umu;
}

void AllPRChoice(INFOPRCHOICE& p) { p.PRChoiceSisansyurui = p.PRChoiceHonsiten = p.PRChoiceBumon = 1; }

void DefaultOrder(INFOORDER& o) { o.Syuturyokujyun = o.SyutuYmdSort = 1; }

void AllLeaseKubun(INFOLEASEKUBUN& l) {
    l.ShoyuukenitenKubun = l.ShoyuukennitengaiBaibaiKubun = l.ShoyuukennitengaiChintaishakuKubun =
        l.OperatingKubun = 1;
}

// Names only the fields whose default is not zero and clears nothing, so it relies on MakeDefault
// having reset the record first. Called on a used record, it would leave old values standing
// between the defaults.
void MakeInfoDefaults(KANYOSAKI& k) {
    k.ShiwakeData.TyouseigakuKubun = 1;

    DefaultOrder(k.ShougakuInfo);
    AllPRChoice(k.ShougakuInfo);

    DefaultOrder(k.JyokyosaimuInfo);
    AllPRChoice(k.JyokyosaimuInfo);

    FirstTotals(k.LeaseBukkenDaichoInfo, 1, 0);
    DefaultOrder(k.LeaseBukkenDaichoInfo);
    AllPRChoice(k.LeaseBukkenDaichoInfo);
    AllLeaseKubun(k.LeaseBukkenDaichoInfo);

    FirstTotals(k.GetujiLeaseInfo, 1, 0);
    DefaultOrder(k.GetujiLeaseInfo);
    AllPRChoice(k.GetujiLeaseInfo);
    AllLeaseKubun(k.GetujiLeaseInfo);
    k.GetujiLeaseInfo.SisanBunruiSyukei = 1;

    DefaultOrder(k.LeaseSaimuHensaiyoteiInfo);
    AllPRChoice(k.LeaseSaimuHensaiyoteiInfo);
    AllLeaseKubun(k.LeaseSaimuHensaiyoteiInfo);

    WQGETUGAKUINFO& g = k.GetugakuInfo;
    FirstTotals(g, 1, 1);
    AllPRChoice(g);
    g.CalcGetujiRuikei = g.CalcKessannKubun = g.JyokyoSaimuKubun = 1;
    g.IkkatuKubun = g.ShougakuKubun = 2;
    g.SisanBunruiSyukei = 1;
    g.SelectGetugaku1 = 1;

    WQSHOUKYAKUYOTEIINFO& y = k.ShoukyakuyoteiInfo;
    y.SyuturyokuKikan = 10;
    FirstTotals(y, 1, 1);
    AllPRChoice(y);
    y.SisanBunruiSyukei = y.JyokyoSaimuKubun = y.SelectYotei1 = 1;

    WQKICYUSYUTOKUINFO& s = k.KicyuSyutokuInfo;
    FirstTotals(s, 1, 1);
    AllPRChoice(s);
    DefaultOrder(s);
    s.CalcKessannKubun = s.HishoukyakuKubun = s.SisanBunruiSyukei = 1;

    WQKICYUJYOKYAKUKUINFO& j = k.KicyuJyokyakukuInfo;
    FirstTotals(j, 1, 1);
    AllPRChoice(j);
    DefaultOrder(j);
    j.CalcKessannKubun = j.SisanBunruiSyukei = 1;

    // The first totals kind is 6 here, while the other areas that set one through FirstTotals take
    // 1.
    FirstTotals(k.GensonInfo, 6, 1);
    AllPRChoice(k.GensonInfo);
    DefaultOrder(k.GensonInfo);
    k.GensonInfo.PRChoiceGenson = 1;

    // These choices at 1 select everything, so with the conditions themselves still empty a search
    // in a new data set starts unfiltered.
    WQKENSAKUJOUKEN& q = k.Kensakujouken;
    q.PRChoiceSisansyurui = q.PRChoiceShoukyakuHouhou = q.PRChoiceHonsiten = 1;
    q.PRChoiceBumon = q.PRChoiceTiiki = q.PRChoiceTiikiZenkai = 1;
    q.ChoiceHonsitenNasiFlag = q.ChoiceBumonNasiFlag = q.ChoiceTiikiNasiFlag = q.ChoiceTiikiZenkaiNasiFlag = 1;
    q.ShoukyakuhouhouPRFlag.fill(1);
}

}  // namespace

// The registry value goes in after MakeDefault, whose reset would otherwise wipe it out. It is
// read once for each object, so a later change in the registry does not reach a template already
// built.
CWQKanyosaki::CWQKanyosaki() {
    MakeDefault(m_Default);
    m_Default.HasuuGetujiSyori = ReadGetujiHasuuSyori();
}

// The reset comes first, so a field not named below ends up zero or empty whatever the record held
// before. A new field whose default is not zero needs a line here or in MakeInfoDefaults.
void CWQKanyosaki::MakeDefault(KANYOSAKI& k) {
    k = KANYOSAKI{};
    k.HojinKojinKubun = 1;
    k.CyukanCalcKubun = 1;

    // Lengths of the codes. Those for offices and impairment groups, 4 and 2, are the shortest
    // their tables take, with ranges of 4 to 8 and 2 to 5 bytes.
    k.SisanSyuruiLength = 2;
    k.SisanLength = 4;
    k.IkkatuSisanLength = 4;
    k.HonsitenLength = 4;
    k.BumonLength = 2;
    k.GensonGroupLength = 2;
    k.TiikiLength = 2;
    k.HasuuSyoukyaku = 1;
    k.HasuuZanzon = 2;
    k.HasuuLease = 3;
    k.BukatsuLength = 2;
    k.IdouTukiKeijyou = 1;
    k.SisanListNarabijyun = 1;
    k.LeaseSisanListNarabijyun = 1;

    k.DaiChouhyouSyurui = 1;
    k.DaiSyuukeiKubun1 = k.DaiSyuukeiUmu1 = 1;
    k.DaiSyuturyokujyun = k.DaiSyutuYmdSort = k.DaiSisanBunruiSyukei = k.DaiHishoukyakuKubun = 1;
    k.DaiPRChoiceSisansyurui = k.DaiPRChoiceHonsiten = k.DaiPRChoiceBumon = 1;
    k.DaiSyukeiJyokyakuKubun = 1;
    k.DaiChouhyoumei1 = k.DaiChouhyoumei2 = kChouhyoumeiHyoujun;
    k.DaiChouhyoumei3 = k.DaiChouhyoumei4 = kChouhyoumeiSyousai;
    k.DaiChouhyoumei5 = k.DaiChouhyoumei6 = kChouhyoumeiBeppyou;
    k.DaiChouhyoumei7 = k.DaiChouhyoumei8 = kChouhyoumeiSyousai2;
    k.DaiCalcKessannKubun = k.DaiPRKafusokuKubun = k.DaiJyokyosaimuKubun = 1;

    k.BepMeishouJyoudan = 4;
    k.BepMeishouGedan = 1;
    k.BepSyuukeiKubun1 = k.BepSyuukeiUmu1 = 1;
    k.BepPRChoiceSisansyurui = k.BepPRIkkatuShoukyaku = 1;
    k.BepSyuturyokujyun = k.BepSyutuYmdSort = k.BepSyukeiJyokyakuKubun = k.BepPRShougakuKubun = 1;

    k.ShoukyakuHousiki = 1;
    k.IkkatuSyuukeiKubun1 = 5;
    k.IkkatuSyuukeiUmu1 = 1;
    k.IkkatuSyuturyokujyun = k.IkkatuSyutuYmdSort = 1;
    k.IkkatuPRChoiceHonsiten = k.IkkatuPRChoiceBumon = 1;

    MakeInfoDefaults(k);

    k.IkkatuAutoCalc = 1;
    k.KessansyoRendousaki = 1;

    k.HasuuGetujiCalc = 1;
    k.HasuuYuukyuuMonth = 1;
}

// Both kinds of exception end in 0, so unreadable settings do not stop a CWQKanyosaki from being
// constructed.
int32_t CWQKanyosaki::ReadGetujiHasuuSyori() {
    try {
        return CWQSettings().GetGetujiHasuuSyori();
    } catch (const CWQException&) {
        // Settings that cannot be read give what a missing value gives.
        return 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Replaces the whole current record, fiscal dates included. The copy is made in place, so a
// pointer obtained from GetData stays valid and sees the defaults.
void CWQKanyosaki::SetDefault() { m_Kanyosaki = m_Default; }

// Returns its argument, so the call can stand inside an expression; with null nothing is copied
// and null comes back.
KANYOSAKI* CWQKanyosaki::GetDefaultData(KANYOSAKI* out) const {
    if (out != nullptr) *out = m_Default;
    return out;
}

}  // namespace wq
