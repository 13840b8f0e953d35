// Writing a file completely or not at all: the bytes go to a new file beside the target,
// are flushed to disk and then renamed over it, so a reader never sees half a file and a
// failed write leaves the earlier file as it was. The target is the file the path finally
// names: a symbolic link is written through and stays a link. An existing target must take
// writing by this process, as if it were written in place: a read-only file, a folder or
// a device is refused before anything is written, and again just before the replace.
#pragma once

#include <functional>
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
    // committed runs under the interruption lock right after the replace, so that an
    // interruption sees either the earlier file and nothing of it, or the new file and all.
    bool Commit(std::string& error, const std::function<void()>& committed = {});
    // Removes the copy; the target stays as it was.
    void Discard();
    // The system's reason when the last Open or Commit failed because the target itself
    // does not take writing (read-only, not a plain file); none for any other failure.
    const std::optional<std::string>& TargetRefusal() const { return targetRefusal_; }

private:
    bool Fail(const std::string& step, std::string& error);
    bool CheckTarget(std::string& error);

    std::string path_;
    std::string dir_;
    std::string tempPath_;
    int fd_ = -1;
    std::optional<InterruptionTempFile> registration_;
    std::optional<std::string> targetRefusal_;
};

}  // namespace wq
