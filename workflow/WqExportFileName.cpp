// The proposed export file name.
#include "workflow/WqExportFileName.h"

#include <string_view>

#include "core/CommonEra.h"
#include "text/WqFormat.h"
#include "model/KANYOSAKI.h"

namespace wq {
namespace {

// Kept out of the proposed name so that it names a file in the chosen folder on either
// system the file travels between.
constexpr std::string_view kNotInFileNames = "\\/:,;*?<>|";

}  // namespace

std::string WqExportFileName(const std::string& outputPath, const KANYOSAKI& k) {
    std::string name;
    if (!outputPath.empty()) {
        const size_t slash = outputPath.find_last_of('/');
        name = slash == std::string::npos ? outputPath : outputPath.substr(slash + 1);
    } else {
        const YMDDATA& date = k.BepKeisanSiteibi;
        name = k.KomonsakiCode + k.CmEN16_KomonsakiName +
               Format("(%s%02d%02d%02d)", GetEraString(date.era, kEraLetter), date.year, date.month, date.day);
    }
    std::erase_if(name, [](char c) { return kNotInFileNames.find(c) != std::string_view::npos; });
    return name;
}

}  // namespace wq
