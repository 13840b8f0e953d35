// The table base's in-memory rules: code lengths, lookups, duplicates, CP932 order,
// widening of codes and new internal codes.
#include "data/CWQCodeData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace wq {
namespace {

// A table with the department table's limits (2..6, split codes 2..4) and nothing of
// the database: records are added directly.
class CTestCodeTable : public CWQCodeData {
public:
    // The class name declared here is the one exception traces report, even when the failing
    // method belongs to the base.
    WQ_DECLARE_RUNTIME_CLASS(CTestCodeTable)

    CTestCodeTable() { SetLimits("WqBumon", 16, 2, 6, 2, 4); }
    ~CTestCodeTable() override { ClearData(); }

    // Returns the raw record while the table keeps ownership. Records live on the heap, so the
    // pointer survives later additions and sorting, and tests can compare records by address.
    CODEHEADER* Add(const std::string& code, const std::string& naibuCode = "") {
        auto r = std::make_unique<CODEHEADER>();
        InitStruct(r.get());
        r->Code = code;
        r->NaibuCode = naibuCode;
        CODEHEADER* p = AppendRecord(std::move(r));
        // AppendRecord leaves the maps to its caller: without this rebuild the record would be in
        // the array but not found by code.
        RemakeMapTable();
        return p;
    }

    // Codes in array order, duplicates included, which shows both the sort order and whether a
    // refused change touched a record.
    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (const auto& r : Records()) codes.push_back(r->Code);
        return codes;
    }

    // Insert, Read, Write, ChangeKojinData and CopyData are pure in the base and need bodies
    // before a table can be created. Update and Delete do have base bodies, which these overrides
    // hide, so renaming and removing cannot be exercised through this class.
    int32_t Insert(const std::string&, const std::string&) override { return 0; }
    int32_t Update(const std::string&, const std::string&, const std::string&) override { return 0; }
    int32_t Delete(const std::string&) override { return 0; }
    void Read(CVelkWndProcessingMsg*) override {}
    void Write(CVelkWndProcessingMsg*) override {}
    void ChangeKojinData() override {}
    void CopyData(CVelkWndProcessingMsg*) override {}
};

// Runs the call and returns a copy of the CWQException it threw. When nothing is thrown the test
// is marked as failed but goes on with an empty exception; exceptions of other types pass through.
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

TEST(CWQCodeDataTest, CodeLengthOutsideTheLimitsIsRefusedAndKept) {
    struct Case {
        int32_t length;
        bool accepted;
    };
    // Each limit and its neighbour outside: 2 and 6 pass, 1 and 7 are refused.
    const Case cases[] = {{1, false}, {2, true}, {6, true}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CTestCodeTable t;
        // A valid length set first lets the refused cases show that the old value survives.
        t.SetCodeLength(4);
        if (c.accepted) {
            t.SetCodeLength(c.length);
            EXPECT_EQ(t.GetCodeLength(), c.length);
        } else {
            CWQException e = Caught([&] { t.SetCodeLength(c.length); });
            EXPECT_EQ(e.GetMessage(),
                      "コードの桁数" + std::to_string(c.length) + "は、2から6の範囲外です。\nテーブル[WqBumon]");
            ASSERT_EQ(e.GetTraceCount(), 1);
            EXPECT_EQ(e.GetTrace(0).className, "CTestCodeTable");
            EXPECT_EQ(e.GetTrace(0).function, "SetCodeLength()");
            EXPECT_EQ(t.GetCodeLength(), 4);
        }
    }
}

TEST(CWQCodeDataTest, SplitCodeLengthUsesItsOwnLimitsInTheSameMessage) {
    CTestCodeTable t;
    t.SetBunkatuCodeLength(4);
    // 5 would pass the ordinary limits 2 to 6, so this refusal can only come from the split limits
    // 2 to 4.
    EXPECT_EQ(Caught([&] { t.SetBunkatuCodeLength(5); }).GetMessage(),
              "コードの桁数5は、2から4の範囲外です。\nテーブル[WqBumon]");
    EXPECT_EQ(t.GetBunkatuCodeLength(), 4);
}

TEST(CWQCodeDataTest, LookupsOfAnEmptyTableFail) {
    CTestCodeTable t;
    EXPECT_EQ(t.GetDataCount(), 0);
    EXPECT_EQ(Caught([&] { t.GetDataPtrFromIndex(0); }).GetMessage(), "INDEX ERROR[ ARRAY SIZE OVER ]");
    EXPECT_EQ(Caught([&] { t.GetDataPtrFromIndex(-1); }).GetMessage(), "INDEX ERROR[ ARRAY SIZE OVER ]");
    EXPECT_EQ(Caught([&] { t.GetDataPtr("01"); }).GetMessage(), "LOOKUP ERROR");
    EXPECT_EQ(Caught([&] { t.GetDataPtrFromNaibuCD("00000001"); }).GetMessage(), "LOOKUP ERROR");
    t.SortGaibuCode();
    EXPECT_EQ(t.GetDataCount(), 0);
}

TEST(CWQCodeDataTest, DuplicateCodesStayInTheArrayAndTheLaterWinsTheMap) {
    CTestCodeTable t;
    CODEHEADER* first = t.Add("01", "00000001");
    t.Add("00", "00000002");
    CODEHEADER* second = t.Add("01", "00000003");
    EXPECT_EQ(t.GetDataCount(), 3);
    EXPECT_EQ(t.GetDataPtr("01"), second);
    // The record hidden behind the later 01 is still reachable through its own internal code.
    EXPECT_EQ(t.GetDataPtrFromNaibuCD("00000001"), first);
    EXPECT_EQ(t.IsExistFromNaibuCode("00000003"), 1);
    EXPECT_EQ(t.IsExist("02"), 0);

    // The array goes from 01, 00, 01 to 00, 01, 01. The equal codes must stay in the order first,
    // second, or the next map rebuild would pick the other winner.
    t.SortGaibuCode();
    EXPECT_EQ(t.GetDataPtrFromIndex(1), first);
    EXPECT_EQ(t.GetDataPtrFromIndex(2), second);
    EXPECT_EQ(t.GetDataPtr("01"), second);
}

TEST(CWQCodeDataTest, SortFollowsCp932ByteOrder) {
    CTestCodeTable t;
    // 熙 is EA A4 in CP932 but E7 86 99 in UTF-8, so UTF-8 order would put it before ｱ (B1).
    for (const char* code : {"a1", "熙", "10", "A1", "ｱ", "02", "01"}) t.Add(code);
    t.SortGaibuCode();
    // The leading bytes rise from 30 and 31 through 41, 61 and B1 to EA. They must be compared as
    // unsigned: as signed values B1 and EA would be negative and come first.
    EXPECT_EQ(t.Codes(), (std::vector<std::string>{"01", "02", "10", "A1", "a1", "ｱ", "熙"}));
}

TEST(CWQCodeDataTest, ChangeCDLengthChecksBothLengthsAndNeverCutsCodes) {
    {
        CTestCodeTable t;
        t.Add("123");
        EXPECT_EQ(t.ChangeCDLength(3, 3, 0, 0), 1);
        // Shortening with a record present is answered with 0, whereas the invalid arguments below
        // throw.
        EXPECT_EQ(t.ChangeCDLength(4, 3, 0, 0), 0);
        EXPECT_EQ(t.Codes(), std::vector<std::string>{"123"});
        // Each of these three calls has one bad argument: 1 is below the minimum 2, 7 is above the
        // maximum 6, and 3 is no known kind.
        EXPECT_EQ(Caught([&] { t.ChangeCDLength(1, 3, 0, 0); }).GetMessage(), "BEFORECODE LENGTH ERROR");
        EXPECT_EQ(Caught([&] { t.ChangeCDLength(3, 7, 0, 0); }).GetMessage(), "AFTERCODE LENGTH ERROR");
        EXPECT_EQ(Caught([&] { t.ChangeCDLength(3, 5, 3, 0); }).GetMessage(), "CODE KUBUN ERROR");
        EXPECT_EQ(t.Codes(), std::vector<std::string>{"123"});
    }
    CTestCodeTable empty;
    EXPECT_EQ(empty.ChangeCDLength(4, 3, 0, 0), 1);
    EXPECT_EQ(empty.GetCodeLength(), 3);
}

TEST(CWQCodeDataTest, WideningPutsTheZerosWhereAsked) {
    struct Case {
        int32_t kind;
        int32_t position;
        const char* widened;
    };
    // Two zeros go into 123 each time. Kind 2 at position 1 splits it into 1 and 23, giving 10023;
    // position 2 is before - 1 and so widens on the right.
    const Case cases[] = {{0, 0, "00123"}, {1, 0, "12300"}, {2, 1, "10023"}, {2, 2, "12300"}, {2, 0, "00123"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widened);
        CTestCodeTable t;
        CODEHEADER* r = t.Add("123", "00000001");
        EXPECT_EQ(t.ChangeCDLength(3, 5, c.kind, c.position), 1);
        EXPECT_EQ(r->Code, c.widened);
        EXPECT_EQ(t.GetCodeLength(), 5);
        // The record stays the same object, and the map must follow its new code and forget the
        // old one.
        EXPECT_EQ(t.GetDataPtr(c.widened), r);
        EXPECT_EQ(t.IsExist("123"), 0);
    }
}

TEST(CWQCodeDataTest, MidWideningRefusesACodeOfAnotherLengthBeforeChangingAny) {
    CTestCodeTable t;
    t.SetCodeLength(3);
    t.Add("123");
    // The short code sits between two good ones, so widening record by record would already have
    // changed 123 before failing here.
    t.Add("12");
    t.Add("456");
    CWQException e = Caught([&] { t.ChangeCDLength(3, 5, 2, 1); });
    EXPECT_EQ(e.GetMessage(), "MAKE CODE ERROR [12][12]");
    EXPECT_EQ(t.Codes(), (std::vector<std::string>{"123", "12", "456"}));
    EXPECT_EQ(t.GetCodeLength(), 3);
}

TEST(CWQCodeDataTest, NewInternalCodeIsTheLargestPlusOne) {
    CTestCodeTable t;
    EXPECT_EQ(t.AddNaibuCD(), "00000001");
    EXPECT_EQ(t.AddSisanNaibuCD(), "000000000001");
    t.Add("01", "00000041");
    t.Add("02", "abc");
    t.Add("03", "-7");
    // The last record is not the largest, and neither abc nor -7 counts: 41 decides, so the next
    // internal code is 42 in both widths.
    t.Add("04", "00000009");
    EXPECT_EQ(t.AddNaibuCD(), "00000042");
    EXPECT_EQ(t.AddSisanNaibuCD(), "000000000042");
}

TEST(CWQCodeDataTest, InitStructEmptiesTheHeaderAndRefusesNone) {
    CTestCodeTable t;
    CODEHEADER h;
    h.Code = "01";
    h.Name = "本社";
    h.PRFlag11 = 5;
    t.InitStruct(&h);
    EXPECT_TRUE(h.Code.empty());
    EXPECT_TRUE(h.Name.empty());
    EXPECT_EQ(h.PRFlag11, 0);
    EXPECT_EQ(Caught([&] { t.InitStruct(nullptr); }).GetMessage(), "CREATE STRUCT ERROR");
}

TEST(CWQCodeDataTest, UnknownLinkGivesNoRecordAndNoCode) {
    CTestCodeTable t;
    CODEHEADER* r = t.Add("01", "00000007");
    // A leftover text shows that an unknown link really empties the output instead of leaving it
    // alone.
    std::string code = "stale";
    EXPECT_EQ(CWQCodeData::ResolveLink(&t, "00000007", code), r);
    EXPECT_EQ(code, "01");
    EXPECT_EQ(CWQCodeData::ResolveLink(&t, "00000008", code), nullptr);
    EXPECT_EQ(code, "");
    EXPECT_EQ(CWQCodeData::ResolveLink(nullptr, "00000007", code), nullptr);
}

}  // namespace
}  // namespace wq
