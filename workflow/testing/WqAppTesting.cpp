// Run doubles for the application's tests, and the Qt application every test binary of
// the program's dialogs runs in (the offscreen platform unless another is chosen).
#include "workflow/testing/WqAppTesting.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <stdexcept>

#include "core/CWQException.h"
#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnView/ZVApplication.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "platform/WinRegistry/WinRegistry.h"

namespace wq::testing {
namespace {

// GoogleTest runs SetUp once before the first test and TearDown after the last, so the tests of a
// binary share one application.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // This has to come before the application is created, because Qt picks its platform plugin
        // then. A platform already chosen in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        ZVEnsureApplication();
    }
    void TearDown() override { ZVDestroyApplication(); }
};

// Registered during static initialisation, so it is in place before the tests run. GoogleTest
// takes ownership of the environment and deletes it; the variable exists only to make the call
// happen.
[[maybe_unused]] ::testing::Environment* const g_qt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class FakeDataSetList : public IWqDataSetList {
public:
    explicit FakeDataSetList(WqFakeRun& run) : run_(run) {}
    // Releases a lock that was taken but not collected. After GetOpenData the pointer is null, and
    // the lock belongs to the caller.
    ~FakeDataSetList() override {
        if (lock_) lock_->Release();
    }
    void SetBaseFilter(const std::string& filter) override { run_.log.push_back("list filter " + filter); }
    void SetHelpFlag(int32_t flag) override { run_.log.push_back("list help " + std::to_string(flag)); }
    void SetKivoInstall(int32_t installed) override { run_.log.push_back("list kivo " + std::to_string(installed)); }
    void SetOpenMode(int32_t mode) override { run_.log.push_back("list open mode " + std::to_string(mode)); }
    void SetSelectKey(int32_t mode, const std::string& key) override {
        run_.log.push_back("list select " + std::to_string(mode) + " " + key);
    }
    int DoModal() override {
        run_.log.push_back("list shown");
        // The lock is taken only when the list is told to answer 1; any other result
        // short-circuits and leaves lock_ null. A failed lock throws, so it can't pass for a
        // cancelled list.
        if (run_.listResult == 1 && CVelkXQMLock::Acquire(kFakeDatabaseId, run_.dataKey, &lock_) != 1)
            throw std::runtime_error("the fake list could not lock its data set");
        return run_.listResult;
    }
    int32_t GetSelectDataKey() override { return run_.dataKey; }
    // Clearing the member is what hands the lock over: the destructor then leaves it alone, and a
    // second call gives null.
    CVelkXQMLock* GetOpenData() override {
        CVelkXQMLock* lock = lock_;
        lock_ = nullptr;
        return lock;
    }
    void GetConnect(std::string& server, std::string& database, std::string& location) override {
        server = "SRV";
        database = "DB";
        location = "LOC";
    }

private:
    WqFakeRun& run_;
    CVelkXQMLock* lock_ = nullptr;
};

// The name, result and action are the step's own copies, while the controller and the log are
// references that must outlive it.
class FakeStep : public IWqStepDialog {
public:
    FakeStep(std::string name, int result, std::function<void(CWqPropertyData&)> action, CWqPropertyData& controller,
             std::vector<std::string>& log)
        : name_(std::move(name)), result_(result), action_(std::move(action)), controller_(controller), log_(log) {}
    int DoModal() override {
        // Logged before the action runs, so the log shows the step even when the action throws.
        log_.push_back(name_ + " shown");
        if (action_) action_(controller_);
        return result_;
    }

private:
    std::string name_;
    int result_;
    std::function<void(CWqPropertyData&)> action_;
    CWqPropertyData& controller_;
    std::vector<std::string>& log_;
};

}  // namespace

// The lambdas capture this, so the WqFakeRun must stay in place and outlive the parts. They read
// its fields when called, not here: a test may still change a result or the edition after Parts(),
// up to the moment the part concerned is used.
CWqRunParts WqFakeRun::Parts() {
    CWqRunParts parts;
    parts.dataSetList = [this] { return std::make_unique<FakeDataSetList>(*this); };
    parts.readData = [this](CWQData& data) {
        log.push_back("load");
        // A throw here leaves the settings unfilled but "load" already in the log. If the function
        // returns normally, loading carries on.
        if (loadError) loadError();
        // The data set's objects must already exist at this point, since the settings record is
        // reached through them.
        KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        if (load)
            load(k);
        else
            LoadCalendarYear(k, 2024);
    };
    parts.joukenDialog = [this](CWqPropertyData& c) {
        return std::make_unique<FakeStep>("jouken", joukenResult, onJouken, c, log);
    };
    parts.sisanSyuruiDialog = [this](CWqPropertyData& c) {
        return std::make_unique<FakeStep>("sisansyurui", sisanSyuruiResult, onSisanSyurui, c, log);
    };
    // The null object tells the run that it has no export, so the matching deletion has nothing to
    // do.
    parts.newDataExport = [](CWQData*) -> CWQDataExport* { return nullptr; };
    parts.deleteDataExport = [](CWQDataExport*) {};
    parts.readEdition = [this] { return edition; };
    parts.setStandAloneMode = [this](int32_t mode, int32_t flag) {
        log.push_back("stand-alone " + std::to_string(mode) + " " + std::to_string(flag));
    };
    return parts;
}

YMDDATA Date(int32_t ymd) {
    YMDDATA date;
    date.ymd = ymd;
    // SetWareki derives the era fields from the western number, so ymd must be set first.
    CWQYMDCalc().SetWareki(&date);
    return date;
}

void LoadCalendarYear(KANYOSAKI& k, int32_t year) {
    k.KomonsakiCode = "0001";
    // The year is shifted four digits to the left and month and day are added: 2024 gives 20240101
    // here and 20241231 below. The fixed founding date lies before the period for years from 1991
    // on.
    k.JigyonendoFrom = Date(year * 10000 + 101);
    k.JigyonendoTo = Date(year * 10000 + 1231);
    k.SeturituYMD = Date(19900401);
}

// The ASSERT macros return from this function only, so the calling test goes on after a failure
// unless it checks for one. The previous mode is not put back; a test that depends on a mode
// should set it itself.
void SetOEMMode(uint32_t mode) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velk\\InstInf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "OEMMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), sizeof mode),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

std::unique_ptr<CWqPropertyData> LoadedController(const std::function<void(KANYOSAKI&)>& load) {
    // The set of parts is empty, and calling an empty std::function throws std::bad_function_call,
    // so this controller suits dialogs that read the data and not a whole run.
    auto controller = std::make_unique<CWqPropertyData>(CWqRunParts{});
    controller->CreateData();
    // The order matters: the data set comes first, then its objects, and only then can load be
    // given the settings record inside them.
    controller->GetData()->CreateClass();
    load(*controller->GetData()->GetKanyosaki()->GetData());
    return controller;
}

}  // namespace wq::testing
