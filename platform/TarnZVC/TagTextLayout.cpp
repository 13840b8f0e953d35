// Tag tree to text, with the character checks of the save.
#include "platform/TarnZVC/TagTextLayout.h"

#include <string_view>

#include "text/Cp932.h"

namespace wq {
namespace {

// Walks the pugixml tree depth first and appends its layout to one UTF-8 string. Names, attribute
// values and texts are checked before they are appended, so the first character that cannot be
// held throws in document order and the string built so far is dropped. LayOutTagTree starts the
// walk; the escape, character and path helpers below it serve the walk and can be called on their
// own.
constexpr const char* kLineEnd = "\r\n";

// Holds only a reference to the caller's string, which has to outlive it.
class Layout {
public:
    explicit Layout(std::string& out) : out_(out) {}

    // Calls itself once per child element, one level deeper. A holding B with text x gives "<A>",
    // then a tab and "<B>x</B>", then "</A>", each line ended by CR LF.
    void Element(const pugi::xml_node& e, int depth) {
        Indent(depth);
        out_ += '<';
        Name(e.name(), e, "");
        for (const pugi::xml_attribute& a : e.attributes()) {
            out_ += ' ';
            Name(a.name(), e, a.name());
            out_ += "=\"";
            Escaped(a.value(), e, a.name(), true);
            out_ += '"';
        }
        out_ += '>';
        // One child element is enough to choose the multi-line form. Comments and other node kinds
        // do not count and are not written.
        bool hasElements = static_cast<bool>(e.find_child([](const pugi::xml_node& n) {
            return n.type() == pugi::node_element;
        }));
        if (hasElements) {
            out_ += kLineEnd;
            for (const pugi::xml_node& child : e.children()) {
                if (child.type() == pugi::node_element) {
                    Element(child, depth + 1);
                } else if (IsText(child)) {
                    // Text beside elements gets a line of its own, so the indent and line end
                    // around it become part of what a reader gets back.
                    Indent(depth + 1);
                    Escaped(child.value(), e, "", false);
                    out_ += kLineEnd;
                }
            }
            Indent(depth);
        } else {
            // Without child elements the text stands directly between the tags, so no blank is
            // added to the value; no text gives "<TANI></TANI>".
            for (const pugi::xml_node& child : e.children())
                if (IsText(child)) Escaped(child.value(), e, "", false);
        }
        out_ += "</";
        // Written without a check, since the same name passed it in the start tag.
        out_ += e.name();
        out_ += '>';
        out_ += kLineEnd;
    }

private:
    static bool IsText(const pugi::xml_node& n) {
        return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
    }

    void Indent(int depth) { out_.append(static_cast<size_t>(depth), '\t'); }

    void Name(std::string_view name, const pugi::xml_node& e, std::string_view attr) {
        Check(name, e, attr);
        out_ += name;
    }

    void Escaped(std::string_view text, const pugi::xml_node& e, std::string_view attr, bool inAttribute) {
        Check(text, e, attr);
        // Going byte by byte works because every byte of a multi-byte UTF-8 character is 0x80 or
        // above and matches no escape.
        for (char ch : text) {
            if (const char* escape = XmlEscapeOf(ch, inAttribute))
                out_ += escape;
            else
                out_ += ch;
        }
    }

    static void Check(std::string_view text, const pugi::xml_node& e, std::string_view attr) {
        for (size_t pos = 0; pos < text.size();) {
            char32_t c = 0;
            pos += DecodeUtf8(text, pos, c);
            // XML is asked first, so a character that fails both tests, such as 0x01, is reported
            // as NotXml.
            if (!IsXmlCharacter(c)) Refuse(c, e, attr, TagTextRefused::Reason::NotXml);
            if (!CanEncodeCp932(c)) Refuse(c, e, attr, TagTextRefused::Reason::NotCp932);
        }
    }

    [[noreturn]] static void Refuse(char32_t c, const pugi::xml_node& e, std::string_view attr,
                                    TagTextRefused::Reason reason) {
        // An attribute is added behind the element's path, as in "REPORT/DATA/SISAN[2]@Count"; for
        // a text or an element name attr is empty.
        std::string path = TagPath(e);
        if (!attr.empty()) path += "@" + std::string(attr);
        std::string what = reason == TagTextRefused::Reason::NotXml ? "XML 1.0 cannot hold the character "
                                                                    : "CP932 cannot hold the character ";
        throw TagTextRefused(what + DescribeCharacter(c) + " in " + path, c, path, reason);
    }

    std::string& out_;
};

}  // namespace

// Of the characters below 0x20 only tab, LF and CR pass, so NUL is refused. Surrogates, U+FFFE,
// U+FFFF and values above U+10FFFF are refused as well.
bool IsXmlCharacter(char32_t c) {
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

// Null means the byte is copied unchanged. CR needs its reference for another reason too: an XML
// parser turns a raw CR LF into a single LF.
const char* XmlEscapeOf(char ch, bool inAttribute) {
    switch (ch) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return inAttribute ? "&quot;" : nullptr;
    case '\r': return "&#13;";
    case '\n': return "&#10;";
    // A raw tab in an attribute would be read back as a blank.
    case '\t': return inAttribute ? "&#9;" : nullptr;
    default: return nullptr;
    }
}

std::string LayOutTagTree(const pugi::xml_node& document) {
    std::string out;
    Layout layout(out);
    // Top-level nodes other than elements are skipped; a document without elements gives an empty
    // string.
    for (const pugi::xml_node& child : document.children())
        if (child.type() == pugi::node_element) layout.Element(child, 0);
    return out;
}

std::string TagPath(const pugi::xml_node& element) {
    std::string path;
    // Climbs from the element and puts each step in front; the document node is no element, so it
    // ends the climb. A null node gives an empty path.
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string step = n.name();
        if (n.previous_sibling(n.name()) || n.next_sibling(n.name())) {
            int position = 1;
            // Counts the earlier siblings of the same name, starting from 1: the second of three
            // SISAN has one before it and becomes SISAN[2].
            for (pugi::xml_node s = n.previous_sibling(n.name()); s; s = s.previous_sibling(n.name())) ++position;
            step += "[" + std::to_string(position) + "]";
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

bool IsTagName(const std::string& name) {
    if (name.empty()) return false;
    auto letter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; };
    if (!letter(static_cast<unsigned char>(name[0]))) return false;
    // Reading the bytes as unsigned keeps those from 0x80 up positive, so they count as letters.
    // "A-1" passes, "1A" fails on its first character, and a colon is refused anywhere.
    for (unsigned char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '-') return false;
    return true;
}

}  // namespace wq
