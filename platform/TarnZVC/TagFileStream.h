// A tag document written to its file as it is made, element by element, in the layout and
// encoding of a saved document (one element per line, a tab per level, CR LF, CP932), so
// that a large document never lies in memory whole. The file is replaced only when every
// character passed and every byte reached the disk (see WholeFileWrite.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TarnZVC/WholeFileWrite.h"

namespace wq {

class TagFileStream {
public:
    // NotText: bytes that are no UTF-8 character, so no character to name.
    enum class Refusal { None, NotXml, NotCp932, NotText };

    // Starts the copy beside path; a failure to start it is reported by Finish, after the
    // checks of every text, as the writer of a whole document would report it.
    explicit TagFileStream(const std::string& path);
    TagFileStream(const TagFileStream&) = delete;
    TagFileStream& operator=(const TagFileStream&) = delete;

    // A line of its own before the top element (the declaration): ASCII only.
    void Line(std::string_view text);
    // Opens an element that holds elements, with one attribute when attribute is not empty.
    void Open(std::string_view name, std::string_view attribute = {}, std::string_view value = {});
    void Close();
    // An element holding text (none when empty). True when this text refused the character
    // that stands as the document's refusal: the first character XML 1.0 or CP932 cannot
    // hold, or the first bytes that are no character, in document order, except that a NUL
    // anywhere is reported before any other.
    bool Text(std::string_view name, std::string_view text);

    // Writes what is left and replaces the file; false when a character was refused (see
    // the getters) or the write failed (error says why). Nothing is left beside the file.
    // committed runs together with the replace (see WholeFileWriter::Commit).
    bool Finish(std::string& error, const std::function<void()>& committed = {});
    // The system's reason when the failed write was refused by the file itself.
    const std::optional<std::string>& TargetRefusal() const { return file_.TargetRefusal(); }

    Refusal GetRefusal() const { return refusal_; }
    char32_t RefusedCharacter() const { return refusedCharacter_; }
    // The bytes of a NotText refusal: those that follow each other, at most eight.
    const std::string& RefusedBytes() const { return refusedBytes_; }
    // The refused element's name, and the path of the element holding it ("REPORT/BASIC").
    const std::string& RefusedElement() const { return refusedElement_; }
    const std::string& RefusedParent() const { return refusedParent_; }

private:
    void Indent();
    // Ends the line of an open element before its first child.
    void StartChild();
    // Escapes and encodes text into the buffer; false, with the refusal noted, at the first
    // character the file cannot hold.
    bool Encode(std::string_view text, std::string_view element, bool inAttribute);
    // Notes a NUL in text as the refusal, unless one already stands; true when it did.
    bool RefuseNul(std::string_view text, std::string_view element);
    void Refuse(char32_t c, Refusal reason, std::string_view element);
    void Flush();

    WholeFileWriter file_;
    bool fileFailed_ = false;
    std::string fileError_;
    std::string buffer_;
    std::vector<std::string> open_;
    bool childPending_ = false;
    Refusal refusal_ = Refusal::None;
    char32_t refusedCharacter_ = 0;
    std::string refusedBytes_;
    std::string refusedElement_;
    std::string refusedParent_;
};

}  // namespace wq
