// The business settings object of a data set: the current KANYOSAKI record that nearly
// every part of the program reads through GetData, and the defaults of a new data set.
#pragma once

#include "core/CComObject.h"
#include "model/YMDDATA.h"
#include "model/KANYOSAKI.h"

namespace wq {

class CWQDB;
class CWQYMDCalc;

class CWQKanyosaki : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQKanyosaki)

    // The current record starts all zero; the defaults template is built here.
    CWQKanyosaki();
    ~CWQKanyosaki() override = default;
    CWQKanyosaki(const CWQKanyosaki&) = delete;
    CWQKanyosaki& operator=(const CWQKanyosaki&) = delete;

    void SetDB(CWQDB* db) { m_pDB = db; }
    // The data set's date calculator, which rebuilds the monthly periods while reading.
    void SetYMDCalc(const CWQYMDCalc* calc) { m_pYMDCalc = calc; }
    CWQDB* GetDB() const { return m_pDB; }
    const CWQYMDCalc* GetYMDCalc() const { return m_pYMDCalc; }

    // The current record itself; callers read and write through it.
    KANYOSAKI* GetData() { return &m_Kanyosaki; }
    const KANYOSAKI* GetData() const { return &m_Kanyosaki; }

    // Current record := the defaults template.
    void SetDefault();
    KANYOSAKI* GetDefaultData(KANYOSAKI* out) const;

    // ----- Reading the settings (CWQKanyosaki_Read.cpp, CWQKanyosaki_Info.cpp) -----
    // Reads the data key's settings row and the thirteen info tables into the current
    // record, the interim and month-count rules taking the business kind and fiscal year
    // from the database object's business master. Needs the open session; a data set
    // without a settings row is refused before anything is changed.
    void Read();
    // The interim date of a fiscal year: the end of its first six months when it has
    // twelve, else unset; always unset for an individual.
    YMDDATA _fnMakeCyuukannYMD(YMDDATA start, YMDDATA end) const;
    void ReadKensakujouken();
    void ReadShougakuInfo();
    void ReadJyokyosaimuInfo();
    void ReadGetujiLeaseInfo();
    void ReadLeaseSaimuHensaiyoteiInfo();
    void ReadLeaseBukkenDaichoInfo();
    void ReadShiwakeData();
    // Rows for the slots 0 to 3 by TaisyouSisan; a later row for a slot wins, a row of
    // another number is skipped.
    void ReadTepraPrint();
    void ReadGetugakuInfo();
    void ReadShoukyakuYoteiInfo();
    void ReadKicyuSyutokuInfo();
    void ReadKicyuJyokyakukuInfo();
    void ReadGensonInfo();

    // ----- Writing the settings (CWQKanyosaki_Write.cpp) -----
    // Replaces the data key's settings row and the rows of the thirteen info tables by the
    // current record, in the order Read reads them. Starts no transaction: the caller
    // holds one and decides what a failure leaves. A refused delete or row
    // says why and names the table (core/WqWriteRefusal.h), a refused value the column too.
    // IsConvertData is not written: a saved row is no longer converted data.
    void Write();
    void WriteKensakujouken();
    void WriteShougakuInfo();
    void WriteJyokyosaimuInfo();
    void WriteGetujiLeaseInfo();
    void WriteLeaseSaimuHensaiyoteiInfo();
    void WriteLeaseBukkenDaichoInfo();
    void WriteShiwakeData();
    // Always four rows, slots 0 to 3 with their numbers in TaisyouSisan.
    void WriteTepraPrint();
    void WriteGetugakuInfo();
    void WriteShoukyakuYoteiInfo();
    void WriteKicyuSyutokuInfo();
    void WriteKicyuJyokyakukuInfo();
    void WriteGensonInfo();

    // ----- The carry-forward (CWQKanyosaki_Copy.cpp) -----
    // Turns the current record into the settings of the fiscal year that JigyonendoFrom
    // and JigyonendoTo already hold; closedStart is the first day of the year being
    // closed. Calculation dates and report periods move to the new year, narrowing and
    // search conditions are cleared, the interim date is derived again and the filing
    // date is dropped when the western year changes. Writes nothing: the data set saves
    // the record afterwards. A new year without both dates, or ending before it starts,
    // is refused before anything is changed.
    void CopyData(YMDDATA closedStart);

private:
    // The end of the first six months of a twelve-month year with its era fields; unset
    // for a year of another length or without dates.
    static YMDDATA SixMonthEndOfWholeYear(YMDDATA start, YMDDATA end);
    // The registry's monthly rounding treatment ("Environment", "GetujiHasuuSyori"); a
    // value that is missing or cannot be read gives 0.
    static int32_t ReadGetujiHasuuSyori();
    static void MakeDefault(KANYOSAKI& k);

    KANYOSAKI m_Kanyosaki;
    KANYOSAKI m_Default;
    CWQDB* m_pDB = nullptr;
    const CWQYMDCalc* m_pYMDCalc = nullptr;
};

}  // namespace wq
