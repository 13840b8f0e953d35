// What every whole-program test sets up before it launches the real program: a temporary
// folder, a fresh sample environment as TOLVE_HOME in it, and launches as the income-tax
// product makes them, with a caller listening on its window's socket and a time limit that
// kills a run which hangs. A failed test keeps its folder for a look.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/CallerWindow/CallerWindowListener.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "sample/WqSample.h"
#include "tests/e2e/ChildProcess.h"

namespace wq {

inline constexpr const char* kLaunchMessage = "1025";
// A whole run takes a few seconds under the sanitizers; a run still going after this has
// hung on something no answer reaches.
inline constexpr std::chrono::seconds kLaunchTimeLimit{45};

std::string ReadFile(const std::filesystem::path& path);
// The text of the first element named tag in an XML text, empty when there is none.
std::string Element(const std::string& xml, const std::string& tag);
// The four lines a run tells its caller, result being "0" for success and "1" for failure.
std::vector<std::string> CallerLines(const char* result);
// The answers files of the launched runs.
std::filesystem::path AnswersFolder();

struct LaunchedRun {
    ChildResult result;
    std::vector<std::string> callerLines;
    std::string log;  // the program's standard output and error
};

class LaunchedRunFixture : public testing::Test {
protected:
    // folderPrefix names the temporary folder, so that one kept after a failure says which
    // tests it belongs to; window is the caller's window the launches name.
    LaunchedRunFixture(std::string folderPrefix, HWND window);

    void SetUp() override;
    void TearDown() override;

    // The command line of a reporting launch that writes output for the business code.
    std::string CommandLine(const std::filesystem::path& output, const std::string& code = "000001") const;
    // The same without the OEM mode, login number and code.
    std::string ShortCommandLine(const std::filesystem::path& output) const;

    // Starts the program with commandLine, the answers file of AnswersFolder() and the
    // environment of every launch added to environment, under limits; its output goes to
    // Log(logName).
    std::unique_ptr<ChildProcess> Start(const std::string& commandLine, const std::string& answers,
                                        const std::string& logName,
                                        std::map<std::string, std::string> environment = {},
                                        const ChildLimits& limits = {}) const;
    // Waits for a started program and collects what it told caller and its log.
    LaunchedRun Finish(ChildProcess& program, const CallerWindowListener& caller, const std::string& logName) const;
    // Start and Finish with a caller listening all the while.
    LaunchedRun Launch(const std::string& commandLine, const std::string& answers, const std::string& logName) const;

    std::filesystem::path Log(const std::string& logName) const;

    XqDatabaseInfo SampleDatabase() const;
    int32_t DataKeyOf(const std::string& code) const;
    std::filesystem::path DataSetFile(const std::string& code) const;

    const HWND window_;
    std::filesystem::path dir_;
    std::filesystem::path home_;
    std::filesystem::path output_;  // out/depreciation.xml, in a folder of its own
    WqSampleEnvironment sample_;
    // Variables a test adds to the environment of each of its launches.
    std::map<std::string, std::string> launchEnvironment_;

private:
    const std::string folderPrefix_;
    std::optional<std::string> previousHome_;
};

}  // namespace wq
