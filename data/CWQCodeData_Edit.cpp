// The edits by code every code table shares: renaming a record and removing it.
#include "data/CWQCodeData.h"

namespace wq {

// Codes are the same only when their texts are: two codes of equal decimal value
// ("0010" and "010", or any two codes without digits) are different codes, and the new
// one must not take a code another record holds.
int32_t CWQCodeData::Update(const std::string& oldCode, const std::string& newCode, const std::string& name) {
    WQ_TRY {
        if (!IsExist(oldCode)) return 0;
        if (oldCode != newCode && (IsExist(newCode) || !IsCodeInLimits(newCode))) return 0;
        CODEHEADER* r = GetDataPtr(oldCode);
        r->Code = newCode;
        r->Name = name;
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Update()");
}

int32_t CWQCodeData::Delete(const std::string& code) {
    WQ_TRY { return EraseRecord(code); }
    WQ_CATCH("Delete()");
}

}  // namespace wq
