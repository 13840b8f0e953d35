// Most texts hold no NUL and are copied as they are.
#include "text/ShowNul.h"

namespace wq {

std::string ShowNul(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    return shown;
}

}  // namespace wq
