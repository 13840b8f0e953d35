// The program's registry settings and the asset-type default lists. Ratios are texts of
// the form "000100.00" (six integer digits, two decimals); residual and limit ratios are
// percent.
#include "core/CWQRegist.h"

#include <algorithm>
#include <vector>

#include "text/WqFormat.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/WinRegistry/RegistryStoreCheck.h"

namespace wq {
namespace {

constexpr const char kRoot[] = "";
constexpr const char kData[] = "Data";
constexpr const char kEnvironment[] = "Environment";
constexpr const char kWindowSize[] = "WinInf\\WindowSize";
// Both list paths sit below kEnvironment. DeleteSisanSyurui spells the same paths out again as
// part of a full registry path, so a change here has to be made there too.
constexpr const char kCorporationList[] = "Environment\\SisanSyurui\\Houjin";
constexpr const char kIndividualList[] = "Environment\\SisanSyurui\\Kojin";

// The tab belongs to the name: every reader and writer of the lists uses it as is.
constexpr const char kSyoukyakuKubun[] = "SyoukyakuKubun\t";

// Entries are named "#0001" to "#9999"; a longer number could never be deleted again.
constexpr uint32_t kMaxEntries = 9999;

// The edition whose default accounts carry codes.
constexpr int kOemModeWithAccountCodes = 2;

constexpr const char kDepreciationExpense[] = "減価償却費";
constexpr const char kAccumulatedDepreciation[] = "減価償却累計額";

// One row of the built-in list. The two-element arrays are indexed by business kind, 0 for
// corporations and 1 for individuals; the other columns are shared by both kinds. WriteEntry turns
// a row into registry values.
struct DefaultEntry {
    const char* code;
    const char* name;
    uint32_t bunrui;      // SisanBunruiKubun: 1 tangible, 2 intangible, 4 deferred charges
    uint32_t syoukyaku;   // 1 depreciable, 2 not
    uint32_t houhou[2];   // SyoukyakuHouhou: corporation, individual
    uint32_t jokyaku[2];  // JokyakuHouhou: corporation, individual
    uint32_t zanzon;      // residual value, percent
    uint32_t gendo;       // depreciation limit, percent
    uint32_t sinkoku;     // asset kind of the local tax declaration
    bool sellingShare;    // everything charged to selling and administrative expenses
    uint32_t seibutu;     // 1 biological assets
};

// A depreciable entry books to the depreciation accounts, a non-depreciable one to none.
const DefaultEntry kDefaults[] = {
    {"00", "建物", 1, 1, {2, 2}, {1, 2}, 10, 5, 0, true, 0},
    {"10", "建物附属設備", 1, 1, {1, 2}, {1, 2}, 10, 5, 1, true, 0},
    {"20", "構築物", 1, 1, {1, 2}, {1, 2}, 10, 5, 1, true, 0},
    {"30", "船舶", 1, 1, {1, 2}, {1, 2}, 10, 5, 3, true, 0},
    {"40", "航空機", 1, 1, {1, 2}, {1, 2}, 10, 5, 4, true, 0},
    {"50", "車両運搬具", 1, 1, {1, 2}, {1, 2}, 10, 5, 0, true, 0},
    {"60", "工具", 1, 1, {1, 2}, {1, 2}, 10, 5, 6, true, 0},
    {"70", "器具備品", 1, 1, {1, 2}, {1, 2}, 10, 5, 6, true, 0},
    {"80", "機械装置", 1, 1, {1, 2}, {1, 2}, 10, 5, 2, true, 0},
    {"90", "生物", 1, 1, {2, 2}, {1, 1}, 10, 10, 0, true, 1},
    {"A0", "無形固定資産", 2, 1, {2, 2}, {1, 2}, 0, 0, 0, true, 0},
    {"B0", "繰延資産", 4, 1, {3, 3}, {1, 2}, 0, 0, 0, true, 0},
    {"C0", "土地", 1, 2, {0, 0}, {0, 0}, 0, 0, 0, false, 0},
    {"D0", "非償却資産", 1, 2, {0, 0}, {0, 0}, 0, 0, 0, false, 0},
    {"##", "一括償却", 1, 1, {0, 0}, {0, 0}, 0, 0, 0, false, 0},
};
// Zero-based positions in kDefaults of the rows "90" and "##", which the two add methods append to
// older lists. Inserting or moving a row means adjusting both; in a full default list these rows
// become entries #0010 and #0015.
constexpr size_t kBiologicalEntry = 9;
constexpr size_t kLumpSumEntry = 14;

// Numerator and denominator names alternate, and kSellingShareRatios is read with the same index,
// so the two arrays must keep the same order and length.
constexpr const char* kRatioNames[6] = {"HanbaikanrihiNum",  "HanbaikanrihiDen",  "SeizougenkaNum",
                                        "SeizougenkaDen",    "EigyougaihiyouNum", "EigyougaihiyouDen"};
// Read in pairs this is 100/100, 0/100 and 0/100: the whole amount goes to the first expense
// class, and the other two keep a denominator of 100.
constexpr const char* kSellingShareRatios[6] = {"000100.00", "000100.00", "000000.00",
                                                "000100.00", "000000.00", "000100.00"};
// Used for all six values of a row without sellingShare, so there the denominators are zero as
// well, unlike in the table above.
constexpr const char kNoRatio[] = "000000.00";

// codeName and nameName are names of registry values; name and oemCode are the texts stored under
// them.
struct Account {
    const char* codeName;
    const char* nameName;
    const char* name;
    const char* oemCode;
};
// The first three are the debit accounts for depreciation expense, one per expense class in the
// order of kRatioNames; the last is the credit account for accumulated depreciation.
constexpr Account kAccounts[4] = {
    {"HanbaikanrihiKarikatakanzyoukamokuCode", "HanbaikanrihiKarikatakanzyoukamokuName", kDepreciationExpense, "528"},
    {"SeizougenkaKarikatakanzyoukamokuCode", "SeizougenkaKarikatakanzyoukamokuName", kDepreciationExpense, "440"},
    {"EigyougaihiyouKarikatakanzyoukamokuCode", "EigyougaihiyouKarikatakanzyoukamokuName", kDepreciationExpense,
     "611"},
    {"KasikatakanzyoukamokuCode", "KasikatakanzyoukamokuName", kAccumulatedDepreciation, "169"},
};

// InitCheck creates each of these with 1 under kEnvironment when it is missing.
constexpr const char* kSettingWindows[] = {
    "GetugakuSettingWindow",       "YotiehyouSettingWindow",        "KicyuusyutokuSettingWindow",
    "KicyuujyokyakuSettingWindow", "GensonsisanSettingWindow",      "ShougakuSettingWindow",
    "DaicyouSettingWindow",        "BeppyouSettingWindow",          "KojinSettingWindow",
    "IkkatuSettingWindow",         "GetujileaseryouSettingWindow",  "leasebukkenSettingWindow",
    "GetujileasehaifuSettingWindow", "JokyosaimuSettingWindow",
};
constexpr const char* kEnvironmentSwitchesOn[] = {"SisanCodeAutoInput", "UseBunkatuCode", "UseKouzou", "UseSaimoku",
                                                  "UseTanni"};
constexpr const char* kEnvironmentTexts[] = {"ExportFolder",    "ZeirishiName1",     "ZeirishiName2",
                                             "ZeirishiTel1",    "ZeirishiTel2",      "ZeirishiTel3",
                                             "ZeirishiRiyoshaID", "DefPdfFolder"};
constexpr const char* kDataTexts[] = {"DefSelectServer", "DefSelectDatabase", "DefSelectSubServer",
                                      "DefSelectSubDatabase"};
constexpr const char* kWindowZeros[] = {"WindowPositionX", "WindowPositionY", "WindowLengthX", "WindowLengthY"};

// The list section of a business kind; every kind but 1 is the individuals' list.
std::string ListSection(int kind) { return kind == 1 ? kCorporationList : kIndividualList; }

// The number is padded to four digits: kind 1 and number 3 give
// Environment\SisanSyurui\Houjin\#0003. EntryNumber accepts just this form, so the two must change
// together.
std::string EntrySection(int kind, uint32_t number) { return ListSection(kind) + Format("\\#%04d", number); }

// The entry number of a sub-key named "#0001" to "#9999", else 0.
uint32_t EntryNumber(const std::string& name) {
    // The length test comes first, so the fixed indexes below stay inside the name.
    if (name.size() != 5 || name[0] != '#') return 0;
    uint32_t number = 0;
    for (size_t i = 1; i < 5; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        // Builds the decimal value digit by digit: "#0017" goes through 0, 0, 1 and 17. "#0000"
        // ends at 0 and therefore counts as no entry, like a malformed name.
        number = number * 10 + static_cast<uint32_t>(name[i] - '0');
    }
    return number;
}

// The store's own account of a failure when it has one: which file, and what is wrong
// with it, instead of the component's bare record.
std::string FailureText(const std::string& record, RegistryUse use) {
    // The store is examined after the failed call, so the usual path pays nothing for it. With a
    // sound store the problem text is empty and the caller's record, with section and value name,
    // is what gets raised.
    std::string problem = CheckRegistryStore(use);
    return problem.empty() ? record : problem;
}

// Returns an empty pointer instead of raising, because its callers differ: the constructor and
// IsKivoInstall throw, while GetProgramTitle answers with an empty title. The cast relies on
// CIDRKEY_REGKEY yielding a CVelkRegKey.
TarnPtr<CVelkRegKey> NewComponent() {
    CTarnBaseClass* object = nullptr;
    if (!VelkRegKeyCreateInstance(CIDRKEY_REGKEY, &object) || !object) return TarnPtr<CVelkRegKey>();
    return TarnPtr<CVelkRegKey>(static_cast<CVelkRegKey*>(object));
}

}  // namespace

// Sets up two separate objects. regKey_ works relative to the settings pair and follows the
// caller's redirect choice; key_ takes full paths, has redirection switched off, and serves
// DeleteSisanSyurui. If a step fails, the exception leaves the constructor with "CWQRegist()" in
// its trace and no object exists.
CWQRegist::CWQRegist(const std::string& productKey, const std::string& programKey, int redirect)
    : productKey_(productKey), programKey_(programKey) {
    WQ_TRY {
        regKey_ = NewComponent();
        if (!regKey_) throw CreateException("[CreateInstance()] ERROR");
        if (!regKey_->Initialize(0, productKey_.c_str(), programKey_.c_str(), redirect))
            throw CreateException("[Initialize()] ERROR");
        CTarnBaseClass* object = nullptr;
        if (!TarnRegKeyCreateInstance(CIDTREGKEY_KEY1, &object) || !object)
            throw CreateException("[CreateInstance()] ERROR");
        key_.reset(static_cast<CTarnRegKey1*>(object));
        key_->EnableKeyRedirection(0);
    }
    WQ_CATCH("CWQRegist()")
}

CWQRegist::~CWQRegist() = default;

// The result is zeroed before anything can fail, and the component reads into a local, so the
// caller holds 0 both for a missing value and after an exception. A value that exists but cannot
// be read as a number raises.
void CWQRegist::GetValue(const std::string& section, uint32_t* value, const std::string& name) {
    WQ_TRY {
        *value = 0;
        if (IsExistValue(section, name) == 0) return;
        DWORD read = 0;
        if (!regKey_->GetValue(section.c_str(), read, name.c_str()))
            throw CreateException(
                FailureText(Format("[GetValue(KeyName = %s)(ValueName = %s)] ERROR", section, name), RegistryUse::Read));
        *value = read;
    }
    WQ_CATCH("GetValue()")
}

// Follows the numeric overload, except that the component writes straight into the caller's string
// after it has been cleared.
void CWQRegist::GetValue(const std::string& section, std::string* value, const std::string& name) {
    WQ_TRY {
        value->clear();
        if (IsExistValue(section, name) == 0) return;
        if (!regKey_->GetValue(section.c_str(), *value, name.c_str()))
            throw CreateException(
                FailureText(Format("[GetValue(KeyName = %s)(ValueName = %s)] ERROR", section, name), RegistryUse::Read));
    }
    WQ_CATCH("GetValue()")
}

// Failures are looked up with RegistryUse::Write, since a store can be readable and still refuse
// writing, for instance while another process holds it.
void CWQRegist::SetValue(const std::string& section, const std::string& value, const std::string& name) {
    WQ_TRY {
        if (!regKey_->SetValue(section.c_str(), value.c_str(), name.c_str()))
            throw CreateException(
                FailureText(Format("[SetValue(KeyName = %s)(ValueName = %s)] ERROR", section, name), RegistryUse::Write));
    }
    WQ_CATCH("SetValue()")
}

void CWQRegist::SetValue(const std::string& section, uint32_t value, const std::string& name) {
    WQ_TRY {
        if (!regKey_->SetValue(section.c_str(), DWORD{value}, name.c_str()))
            throw CreateException(
                FailureText(Format("[SetValue(KeyName = %s)(ValueName = %s)] ERROR", section, name), RegistryUse::Write));
    }
    WQ_CATCH("SetValue()")
}

// Has three outcomes: 1 for present, 0 for absent, and an exception when the store itself cannot
// be read. The getters and _CheckCreateValue depend on the third one, since otherwise a damaged
// store would look like a set of missing values. The store check runs just on a miss.
int CWQRegist::IsExistValue(const std::string& section, const std::string& name) {
    WQ_TRY {
        if (regKey_->ExistsValue(section.c_str(), name.c_str())) return 1;
        // A value that is not there and a store that cannot be read look alike to the
        // component; only the first may read as 0 or "".
        if (std::string problem = CheckRegistryStore(RegistryUse::Read); !problem.empty())
            throw CreateException(problem);
        return 0;
    }
    WQ_CATCH("IsExistValue()")
}

// A nonzero result is handed back as the component gave it; 0 becomes an exception, so a caller
// that gets a return value has a password.
int CWQRegist::GetPassword(std::string* password) {
    WQ_TRY {
        int result = regKey_->GetPassword(*password);
        if (result == 0) {
            // The component's message says which file was refused and why, so it is preferred; the
            // bare record stands in when there is none.
            const std::string& why = regKey_->GetTarnErrorInfo().message;
            throw CreateException(why.empty() ? std::string("[GetPassword] ERROR") : why);
        }
        return result;
    }
    WQ_CATCH("GetPassword()")
}

// Looks under a different settings pair, so it uses a component of its own and leaves regKey_
// bound to this object's pair. The product counts as installed if its code can be read and is not
// empty; a code that exists but fails to read gives 0.
int CWQRegist::IsKivoInstall() {
    WQ_TRY {
        auto krel = NewComponent();
        if (!krel) throw CreateException("[KrelCreateInstance()] ERROR");
        if (!krel->Initialize(0, "KREL", "Krel", 1)) throw CreateException("[KrelInitialize()] ERROR");
        std::string code;
        if (!krel->ExistsValue(kRoot, "ZoltProductCode")) {
            // The same distinction as in IsExistValue, repeated here because that method asks
            // regKey_, not this component.
            if (std::string problem = CheckRegistryStore(RegistryUse::Read); !problem.empty())
                throw CreateException(problem);
            return 0;
        }
        return krel->GetValue(kRoot, code, "ZoltProductCode") && !code.empty() ? 1 : 0;
    }
    WQ_CATCH("IsKivoInstall()")
}

// Removes the entries and sets Number to 0, but leaves Digit and KeyAddState as they were. The
// names are collected and the list key is closed before the first deletion, so the enumeration
// does not run over a changing key. Going by names instead of by Number also removes entries
// beyond the count.
void CWQRegist::DeleteSisanSyurui(int kind) {
    WQ_TRY {
        // The entries are deleted by their full path with the key object, so they go even
        // where the component would be redirected. Only existing entries "#0001" to
        // "#9999" are visited; a missing one would cost a registry call and change nothing.
        std::string list = CVelkOEMInfo::GetRegRootKey() + '\\' + productKey_ + '\\' + programKey_ +
                           "\\Environment\\SisanSyurui" + (kind == 1 ? "\\Houjin" : "\\Kojin");
        std::vector<std::string> names;
        if (key_->OpenKey(HKEY_LOCAL_MACHINE, list.c_str(), 0)) key_->GetSubKeyNames(names);
        key_->CloseKey();
        for (const auto& name : names) {
            // Sub-keys with other names are not list entries and stay.
            if (EntryNumber(name) == 0) continue;
            key_->DeleteKey(HKEY_LOCAL_MACHINE, (list + '\\' + name).c_str(), 1);
        }
        SetValue(ListSection(kind), 0u, "Number");
    }
    WQ_CATCH("DeleteSisanSyurui()")
}

// Writes all eight account values even for a non-depreciable entry, where they are empty, so that
// every entry has the same set of names. In mode 2 a depreciable entry gets code "528" with its
// account name for the first account; in other modes the name is the same and the code is empty.
void CWQRegist::WriteAccounts(const std::string& section, bool depreciable, int oemMode, bool overwrite) {
    for (const auto& account : kAccounts) {
        std::string code = depreciable && oemMode == kOemModeWithAccountCodes ? account.oemCode : "";
        std::string name = depreciable ? account.name : "";
        // Creating keeps what a user has already entered; overwriting replaces it. Code and name
        // are checked separately, so an entry may keep its own code and still receive the default
        // name.
        if (overwrite) {
            SetValue(section, code, account.codeName);
            SetValue(section, name, account.nameName);
        } else {
            _CheckCreateValue(section, code, account.codeName);
            _CheckCreateValue(section, name, account.nameName);
        }
    }
}

// Writes the 24 values of one entry: nine describing the asset type, six ratios, the biological
// flag and eight account values. defaultIndex must be a valid index of kDefaults; it is not
// checked here.
void CWQRegist::WriteEntry(const std::string& section, size_t defaultIndex, int kind, int oemMode, bool overwrite) {
    const DefaultEntry& e = kDefaults[defaultIndex];
    // Chooses the column of the two-element arrays: row "10" has houhou {1, 2}, so a corporation
    // gets 1 and an individual 2.
    size_t k = kind == 1 ? 0 : 1;
    auto text = [&](const std::string& value, const char* name) {
        if (overwrite) SetValue(section, value, name);
        else _CheckCreateValue(section, value, name);
    };
    auto number = [&](uint32_t value, const char* name) {
        if (overwrite) SetValue(section, value, name);
        else _CheckCreateValue(section, value, name);
    };
    text(e.code, "Code");
    text(e.name, "Name");
    number(e.bunrui, "SisanBunruiKubun");
    number(e.syoukyaku, kSyoukyakuKubun);
    number(e.houhou[k], "SyoukyakuHouhou");
    number(e.jokyaku[k], "JokyakuHouhou");
    number(e.zanzon, "ZanzonWariai");
    number(e.gendo, "GendoWariai");
    number(e.sinkoku, "SinkokuSyurui");
    for (size_t i = 0; i < 6; ++i) text(e.sellingShare ? kSellingShareRatios[i] : kNoRatio, kRatioNames[i]);
    number(e.seibutu, "SeibutuKubun");
    WriteAccounts(section, e.syoukyaku == 1, oemMode, overwrite);
}

// Entries are create-only, so values already present survive, but Number and Digit are set
// regardless. A list that had 17 entries keeps #0016 and #0017 in the store while Number says 15.
// KeyAddState is not touched.
void CWQRegist::OriginalDefault(int kind) {
    WQ_TRY {
        if (kind != 1 && kind != 2) return;
        int oemMode = CVelkOEMInfo::GetOEMMode();
        for (size_t i = 0; i < std::size(kDefaults); ++i)
            WriteEntry(EntrySection(kind, static_cast<uint32_t>(i + 1)), i, kind, oemMode, false);
        SetValue(ListSection(kind), static_cast<uint32_t>(std::size(kDefaults)), "Number");
        SetValue(ListSection(kind), 2u, "Digit");
    }
    WQ_CATCH("OriginalDefault()")
}

// Appends after the last counted entry, with Number 2 giving #0003. The entry is written before
// Number is raised, so an interruption leaves an uncounted entry, not a count that points at
// nothing. KeyAddState becomes state + 1, recording the step as done. Values already in that slot
// are kept.
void CWQRegist::SisanSyuruiAdd(int kind, int state) {
    WQ_TRY {
        if (kind != 1 && kind != 2) return;
        uint32_t number = 0;
        GetValue(ListSection(kind), &number, "Number");
        ++number;
        WriteEntry(EntrySection(kind, number), kBiologicalEntry, kind, CVelkOEMInfo::GetOEMMode(), false);
        SetValue(ListSection(kind), number, "Number");
        SetValue(ListSection(kind), static_cast<uint32_t>(state + 1), "KeyAddState");
    }
    WQ_CATCH("SisanSyuruiAdd()")
}

// Same steps for the "##" row, but overwriting: whatever a former entry left in the new slot is
// replaced by the defaults.
void CWQRegist::SisanSyuruiAdd2(int kind, int state) {
    WQ_TRY {
        if (kind != 1 && kind != 2) return;
        uint32_t number = 0;
        GetValue(ListSection(kind), &number, "Number");
        ++number;
        WriteEntry(EntrySection(kind, number), kLumpSumEntry, kind, CVelkOEMInfo::GetOEMMode(), true);
        SetValue(ListSection(kind), number, "Number");
        SetValue(ListSection(kind), static_cast<uint32_t>(state + 1), "KeyAddState");
    }
    WQ_CATCH("SisanSyuruiAdd2()")
}

// Scans the entries from 1 to Number and stops at the first match. A gap in the numbering reads as
// an empty code and does not end the search.
int CWQRegist::_IsSisanSyuruiCode(int kind, const std::string& code) {
    uint32_t number = 0;
    GetValue(ListSection(kind), &number, "Number");
    // A count beyond what entry names can hold is not walked to its end.
    number = std::min(number, kMaxEntries);
    for (uint32_t i = 1; i <= number; ++i) {
        std::string entryCode;
        GetValue(EntrySection(kind, i), &entryCode, "Code");
        if (entryCode == code) return 1;
    }
    return 0;
}

// The deletion has to come first: OriginalDefault fills in just what is missing, so without it
// edited values would survive the reset.
void CWQRegist::ResetList(int kind) {
    DeleteSisanSyurui(kind);
    OriginalDefault(kind);
}

// Works in two stages. The general settings are created with the redirect setting the object
// currently has; then regKey_ is initialized again without redirection for the installation state
// and the lists. It stays that way afterwards, so later calls on this object no longer follow
// redirection.
void CWQRegist::InitCheck() {
    WQ_TRY {
        int oemMode = CVelkOEMInfo::GetOEMMode();
        for (const char* name : kDataTexts) _CheckCreateValue(kData, std::string(), name);
        _CheckCreateValue(kEnvironment, oemMode == 2 ? 1u : 5u, "GetujiHasuuSyori");
        for (const char* name : kSettingWindows) _CheckCreateValue(kEnvironment, 1u, name);
        for (const char* name : kEnvironmentSwitchesOn) _CheckCreateValue(kEnvironment, 1u, name);
        _CheckCreateValue(kEnvironment, 0u, "IkkatuAutoCalc");
        for (const char* name : kEnvironmentTexts) _CheckCreateValue(kEnvironment, std::string(), name);
        for (const char* name : kWindowZeros) _CheckCreateValue(kWindowSize, 0u, name);
        _CheckCreateValue(kWindowSize, 1u, "DefWindowSize");
        for (int kind : {1, 2}) {
            // These exist before the lists are examined, so an installed pair without a list shows
            // Number 0 below and receives the defaults.
            _CheckCreateValue(ListSection(kind), 0u, "Number");
            _CheckCreateValue(ListSection(kind), 2u, "Digit");
            _CheckCreateValue(ListSection(kind), 0u, "KeyAddState");
        }

        // The installation state and the lists are the pair's own, never a redirected copy.
        if (!regKey_->Initialize(0, productKey_.c_str(), programKey_.c_str(), 0))
            throw CreateException("[Initialize()] ERROR");
        uint32_t installState = 0;
        GetValue(kRoot, &installState, "InstallState");
        if (installState == 0) {
            // A missing or zero InstallState means a new installation: both lists are rebuilt and
            // earlier edits are lost. This method does not set the state, so that repeats on each
            // run until it is nonzero.
            ResetList(1);
            ResetList(2);
            return;
        }
        for (int kind : {1, 2}) {
            std::string list = ListSection(kind);
            uint32_t number = 0;
            GetValue(list, &number, "Number");
            // The defaults already contain "90" and "##", so the repair and append steps are
            // skipped for a list that was just rebuilt.
            if (number == 0) {
                ResetList(kind);
                continue;
            }
            number = std::min(number, kMaxEntries);
            for (uint32_t i = 1; i <= number; ++i) {
                std::string entry = EntrySection(kind, i);
                // Supplies a value older entries may lack; an existing 1 is kept.
                _CheckCreateValue(entry, 0u, "SeibutuKubun");
                uint32_t syoukyaku = 0;
                GetValue(entry, &syoukyaku, kSyoukyakuKubun);
                // Tests for "not 2" where WriteEntry tests for 1: an entry whose flag is missing
                // reads as 0 and is given the depreciation accounts. Existing account values are
                // kept.
                WriteAccounts(entry, syoukyaku != 2, oemMode, false);
            }
            uint32_t keyAddState = 0, digit = 0;
            GetValue(list, &keyAddState, "KeyAddState");
            GetValue(list, &digit, "Digit");
            // Takes a list with Number 2, Digit 2, KeyAddState 0 and codes "00" and "C0": "90"
            // becomes #0003 and the state 1, then "##" becomes #0004 and the state 2. From then on
            // the state blocks both steps, even if the user deletes an entry. The code search
            // prevents duplicates in lists built from the defaults, whose state may still be 0.
            if (keyAddState < 1 && digit == 2 && !_IsSisanSyuruiCode(kind, "90"))
                SisanSyuruiAdd(kind, static_cast<int>(keyAddState));
            GetValue(list, &keyAddState, "KeyAddState");
            // Passes 1 instead of the state read, so the state ends at 2 even when the "90" step
            // was skipped.
            if (keyAddState < 2 && !_IsSisanSyuruiCode(kind, "##")) SisanSyuruiAdd2(kind, 1);
        }
    }
    WQ_CATCH("InitCheck()")
}

// Creates the value as 0, which InitCheck still takes for a new installation. It goes through
// regKey_ with whatever redirection that was last given.
void CWQRegist::InitCheckNoRedirection() {
    WQ_TRY { _CheckCreateValue(kRoot, 0u, "InstallState"); }
    WQ_CATCH("InitCheckNoRedirection()")
}

// Uses a fresh component with redirect 1, so the title is looked up the same way whatever setting
// regKey_ has by now.
std::string CWQRegist::GetProgramTitle() {
    try {
        auto component = NewComponent();
        std::string title;
        if (!component || !component->Initialize(0, productKey_.c_str(), programKey_.c_str(), 1) ||
            !component->GetValue(kRoot, title, "ProgramTitle"))
            return std::string();
        return title;
    } catch (...) {
        return std::string();
    }
}

// Decides by existence, not content: a stored 0 or empty text is a setting and stays. If the store
// cannot be read, IsExistValue raises and no default is written.
void CWQRegist::_CheckCreateValue(const std::string& section, const std::string& value, const std::string& name) {
    WQ_TRY {
        if (IsExistValue(section, name) != 1) SetValue(section, value, name);
    }
    WQ_CATCH("_CheckCreateValue()")
}

void CWQRegist::_CheckCreateValue(const std::string& section, uint32_t value, const std::string& name) {
    WQ_TRY {
        if (IsExistValue(section, name) != 1) SetValue(section, value, name);
    }
    WQ_CATCH("_CheckCreateValue()")
}

}  // namespace wq
