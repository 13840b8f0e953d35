// The online master-data client against the offline service and a local backend: the
// message table, the login gate, the service's failures and the lookups' own rules.
#include "core/CKivoMDB.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/VelkCUAuthentication/VelkCUAuthentication.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

// A service that answers from memory and remembers what it was asked.
class LocalService : public VelkCMDBackend {
public:
    // Replaces the whole list, so the test can expect exactly two databases whatever the vector
    // held before.
    int32_t GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>& databases) override {
        databases = {{"#default", "DATABASE(既定)", 1, {}, {}}, {"bop2", "第二", 2, {}, {}}};
        return 1;
    }
    int32_t GetBopData(const std::string& key, const BOPFILTERDATA& filter, std::vector<CVelkCMDBopDataHeader>& found,
                       std::vector<CVelkCMDBopDataHeader>&) override {
        // The key and filter are stored as received, so a test can tell that the client passed
        // them on unchanged.
        askedKey = key;
        askedFilter = filter;
        CVelkCMDBopDataHeader h;
        h.KomonsakiCode = "0001";
        found.push_back(h);
        return 1;
    }
    int32_t GetBopDataUser(const std::string& key, int32_t number, std::vector<CVelkCMDBopDataUser>& users) override {
        askedKey = key;
        // The number is built into the user name, which lets a test see from the answer that the
        // argument arrived: 7 gives 担当者7.
        users = {{"u1", "担当者" + std::to_string(number), 1}};
        return 1;
    }
    int32_t WriteBopAccessLog(const CVelkCMDAccessLogRecord& record) override {
        // The record is stored before the refusal is decided, so even a refused entry can be
        // inspected.
        logged.push_back(record);
        return refuseLog ? VelkCMDFail(kEVC500, "refused") : 1;
    }
    int32_t SearchAddress(CVelkCMDAddressRequest& request, int32_t& count) override {
        // Keeps the address as the service receives it, after the client has prepared it. The
        // count is set even when failCode makes the call fail, so the client has to look at the
        // return value first.
        askedName = request.Address;
        count = addressCount;
        return failCode ? VelkCMDFail(failCode, "failed") : 1;
    }
    int32_t SearchTaxOffice(CVelkCMDTaxOfficeRequest& request, int32_t kind) override {
        askedName = request.Name;
        askedKind = kind;
        // Answers just the completed name. A search for 渋谷 therefore finds something only if the
        // client has added the suffix before calling.
        if (request.Name == "渋谷税務署") request.Found.push_back({"01", "渋谷税務署"});
        return 1;
    }
    int32_t SelectTaxAccountant(CVelkCMDTaxAccountantRequest& request, int32_t mode) override {
        // The mode goes into the same field as the tax-office kind, so a test reads askedKind
        // after the lookup it is interested in.
        askedKind = mode;
        request.Found.push_back({"税理士", "事務所", "03"});
        return 1;
    }

    std::string askedKey;
    std::string askedName;
    // Starts at -1, which none of the tests passes as a kind or mode, so an unchanged value means
    // neither method that sets it has run.
    int32_t askedKind = -1;
    BOPFILTERDATA askedFilter;
    std::vector<CVelkCMDAccessLogRecord> logged;
    bool refuseLog = false;
    int32_t addressCount = 1;
    // Null makes the address search succeed; otherwise it holds the error code handed to
    // VelkCMDFail.
    const char* failCode = nullptr;
};

class CKivoMDBTest : public ::testing::Test {
protected:
    // The handler captures this and writes to shown_ and styles_, which are constructed after the
    // guard, so no box may be raised until the fixture is complete. It answers IDOK, which keeps a
    // real answer distinct from the IDCANCEL given for an unknown code.
    CKivoMDBTest()
        : boxes_guard_([this](const std::string& text, const std::string&, uint32_t style) {
              shown_.push_back(text);
              styles_.push_back(style);
              return IDOK;
          }) {}

    // The code of the one box shown, told by a phrase only that message has; "" for no
    // box, "many" for more than one.
    std::string Shown(const CKivoMDB&) {
        // More than one box gives "many", so tests that call the client repeatedly have to clear
        // shown_ between steps.
        if (shown_.empty()) return "";
        if (shown_.size() > 1) return "many";
        static const std::pair<const char*, const char*> kPhrases[] = {
            {"001", "郵便番号の最初の3桁、または、住所が入力されていません。"},
            {"002", "該当する情報はありませんでした。"},
            {"008", "(ミルテKivoのログイン状況を確認してください。)"},
            {"009", "(インターネットの接続状況、サービス時間等を確認してください。)"},
            {"011", "前回のログイン情報でログインしているため"},
            {"031", "アクセスログの書き込みに失敗したため"},
            {"101", "代表税理士を選択してください。"},
            {"102", "担当する税理士を選択してください。"},
            {"103", "書面作成に係る税理士を選択してください。"},
        };
        for (const auto& [code, phrase] : kPhrases)
            if (shown_[0].find(phrase) != std::string::npos) return code;
        // A message without a phrase in the table gives "?", which matches no expected code and so
        // fails the comparison instead of passing as no box.
        return "?";
    }

    wq::testing::ScopedRegistryHome home_;
    ScopedMessageBoxHandler boxes_guard_;
    std::vector<std::string> shown_;
    std::vector<uint32_t> styles_;
    std::shared_ptr<LocalService> service_ = std::make_shared<LocalService>();
};

TEST_F(CKivoMDBTest, MessagesAreShownAsTheyStandWithTheirStyle) {
    CKivoMDB client;
    // Unknown and empty codes both give IDCANCEL. As the handler would answer IDOK, that result
    // and the empty shown_ together prove that no box was raised.
    EXPECT_EQ(client.ShowMessage("xyz"), IDCANCEL);
    EXPECT_EQ(client.ShowMessage(""), IDCANCEL);
    EXPECT_TRUE(shown_.empty());

    EXPECT_EQ(client.ShowMessage("010"), IDOK);
    EXPECT_EQ(client.ShowMessage("999"), IDOK);  // a format would need a text it never gets
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[0], "現在、当機能を利用することができません。\n(ミルテKivoのインストール状況を確認してください。)");
    EXPECT_EQ(styles_[0], MB_ICONINFORMATION);
    EXPECT_EQ(shown_[1], "%s");
    EXPECT_EQ(styles_[1], MB_ICONEXCLAMATION);
}

TEST_F(CKivoMDBTest, TheLoginGateRefusesWithTheMessageOfTheState) {
    struct Case {
        // The three states lead in turn to no login, the previous login and a current login; the
        // last must pass without a box.
        VelkCUALoginState state;
        int expected;
        const char* message;
    } cases[] = {
        {{0, 0}, 0, "008"},
        {{1, 1}, 0, "011"},
        {{0, 1}, 1, ""},
    };
    for (const Case& c : cases) {
        // The state is scoped to one round of the loop, so each case sets its own before the
        // client asks for it.
        ScopedVelkCUALoginState login(c.state);
        shown_.clear();
        CKivoMDB client;
        EXPECT_EQ(client.CheckLogin(), c.expected);
        EXPECT_EQ(Shown(client), c.message);
    }
}

TEST_F(CKivoMDBTest, OfflineTheServiceFailsEveryCallAndTheSearchIsNotEvenTried) {
    // Neither a backend nor a login state is set here, so the calls meet the defaults of the
    // service and the login.
    CKivoMDB client;
    std::vector<CVelkCMDBopDBInfo> databases;
    EXPECT_EQ(client.GetBopDBInfo(databases), 0);
    std::vector<CVelkCMDBopDataUser> users;
    EXPECT_EQ(client.GetBopDataUser("bop2", 1, users), 0);
    EXPECT_TRUE(shown_.empty());  // the pass-throughs leave messages to their callers

    std::vector<CVelkCMDBopDataHeader> found, other;
    // This call stops at the login gate, which explains "008"; the two calls before it have no
    // gate and fail in the service without a box.
    EXPECT_EQ(client.GetBopData("bop2", BOPFILTERDATA{}, found, other), 0);
    EXPECT_EQ(Shown(client), "008");

    // Without the clear, the "008" box would still be listed and Shown would give "many". The log
    // write has no gate, so its failure comes from the service and shows "031".
    shown_.clear();
    EXPECT_EQ(client.WriteBopAccessLog({"0001"}, "開く", "", 0), 0);
    EXPECT_EQ(Shown(client), "031");
}

TEST_F(CKivoMDBTest, ALocalServiceAnswersThePassThroughs) {
    ScopedVelkCMDBackend backend(service_);
    ScopedVelkCUALoginState login({0, 1});
    CKivoMDB client;
    std::vector<CVelkCMDBopDBInfo> databases;
    ASSERT_EQ(client.GetBopDBInfo(databases), 1);
    ASSERT_EQ(databases.size(), 2u);
    EXPECT_EQ(databases[0].DisplayName, "DATABASE(既定)");

    BOPFILTERDATA filter;
    filter.Yobi1Mode = 3;
    filter.Yobi1Text = "100% 'x'";
    std::vector<CVelkCMDBopDataHeader> found, other;
    ASSERT_EQ(client.GetBopData("bop2", filter, found, other), 1);
    EXPECT_EQ(service_->askedKey, "bop2");
    EXPECT_EQ(service_->askedFilter.Yobi1Text, "100% 'x'");
    // The test never sets Number2, so -1 is the filter's own default and has to arrive at the
    // service unaltered.
    EXPECT_EQ(service_->askedFilter.Number2, -1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].KomonsakiCode, "0001");

    std::vector<CVelkCMDBopDataUser> users;
    ASSERT_EQ(client.GetBopDataUser("bop2", 7, users), 1);
    EXPECT_EQ(users.at(0).UserName, "担当者7");

    EXPECT_EQ(client.WriteBopAccessLog({"0001", "商店"}, "開く", "詳細", 2), 1);
    ASSERT_EQ(service_->logged.size(), 1u);
    const CVelkCMDAccessLogRecord& r = service_->logged[0];
    EXPECT_EQ(r.DataItems, (std::vector<std::string>{"0001", "商店"}));
    EXPECT_EQ(r.Operation, "開く");
    EXPECT_EQ(r.Kind, 2);
    // Covers the whole test: successful calls, the log write included, raise no box.
    EXPECT_TRUE(shown_.empty());
}

TEST_F(CKivoMDBTest, OnThePreviousLoginEveryLookupButTheTaxAccountantListRefuses) {
    ScopedVelkCMDBackend backend(service_);
    ScopedVelkCUALoginState login({1, 1});
    CKivoMDB client;
    // The postcode has three digits and the address is long enough, so a refusal cannot come from
    // the minimum-length rule and must come from the gate.
    CVelkCMDAddressRequest address{"150", "東京都渋谷区", {}};
    CVelkCMDAreaCodeRequest area;
    CVelkCMDTaxOfficeRequest office{"渋谷", {}};
    CVelkCMDTaxAccountantRequest accountants;
    CVelkCMDMasterDataRequest master;
    // The lambdas hold the client and the requests by reference, so these must outlive the list.
    const std::vector<std::pair<const char*, std::function<int()>>> lookups = {
        {"address", [&] { return client.SearchAddress(address); }},
        {"area", [&] { return client.SearchAreaCode(area); }},
        {"office", [&] { return client.SearchTaxOffice(office, 8); }},
        {"accountant", [&] { return client.SelectTaxAccountant(accountants, 0); }},
        {"master", [&] { return client.SearchMasterData(master); }},
    };
    for (const auto& [name, lookup] : lookups) {
        shown_.clear();
        EXPECT_EQ(lookup(), 0) << name;
        EXPECT_EQ(Shown(client), "011") << name;
    }
    // SearchTaxOffice and SelectTaxAccountant are the methods that write askedKind, so -1 shows
    // that neither of them was called.
    EXPECT_EQ(service_->askedKind, -1);  // nothing reached the service

    shown_.clear();
    // The same login state that refused the lookups above lets the list through, and the 8 shows
    // that it used its own mode and not the 7 of the selection.
    EXPECT_EQ(client.GetTaxAccountantList(accountants), 1);
    EXPECT_EQ(service_->askedKind, 8);
    EXPECT_TRUE(shown_.empty());

    // The second state is set while the first is still in scope and takes its place for the rest
    // of the test. The service would still answer, so the 0 comes from the method's own login
    // test.
    ScopedVelkCUALoginState none({0, 0});
    EXPECT_EQ(client.GetTaxAccountantList(accountants), 0);
    EXPECT_EQ(Shown(client), "008");
}

TEST_F(CKivoMDBTest, TaxOfficeNamesAreCompletedByKind) {
    struct Case {
        const char* name;
        int32_t kind;
        const char* prepared;
    } cases[] = {
        {"渋谷", 8, "渋谷税務署"},
        {"渋谷税務", 8, "渋谷税務署"},
        {"渋谷税務署", 8, "渋谷税務署"},
        {"渋　谷", 8, "渋谷税務署"},         // full-width blanks go
        {"ｼﾌﾞﾔ", 8, "シブヤ税務署"},          // half-width is widened
        {"税務", 8, "税務税務署"},           // short names take the whole suffix
        {"東京", 4, "東京国税局"},
        {"東京国税", 4, "東京国税局"},
        {"沖縄国税事務", 4, "沖縄国税事務所"},
        {"沖縄国税事務所", 4, "沖縄国税事務所"},
        {"関東信越", 4, "関東信越国税局"},
        {"", 8, ""},
        {"渋谷", 3, "渋谷"},
    };
    // The function is static and depends on its arguments alone, so the names are checked before a
    // backend or login is set up.
    for (const Case& c : cases) EXPECT_EQ(CKivoMDB::PrepareTaxOfficeName(c.name, c.kind), c.prepared) << c.name;

    ScopedVelkCMDBackend backend(service_);
    ScopedVelkCUALoginState login({0, 1});
    CKivoMDB client;
    CVelkCMDTaxOfficeRequest office{"渋谷", {}};
    EXPECT_EQ(client.SearchTaxOffice(office, 8), 1);
    // The request holds the completed name afterwards, which shows the write-back, while the
    // result 1 shows that the same name reached the service.
    EXPECT_EQ(office.Name, "渋谷税務署");
    EXPECT_EQ(service_->askedKind, 8);
    // Found nothing: no message.
    CVelkCMDTaxOfficeRequest none{"新宿", {}};
    // The name is completed to 新宿税務署, which LocalService does not know. The call itself succeeds,
    // so the result is a quiet 0 and not the "009" of a failure.
    EXPECT_EQ(client.SearchTaxOffice(none, 8), 0);
    EXPECT_TRUE(shown_.empty());
}

TEST_F(CKivoMDBTest, TheAddressSearchNeedsEnoughToSearchByAndTellsWhatItFound) {
    ScopedVelkCMDBackend backend(service_);
    ScopedVelkCUALoginState login({0, 1});
    CKivoMDB client;
    // The first four cases test the minimum length, the next two the counts 0 and 3, and the last
    // three the error codes. In the last three count is 1, so the expected 0 can come from the
    // failure alone.
    struct Case {
        std::string yuubin;
        std::string address;
        int32_t count;
        const char* failCode;
        int expected;
        const char* message;
    } cases[] = {
        {"15", "東", 1, nullptr, 0, "001"},       // two digits and two bytes: too little
        {"150", "", 1, nullptr, 1, ""},           // three digits are enough
        {"", "東京", 1, nullptr, 1, ""},          // four bytes are enough
        {"", "　東　", 1, nullptr, 0, "001"},     // blanks do not count
        {"150", "", 0, nullptr, 0, "002"},
        {"150", "", 3, nullptr, 0, ""},
        {"150", "", 1, kEVC401, 0, "008"},
        {"150", "", 1, kEVC411, 0, "001"},
        {"150", "", 1, kEVC500, 0, "009"},
    };
    for (const Case& c : cases) {
        shown_.clear();
        // The backend stays in place for the whole loop, so both fields are set anew in each
        // round; otherwise a failure code would carry over into the next case.
        service_->addressCount = c.count;
        service_->failCode = c.failCode;
        CVelkCMDAddressRequest request{c.yuubin, c.address, {}};
        EXPECT_EQ(client.SearchAddress(request), c.expected) << c.yuubin << "/" << c.address;
        EXPECT_EQ(Shown(client), c.message) << c.yuubin << "/" << c.address;
    }
}

TEST_F(CKivoMDBTest, ATaxAccountantSelectionTellsThePersonWhomToChoose) {
    ScopedVelkCMDBackend backend(service_);
    ScopedVelkCUALoginState login({0, 1});
    CKivoMDB client;
    const char* prompts[] = {"101", "102", "103"};
    for (int32_t kind = 0; kind < 3; ++kind) {
        shown_.clear();
        CVelkCMDTaxAccountantRequest request;
        EXPECT_EQ(client.SelectTaxAccountant(request, kind), 1);
        EXPECT_EQ(Shown(client), prompts[kind]);
        // Mode 7 is expected for each of the three kinds: the kind chooses the prompt and does not
        // reach the service.
        EXPECT_EQ(service_->askedKind, 7);
    }
}

}  // namespace
}  // namespace wq
