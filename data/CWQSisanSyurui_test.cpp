// The asset-type table on a real data-set file and registry store: order, the lump-sum
// type, the standard-account rule, a write read back, the edits in upper case, the
// default lists of the registry and the per-type candidate lists.
#include "data/CWQSisanSyurui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CWQRegist.h"
#include "text/WqFormat.h"
#include "data/TableTestFixture.h"
#include "platform/WinRegistry/WinRegistry.h"

namespace wq {
namespace {

// Puts rows or registry entries in place, lets a CWQSisanSyurui load, edit or store them, and
// compares the outcome with its records, the written rows or the registry. TypeRow and Table
// prepare the data-set side, while Dword and Text read the registry directly, so that the stored
// form is checked apart from the class's own reader. The two paths are spelled out again here on
// purpose of comparison: if the class used other ones, the default-list tests would fail.
const char kHoujin[] = "Environment\\SisanSyurui\\Houjin";
const char kKojin[] = "Environment\\SisanSyurui\\Kojin";

// Sets the machine-wide value that decides whether a built lump-sum type gets account codes: none
// for 1, a full set for 2. A failed ASSERT leaves only this function; the failure is recorded, but
// the calling test goes on.
void SetOemMode(DWORD mode) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velk\\InstInf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "OEMMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), 4), ERROR_SUCCESS);
    RegCloseKey(key);
}

// Opens a new CWQRegist for each call, so that the value comes from the store and not from an
// object the table has used.
uint32_t Dword(const std::string& section, const char* name) {
    CWQRegist regist("TOLVE", "Wq70", 0);
    uint32_t v = 0;
    regist.GetValue(section, &v, name);
    return v;
}

std::string Text(const std::string& section, const char* name) {
    CWQRegist regist("TOLVE", "Wq70", 0);
    std::string v;
    regist.GetValue(section, &v, name);
    return v;
}

class CWQSisanSyuruiTest : public TableTestFixture {
protected:
    // The internal code follows from the counter: counter 2 gives "00000003". An hanbaikanrihiCode
    // of eight "#" asks for the standard accounts, and a shoukyakukubun of 2 makes the type
    // non-depreciable, which changes what those accounts are.
    void TypeRow(int counter, const std::string& code, const std::string& name, int shoukyakukubun = 1,
                 const std::string& hanbaikanrihiCode = "") {
        AddRow("WqSisanSyurui", {{"DataCounter", counter},
                                 {"SisanSyuruiNaibuCode", Format("%08d", counter + 1)},
                                 {"Code", code},
                                 {"Name", name},
                                 {"PRFlag2", 1},
                                 {"BunriuKubun", 2},
                                 {"Shoukyakukubun", shoukyakukubun},
                                 {"ShoukyakuHouhou", 2},
                                 {"ZanzonWariai", 100},
                                 {"KanouGendogaku", 950},
                                 {"ShoukyakuSisanSyurui", 6},
                                 {"HanbaikanrihiBunsi", "000100.00"},
                                 {"HanbaikanrihiBunbo", "000100.00"},
                                 {"HanbaikanrihiCode", hanbaikanrihiCode},
                                 {"HanbaikanrihiName", "販売費"},
                                 {"SeizougenkaCode", "440"},
                                 {"SeizougenkaName", "製造原価"},
                                 {"KasikataCode", "169"},
                                 {"KasikataName", "累計"}});
    }

    // The length given here lasts only while no ordinary row is read. Table(3) on an empty data
    // set keeps 3, while Table(4) ends with 2 when the last such row is "02". The table borrows
    // the fixture's database and does not own it.
    std::unique_ptr<CWQSisanSyurui> Table(int32_t length = 2) {
        auto t = std::make_unique<CWQSisanSyurui>();
        t->SetDB(db_.get());
        t->SetCodeLength(length);
        return t;
    }

    // Goes by index, so the result shows the order of the array itself.
    static std::vector<std::string> Codes(const CWQCodeData& t) {
        std::vector<std::string> codes;
        for (int32_t i = 0; i < t.GetDataCount(); ++i) codes.push_back(t.GetDataPtrFromIndex(i)->Code);
        return codes;
    }
};

// The counters give the reading order "0003", "001", "02", "##", "A##". The array then ends in
// text order, not number order: "0003" comes before "001" because its third character is the
// smaller one.
TEST_F(CWQSisanSyuruiTest, TypesEndInCodeOrderWithTheLastRowsLengthAndTheLumpSumTypeApart) {
    // Inserted out of counter order: the counter decides the reading order.
    TypeRow(1, "001", "建物附属設備");
    TypeRow(0, "0003", "建物");
    TypeRow(3, "##", "一括償却");
    // The trailing blank is dropped on reading: the type is found as "02", and its length counts
    // as 2, not 3.
    TypeRow(2, "02 ", "機械");
    // A second lump-sum row, read after "##", takes its place. Neither code may turn up in the
    // array.
    TypeRow(4, "A##", "一括(新)");
    auto t = Table(4);
    CVelkWndProcessingMsg progress;
    t->Read(&progress);

    EXPECT_EQ(Codes(*t), (std::vector<std::string>{"0003", "001", "02"}));
    EXPECT_EQ(t->GetCodeLength(), 2);  // "02", the last row that joined the array
    // All five rows move the progress, although only three of them join the array.
    EXPECT_EQ(progress.GetProgressControl()->GetState().pos, 5);
    ASSERT_NE(t->GetIkkatuSisanSyurui(), nullptr);
    EXPECT_EQ(t->GetIkkatuSisanSyurui()->Code, "A##");
    EXPECT_EQ(t->IsExist("##"), 0);
    EXPECT_EQ(t->IsExist("A##"), 0);
    // An unknown code is answered with 0 by IsExist but with an exception by GetDataPtr.
    EXPECT_EQ(CaughtWQ([&] { t->GetDataPtr("##"); }).GetMessage(), "LOOKUP ERROR");

    const SISANSYURUI& r = *t->GetSisanSyuruiData("02");
    EXPECT_EQ(r.NaibuCode, "00000003");
    EXPECT_EQ(r.Name, "機械");
    EXPECT_EQ(r.PRFlag2, 1);
    EXPECT_EQ(r.BunriuKubun, 2);
    EXPECT_EQ(r.ShoukyakuHouhou, 2);
    EXPECT_EQ(r.ZanzonWariai, 100);
    EXPECT_EQ(r.KanouGendogaku, 950);
    EXPECT_EQ(r.ShoukyakuSisanSyurui, 6);
    EXPECT_EQ(r.HanbaikanrihiBunsi, "000100.00");
    // TypeRow gives no value for this column, and it reads back as an empty text.
    EXPECT_EQ(r.SeizougenkaBunsi, "");
    EXPECT_EQ(r.HanbaikanrihiName, "販売費");
    EXPECT_EQ(r.SeizougenkaCode, "440");
    EXPECT_EQ(r.KasikataName, "累計");
    EXPECT_EQ(t->GetDataPtrFromNaibuCD("00000001")->Code, "0003");
}

// The mark of eight "#" in HanbaikanrihiCode replaces all the accounts of the row, so the stored
// "440" and "製造原価" disappear too. A type of depreciation class 1 gets the standard names with
// empty codes, and land, of class 2, gets empty names as well. An ordinary code such as "528"
// leaves the row's own accounts in force.
TEST_F(CWQSisanSyuruiTest, StandardAccountsReplaceTheStoredOnes) {
    TypeRow(0, "01", "建物", 1, "########");
    TypeRow(1, "02", "土地", 2, "########");
    TypeRow(2, "03", "車両", 1, "528");
    auto t = Table();
    t->Read(nullptr);
    const SISANSYURUI& depreciable = *t->GetSisanSyuruiData("01");
    EXPECT_EQ(depreciable.HanbaikanrihiCode, "");
    EXPECT_EQ(depreciable.SeizougenkaCode, "");
    EXPECT_EQ(depreciable.KasikataCode, "");
    EXPECT_EQ(depreciable.HanbaikanrihiName, "減価償却費");
    EXPECT_EQ(depreciable.SeizougenkaName, "減価償却費");
    EXPECT_EQ(depreciable.EigyougaihiyouName, "減価償却費");
    EXPECT_EQ(depreciable.KasikataName, "減価償却累計額");
    const SISANSYURUI& land = *t->GetSisanSyuruiData("02");
    // Joined into one text, so that a single comparison shows all five fields to be empty.
    EXPECT_EQ(land.HanbaikanrihiName + land.SeizougenkaName + land.EigyougaihiyouName + land.KasikataName +
                  land.SeizougenkaCode,
              "");
    const SISANSYURUI& own = *t->GetSisanSyuruiData("03");
    EXPECT_EQ(own.HanbaikanrihiCode, "528");
    EXPECT_EQ(own.HanbaikanrihiName, "販売費");
}

// When no row holds "##", Read builds the lump-sum type itself. It stays outside the array, which
// is why the count remains 0 while the pointer is set.
TEST_F(CWQSisanSyuruiTest, WithoutALumpSumRowOneIsBuiltWithTheEditionsAccounts) {
    struct Case {
        DWORD oem;
        std::vector<std::string> codes;
    };
    // The codes stand in the order HanbaikanrihiCode, SeizougenkaCode, EigyougaihiyouCode,
    // KasikataCode. The mode changes only these; the names expected below are the same for both
    // cases.
    const Case cases[] = {{1, {"", "", "", ""}}, {2, {"528", "440", "611", "169"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oem);
        // Set before the table is made and read, because the accounts are chosen on the way.
        SetOemMode(c.oem);
        auto t = Table(3);
        t->Read(nullptr);
        EXPECT_EQ(t->GetDataCount(), 0);
        EXPECT_EQ(t->GetCodeLength(), 3);
        const SISANSYURUI* i = t->GetIkkatuSisanSyurui();
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->Code, "##");
        EXPECT_EQ(i->NaibuCode, "##");
        EXPECT_EQ(i->Name, "一括償却");
        EXPECT_EQ(i->BunriuKubun, 1);
        EXPECT_EQ(i->Shoukyakukubun, 1);
        EXPECT_EQ(i->EigyougaihiyouBunbo, "000000.00");
        EXPECT_EQ(i->SeizougenkaName, "減価償却費");
        EXPECT_EQ(i->KasikataName, "減価償却累計額");
        EXPECT_EQ((std::vector<std::string>{i->HanbaikanrihiCode, i->SeizougenkaCode, i->EigyougaihiyouCode,
                                            i->KasikataCode}),
                  c.codes);
    }
}

// The bad code stands in the first row and a good one follows. A check of the final code length
// alone would miss it, since "01" sets that length to 2, so each code has to be tested as it is
// read. The count of 0 shows that a failed read leaves no types behind.
TEST_F(CWQSisanSyuruiTest, ACodeOutsideTwoToFourStopsTheReadWhereverItsRowIs) {
    TypeRow(0, "12345", "a");
    TypeRow(1, "01", "b");
    auto t = Table();
    EXPECT_EQ(CaughtWQ([&] { t->Read(nullptr); }).GetMessage(),
              "データを読み込めませんでした。\nテーブル[WqSisanSyurui]　列[Code]：コードが5バイトで、2から4バイトの範囲外です。"
              "\nコード[12345]");
    EXPECT_EQ(t->GetDataCount(), 0);
}

// Writes a table that mixes read types, an inserted one and the lump-sum type that Read built,
// then loads it into a second table. The inserted "b1" is kept as "B1" and gets the next internal
// code after "00000002".
TEST_F(CWQSisanSyuruiTest, AWrittenTableReadsBackEqualWithTheLumpSumTypeLast) {
    TypeRow(0, "01", "建物", 1, "########");
    TypeRow(1, "02", "機械");
    auto t = Table();
    t->Read(nullptr);
    ASSERT_EQ(t->Insert("b1", "備品"), 1);
    t->GetSisanSyuruiData("B1")->PRFlag16 = 1;
    // Reading ends in code order, so this table has to be in code order too; otherwise the
    // comparison by index below could pair different types.
    t->SortGaibuCode();
    t->Write(nullptr);
    // The counters are given anew from 0 in table order, with the lump-sum type last. Type "01"
    // shows the standard name in place of the stored "販売費", so the replaced accounts are what gets
    // written, and the inserted type has no account name yet.
    EXPECT_EQ(Rows("WqSisanSyurui", {"DataCounter", "Code", "SisanSyuruiNaibuCode", "HanbaikanrihiName"}),
              (std::vector<std::vector<std::string>>{{"0", "01", "00000001", "減価償却費"},
                                                     {"1", "02", "00000002", "販売費"},
                                                     {"2", "B1", "00000003", ""},
                                                     {"3", "##", "##", "減価償却費"}}));

    // A new object, so that nothing kept in the first table can make the comparison succeed.
    auto back = Table();
    back->Read(nullptr);
    ASSERT_EQ(Codes(*back), Codes(*t));
    for (int32_t i = 0; i < t->GetDataCount(); ++i) {
        const auto& a = static_cast<const SISANSYURUI&>(*t->GetDataPtrFromIndex(i));
        const auto& b = static_cast<const SISANSYURUI&>(*back->GetDataPtrFromIndex(i));
        SCOPED_TRACE(a.Code);
        EXPECT_EQ(b.NaibuCode, a.NaibuCode);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.PRFlag16, a.PRFlag16);
        EXPECT_EQ(b.KanouGendogaku, a.KanouGendogaku);
        EXPECT_EQ(b.HanbaikanrihiBunbo, a.HanbaikanrihiBunbo);
        EXPECT_EQ(b.HanbaikanrihiName, a.HanbaikanrihiName);
        EXPECT_EQ(b.KasikataCode, a.KasikataCode);
    }
    EXPECT_EQ(back->GetIkkatuSisanSyurui()->Name, "一括償却");
}

// "a1" and "A1" are one code, so the second Insert is refused. Updating "A1" to "a1" keeps the
// type's own code and must not count as a duplicate, whereas moving "a1" to "B2" meets another
// type and gives 0.
TEST_F(CWQSisanSyuruiTest, EditsKeepCodesInUpperCase) {
    CWQSisanSyurui t;
    EXPECT_EQ(t.Insert("a1", "備品"), 1);
    EXPECT_EQ(t.IsExist("A1"), 1);
    EXPECT_EQ(t.Insert("A1", "again"), 0);
    EXPECT_EQ(t.Update("A1", "a1", "器具備品"), 1);
    EXPECT_EQ(t.GetDataPtr("A1")->Name, "器具備品");
    EXPECT_EQ(t.Insert("b2", "x"), 1);
    EXPECT_EQ(t.Update("a1", "B2", "y"), 0);
    EXPECT_EQ(t.Delete("a1"), 1);
    EXPECT_EQ(t.GetDataCount(), 1);
    // The type is already gone, and deleting it again is reported with 0, not with an exception.
    EXPECT_EQ(t.Delete("a1"), 0);
    // The next load refuses an asset-type code outside 2 to 4 bytes.
    EXPECT_EQ(t.Insert("ABCDE", "five"), 0);
    EXPECT_EQ(t.Insert("A", "one"), 0);
    EXPECT_EQ(t.Update("B2", "ABCDE", "five"), 0);
    EXPECT_EQ(t.GetDataCount(), 1);
}

// ClearData has to leave the pointer null and the length 0, so that a second call finds nothing to
// free. The last Read builds a new lump-sum type, which gives the destructor one to free as well.
TEST_F(CWQSisanSyuruiTest, ClearingFreesTheLumpSumTypeOnce) {
    auto t = Table();
    t->Read(nullptr);
    ASSERT_NE(t->GetIkkatuSisanSyurui(), nullptr);
    t->ClearData();
    EXPECT_EQ(t->GetIkkatuSisanSyurui(), nullptr);
    EXPECT_EQ(t->GetCodeLength(), 0);
    t->ClearData();
    t->Read(nullptr);  // the destructor clears once more
}

TEST_F(CWQSisanSyuruiTest, TheDefaultListOfTheRegistryFillsTheTable) {
    {
        CWQRegist regist("TOLVE", "Wq70", 1);
        // The built-in list is laid down whole, and then only the code of its second entry is
        // changed; the table opens the registry after this object is gone.
        regist.OriginalDefault(2);
        // An entry kept in lower case is found under the code the table keeps.
        regist.SetValue(std::string(kKojin) + "\\#0002", "a9", "Code");
    }
    const uint32_t number = Dword(kKojin, "Number");
    CWQSisanSyurui t;
    EXPECT_EQ(t.RoadDefault(2), static_cast<int32_t>(Dword(kKojin, "Digit")));
    ASSERT_NE(t.GetIkkatuSisanSyurui(), nullptr);
    // The stored count includes the lump-sum entry, which is not in the array, hence the 1.
    EXPECT_EQ(static_cast<uint32_t>(t.GetDataCount()) + 1, number);
    EXPECT_EQ(t.GetIkkatuSisanSyurui()->NaibuCode, "##");
    const std::string first = std::string(kKojin) + "\\#0001";
    // This lookup needs the first entry of the built-in list to be an ordinary type, as a lump-sum
    // code is not found in the array.
    const SISANSYURUI& r = *t.GetSisanSyuruiData(Text(first, "Code"));
    EXPECT_EQ(r.Name, Text(first, "Name"));
    // The tab is part of the value's name; without it another value would be asked for.
    EXPECT_EQ(r.Shoukyakukubun, static_cast<int32_t>(Dword(first, "SyoukyakuKubun\t")));
    EXPECT_EQ(r.KanouGendogaku, static_cast<int32_t>(Dword(first, "GendoWariai")));
    EXPECT_EQ(r.HanbaikanrihiBunbo, Text(first, "HanbaikanrihiDen"));
    EXPECT_EQ(r.KasikataName, Text(first, "KasikatakanzyoukamokuName"));
    EXPECT_EQ(t.IsExist("A9"), 1);
    const std::vector<std::string> codes = Codes(t);
    // The changed code "A9" need not fit the place of entry 2, so the order has to come from the
    // sort after loading, not from the list.
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
}

// Carries a table through the registry and back, and then checks the two special cases of storing:
// a table without a lump-sum type and an empty one.
TEST_F(CWQSisanSyuruiTest, ATableStoredAsTheDefaultListReadsBackEqual) {
    TypeRow(0, "01", "建物", 1, "########");
    TypeRow(1, "B2", "備品");
    auto t = Table();
    t->Read(nullptr);
    t->SetDefault(1);
    // Two rows and the lump-sum type that Read built make 3, and the lump-sum type is the last
    // entry.
    EXPECT_EQ(Dword(kHoujin, "Number"), 3u);
    EXPECT_EQ(Dword(kHoujin, "Digit"), 2u);
    EXPECT_EQ(Text(std::string(kHoujin) + "\\#0003", "Code"), "##");

    CWQSisanSyurui back;
    EXPECT_EQ(back.RoadDefault(1), 2);
    ASSERT_EQ(Codes(back), Codes(*t));
    for (int32_t i = 0; i < t->GetDataCount(); ++i) {
        const auto& a = static_cast<const SISANSYURUI&>(*t->GetDataPtrFromIndex(i));
        const auto& b = static_cast<const SISANSYURUI&>(*back.GetDataPtrFromIndex(i));
        SCOPED_TRACE(a.Code);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.BunriuKubun, a.BunriuKubun);
        EXPECT_EQ(b.Shoukyakukubun, a.Shoukyakukubun);
        EXPECT_EQ(b.ZanzonWariai, a.ZanzonWariai);
        EXPECT_EQ(b.ShoukyakuSisanSyurui, a.ShoukyakuSisanSyurui);
        EXPECT_EQ(b.HanbaikanrihiBunsi, a.HanbaikanrihiBunsi);
        EXPECT_EQ(b.SeizougenkaCode, a.SeizougenkaCode);
        EXPECT_EQ(b.HanbaikanrihiName, a.HanbaikanrihiName);
        EXPECT_EQ(b.KasikataName, a.KasikataName);
    }

    // Without a lump-sum type the list still gets its entry.
    CWQSisanSyurui plain;
    // Insert alone makes no lump-sum type, so this table has one record and a null pointer. The
    // stored count still becomes 2, because SetDefault has the "##" entry added.
    plain.Insert("01", "建物");
    plain.SetCodeLength(2);
    plain.SetDefault(2);
    EXPECT_EQ(Dword(kKojin, "Number"), 2u);
    EXPECT_EQ(Text(std::string(kKojin) + "\\#0002", "Code"), "##");

    // An empty table stores nothing.
    CWQSisanSyurui empty;
    // The count is still the 2 of the table before: SetDefault returns ahead of the delete, so an
    // empty table does not wipe the list.
    empty.SetDefault(2);
    EXPECT_EQ(Dword(kKojin, "Number"), 2u);
}

// Each round stores a list that cannot be loaded, expects the error to reach the caller, and then
// looks for the built-in list in its place.
TEST_F(CWQSisanSyuruiTest, AnUnusableListIsReplacedByTheBuiltInOne) {
    struct Case {
        const char* what;
        uint32_t number, digit;
        const char* message;
    };
    // Only entry 1 exists in both cases. The first fails on the code length 7; the second promises
    // 5000000 entries and has to stop at "#0002", the first one missing.
    const Case cases[] = {
        {"digit outside 2..4", 1, 7, "コードの桁数7は、2から4の範囲外です。\nテーブル[WqSisanSyurui]"},
        {"entry missing", 5000000, 2, "SISANSYURUI DEFAULT ENTRY ERROR [Environment\\SisanSyurui\\Kojin\\#0002]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            CWQRegist regist("TOLVE", "Wq70", 1);
            // The round before left the whole built-in list behind. Without this delete its
            // "#0002" would still exist, and the second case would not fail at that entry.
            regist.DeleteSisanSyurui(2);
            regist.SetValue(std::string(kKojin) + "\\#0001", "01", "Code");
            regist.SetValue(kKojin, c.number, "Number");
            regist.SetValue(kKojin, c.digit, "Digit");
        }
        CWQSisanSyurui t;
        const CWQException e = CaughtWQ([&] { t.RoadDefault(2); });
        EXPECT_EQ(e.GetMessage(), c.message);
        // The last trace entry belongs to the outermost method, so this shows that the error went
        // out through RoadDefault after the repair.
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "RoadDefault()");
        EXPECT_EQ(Dword(kKojin, "Digit"), 2u);
        EXPECT_GT(Dword(kKojin, "Number"), 1u);
        // The entry stored above has a code but no name, so a name found here can only come from
        // the built-in list.
        EXPECT_EQ(Text(std::string(kKojin) + "\\#0001", "Name").empty(), false);
    }
}

// "机  " and "机" are the same text once trimmed, so the second call adds nothing. "椅子" is then
// inserted in front, which moves "机" to index 1.
TEST_F(CWQSisanSyuruiTest, CandidateListsOfAType) {
    CWQSisanSyurui t;
    t.Insert("01", "建物");
    t.AddSyuruiRireki("机  ", 0, "01");
    t.AddSyuruiRireki("机", 0, "01");
    t.InsertSyuruiRireki("椅子", 0, "01");
    t.AddSyuruiRireki("", 0, "01");
    EXPECT_EQ(*t.GetSyuruiRirekiList(0, "01"), (std::vector<std::string>{"椅子", "机"}));
    EXPECT_EQ(t.FindSyuruiRireki("机 ", 0, "01"), 1);
    EXPECT_EQ(t.IsExistSyuruiRireki("机", 0, "01"), 1);
    // Each kind has its own list: a text added under kind 0 is unknown under kind 1.
    EXPECT_EQ(t.IsExistSyuruiRireki("机", 1, "01"), 0);
    // Unknown types, untrimmed type codes and kinds outside the seven lists find nothing.
    for (int32_t kind : {-1, 7, 1000}) {
        SCOPED_TRACE(kind);
        t.AddSyuruiRireki("x", kind, "01");
        EXPECT_EQ(t.GetSyuruiRirekiList(kind, "01"), nullptr);
        EXPECT_EQ(t.FindSyuruiRireki("x", kind, "01"), -1);
        EXPECT_EQ(t.IsExistSyuruiRireki("x", kind, "01"), 0);
    }
    t.AddSyuruiRireki("x", 0, "01 ");
    EXPECT_EQ(t.GetSyuruiRirekiList(0, "01 "), nullptr);
    EXPECT_EQ(t.FindSyuruiRireki("机", 0, "99"), -1);
    // None of the refused calls above has changed the list, which still holds its two texts.
    EXPECT_EQ(t.GetSyuruiRirekiList(0, "01")->size(), 2u);
}

}  // namespace
}  // namespace wq
