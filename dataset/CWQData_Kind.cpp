// The switch of a data set between corporation and individual: the fields each kind of
// business may not keep are reset in every table, the settings take the new kind's
// choices and the regions' declaration headers lose what the other kind entered.
#include <cstdint>

#include "data/CWQGensonGroup.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

// These two values are the whole range of HojinKojinKubun that the switch accepts;
// ChangeHoujinKojin returns untouched on any other number, so a further kind would need its own
// branch there.
constexpr int32_t kHojin = 1;
constexpr int32_t kKojin = 2;
// A full business-use share, as the share's texts hold it.
constexpr char kWholeShare[] = "100";
// Before this fiscal start a changed useful life of an individual's asset is not kept.
constexpr int32_t kTaiyouHenkouFrom = 20120101;
// The code length of the impairment groups of a business without them.
constexpr int32_t kGensonGroupLength = 2;

// The members back to the values of a new record.
template <class Record, class... Members>
void ResetMembers(Record& record, Members Record::*... members) {
    // The fold assigns the listed members one by one from a value-initialised record, so default
    // member initialisers are honoured and a member not listed keeps its value. A member added to
    // a record later is reset only once it is named in the matching list below.
    const Record blank{};
    ((record.*members = blank.*members), ...);
}

// Runs for every asset when the business becomes an individual. The last two members listed are
// the asset's tie to its impairment group, so _fnChangeKojin has to finish this loop before it
// calls ChangeKojinData on the groups.
void ResetImpairment(SISAN& s) {
    ResetMembers(s, &SISAN::GensonToukiFlag, &SISAN::GensonThouhou, &SISAN::GensonTNengappi,
                 &SISAN::GensonTMaechouboFlag, &SISAN::GensonTMaechoubo, &SISAN::GensonTSonsitu,
                 &SISAN::GensonTTaiyouFlag, &SISAN::GensonTTaiyou, &SISAN::GensonTShoukyakuFlag,
                 &SISAN::GensonTShoukyaku, &SISAN::GensonTZanzonFlag, &SISAN::GensonTZanzon,
                 &SISAN::GensonKanendoFlag, &SISAN::GensonKhouhou, &SISAN::GensonKNengappi,
                 &SISAN::GensonKAtochoubo, &SISAN::GensonKSonsituRui, &SISAN::GensonKTaiyou,
                 &SISAN::GensonKShoukyakuFlag, &SISAN::GensonKShoukyaku, &SISAN::GensonKZanzonFlag,
                 &SISAN::GensonKZanzon, &SISAN::GensonKKaitei, &SISAN::GensonKKisoFlag, &SISAN::GensonKKiso,
                 &SISAN::GensonKeikasotiKubun, &SISAN::GensonKeikasoti, &SISAN::GensonTaiyouNennsuuHenkouKubun,
                 &SISAN::GensonHoshougakuUnderKubun, &SISAN::GensonKisyubokaKeisan,
                 &SISAN::GensonTaiyouNennsuuKeisan, &SISAN::GensonGroupCode, &SISAN::GensonGroupRecord);
}

// Applied to every asset without a condition, and only on the way to an individual. No copy is
// kept, so switching back to a corporation leaves these members at their blank values.
void ResetRetirementObligation(SISAN& s) {
    ResetMembers(s, &SISAN::JyokyosaimuKeijyouFlag, &SISAN::JyokyosaimuKeijyouNengappi,
                 &SISAN::JyokyosaimuTaiyouNennsuuInputKubun, &SISAN::JyokyosaimuTaiyouNennsuu,
                 &SISAN::JyokyosaimuMitumorigaku, &SISAN::JyokyosaimuMitumorigakuKimatu,
                 &SISAN::JyokyosaimuWaribikiritu, &SISAN::JyokyosaimuKingakuInputKubun,
                 &SISAN::JyokyosaimuKingakuInput, &SISAN::JyokyosaimuKisyuSaimugaku,
                 &SISAN::JyokyosaimuRisokuhiyouInputKubun, &SISAN::JyokyosaimuRisokuhiyouInput,
                 &SISAN::JyokyosaimuHasuuRisoku, &SISAN::JyokyosaimuKimatuTyouseigaku,
                 &SISAN::JyokyosaimuKanendoTyousei, &SISAN::JyokyosaimuRikouhiyou,
                 &SISAN::JyokyosaimuSyutokukakakuInputKubun, &SISAN::JyokyosaimuSyutokukakakuInput,
                 &SISAN::JyokyosaimuZanzonInputKubun, &SISAN::JyokyosaimuZanzonInputKingaku,
                 &SISAN::JyokyosaimuTeirituKintougakuKubun, &SISAN::JyokyosaimuTeirituKintougakuInput,
                 &SISAN::JyokyosaimuHenkouKisyuchoubokakaku, &SISAN::JyokyosaimuKisyuchoubokakaku,
                 &SISAN::JyokyosaimuToukishoukyakugakuInputKubun, &SISAN::JyokyosaimuToukishoukyakugakuInput,
                 &SISAN::JyokyosaimuHasuu1Genzaikati, &SISAN::JyokyosaimuHasuu2Genzaikati,
                 &SISAN::JyokyosaimuBikou1, &SISAN::JyokyosaimuBikou2);
}

// The compressed entry an individual cannot keep: its entered values and what the engine
// worked out from them.
void ResetCompressedEntry(SISAN& s) {
    // AssyukuKeiriKubun is deliberately not in the list: the caller reads it to decide whether
    // this reset applies and sets it to 1 itself.
    ResetMembers(s, &SISAN::AssyukuKisyuhikiatekiZandaka, &SISAN::AssyukuTorikuzushigaku,
                 &SISAN::ZanzonInputKubun_Asyuku, &SISAN::ZanzonInputKingaku_Asyuku,
                 &SISAN::ShoukyakukanouInputKubun_Asyuku, &SISAN::ShoukyakukanouInputKingaku_Asyuku,
                 &SISAN::TeirituKintougakuKubun_Asyuku, &SISAN::TeirituKintougakuInput_Asyuku,
                 &SISAN::HouhouhenkouKisyuboka_Asyuku, &SISAN::HoshougakuUnderKubun_Asyuku,
                 &SISAN::Shoukyakuritu_Asyuku, &SISAN::AssyukuKimatuhikiatekiZandaka,
                 &SISAN::AssyukumaeSyutokukakaku, &SISAN::ZanzonKingaku_Asyuku,
                 &SISAN::ShoukyakukanouKingaku_Asyuku, &SISAN::KeisanKisogaku_Asyuku,
                 &SISAN::KaiteiSyutokuKagaku_Asyuku, &SISAN::ChouseimaeShoukyakugaku_Asyuku,
                 &SISAN::ShoukyakuHosyougaku_Asyuku, &SISAN::Sashihikikagaku5Per_Asyuku);
}

// The head office's and the representative's entries of a declaration header.
void ClearOfficeAndRepresentative(SINKOKUSHO& s) {
    // Both directions of the switch use this. HonKubun and DaiInfoInput are left alone here
    // because the callers give them fixed values rather than blanks.
    ResetMembers(s, &SINKOKUSHO::CmUDRO_HonYuubin1, &SINKOKUSHO::CmUDRO_HonYuubin2, &SINKOKUSHO::CmUDRO_HonAddress,
                 &SINKOKUSHO::CmUDRO_HonTel1, &SINKOKUSHO::CmUDRO_HonTel2, &SINKOKUSHO::CmUDRO_HonTel3);
    ResetMembers(s, &SINKOKUSHO::CmUDRO_DaiFuri, &SINKOKUSHO::CmUDRO_DaiSimei, &SINKOKUSHO::CmUDRO_DaiYuubin1,
                 &SINKOKUSHO::CmUDRO_DaiYuubin2, &SINKOKUSHO::CmUDRO_DaiAddress, &SINKOKUSHO::CmUDRO_DaiTel1,
                 &SINKOKUSHO::CmUDRO_DaiTel2, &SINKOKUSHO::CmUDRO_DaiTel3);
}

}  // namespace

// Both guards return before anything is written. With old 1 and new 2 the individual branch runs;
// with 1 and 1, or 1 and 3, nothing changes. The old kind is taken from the argument and not
// checked against the settings, so the caller must pass the kind the data really has. The return
// values of the two helpers are not used.
void CWQData::ChangeHoujinKojin(int32_t oldKind, int32_t newKind) {
    WQ_TRY {
        if (oldKind == newKind) return;
        if (newKind != kHojin && newKind != kKojin) return;
        // The lump-sum lines are worked out again below by the business's kind, so the
        // settings name the new kind before they are.
        m_pKanyosaki->GetData()->HojinKojinKubun = newKind;
        if (newKind == kHojin)
            _fnChangeHoujin();
        else
            _fnChangeKojin();
    }
    WQ_CATCH("ChangeHoujinKojin()");
}

// Impairment, retirement obligation and compressed entries are not touched in this direction. The
// result is the number of regions whose headers were gone through, 0 when there are none.
int32_t CWQData::_fnChangeHoujin() {
    WQ_TRY {
        for (int32_t i = 0; i < m_pSisan->GetDataCount(); ++i) {
            SISAN& s = *m_pSisan->GetDataFromIndex(i);
            // A corporation's asset starts at 100 here, while _fnChangeKojin puts the same member
            // to 0.
            s.ShoukyakuJishiritu = 100;
            // Numerator and denominator are emptied together, so no half of a fraction is left
            // over.
            s.JigyouSenyouWariaiBunsi.clear();
            s.JigyouSenyouWariaiBunbo.clear();
            s.SokujishoukyakuKubun = 0;
            s.KessansyoRendousaki = 0;
        }
        for (int32_t i = 0; i < m_pIkkatuMeisai->GetDataCount(); ++i) {
            IKKATUMEISAI* line = m_pIkkatuMeisai->GetDataFromIndex(i);
            // The texts must change before the two calculations, which take the line itself; run
            // earlier they would see the former kind's share.
            line->JigyouSenyouWariaiBunsi.clear();
            line->JigyouSenyouWariaiBunbo.clear();
            m_pIkkatuMeisai->CalcJigyouSenyouWariai(line);
            m_pIkkatuMeisai->CalcSyutokukakaku(line);
        }
        // The list's last row gathers the lines of no row and keeps its link target.
        const int32_t last = m_pIkkatuGoukei->GetDataMaxIndex(1);
        for (int32_t i = 0; i < last; ++i) m_pIkkatuGoukei->GetDataPtrFromIndex(1, i)->KessansyoRendousaki = 0;
        for (int32_t i = 0; i < m_pShougakuSisan->GetDataCount(); ++i) {
            SHOUGAKUSISAN& s = *m_pShougakuSisan->GetDataFromIndex(i);
            s.JigyouSenyouWariaiBunsi.clear();
            s.JigyouSenyouWariaiBunbo.clear();
            // With the share texts emptied, the year's amount is the full acquisition cost: a cost
            // of 150000 gives 150000.
            s.ToukiShoukyakugaku = s.Syutokukakaku;
            s.KessansyoRendousaki = 0;
        }
        KANYOSAKI& k = *m_pKanyosaki->GetData();
        k.CyukanCalcKubun = 1;
        k.DaiPRKafusokuKubun = 1;
        const int32_t regions = m_pTiiki->GetDataCount();
        for (int32_t i = 0; i < regions; ++i) {
            // The cast is unchecked and relies on the region table holding TIIKI records only. The
            // reference edits the header in place.
            SINKOKUSHO& s = static_cast<TIIKI*>(m_pTiiki->GetDataPtrFromIndex(i))->Sinkokusho;
            s.HonKubun = "1";
            ClearOfficeAndRepresentative(s);
        }
        return regions;
    }
    WQ_CATCH("_fnChangeHoujin()");
}

// The returned pointer refers to the settings record held by m_pKanyosaki, so it is not the
// caller's to free. The settings are fetched before the asset loop because that loop reads the
// fiscal start.
KANYOSAKI* CWQData::_fnChangeKojin() {
    WQ_TRY {
        KANYOSAKI& k = *m_pKanyosaki->GetData();
        for (int32_t i = 0; i < m_pSisan->GetDataCount(); ++i) {
            SISAN& s = *m_pSisan->GetDataFromIndex(i);
            s.ShoukyakuJishiritu = 0;
            // Both halves are set to 100, so the fraction is 100/100, the full share.
            s.JigyouSenyouWariaiBunsi = kWholeShare;
            s.JigyouSenyouWariaiBunbo = kWholeShare;
            // Kinds 2 and 3 fall back to 1 and lose their entry; an asset with another value keeps
            // both the kind and its figures.
            if (s.AssyukuKeiriKubun == 2 || s.AssyukuKeiriKubun == 3) {
                s.AssyukuKeiriKubun = 1;
                ResetCompressedEntry(s);
            }
            // The flag and its entered amount go together, so a stale amount cannot come back if
            // the flag is set again.
            s.ToukishoukyakugakuInputKubun = 0;
            s.ToukishoukyakugakuInput = 0;
            ResetImpairment(s);
            // Dates are yyyymmdd integers, so a plain comparison follows the calendar: a start of
            // 20111231 drops the change, 20120101 keeps it.
            if (s.TaiyouNennsuuHenkouKubun == 1 && k.JigyonendoFrom.ymd < kTaiyouHenkouFrom) {
                s.TaiyouNennsuuHenkouKubun = 0;
                s.HoshougakuUnderKubun = 0;
                // These two values also serve a change of depreciation method, so they are cleared
                // only when no such change is recorded. With ShoukyakuHouhouHenkouKubun at 1, only
                // the two flags above are zeroed.
                if (s.ShoukyakuHouhouHenkouKubun == 0) {
                    s.TaiyouNennsuuCihouzei = 0;
                    s.HouhouhenkouKisyuboka = 0;
                }
            }
            ResetRetirementObligation(s);
        }
        k.DaiJyokyosaimuKubun = 1;
        k.GetugakuInfo.JyokyoSaimuKubun = 1;
        k.ShoukyakuyoteiInfo.JyokyoSaimuKubun = 1;
        k.Kensakujouken.JyokyosaimuJyouken = 0;
        k.ShoukyakuHousiki = 1;
        for (int32_t i = 0; i < m_pIkkatuMeisai->GetDataCount(); ++i) {
            IKKATUMEISAI* line = m_pIkkatuMeisai->GetDataFromIndex(i);
            line->JigyouSenyouWariaiBunsi = kWholeShare;
            line->JigyouSenyouWariaiBunbo = kWholeShare;
            // Method 2 becomes 1, in line with the value just given to the settings, and before
            // the line is recalculated. Other values stay.
            if (line->ShoukyakuHousiki == 2) line->ShoukyakuHousiki = 1;
            m_pIkkatuMeisai->CalcJigyouSenyouWariai(line);
            m_pIkkatuMeisai->CalcSyutokukakaku(line);
        }
        for (int32_t i = 0; i < m_pShougakuSisan->GetDataCount(); ++i) {
            // Only the share texts change for these assets; ToukiShoukyakugaku and
            // KessansyoRendousaki keep what they held.
            SHOUGAKUSISAN& s = *m_pShougakuSisan->GetDataFromIndex(i);
            s.JigyouSenyouWariaiBunsi = kWholeShare;
            s.JigyouSenyouWariaiBunbo = kWholeShare;
        }
        k.CyukanCalcKubun = 2;
        k.DaiPRKafusokuKubun = 1;
        k.GetugakuInfo.CalcKessannKubun = 1;
        for (int32_t i = 0; i < m_pTiiki->GetDataCount(); ++i) {
            SINKOKUSHO& s = static_cast<TIIKI*>(m_pTiiki->GetDataPtrFromIndex(i))->Sinkokusho;
            s.HonKubun = "1";
            // Set in this direction only; _fnChangeHoujin leaves the member as it finds it. Like
            // HonKubun it holds text, not a number.
            s.DaiInfoInput = "0";
            ClearOfficeAndRepresentative(s);
        }
        // The assets' links to the groups went above, before the groups themselves.
        m_pGensonGroup->ChangeKojinData();
        k.GensonGroupLength = kGensonGroupLength;
        return &k;
    }
    WQ_CATCH("_fnChangeKojin()");
}

}  // namespace wq
