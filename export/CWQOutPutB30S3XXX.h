// The line container of the depreciation statement: in data-only mode the builder's lines
// as they are; otherwise laid out in pages with a blank line before the lump-sum rows, the
// statement's grand totals at the end and blank lines up to every page break.
#pragma once

#include <cstdint>

#include "export/CWQOutPut.h"

namespace wq {

class CWQData;

class CWQOutPutB30S3XXX : public CWQOutPut {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQOutPutB30S3XXX)

    void SetData(CWQData* data) { _m_Data = data; }
    // 1: the builder's lines only; 0: page layout.
    void SetDataOnly(int32_t on) { _m_DataOnly = on; }
    int32_t GetDataOnly() const { return _m_DataOnly; }

    // Call after the builder's MakeData; may be repeated.
    void MakeData() override;

    void AddSpacsLineData();
    void AddSoukeiData();
    void SiftChangePageFlag();
    void ChangePage();

private:
    PRLINE* NewSpaceLine() { return NewOwnLine(GYOU_SPACE); }

    CWQData* _m_Data = nullptr;
    int32_t _m_DataOnly = 0;
};

}  // namespace wq
