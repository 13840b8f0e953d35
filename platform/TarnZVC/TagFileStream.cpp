// The streamed tag document. Bytes gather in a buffer of a fixed size before they go to
// the copy beside the file; after a refusal nothing more is written, and later texts are
// only searched for a NUL, which is reported before any other character.
#include "platform/TarnZVC/TagFileStream.h"

#include <cstring>

#include "text/Cp932.h"
#include "platform/TarnZVC/TagTextLayout.h"

namespace wq {
namespace {

// Writes the export text while it is being produced, without keeping a tree. Open, Text and Close
// append to buffer_, with open_ holding the names of the elements still open for indentation,
// closing tags and refusal paths. Close passes a full buffer to the file, and Finish closes what
// is open, writes the rest and commits. A refused character or a failed write is remembered rather
// than thrown, so the caller can carry on and learn the outcome from Finish.
constexpr const char* kLineEnd = "\r\n";
constexpr size_t kBufferBytes = 1 << 18;
// Damaged bytes named in a refusal: enough to find them in the data.
constexpr size_t kRefusedBytes = 8;

}  // namespace

TagFileStream::TagFileStream(const std::string& path) {
    // A failed open is kept here and reported by Finish.
    fileFailed_ = !file_.Open(path, fileError_);
    // The buffer is checked in Close, not after each append, so it can run past the limit; the
    // extra room avoids most reallocations.
    buffer_.reserve(kBufferBytes + 4096);
}

void TagFileStream::Line(std::string_view text) {
    buffer_ += text;
    buffer_ += kLineEnd;
}

void TagFileStream::Indent() { buffer_.append(open_.size(), '\t'); }

// Ends the parent's opening line once it turns out to have a child. Later children find
// childPending_ false and add nothing.
void TagFileStream::StartChild() {
    if (childPending_) buffer_ += kLineEnd;
    childPending_ = false;
}

void TagFileStream::Open(std::string_view name, std::string_view attribute, std::string_view value) {
    StartChild();
    Indent();
    buffer_ += '<';
    buffer_ += name;
    if (!attribute.empty()) {
        buffer_ += ' ';
        buffer_ += attribute;
        buffer_ += "=\"";
        const std::string where = std::string(name) + "@" + std::string(attribute);
        // The NUL search comes first and runs even after a refusal. Encode must not run then, or a
        // later character would replace the one already recorded.
        if (!RefuseNul(value, where) && refusal_ == Refusal::None) Encode(value, where, true);
        buffer_ += '"';
    }
    buffer_ += '>';
    open_.emplace_back(name);
    childPending_ = true;
}

void TagFileStream::Close() {
    if (open_.empty()) return;
    const std::string name = std::move(open_.back());
    open_.pop_back();
    // An element without children stays on its opening line: "<DATA></DATA>".
    if (!childPending_) Indent();
    childPending_ = false;
    buffer_ += "</";
    buffer_ += name;
    buffer_ += '>';
    buffer_ += kLineEnd;
    Flush();
}

// Returns true when this text caused a refusal to be recorded. False can also mean that the text
// was dropped because of an earlier one.
bool TagFileStream::Text(std::string_view name, std::string_view text) {
    StartChild();
    if (RefuseNul(text, name)) return true;
    if (refusal_ != Refusal::None) return false;
    Indent();
    buffer_ += '<';
    buffer_ += name;
    buffer_ += '>';
    if (!Encode(text, name, false)) return true;
    buffer_ += "</";
    buffer_ += name;
    buffer_ += '>';
    buffer_ += kLineEnd;
    return false;
}

bool TagFileStream::RefuseNul(std::string_view text, std::string_view element) {
    // A NUL replaces an earlier refusal of another character, such as U+2603, but not an earlier
    // NUL, so the first NUL keeps its place.
    const bool nulStands = refusal_ == Refusal::NotXml && refusedCharacter_ == 0;
    if (nulStands || text.find('\0') == std::string_view::npos) return false;
    Refuse(0, Refusal::NotXml, element);
    return true;
}

bool TagFileStream::Encode(std::string_view text, std::string_view element, bool inAttribute) {
    for (size_t pos = 0; pos < text.size();) {
        const char ch = text[pos];
        if (static_cast<unsigned char>(ch) < 0x80) {
            if (!IsXmlCharacter(static_cast<unsigned char>(ch))) {
                Refuse(static_cast<unsigned char>(ch), Refusal::NotXml, element);
                return false;
            }
            if (const char* escape = XmlEscapeOf(ch, inAttribute))
                buffer_ += escape;
            else
                buffer_ += ch;
            ++pos;
            continue;
        }
        char32_t c = 0;
        const size_t length = DecodeUtf8(text, pos, c);
        // U+FFFD is also a character a text may really contain; a damaged length of 0 means it
        // was, and it goes through the normal checks.
        const size_t damaged = c == 0xFFFD ? DamagedUtf8Length(text, pos, kRefusedBytes) : 0;
        if (damaged != 0) {
            Refuse(c, Refusal::NotText, element);
            // Set after Refuse, which clears refusedBytes_.
            refusedBytes_ = text.substr(pos, damaged);
            return false;
        }
        pos += length;
        if (!IsXmlCharacter(c)) {
            Refuse(c, Refusal::NotXml, element);
            return false;
        }
        if (!AppendCp932(c, buffer_)) {
            Refuse(c, Refusal::NotCp932, element);
            return false;
        }
    }
    return true;
}

void TagFileStream::Refuse(char32_t c, Refusal reason, std::string_view element) {
    refusal_ = reason;
    refusedCharacter_ = c;
    refusedBytes_.clear();
    refusedElement_ = element;
    refusedParent_.clear();
    // With REPORT and DATA open this gives "REPORT/DATA"; the refused element itself is kept apart
    // in refusedElement_.
    for (const std::string& name : open_) refusedParent_ += (refusedParent_.empty() ? "" : "/") + name;
    // The file will not be replaced: what was written goes now.
    buffer_.clear();
    buffer_.shrink_to_fit();
    file_.Discard();
}

void TagFileStream::Flush() {
    if (refusal_ != Refusal::None) {
        // Drops the tags that Open and Close still append after a refusal, so the buffer does not
        // keep growing.
        buffer_.clear();
        return;
    }
    if (buffer_.size() < kBufferBytes) return;
    // After one failed append no more are tried, which keeps the first error text.
    if (!fileFailed_) fileFailed_ = !file_.Append(buffer_, fileError_);
    buffer_.clear();
}

bool TagFileStream::Finish(std::string& error, const std::function<void()>& committed) {
    while (!open_.empty()) Close();
    // Returns without setting error: a refusal is described by the refused fields, a failed write
    // by the error text.
    if (refusal_ != Refusal::None) return false;
    if (!fileFailed_ && !buffer_.empty()) fileFailed_ = !file_.Append(buffer_, fileError_);
    buffer_.clear();
    if (!fileFailed_) fileFailed_ = !file_.Commit(fileError_, committed);
    if (fileFailed_) error = fileError_;
    return !fileFailed_;
}

}  // namespace wq
