// The input candidate lists built from in-memory asset tables: preset units, first
// appearance order, trimming, per-type lists and the queries of the input forms.
#include "records/CWQRireki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CWQSisanSyurui.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

using Texts = std::vector<std::string>;

// Links real tables to the lists under test and fills them in memory. rireki_ holds bare pointers
// to the tables, so it is declared last and destroyed first.
class CWQRirekiTest : public ::testing::Test {
protected:
    void SetUp() override {
        types_.Insert("01", "器具備品");
        types_.Insert("02", "車両");
        rireki_.SetSisan(&sisan_);
        rireki_.SetIkkatuMeisai(&meisai_);
        rireki_.SetShougakuSisan(&shougaku_);
        rireki_.SetLeaseSisan(&lease_);
        rireki_.SetSisanSyurui(&types_);
    }

    SISANSYURUI* Type(const char* code) { return types_.GetSisanSyuruiData(code); }

    // Sets only the fields the lists read. The record gets no key, which is enough because
    // MakeInitData walks the tables by index.
    void AddSisan(const std::string& name, const std::string& unit, SISANSYURUI* type, const std::string& kouzou = "") {
        auto b = sisan_.NewBlock();
        b->DataRecord.SisanMeishou = name;
        b->DataRecord.Tanni = unit;
        b->DataRecord.Kouzou = kouzou;
        b->DataRecord.SisanSyuruiRecord = type;
        sisan_.AddBlock(std::move(b));
    }

    void AddShougaku(const std::string& name, SISANSYURUI* type) {
        auto b = shougaku_.NewBlock();
        b->DataRecord.SisanMeishou = name;
        b->DataRecord.SisanSyuruiRecord = type;
        shougaku_.AddBlock(std::move(b));
    }

    // Leaves the asset type unset, so lease names made here reach only the kind's own list.
    void AddLease(const std::string& name, const std::string& unit) {
        auto b = lease_.NewBlock();
        b->DataRecord.SisanMeishou = name;
        b->DataRecord.Tanni = unit;
        lease_.AddBlock(std::move(b));
    }

    void AddMeisai(const std::string& name) {
        auto b = meisai_.NewBlock();
        b->DataRecord.SisanMeishou = name;
        meisai_.AddBlock(std::move(b));
    }

    // Copies the list, so a result does not change with later additions. It dereferences the
    // pointer unchecked and is therefore only for kinds 0 to 6.
    Texts List(int32_t kind, const std::string& type = "") { return *rireki_.GetRirekiList(kind, type); }

    testing::ScopedRegistryHome home_;
    CWQSisanSyurui types_;
    CWQSisan sisan_;
    CWQIkkatuMeisai meisai_;
    CWQShougakuSisan shougaku_;
    CWQLeaseSisan lease_;
    CWQRireki rireki_;
};

// The reverse of the order in kPresetUnits, since each unit is put in at the head.
const Texts kPresets = {"個", "点", "台", "頭", "本", "隻", "基", "式", "組", "㎡", "ha", "a", "株", "口"};

TEST_F(CWQRirekiTest, ABusinessWithoutAssetsHasThePresetUnitsOnly) {
    rireki_.MakeInitData();
    EXPECT_EQ(List(5), kPresets);
    for (int32_t kind : {0, 1, 2, 3, 4, 6}) EXPECT_TRUE(List(kind).empty()) << kind;
}

TEST_F(CWQRirekiTest, TextsJoinInTheOrderTheyFirstAppear) {
    AddSisan("机", "台", Type("01"), "木製");
    // Trimmed, this name equals the one before and adds nothing, but its unit "脚" is new and goes
    // behind the presets.
    AddSisan("机  ", "脚", Type("01"));
    // A blank name and an empty unit must leave no entry.
    AddSisan("  ", "", nullptr);
    AddShougaku("パソコン", Type("01"));
    AddShougaku("電卓", nullptr);
    // The same text as the small-amount item, but of kind 0, so both lists keep it. Being added
    // after that item does not matter, because each table is read on its own.
    AddSisan("パソコン", "", Type("01"));
    AddMeisai("棚");
    AddLease("コピー機", "台");
    rireki_.MakeInitData();

    EXPECT_EQ(List(0), (Texts{"机", "パソコン"}));
    EXPECT_EQ(List(1), (Texts{"木製"}));
    EXPECT_EQ(List(3), (Texts{"棚"}));
    EXPECT_EQ(List(4), (Texts{"パソコン", "電卓"}));
    EXPECT_EQ(List(6), (Texts{"コピー機"}));
    Texts units = kPresets;
    units.push_back("脚");  // 台 keeps its preset place
    EXPECT_EQ(List(5), units);
    // Type 01 collects the texts of its own assets; the untyped calculator stays global.
    EXPECT_EQ(List(0, "01"), (Texts{"机", "パソコン"}));
    // "電卓" has no type and is missing here, though the kind's own list has it.
    EXPECT_EQ(List(4, "01"), (Texts{"パソコン"}));
    // Type 02 exists, so its own empty list comes back rather than the kind's own.
    EXPECT_EQ(List(4, "02"), Texts{});
    // The same text is second in the kind's own list, position 1, yet not found under type 01.
    EXPECT_EQ(rireki_.FindRireki("電卓", 4, ""), 1);
    EXPECT_EQ(rireki_.FindRireki("電卓", 4, "01"), -1);
}

TEST_F(CWQRirekiTest, RebuildingKeepsOnlyWhatTheTablesStillHold) {
    AddLease("コピー機", "");
    AddSisan("机", "", nullptr);
    rireki_.MakeInitData();
    // This text comes from a form and stands in no table, so the second MakeInitData must drop it
    // along with those of the cleared tables.
    rireki_.AddRireki("椅子", 0, "");
    lease_.ClearData();
    sisan_.ClearData();
    rireki_.MakeInitData();
    EXPECT_TRUE(List(6).empty());
    EXPECT_TRUE(List(0).empty());
    EXPECT_EQ(List(5), kPresets);
}

TEST_F(CWQRirekiTest, TheFormsAddAtTheHeadAndAskByTypeOrGlobally) {
    rireki_.MakeInitData();
    rireki_.AddRireki("机", 0, "01");
    // The trailing blank is trimmed before storing, so the queries below find the text without it.
    rireki_.AddRireki("椅子 ", 0, "01");
    // A duplicate for both lists: "机" stays second in each instead of returning to the head.
    rireki_.AddRireki("机", 0, "01");
    EXPECT_EQ(List(0), (Texts{"椅子", "机"}));
    EXPECT_EQ(List(0, "01"), (Texts{"椅子", "机"}));
    EXPECT_EQ(rireki_.IsExistRireki("椅子", 0, "01"), 1);
    // Type 02 is known but never received the text; the kind's own list is not consulted.
    EXPECT_EQ(rireki_.IsExistRireki("椅子", 0, "02"), 0);
    EXPECT_EQ(rireki_.IsExistRireki("椅子", 0, ""), 1);
    // An unknown type: the global list is offered, but nothing is found in it by type.
    EXPECT_EQ(List(0, "99"), (Texts{"椅子", "机"}));
    // GetRirekiList falls back for type 99, FindRireki does not.
    EXPECT_EQ(rireki_.FindRireki("机", 0, "99"), -1);
    EXPECT_EQ(rireki_.FindRireki("机", 0, ""), 1);
    // Units are never per type.
    rireki_.AddRireki("箱", 5, "01");
    // The type code is ignored for kind 5, so this is the shared unit list, with the new unit
    // ahead of the presets.
    EXPECT_EQ(List(5, "01").front(), "箱");
    EXPECT_EQ(rireki_.FindRireki("箱", 5, "01"), 0);
    // Kinds outside the seven lists and empty texts change and find nothing.
    for (int32_t kind : {-1, 7}) {
        rireki_.AddRireki("x", kind, "");
        EXPECT_EQ(rireki_.GetRirekiList(kind, ""), nullptr);
        EXPECT_EQ(rireki_.FindRireki("x", kind, ""), -1);
        EXPECT_EQ(rireki_.IsExistRireki("x", kind, ""), 0);
    }
    // Blanks alone trim to an empty text, which is refused even for a valid kind.
    rireki_.AddRireki("   ", 3, "");
    EXPECT_TRUE(List(3).empty());
    EXPECT_EQ(rireki_.FindRireki("", 0, ""), -1);
}

}  // namespace
}  // namespace wq
