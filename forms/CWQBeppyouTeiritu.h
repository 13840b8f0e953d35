// The family of annex 16(2), assets depreciated by the declining-balance method: the
// forms from 2007 on split the assets acquired under the 2007 rules (method key "10") from
// the older ones ("11"); the oldest forms have no such groups and print the books' side.
#pragma once

#include <memory>
#include <string>

#include "forms/CWQBeppyouAssetList.h"
#include "forms/DecliningBalanceRow.h"

namespace wq {

class CWQBeppyouTeiritu : public CWQBeppyouAssetList {
protected:
    explicit CWQBeppyouTeiritu(BEPPYOU_KUBUN formId) : CWQBeppyouAssetList(formId) {}

    int32_t Houhou() const override { return 1; }
    beppyou::ColumnTable Layout() const override { return beppyou::kLayout1602H19; }
    std::unique_ptr<beppyou::SISANLINE> NewAssetLine() const override {
        return std::make_unique<BEPPYOULINE1602H19>();
    }
    void FillRow(beppyou::SISANLINE& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillDecliningBalanceRow(row, in);
    }
    int32_t MethodGroup(const SISAN& sisan) const override;
    const char* MethodLabel(const std::string& key) const override;
};

class CWQBeppyouTeirituOld : public CWQBeppyouAssetList {
protected:
    explicit CWQBeppyouTeirituOld(BEPPYOU_KUBUN formId) : CWQBeppyouAssetList(formId) {}

    int32_t Houhou() const override { return 1; }
    bool HasMethodGroups() const override { return false; }
    bool RecalculatesLeases() const override { return false; }
    beppyou::ColumnTable Layout() const override { return beppyou::kLayout1602; }
    std::unique_ptr<beppyou::SISANLINE> NewAssetLine() const override { return std::make_unique<BEPPYOULINE1602>(); }
    void FillRow(beppyou::SISANLINE& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillDecliningBalanceRowOld(row, in);
    }
};

}  // namespace wq
