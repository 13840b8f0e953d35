// The impairment group table (WqGensonGroup): code table records of the header and sixteen flags,
// codes of 2 to 5 CP932 bytes.
#pragma once

#include <memory>

#include "data/CWQOrgCodeData.h"

namespace wq {

class CWQGensonGroup : public CWQOrgCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQGensonGroup)

    CWQGensonGroup();
    ~CWQGensonGroup() override;

    // An individual keeps no impairment groups: the table is emptied and takes its
    // shortest code length.
    void ChangeKojinData() override;

protected:
    std::unique_ptr<ORGCODERECORD> NewRecord() const override { return std::make_unique<GENSONGROUP>(); }
};

}  // namespace wq
