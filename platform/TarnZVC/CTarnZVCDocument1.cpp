// The tag document and its save.
#include "platform/TarnZVC/CTarnZVCDocument1.h"

#include "text/Cp932.h"
#include "platform/TarnZVC/CTarnZVCTag1.h"
#include "platform/TarnZVC/TagTextLayout.h"
#include "platform/TarnZVC/WholeFileWrite.h"

namespace wq {
namespace {

// Owns the tree that tags fill in and turns it into bytes or a file. Save runs SaveToText first
// and touches the path once the whole text exists, which is why a refused character cannot damage
// an earlier file. Failures go through Fail, which sets the error record and returns 0.
constexpr const char* kModule = "TarnZVC";

}  // namespace

int32_t CTarnZVCDocument1::Initialize(int32_t options, int32_t version) {
    if (options != 0 || version != 1) return Fail("EZV001", "unsupported document options or version");
    tree_.reset();
    ++generation_;
    // The mark is a handle into the tree just cleared, so it must go with it.
    nulElement_ = pugi::xml_node();
    nulAttribute_.clear();
    ClearTarnErrorInfo();
    return 1;
}

CTarnZVCTag1* CTarnZVCDocument1::GetRootTag() { return new CTarnZVCTag1(this, tree_); }

int32_t CTarnZVCDocument1::Save(const std::string& path, int32_t layout, int32_t encoding) {
    std::string bytes;
    if (SaveToText(bytes, layout, encoding) != 1) return 0;
    std::string error;
    if (!WriteWholeFile(path, bytes, error)) return Fail("EZV020", error);
    return 1;
}

int32_t CTarnZVCDocument1::SaveToText(std::string& bytes, int32_t layout, int32_t encoding) {
    bytes.clear();
    refusedCharacter_ = 0;
    refusedTagPath_.clear();
    if (layout != 1 || encoding != 1) return Fail("EZV001", "unsupported layout or encoding");
    // Checked before the layout, because the tree's copy of the text ends at the NUL and looks
    // harmless there.
    if (nulElement_) {
        refusedTagPath_ = TagPath(nulElement_) + (nulAttribute_.empty() ? "" : "@" + nulAttribute_);
        return Fail("EZV011", "XML 1.0 cannot hold the character " + DescribeCharacter(0) + " in " + refusedTagPath_);
    }
    try {
        bytes = ToCp932(LayOutTagTree(tree_));
    } catch (const TagTextRefused& e) {
        refusedCharacter_ = e.Character();
        refusedTagPath_ = e.Path();
        return Fail(e.GetReason() == TagTextRefused::Reason::NotXml ? "EZV011" : "EZV010", e.what());
    } catch (const Cp932Error& e) {
        refusedCharacter_ = e.Character();
        return Fail("EZV010", e.what());
    }
    ClearTarnErrorInfo();
    return 1;
}

int32_t CTarnZVCDocument1::Fail(const char* code, const std::string& message) {
    SetTarnErrorInfo(kModule, "CTarnZVCDocument1", 0, message.c_str(), code);
    return 0;
}

void CTarnZVCDocument1::NoteNulCharacter(pugi::xml_node element, const std::string& attribute) {
    // The first NUL noted is the one reported; later ones do not replace it.
    if (nulElement_) return;
    nulElement_ = element;
    nulAttribute_ = attribute;
}

}  // namespace wq
