// The computer name from the host name.
#include "workflow/ComputerName.h"

#include <unistd.h>

#include <array>
#include <cctype>

namespace wq {

std::string GetComputerNameA() {
    std::array<char, 256> buffer{};
    // One byte is held back, so the zero-filled buffer stays terminated even if a long name is
    // cut.
    if (::gethostname(buffer.data(), buffer.size() - 1) != 0) return {};
    std::string name(buffer.data());
    if (size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    // Cut after the domain is gone: "workstation-number7.lan" becomes "WORKSTATION-NUM".
    if (name.size() > 15) name.resize(15);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace wq
