// Root table, key-path grammar, redirection map and error table of the registry library.
#include "TarnLib/Source/TarnRegKey/TarnRegKeyCommon.h"

#include <cstring>
#include <utility>
#include <vector>

namespace wq::tarnregkey {
namespace {

struct Root {
    const char* name;
    HKEY handle;
};

const Root kRoots[] = {
    {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},   {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE}, {"HKEY_USERS", HKEY_USERS},
    {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
};

// Row order matters: ErrorFor falls back by position to index 7, the last of these eight rows, so
// a row inserted above it would shift the fallback to another message.
const ErrorText kErrors[] = {
    {"ETR010", "キーのハンドルが不正です。"},
    {"ETR020", "キー名が不正です。"},
    {"ETR030", "キーが開かれていません。"},
    {"ETR040", "キー又は値が存在しません。"},
    {"ETR050", "書き込み可能な状態でキーが開かれていません。"},
    {"ETR060", "アクセスが拒否されました。"},
    {"ETR070", "レジストリのデータ型と取得するデータ型が一致しません。"},
    {"ETR080", "レジストリの操作に失敗しました。"},
};

// Source and target, in registration order. Unguarded on purpose: registration is
// not to run while any key object of the process opens, creates or deletes a key.
std::vector<std::pair<std::string, std::string>>& Map() {
    // Callers get the vector by reference, so their edits change the one process-wide map.
    static std::vector<std::pair<std::string, std::string>> map;
    return map;
}

// Fixed ASCII ranges keep the result independent of the process locale.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    // Keeps text[i] in range below; a text equal to the prefix still matches.
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (FoldAscii(text[i]) != FoldAscii(prefix[i])) return false;
    return true;
}

}  // namespace

// The code goes straight to strcmp, so it must not be null.
ErrorText ErrorFor(const char* code) {
    for (const auto& e : kErrors)
        if (std::strcmp(e.code, code) == 0) return e;
    return kErrors[7];
}

const char* ErrorCodeOf(LONG regError) {
    switch (regError) {
    case ERROR_FILE_NOT_FOUND: return "ETR040";
    case ERROR_ACCESS_DENIED: return "ETR060";
    case ERROR_INVALID_NAME: return "ETR020";
    case ERROR_DATATYPE_MISMATCH: return "ETR070";
    default: return "ETR080";
    }
}

const char* RootName(HKEY root) {
    for (const auto& r : kRoots)
        if (r.handle == root) return r.name;
    return nullptr;
}

// Neither root nor subKey is written when the result is false.
bool SplitKeyPath(const std::string& path, HKEY& root, std::string& subKey) {
    size_t separator = path.find('\\');
    // Without a backslash substr takes the whole text, so "HKEY_USERS" alone is valid with an
    // empty sub-key; "\HKEY_USERS" fails because nothing stands before its first backslash.
    std::string rootText = path.substr(0, separator);
    for (char& c : rootText)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const auto& r : kRoots) {
        if (rootText == r.name) {
            root = r.handle;
            subKey = separator == std::string::npos ? std::string() : path.substr(separator + 1);
            return true;
        }
    }
    return false;
}

std::string NormalizeKeyPath(const std::string& path) {
    std::string result;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        // Left at npos, end + 1 would wrap to 0 and the loop would never finish; with size() the
        // next start is size + 1, which ends it.
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            if (!result.empty()) result += '\\';
            result.append(path, start, end - start);
        }
        start = end + 1;
    }
    return result;
}

std::string AddKeySeparator(const std::string& text) {
    if (text.empty() || text.back() == '\\') return text;
    return text + '\\';
}

std::string FindKeyRedirection(const std::string& path) {
    HKEY root = nullptr;
    std::string subKey;
    if (!SplitKeyPath(path, root, subKey)) return std::string();
    std::string normalized = NormalizeKeyPath(path);
    // The separator on both sides makes the match whole-component: A matches A and A\B,
    // never AB.
    std::string probe = AddKeySeparator(normalized);
    for (const auto& [source, target] : Map()) {
        if (!StartsWithIgnoringCase(probe, AddKeySeparator(source))) continue;
        // The + 1 skips the separator after the matched source, which must therefore be stored
        // without a trailing one. With source "HKEY_CURRENT_USER\A" (19 characters) and target
        // "HKEY_USERS\T", "HKEY_CURRENT_USER\a\B" leaves "B" and gives "HKEY_USERS\T\B". A path
        // equal to the source leaves nothing, so the result ends with a backslash. The result is
        // not looked up again, so redirections do not chain.
        std::string rest = normalized.size() > source.size() ? normalized.substr(source.size() + 1) : std::string();
        return AddKeySeparator(target) + rest;
    }
    return std::string();
}

void SetKeyRedirection(const std::string& source, const std::string& target) {
    for (auto& entry : Map()) {
        if (entry.first == source) {
            // Overwriting in place keeps the entry's position, and with it its precedence in
            // FindKeyRedirection.
            entry.second = target;
            return;
        }
    }
    Map().emplace_back(source, target);
}

void RemoveKeyRedirection(const std::string& source) {
    auto& map = Map();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->first == source) {
            // erase invalidates the iterator, so the loop must not continue; SetKeyRedirection
            // keeps one entry per spelling, so nothing further is left to remove.
            map.erase(it);
            return;
        }
    }
}

}  // namespace wq::tarnregkey
