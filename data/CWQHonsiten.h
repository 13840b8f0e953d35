// The head and branch office table (WqHonsiten): code table records of the header and sixteen flags,
// codes of 4 to 8 CP932 bytes.
#pragma once

#include <memory>

#include "data/CWQOrgCodeData.h"

namespace wq {

class CWQHonsiten : public CWQOrgCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQHonsiten)

    CWQHonsiten();
    ~CWQHonsiten() override;

protected:
    std::unique_ptr<ORGCODERECORD> NewRecord() const override { return std::make_unique<HONSITEN>(); }
};

}  // namespace wq
