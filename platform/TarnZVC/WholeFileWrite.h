// Writing a file completely or not at all: the bytes go to a new file beside the target,
// are flushed to disk and then renamed over it, so a reader never sees half a file and a
// failed write leaves the earlier file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Interruption/Interruption.h"

namespace wq {

// True when path holds exactly bytes. False with error naming the step and the system's
// reason; the target is then untouched and nothing is left beside it, nor when the run is
// interrupted (see Interruption.h). An existing target keeps its permission bits (not its
// setuid, setgid or sticky bit); a new one gets those the process's umask allows. Copies
// that a killed writer left beside the same target are removed first.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// The same write for a file made piece by piece, with the same guarantees and errors:
// Open creates the copy beside the target, Append adds to it, Commit flushes it and puts
// it in the target's place. A failed step, or a writer ended before its Commit, removes
// the copy and leaves the target as it was.
class WholeFileWriter {
public:
    WholeFileWriter() = default;
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool Open(const std::string& path, std::string& error);
    bool Append(std::string_view bytes, std::string& error);
    bool Commit(std::string& error);
    // Removes the copy; the target stays as it was.
    void Discard();

private:
    bool Fail(const std::string& step, std::string& error);

    std::string path_;
    std::string dir_;
    std::string tempPath_;
    int fd_ = -1;
    std::optional<InterruptionTempFile> registration_;
};

}  // namespace wq
