// What the key object and the manager share inside the registry library: the root table,
// the key-path grammar, the redirection map and the error table. Not exported.
// Paths are byte texts; case is folded for ASCII letters only, as the multibyte
// comparison does (no other character has a case in the texts the program uses).
#pragma once

#include <string>

#include "TarnLib/Source/TarnRegKey/TarnRegKeyExport.h"
#include "platform/WinRegistry/WinRegistry.h"

namespace wq::tarnregkey {

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr const char kModule[] = "TarnRegKey";

struct ErrorText {
    const char* code;
    const char* message;
};

// The message of "ETR010" to "ETR080"; "ETR080"'s for an unknown code.
ErrorText ErrorFor(const char* code);
// The Windows result as a record: 2 "ETR040", 5 "ETR060", 123 "ETR020", 1629 "ETR070",
// anything else "ETR080".
const char* ErrorCodeOf(LONG regError);

// The root's name for one of the five predefined handles, else nullptr.
const char* RootName(HKEY root);

// Root handle and sub-key of a path as given: the text before the first backslash,
// upper-cased, must be one of the five root names; the sub-key is the rest as it stands.
bool SplitKeyPath(const std::string& path, HKEY& root, std::string& subKey);
// The path's non-empty components joined by single backslashes.
std::string NormalizeKeyPath(const std::string& path);
// The text with one backslash appended, unless empty or already ending with one.
std::string AddKeySeparator(const std::string& text);
// The redirected path of a path, or "" when no entry matches (whole components, case
// ignored, first entry in registration order).
std::string FindKeyRedirection(const std::string& path);

void SetKeyRedirection(const std::string& source, const std::string& target);
void RemoveKeyRedirection(const std::string& source);

// A caller's text; null reads as "".
inline std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace wq::tarnregkey
