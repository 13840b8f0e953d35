// Kill trials of the save and the year-end carry-forward: a child process, forked with the
// data set loaded, starts the operation and is killed (SIGKILL) at a random moment of it; then this process
// checks that the data set loads and that its two files (the database's master and the data
// set's own) agree: both as before the operation or both as after it. Before each trial both
// files are put back as they were, so every trial starts from the same data set. Test and
// benchmark code only.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "dataset/testing/DataSetFiles.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "records/CWQSisan.h"

namespace wq {

enum class WqKillOperation { Save, CarryForward };

struct WqKillTrialReport {
    int trials = 0;
    int killed = 0;     // killed before the operation had ended
    int oldPairs = 0;   // both files as before the operation
    int newPairs = 0;   // both files as after it
    double operationSeconds = 0;  // the operation left to run to its end, once
    // One line for each trial whose data set did not load or whose files disagreed.
    std::vector<std::string> faults;
};

namespace kill_trials {

namespace fs = std::filesystem;

inline std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutBack(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Everything a killed commit may leave beside the files: journals and the master journal
// that ties them together.
inline void RemoveJournals(const fs::path& master, const fs::path& dataSet) {
    std::error_code ignored;
    for (const fs::path& file : {master, dataSet})
        for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(file.string() + suffix, ignored);
    for (const auto& entry : fs::directory_iterator(master.parent_path(), ignored))
        if (entry.path().filename().string().rfind(master.filename().string() + "-mj", 0) == 0)
            fs::remove(entry.path(), ignored);
}

// The time stamps of the save and the log differ from run to run; nothing else does.
inline FileTables Contents(const fs::path& path) { return ReadTables(path, {"LoggedAt", "DataUpdateDate"}); }

// lockRequest 1 takes the data set's lock, as the program's open does; 0 reads it beside
// a holder, as the checks do while the trials' own copy holds it.
inline std::unique_ptr<CWQData> Load(int32_t dataKey, int32_t lockRequest) {
    auto data = std::make_unique<CWQData>();
    data->CreateClass();
    if (data->GetDB()->SetDBInfoDefault() != 1) throw CWQException("the default database is not set");
    data->GetDB()->SetDataKey(dataKey);
    data->SetShowProgress(0);
    data->ReadData(lockRequest);
    return data;
}

// In the child, on its copy of the loaded data set: the data set changed in both files (the
// business name in the master, the first fixed asset's name in the data set) and saved, or
// carried into the next year.
inline void RunOperation(CWQData& data, WqKillOperation operation, int ready) {
    KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    const char go = 'g';
    if (operation == WqKillOperation::Save) {
        k.CmEN16_KomonsakiName += "（改）";
        if (data.GetSisan()->GetDataCount() > 0) data.GetSisan()->GetDataFromIndex(0)->SisanMeishou = "改";
        if (::write(ready, &go, 1) != 1) ::_exit(4);
        if (data.WriteData() != 1) ::_exit(5);
        return;
    }
    const YMDDATA from = k.JigyonendoFrom, to = k.JigyonendoTo;
    CWQYMDCalc calc;
    k.JigyonendoFrom = YMDDATA{};
    k.JigyonendoFrom.ymd = from.ymd + 10000;
    k.JigyonendoTo = YMDDATA{};
    k.JigyonendoTo.ymd = to.ymd + 10000;
    calc.SetWareki(&k.JigyonendoFrom);
    calc.SetWareki(&k.JigyonendoTo);
    if (::write(ready, &go, 1) != 1) ::_exit(4);
    data.CopyData(from, to);
}

// Forks a child that runs the operation on its copy of the loaded data set (which holds no
// connection, only the lock the child shares), and kills it after the delay once it has
// begun (a negative delay lets it finish). The seconds from the start of the operation to
// the child's end, and whether it was killed; throws when the child failed on its own.
inline std::pair<double, bool> RunChild(CWQData& loaded, WqKillOperation operation, std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe(fds) != 0) throw CWQException("no pipe");
    const pid_t pid = ::fork();
    if (pid < 0) throw CWQException("no child");
    if (pid == 0) {
        ::close(fds[0]);
        try {
            RunOperation(loaded, operation, fds[1]);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    char go = 0;
    const bool began = ::read(fds[0], &go, 1) == 1;
    const auto start = std::chrono::steady_clock::now();
    ::close(fds[0]);
    if (began && delay.count() >= 0) {
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && began) return {seconds, true};
    if (!began || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw CWQException("the child failed on its own: status " + std::to_string(status));
    return {seconds, false};
}

}  // namespace kill_trials

// The database's TOLVE_HOME must be set, with the database as the default one.
inline WqKillTrialReport WqRunKillTrials(int64_t databaseId, int32_t dataKey, WqKillOperation operation, int trials,
                                         uint32_t randomStart) {
    using namespace kill_trials;
    const fs::path master = XqCatalogue::MasterPath(databaseId);
    const fs::path dataSet = XqCatalogue::DataSetPath(databaseId, dataKey);
    RemoveJournals(master, dataSet);
    const std::string masterBytes = Bytes(master), dataSetBytes = Bytes(dataSet);
    const FileTables oldMaster = Contents(master), oldDataSet = Contents(dataSet);

    // Loaded once; each child works on its own copy of it.
    const std::unique_ptr<CWQData> loaded = Load(dataKey, 1);
    WqKillTrialReport report;
    report.operationSeconds = RunChild(*loaded, operation, std::chrono::microseconds(-1)).first;
    const FileTables newMaster = Contents(master), newDataSet = Contents(dataSet);
    if (newMaster == oldMaster || newDataSet == oldDataSet)
        report.faults.push_back("the operation changed not both files; the trials could not tell old from new");

    std::mt19937 random(randomStart);
    // The span the delays are drawn from: a quarter more than the operation's length, as
    // timed once, so that most kills land inside the operation and some after its commit.
    // A machine that turns busy later makes every child slower than that: after several
    // kills in a row with no child reaching its end the span widens, and a child that does
    // reach it sets the span from its own length.
    const auto spanOf = [](double seconds) { return static_cast<int64_t>(seconds * 1.25e6) + 1; };
    auto span = spanOf(report.operationSeconds);
    int killedInARow = 0;
    for (int i = 0; i < trials; ++i) {
        PutBack(master, masterBytes);
        PutBack(dataSet, dataSetBytes);
        RemoveJournals(master, dataSet);
        const int64_t delay = std::uniform_int_distribution<int64_t>(0, span)(random);
        const std::string trial = "trial " + std::to_string(i) + " (killed after " + std::to_string(delay) + " us): ";
        try {
            const auto [seconds, killed] = RunChild(*loaded, operation, std::chrono::microseconds(delay));
            if (killed) {
                ++report.killed;
                if (++killedInARow >= 6) {
                    span += span / 2;
                    killedInARow = 0;
                }
            } else {
                span = spanOf(seconds);
                killedInARow = 0;
            }
            ++report.trials;
            // Loading first: the load is what finds a cut-off commit and finishes it.
            Load(dataKey, 0).reset();
            const FileTables m = Contents(master), d = Contents(dataSet);
            const bool masterOld = m == oldMaster, masterNew = m == newMaster;
            const bool dataOld = d == oldDataSet, dataNew = d == newDataSet;
            if (masterOld && dataOld) {
                ++report.oldPairs;
            } else if (masterNew && dataNew) {
                ++report.newPairs;
            } else {
                const auto side = [](bool o, bool n) { return o ? "old" : n ? "new" : "neither"; };
                report.faults.push_back(trial + "master " + side(masterOld, masterNew) + ", data set " +
                                        side(dataOld, dataNew));
            }
        } catch (CWQException& e) {
            report.faults.push_back(trial + e.GetMessage());
        }
    }
    PutBack(master, masterBytes);
    PutBack(dataSet, dataSetBytes);
    RemoveJournals(master, dataSet);
    return report;
}

}  // namespace wq
