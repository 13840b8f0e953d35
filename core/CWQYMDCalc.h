// The fiscal-date calculator: conversions between era dates and YYYYMMDD numbers, date
// checks and completion, month counts by the business's month-count rule, the business's
// twelve monthly periods and the fiscal-year block NENDODATA. Era numbers count from 1
// (明治) to 5 (令和); months are whole calendar or fiscal months.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/CComObject.h"
#include "model/NENDODATA.h"
#include "model/YMDDATA.h"
#include "platform/TarnTool/CFmDate.h"

namespace wq {

class IWqSettingsSource;
struct KANYOSAKI;
struct NENDOMONTH;

class CWQYMDCalc : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQYMDCalc)

    using Periods = std::array<NENDOMONTH, 12>;

    CWQYMDCalc() = default;

    // ----- Set-up and fiscal block -----
    // The settings the month counts and the fiscal block read; the data set in the program.
    void SetWQData(const IWqSettingsSource* data) { m_pData = data; }
    const IWqSettingsSource* GetWQData() const { return m_pData; }
    // Takes fiscal start, fiscal end, establishment date and interim date, recomputes
    // each one's YYYYMMDD from its era fields and derives the fiscal block.
    void SetNendoData(YMDDATA from, YMDDATA to, YMDDATA seturitu, YMDDATA cyuukan);
    NENDODATA GetNendoData() const { return m_Nendo; }
    // Whole months from one date to another (0 when either is unset or to lies before
    // from). Mode 0 calendar months, 1 by the business's periods, 2 month-end rule, 99
    // the business's own rule. Needs the data set even for modes 0 and 2.
    int32_t GetKikanTukisuu(const YMDDATA& from, const YMDDATA& to, int32_t mode) const;
    // Rebuilds the periods' first and last days from start (or optStart when it lies
    // after start and not after end) to end: by anniversaries when both kinds are 0,
    // else by the engine's month-end rule.
    void SetFromToData(Periods& periods, YMDDATA start, YMDDATA end, YMDDATA optStart, int32_t kind1,
                       int32_t kind2) const;
    // Numbers the periods' calendar months from the first period's start month.
    void SetHyoudaiMonth(Periods& periods) const;
    // The first of the business's periods holding the date; -1 for 0 or none.
    int32_t GetTukiIndex(int32_t ymd) const;

    // ----- Conversions, checks and texts -----
    // Era number to the date library's era index; out of range means the latest era.
    int32_t ChangeEraIndex(int32_t era) const;
    // YYYYMMDD of the era fields (era 0: the latest era); 0 when they form no date.
    int32_t GetSeirekiYMD(const YMDDATA& date) const;
    // Western year of era and era year; an era outside 1..5 counts as the latest.
    int32_t GetSeirekiYear(const YMDDATA& date) const;
    // 0 a date; 1 empty; 2 era, year and month without day; 3 year, month and day
    // without era; 4 year and month without era or day; 99 anything else.
    int32_t GetYMDCheck(const YMDDATA& date) const;
    // YYYYMMDD of a date, completing a missing day by the fiscal year's month-end kind:
    // the month's last day, or the fiscal end's day kept as a number even where that
    // day does not exist (30 February). 0 for what cannot be completed.
    int32_t AjustYMD(YMDDATA date) const;
    int32_t SetSeireki(YMDDATA* date, int32_t complete) const;
    // Era fields from YYYYMMDD; a month or day of 00 stays 0. A number the date library
    // cannot hold as a date gives the latest era and zeros.
    void SetWareki(YMDDATA* date) const;
    void SetWarekiString(YMDDATA* date, std::string& era, std::string& year, std::string& month,
                         std::string& day) const;
    void StringToYMD(YMDDATA* date, const std::string& era, const std::string& year, const std::string& month,
                     const std::string& day) const;
    // Lump-sum acquisition date: 0, 1 (unusable) or 2 (before the establishment date).
    int32_t CheckYMDIkkatuSyutoku(YMDDATA* date, int32_t allowEarlier) const;
    // Lump-sum service date: 0, 33 (unusable), 34 (no acquisition date) or 35 (before it).
    int32_t CheckYMDIkkatuKyouyou(YMDDATA* syutoku, YMDDATA* kyouyou) const;
    std::string GetEraName(const std::string& eraNumber) const;
    std::string GetYMDEraName(const YMDDATA& date) const;
    // Kind 1 from the era fields, kind 2 from YYYYMMDD; fill 1 zero-fills the numbers.
    std::string GetYMDString(const YMDDATA& date, int32_t kind, int32_t fill) const;
    std::string FormatYMD(int32_t ymd, const std::string& pattern, int32_t flag) const;
    // n years before; 29 February into a common year gives 1 March.
    CFmDate CalcDecYear(const CFmDate& date, int32_t years) const;
    // The last day of a period of n months from date (1 April + 12 gives 31 March).
    CFmDate CalcKikanEnd(const CFmDate& date, int32_t months) const;
    void CompleteYMD(YMDDATA* date, int32_t flags) const;

    // The library date of a YYYYMMDD number (none for a number that is no date).
    static CFmDate LibraryDate(int32_t ymd);

private:
    void _CalcNendo();
    const KANYOSAKI& Kanyosaki() const;
    YMDDATA Wareki(int32_t ymd) const;

    YMDDATA m_From;
    YMDDATA m_To;
    YMDDATA m_Seturitu;
    YMDDATA m_Cyuukan;
    NENDODATA m_Nendo;
    const IWqSettingsSource* m_pData = nullptr;
};

}  // namespace wq
