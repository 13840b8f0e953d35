// The common shape of the asset tables: keys, the end of a read, the sort frame, record
// maintenance by key and the widening of asset and split codes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
namespace wq {
namespace {

// Returns a copy of the exception, so its message and trace can be checked afterwards. When
// nothing is thrown the test is marked as failed, but an empty exception is returned and the
// caller's comparisons still run. Exceptions of other types pass through.
template <class F>
CWQException Caught(F f) {
    try {
        f();
    } catch (CWQException& e) {
        return e;
    }
    ADD_FAILURE() << "no CWQException";
    return CWQException();
}

TEST(SisanKeyTest, CodeThenSplitCodeOrZeros) {
    // Trailing blanks are dropped from both parts before they are joined. A split code that is
    // present is not padded, so 000123 and 1 give 0001231. For an empty one the zeros follow the
    // length but stop at four, as the case with length 9 shows, and a negative length adds none.
    const struct {
        const char* code;
        const char* bunkatu;
        int32_t bukatsuLength;
        const char* key;
    } cases[] = {
        {"000123", "", 2, "00012300"},  {"000123", "01", 2, "00012301"}, {"000123", "1", 2, "0001231"},
        {"1234  ", "", 4, "12340000"},  {"1234", "01  ", 4, "123401"},   {"1234", "", 9, "12340000"},
        {"1234", "", -1, "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CWQSisanCodeData::MakeSisanKey(c.code, c.bunkatu, c.bukatsuLength), c.key);
    }
}

class AssetTableTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    testing::ScopedRegistryHome home;
    void SetUp() override {
        data.CreateClass();
        data.GetKanyosaki()->GetData()->BukatsuLength = 2;
        // The types stand in reverse order of their codes, so grouping by type code gives a
        // different result from grouping by position in this list.
        types.push_back(std::make_unique<SISANSYURUI>());
        types.back()->Code = "02";
        types.push_back(std::make_unique<SISANSYURUI>());
        types.back()->Code = "01";
    }

    // Appends a fixed asset as a reader would: key from code and split code.
    SISAN* AddSisan(const std::string& code, const std::string& bunkatu, int32_t syutoku = 0, int32_t kyouyou = 0,
                    SISANSYURUI* type = nullptr) {
        CWQSisan& t = *data.GetSisan();
        auto b = t.NewBlock();
        b->DataRecord.SisanCode = TrimRightBlanks(code);
        b->DataRecord.SisanBukatuCode = TrimRightBlanks(bunkatu);
        // The key is built from the untrimmed texts with the table's own split length, so 0003
        // with an empty split code becomes 000300. Nothing is sorted or mapped at this point; a
        // test that needs lookup by key calls _fnEndRead() first.
        b->Code = t.MakeSisanKey(code, bunkatu);
        b->DataRecord.SyutokuNengappi.ymd = syutoku;
        b->DataRecord.KyouyouNengappi.ymd = kyouyou;
        b->DataRecord.SisanSyuruiRecord = type;
        // The returned pointer stays usable after a sort, which lets the tests tell records with
        // equal keys apart.
        return &t.AddBlock(std::move(b))->DataRecord;
    }

    std::vector<std::string> Keys(const CWQCodeData& t) {
        std::vector<std::string> keys;
        for (int32_t i = 0; i < t.GetDataCount(); ++i) keys.push_back(t.GetDataPtrFromIndex(i)->Code);
        return keys;
    }

    // Declared after the registry home, so it is constructed once the empty store is in place and
    // destroyed before that store goes.
    CWQData data;
    std::vector<std::unique_ptr<SISANSYURUI>> types;
};

TEST_F(AssetTableTest, EndOfReadTakesTheFirstRowsCodeLengthThenSortsAndMaps) {
    CWQSisan& t = *data.GetSisan();
    t.SetCodeLength(4);
    // There is no first row to measure here, so the length of 4 has to survive.
    t._fnEndRead();
    EXPECT_EQ(t.GetCodeLength(), 4) << "an empty table keeps what the loader set";

    // The row added first has an eight-byte code but sorts last. A length of 8 therefore shows
    // that it is measured before the sort; measured afterwards it would be 6.
    AddSisan("12345678", "");
    SISAN* first = AddSisan("000123", "");
    // A blank split code counts as empty, so this record gets the same key as the one before it.
    SISAN* second = AddSisan("000123", "  ");
    t._fnEndRead();
    EXPECT_EQ(t.GetCodeLength(), 8);
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"00012300", "00012300", "1234567800"}));
    // Equal keys keep the order in which they were read, while the lookup by key finds the later
    // of the two. Both follow from the order of reading, so the sort has to be stable and the maps
    // have to be built after it.
    EXPECT_EQ(t.GetDataFromIndex(0), first);
    EXPECT_EQ(t.GetDataFromIndex(1), second);
    EXPECT_EQ(t.GetDataFromCode("00012300"), second);
}

TEST_F(AssetTableTest, CodeLengthAfterReadIsNotHeldToTheLimits) {
    CWQSisan& t = *data.GetSisan();
    // A length of 2 is below what ChangeCDLength() accepts, yet the end of a read takes it as it
    // comes.
    AddSisan("12", "");
    t._fnEndRead();
    EXPECT_EQ(t.GetCodeLength(), 2);
}

TEST_F(AssetTableTest, FixedAssetOrders) {
    CWQSisan& t = *data.GetSisan();
    // Two records share an acquisition date and a type, so the order inside such a tie is tested
    // too. The start-of-use dates differ for all three, and 0002 alone has the type with the lower
    // code.
    AddSisan("0003", "", 20200401, 20200501, types[0].get());
    AddSisan("0002", "", 20210401, 20200401, types[1].get());
    AddSisan("0001", "", 20200401, 20200601, types[0].get());
    t.SetData(&data);
    // Kind 1 orders by key, kind 2 by acquisition date and kind 3 by start of use, both dates with
    // the newest first. Kind 2 puts 0002 of 2021 in front and leaves 0001 before 0003, which share
    // a date. Grouping 1 puts the type code ahead of these: 0002 of type 01 leads, and the two of
    // type 02 follow.
    const struct {
        int32_t kind, grouping;
        std::vector<std::string> keys;
    } cases[] = {
        {1, 0, {"000100", "000200", "000300"}},
        {2, 0, {"000200", "000100", "000300"}},
        {3, 0, {"000100", "000300", "000200"}},
        {1, 1, {"000200", "000100", "000300"}},
        {2, 1, {"000200", "000100", "000300"}},
        {3, 1, {"000200", "000100", "000300"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << "," << c.grouping);
        t.DataSort(c.kind, c.grouping);
        EXPECT_EQ(Keys(t), c.keys);
    }
    // The table is first brought into an order that kind 1 would change, so the unchanged result
    // proves that grouping 2 skips the sort.
    t.DataSort(2, 0);
    t.DataSort(1, 2);
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"000200", "000100", "000300"})) << "grouping 2 changes nothing";
    // The two entry points check the kind separately and name different parameters in their
    // messages.
    EXPECT_EQ(Caught([&] { t.DataSort(4, 0); }).GetMessage(), "[NARABIJYUN]の内容が不正です。");
    EXPECT_EQ(Caught([&] { t.SortByKind(7); }).GetMessage(), "[SISAN_SORT_KUBUN]の内容が不正です。");
}

TEST_F(AssetTableTest, LeaseAndSmallAmountOrders) {
    CWQLeaseSisan& lease = *data.GetLeaseSisan();
    // The two dates run in opposite directions: 0002 has the later contract start and 0001 the
    // later start of payment. Each kind therefore yields its own order, newest first.
    for (auto [code, start, pay] : {std::tuple{"0001", 20200101, 20200301}, std::tuple{"0002", 20210101, 20200201}}) {
        auto b = lease.NewBlock();
        b->Code = code;
        b->DataRecord.KeiyakuKaisibi.ymd = start;
        b->DataRecord.ShiharaiKaisibi.ymd = pay;
        lease.AddBlock(std::move(b));
    }
    lease.DataSort(5, 0);
    EXPECT_EQ(Keys(lease), (std::vector<std::string>{"0002", "0001"}));
    lease.DataSort(6, 0);
    EXPECT_EQ(Keys(lease), (std::vector<std::string>{"0001", "0002"}));
    // Kind 2 is valid for fixed assets but not for leases, so the kinds cannot be shared between
    // the tables.
    EXPECT_EQ(Caught([&] { lease.DataSort(2, 0); }).GetMessage(), "[NARABIJYUN]の内容が不正です。");
    EXPECT_EQ(Caught([&] { lease.SortByKind(0); }).GetMessage(), "[LEASESISAN_SORT_KUBUN]の内容が不正です。");

    CWQShougakuSisan& small = *data.GetShougakuSisan();
    for (auto [code, syutoku] : {std::tuple{"0001", 20200101}, std::tuple{"0002", 20210101}}) {
        auto b = small.NewBlock();
        b->Code = code;
        b->DataRecord.SyutokuNengappi.ymd = syutoku;
        small.AddBlock(std::move(b));
    }
    // The grouping has no effect for small-amount items: 7 is accepted, and 1 gives the plain
    // order by key.
    small.DataSort(2, 7);
    EXPECT_EQ(Keys(small), (std::vector<std::string>{"0002", "0001"}));
    small.DataSort(1, 1);
    EXPECT_EQ(Keys(small), (std::vector<std::string>{"0001", "0002"}));
    // Small-amount assets are never grouped by asset type.
    EXPECT_EQ(Caught([&] { small.SortByKind(3); }).GetMessage(), "[SISAN_SORT_KUBUN]の内容が不正です。");
    EXPECT_EQ(Caught([&] { small.DataSort(4, 0); }).GetMessage(), "[NARABIJYUN]の内容が不正です。");
}

// Each table's record as a caller fills it after Insert: code and split code.
template <class Table>
void Fill(Table& t, const std::string& key, const std::string& code, const std::string& bunkatu) {
    // Only the data is changed, and the key stays as it was. Callers must pass codes that fit the
    // key, unless a mismatch is what they want to test.
    auto d = t.GetSisanData(key);
    d.SisanCode = code;
    d.SisanBukatuCode = bunkatu;
    t.SetSisanData(key, d);
}

template <class Table>
std::vector<std::string> Codes(Table& t) {
    std::vector<std::string> codes;
    for (int32_t i = 0; i < t.GetDataCount(); ++i) {
        const auto& d = *t.GetDataFromIndex(i);
        // Shows the key beside the codes it is made of, as in 123401=1234/01, so a widening that
        // updates one and forgets the other is noticed.
        codes.push_back(t.GetDataPtrFromIndex(i)->Code + "=" + d.SisanCode + "/" + d.SisanBukatuCode);
    }
    return codes;
}

TEST_F(AssetTableTest, RecordsAreInsertedRenamedAndDeletedByKey) {
    CWQSisan& t = *data.GetSisan();
    EXPECT_EQ(t.Insert("000100", "机"), 1);
    EXPECT_EQ(t.Insert("000200", "椅子"), 1);
    EXPECT_EQ(t.Insert("000100", "棚"), 0) << "an existing key adds nothing";
    ASSERT_EQ(t.GetDataCount(), 2);
    EXPECT_EQ(t.GetDataPtr("000100")->NaibuCode, "000000000001");
    EXPECT_EQ(t.GetDataPtr("000200")->NaibuCode, "000000000002");
    EXPECT_EQ(t.GetDataPtr("000100")->Name, "机");

    EXPECT_EQ(t.Update("000300", "000400", "x"), 0) << "a missing old key";
    EXPECT_EQ(t.Update("000100", "000200", "x"), 0) << "a key another record has";
    // Passing the same key twice is not a clash with itself, and changes just the name.
    EXPECT_EQ(t.Update("000100", "000100", "机2"), 1);
    EXPECT_EQ(t.GetDataPtr("000100")->Name, "机2");
    SISAN* data1 = t.GetDataFromCode("000100");
    EXPECT_EQ(t.Update("000100", "000300", "机3"), 1);
    EXPECT_EQ(t.IsExist("000100"), 0);
    EXPECT_EQ(t.GetDataFromCode("000300"), data1) << "the record keeps its data";
    // The maps for the key and for the internal code must both follow a rename.
    EXPECT_EQ(t.GetDataPtrFromNaibuCD("000000000001")->Code, "000300");

    EXPECT_EQ(t.Delete("000100"), 0);
    EXPECT_EQ(t.Delete("000300"), 1);
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"000200"}));
    EXPECT_EQ(t.IsExistFromNaibuCode("000000000001"), 0);
    // The number of the deleted record is not given out again: 000000000002 is still present, so
    // the new record gets 3 and not the freed 1.
    EXPECT_EQ(t.Insert("000500", ""), 1);
    EXPECT_EQ(t.GetDataPtr("000500")->NaibuCode, "000000000003");
}

TEST_F(AssetTableTest, NewRecordsStartFromEachTablesDefaults) {
    CWQSisan& fixed = *data.GetSisan();
    ASSERT_EQ(fixed.Insert("000100", ""), 1);
    const SISAN& s = *fixed.GetDataFromCode("000100");
    EXPECT_EQ(s.Shoukyakukubun, 1);
    EXPECT_EQ(s.CyutoKeisanKubun, 1);
    EXPECT_EQ(s.SyutokuNengappi, (YMDDATA{0, 5, 0, 0, 0})) << "the newest era, 令和";
    EXPECT_EQ(s.KyouyouNengappi, (YMDDATA{0, 5, 0, 0, 0}));
    // Insert() does not take the key apart, so the asset code is still empty.
    EXPECT_EQ(s.SisanCode, "");

    // A small-amount item reused after a delete starts clean, like a lease.
    CWQShougakuSisan& small = *data.GetShougakuSisan();
    ASSERT_EQ(small.Insert("000100", ""), 1);
    // The record is given contents, deleted and inserted again under the same key, so that a value
    // left over from the first one would show.
    SHOUGAKUSISAN filled = small.GetSisanData("000100");
    filled.Syutokukakaku = 99000;
    filled.SisanMeishou = "棚";
    small.SetSisanData("000100", filled);
    ASSERT_EQ(small.Delete("000100"), 1);
    ASSERT_EQ(small.Insert("000100", ""), 1);
    EXPECT_EQ(small.GetDataFromCode("000100")->Syutokukakaku, 0);
    EXPECT_EQ(small.GetDataFromCode("000100")->SisanMeishou, "");
    CWQLeaseSisan& lease = *data.GetLeaseSisan();
    ASSERT_EQ(lease.Insert("000100", ""), 1);
    EXPECT_EQ(lease.GetLeaseSisanData("000100").ShiharaiLease, 0);

    // The routines that set the defaults refuse a null record with an exception that names the
    // structure.
    EXPECT_EQ(Caught([&] { fixed.SetSisanDataDEF(nullptr); }).GetMessage(), "STRUCT POINTER ERROR[ SISAN ]");
    EXPECT_EQ(Caught([&] { lease.SetLeaseSisanDataDEF(nullptr); }).GetMessage(),
              "STRUCT POINTER ERROR[ LEASESISAN ]");
}

TEST_F(AssetTableTest, RecordDataIsCopiedInAndOutByKey) {
    CWQSisan& t = *data.GetSisan();
    ASSERT_EQ(t.Insert("000100", ""), 1);
    SISAN s = t.GetSisanData("000100");
    // While the retirement mark is 0, storing the record clears its retirement date. The caller's
    // copy keeps the date, which is why setting the mark to 1 and storing again is enough to bring
    // it back.
    s.JyokyakuKubun = 0;
    s.JyokyakuNengappi = YMDDATA{20230501, 5, 5, 5, 1};
    s.KaiteiSyutokugaku = 500000;
    EXPECT_EQ(t.SetSisanData("000100", s), 1);
    EXPECT_EQ(t.GetDataFromCode("000100")->KaiteiSyutokugaku, 500000);
    EXPECT_EQ(t.GetDataFromCode("000100")->JyokyakuNengappi, YMDDATA{}) << "not retired: no retirement date";
    s.JyokyakuKubun = 1;
    t.SetSisanData("000100", s);
    EXPECT_EQ(t.GetDataFromCode("000100")->JyokyakuNengappi.ymd, 20230501);

    // A missing key throws, unlike in Insert(), Update() and Delete(), which answer 0 when a key
    // does not suit them.
    CWQException e = Caught([&] { t.GetSisanData("000900"); });
    EXPECT_EQ(e.GetMessage(), "NOT EXIST SISANCODE [000900]");
    EXPECT_EQ(e.GetTrace(0).function, "GetSisanData()");
    EXPECT_EQ(Caught([&] { data.GetLeaseSisan()->SetLeaseSisanData("000900", LEASESISAN{}); }).GetMessage(),
              "NOT EXIST SISANCODE [000900]");
}

// Asset code 1234 with an empty split code (key 123400) and 5678 with split code 05.
template <class Table>
void CheckCodeWidenings(Table& t) {
    // Two zeros are added to 1234: kind 0 puts them on the left, kind 1 on the right, and kind 2
    // at the given position. Position 2 gives 120034 and position 0 the same as the left. Position
    // 3 gives 123400, the same as the right, and not 123004. The split part at the end of the key
    // never changes.
    const struct {
        int32_t kind, position;
        std::vector<std::string> codes;
    } cases[] = {
        {0, 0, {"00123400=001234/", "00567805=005678/05"}},
        {1, 0, {"12340000=123400/", "56780005=567800/05"}},
        {2, 2, {"12003400=120034/", "56007805=560078/05"}},
        {2, 0, {"00123400=001234/", "00567805=005678/05"}},
        {2, 3, {"12340000=123400/", "56780005=567800/05"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << t.GetRuntimeClassName() << " kind " << c.kind << " at " << c.position);
        // Each case starts from an empty table, because the same two keys are inserted again and
        // existing ones would be turned down.
        t.ClearData();
        ASSERT_EQ(t.Insert("123400", ""), 1);
        ASSERT_EQ(t.Insert("567805", ""), 1);
        Fill(t, "123400", "1234", "");
        Fill(t, "567805", "5678", "05");
        EXPECT_EQ(t.ChangeCDLength(4, 6, c.kind, c.position), 1);
        EXPECT_EQ(Codes(t), c.codes);
        EXPECT_EQ(t.GetCodeLength(), 6);
        // The maps follow the new keys.
        EXPECT_EQ(t.GetDataFromCode(c.codes[1].substr(0, 8))->SisanBukatuCode, "05");
    }
}

TEST_F(AssetTableTest, AssetCodesWidenOnTheLeftRightOrInTheMiddleOfEveryTable) {
    CheckCodeWidenings(*data.GetSisan());
    CheckCodeWidenings(*data.GetLeaseSisan());
    CheckCodeWidenings(*data.GetShougakuSisan());
}

TEST_F(AssetTableTest, ACodeThatCannotBeWidenedLeavesEveryCodeAsItWas) {
    CWQSisan& t = *data.GetSisan();
    t.SetCodeLength(4);
    // The five-byte code stands between two ordinary ones, so a widening done record by record
    // would already have changed 0001 when it met the odd one.
    for (auto [key, code] : {std::pair{"000100", "0001"}, std::pair{"1234500", "12345"}, std::pair{"000300", "0003"}}) {
        ASSERT_EQ(t.Insert(key, ""), 1);
        Fill(t, key, code, "");
    }
    const std::vector<std::string> before = Codes(t);
    // With two zeros 12345 would take seven bytes, well within the limit of twelve. What sets it
    // apart is that its width is not the stated 4.
    CWQException e = Caught([&] { t.ChangeCDLength(4, 6, 2, 2); });
    EXPECT_EQ(e.GetMessage(), "MAKE CODE ERROR [1234500][1234500]");
    EXPECT_EQ(Codes(t), before) << "the code before the odd one is not widened either";
    EXPECT_EQ(t.GetCodeLength(), 4);
    // The old key can still be found, so the maps were left alone as well.
    EXPECT_EQ(t.IsExist("000100"), 1);

    // A code that would outgrow its twelve bytes refuses a widening on either side too.
    Fill(t, "1234500", "12345678901", "");
    EXPECT_EQ(Caught([&] { t.ChangeCDLength(4, 6, 0, 0); }).GetMessage(), "MAKE CODE ERROR [1234500][1234500]");
    EXPECT_EQ(t.GetDataFromCode("000100")->SisanCode, "0001");

    // The arguments are checked before the codes. The table still holds the eleven-byte code,
    // which would take 13 bytes, yet a wrong kind is reported first.
    const struct {
        int32_t before, after, kind;
        const char* message;
    } refused[] = {
        {3, 6, 0, "BEFORECODE LENGTH ERROR"},
        {4, 13, 0, "AFTERCODE LENGTH ERROR"},
        {4, 6, 3, "CODE KUBUN ERROR"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.message);
        EXPECT_EQ(Caught([&] { t.ChangeCDLength(r.before, r.after, r.kind, 0); }).GetMessage(), r.message);
    }
    // A shorter length for a filled table is answered with 0 and not with an exception, while an
    // unchanged length counts as done.
    EXPECT_EQ(t.ChangeCDLength(6, 4, 0, 0), 0) << "codes are never cut";
    EXPECT_EQ(t.ChangeCDLength(4, 4, 0, 0), 1);
    EXPECT_EQ(Codes(t)[0], before[0]);
}

TEST_F(AssetTableTest, SplitCodesWidenOnTheLeftOrRight) {
    // The split code 01 becomes 0001 on the left and 0100 on the right. The empty one stays empty
    // in the data under either kind, and only its key grows to four zeros.
    const struct {
        int32_t kind;
        std::vector<std::string> codes;
    } cases[] = {
        {0, {"12340000=1234/", "12340001=1234/0001"}},
        {1, {"12340000=1234/", "12340100=1234/0100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CWQShougakuSisan& t = *data.GetShougakuSisan();
        t.ClearData();
        ASSERT_EQ(t.Insert("123400", ""), 1);
        ASSERT_EQ(t.Insert("123401", ""), 1);
        Fill(t, "123400", "1234", "");
        Fill(t, "123401", "1234", "01");
        EXPECT_EQ(t.ChangeBunkatuCDLength(2, 4, c.kind), 1);
        EXPECT_EQ(Codes(t), c.codes);
        EXPECT_EQ(t.GetBunkatuCodeLength(), 4);
        // Looks the widened record up by its new key, which works only if the maps were rebuilt
        // after the codes had changed.
        EXPECT_EQ(t.IsExist(c.codes[1].substr(0, 8)), 1);
    }
    // The table still holds the records of the last case, with split codes four bytes wide. That
    // is why the shortening below returns 0.
    CWQShougakuSisan& t = *data.GetShougakuSisan();
    EXPECT_EQ(Caught([&] { t.ChangeBunkatuCDLength(2, 4, 2); }).GetMessage(), "CODE KUBUN ERROR");
    EXPECT_EQ(Caught([&] { t.ChangeBunkatuCDLength(1, 4, 0); }).GetMessage(), "BEFORECODE LENGTH ERROR");
    EXPECT_EQ(Caught([&] { t.ChangeBunkatuCDLength(2, 5, 0); }).GetMessage(), "AFTERCODE LENGTH ERROR");
    EXPECT_EQ(t.ChangeBunkatuCDLength(4, 2, 0), 0);
    // A split code that would outgrow its four bytes stops the change before it starts.
    EXPECT_EQ(Caught([&] { t.AddBunkatuCDLengthRight(2, 3); }).GetMessage(), "MAKE CODE ERROR [12340100][12340100]");
    // AddBunkatuCDLengthRight() is called directly, without the range checks of
    // ChangeBunkatuCDLength(), so the width check per record has to stop it: 0100 with one more
    // zero takes 5 bytes. The record before it would have fitted and is unchanged too.
    EXPECT_EQ(Codes(t), (std::vector<std::string>{"12340000=1234/", "12340100=1234/0100"}));
}

TEST_F(AssetTableTest, TheCarryForwardRefusesInsteadOfPretendingWithoutAYear) {
    CWQSisan& t = *data.GetSisan();
    // A null source together with zero dates must end in an exception, so the caller cannot take
    // the carry-forward for done.
    CWQException e = Caught([&] { t.CopyData(nullptr, YMDDATA{}, YMDDATA{}, YMDDATA{}); });
    EXPECT_EQ(e.GetMessage(), "固定資産の翌期繰越の事業年度が正しくありません。");
    EXPECT_EQ(e.GetTrace(0).function, "CopyData()");
}

}  // namespace
}  // namespace wq
