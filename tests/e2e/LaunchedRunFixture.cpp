// The shared set-up of the whole-program tests. TOLVE_HOME is set in this process too: the
// caller's socket and the data-set locks a test takes live in the same home as the run's.
#include "tests/e2e/LaunchedRunFixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace wq {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// An unknown code gives nullopt, and each caller decides what that means: DataKeyOf records a test
// failure, DataSetFile throws.
std::optional<int32_t> FindDataKey(const WqSampleEnvironment& sample, const std::string& code) {
    for (const WqSampleDataSet& d : sample.dataSets)
        if (d.code == code) return d.dataKey;
    return std::nullopt;
}

}  // namespace

// Binary mode leaves the bytes as they are, which the comparisons of whole output files rely on. A
// file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Element(const std::string& xml, const std::string& tag) {
    const std::string open = "<" + tag + ">";
    const size_t start = xml.find(open);
    if (start == std::string::npos) return {};
    // The search for the end tag starts at the opening one, so an earlier end tag is not taken. In
    // "<A>xy</A>" start is 0, the opening tag is 3 long and end is 5, which leaves 5 - 0 - 3 = 2
    // characters. A tag with attributes is not matched.
    const size_t end = xml.find("</" + tag + ">", start);
    return xml.substr(start + open.size(), end - start - open.size());
}

std::vector<std::string> CallerLines(const char* result) {
    // For a failed run the second line is "POST 1025 4 1". The message and the 4 are those
    // ShortCommandLine puts on the command line, so the two have to change together.
    return {"ENABLE 0", std::string("POST ") + kLaunchMessage + " 4 " + result, "FOREGROUND", "ENABLE 1"};
}

fs::path AnswersFolder() { return fs::path(WQ_SOURCE_DIR) / "tests" / "e2e" / "launched-run"; }

LaunchedRunFixture::LaunchedRunFixture(std::string folderPrefix, HWND window)
    : window_(window), folderPrefix_(std::move(folderPrefix)) {}

void LaunchedRunFixture::SetUp() {
    std::string pattern = (fs::temp_directory_path() / (folderPrefix_ + "-XXXXXX")).string();
    // A failed ASSERT leaves only this function. A derived SetUp that calls it goes on unless it
    // checks HasFatalFailure.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    home_ = dir_ / "home";
    output_ = dir_ / "out" / "depreciation.xml";
    // Only the folder is made, not the file. It starts empty, so a test can tell from it whether a
    // failed run left anything behind.
    fs::create_directories(output_.parent_path());
    sample_ = WqMakeSampleEnvironment(home_);
    // The old value is copied before setenv, which may make the pointer from getenv invalid. When
    // there was none, previousHome_ stays empty and TearDown removes the variable.
    if (const char* old = std::getenv("TOLVE_HOME")) previousHome_ = old;
    ::setenv("TOLVE_HOME", home_.c_str(), 1);
}

void LaunchedRunFixture::TearDown() {
    if (previousHome_)
        ::setenv("TOLVE_HOME", previousHome_->c_str(), 1);
    else
        ::unsetenv("TOLVE_HOME");
    // dir_ is empty when SetUp could not make the folder, and then there is nothing to remove.
    if (HasFailure())
        std::fprintf(stderr, "kept %s\n", dir_.c_str());
    else if (!dir_.empty())
        fs::remove_all(dir_);
}

std::string LaunchedRunFixture::ShortCommandLine(const fs::path& output) const {
    // For window 4711 this gives "4711,1025,4," and then the path, which may hold commas itself.
    return std::to_string(window_) + "," + kLaunchMessage + ",4," + output.string();
}

std::string LaunchedRunFixture::CommandLine(const fs::path& output, const std::string& code) const {
    // With the default code the line ends in ",1,0,000001", which makes seven fields.
    return ShortCommandLine(output) + ",1,0," + code;
}

std::unique_ptr<ChildProcess> LaunchedRunFixture::Start(const std::string& commandLine, const std::string& answers,
                                                        const std::string& logName,
                                                        std::map<std::string, std::string> environment,
                                                        const ChildLimits& limits) const {
    // insert keeps what is there already: a test's own variables win over the shared ones.
    environment.insert(launchEnvironment_.begin(), launchEnvironment_.end());
    // Added last, these give way both to the caller's variables and to launchEnvironment_. The
    // offscreen platform lets Qt run without a display.
    environment.insert({{"TOLVE_HOME", home_.string()},
                        {"TOLVE_UNATTENDED", (AnswersFolder() / answers).string()},
                        {"QT_QPA_PLATFORM", "offscreen"}});
    // The whole command line is one argument. No shell splits it, so commas, spaces and quotes in
    // a path or code reach the program unchanged.
    return std::make_unique<ChildProcess>(WQ70TOPV70_PATH, std::vector<std::string>{commandLine}, environment,
                                          Log(logName), limits);
}

LaunchedRun LaunchedRunFixture::Finish(ChildProcess& program, const CallerWindowListener& caller,
                                       const std::string& logName) const {
    LaunchedRun run;
    // Wait comes first because it ends the child in either case, by itself or killed, so the log
    // read below is no longer being written by it.
    run.result = program.Wait(kLaunchTimeLimit);
    // The program hands over its last line before it ends; the listener's thread may
    // still be reading it.
    caller.WaitForLines(4, 2s);
    run.callerLines = caller.Lines();
    run.log = ReadFile(Log(logName));
    return run;
}

LaunchedRun LaunchedRunFixture::Launch(const std::string& commandLine, const std::string& answers,
                                       const std::string& logName) const {
    // The listener has to exist before the program starts, or the first lines could find nobody
    // listening. Being declared first, it is also destroyed after the program.
    CallerWindowListener caller(window_);
    std::unique_ptr<ChildProcess> program = Start(commandLine, answers, logName);
    return Finish(*program, caller, logName);
}

fs::path LaunchedRunFixture::Log(const std::string& logName) const { return dir_ / (logName + ".log"); }

XqDatabaseInfo LaunchedRunFixture::SampleDatabase() const {
    // The lookup depends on the TOLVE_HOME that SetUp puts in place, so this and DataSetFile work
    // only after it.
    std::optional<XqDatabaseInfo> db = XqCatalogue::FindDatabase(sample_.server, sample_.database);
    if (!db) throw std::runtime_error("the sample database is not in the catalogue");
    return *db;
}

int32_t LaunchedRunFixture::DataKeyOf(const std::string& code) const {
    if (std::optional<int32_t> key = FindDataKey(sample_, code)) return *key;
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and the
    // test goes on with key 0.
    ADD_FAILURE() << "the sample has no business " << code;
    return 0;
}

fs::path LaunchedRunFixture::DataSetFile(const std::string& code) const {
    std::optional<int32_t> key = FindDataKey(sample_, code);
    if (!key) throw std::runtime_error("the sample has no business " + code);
    return XqCatalogue::DataSetPath(SampleDatabase().id, *key);
}

}  // namespace wq
