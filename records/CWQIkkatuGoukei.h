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

namespace wq {

class CWQDB;
class CWQKanyosaki;
class CWQIkkatuMeisai;
class CWQYMDCalc;
class CWQData;
class ICalcContext;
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
    void SetData(CWQData* data) { m_pData = data; }
    CWQDB* GetDB() const { return m_pDB; }
    CWQKanyosaki* GetKanyosaki() const { return m_pKanyosaki; }
    CWQIkkatuMeisai* GetIkkatuMeisai() const { return m_pIkkatuMeisai; }
    CWQYMDCalc* GetYMDCalc() const { return m_pYMDCalc; }
    CWQData* GetWQData() const { return m_pData; }
    // What the calculator of the lump-sum years reads; the data set hands itself.
    void SetCalcContext(ICalcContext* context) { m_pCalcContext = context; }

    // Copies the calculation date; none gives the empty date.
    void SetKeisanSiteibi(const YMDDATA* date) { m_KeisanSiteibi = date ? *date : YMDDATA{}; }
    const YMDDATA& GetKeisanSiteibi() const { return m_KeisanSiteibi; }
    void SetShoukyakuZumiSakujyo(int32_t option) { m_ShoukyakuZumiSakujyo = option; }
    int32_t GetShoukyakuZumiSakujyo() const { return m_ShoukyakuZumiSakujyo; }

    // Appends the data set's rows to the lists of their methods, sets the business's
    // highest DataCounter of each method, adds each list's catch-all row, gives the first
    // row of each list the current fiscal year and sorts both lists.
    void Read();
    void ClearData();

    // Works out a row in place for the accounting method: its totals from the detail lines
    // (totals 1), its months (months 1), the year's limit, the amount included, the
    // excess carried and the balances. from and to give another fiscal year than the
    // business's current one; both null for the current year. A row whose year fails
    // NendoCheck is left as it is.
    void CalcData(int32_t method, IKKATUGOUKEI* row, int32_t totals, int32_t months, const YMDDATA* from,
                  const YMDDATA* to);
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

private:
    using List = std::vector<std::unique_ptr<IKKATUGOUKEI>>;
    const KANYOSAKI& Kanyosaki() const;
    int32_t CalcTukisuu(const IKKATUGOUKEI& row, bool current, const YMDDATA* from, const YMDDATA* to);
    const List* ListOf(int32_t method) const;
    List* ListOf(int32_t method);

    CWQDB* m_pDB = nullptr;
    CWQUty m_Uty;
    std::array<List, 2> m_Lists;
    CWQKanyosaki* m_pKanyosaki = nullptr;
    CWQIkkatuMeisai* m_pIkkatuMeisai = nullptr;
    CWQYMDCalc* m_pYMDCalc = nullptr;
    CWQData* m_pData = nullptr;
    ICalcContext* m_pCalcContext = nullptr;
    std::vector<std::string> m_NendoStrings;
    YMDDATA m_KeisanSiteibi;
    int32_t m_ShoukyakuZumiSakujyo = 0;
};

}  // namespace wq
