// The regions kept in memory: a new region's internal code and defaults, renames and
// removals with their refusals, statements and their pages attached and detached, print
// options copied to every region and the two ways a region's header is stored.
#include "statutory/CWQTiiki.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "statutory/TiikiColumns.h"

namespace wq {
namespace {

// Turns a call's outcome into text, so one comparison covers both a missing error and a wrong one.
// Only CWQException is caught; another exception type escapes and fails the test.
template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const CWQException& e) {
        return e.GetMessage();
    }
    return "no error";
}

// Gives each test an empty table wired to the client data and fiscal dates of its own CWQData.
// Tests that need the table without them use plain TEST instead.
class CWQTiikiEditTest : public ::testing::Test {
protected:
    // CreateClass runs before the two getters so that the owner's parts are set up when the table
    // receives them.
    void SetUp() override {
        owner_.CreateClass();
        table_.SetKanyosaki(owner_.GetKanyosaki());
        table_.SetYMDCalc(owner_.GetYMDCalc());
    }

    // Dereferences without a check, so it is only for codes the test has already inserted.
    TIIKI& Region(const std::string& code) { return *table_.GetTiikiData(code); }

    // Members are destroyed in reverse order, so the table, which works with the owner's parts,
    // goes before the owner. Keep this declaration order.
    CWQData owner_;
    CWQTiiki table_;
};

// Covers what Insert sets besides the code and name: the internal code, print options, flags,
// header and empty statement links. The refused second "01" must neither add a record nor change
// the first one's name, which is checked further down.
TEST_F(CWQTiikiEditTest, ANewRegionTakesTheNextInternalCodeAndTheDefaults) {
    ASSERT_EQ(table_.Insert("01", "千代田区"), 1);
    ASSERT_EQ(table_.Insert("東京", "都"), 1);
    EXPECT_EQ(table_.Insert("01", "another"), 0);
    ASSERT_EQ(table_.GetDataCount(), 2);

    const TIIKI& first = Region("01");
    EXPECT_EQ(first.NaibuCode, "00000001");
    EXPECT_EQ(first.Name, "千代田区");
    EXPECT_EQ(Region("東京").NaibuCode, "00000002");
    // The index counts from 0 in the order of insertion.
    EXPECT_EQ(table_.GetTiikiDataFromIndex(1)->Code, "東京");

    // Options not named here are expected at the value a fresh TIIKI_PRINFO has.
    TIIKI_PRINFO defaults;
    defaults.KazeiSinkokuNendo = defaults.KazeiChouboHyouka = defaults.KazeiKetteikagaku = 1;
    defaults.KazeiKazeihyoujyungaku = defaults.KazeiGoukeiKirisute = defaults.MeisaiGengouHyouji = 1;
    defaults.MeisaiZanzonrituHyouji = 2;
    defaults.MeisaiSinkokuNendo = defaults.MeisaiSisanCode = defaults.MeisaiSisanName = 1;
    defaults.MeisaiMeishouKubun = defaults.MeisaiSuuryou = defaults.MeisaiSuuryouKubun = defaults.MeisaiKagaku = 1;
    defaults.MeisaiKazeiRitu = defaults.MeisaiKazeiGaku = defaults.MeisaiTekiyou = 1;
    EXPECT_EQ(first.PrInfo, defaults);
    // The same defaults must come out of the getter, so a new region and the table's default
    // cannot drift apart.
    TIIKI_PRINFO given;
    table_.GetDefaultPrInfo(given);
    EXPECT_EQ(given, defaults);

    // Walking the column tables brings a newly added column under this check without an edit here.
    for (const TiikiFlagColumn& c : TiikiHeadFlagColumns()) EXPECT_EQ(first.*c.member, 0) << c.column;
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns())
        EXPECT_EQ(first.Sinkokusho.*c.member, std::string(c.column) == "HonKubun" ? "1" : "") << c.column;
    EXPECT_TRUE(first.Sinkokusho.JigyoukaisiYMD.IsEmpty());
    EXPECT_EQ(first.ZeimuShoushoN, nullptr);
    EXPECT_EQ(first.ZeiHou3321N, nullptr);
    EXPECT_EQ(first.ZeiHou3322N, nullptr);
}

// The next load takes its code length from a region's code and refuses one outside 2 to
// 5 bytes: such a code is refused before it can be written.
TEST_F(CWQTiikiEditTest, CodesOutsideTheTablesLengthsAreRefused) {
    struct Case {
        const char* code;
        int32_t result;
    };
    // The length counts CP932 bytes, not characters. "東京都" is three characters of 2 bytes, 6 in
    // all, and is refused; the half-width "ｱｲ" is 2 bytes and just fits. "12345" sits on the upper
    // limit and "123456" is one past it.
    const Case cases[] = {{"1", 0}, {"12345", 1}, {"123456", 0}, {"", 0}, {"東京都", 0}, {"ｱｲ", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(table_.Insert(c.code, "x"), c.result);
    }
    // A rename has to apply the same limits as Insert, and a refused one leaves the old code in
    // place.
    ASSERT_EQ(table_.Insert("01", "x"), 1);
    EXPECT_EQ(table_.Update("01", "123456", "x"), 0);
    EXPECT_EQ(Region("01").Code, "01");
}

TEST_F(CWQTiikiEditTest, RenamesKeepTheRegionsIdentityAndRefuseTakenCodes) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    ASSERT_EQ(table_.Insert("02", "b"), 1);
    table_.AddFormEx("01", "SOZ050");
    // The address is kept to prove later that a rename carries the same statement along instead of
    // making a new one.
    const CWqZeiHou3321N* statement = Region("01").ZeiHou3321N.get();

    // The region's own code does not count as taken, so a change of name alone goes through.
    EXPECT_EQ(table_.Update("01", "01", "renamed"), 1);
    EXPECT_EQ(Region("01").Name, "renamed");
    // Both refusals return 0 rather than throw: first a code held by another region, then an old
    // code that does not exist.
    EXPECT_EQ(table_.Update("01", "02", "x"), 0);
    EXPECT_EQ(table_.Update("99", "03", "x"), 0);
    EXPECT_EQ(Region("02").Name, "b");

    // "001" is another code than "01".
    EXPECT_EQ(table_.Update("01", "001", "moved"), 1);
    EXPECT_FALSE(table_.IsExist("01"));
    // The renamed region is then reached by code, by index and by internal code, and all three
    // must lead to the same object.
    const TIIKI& moved = Region("001");
    EXPECT_EQ(moved.Name, "moved");
    EXPECT_EQ(moved.NaibuCode, "00000001");
    EXPECT_EQ(moved.ZeiHou3321N.get(), statement);
    EXPECT_EQ(table_.GetTiikiDataFromIndex(0), &moved);
    EXPECT_EQ(table_.GetDataPtrFromNaibuCD("00000001"), &moved);
}

// Deletes a region while it still has two statements attached, then checks that no lookup finds it
// any more.
TEST_F(CWQTiikiEditTest, RemovingARegionTakesItsStatementsAndFreesItsCodes) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    ASSERT_EQ(table_.Insert("02", "b"), 1);
    table_.AddFormEx("01", "SOZ070");
    table_.AddFormEx("01", "SOZ040");
    EXPECT_EQ(table_.Delete("99"), 0);
    EXPECT_EQ(table_.Delete("01"), 1);
    EXPECT_EQ(table_.GetDataCount(), 1);
    EXPECT_FALSE(table_.IsExist("01"));
    EXPECT_FALSE(table_.IsExistFromNaibuCode("00000001"));
    // The remaining regions close up, so "02" moves from index 1 to index 0.
    EXPECT_EQ(table_.GetTiikiDataFromIndex(0)->Code, "02");
    EXPECT_EQ(table_.Delete("01"), 0);
    // The code is free again.
    EXPECT_EQ(table_.Insert("01", "c"), 1);
}

// Follows the three forms from attaching to detaching. The header is stored beforehand because the
// linked values are read from it at the moment a statement is attached.
TEST_F(CWQTiikiEditTest, StatementsAreAttachedOnceRefreshedAndDetached) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    SINKOKUSHO header = table_.GetSinkokushoData("01");
    header.CmUDRO_Address1 = "東京都";
    header.CmUDRO_Address2 = "港区";
    header.CmUDRO_ZeirisiTel1 = "03";
    table_.SetSinkokushoData("01", header);

    for (const char* form : {"SOZ070", "SOZ050", "SOZ040"}) EXPECT_EQ(ErrorOf([&] { table_.AddFormEx("01", form); }), "no error");
    const TIIKI& region = Region("01");
    ASSERT_NE(region.ZeiHou3321N, nullptr);
    EXPECT_EQ(region.ZeiHou3321N->GetSheet1().ZeimokuDisp, "固定資産");
    EXPECT_EQ(region.ZeiHou3321N->GetSheet1().SyomenTelDisp[0], "03");
    ASSERT_NE(region.ZeiHou3322N, nullptr);
    // The two address parts are joined without a separator.
    EXPECT_EQ(region.ZeiHou3322N->GetSheet1().IraiAddressDisp, "東京都港区");
    // A new statement starts with one page of two entries.
    EXPECT_EQ(region.ZeiHou3322N->GetEntryCount(), 2);
    ASSERT_NE(region.ZeimuShoushoN, nullptr);
    EXPECT_EQ(region.ZeimuShoushoN->IraiAddressDisp, "東京都港区");

    // Kept to show that the refused second add leaves the existing statement untouched.
    const CWqZeiHou3321N* first = region.ZeiHou3321N.get();
    struct Case {
        const char* code;
        const char* form;
        const char* error;
    };
    // In order: a form already attached, a form the table does not know, and a region that does
    // not exist.
    const Case adds[] = {
        {"01", "SOZ050", "EXIST FORM"},
        {"01", "SOZ060", "NOT EXIST FORMID"},
        {"99", "SOZ050", "NOT EXIST TIIKI CODE"},
    };
    for (const Case& c : adds) EXPECT_EQ(ErrorOf([&] { table_.AddFormEx(c.code, c.form); }), c.error) << c.form;
    EXPECT_EQ(region.ZeiHou3321N.get(), first);

    table_.DeleteFormEx("01", "SOZ050");
    EXPECT_EQ(region.ZeiHou3321N, nullptr);
    // Detaching one form must not disturb the others.
    EXPECT_NE(region.ZeiHou3322N, nullptr);
    const Case deletes[] = {
        {"01", "SOZ050", "NOT EXIST FORM"},
        {"01", "SOZ060", "NOT EXIST FORMID"},
        {"99", "SOZ070", "NOT EXIST TIIKI CODE"},
    };
    for (const Case& c : deletes) EXPECT_EQ(ErrorOf([&] { table_.DeleteFormEx(c.code, c.form); }), c.error) << c.form;
}

// Without the fiscal dates the declaration year cannot be shown: the statement is not
// left attached half-made.
TEST(CWQTiikiEditAloneTest, AStatementThatCannotBeRefreshedIsNotAttached) {
    // This table never receives SetYMDCalc or SetKanyosaki. The date check comes first in the
    // refresh, so it is the error seen.
    CWQTiiki table;
    ASSERT_EQ(table.Insert("01", "a"), 1);
    EXPECT_EQ(ErrorOf([&] { table.AddFormEx("01", "SOZ050"); }), "LPYMDCALC NULL POINTER ERROR");
    EXPECT_EQ(table.GetTiikiData("01")->ZeiHou3321N, nullptr);
    EXPECT_EQ(ErrorOf([&] { table.AddFormEx("01", "SOZ040"); }), "LPYMDCALC NULL POINTER ERROR");
    EXPECT_EQ(table.GetTiikiData("01")->ZeiHou3322N, nullptr);
}

// Runs the same steps on both paged forms, then checks that SOZ070 takes no pages.
TEST_F(CWQTiikiEditTest, PagesAreAddedAndRemovedOnBothStatements) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    for (const char* form : {"SOZ050", "SOZ040"}) {
        SCOPED_TRACE(form);
        // Before the form is attached, both page calls must refuse and name the form.
        EXPECT_EQ(ErrorOf([&] { table_.AddPaper("01", form, ""); }), std::string("NOT EXIST FORM = ") + form);
        EXPECT_EQ(ErrorOf([&] { table_.DeletePaper("01", form, "", 0); }), std::string("NOT EXIST FORM = ") + form);
        table_.AddFormEx("01", form);
        table_.AddPaper("01", form, "");
        table_.AddPaper("01", form, "");
        auto count = [&] {
            const TIIKI& r = Region("01");
            return std::string(form) == "SOZ050" ? r.ZeiHou3321N->GetEntryCount() : r.ZeiHou3322N->GetEntryCount();
        };
        // The first page and two added ones make 3 pages of 2 entries, 6 in all.
        EXPECT_EQ(count(), 6);
        table_.DeletePaper("01", form, "", 1);
        EXPECT_EQ(count(), 4);
        // Two pages are left, with indexes 0 and 1, so 2 is just past the end.
        EXPECT_EQ(ErrorOf([&] { table_.DeletePaper("01", form, "", 2); }), "PAGEINDEX ERROR");
        table_.DeletePaper("01", form, "", 1);
        table_.DeletePaper("01", form, "", 0);  // the only page stays
        EXPECT_EQ(count(), 2);
    }
    // The form is attached first, so the error can only come from its kind and not from a missing
    // statement.
    table_.AddFormEx("01", "SOZ070");
    EXPECT_EQ(ErrorOf([&] { table_.AddPaper("01", "SOZ070", ""); }), "FORMID = SOZ070");
    EXPECT_EQ(ErrorOf([&] { table_.DeletePaper("01", "SOZ070", "", 0); }), "FORMID = SOZ070");
    // The form is valid here, which leaves the region code as the only cause.
    EXPECT_EQ(ErrorOf([&] { table_.AddPaper("99", "SOZ050", ""); }), "NOT EXIST TIIKI CODE");
    EXPECT_EQ(ErrorOf([&] { table_.DeletePaper("99", "SOZ050", "", 0); }), "NOT EXIST TIIKI CODE");
}

TEST_F(CWQTiikiEditTest, OneRegionsPrintOptionsGoToEveryRegion) {
    for (const char* code : {"01", "02", "03"}) ASSERT_EQ(table_.Insert(code, "x"), 1);
    TIIKI& source = Region("02");
    // Both options are set away from the defaults of a new region, so equality afterwards can only
    // come from the copy.
    source.PrInfo.KazeiGoukeiZero = 1;
    source.PrInfo.MeisaiTekiyou = 0;
    // This flag lies outside PrInfo and must stay behind in the source region.
    source.PRFlag3 = 1;
    table_.CopyAllPrInfo("02");
    for (const char* code : {"01", "03"}) {
        EXPECT_EQ(Region(code).PrInfo, source.PrInfo) << code;
        EXPECT_EQ(Region(code).PRFlag3, 0) << code;
    }
    EXPECT_EQ(ErrorOf([&] { table_.CopyAllPrInfo("99"); }), "NOT EXIST TIIKI CODE");
}

TEST_F(CWQTiikiEditTest, AnEditedHeaderIsStoredWholeButTheMunicipalityCode) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    // Written straight into the region, because SetSinkokushoData keeps the region's code and
    // would not let this value in.
    Region("01").Sinkokusho.ShichousonCode = "131016";
    SINKOKUSHO edited;
    // Each column gets a value built from its own name, so a dropped or swapped column shows up as
    // a mismatch.
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) edited.*c.member = std::string("e") + c.column;
    edited.JigyoukaisiYMD = WQDATETEXT{"5", "02", "04", "01"};
    table_.SetSinkokushoData("01", edited);
    const SINKOKUSHO stored = table_.GetSinkokushoData("01");
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) {
        const std::string expected = std::string(c.column) == "ShichousonCode" ? "131016" : std::string("e") + c.column;
        EXPECT_EQ(stored.*c.member, expected) << c.column;
    }
    EXPECT_EQ(stored.JigyoukaisiYMD, edited.JigyoukaisiYMD);

    // The unary plus turns each lambda into a function pointer. Without it the three would have
    // different types and could not form one list.
    for (auto call : {+[](CWQTiiki& t) { t.GetSinkokushoData("9"); },
                      +[](CWQTiiki& t) { t.SetSinkokushoData("9", SINKOKUSHO{}); },
                      +[](CWQTiiki& t) { t.SetSinkokushoData("9", SINKOKUSHO_OWNER{}); }})
        EXPECT_EQ(ErrorOf([&] { call(table_); }), "NOT EXIST TIIKICODE [9]");
}

// Region values start with "r" and owner values with "o", so each column shows which side it came
// from after the call.
TEST_F(CWQTiikiEditTest, TheBusinesssOwnDataReplacesOnlyWhatItOwns) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    SINKOKUSHO& region = Region("01").Sinkokusho;
    SINKOKUSHO_OWNER owner;
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) {
        region.*c.member = std::string("r") + c.column;
        owner.Sinkokusho.*c.member = std::string("o") + c.column;
    }
    region.JigyoukaisiYMD = WQDATETEXT{"4", "30", "04", "01"};
    owner.Sinkokusho.JigyoukaisiYMD = WQDATETEXT{"5", "02", "10", "01"};
    table_.SetSinkokushoData("01", owner);

    // The submission, the places of business, the lessors, the remarks, the head office
    // and the municipality stay the region's own.
    const std::set<std::string> kept = {
        "SyoyuusyaCode",     "TeisyutuInput",     "TeisyutuGengou",       "TeisyutuYY",           "TeisyutuMM",
        "TeisyutuDD",        "CmUDRO_Atesaki",    "CmUDRO_JigyousyoAdd1", "CmUDRO_JigyousyoAdd2", "CmUDRO_JigyousyoAdd3",
        "SyakuyouUmu",       "CmUDRO_KasinusiMei1", "CmUDRO_KasinusiMei2", "SyoyuuKubun",         "Bikou1",
        "Bikou2",            "Bikou3",            "Bikou4",               "Bikou5",               "Bikou6",
        "HonKubun",          "CmUDRO_HonYuubin1", "CmUDRO_HonYuubin2",    "CmUDRO_HonAddress",    "CmUDRO_HonTel1",
        "CmUDRO_HonTel2",    "CmUDRO_HonTel3",    "ShichousonCode"};
    // These tell whether an entry is the region's own; all eight must fall back to "0", although
    // the owner's header holds other text in them.
    const std::set<std::string> modes = {"AddressInput",       "SimeInput",        "JigyouSyumokuInput",
                                         "JigyoukaisiYMDInput", "SinkokuKakariInput", "ZeirisiNameInput",
                                         "UmuInput",           "DaiInfoInput"};
    // A column in neither set is expected from the owner. A new header column therefore fails here
    // until it is either copied or named in a set.
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) {
        const std::string expected = kept.count(c.column)    ? std::string("r") + c.column
                                     : modes.count(c.column) ? std::string("0")
                                                             : std::string("o") + c.column;
        EXPECT_EQ(region.*c.member, expected) << c.column;
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(region.JigyoukaisiYMD, (WQDATETEXT{"5", "02", "10", "01"}));
}

}  // namespace
}  // namespace wq
