// The common shape of the fixed, lease and small-amount asset tables.
#include "records/CWQSisanCodeData.h"

#include <algorithm>

#include "text/Cp932.h"
#include "model/KANYOSAKI.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

// Builds the asset key and sorts records for the asset tables. A sort checks its kind once, then
// compares pairs through _fnSortComparaChecked, which falls back from asset type to date to key
// until something differs. The derived table supplies the dates and the asset type through virtual
// methods.
const char kSisanSortKubunError[] = "[SISAN_SORT_KUBUN]の内容が不正です。";

}  // namespace

size_t SisanCodeWidth(const std::string& code) { return Cp932Width(code); }

std::string CWQSisanCodeData::MakeSisanKey(const std::string& sisanCode, const std::string& bunkatuCode,
                                           int32_t bukatsuLength) {
    std::string key = TrimRightBlanks(sisanCode);
    const std::string bunkatu = TrimRightBlanks(bunkatuCode);
    // With length 2, code 0001 and no split code give 000100, while split code 1 gives 00011.
    if (!bunkatu.empty()) return key + bunkatu;
    // The length comes from the settings row; only 0 to 4 zeros exist to take.
    const int32_t zeros = std::clamp(bukatsuLength, 0, 4);
    // A length of 7 adds four zeros and a negative one adds none.
    return key + std::string(static_cast<size_t>(zeros), '0');
}

std::string CWQSisanCodeData::MakeSisanKey(const std::string& sisanCode, const std::string& bunkatuCode) const {
    WQ_TRY {
        int32_t bukatsuLength = 0;
        if (m_pData != nullptr && m_pData->RecordSettings() != nullptr) {
            // Without a data set or settings row the length stays 0, and an unsplit asset's key is
            // its bare code.
            bukatsuLength = m_pData->RecordSettings()->BukatsuLength;
        }
        return MakeSisanKey(sisanCode, bunkatuCode, bukatsuLength);
    }
    WQ_CATCH("MakeSisanKey()");
}

const char* CWQSisanCodeData::_fnSortKindError() const { return kSisanSortKubunError; }

void CWQSisanCodeData::SortGaibuCode() {
    WQ_TRY { SortByKind(1); }
    WQ_CATCH("SortGaibuCode()");
}

void CWQSisanCodeData::SortByKind(int32_t kind) {
    WQ_TRY {
        // Checked before sorting: a comparison may not throw half-way through the sort.
        if (!_fnIsSortKind(kind)) throw CreateException(_fnSortKindError());
        StableOrder([this, kind](const CODEHEADER* a, const CODEHEADER* b) {
            // The arguments are swapped on purpose: a goes before b exactly when b, placed first,
            // would belong after a. Equal records give false both ways, as a sort predicate must.
            return _fnSortComparaChecked(b, a, kind) == 1;
        });
    }
    WQ_CATCH("SortByKind()");
}

int32_t CWQSisanCodeData::_fnSortCompara(const CODEHEADER* earlier, const CODEHEADER* later, int32_t kind) const {
    WQ_TRY {
        if (!_fnIsSortKind(kind)) throw CreateException(_fnSortKindError());
        return _fnSortComparaChecked(earlier, later, kind);
    }
    WQ_CATCH("_fnSortCompara()");
}

int32_t CWQSisanCodeData::_fnSortComparaChecked(const CODEHEADER* earlier, const CODEHEADER* later,
                                                int32_t kind) const {
    switch (kind) {
        case 1:
            return Cp932Compare(earlier->Code, later->Code) > 0 ? 1 : 0;
        case 2:
        case 5: {
            const int32_t a = _fnSortYMD(earlier, kind);
            const int32_t b = _fnSortYMD(later, kind);
            // Latest first: an earlier record dated 20240401 belongs after one dated 20240501. A
            // date of 0 therefore sorts last.
            if (a != b) return a < b ? 1 : 0;
            return _fnSortComparaChecked(earlier, later, 1);
        }
        case 3:
        case 4:
        case 6: {
            // A record without an asset type groups with the empty code rather than failing.
            const SISANSYURUI* ta = _fnSortSisanSyurui(earlier);
            const SISANSYURUI* tb = _fnSortSisanSyurui(later);
            const int c = Cp932Compare(ta ? ta->Code : std::string(), tb ? tb->Code : std::string());
            if (c != 0) return c > 0 ? 1 : 0;
            // Within one asset type, kind 3 goes on as 1, 4 as 2 and 6 as 5, so kind 6 can pass
            // through type, second date and key.
            return _fnSortComparaChecked(earlier, later, kind == 3 ? 1 : kind == 4 ? 2 : 5);
        }
        default:
            return 0;
    }
}

// A table with rows of its own overrides these, as the fixed-asset table does.
void CWQSisanCodeData::Read(CVelkWndProcessingMsg*) { NotAvailable("Read()"); }

void CWQSisanCodeData::Write(CVelkWndProcessingMsg*) { NotAvailable("Write()"); }

void CWQSisanCodeData::CopyData(CVelkWndProcessingMsg*, const YMDDATA&, const YMDDATA&, const YMDDATA&) {
    NotAvailable("CopyData()");
}

}  // namespace wq
