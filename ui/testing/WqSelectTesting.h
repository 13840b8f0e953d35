// Test set-up of the business selection and its search filter: a private platform home
// with one server and database that the list reads, the program title, a recorder of the
// message boxes that answers from a queue, a local online master-data service and the
// edition switch.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQSettings.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/VelkCMDatabase/VelkCMDatabase.h"
#include "platform/VelkCUAuthentication/VelkCUAuthentication.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/VelkXQManage/XqUser.h"
#include "platform/XqCatalogue/testing/XqTestHome.h"
#include "platform/WinRegistry/WinRegistry.h"
#include "platform/Windows/MessageBox.h"

namespace wq::testing {

// Builds the surroundings of a selection test and puts the outside answers under the test's
// control. SetUp of the fixture writes the title and the default server and database to the
// settings, then registers that database; the data-set helpers open its master through the id kept
// there. The fake service answers from public fields that a test fills beforehand, and the box
// recorder takes the place of the message boxes. The replacements are held by guard members, so
// they last as long as the fixture object.
constexpr const char kTitle[] = "所得税連動";
constexpr const char kServer[] = "SERVER1";
constexpr const char kDatabase[] = "DB1";

struct WqBox {
    std::string text;
    std::string caption;
    uint32_t style;
};

// Records every box; answers from the queue, then with the box's default button.
class WqBoxRecorder {
public:
    // The handler captures this, so the recorder has to stay at its address while guard_ lives.
    WqBoxRecorder()
        : guard_([this](const std::string& text, const std::string& caption, uint32_t style) {
              boxes.push_back({text, caption, style});
              // With answers holding one value, the first box gets that value and the second gets
              // its default button.
              if (answers.empty()) return DefaultMessageBoxAnswer(style);
              int answer = answers.front();
              answers.pop_front();
              return answer;
          }) {}
    // Gives the texts in the order the boxes appeared, for comparing a whole run at once.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const WqBox& b : boxes) texts.push_back(b.text);
        return texts;
    }
    std::vector<WqBox> boxes;
    std::deque<int> answers;

private:
    // Declared last, so boxes and answers exist before the handler can be called and are destroyed
    // after it is gone.
    ScopedMessageBoxHandler guard_;
};

// The online master-data service as a test answers it.
class WqFakeBopService : public VelkCMDBackend {
public:
    // A refusal returns before out is written, so the caller's list keeps its earlier content. The
    // other calls of this service do the same.
    int32_t GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>& out) override {
        if (failList) return VelkCMDFail(kEVC500, "list refused");
        out = databases;
        return 1;
    }
    int32_t GetBopDataHeader(const std::string& key, std::vector<CVelkCMDBopDataHeader>& out) override {
        if (failHeader) return VelkCMDFail(kEVC500, "header refused");
        // An unknown key gets an empty list and still succeeds, because operator[] creates the
        // missing entry.
        out = records[key];
        return 1;
    }
    int32_t GetBopCustomSetting(const std::string& key, CVelkCMDBopCustomSetting& out) override {
        // An empty customFor lets every key have the settings; otherwise just the named key gets
        // them and the others fail.
        if (!customFor.empty() && key != customFor) return VelkCMDFail(kEVC500, "no settings");
        out = custom;
        return 1;
    }
    int32_t GetBopData(const std::string& key, const BOPFILTERDATA& filter, std::vector<CVelkCMDBopDataHeader>& found,
                       std::vector<CVelkCMDBopDataHeader>&) override {
        // Recorded before the failure check, so refused searches are counted too. The filter is
        // only stored: matches comes back whatever it asks for, and the last output list is left
        // alone.
        searches.push_back({key, filter});
        if (failSearch) return VelkCMDFail(kEVC500, "search refused");
        found = matches;
        return 1;
    }

    std::vector<CVelkCMDBopDBInfo> databases;
    std::map<std::string, std::vector<CVelkCMDBopDataHeader>> records;
    std::vector<CVelkCMDBopDataHeader> matches;
    CVelkCMDBopCustomSetting custom;
    std::string customFor;
    std::vector<std::pair<std::string, BOPFILTERDATA>> searches;
    bool failList = false;
    bool failHeader = false;
    bool failSearch = false;
};

// The update time is fixed, so a test that shows it can expect a constant text.
inline CVelkCMDBopDBInfo BopDatabase(const std::string& key, const std::string& name) {
    CVelkCMDBopDBInfo info;
    info.DatabaseKey = key;
    info.DisplayName = name;
    info.UpdateDate = COleDateTime(2024, 3, 1, 10, 20, 30);
    return info;
}

inline CVelkCMDBopDataHeader BopRecord(const std::string& code) {
    CVelkCMDBopDataHeader record;
    record.KomonsakiCode = code;
    return record;
}

// The registry key is opened if it exists and created otherwise, so repeated calls overwrite the
// mode. A failed assert ends this helper alone; the calling test runs on unless it checks for the
// failure.
inline void SetOemMode(uint32_t mode) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velk\\InstInf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "OEMMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), sizeof(mode)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// A private home with the title, one database the list reads, a logged-in online service
// and a driver for the dialogs.
class WqSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        CWQSettings settings;
        settings.Registry().SetValue("", kTitle, "ProgramTitle");
        settings.SetDefaultServer(kServer);
        settings.SetDefaultDatabase(kDatabase);
        // The helpers below depend on the id in this record, so a derived fixture that overrides
        // SetUp must call this one first.
        database = XqCatalogue::AddDatabase(kServer, kDatabase, "");
    }

    // A data set with its state; the name is stored encoded as the platform keeps it.
    int64_t AddDataSet(const std::string& code, const std::string& name, const std::string& from,
                       const std::string& to, int32_t kubun = 2) {
        XqTestDataSet data;
        data.code = code;
        data.name = name;
        data.from = from;
        data.to = to;
        data.kubun = kubun;
        // The returned key is what SetState, DenyAccess and RemoveDataSet expect.
        return XqTestAddDataSet(database, data);
    }
    // Overwrites all four values together, so pass the current ones for those that should stay. A
    // key without a row changes nothing and is not reported.
    void SetState(int64_t key, const char* comment, int completion, int carryingOut, int readOnly) {
        XqSqliteDb m = XqCatalogue::OpenMaster(database.id);
        XqSqliteStmt st(m.get(),
                        "UPDATE CmDataManage SET Comment = ?1, CompletionFlag = ?2, CarryingOutFlag = ?3, "
                        "ReadOnlyFlag = ?4 WHERE VqDataKey = ?5");
        // A null comment is stored as SQL NULL, which an "Is NULL" filter finds; an empty string
        // is a value and is not found by it.
        if (comment != nullptr) {
            st.BindText(1, comment);
        } else {
            st.BindNull(1);
        }
        st.BindInt(2, completion);
        st.BindInt(3, carryingOut);
        st.BindInt(4, readOnly);
        st.BindInt(5, key);
        st.Step();
    }
    // The denial holds for the current user name alone, as it is at the time of the call.
    void DenyAccess(int64_t key) {
        XqSqliteDb m = XqCatalogue::OpenMaster(database.id);
        XqSqliteStmt st(m.get(), "INSERT INTO XqAccessDenied (VqDataKey, UserName) VALUES (?1, ?2)");
        st.BindInt(1, key);
        st.BindText(2, XqCurrentUserName());
        st.Step();
    }
    // The statement names CmDataManage alone, so a test can have a key in hand whose row there has
    // gone.
    void RemoveDataSet(int64_t key) {
        XqSqliteDb m = XqCatalogue::OpenMaster(database.id);
        XqSqliteStmt st(m.get(), "DELETE FROM CmDataManage WHERE VqDataKey = ?1");
        st.BindInt(1, key);
        st.Step();
    }

    // Members are built from top to bottom and destroyed in reverse: the private home comes first
    // and goes last, and service exists before serviceGuard installs it.
    XqTestHome home;
    XqDatabaseInfo database;
    // Shared with the guard, so a test can change the answers through this pointer while the
    // service is installed.
    std::shared_ptr<WqFakeBopService> service = std::make_shared<WqFakeBopService>();
    ScopedVelkCMDBackend serviceGuard{service};
    ScopedVelkCUALoginState login{VelkCUALoginState{0, 1}};
    ZVUnattended driver{ZVAnswers(), stdout};
    WqBoxRecorder boxes;
};

}  // namespace wq::testing
