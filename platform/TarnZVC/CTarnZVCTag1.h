// One element of a tag document (or the document node itself, which takes only the top
// element). A tag keeps its document alive until it is released.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class CTarnZVCDocument1;

constexpr int32_t TARNZVC_VALUE_TEXT = 1;

class CTarnZVCTag1 : public CTarnBaseClass {
public:
    ~CTarnZVCTag1() override;
    CTarnZVCTag1(const CTarnZVCTag1&) = delete;
    CTarnZVCTag1& operator=(const CTarnZVCTag1&) = delete;

    // Appends an element that will hold elements; *tag gets a new reference to it. 1 on
    // success; 0 (and *tag null) for a bad name, a second top element or a stale tag.
    int32_t AddTag(const std::string& name, CTarnZVCTag1** tag);
    // Appends an element holding text (mode 1, the only mode). 1 on success, else 0.
    int32_t AddTag(const std::string& name, const std::string& text, int32_t mode);

    // Sets or replaces an attribute of this element; a number is written in decimal.
    int32_t SetAttr(const std::string& name, const std::string& value);
    int32_t SetAttr(const std::string& name, int32_t value);

private:
    friend class CTarnZVCDocument1;
    CTarnZVCTag1(CTarnZVCDocument1* document, pugi::xml_node node);

    // The element a child may be added to, or an empty node (with the error set) when the
    // name is no XML name or the tag no longer belongs to a live tree.
    pugi::xml_node ParentFor(const std::string& name);
    bool IsStale();
    int32_t Fail(const char* code, const std::string& message);

    CTarnZVCDocument1* document_;
    uint32_t generation_;
    pugi::xml_node node_;
};

}  // namespace wq
