// The department table (WqBumon): code table records of the header and sixteen flags,
// codes of 2 to 6 CP932 bytes.
#pragma once

#include <memory>

#include "data/CWQOrgCodeData.h"

namespace wq {

class CWQBumon : public CWQOrgCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBumon)

    CWQBumon();
    ~CWQBumon() override;

protected:
    std::unique_ptr<ORGCODERECORD> NewRecord() const override { return std::make_unique<BUMON>(); }
};

}  // namespace wq
