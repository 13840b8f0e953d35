// The lump-sum totals of a data set (WqIkkatuGoukei): one list of rows per accounting
// method (1 settled in the accounts, 2 adjusted in the return), each ending with its
// catch-all row once read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "model/YMDDATA.h"
#include "model/IKKATUGOUKEI.h"
#include "model/IKKATUMEISAI.h"

namespace wq {

class CWQDB;
class CWQKanyosaki;
class CWQIkkatuMeisai;
class CWQYMDCalc;
class IRecordContext;
struct KANYOSAKI;

class CWQIkkatuGoukei : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQIkkatuGoukei)

    CWQIkkatuGoukei() = default;
    ~CWQIkkatuGoukei() override { ClearData(); }
    CWQIkkatuGoukei(const CWQIkkatuGoukei&) = delete;
    CWQIkkatuGoukei& operator=(const CWQIkkatuGoukei&) = delete;

    void SetDB(CWQDB* db) { m_pDB = db; }
    void SetKanyosaki(CWQKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
    void SetIkkatuMeisai(CWQIkkatuMeisai* meisai) { m_pIkkatuMeisai = meisai; }
    void SetYMDCalc(CWQYMDCalc* calc) { m_pYMDCalc = calc; }
    void SetData(IRecordContext* data) { m_pData = data; }
    CWQDB* GetDB() const { return m_pDB; }
    CWQKanyosaki* GetKanyosaki() const { return m_pKanyosaki; }
    CWQIkkatuMeisai* GetIkkatuMeisai() const { return m_pIkkatuMeisai; }
    CWQYMDCalc* GetYMDCalc() const { return m_pYMDCalc; }
    IRecordContext* GetWQData() const { return m_pData; }

    // Copies the calculation date; none gives the empty date.
    void SetKeisanSiteibi(const YMDDATA* date) { m_KeisanSiteibi = date ? *date : YMDDATA{}; }
    const YMDDATA& GetKeisanSiteibi() const { return m_KeisanSiteibi; }
    void SetShoukyakuZumiSakujyo(int32_t option) { m_ShoukyakuZumiSakujyo = option; }
    int32_t GetShoukyakuZumiSakujyo() const { return m_ShoukyakuZumiSakujyo; }

    // Appends the data set's rows to the lists of their methods, sets the business's
    // highest DataCounter of each method, adds each list's catch-all row, gives the first
    // row of each list the current fiscal year and sorts both lists. A row of a method
    // other than 1 and 2, an opening amount below 0 or above the business-use cost of a
    // past year's lines, and two rows of one method whose years overlap stop the read
    // naming table, column and row; the detail lines are read first.
    void Read();
    void ClearData();

    // Works out a row in place for the accounting method: its totals from the detail lines
    // (totals 1), its months (months 1), the year's limit, the amount included, the
    // excess carried and the balances. from and to give another fiscal year than the
    // business's current one; both null for the current year. A row whose year fails
    // NendoCheck is left as it is.
    void CalcData(int32_t method, IKKATUGOUKEI* row, int32_t totals, int32_t months, const YMDDATA* from,
                  const YMDDATA* to);
    // Works out a row of the current year's list for the annex forms: as CalcData with its
    // totals and months, except that a row holding an entered cost takes that cost, for
    // the cost and the business-use cost alike, in place of the sums of its detail lines,
    // and its limit and balances follow from it.
    void CalcFormData(int32_t method, IKKATUGOUKEI* row);
    // The cost (kind 0) or business-use cost (kind 1) of the method's detail lines that
    // belong to a row: by service date within from..to for a row by date, by counter for
    // a row carried in (rowKisyu 1). Without from, the lines that belong to no stored row
    // of the method (the catch-all row).
    double GetSyutokukakakuGoukei(int32_t method, const YMDDATA* from, const YMDDATA* to, int32_t kind,
                                  int32_t rowKisyu, int32_t rowDataCounter);
    // 0 a usable year; 14 no year or one that ends before it starts; 15 longer than twelve
    // months; 9 a year after the current one.
    int32_t NendoCheck(const IKKATUGOUKEI* row);

    // The last position of a method's list (its row count - 1); -1 for a method other
    // than 1 and 2, which has no list.
    int32_t GetDataMaxIndex(int32_t method) const;
    // The row at a position of a method's list; null past either end or for an unknown method.
    IKKATUGOUKEI* GetDataPtrFromIndex(int32_t method, int32_t index) const;
    // Appends a row to the list of its method. Only lists 1 and 2 exist: a row of any
    // other method goes to list 2, as the per-method counters count it.
    IKKATUGOUKEI* AppendRow(std::unique_ptr<IKKATUGOUKEI> row);
    // Orders a method's list: the catch-all row last, the latest year first, rows by
    // date before rows carried in by counter, then the higher DataCounter first.
    void DataSort(int32_t method);
    // Whether a line belongs to a row: by its service date within from..to when both
    // were brought in by date, or by the row's counter when both were carried in.
    static bool LineBelongs(const IKKATUMEISAI& line, int32_t from, int32_t to, int32_t rowKisyu,
                            int32_t rowDataCounter);

    // ----- Maintenance (CWQIkkatuGoukei_Edit.cpp) -----
    // The first rows of a data set without totals: one empty row of the year per method,
    // then the catch-all rows. Refused while either list holds a row.
    void SetDefault(const YMDDATA* from, const YMDDATA* to);
    // Starts the lists again from a new fiscal year: rows ending on or after its start
    // go (their lines untied), an empty row of the year is added per method.
    void AjustYmd(YMDDATA from, YMDDATA to);
    // Adds a row to its method's list: the current year's row numbered 0, any other row
    // a number no other row of the method has, the business's highest raised to it.
    int32_t Insert(IKKATUGOUKEI* row);
    // Unties the lines of the row at a position and removes it, except the catch-all row
    // (0); 0 for no row there.
    int32_t Delete(int32_t method, int32_t index);
    void CalcAllData(int32_t method);
    // Unties the lines of the row's method that name it by counter.
    void InitMeisaiNendo(const IKKATUGOUKEI* row);
    // Clears every line's share of its row and gives it the key of a line without a row.
    int32_t InitCalcMeisaiData();
    // Replaces the data set's stored rows of a method by the list's rows, the catch-all
    // row left out. Runs inside the caller's transaction; a refused row names itself.
    void Write(int32_t method);
    // ----- Year-end copy (CWQIkkatuGoukei_Copy.cpp) -----
    // Closes the fiscal year from..to and starts newFrom..newTo: every stored row is worked
    // out for the closing year and carries its rest into the next one (the closing year's
    // row numbered as the next row of its method), a row used up goes with its lines
    // when SetShoukyakuZumiSakujyo asked for it, each method gets an empty row of the new
    // year and both lists are written; they end with their catch-all rows, as a read of
    // the new year leaves them. Runs inside the caller's transaction; on failure the lists,
    // counters and lines stay as they were. The detail lines are the caller's to write.
    void CopyData(YMDDATA from, YMDDATA to, YMDDATA newFrom, YMDDATA newTo);
    // The same with the new year the settings already hold.
    void CopyData(YMDDATA from, YMDDATA to);
    // Shares the row's amounts out over its detail lines for the annex form (their
    // MeisaiBunpai and keys); a catch-all row takes the lines no other row has keyed, so
    // the method's other rows go first (CWQIkkatuGoukei_Distribute.cpp).
    void CalcMeisaiData(int32_t method, IKKATUGOUKEI* row);

    // ----- Checks and look-ups (CWQIkkatuGoukei_Check.cpp) -----
    // Validity code of a new row (0 valid): its year, overlaps with the stored rows of
    // its method (8, 18, 19), then DataCheck.
    int32_t InsertCheck(const IKKATUGOUKEI* row);
    // The same for the row kept at a position, which is not compared with itself.
    int32_t UpdateCheck(const IKKATUGOUKEI* row, int32_t index);
    // Validity code of a row's entries: 1, 2 months; 3 opening balance; 16 limit; 17, 5
    // amount included; 6 excess carried; 7 recognised amount; 20 a line after its row.
    int32_t DataCheck(const IKKATUGOUKEI* row);
    // 1 when the stored row of the method with that counter ends before the date (an
    // individual's: on or before it).
    int32_t CheckIkkatuDataNendo(int32_t method, const YMDDATA* date, int32_t counter);
    // 1 when a detail line of the method belongs to the row at the position.
    int32_t IsExistData(int32_t method, int32_t index);
    // 1 when a stored row by date (kind 0) covers the date, or a stored row carried in
    // (kind 1) has the counter.
    int32_t IsExistNendo(int32_t method, const YMDDATA* date, int32_t kind, int32_t counter);
    // The stored row whose year covers the date, else the catch-all row.
    IKKATUGOUKEI* GetDataPtrFromIndex(int32_t method, const YMDDATA* date) const;
    // Captions "WYY.MM.DD～WYY.MM.DD predecessor" of the rows carried in, in list order.
    const std::vector<std::string>& GetNendoString(int32_t method);
    // The counter of the first row carried in with that caption; -1 when none.
    int32_t GetIkkatuDataCounter(int32_t method, const std::string& caption) const;
    // 1-based position among the rows carried in of the row with that counter; 0 when none.
    int32_t GetNendoComboPosition(int32_t method, int32_t counter) const;

private:
    using List = std::vector<std::unique_ptr<IKKATUGOUKEI>>;
    const KANYOSAKI& Kanyosaki() const;
    int32_t CalcTukisuu(const IKKATUGOUKEI& row, bool current, const YMDDATA* from, const YMDDATA* to);
    const List* ListOf(int32_t method) const;
    List* ListOf(int32_t method);
    // A row's list: every method other than 1 is filed in list 2.
    List& ListOfRow(const IKKATUGOUKEI& row);
    int32_t& MaxDataCounter(int32_t method);
    bool IsCurrentYearRow(const IKKATUGOUKEI& row) const;
    int32_t OverlapCheck(const IKKATUGOUKEI& row, const IKKATUGOUKEI* skip);
    // Refuses the read naming table, column and row when two rows of a method overlap in
    // their years or a past year's row opens with more than its lines cost.
    void CheckReadRows();
    std::string NendoCaption(const IKKATUGOUKEI& row) const;
    CWQIkkatuMeisai& Meisai() const;
    // A method's list as it goes into the new year; the codes of the lines that go with
    // its used-up rows are added to gone. Leaves both lists as they are.
    List CarriedList(int32_t method, const YMDDATA& from, const YMDDATA& to, const YMDDATA& newFrom,
                     const YMDDATA& newTo, int32_t& counter, std::vector<std::string>& gone);

    CWQDB* m_pDB = nullptr;
    CWQUty m_Uty;
    std::array<List, 2> m_Lists;
    CWQKanyosaki* m_pKanyosaki = nullptr;
    CWQIkkatuMeisai* m_pIkkatuMeisai = nullptr;
    CWQYMDCalc* m_pYMDCalc = nullptr;
    IRecordContext* m_pData = nullptr;
    std::vector<std::string> m_NendoStrings;
    YMDDATA m_KeisanSiteibi;
    int32_t m_ShoukyakuZumiSakujyo = 0;
};

}  // namespace wq
