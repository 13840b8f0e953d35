// Virtual-key codes of the function-key bar.
#include "platform/TarnView/ZVVirtualKey.h"

#include <Qt>
#include <algorithm>
#include <cctype>

namespace wq {

// Translates among three forms of the bar's keys: Qt key numbers, virtual-key codes and printed
// names. The virtual-key code is the middle form, so a name reaches Qt by way of
// VirtualKeyFromName and then QtKeyFromVirtualKey. The functions keep no state and answer 0, false
// or an empty string for a key off the bar.
int VirtualKeyFromQtKey(int qtKey) {
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        return VK_RETURN;
    }
    if (qtKey == Qt::Key_Escape) {
        return VK_ESCAPE;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return VK_F1 + (qtKey - Qt::Key_F1);
    }
    return 0;
}

int QtKeyFromVirtualKey(int vk) {
    if (vk == VK_RETURN) {
        // Both Qt Enter keys become VK_RETURN, so a keypad Enter comes back as Key_Return.
        return Qt::Key_Return;
    }
    if (vk == VK_ESCAPE) {
        return Qt::Key_Escape;
    }
    if (vk >= VK_F1 && vk <= VK_F12) {
        return Qt::Key_F1 + (vk - VK_F1);
    }
    return 0;
}

bool IsFunctionBarKey(int vk) {
    return vk == VK_RETURN || vk == VK_ESCAPE || (vk >= VK_F1 && vk <= VK_F12);
}

std::string VirtualKeyName(int vk) {
    if (vk == VK_RETURN) {
        return "Enter";
    }
    if (vk == VK_ESCAPE) {
        return "Esc";
    }
    if (vk >= VK_F1 && vk <= VK_F12) {
        return "F" + std::to_string(vk - VK_F1 + 1);
    }
    return {};
}

int VirtualKeyFromName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "enter" || lower == "return") {
        return VK_RETURN;
    }
    if (lower == "esc" || lower == "escape") {
        return VK_ESCAPE;
    }
    // The length limit keeps stoi in range. "F5" gives 112 + 5 - 1 = 116, while "F13" gives 0.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f' &&
        std::all_of(lower.begin() + 1, lower.end(), [](unsigned char c) { return std::isdigit(c); })) {
        int n = std::stoi(lower.substr(1));
        return n >= 1 && n <= 12 ? VK_F1 + n - 1 : 0;
    }
    // A plain number is taken as a code, not a key number: "116" is F5 and "5" gives 0.
    if (!lower.empty() && lower.size() <= 3 &&
        std::all_of(lower.begin(), lower.end(), [](unsigned char c) { return std::isdigit(c); })) {
        int code = std::stoi(lower);
        return IsFunctionBarKey(code) ? code : 0;
    }
    return 0;
}

}  // namespace wq
