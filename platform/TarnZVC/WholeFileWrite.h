// Writing a file completely or not at all: the bytes go to a new file beside the target,
// are flushed to disk and then renamed over it, so a reader never sees half a file and a
// failed write leaves the earlier file as it was.
#pragma once

#include <string>
#include <string_view>

namespace wq {

// True when path holds exactly bytes. False with error naming the step and the system's
// reason; the target is then untouched and nothing is left beside it, nor when the run is
// interrupted (see Interruption.h). An existing target keeps its permission bits (not its
// setuid, setgid or sticky bit); a new one gets those the process's umask allows. Copies
// that a killed writer left beside the same target are removed first.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace wq
