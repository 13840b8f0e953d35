// The label editor's path through the registry library's key object.
#include "core/LabelEditorPath.h"

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"

namespace wq {

namespace {

const char kIconKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\TepraLabelEditor.Document\\DefaultIcon";

}  // namespace

std::string GetLabelEditorPath(int32_t stripQuotes) {
    TarnPtr<CTarnBaseClass> object;
    if (!TarnRegKeyCreateInstance(CIDTREGKEY_KEY1, object.out()) || !object) return "";
    auto* key = dynamic_cast<CTarnRegKey1*>(object.get());
    if (!key) return "";
    // The entry lives in the machine's own classes, never in a redirected copy.
    key->EnableKeyRedirection(0);
    if (!key->OpenKey(kIconKey, 0)) return "";
    std::string text;
    key->GetValue("", text);
    key->CloseKey();
    // The entry reads "\"path\",0": keep up to the quote that closes the path.
    if (auto quote = text.find('"', 1); quote != std::string::npos) text.resize(quote + 1);
    if (stripQuotes == 1) std::erase(text, '"');
    return text;
}

}  // namespace wq
