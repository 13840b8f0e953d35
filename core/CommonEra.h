// Era names and numbers for the program's screens and texts. An era number is 1-based
// (1 明治 … 5 令和); 0 means no era.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wq {

// Kinds of era text.
constexpr int32_t kEraLetter = 1;     // "R"
constexpr int32_t kEraShortName = 2;  // "令"
constexpr int32_t kEraFullName = 4;   // "令和"

// The era's text of that kind; "" for another kind or an era the date library lacks.
std::string GetEraString(int32_t era, int32_t kind);
void GetEraString(std::string& text, int32_t era, int32_t kind);

// The era number a full name, one-character name or letter names (told apart by their
// CP932 length, 4, 2 or 1 bytes); "最新" gives the newest era's number; "" and unknown
// texts 0.
int32_t GetEraNo(const std::string& text);

// Hands the era full names to addString, newest first, down to and including the era
// named eraName; every era when no era has that name.
void AddEraComboString(const std::function<void(const std::string&)>& addString, const std::string& eraName);

}  // namespace wq
