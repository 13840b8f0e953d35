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
#include "core/YMDDATA.h"
#include "records/IKKATUGOUKEI.h"

namespace wq {

class CWQDB;
class CWQKanyosaki;
class CWQIkkatuMeisai;
class CWQYMDCalc;
class CWQData;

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

    // Copies the calculation date; none gives the empty date.
    void SetKeisanSiteibi(const YMDDATA* date) { m_KeisanSiteibi = date ? *date : YMDDATA{}; }
    const YMDDATA& GetKeisanSiteibi() const { return m_KeisanSiteibi; }
    void SetShoukyakuZumiSakujyo(int32_t option) { m_ShoukyakuZumiSakujyo = option; }
    int32_t GetShoukyakuZumiSakujyo() const { return m_ShoukyakuZumiSakujyo; }

    void Read();
    void ClearData();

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
    const List* ListOf(int32_t method) const;
    List* ListOf(int32_t method);

    CWQDB* m_pDB = nullptr;
    CWQUty m_Uty;
    std::array<List, 2> m_Lists;
    CWQKanyosaki* m_pKanyosaki = nullptr;
    CWQIkkatuMeisai* m_pIkkatuMeisai = nullptr;
    CWQYMDCalc* m_pYMDCalc = nullptr;
    CWQData* m_pData = nullptr;
    std::vector<std::string> m_NendoStrings;
    YMDDATA m_KeisanSiteibi;
    int32_t m_ShoukyakuZumiSakujyo = 0;
};

}  // namespace wq
