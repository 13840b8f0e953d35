// The fiscal-date calculator.
#include "core/CWQYMDCalc.h"

#include <cstdlib>
#include <string>

#include "core/FiscalPeriod.h"
#include "core/IWqSettingsSource.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "model/KANYOSAKI.h"

namespace wq {

namespace {

const char kNoDataSet[] = "[SetWQData()]関数が実行されていません。";

bool InRange(int32_t ymd, int32_t from, int32_t to) { return from <= ymd && ymd <= to; }

int32_t DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The western date as YYYYMMDD when it exists and lies in the eras the date library
// holds, else 0.
int32_t HeldYMD(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return 0;
    const int32_t ymd = year * 10000 + month * 100 + day;
    return CFmDate::FindEra(ymd) >= 0 ? ymd : 0;
}

// The era date of a day through the date library's text: kept for era years of three
// digits, whose formatted text the reading below takes apart by position.
void WarekiByText(YMDDATA* date, int32_t latestEra) {
    std::string text = Format("%08ld", date->ymd);
    bool noDay = false, noMonth = false;
    if (text.size() == 8) {
        if (text.compare(6, 2, "00") == 0) {
            noDay = true;
            text.replace(6, 2, "01");
        }
        if (text.compare(4, 2, "00") == 0) {
            noMonth = true;
            text.replace(4, 2, "01");
        }
    }
    CFmDate d;
    if (!d.SetDate(text)) {
        date->era = latestEra;
        date->year = date->month = date->day = 0;
        return;
    }
    const std::string w = d.GetFormat("WYYMMDD");
    date->era = d.GetEra() + 1;
    date->year = std::atoi(w.substr(1, 2).c_str());
    date->month = noMonth ? 0 : std::atoi(w.substr(3, 2).c_str());
    date->day = noDay ? 0 : std::atoi(w.substr(5, 2).c_str());
}

// 1 when a year ending on the day ends on a month's last day, else 2 (also for no date).
int32_t MonthEndKind(int32_t ymd) {
    CFmDate dayAfter = CWQYMDCalc::LibraryDate(ymd);
    return dayAfter.AddDay(1) && dayAfter.GetDay() == 1 ? 1 : 2;
}

}  // namespace

CFmDate CWQYMDCalc::LibraryDate(int32_t ymd) {
    CFmDate d;
    if (ymd > 0) {
        // Called for every date of every asset: the eight digits are written by hand.
        std::string text = std::to_string(ymd);
        if (text.size() < 8) text.insert(0, 8 - text.size(), '0');
        d.SetDate(text);
    }
    return d;
}

const KANYOSAKI& CWQYMDCalc::Kanyosaki() const {
    if (m_pData == nullptr || m_pData->GetSettings() == nullptr) throw CreateException(kNoDataSet);
    return *m_pData->GetSettings();
}

YMDDATA CWQYMDCalc::Wareki(int32_t ymd) const {
    YMDDATA d;
    d.ymd = ymd;
    SetWareki(&d);
    return d;
}

// ----- Conversions -----

int32_t CWQYMDCalc::ChangeEraIndex(int32_t era) const {
    const int32_t latest = CFmDate::GetLatestEra();
    if (era <= 0 || era > latest + 1) return latest;
    return era - 1;
}

int32_t CWQYMDCalc::GetSeirekiYMD(const YMDDATA& date) const {
    WQ_TRY {
        // Computed as the date library checks it (CFmDate::SetCheck without leniency),
        // without building one: this runs hundreds of times for every asset.
        const FmEraInfo* era = CFmDate::GetEraInfo(ChangeEraIndex(date.era));
        int32_t year = date.year;
        if (year > 999) era = nullptr;  // a western year, whatever the era says
        if (era != nullptr && year >= 1) year = era->StartYear() + year - 1;
        const int32_t ymd = HeldYMD(year, date.month, date.day);
        if (ymd == 0 || (era != nullptr && (ymd < era->startYMD || ymd > era->endYMD))) return 0;
        return ymd;
    }
    WQ_CATCH("GetSeirekiYMD()");
}

int32_t CWQYMDCalc::GetSeirekiYear(const YMDDATA& date) const {
    WQ_TRY {
        // The five eras are all there are; any other number means the latest.
        const int32_t index = date.era >= 1 && date.era <= 5 ? date.era - 1 : CFmDate::GetLatestEra();
        const FmEraInfo* era = CFmDate::GetEraInfo(index);
        if (era == nullptr) era = CFmDate::GetEraInfo(CFmDate::GetLatestEra());
        return era->StartYear() + date.year - 1;
    }
    WQ_CATCH("GetSeirekiYear()");
}

int32_t CWQYMDCalc::GetYMDCheck(const YMDDATA& date) const {
    WQ_TRY {
        if (GetSeirekiYMD(date) != 0) return 0;
        const bool era = date.era != 0, year = date.year != 0, month = date.month != 0, day = date.day != 0;
        if (!year && !month && !day) return 1;
        if (era && year && month && !day) return 2;
        if (!era && year && month && day) return 3;
        if (!era && year && month && !day) return 4;
        return 99;
    }
    WQ_CATCH("GetYMDCheck()");
}

int32_t CWQYMDCalc::AjustYMD(YMDDATA date) const {
    WQ_TRY {
        const int32_t kind = GetYMDCheck(date);
        if (kind != 0 && kind != 2) return 0;
        if (const int32_t ymd = GetSeirekiYMD(date); ymd != 0) return ymd;
        const int32_t year = GetSeirekiYear(date);
        switch (m_Nendo.MatujituKubun) {
            case 1: {
                CDateData last;
                if (!last.Set(year, date.month, 1) || !last.AddMonth(1) || !last.AddDay(-1)) return 0;
                return last.GetYMD();
            }
            case 2:
                // The fiscal year ends on this day of every month: kept as a number even in
                // a month without it (30 February), as the month-end comparisons expect.
                return year * 10000 + date.month * 100 + m_Nendo.ToukiToYMD.ymd % 100;
            default:
                // No fiscal block yet: there is no day to complete with.
                return 0;
        }
    }
    WQ_CATCH("AjustYMD()");
}

int32_t CWQYMDCalc::SetSeireki(YMDDATA* date, int32_t complete) const {
    WQ_TRY {
        date->ymd = complete ? AjustYMD(*date) : GetSeirekiYMD(*date);
        return date->ymd;
    }
    WQ_CATCH("SetSeireki()");
}

void CWQYMDCalc::SetWareki(YMDDATA* date) const {
    WQ_TRY {
        // As the date library reads "%08d" of the number, with a month or day of 00 read
        // as 01 and given back as 0; computed without the text, as it runs hundreds of
        // times for every asset.
        const int32_t latestEra = CFmDate::GetLatestEra() + 1;
        const int32_t ymd = date->ymd;
        if (ymd < 0 || ymd > 99999999) {
            date->era = latestEra;
            date->year = date->month = date->day = 0;
            return;
        }
        const int32_t month = ymd / 100 % 100, day = ymd % 100;
        const int32_t held = HeldYMD(ymd / 10000, month == 0 ? 1 : month, day == 0 ? 1 : day);
        if (held == 0) {
            date->era = latestEra;
            date->year = date->month = date->day = 0;
            return;
        }
        const int32_t index = CFmDate::FindEra(held);
        const int32_t eraYear = held / 10000 - CFmDate::GetEraInfo(index)->StartYear() + 1;
        if (eraYear > 99) {
            WarekiByText(date, latestEra);
            return;
        }
        date->era = index + 1;
        date->year = eraYear;
        date->month = month;
        date->day = day;
    }
    WQ_CATCH("SetWareki()");
}

void CWQYMDCalc::SetWarekiString(YMDDATA* date, std::string& era, std::string& year, std::string& month,
                                 std::string& day) const {
    WQ_TRY {
        SetWareki(date);
        if (date->era > 0) era = Format("%d", date->era);
        if (date->year > 0) year = Format("%02d", date->year);
        if (date->month > 0) month = Format("%02d", date->month);
        if (date->day > 0) day = Format("%02d", date->day);
    }
    WQ_CATCH("SetWarekiString()");
}

void CWQYMDCalc::StringToYMD(YMDDATA* date, const std::string& era, const std::string& year, const std::string& month,
                             const std::string& day) const {
    WQ_TRY {
        date->era = std::atoi(era.c_str());
        date->year = std::atoi(year.c_str());
        date->month = std::atoi(month.c_str());
        date->day = std::atoi(day.c_str());
        SetSeireki(date, 1);
    }
    WQ_CATCH("StringToYMD()");
}

int32_t CWQYMDCalc::CheckYMDIkkatuSyutoku(YMDDATA* date, int32_t allowEarlier) const {
    WQ_TRY {
        const int32_t kind = GetYMDCheck(*date);
        if (kind != 0 && kind != 2 && kind != 3) {
            date->ymd = 0;
            return 1;
        }
        date->ymd = AjustYMD(*date);
        const int32_t seturitu = m_Nendo.SeturituYMD.ymd;
        if (seturitu != 0 && date->ymd < seturitu && allowEarlier == 0) return 2;
        return 0;
    }
    WQ_CATCH("CheckYMDIkkatuSyutoku()");
}

int32_t CWQYMDCalc::CheckYMDIkkatuKyouyou(YMDDATA* syutoku, YMDDATA* kyouyou) const {
    WQ_TRY {
        const int32_t kind = GetYMDCheck(*kyouyou);
        if (kind != 0 && kind != 2 && kind != 3) {
            kyouyou->ymd = 0;
            return 33;
        }
        kyouyou->ymd = AjustYMD(*kyouyou);
        if (GetYMDCheck(*syutoku) == 1) return 34;
        if (kyouyou->ymd < syutoku->ymd) return 35;
        return 0;
    }
    WQ_CATCH("CheckYMDIkkatuKyouyou()");
}

std::string CWQYMDCalc::GetEraName(const std::string& eraNumber) const {
    const FmEraInfo* era = CFmDate::GetEraInfo(ChangeEraIndex(std::atoi(eraNumber.c_str())));
    return era ? era->name : "";
}

std::string CWQYMDCalc::GetYMDEraName(const YMDDATA& date) const { return GetEraName(Format("%d", date.era)); }

std::string CWQYMDCalc::GetYMDString(const YMDDATA& date, int32_t kind, int32_t fill) const {
    WQ_TRY {
        if (kind == 1) {
            return Format(fill == 1 ? "%s%02d年%02d月%02d日" : "%s%2d年%2d月%2d日", GetYMDEraName(date), date.year,
                          date.month, date.day);
        }
        if (kind == 2) {
            const CFmDate d = LibraryDate(date.ymd);
            // The era name is the text's first two characters, four CP932 bytes.
            const std::string era = Cp932Cut(d.GetFormat("ＷＷ YY 年 MM 月 DD 日"), 4);
            return era + Format(fill == 1 ? " %02d 年 %02d 月 %02d 日" : " %2d 年 %2d 月 %2d 日", d.GetEraYear(),
                                d.GetMonth(), d.GetDay());
        }
        return "";
    }
    WQ_CATCH("GetYMDString()");
}

std::string CWQYMDCalc::FormatYMD(int32_t ymd, const std::string& pattern, int32_t flag) const {
    if (ymd == 0) return "";
    return LibraryDate(ymd).Format(pattern, flag);
}

CFmDate CWQYMDCalc::CalcDecYear(const CFmDate& date, int32_t years) const {
    CFmDate r = date;
    r.DecYear(years);
    // The library lands on the month's last day; a day that does not exist there
    // (29 February into a common year) moves on to the next day instead.
    if (r.HasDate() && r.GetDay() < date.GetDay()) r.AddDay(1);
    return r;
}

CFmDate CWQYMDCalc::CalcKikanEnd(const CFmDate& date, int32_t months) const {
    CFmDate r = date;
    if (!r.AddMonth(months)) return r;
    CFmDate probe;
    if (probe.SetCheck(r.GetEraYear(), r.GetMonth(), date.GetDay(), r.GetEra(), 0)) r.AddDay(-1);
    return r;
}

void CWQYMDCalc::CompleteYMD(YMDDATA* date, int32_t flags) const {
    WQ_TRY {
        const bool hasMonth = date->month >= 1 && date->month <= 12;
        CFmDate d;
        if (!d.Create(ChangeEraIndex(date->era), date->year, hasMonth ? date->month : 0, 0, flags)) return;
        if (!hasMonth) date->month = d.GetMonth();
        date->day = d.GetDay();
        date->ymd = d.GetYMD();
    }
    WQ_CATCH("CompleteYMD()");
}

// ----- Month counts and periods -----

int32_t CWQYMDCalc::GetKikanTukisuu(const YMDDATA& from, const YMDDATA& to, int32_t mode) const {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        if (from.ymd == 0 || to.ymd == 0 || to.ymd < from.ymd) return 0;
        if (mode == 99) mode = k.TukisuuKeisanKubun;
        // The calendar counts read the era fields, the periods the YYYYMMDD numbers.
        const int32_t f = GetSeirekiYear(from) * 10000 + from.month * 100 + from.day;
        const int32_t t = GetSeirekiYear(to) * 10000 + to.month * 100 + to.day;
        int32_t count = 0;
        switch (mode) {
            case 0:
                count = FiscalPeriod::CalendarMonths(f, t);
                break;
            case 1:
                count = FiscalPeriod::PeriodMonths(k.NendoMonth, from.ymd, to.ymd);
                break;
            case 2:
                count = FiscalPeriod::MonthEndMonths(f, t, m_Nendo.MatujituKubun);
                break;
            default:
                count = 0;
        }
        return count > 0 ? count : 0;
    }
    WQ_CATCH("GetKikanTukisuu()");
}

int32_t CWQYMDCalc::GetTukiIndex(int32_t ymd) const {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        if (ymd == 0) return -1;
        for (int32_t i = 0; i < 12; ++i) {
            if (InRange(ymd, k.NendoMonth[i].NendoFrom.ymd, k.NendoMonth[i].NendoTo.ymd)) return i;
        }
        return -1;
    }
    WQ_CATCH("GetTukiIndex()");
}

void CWQYMDCalc::SetFromToData(Periods& periods, YMDDATA start, YMDDATA end, YMDDATA optStart, int32_t kind1,
                               int32_t kind2) const {
    WQ_TRY {
        YMDDATA s = start;
        if (optStart.ymd != 0 && optStart.ymd > start.ymd && optStart.ymd <= end.ymd) s = optStart;
        if (s.ymd == 0 || end.ymd == 0) return;

        int32_t from[12] = {};
        int32_t to[12] = {};
        const bool engine = kind1 != 0 || kind2 != 0;
        // A fiscal year from 29 February to 28 February is counted from 1 March, and the
        // 29th is given back to the first period afterwards.
        const int32_t leapDay = engine && s.ymd % 10000 == 229 && end.ymd % 10000 == 228 ? s.ymd : 0;
        if (leapDay != 0) s = Wareki(s.ymd / 10000 * 10000 + 301);

        if (!engine) {
            // Anniversaries of the start, one day later where the month is too short.
            const CFmDate first = LibraryDate(s.ymd);
            int32_t count = 0;
            for (int32_t i = 0; i < 12 && first.HasDate(); ++i) {
                CFmDate d = first;
                if (!d.AddMonth(i)) break;
                if (d.GetDay() != first.GetDay()) d.AddDay(1);
                if (d.GetYMD() > end.ymd) break;
                from[count++] = d.GetYMD();
            }
            for (int32_t i = 0; i < count; ++i) {
                if (i + 1 < count) {
                    CFmDate next = LibraryDate(from[i + 1]);
                    next.AddDay(-1);
                    to[i] = next.GetYMD();
                } else {
                    to[i] = end.ymd;
                }
            }
        } else {
            // Fiscal months of the year ending on `end`, as the fixed-asset calculator
            // counts them by the month-end rule; that count has always needed the data set.
            static_cast<void>(Kanyosaki());
            const int32_t endYmd = GetSeirekiYMD(end);
            const int32_t endKind = MonthEndKind(endYmd);
            CFmDate day = LibraryDate(s.ymd);
            while (day.HasDate() && day.GetYMD() <= end.ymd) {
                const int32_t d = day.GetYMD();
                const int32_t n = endKind == 1 ? FiscalPeriod::MonthEndMonths(s.ymd, d, endKind)
                                               : FiscalPeriod::FiscalMonths(s.ymd, d, endYmd % 100);
                // The count only grows with the day; past the twelfth month no period is
                // left to fill, so a longer year stops here instead of overrunning.
                if (n > 12) break;
                if (n >= 1) {
                    if (from[n - 1] == 0 || from[n - 1] > d) from[n - 1] = d;
                    if (to[n - 1] == 0 || to[n - 1] < d) to[n - 1] = d;
                }
                if (!day.AddDay(1)) break;
            }
            if (leapDay != 0) from[0] = leapDay;
        }

        for (int32_t i = 0; i < 12; ++i) {
            periods[i].NendoFrom = from[i] ? Wareki(from[i]) : YMDDATA{};
            periods[i].NendoTo = to[i] ? Wareki(to[i]) : YMDDATA{};
        }
    }
    WQ_CATCH("SetFromToData()");
}

void CWQYMDCalc::SetHyoudaiMonth(Periods& periods) const {
    if (periods[0].NendoFrom.month == 0 || periods[0].NendoTo.month == 0) return;
    int32_t month = periods[0].NendoFrom.month;
    for (int32_t i = 0; i < 12; ++i) {
        periods[i].HyoudaiMonth = month;
        month = month == 12 ? 1 : month + 1;
    }
}

// ----- Fiscal block -----

void CWQYMDCalc::SetNendoData(YMDDATA from, YMDDATA to, YMDDATA seturitu, YMDDATA cyuukan) {
    WQ_TRY {
        m_From = from;
        m_To = to;
        m_Seturitu = seturitu;
        m_Cyuukan = cyuukan;
        m_From.ymd = GetSeirekiYMD(m_From);
        m_To.ymd = GetSeirekiYMD(m_To);
        m_Seturitu.ymd = GetSeirekiYMD(m_Seturitu);
        m_Cyuukan.ymd = GetSeirekiYMD(m_Cyuukan);
        _CalcNendo();
    }
    WQ_CATCH("SetNendoData()");
}

void CWQYMDCalc::_CalcNendo() {
    WQ_TRY {
        NENDODATA n;
        const int32_t mode = Kanyosaki().TukisuuKeisanKubun;

        n.MatujituKubun = MonthEndKind(m_To.ymd);

        n.SeturituYMD = m_Seturitu;
        n.ToukiFromYMD = Wareki(m_From.ymd);
        n.ToukiToYMD = Wareki(m_To.ymd);
        const bool seturituInYear = FiscalPeriod(m_From.ymd, m_To.ymd, m_Seturitu.ymd).FoundedWithin();
        if (seturituInYear) n.ToukiFromYMD = n.SeturituYMD;

        const CFmDate start = LibraryDate(m_From.ymd);
        if (CalcKikanEnd(start, 6).GetYMD() == m_To.ymd) {
            n.HnekouNnendoKubun = 0;
        } else if (CalcKikanEnd(start, 12).GetYMD() == m_To.ymd) {
            n.HnekouNnendoKubun = 1;
        } else {
            n.HnekouNnendoKubun = 2;
        }
        n.NendoFlag = (n.HnekouNnendoKubun == 2 ? 1 : 0) + (seturituInYear ? 2 : 0);

        // The month counts below read the month-end kind of this block.
        m_Nendo = n;
        n.ToukiTukisuu = GetKikanTukisuu(n.ToukiFromYMD, n.ToukiToYMD, mode);

        // The fixed-asset-tax declaration covers what was held on 1 January of the year
        // after the fiscal end, or of the fiscal end's year when the fiscal year spans
        // the turn of a calendar year.
        const int32_t startYear = GetSeirekiYear(Wareki(m_From.ymd));
        const int32_t endYear = GetSeirekiYear(n.ToukiToYMD);
        if (startYear < endYear) {
            n.SinkokuNendoYMD = Wareki(endYear * 10000 + 101);
            n.ZenSinkokuNendoYMD = Wareki((endYear - 1) * 10000 + 101);
        } else if (startYear == endYear) {
            n.ZenSinkokuNendoYMD = Wareki(endYear * 10000 + 101);
            n.SinkokuNendoYMD = Wareki((endYear + 1) * 10000 + 101);
        }
        if (n.SinkokuNendoYMD.ymd != 0) {
            const int32_t y = GetSeirekiYear(n.SinkokuNendoYMD);
            n.SinkokuNendoFrom = (y - 1) * 10000 + 102;
            n.SinkokuNendoTo = y * 10000 + 101;
            const int32_t z = GetSeirekiYear(n.ZenSinkokuNendoYMD);
            n.ZenSinkokuNendoFrom = (z - 1) * 10000 + 102;
            n.ZenSinkokuNendoTo = z * 10000 + 101;
        }
        if (startYear < endYear) {
            n.SikokushoTaishouUmu = 1;
        } else if (startYear == endYear) {
            n.SikokushoTaishouUmu = m_To.ymd % 10000 == 1231 ? 1 : 0;
        }

        n.CyuukannYMD = m_Cyuukan;
        n.CyuukanTukisuu = m_Cyuukan.ymd != 0 ? GetKikanTukisuu(n.ToukiFromYMD, m_Cyuukan, mode) : 0;
        m_Nendo = n;
    }
    WQ_CATCH("_CalcNendo()");
}

}  // namespace wq
