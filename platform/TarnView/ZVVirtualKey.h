// The keys of the function-key bar as Windows virtual-key codes (13 Enter, 27 Esc,
// 112..123 F1..F12), which the program's dialogs use as plain integers, and their mapping
// from and to Qt keys and the names an answers file uses ("Enter", "Esc", "F5").
#pragma once

#include <string>

namespace wq {

constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;
constexpr int VK_F1 = 112;
constexpr int VK_F12 = 123;

// 0 for a Qt key that has no place on the bar.
int VirtualKeyFromQtKey(int qtKey);
// 0 for a code that is not one of the bar's keys.
int QtKeyFromVirtualKey(int vk);
bool IsFunctionBarKey(int vk);

// "Enter", "Esc", "F1" … "F12"; empty for another code.
std::string VirtualKeyName(int vk);
// The code of a name (case ignored) or of a decimal code of a bar key; 0 otherwise.
int VirtualKeyFromName(const std::string& name);

}  // namespace wq
