// The program title. The program's settings live in the registry, which is not wired in
// yet: until it is, the title cannot be read and boxes carry an empty caption.
#include "core/ProgramTitle.h"

namespace wq {

int GetProgramTitle(std::string& title) {
    title.clear();
    return 0;
}

}  // namespace wq
