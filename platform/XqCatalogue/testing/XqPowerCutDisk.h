// What a disk may hold after a power cut, told from the log of XqPowerCutVfs. Test code
// only.
//
// What is modelled: a file's writes and truncations up to its last completed sync are on
// the disk; those after it each may or may not be, in any order among themselves, and a
// write that is lost but followed by a kept one further on leaves zeros, as a file system
// that grows a file before its contents arrive. A file's creation or removal is on the
// disk once its folder was synced afterwards (SQLite's file layer syncs the folder at the
// first sync of a journal it created and, where asked, after a removal); until then the
// folder may still show the file as at its last folder sync. What is not modelled: a sync
// the device reports done without having done it, a write torn inside itself, stale bytes
// of other files where a file grew, and files renamed; the trials only cut at the syncs of
// the recorded files and at the end of the run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/XqCatalogue/testing/XqPowerCutVfs.h"

namespace wq {

// Which of the writes after each file's last sync reach the disk.
enum class XqCutSurvival {
    SyncedOnly,  // none of them; the folders as at their last sync
    All,         // all of them, in order; the folders as the process left them
    Reversed,    // all of them, the latest first
    Random,      // each one or not, in a random order; each file's folder entry either way
    MostlyKept,  // all but a few at random (one in ten), as a cut near the end of the writing
    OneLost,     // all but one at random, in order
};

// Each file as the disk holds it after the power was cut at the end of events: its bytes,
// or nothing where the file is not there. before holds the files there before the first
// event, by the path SQLite names them by; every file the events name is in the answer.
std::map<std::string, std::optional<std::string>> XqFilesAfterCut(const std::vector<XqFileEvent>& events,
                                                                  const std::map<std::string, std::string>& before,
                                                                  XqCutSurvival survival, uint32_t draw = 0);

}  // namespace wq
