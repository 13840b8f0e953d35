// The per-type input candidate lists kept in the asset-type records.
#include <algorithm>

#include "data/CWQSisanSyurui.h"
#include "data/ColumnIO.h"

namespace wq {

// Keeps the candidate texts of an asset type in seven lists, each with its order in Texts and the
// same texts in Index for the duplicate check. Every method reaches its list through RirekiList,
// and takes null, for an unknown kind or type, as nothing to do or nothing found. The two adding
// methods must change Texts and Index together. Trailing blanks are trimmed before storing and
// searching, so "机 " and "机" are one text.
RIREKILIST* CWQSisanSyurui::RirekiList(int32_t kind, const std::string& typeCode) const {
    // The kind picks one of seven lists; any other number has none.
    if (kind < 0 || kind >= SISANSYURUI::kRirekiKinds) return nullptr;
    // The type code is compared as given: "01 " does not find the type "01".
    if (!IsExist(typeCode)) return nullptr;
    return &GetSisanSyuruiData(typeCode)->Rireki[static_cast<size_t>(kind)];
}

void CWQSisanSyurui::AddSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode) {
    const std::string t = TrimRightBlanks(text);
    RIREKILIST* list = RirekiList(kind, typeCode);
    if (t.empty() || list == nullptr || list->Index.count(t)) return;
    list->Texts.push_back(t);
    list->Index.emplace(t);
}

// Puts a new text first and moves the others down; one already in the list keeps its place.
void CWQSisanSyurui::InsertSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode) {
    const std::string t = TrimRightBlanks(text);
    RIREKILIST* list = RirekiList(kind, typeCode);
    if (t.empty() || list == nullptr || list->Index.count(t)) return;
    list->Texts.insert(list->Texts.begin(), t);
    list->Index.emplace(t);
}

int32_t CWQSisanSyurui::IsExistSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode) const {
    const std::string t = TrimRightBlanks(text);
    const RIREKILIST* list = RirekiList(kind, typeCode);
    return !t.empty() && list != nullptr && list->Index.count(t) ? 1 : 0;
}

int32_t CWQSisanSyurui::FindSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode) const {
    const std::string t = TrimRightBlanks(text);
    const RIREKILIST* list = RirekiList(kind, typeCode);
    if (t.empty() || list == nullptr) return -1;
    const auto it = std::find(list->Texts.begin(), list->Texts.end(), t);
    return it == list->Texts.end() ? -1 : static_cast<int32_t>(it - list->Texts.begin());
}

// The pointer leads into the record itself, so it must not be used after the type is deleted or
// the table cleared.
const std::vector<std::string>* CWQSisanSyurui::GetSyuruiRirekiList(int32_t kind, const std::string& typeCode) const {
    const RIREKILIST* list = RirekiList(kind, typeCode);
    return list == nullptr ? nullptr : &list->Texts;
}

}  // namespace wq
