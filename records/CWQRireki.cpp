// The input candidate lists: rebuilt from the asset tables after a load, and kept by the
// input forms.
#include "records/CWQRireki.h"

#include <algorithm>

#include "data/CWQSisanSyurui.h"
#include "data/ColumnIO.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {

namespace {

// Units offered before any asset has one, in the order they are put at the head.
const char* const kPresetUnits[] = {"口", "株", "a", "ha", "㎡", "組", "式", "基", "隻", "本", "頭", "台", "点", "個"};

// These numbers index m_Lists and are handed on unchanged to the asset-type records, so they must
// agree with IsKind and IsPerType in the header. Only 3 and 5 have no per-type lists.
constexpr int32_t kMeishou = 0;
constexpr int32_t kKouzou = 1;
constexpr int32_t kSaimoku = 2;
constexpr int32_t kIkkatuMeishou = 3;
constexpr int32_t kShougakuMeishou = 4;
constexpr int32_t kTanni = 5;
constexpr int32_t kLeaseMeishou = 6;

}  // namespace

// Texts and Index are emptied together: a text left in Index alone would count as a duplicate and
// could not be added again. The lists inside the asset-type records are not touched here.
void CWQRireki::ClearRireki() {
    for (auto& list : m_Lists) {
        list.Texts.clear();
        list.Index.clear();
    }
}

// The kind is used as an index without a check, so callers must pass one of the constants above. A
// null type puts the text in the kind's own list only.
void CWQRireki::AppendRireki(const std::string& text, int32_t kind, const SISANSYURUI* type) {
    const std::string t = TrimRightBlanks(text);
    if (t.empty()) return;
    RIREKILIST& list = m_Lists[static_cast<size_t>(kind)];
    // Index answers the duplicate question without a scan of Texts. A text met again keeps its
    // first place: "台" on an asset stays where the presets put it.
    if (!list.Index.count(t)) {
        list.Texts.push_back(t);
        list.Index.emplace(t);
    }
    // The type's list takes the text once, as this one does.
    if (IsPerType(kind) && type != nullptr && m_pSisanSyurui != nullptr) m_pSisanSyurui->AddSyuruiRireki(t, kind, type->Code);
}

// The presets must go in before the asset texts. AddRireki puts each at the head, so they end up
// reversed, "個" first and "口" last, and the asset texts then follow them at the end. A table that
// was not linked is skipped.
void CWQRireki::MakeInitData() {
    WQ_TRY {
        ClearRireki();
        for (const char* unit : kPresetUnits) AddRireki(unit, kTanni, "");
        if (m_pSisan != nullptr) {
            for (int32_t i = 0; i < m_pSisan->GetDataCount(); ++i) {
                const SISAN& s = *m_pSisan->GetDataFromIndex(i);
                AppendRireki(s.SisanMeishou, kMeishou, s.SisanSyuruiRecord);
                AppendRireki(s.Kouzou, kKouzou, s.SisanSyuruiRecord);
                AppendRireki(s.Saimoku, kSaimoku, s.SisanSyuruiRecord);
                AppendRireki(s.Tanni, kTanni, nullptr);
            }
        }
        if (m_pIkkatuMeisai != nullptr) {
            // Lump-sum names are kind 3, which has no per-type list, so no type is passed.
            for (int32_t i = 0; i < m_pIkkatuMeisai->GetDataCount(); ++i) {
                const IKKATUMEISAI& m = *m_pIkkatuMeisai->GetDataFromIndex(i);
                AppendRireki(m.SisanMeishou, kIkkatuMeishou, nullptr);
                AppendRireki(m.Tanni, kTanni, nullptr);
            }
        }
        if (m_pShougakuSisan != nullptr) {
            for (int32_t i = 0; i < m_pShougakuSisan->GetDataCount(); ++i) {
                const SHOUGAKUSISAN& s = *m_pShougakuSisan->GetDataFromIndex(i);
                // Small-amount names have their own list, while structures, details and units
                // share the fixed assets' lists. "パソコン" in both tables therefore stands in kinds 0
                // and 4, but a structure used in both stands once in kind 1.
                AppendRireki(s.SisanMeishou, kShougakuMeishou, s.SisanSyuruiRecord);
                AppendRireki(s.Kouzou, kKouzou, s.SisanSyuruiRecord);
                AppendRireki(s.Saimoku, kSaimoku, s.SisanSyuruiRecord);
                AppendRireki(s.Tanni, kTanni, nullptr);
            }
        }
        if (m_pLeaseSisan != nullptr) {
            for (int32_t i = 0; i < m_pLeaseSisan->GetDataCount(); ++i) {
                const LEASESISAN& l = *m_pLeaseSisan->GetDataFromIndex(i);
                AppendRireki(l.SisanMeishou, kLeaseMeishou, l.SisanSyuruiRecord);
                AppendRireki(l.Tanni, kTanni, nullptr);
            }
        }
    }
    WQ_CATCH("MakeInitData()");
}

void CWQRireki::AddRireki(const std::string& text, int32_t kind, const std::string& typeCode) {
    const std::string t = TrimRightBlanks(text);
    // The kind picks one of seven lists; any other number has none.
    if (t.empty() || !IsKind(kind)) return;
    // The type's list is served before the duplicate check below, which returns early. A text the
    // kind's own list already has can thus still reach a type that lacks it.
    if (IsPerType(kind) && !typeCode.empty() && m_pSisanSyurui != nullptr) {
        m_pSisanSyurui->InsertSyuruiRireki(t, kind, typeCode);
    }
    RIREKILIST& list = m_Lists[static_cast<size_t>(kind)];
    // A repeated text is not moved to the head: adding "机", "椅子" and "机" again leaves "椅子", "机".
    if (list.Index.count(t)) return;
    list.Texts.insert(list.Texts.begin(), t);
    list.Index.emplace(t);
}

// The pointer refers to the live list, not a copy, so later additions and rebuilds show through
// it.
const std::vector<std::string>* CWQRireki::GetRirekiList(int32_t kind, const std::string& typeCode) const {
    if (!IsKind(kind)) return nullptr;
    if (IsPerType(kind) && !typeCode.empty() && m_pSisanSyurui != nullptr) {
        // Only a null answer falls through to the kind's own list; a type whose list is empty gets
        // that empty list.
        if (const auto* list = m_pSisanSyurui->GetSyuruiRirekiList(kind, typeCode)) return list;
    }
    return &m_Lists[static_cast<size_t>(kind)].Texts;
}

// Returns the zero-based position or -1. Unlike GetRirekiList, it does not fall back to the kind's
// own list when a type code is given, so a text offered for an unknown type is still not found.
int32_t CWQRireki::FindRireki(const std::string& text, int32_t kind, const std::string& typeCode) const {
    const std::string t = TrimRightBlanks(text);
    if (t.empty() || !IsKind(kind)) return -1;
    if (IsPerType(kind) && !typeCode.empty()) {
        return m_pSisanSyurui == nullptr ? -1 : m_pSisanSyurui->FindSyuruiRireki(t, kind, typeCode);
    }
    const auto& texts = m_Lists[static_cast<size_t>(kind)].Texts;
    // Index knows only whether a text is present, so the position needs a scan of Texts.
    const auto it = std::find(texts.begin(), texts.end(), t);
    return it == texts.end() ? -1 : static_cast<int32_t>(it - texts.begin());
}

// Treats the type code as FindRireki does, but answers 1 or 0 and needs no scan for the kind's own
// list.
int32_t CWQRireki::IsExistRireki(const std::string& text, int32_t kind, const std::string& typeCode) const {
    const std::string t = TrimRightBlanks(text);
    if (t.empty() || !IsKind(kind)) return 0;
    if (IsPerType(kind) && !typeCode.empty()) {
        return m_pSisanSyurui == nullptr ? 0 : m_pSisanSyurui->IsExistSyuruiRireki(t, kind, typeCode);
    }
    return m_Lists[static_cast<size_t>(kind)].Index.count(t) ? 1 : 0;
}

}  // namespace wq
