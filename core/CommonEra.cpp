// Era texts over the date library's era table.
#include "core/CommonEra.h"

#include "text/Cp932.h"
#include "platform/TarnTool/CFmDate.h"

namespace wq {

namespace {

const char kNewestEra[] = "最新";

}  // namespace

std::string GetEraString(int32_t era, int32_t kind) {
    // The table counts from 0. For an era outside it, such as 0, 6 or -1, the pointer is null and
    // the text is "".
    const FmEraInfo* info = CFmDate::GetEraInfo(era - 1);
    if (!info) return "";
    switch (kind) {
        case kEraFullName: return info->name;
        case kEraShortName: return info->shortName;
        case kEraLetter: return info->letter;
        default: return "";
    }
}

void GetEraString(std::string& text, int32_t era, int32_t kind) { text = GetEraString(era, kind); }

int32_t GetEraNo(const std::string& text) {
    if (text.empty()) return 0;
    // Must come before the width switch: 最新 is four bytes wide in CP932 and would be looked up as
    // an era's full name.
    if (text == kNewestEra) return CFmDate::GetLatestEra() + 1;
    int32_t kind = 0;
    // The width alone picks which text to compare, so "平" is matched against short names only and
    // gives 4.
    switch (Cp932Width(text)) {
        case 4: kind = kEraFullName; break;
        case 2: kind = kEraShortName; break;
        case 1: kind = kEraLetter; break;
        default: return 0;
    }
    for (int32_t era = 1; era <= CFmDate::GetLatestEra() + 1; ++era)
        if (GetEraString(era, kind) == text) return era;
    return 0;
}

void AddEraComboString(const std::function<void(const std::string&)>& addString, const std::string& eraName) {
    for (int32_t era = CFmDate::GetLatestEra() + 1; era >= 1; --era) {
        std::string name = GetEraString(era, kEraFullName);
        addString(name);
        // Tested after the name is added, so the named era is itself in the list: "昭和" gives 令和,
        // 平成, 昭和.
        if (name == eraName) break;
    }
}

}  // namespace wq
