// The department table.
#include "data/CWQBumon.h"

namespace wq {

namespace {

const CWQOrgCodeData::Setting kSetting = {
    "WqBumon", "BumonNaibuCode", 16, 2, 6, true, "部門情報を読込んでいます。", "部門情報を保存しています。"};

}  // namespace

CWQBumon::CWQBumon() : CWQOrgCodeData(kSetting) {}

CWQBumon::~CWQBumon() {
    // An exception leaving a destructor would end the program, so a CWQException from clearing is
    // traced and shown here instead.
    try {
        ClearData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQBumon()");
        e.Show();
    }
}

}  // namespace wq
