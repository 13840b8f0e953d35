// The line container of a statement: the builder's lines in output order, optionally laid
// out in pages (blank lines, grand totals, page breaks), and the registry of the items the
// consumer reads. The lines belong to the builder; the container owns only the blank and
// grand-total lines it makes itself. Printing itself is not part of this program.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "model/PRLINE.h"

namespace wq {

class CWQOutPutBase;

// One registered item: how a consumer treats the value of an item id.
struct PRITEMINFO {
    int32_t KoumokuNo = 0;
    int32_t KingakuFlag = 0;
    int32_t GamenFlag = 0;
    int32_t PrintFlag = 0;
    int32_t TitleFlag = 0;
    int32_t Reserved = 0;
};

class CWQOutPut : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQOutPut)

    CWQOutPut() = default;
    ~CWQOutPut() override;
    CWQOutPut(const CWQOutPut&) = delete;
    CWQOutPut& operator=(const CWQOutPut&) = delete;

    void SetOutPutBase(CWQOutPutBase* base) { m_pOutPutBase = base; }
    CWQOutPutBase* GetOutPutBase() const { return m_pOutPutBase; }
    // Registers an item id, replacing an earlier registration of the same id.
    void SetPRItem(int32_t id, int32_t kingaku, int32_t gamen, int32_t print, int32_t title, int32_t reserved);
    const std::map<int32_t, PRITEMINFO>& GetPRItemMap() const { return m_PRItems; }
    void SetLinesPerPage(int32_t lines) { m_LinesPerPage = lines; }
    int32_t GetLinesPerPage() const { return m_LinesPerPage; }

    virtual const std::vector<PRLINE*>& GetLineArray() const { return _m_LineArray; }
    // Lines over lines per page, rounded up; at least 1.
    virtual int32_t GetPageCount() const;
    virtual void MakeData() = 0;
    // Empties the line array and frees the lines the container made.
    virtual void ClearPrintData();

protected:
    // A line the container makes and owns; the caller places the pointer.
    PRLINE* NewOwnLine(int32_t type);
    bool IsOwnLine(const PRLINE* line) const;
    void FreeOwnLine(const PRLINE* line);

    CWQOutPutBase* m_pOutPutBase = nullptr;
    int32_t m_LinesPerPage = 0;
    std::vector<PRLINE*> _m_LineArray;
    std::map<int32_t, PRITEMINFO> m_PRItems;
    CWQUty m_Uty;

private:
    std::vector<std::unique_ptr<PRLINE>> m_OwnLines;
};

}  // namespace wq
