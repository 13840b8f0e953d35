// The impairment group table.
#include "data/CWQGensonGroup.h"

namespace wq {

namespace {

// Supplies the names, code lengths and messages of the impairment group table to the shared code
// table base, and empties the table on destruction and when the business becomes an individual.
const CWQOrgCodeData::Setting kSetting = {"WqGensonGroup",
                                          "GensonGroupNaibuCode",
                                          20,
                                          2,
                                          5,
                                          false,
                                          "減損グループ情報を読込んでいます。",
                                          "減損グループ情報を保存しています。"};

}  // namespace

CWQGensonGroup::CWQGensonGroup() : CWQOrgCodeData(kSetting) {}

CWQGensonGroup::~CWQGensonGroup() {
    // A destructor is noexcept by default, so a CWQException leaving it would end the program; it
    // is shown instead.
    try {
        ClearData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQGensonGroup()");
        e.Show();
    }
}

void CWQGensonGroup::ChangeKojinData() {
    WQ_TRY {
        ClearData();
        SetCodeLength(GetMinCodeLength());
    }
    WQ_CATCH("ChangeKojinData()");
}

}  // namespace wq
