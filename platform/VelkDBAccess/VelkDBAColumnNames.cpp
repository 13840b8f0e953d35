/*
 * Indexes a prepared statement's result columns by name, folding only ASCII letters. Read fills
 * the name buffer, the entries and the slots in one pass; Find then hashes the wanted name and
 * walks the same probe sequence, so folding, hash and stepping must stay alike in both. StillFor
 * tells a holder of the index when Read has to run again.
 */
#include "platform/VelkDBAccess/VelkDBAColumnNames.h"

#include <sqlite3.h>


namespace wq {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// FNV-1a of the name in lower case.
uint32_t HashLower(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(LowerAscii(c));
        h *= 16777619u;
    }
    return h;
}

bool SameLower(std::string_view lower, std::string_view any) {
    if (lower.size() != any.size()) return false;
    for (size_t i = 0; i < lower.size(); ++i)
        if (lower[i] != LowerAscii(any[i])) return false;
    return true;
}

}  // namespace

bool VelkDBAColumnNames::StillFor(sqlite3_stmt* st) const {
    // The last argument 0 reads the counter without resetting it, so repeated checks compare
    // against the same count.
    return st == statement_ && sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0) == prepared_;
}

void VelkDBAColumnNames::Read(sqlite3_stmt* st) {
    statement_ = st;
    prepared_ = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    names_.clear();
    entries_.clear();
    const int count = sqlite3_column_count(st);
    // At least two slots per column keep an empty one in reach, which is what ends every probe;
    // 200 columns grow 16 to 512.
    size_t size = 16;
    while (size < static_cast<size_t>(count) * 2) size *= 2;
    slots_.assign(size, 0);
    entries_.reserve(static_cast<size_t>(count));
    names_.reserve(static_cast<size_t>(count) * 24);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(st, i);
        if (name == nullptr) continue;
        // The name goes into the buffer in lower case first; a repeated one is taken out again.
        const size_t offset = names_.size();
        for (const char* c = name; *c != '\0'; ++c) names_.push_back(LowerAscii(*c));
        const std::string_view lower = std::string_view(names_).substr(offset);
        size_t slot = HashLower(lower) & (size - 1);
        bool seen = false;
        for (; slots_[slot] != 0; slot = (slot + 1) & (size - 1)) {
            const Entry& e = entries_[slots_[slot] - 1];
            if (std::string_view(names_).substr(e.offset, e.length) == lower) {
                seen = true;
                break;
            }
        }
        // For columns "Id", "Name", "ID" the third is dropped, so "id" stays at position 0.
        if (seen) {
            names_.resize(offset);
            continue;
        }
        // The position is the statement's column number, which runs ahead of the entry index once
        // a name was skipped.
        entries_.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(lower.size()), i});
        slots_[slot] = static_cast<uint32_t>(entries_.size());
    }
}

int VelkDBAColumnNames::Find(std::string_view name) const {
    // Before the first Read there are no slots, and the mask would wrap around.
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = HashLower(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& e = entries_[slots_[slot] - 1];
        if (SameLower(std::string_view(names_).substr(e.offset, e.length), name)) return e.position;
    }
    return -1;
}

}  // namespace wq
