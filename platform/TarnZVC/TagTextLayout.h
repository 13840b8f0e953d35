// The text layout of a saved tag document, still in UTF-8: one element per line, a tab per
// level, CR LF after every line, no declaration, never an empty-element tag. Line breaks
// inside texts become character references, so every line of the file is one element.
#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace wq {

// A character the file cannot hold, and where it sits.
class TagTextRefused : public std::runtime_error {
public:
    enum class Reason { NotCp932, NotXml };
    TagTextRefused(const std::string& message, char32_t character, std::string path, Reason reason)
        : std::runtime_error(message), character_(character), path_(std::move(path)), reason_(reason) {}
    char32_t Character() const { return character_; }
    const std::string& Path() const { return path_; }
    Reason GetReason() const { return reason_; }

private:
    char32_t character_;
    std::string path_;
    Reason reason_;
};

// Throws TagTextRefused for the first character, in document order, that XML 1.0 or CP932
// cannot hold (names, attribute values and texts alike).
std::string LayOutTagTree(const pugi::xml_node& document);

// True for the characters XML 1.0 allows in a document.
bool IsXmlCharacter(char32_t c);

// What the layout writes for an ASCII character of a text or attribute value: an entity or
// character reference, or null when the character stands as it is. Line breaks become
// references so that every line of the file is one element.
const char* XmlEscapeOf(char ch, bool inAttribute);

// "REPORT/DATA/SISAN[2]/SISANMEI": an element's place in its tree. A position is given
// only where siblings share the name.
std::string TagPath(const pugi::xml_node& element);

// True for the names this library writes: a letter or "_" first, then letters, digits,
// ".", "-", "_"; bytes of non-ASCII letters pass and are checked when saved.
bool IsTagName(const std::string& name);

}  // namespace wq
