// Elements of a tag document.
#include "platform/TarnZVC/CTarnZVCTag1.h"

#include "platform/TarnZVC/CTarnZVCDocument1.h"
#include "platform/TarnZVC/TagTextLayout.h"

namespace wq {

// Adds elements and attributes to a document's tree through a handle to one node. The constructor
// takes a reference to the document and copies its generation; later calls compare the two before
// touching the node, since Initialize frees the nodes but not the tags. Both AddTag forms get
// their parent from ParentFor, and a text with a NUL is reported to the document for its save to
// refuse.
CTarnZVCTag1::CTarnZVCTag1(CTarnZVCDocument1* document, pugi::xml_node node)
    : document_(document), generation_(document->generation_), node_(node) {
    document_->AddRef();
}

CTarnZVCTag1::~CTarnZVCTag1() { document_->Release(); }

// A tag made in generation 1 is stale once a second Initialize has raised the document to 2. The
// reference held keeps document_ valid for this comparison.
bool CTarnZVCTag1::IsStale() { return generation_ != document_->generation_; }

pugi::xml_node CTarnZVCTag1::ParentFor(const std::string& name) {
    // The tree this tag pointed into is gone: its node must not be touched.
    if (IsStale()) {
        Fail("EZV002", "the tag belongs to a document that was initialised again");
        return {};
    }
    if (!IsTagName(name)) {
        Fail("EZV003", "not a tag name: \"" + name + "\"");
        return {};
    }
    // Applies to the document node alone; elements may take any number of children.
    if (node_.type() == pugi::node_document && node_.first_child()) {
        Fail("EZV004", "the document already holds its top element");
        return {};
    }
    return node_;
}

int32_t CTarnZVCTag1::AddTag(const std::string& name, CTarnZVCTag1** tag) {
    if (!tag) return Fail("EZV001", "no place for the new tag");
    *tag = nullptr;
    pugi::xml_node parent = ParentFor(name);
    if (!parent) return 0;
    *tag = new CTarnZVCTag1(document_, parent.append_child(name.c_str()));
    return 1;
}

int32_t CTarnZVCTag1::AddTag(const std::string& name, const std::string& text, int32_t mode) {
    if (mode != TARNZVC_VALUE_TEXT) return Fail("EZV001", "unsupported value mode " + std::to_string(mode));
    pugi::xml_node parent = ParentFor(name);
    if (!parent) return 0;
    pugi::xml_node element = parent.append_child(name.c_str());
    // An empty text adds no text node. set_value reads up to the first NUL, so "A\0B" is stored as
    // "A".
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
    // Searches the original string, because the tree no longer shows the NUL.
    if (text.find('\0') != std::string::npos) document_->NoteNulCharacter(element, "");
    return 1;
}

int32_t CTarnZVCTag1::SetAttr(const std::string& name, const std::string& value) {
    if (IsStale()) return Fail("EZV002", "the tag belongs to a document that was initialised again");
    if (node_.type() != pugi::node_element) return Fail("EZV005", "the document node takes no attributes");
    if (!IsTagName(name)) return Fail("EZV003", "not an attribute name: \"" + name + "\"");
    pugi::xml_attribute attr = node_.attribute(name.c_str());
    // An existing attribute is reused, so setting a name twice replaces the value and never writes
    // a duplicate.
    if (!attr) attr = node_.append_attribute(name.c_str());
    attr.set_value(value.c_str());
    if (value.find('\0') != std::string::npos) document_->NoteNulCharacter(node_, name);
    return 1;
}

int32_t CTarnZVCTag1::SetAttr(const std::string& name, int32_t value) { return SetAttr(name, std::to_string(value)); }

int32_t CTarnZVCTag1::Fail(const char* code, const std::string& message) {
    SetTarnErrorInfo("TarnZVC", "CTarnZVCTag1", 0, message.c_str(), code);
    return 0;
}

}  // namespace wq
