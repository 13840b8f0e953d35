// The business-master difference list: compares the platform's copy of the business
// master with the data set's own, field by field, and lists the fields that differ for
// display. Seven builders, one per screen layout; the E layouts also copy every listed
// own value into the platform record. Widths and cuts count CP932 bytes unless a cut says
// it counts characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CComObject.h"
#include "dataset/BOPDATA.h"
#include "dataset/CWqListItem.h"
#include "platform/VelkCMDatabase/VelkCMDatabase.h"

namespace wq {

class CWQData;

class CWqListItemControl : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqListItemControl)

    using ItemArray = std::vector<std::unique_ptr<CWqListItem>>;

    CWqListItemControl() = default;
    ~CWqListItemControl() override;
    CWqListItemControl(const CWqListItemControl&) = delete;
    CWqListItemControl& operator=(const CWqListItemControl&) = delete;

    // Platform record on side A, own record on side B; listed own values are copied into
    // the platform record. SetListItemArrayER4 appends to the list instead of clearing it.
    void _SetListItemArrayE4();
    void _SetListItemArrayE7();
    void SetListItemArrayER4();
    // Own record on side A, platform record on side B; they only list.
    void _SetListItemArrayI4();
    void _SetListItemArrayI7();
    void SetListItemArrayI4_R4();
    void SetListItemArrayI7_R4();

    const ItemArray& GetListItemArray() const { return m_ListItemArray; }
    int32_t GetListItemCount() const { return static_cast<int32_t>(m_ListItemArray.size()); }
    void ClearData() { m_ListItemArray.clear(); }

    void SetPlatformData(BOPDATA* data) { m_pPlatformData = data; }
    BOPDATA* GetPlatformData() const { return m_pPlatformData; }
    void SetOwnData(BOPDATA* data) { m_pOwnData = data; }
    BOPDATA* GetOwnData() const { return m_pOwnData; }
    void SetDataSet(CWQData* data) { m_pData = data; }
    CWQData* GetDataSet() const { return m_pData; }
    void SetDBInfo(const CVelkCMDBopDBInfo& info) { m_DBInfo = info; }
    CVelkCMDBopDBInfo GetDBInfo() const { return m_DBInfo; }
    void SetDataHeader(const CVelkCMDBopDataHeader& header) { m_DataHeader = header; }
    const CVelkCMDBopDataHeader& GetDataHeader() const { return m_DataHeader; }
    void SetValues(int32_t value1, int32_t value2, int32_t value3);
    int32_t GetValue1() const { return m_Value1; }
    int32_t GetValue2() const { return m_Value2; }
    int32_t GetValue3() const { return m_Value3; }

    // Appends a new item to the section being gathered.
    void AddListItem(const std::string& captionA, const std::string& valueA, const std::string& captionB,
                     const std::string& valueB, int32_t kind);
    // Moves the gathered section into the list when it holds more than threshold items,
    // and drops it otherwise.
    void MergeListItem(int32_t threshold);
    // Lists the pair when the values, without quotes and trailing blanks, differ and B is
    // not empty; true when it did.
    bool AddListItemIfDiffer(const std::string& captionA, const std::string& valueA, const std::string& captionB,
                             const std::string& valueB);

    // The formatters use no member.
    // Without trailing blanks and full-width blanks (U+3000).
    static std::string TrimRightSpace(const std::string& text);
    // Blanks appended up to width CP932 bytes.
    static std::string PadRight(const std::string& text, int32_t width);
    // Full width, then flag (LCMAP_KATAKANA or LCMAP_HIRAGANA).
    static std::string ConvertKana(const std::string& text, uint32_t flag);
    static std::string FormatHoujinBangou(const std::string& number);
    static std::string GetHojinKojinName(int32_t kind);
    // Masked while the view mask is on.
    static std::string MaskKojinBangou(const std::string& number);
    static std::string FormatTelNo(const std::string& part1, const std::string& part2, const std::string& part3);
    static std::string FormatPostNo(const std::string& part1, const std::string& part2);

private:
    // Both records, or an exception naming the one that is missing.
    void CheckRecords() const;

    CVelkCMDBopDBInfo m_DBInfo;
    int32_t m_Value1 = 0;
    int32_t m_Value2 = 0;
    int32_t m_Value3 = 0;
    CWQData* m_pData = nullptr;
    ItemArray m_ListItemArray;
    ItemArray m_SectionItemArray;
    BOPDATA* m_pPlatformData = nullptr;
    BOPDATA* m_pOwnData = nullptr;
    CVelkCMDBopDataHeader m_DataHeader;
};

}  // namespace wq
