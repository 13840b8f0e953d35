// Record maintenance of the asset tables by key, and the widening of asset and split
// codes. Keys and codes are compared as texts; widths count CP932 bytes.
#include <algorithm>

#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "records/CWQSisanCodeData.h"

namespace wq {

namespace {

const char kNotExistDeleteData[] = "NOT EXIST DELETE DATA ERROR";
const char kBeforeCodeLength[] = "BEFORECODE LENGTH ERROR";
const char kAfterCodeLength[] = "AFTERCODE LENGTH ERROR";
const char kCodeKubun[] = "CODE KUBUN ERROR";
const char kMakeCode[] = "MAKE CODE ERROR [%s][%s]";

int32_t Width(const std::string& text) { return static_cast<int32_t>(Cp932Width(text)); }

// The part of the key after the asset code: the split code, or the zeros that stand for
// an empty one.
std::string SplitPart(const std::string& key, const std::string& sisanCode) {
    // A key that does not begin with the asset code gives an empty part. With asset code 1234, key
    // 123400 gives 00 and key 123401 gives 01.
    return key.compare(0, sisanCode.size(), sisanCode) == 0 ? key.substr(sisanCode.size()) : std::string();
}

}  // namespace

// Returns 1 for a new record and 0 for a key that is already present. The asset code and split
// code inside the record are not derived from the key here, so the caller has to fill them in
// afterwards. The maps are rebuilt last, so that the new key can be found.
int32_t CWQSisanCodeData::Insert(const std::string& code, const std::string& name) {
    WQ_TRY {
        if (IsExist(code) == 1) return 0;
        std::unique_ptr<CODEHEADER> record = _fnNewRecord();
        record->NaibuCode = AddSisanNaibuCD();
        record->Code = code;
        record->Name = name;
        AppendRecord(std::move(record));
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Insert()");
}

// The clash check is skipped for equal keys, so a name alone can be changed by passing the same
// key twice. The record keeps its internal code and its place in the array, and the asset and
// split codes held in its data are left to the caller.
int32_t CWQSisanCodeData::Update(const std::string& oldCode, const std::string& newCode, const std::string& name) {
    WQ_TRY {
        if (IsExist(oldCode) != 1) return 0;
        if (oldCode != newCode && IsExist(newCode) == 1) return 0;
        CODEHEADER* record = GetDataPtr(oldCode);
        record->Code = newCode;
        record->Name = name;
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Update()");
}

// The array owns its records, so a pointer to the deleted one must not be used afterwards.
int32_t CWQSisanCodeData::Delete(const std::string& code) {
    WQ_TRY {
        if (IsExist(code) != 1) return 0;
        auto& records = Records();
        auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r->Code == code; });
        if (it == records.end()) throw CreateException(kNotExistDeleteData);
        records.erase(it);
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Delete()");
}

std::string CWQSisanCodeData::WidenedCode(CODEHEADER* record) { return _fnSisanCode(record); }

void CWQSisanCodeData::SetWidenedCode(CODEHEADER* record, const std::string& code) {
    std::string& sisanCode = _fnSisanCode(record);
    // This has to come before the assignment: sisanCode refers into the record, and once it is
    // overwritten the old prefix of the key can no longer be matched. Code 1234 with key 123400,
    // widened to 001234, keeps 00 and gets the key 00123400.
    const std::string split = SplitPart(record->Code, sisanCode);
    sisanCode = code;
    record->Code = code + split;
}

bool CWQSisanCodeData::WidenedCodeFits(int32_t width, int32_t added) const {
    return width + added <= GetMaxCodeLength();
}

// The kind is looked at last, so equal lengths and shortenings are answered without checking it.
int32_t CWQSisanCodeData::ChangeBunkatuCDLength(int32_t before, int32_t after, int32_t kind) {
    WQ_TRY {
        if (before < GetBunkatuMinCodeLength() || before > GetBunkatuMaxCodeLength()) {
            throw CreateException(kBeforeCodeLength);
        }
        if (after < GetBunkatuMinCodeLength() || after > GetBunkatuMaxCodeLength()) {
            throw CreateException(kAfterCodeLength);
        }
        if (before == after) return 1;
        if (after < before) {
            // Split codes are never cut: only an empty table may take a shorter length.
            if (GetDataCount() > 0) return 0;
            SetBunkatuCodeLengthDirect(after);
            return 1;
        }
        switch (kind) {
            case 0:
                AddBunkatuCDLengthLeft(before, after);
                break;
            case 1:
                AddBunkatuCDLengthRight(before, after);
                break;
            default:
                throw CreateException(kCodeKubun);
        }
        return 1;
    }
    WQ_CATCH("ChangeBunkatuCDLength()");
}

void CWQSisanCodeData::AddBunkatuCDLengthLeft(int32_t before, int32_t after) {
    WQ_TRY { _fnWidenBunkatuCodes(before, after, 0); }
    WQ_CATCH("AddBunkatuCDLengthLeft()");
}

void CWQSisanCodeData::AddBunkatuCDLengthRight(int32_t before, int32_t after) {
    WQ_TRY { _fnWidenBunkatuCodes(before, after, 1); }
    WQ_CATCH("AddBunkatuCDLengthRight()");
}

void CWQSisanCodeData::_fnWidenBunkatuCodes(int32_t before, int32_t after, int32_t kind) {
    const int32_t added = std::max(after - before, 0);
    const std::string zeros(static_cast<size_t>(added), '0');
    auto& records = Records();
    // The widths are checked in a pass of their own, so a throw leaves the codes, the length and
    // the maps as they were.
    for (const auto& r : records) {
        if (Width(_fnBunkatuCode(r.get())) + added > GetBunkatuMaxCodeLength()) {
            throw CreateException(Format(kMakeCode, r->Code, r->Code));
        }
    }
    for (const auto& r : records) {
        std::string& split = _fnBunkatuCode(r.get());
        // On the left the zeros go between asset code and split code, so the key is put together
        // anew: 1234 and 01 with two more zeros give 12340001. An empty split code stays empty,
        // and its key ends in as many zeros as the new length.
        if (kind == 0) {
            if (!split.empty()) split = zeros + split;
            r->Code = _fnSisanCode(r.get()) + (split.empty() ? std::string(static_cast<size_t>(after), '0') : split);
        } else {
            // On the right the key can simply be extended: 123400 becomes 12340000 and 123401
            // becomes 12340100.
            if (!split.empty()) split += zeros;
            r->Code += zeros;
        }
    }
    SetBunkatuCodeLengthDirect(after);
    RemakeMapTable();
}

}  // namespace wq
