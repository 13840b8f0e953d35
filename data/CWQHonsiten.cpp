// The head and branch office table.
#include "data/CWQHonsiten.h"

namespace wq {

namespace {

const CWQOrgCodeData::Setting kSetting = {
    "WqHonsiten", "HonsitenNaibuCode", 16, 4, 8, true, "本支店情報を読込んでいます。", "本支店情報を保存しています。"};

}  // namespace

CWQHonsiten::CWQHonsiten() : CWQOrgCodeData(kSetting) {}

CWQHonsiten::~CWQHonsiten() {
    try {
        ClearData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQHonsiten()");
        e.Show();
    }
}

}  // namespace wq
