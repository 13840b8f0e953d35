// Power-cut trials of the save and the year-end carry-forward: a child process, forked with
// the data set loaded, runs the operation through the recording file layer (XqPowerCutVfs)
// and loses its power at one sync of the database's files; this process then lays out the
// files as the disk may hold them after that cut (XqFilesAfterCut), several ways for each
// cut, and checks that both files open, pass SQLite's integrity check and are both
// as before the operation or both as after it. Every sync of the operation is cut at once,
// and so is its end, where the writes after the last sync may still be lost. Test code only.
#pragma once

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/XqCatalogue/XqIdleConnections.h"
#include "platform/XqCatalogue/testing/XqPowerCutDisk.h"
#include "platform/XqCatalogue/testing/XqPowerCutVfs.h"
#include "sample/testing/WqKillTrials.h"

namespace wq {

struct WqPowerCutReport {
    int syncs = 0;   // the syncs of one uncut run of the operation
    int cuts = 0;    // the moments cut: every sync, and the end
    int checks = 0;  // the disks laid out and checked after them
    int oldPairs = 0;
    int newPairs = 0;
    // One line for each disk whose files did not open, load or agree.
    std::vector<std::string> faults;
};

namespace power_cut_trials {

namespace fs = std::filesystem;

struct Survival {
    XqCutSurvival survival;
    uint32_t draw;
    const char* name;
};

// The ways each cut is laid out: nothing unsynced kept, everything kept in order or latest
// first, a random half in a random order, and several times all but one or all but a few
// at random: a lost write amid kept ones is what a journal synced once, not twice, does not
// survive.
inline constexpr Survival kSurvivals[] = {{XqCutSurvival::SyncedOnly, 0, "synced only"},
                                          {XqCutSurvival::All, 0, "all"},
                                          {XqCutSurvival::Reversed, 0, "reversed"},
                                          {XqCutSurvival::Random, 1, "random half"},
                                          {XqCutSurvival::OneLost, 2, "one lost 1"},
                                          {XqCutSurvival::OneLost, 3, "one lost 2"},
                                          {XqCutSurvival::OneLost, 4, "one lost 3"},
                                          {XqCutSurvival::MostlyKept, 5, "a few lost 1"},
                                          {XqCutSurvival::MostlyKept, 6, "a few lost 2"}};

// Runs the operation in a child on its copy of the loaded data set through the recording
// layer, cut at the cutAt-th sync (0: not cut), and gives back what the child did. The
// child loads the data set first, as a person does before saving, so that the operation
// runs on the connections the load left, as in the program.
inline std::vector<XqFileEvent> RunCut(CWQData& loaded, int32_t dataKey, WqKillOperation operation,
                                       const fs::path& root, const fs::path& log, int cutAt) {
    const pid_t pid = ::fork();
    if (pid < 0) throw CWQException("no child");
    if (pid == 0) {
        try {
            XqPowerCutVfs layer(root, log, cutAt);
            kill_trials::Load(dataKey, 0).reset();
            const int ignored = ::open("/dev/null", O_WRONLY);
            kill_trials::RunOperation(loaded, operation, ignored);
            XqIdleConnections::CloseAll();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const int expected = cutAt > 0 ? XqPowerCutVfs::kCutExitCode : 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expected)
        throw CWQException("the child ended with status " + std::to_string(status) + " at cut " + std::to_string(cutAt));
    return XqReadFileEvents(log);
}

inline int Syncs(const std::vector<XqFileEvent>& events) {
    int n = 0;
    for (const XqFileEvent& e : events)
        n += e.kind == XqFileEvent::Kind::Sync || (e.kind == XqFileEvent::Kind::Delete && e.flag) ? 1 : 0;
    return n;
}

// Puts the files on the disk as the layout says, after clearing every journal.
inline void LayOut(const std::map<std::string, std::optional<std::string>>& files, const fs::path& master,
                   const fs::path& dataSet) {
    kill_trials::RemoveJournals(master, dataSet);
    for (const auto& [path, bytes] : files) {
        std::error_code ignored;
        if (bytes)
            kill_trials::PutBack(path, *bytes);
        else
            fs::remove(path, ignored);
    }
}

// What SQLite's integrity check says of the file, opened on its own by a fresh connection
// that may write (it plays back or discards a journal it finds first); "ok" when sound.
inline std::string Integrity(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out = std::string("cannot open: ") + (db ? sqlite3_errmsg(db) : "out of memory");
    } else {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
            out = std::string("cannot check: ") + sqlite3_errmsg(db);
        } else {
            int rc = SQLITE_ROW;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                out += (out.empty() ? "" : "; ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (rc != SQLITE_DONE) out += std::string(" (check failed: ") + sqlite3_errmsg(db) + ")";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace power_cut_trials

// The database's TOLVE_HOME must be set, with the database as the default one.
inline WqPowerCutReport WqRunPowerCutTrials(int64_t databaseId, int32_t dataKey, WqKillOperation operation,
                                            const std::filesystem::path& log) {
    using namespace kill_trials;
    using namespace power_cut_trials;
    const fs::path master = fs::weakly_canonical(XqCatalogue::MasterPath(databaseId));
    const fs::path dataSet = fs::weakly_canonical(XqCatalogue::DataSetPath(databaseId, dataKey));
    const fs::path root = master.parent_path();
    RemoveJournals(master, dataSet);
    const std::map<std::string, std::string> before = {{master.string(), Bytes(master)},
                                                       {dataSet.string(), Bytes(dataSet)}};
    const FileTables oldMaster = Contents(master), oldDataSet = Contents(dataSet);
    const auto putBack = [&] {
        LayOut({before.begin(), before.end()}, master, dataSet);
        XqIdleConnections::CloseAll();
    };

    const std::unique_ptr<CWQData> loaded = Load(dataKey, 1);
    WqPowerCutReport report;
    const std::vector<XqFileEvent> whole = RunCut(*loaded, dataKey, operation, root, log, 0);
    report.syncs = Syncs(whole);
    XqIdleConnections::CloseAll();
    const FileTables newMaster = Contents(master), newDataSet = Contents(dataSet);
    if (newMaster == oldMaster || newDataSet == oldDataSet)
        report.faults.push_back("the operation changed not both files; the trials could not tell old from new");
    // The layout of a run that lost nothing is the disk the run left.
    const auto kept = XqFilesAfterCut(whole, before, XqCutSurvival::All);
    if (kept.at(master.string()) != Bytes(master) || kept.at(dataSet.string()) != Bytes(dataSet))
        report.faults.push_back("the files laid out from the log of a whole run are not the files it left");

    // The disks checked and found sound, and whether they were new.
    std::map<std::map<std::string, std::optional<std::string>>, bool> checked;
    for (int cut = 1; cut <= report.syncs + 1; ++cut) {
        putBack();
        const std::string at = cut <= report.syncs ? "sync " + std::to_string(cut) : std::string("the end");
        try {
            const std::vector<XqFileEvent> events = cut <= report.syncs ? RunCut(*loaded, dataKey, operation, root, log, cut) : whole;
            ++report.cuts;
            for (const Survival& s : kSurvivals) {
                const std::string trial = "cut at " + at + ", " + s.name + ": ";
                ++report.checks;
                const auto files = XqFilesAfterCut(events, before, s.survival, s.draw);
                // Several ways often lay out the same disk; it is checked once.
                const auto same = checked.find(files);
                if (same != checked.end()) {
                    ++(same->second ? report.newPairs : report.oldPairs);
                    continue;
                }
                LayOut(files, master, dataSet);
                XqIdleConnections::CloseAll();
                const std::string masterCheck = Integrity(master), dataSetCheck = Integrity(dataSet);
                if (masterCheck != "ok" || dataSetCheck != "ok") {
                    report.faults.push_back(trial + "master " + masterCheck + ", data set " + dataSetCheck);
                    continue;
                }
                const FileTables m = Contents(master), d = Contents(dataSet);
                const bool masterOld = m == oldMaster, masterNew = m == newMaster;
                const bool dataOld = d == oldDataSet, dataNew = d == newDataSet;
                if (masterOld && dataOld) {
                    ++report.oldPairs;
                    checked.emplace(files, false);
                } else if (masterNew && dataNew) {
                    ++report.newPairs;
                    checked.emplace(files, true);
                } else {
                    const auto side = [](bool o, bool n) { return o ? "old" : n ? "new" : "neither"; };
                    report.faults.push_back(trial + "master " + side(masterOld, masterNew) + ", data set " +
                                            side(dataOld, dataNew));
                }
            }
        } catch (const std::exception& e) {
            report.faults.push_back("cut at " + at + ": " + e.what());
        } catch (CWQException& e) {
            report.faults.push_back("cut at " + at + ": " + e.GetMessage());
        }
    }
    putBack();
    return report;
}

}  // namespace wq
