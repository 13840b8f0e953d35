// A tag document: one pugixml tree, with the save that turns it into the CP932 text of the
// export file. Texts come in as UTF-8.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class CTarnZVCTag1;

class CTarnZVCDocument1 : public CTarnBaseClass {
public:
    CTarnZVCDocument1() = default;
    CTarnZVCDocument1(const CTarnZVCDocument1&) = delete;
    CTarnZVCDocument1& operator=(const CTarnZVCDocument1&) = delete;

    // Starts an empty tree. Only options 0 and version 1 exist; other values give 0.
    // Tags taken from the tree before refuse every further call.
    int32_t Initialize(int32_t options, int32_t version);

    // The document node, which holds the one top element; a new reference the caller
    // releases.
    CTarnZVCTag1* GetRootTag();

    // Writes the tree to path: layout 1 (one element per line, tab indentation, CR LF) in
    // encoding 1 (CP932); no other values exist. 1 when the file was written completely.
    // 0 otherwise, with the error record set and the file left as it was: a character
    // CP932 or XML 1.0 cannot hold, an unsupported value, or a failed write.
    int32_t Save(const std::string& path, int32_t layout, int32_t encoding);
    // The same text into bytes instead of a file, with the same results and error record;
    // bytes is left empty on a refusal.
    int32_t SaveToText(std::string& bytes, int32_t layout, int32_t encoding);

    // After a refused save: the character and where it sits ("REPORT/DATA/SISAN[2]/SISANMEI",
    // "...SISAN[2]@Count" for an attribute); 0 and empty otherwise.
    char32_t GetRefusedCharacter() const { return refusedCharacter_; }
    const std::string& GetRefusedTagPath() const { return refusedTagPath_; }

private:
    friend class CTarnZVCTag1;

    int32_t Fail(const char* code, const std::string& message);
    // The tree cannot hold a NUL, so a text carrying one is marked here and refused by the
    // save like any other character the file cannot hold.
    void NoteNulCharacter(pugi::xml_node element, const std::string& attribute);

    pugi::xml_document tree_;
    pugi::xml_node nulElement_;
    std::string nulAttribute_;
    // Counts the trees started, so that a tag of a cleared tree is recognised as stale.
    uint32_t generation_ = 0;
    char32_t refusedCharacter_ = 0;
    std::string refusedTagPath_;
};

}  // namespace wq
