/*
 * Exercises CWQRegist against a registry store set up afresh for each test. Most checks write
 * through one CWQRegist and read back through its public getters; where those cannot tell the
 * difference, such as whether a key exists, the tests call the registry API directly. The expected
 * lists are written out here a second time instead of being shared with the implementation, so a
 * change of a default has to be made in both places. The later tests replace, damage or lock the
 * files behind the store and the password and compare the exact messages.
 */
#include "core/CWQRegist.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/OwnerPassword/OwnerPassword.h"
#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/RegistryStoreFaults.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

constexpr const char kHoujin[] = "Environment\\SisanSyurui\\Houjin";
constexpr const char kKojin[] = "Environment\\SisanSyurui\\Kojin";

// One asset-type entry as read back from the registry.
struct Entry {
    std::string code, name;
    uint32_t bunrui, syoukyaku, houhou, jokyaku, zanzon, gendo, sinkoku;
    std::vector<std::string> ratios;  // Hanbaikanrihi, Seizougenka, Eigyougaihiyou: Num, Den
    uint32_t seibutu;
    std::vector<std::string> accounts;  // three debit and the credit account: code, name
};

// The prefix leaves room for one or two digits, so this works for entries 1 to 99: 3 gives #0003
// and 15 gives #0015. Missing values come back as 0 or empty, so a comparison of entries alone
// does not prove that a value was written.
Entry ReadEntry(CWQRegist& r, const std::string& list, int number) {
    std::string s = list + (number < 10 ? "\\#000" : "\\#00") + std::to_string(number);
    Entry e{};
    r.GetValue(s, &e.code, "Code");
    r.GetValue(s, &e.name, "Name");
    r.GetValue(s, &e.bunrui, "SisanBunruiKubun");
    // The tab is part of the stored name; without it the read would find nothing and yield 0.
    r.GetValue(s, &e.syoukyaku, "SyoukyakuKubun\t");
    r.GetValue(s, &e.houhou, "SyoukyakuHouhou");
    r.GetValue(s, &e.jokyaku, "JokyakuHouhou");
    r.GetValue(s, &e.zanzon, "ZanzonWariai");
    r.GetValue(s, &e.gendo, "GendoWariai");
    r.GetValue(s, &e.sinkoku, "SinkokuSyurui");
    // The order has to match kSellingShare, which is compared element by element.
    for (const char* name : {"HanbaikanrihiNum", "HanbaikanrihiDen", "SeizougenkaNum", "SeizougenkaDen",
                             "EigyougaihiyouNum", "EigyougaihiyouDen"}) {
        std::string v;
        r.GetValue(s, &v, name);
        e.ratios.push_back(v);
    }
    r.GetValue(s, &e.seibutu, "SeibutuKubun");
    // Code and name alternate, so index 0 is the first debit code and index 6 the credit code; the
    // tests below use these positions.
    for (const char* name :
         {"HanbaikanrihiKarikatakanzyoukamokuCode", "HanbaikanrihiKarikatakanzyoukamokuName",
          "SeizougenkaKarikatakanzyoukamokuCode", "SeizougenkaKarikatakanzyoukamokuName",
          "EigyougaihiyouKarikatakanzyoukamokuCode", "EigyougaihiyouKarikatakanzyoukamokuName",
          "KasikatakanzyoukamokuCode", "KasikatakanzyoukamokuName"}) {
        std::string v;
        r.GetValue(s, &v, name);
        e.accounts.push_back(v);
    }
    return e;
}

// Gives 0 for a missing value too. Where that matters, the tests ask IsExistValue as well.
uint32_t Dword(CWQRegist& r, const std::string& section, const char* name) {
    uint32_t v = 0;
    r.GetValue(section, &v, name);
    return v;
}

std::string Text(CWQRegist& r, const std::string& section, const char* name) {
    std::string v;
    r.GetValue(section, &v, name);
    return v;
}

// CWQRegist can report on values but not on keys, so the deletion tests open the entry's key by
// its full path. That path contains the settings pair of the fixture.
bool EntryExists(int kind, const char* entry) {
    std::string path = std::string("SOFTWARE\\Velk\\TOLVE\\Wq70\\Environment\\SisanSyurui\\") +
                       (kind == 1 ? "Houjin\\" : "Kojin\\") + entry;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// Has to run before the call under test, because OriginalDefault and InitCheck read the mode when
// they are called. A failed ASSERT here leaves this helper but not the calling test.
void SetOemMode(DWORD mode) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velk\\InstInf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "OEMMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), 4), ERROR_SUCCESS);
    RegCloseKey(key);
}

// Three numerator and denominator pairs: 100/100, 0/100, 0/100.
const std::vector<std::string> kSellingShare = {"000100.00", "000100.00", "000000.00",
                                                "000100.00", "000000.00", "000100.00"};
const std::vector<std::string> kNoShare(6, "000000.00");
// The account values outside mode 2: names are filled in and codes are empty. The last pair is the
// credit account.
const std::vector<std::string> kDepreciationAccounts = {"", "減価償却費", "", "減価償却費",
                                                        "", "減価償却費", "", "減価償却累計額"};
const std::vector<std::string> kNoAccounts(8, "");

// The member order matters: home_ is constructed before regist_ and destroyed after it, so the
// object does not outlive the registry home it works in.
class CWQRegistTest : public ::testing::Test {
protected:
    testing::ScopedRegistryHome home_;
    CWQRegist regist_{"TOLVE", "Wq70", 1};
};

TEST_F(CWQRegistTest, ValuesRoundTripAndMissingOnesReadAsNothing) {
    EXPECT_EQ(Dword(regist_, "Environment", "GetujiHasuuSyori"), 0u);
    EXPECT_EQ(Text(regist_, "Data", "DefSelectServer"), "");
    EXPECT_EQ(regist_.IsExistValue("Data", "DefSelectServer"), 0);

    regist_.SetValue("Data", std::string("サーバー1"), "DefSelectServer");
    regist_.SetValue("WinInf", 1u, "FullMoveMode");
    EXPECT_EQ(regist_.IsExistValue("Data", "DefSelectServer"), 1);
    EXPECT_EQ(Text(regist_, "Data", "DefSelectServer"), "サーバー1");
    EXPECT_EQ(Dword(regist_, "WinInf", "FullMoveMode"), 1u);

    // Another object over the same pair sees them.
    CWQRegist other("TOLVE", "Wq70", 0);
    // The second object uses redirect 0 and the first 1; both reach the same value here.
    EXPECT_EQ(Text(other, "Data", "DefSelectServer"), "サーバー1");
}

TEST_F(CWQRegistTest, AValueOfAnotherTypeRaisesWithSectionAndName) {
    regist_.SetValue("Data", std::string("text"), "OwnerName");
    // Starts at 7 so that the 0 expected at the end proves the getter cleared it before the read
    // failed.
    uint32_t v = 7;
    try {
        regist_.GetValue("Data", &v, "OwnerName");
        FAIL() << "no exception";
    } catch (CWQException& e) {
        // The store is sound in this test, so the message is the plain record and not a text about
        // the settings file. The existence check succeeds first, which is why the trace has a
        // single entry.
        EXPECT_EQ(e.GetMessage(), "[GetValue(KeyName = Data)(ValueName = OwnerName)] ERROR");
        ASSERT_EQ(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).className, "CWQRegist");
        EXPECT_EQ(e.GetTrace(0).function, "GetValue()");
    }
    EXPECT_EQ(v, 0u);
}

TEST_F(CWQRegistTest, AnUnusableSettingsPairRaisesFromTheConstructor) {
    try {
        CWQRegist broken("", "Wq70", 1);
        FAIL() << "no exception";
    } catch (CWQException& e) {
        // The constructor catches its own exception to add the trace entry and passes it on, so
        // the caller sees both the failed step and where it happened.
        EXPECT_EQ(e.GetMessage(), "[Initialize()] ERROR");
        ASSERT_EQ(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).function, "CWQRegist()");
    }
}

TEST_F(CWQRegistTest, OriginalDefaultWritesTheFifteenDefaultEntries) {
    regist_.OriginalDefault(1);
    regist_.OriginalDefault(2);
    // Corporation and individual values have separate columns here, while the implementation keeps
    // them in small arrays; the loop below picks the column by kind.
    struct Row {
        const char* code;
        const char* name;
        uint32_t bunrui, syoukyaku, houhouCorp, houhouIndiv, jokyakuCorp, jokyakuIndiv, zanzon, gendo, sinkoku;
        bool share;
        uint32_t seibutu;
    } rows[] = {
        {"00", "建物", 1, 1, 2, 2, 1, 2, 10, 5, 0, true, 0},
        {"10", "建物附属設備", 1, 1, 1, 2, 1, 2, 10, 5, 1, true, 0},
        {"20", "構築物", 1, 1, 1, 2, 1, 2, 10, 5, 1, true, 0},
        {"30", "船舶", 1, 1, 1, 2, 1, 2, 10, 5, 3, true, 0},
        {"40", "航空機", 1, 1, 1, 2, 1, 2, 10, 5, 4, true, 0},
        {"50", "車両運搬具", 1, 1, 1, 2, 1, 2, 10, 5, 0, true, 0},
        {"60", "工具", 1, 1, 1, 2, 1, 2, 10, 5, 6, true, 0},
        {"70", "器具備品", 1, 1, 1, 2, 1, 2, 10, 5, 6, true, 0},
        {"80", "機械装置", 1, 1, 1, 2, 1, 2, 10, 5, 2, true, 0},
        {"90", "生物", 1, 1, 2, 2, 1, 1, 10, 10, 0, true, 1},
        {"A0", "無形固定資産", 2, 1, 2, 2, 1, 2, 0, 0, 0, true, 0},
        {"B0", "繰延資産", 4, 1, 3, 3, 1, 2, 0, 0, 0, true, 0},
        {"C0", "土地", 1, 2, 0, 0, 0, 0, 0, 0, 0, false, 0},
        {"D0", "非償却資産", 1, 2, 0, 0, 0, 0, 0, 0, 0, false, 0},
        {"##", "一括償却", 1, 1, 0, 0, 0, 0, 0, 0, 0, false, 0},
    };
    for (int kind : {1, 2}) {
        const char* list = kind == 1 ? kHoujin : kKojin;
        EXPECT_EQ(Dword(regist_, list, "Number"), 15u);
        EXPECT_EQ(Dword(regist_, list, "Digit"), 2u);
        // OriginalDefault leaves this state alone; it is created by InitCheck or by the methods
        // that append an entry.
        EXPECT_EQ(regist_.IsExistValue(list, "KeyAddState"), 0);
        for (int i = 0; i < 15; ++i) {
            const Row& r = rows[i];
            SCOPED_TRACE(std::string(r.code) + (kind == 1 ? " corporation" : " individual"));
            // Rows count from 0 and entries from 1, so row 9, code "90", is read from #0010.
            Entry e = ReadEntry(regist_, list, i + 1);
            EXPECT_EQ(e.code, r.code);
            EXPECT_EQ(e.name, r.name);
            EXPECT_EQ(e.bunrui, r.bunrui);
            EXPECT_EQ(e.syoukyaku, r.syoukyaku);
            EXPECT_EQ(e.houhou, kind == 1 ? r.houhouCorp : r.houhouIndiv);
            EXPECT_EQ(e.jokyaku, kind == 1 ? r.jokyakuCorp : r.jokyakuIndiv);
            EXPECT_EQ(e.zanzon, r.zanzon);
            EXPECT_EQ(e.gendo, r.gendo);
            EXPECT_EQ(e.sinkoku, r.sinkoku);
            EXPECT_EQ(e.ratios, r.share ? kSellingShare : kNoShare);
            EXPECT_EQ(e.seibutu, r.seibutu);
            // Depends on the depreciable flag and not on the share: "##" has zero ratios and still
            // gets the depreciation accounts.
            EXPECT_EQ(e.accounts, r.syoukyaku == 1 ? kDepreciationAccounts : kNoAccounts);
        }
    }
    // Every entry holds its 24 values and nothing else; the depreciable flag's name keeps its tab.
    HKEY key = nullptr;
    // Opened directly because the getters cannot count values or reveal surplus ones.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velk\\TOLVE\\Wq70\\Environment\\SisanSyurui\\Houjin\\#0001",
                            0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD values = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    // Nine descriptive values, six ratios, the biological flag and eight account values make 24.
    EXPECT_EQ(values, 24u);
    EXPECT_EQ(RegQueryValueExA(key, "SyoukyakuKubun", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(CWQRegistTest, TheOemEditionGetsAccountCodesOnDepreciableEntries) {
    SetOemMode(2);
    regist_.OriginalDefault(2);
    const std::vector<std::string> withCodes = {"528", "減価償却費", "440", "減価償却費",
                                                "611", "減価償却費", "169", "減価償却累計額"};
    // The codes appear for a depreciable entry in mode 2; entry 13 shows that a non-depreciable
    // one stays empty even in this mode.
    EXPECT_EQ(ReadEntry(regist_, kKojin, 1).accounts, withCodes);   // 00
    EXPECT_EQ(ReadEntry(regist_, kKojin, 13).accounts, kNoAccounts);  // C0, not depreciable
    EXPECT_EQ(ReadEntry(regist_, kKojin, 15).accounts, withCodes);  // ##
}

TEST_F(CWQRegistTest, OriginalDefaultKeepsWhatIsThereAndDeleteSisanSyuruiEmptiesTheList) {
    // Prepares three things to survive OriginalDefault: an edited name inside the default range,
    // an entry beyond its fifteen, and a list state it does not write.
    regist_.SetValue(std::string(kHoujin) + "\\#0003", std::string("自社の構築物"), "Name");
    regist_.SetValue(std::string(kHoujin) + "\\#0017", std::string("17"), "Code");
    regist_.SetValue(kHoujin, 1u, "KeyAddState");
    regist_.OriginalDefault(1);
    Entry third = ReadEntry(regist_, kHoujin, 3);
    // Just the name existed, so it is kept while the code and the percentages are filled in around
    // it.
    EXPECT_EQ(third.name, "自社の構築物");
    EXPECT_EQ(third.code, "20");
    EXPECT_EQ(third.zanzon, 10u);
    EXPECT_EQ(Dword(regist_, kHoujin, "Number"), 15u);
    EXPECT_TRUE(EntryExists(1, "#0017"));  // beyond Number, kept until deleted

    // Fills the second list before the first is deleted, so the check further down can show that
    // the deletion stays within its kind.
    regist_.OriginalDefault(2);
    regist_.DeleteSisanSyurui(1);
    // #0017 lies beyond Number 15 and is removed as well, because the deletion goes by the key
    // names it finds.
    for (const char* entry : {"#0001", "#0003", "#0015", "#0017"}) EXPECT_FALSE(EntryExists(1, entry)) << entry;
    EXPECT_EQ(Dword(regist_, kHoujin, "Number"), 0u);
    EXPECT_EQ(Dword(regist_, kHoujin, "Digit"), 2u);
    EXPECT_EQ(Dword(regist_, kHoujin, "KeyAddState"), 1u);
    EXPECT_TRUE(EntryExists(2, "#0001"));  // the other kind's list is untouched

    // With the old entry gone the create-only defaults apply in full, and the edited name does not
    // come back.
    regist_.OriginalDefault(1);
    EXPECT_EQ(ReadEntry(regist_, kHoujin, 3).name, "構築物");
}

TEST_F(CWQRegistTest, InitCheckOnAFreshInstallationWritesEveryDefault) {
    regist_.InitCheck();
    struct Expected {
        const char* section;
        const char* name;
        uint32_t value;
    } dwords[] = {
        {"Environment", "GetujiHasuuSyori", 5},    {"Environment", "GetugakuSettingWindow", 1},
        {"Environment", "JokyosaimuSettingWindow", 1}, {"Environment", "leasebukkenSettingWindow", 1},
        {"Environment", "UseTanni", 1},            {"Environment", "IkkatuAutoCalc", 0},
        {"WinInf\\WindowSize", "WindowLengthY", 0}, {"WinInf\\WindowSize", "DefWindowSize", 1},
    };
    for (const auto& d : dwords) {
        // Existence and value are checked separately, since a default of 0 would look the same if
        // it had not been written.
        EXPECT_EQ(regist_.IsExistValue(d.section, d.name), 1) << d.name;
        EXPECT_EQ(Dword(regist_, d.section, d.name), d.value) << d.name;
    }
    for (const char* name : {"DefSelectServer", "DefSelectSubDatabase"}) EXPECT_EQ(regist_.IsExistValue("Data", name), 1);
    EXPECT_EQ(regist_.IsExistValue("Environment", "DefPdfFolder"), 1);
    // The installation state is not InitCheck's to create: missing, it means a new
    // installation, so both lists were reset.
    EXPECT_EQ(regist_.IsExistValue("", "InstallState"), 0);
    for (const char* list : {kHoujin, kKojin}) {
        EXPECT_EQ(Dword(regist_, list, "Number"), 15u);
        // InitCheck creates the state as 0 and, on a new installation, returns after the reset,
        // before the steps that would raise it. The "##" entry is there because the defaults
        // include it.
        EXPECT_EQ(Dword(regist_, list, "KeyAddState"), 0u);
        EXPECT_EQ(ReadEntry(regist_, list, 15).code, "##");
    }

    regist_.InitCheckNoRedirection();
    // The value now exists but is still 0, so another InitCheck would again treat the pair as
    // newly installed.
    EXPECT_EQ(regist_.IsExistValue("", "InstallState"), 1);
    EXPECT_EQ(Dword(regist_, "", "InstallState"), 0u);
}

TEST_F(CWQRegistTest, InitCheckRepairsAnInstalledListAndKeepsExistingValues) {
    SetOemMode(2);
    regist_.SetValue("", 1u, "InstallState");
    // 3 is neither the default for mode 2, which is 1, nor the one for other modes, which is 5, so
    // a value written over it would show.
    regist_.SetValue("Environment", 3u, "GetujiHasuuSyori");
    // A corporation list of an older version: two entries without the newer values.
    regist_.SetValue(kHoujin, 2u, "Number");
    regist_.SetValue(kHoujin, 2u, "Digit");
    regist_.SetValue(std::string(kHoujin) + "\\#0001", std::string("00"), "Code");
    regist_.SetValue(std::string(kHoujin) + "\\#0001", 1u, "SyoukyakuKubun\t");
    regist_.SetValue(std::string(kHoujin) + "\\#0002", std::string("C0"), "Code");
    regist_.SetValue(std::string(kHoujin) + "\\#0002", 2u, "SyoukyakuKubun\t");
    // A code entered by hand on a non-depreciable entry, whose default would be empty.
    regist_.SetValue(std::string(kHoujin) + "\\#0002", std::string("999"), "KasikatakanzyoukamokuCode");

    regist_.InitCheck();

    EXPECT_EQ(Dword(regist_, "Environment", "GetujiHasuuSyori"), 3u);
    // Two entries were there; "90" is appended as #0003 and "##" as #0004, which also takes
    // KeyAddState from 0 through 1 to 2.
    EXPECT_EQ(Dword(regist_, kHoujin, "Number"), 4u);
    EXPECT_EQ(Dword(regist_, kHoujin, "KeyAddState"), 2u);
    Entry first = ReadEntry(regist_, kHoujin, 1);
    EXPECT_EQ(first.seibutu, 0u);
    EXPECT_EQ(first.accounts, (std::vector<std::string>{"528", "減価償却費", "440", "減価償却費", "611", "減価償却費",
                                                        "169", "減価償却累計額"}));
    Entry land = ReadEntry(regist_, kHoujin, 2);
    // The seven missing account values are created empty because the entry's flag is 2, and the
    // one entered by hand stays.
    EXPECT_EQ(land.accounts, (std::vector<std::string>{"", "", "", "", "", "", "999", ""}));
    Entry biological = ReadEntry(regist_, kHoujin, 3);
    EXPECT_EQ(biological.code, "90");
    EXPECT_EQ(biological.seibutu, 1u);
    // 10 comes from the "90" row, where other tangible depreciable assets have 5, so the right row
    // was used.
    EXPECT_EQ(biological.gendo, 10u);
    Entry lumpSum = ReadEntry(regist_, kHoujin, 4);
    EXPECT_EQ(lumpSum.code, "##");
    EXPECT_EQ(lumpSum.ratios, kNoShare);
    EXPECT_EQ(lumpSum.accounts[6], "169");
    // The individuals' list had no entries: it holds the defaults now.
    EXPECT_EQ(Dword(regist_, kKojin, "Number"), 15u);

    // A second run finds nothing to add.
    regist_.InitCheck();
    // KeyAddState is 2 by now, which by itself blocks both append steps.
    EXPECT_EQ(Dword(regist_, kHoujin, "Number"), 4u);
}

TEST_F(CWQRegistTest, TheDataServerProductCountsAsInstalledOnlyWithAProductCode) {
    EXPECT_EQ(regist_.IsKivoInstall(), 0);
    // Writes under the pair that IsKivoInstall looks up with its own component, so regist_ sees
    // the change although it belongs to another pair.
    CWQRegist krel("KREL", "Krel", 1);
    krel.SetValue("", std::string(), "ZoltProductCode");
    // The value exists now but is empty, which still counts as not installed.
    EXPECT_EQ(regist_.IsKivoInstall(), 0);
    krel.SetValue("", std::string("ZX-01"), "ZoltProductCode");
    EXPECT_EQ(regist_.IsKivoInstall(), 1);
}

TEST_F(CWQRegistTest, ThePasswordComesFromItsPrivateFileOnly) {
    ASSERT_TRUE(WriteOwnerPassword("pw-of-owner"));
    std::string password;
    EXPECT_EQ(regist_.GetPassword(&password), 1);
    EXPECT_EQ(password, "pw-of-owner");

    // Changes nothing but the mode: the same file that was accepted above is refused once its
    // group may read it.
    ASSERT_EQ(::chmod(OwnerPasswordPath().c_str(), 0640), 0);
    try {
        regist_.GetPassword(&password);
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "所有者パスワードのファイル " + OwnerPasswordPath().string() +
                                      " は所有者以外も読み書きできるモード 640 です。モードを 600 にしてください。");
        EXPECT_EQ(e.GetTrace(0).function, "GetPassword()");
    }
}

TEST_F(CWQRegistTest, ARefusedPasswordFileIsNamedWithWhatIsWrongWithIt) {
    const std::string path = OwnerPasswordPath().string();
    const std::string file = "所有者パスワードのファイル " + path;
    // Sets mode 600 after writing, so the cases about content fail because of the content. The
    // cases about permissions change the mode again afterwards.
    auto write = [&](const std::string& bytes) {
        testing::WriteBytes(path, bytes);
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    };
    // Each case builds one unacceptable file and gives the exact message. Byte positions count
    // from 1: in the case with two lines the first word has five letters, so the line break after
    // it is reported as byte 6.
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string message;
    } cases[] = {
        {"readable by the group", [&] { write("pw"); ::chmod(path.c_str(), 0640); },
         file + " は所有者以外も読み書きできるモード 640 です。モードを 600 にしてください。"},
        {"writable by everyone", [&] { write("pw"); ::chmod(path.c_str(), 0602); },
         file + " は所有者以外も読み書きできるモード 602 です。モードを 600 にしてください。"},
        {"a folder", [&] { std::filesystem::create_directory(path); }, file + " は通常のファイルではありません。"},
        {"a pipe", [&] { ::mkfifo(path.c_str(), 0600); }, file + " は通常のファイルではありません。"},
        {"a link", [&] {
             // The target is an acceptable file with mode 600, so what gets refused is the link
             // itself.
             write("pw");
             std::filesystem::rename(path, path + ".real");
             std::filesystem::create_symlink(path + ".real", path);
         },
         file + " はシンボリックリンクです。リンク先ではなく、ファイルそのものを置いてください。"},
        {"binary bytes", [&] { write(std::string("\x9F\x00\x13\xFE", 4)); },
         file + " にパスワードとして読めない内容があります（1 バイト目）。制御文字や UTF-8 でないバイトは使えません。"},
        {"two lines", [&] { write("first\nsecond\n"); },
         file + " にパスワードとして読めない内容があります（6 バイト目）。制御文字や UTF-8 でないバイトは使えません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears the folder case. The link's target lies under a second name and
        // is removed separately, so the cases do not affect one another.
        std::filesystem::remove_all(path);
        std::filesystem::remove(path + ".real");
        c.make();
        // A nonempty start value shows that a refused file leaves the caller with an empty
        // password and not with the previous one.
        std::string password = "stale";
        try {
            regist_.GetPassword(&password);
            ADD_FAILURE() << "the file should have been refused";
        } catch (CWQException& e) {
            EXPECT_EQ(e.GetMessage(), c.message);
        }
        EXPECT_EQ(password, "");
    }

    // An editor's line ends, one or several, are no part of the password.
    std::filesystem::remove_all(path);
    // Line ends at the end of the file are dropped, however many there are, whereas the case with
    // two lines shows that a break inside the text is refused. Characters outside ASCII are
    // allowed as long as they are UTF-8.
    write("s3cret-所有者\r\n\n");
    std::string password;
    EXPECT_EQ(regist_.GetPassword(&password), 1);
    EXPECT_EQ(password, "s3cret-所有者");
}

TEST_F(CWQRegistTest, ADamagedStoreStopsTheRunSayingWhichFileIsDamaged) {
    const std::string whole = testing::WholeStoreBytes();
    ASSERT_FALSE(whole.empty());
    // Two kinds of damage: a real store cut off in the middle, and 8192 bytes that were no store
    // to begin with.
    const std::string cases[] = {whole.substr(0, whole.size() / 2), std::string(8192, '\xA5')};
    for (const std::string& bytes : cases) {
        testing::ScopedRegistryHome home;
        const auto file = home.Dir() / "registry.db";
        // The damaged file is in place before the object is made. The constructor is outside the
        // try block, so it has to succeed on such a store; the error belongs to the first access.
        testing::WriteBytes(file, bytes);
        const std::string damaged = "設定ファイル " + file.string() + " が壊れているため、読み書きできません。";
        CWQRegist regist("TOLVE", "Wq70", 1);
        // Takes a different route each time: a getter, the existence check itself, the separate
        // component of IsKivoInstall, and a write. All of them must name the damaged file instead
        // of reporting a missing value.
        std::vector<std::function<void()>> calls = {
            [&] { Text(regist, "Data", "DefSelectServer"); },
            [&] { regist.IsExistValue("Data", "DefSelectDatabase"); },
            [&] { regist.IsKivoInstall(); },
            [&] { regist.SetValue("Data", std::string("x"), "DefSelectServer"); },
        };
        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            try {
                calls[i]();
                ADD_FAILURE() << "a damaged store should stop the call";
            } catch (CWQException& e) {
                EXPECT_EQ(e.GetMessage(), damaged);
            }
        }
    }
}

TEST_F(CWQRegistTest, AStoreAnotherProcessHoldsIsReadButNotWrittenAndSaysSo) {
    testing::ScopedRegistryHome home;
    CWQRegist regist("TOLVE", "Wq70", 1);
    // Written before the store is held, so there is something to read while it is locked.
    regist.SetValue("Data", std::string("サーバー1"), "DefSelectServer");
    testing::RegistryStoreHolder holder(home.Dir());
    ASSERT_TRUE(holder.Holding());

    // Reading goes on while the other holder is active; just the write below is refused.
    EXPECT_EQ(Text(regist, "Data", "DefSelectServer"), "サーバー1");
    try {
        regist.SetValue("Data", std::string("サーバー2"), "DefSelectServer");
        ADD_FAILURE() << "the write should have failed";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "設定ファイル " + (home.Dir() / "registry.db").string() +
                                      " は他のプロセスが使用中です。そのプロセスが終わってから、もう一度実行してください。");
    }
    // The same object can write again after the release, so the earlier failure leaves no lasting
    // state in it.
    holder.Release();
    regist.SetValue("Data", std::string("サーバー2"), "DefSelectServer");
    EXPECT_EQ(Text(regist, "Data", "DefSelectServer"), "サーバー2");
}

TEST_F(CWQRegistTest, TheProgramTitleIsEmptyUntilSet) {
    // A missing title gives an empty text and no exception. The title set next is found at once,
    // because each call looks it up with a new component.
    EXPECT_EQ(regist_.GetProgramTitle(), "");
    regist_.SetValue("", std::string("題名"), "ProgramTitle");
    EXPECT_EQ(regist_.GetProgramTitle(), "題名");
}

}  // namespace
}  // namespace wq
