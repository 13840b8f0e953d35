// The tax-agency authority certificate: a whole certificate written and read back per
// region, what is and is not stored (line 2's flags, shown values, entered phones),
// the delete of one region, copies and clearing by layout version.
#include "statutory/CWqZeimuShoushoN.h"

#include <gtest/gtest.h>

#include <string>

#include "statutory/testing/ColumnProbe.h"
#include "statutory/testing/StatutoryTestDataSet.h"

namespace wq {
namespace {

using testing::FillColumns;
using testing::ListColumns;

// Google Test constructs the fixture anew for each TEST_F, so data_ is built again for every test.
// Tests write through a certificate of their own and read back through Load.
class ZeimuShoushoNTest : public ::testing::Test {
protected:
    // Reads into a new certificate, so nothing of the written object can leak into the result. The
    // code is "01" for every region, even one written under "02", so the row must be found by
    // naibuCode. EXPECT is used because ASSERT needs a function returning void.
    CWqZeimuShoushoN Load(const std::string& naibuCode) {
        CWqZeimuShoushoN c;
        c.SetDB(&data_.DB());
        EXPECT_EQ(c.Read("01", naibuCode, nullptr), 1);
        return c;
    }

    // Certificates keep only a pointer to this database, so it must outlive them; the locals of a
    // test body are gone before the fixture is.
    testing::StatutoryTestDataSet data_;
};

TEST_F(ZeimuShoushoNTest, EveryColumnOfTwoRegionsReadsBackFromItsOwnRow) {
    CWqZeimuShoushoN first, second;
    FillColumns(first, 1);
    FillColumns(second, 50);
    first.SetDB(&data_.DB());
    second.SetDB(&data_.DB());
    ASSERT_EQ(first.Write("01", "00000001", nullptr), 1);
    // The quote in the key would end an SQL text literal early if it went into a statement as it
    // stands.
    ASSERT_EQ(second.Write("02", "0'2", nullptr), 1);

    CWqZeimuShoushoN readFirst = Load("00000001");
    CWqZeimuShoushoN readSecond = Load("0'2");
    EXPECT_EQ(ListColumns(readFirst), ListColumns(first));
    EXPECT_EQ(ListColumns(readSecond), ListColumns(second));
}

TEST_F(ZeimuShoushoNTest, OnlyEnteredValuesAndLineOnesFlagsAreStored) {
    CWqZeimuShoushoN c;
    c.SetDB(&data_.DB());
    // Index 1 is number 2, column CmUDRO_IraiTel2. The entered "03" and the shown "06" differ, so
    // the stored text tells which of them was written.
    c.CmUDRO_IraiTel[1] = "03";
    c.IraiTelDisp[1] = "06";
    c.IraiMeishouDisp = "shown name";
    c.ZeiNen[0].ZeimokuFlag = 1;
    c.ZeiNen[1].ZeimokuFlag = 1;
    c.ZeiNen[1].NendoFlag = 1;
    c.TeisyutuDD = "7";
    ASSERT_EQ(c.Write("01", "00000001", nullptr), 1);
    // Looks at the column itself, so the writer is checked without relying on the reader.
    EXPECT_EQ(data_.Column("WqZeimuShoushoN", "CmUDRO_IraiTel2"), (std::vector<std::string>{"03"}));

    CWqZeimuShoushoN read = Load("00000001");
    EXPECT_EQ(read.CmUDRO_IraiTel[1], "03");
    EXPECT_EQ(read.IraiTelDisp[1], "");
    EXPECT_EQ(read.IraiMeishouDisp, "");
    EXPECT_EQ(read.ZeiNen[0].ZeimokuFlag, 1);
    EXPECT_EQ(read.ZeiNen[1].ZeimokuFlag, 0);
    EXPECT_EQ(read.ZeiNen[1].NendoFlag, 0);
    // The one-character "7" comes back filled to two characters.
    EXPECT_EQ(read.TeisyutuDD, "07");
}

TEST_F(ZeimuShoushoNTest, DeleteRemovesTheRowsOfOneRegion) {
    CWqZeimuShoushoN c;
    c.SetDB(&data_.DB());
    // The region to be deleted is the middle one of three, so a delete that reaches too far in
    // either direction shows up.
    for (const char* naibu : {"00000001", "0'2", "00000003"}) ASSERT_EQ(c.Write("01", naibu, nullptr), 1);
    ASSERT_EQ(c.Delete("0'2"), 1);
    EXPECT_EQ(data_.Column("WqZeimuShoushoN", "TiikiNaibuCode"), (std::vector<std::string>{"00000001", "00000003"}));
}

TEST(ZeimuShoushoNCopyTest, VersionsDecideWhatACopyTakes) {
    // A false flag means the target must hold a new certificate's values for that group, not the
    // source's.
    struct Case {
        int32_t target;
        int32_t source;
        bool lines;
        bool otherTaxes;
    };
    const Case cases[] = {{0, 0, true, false}, {0, 2, false, false}, {2, 0, false, false},
                          {1, 3, false, true}, {3, 2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.source << " onto " << c.target);
        CWqZeimuShoushoN source, target;
        FillColumns(source, 1);
        // Set after the fill, so that the case's version stands whatever the fill put there.
        source.YousikiVersion = c.source;
        source.NenbunDisp[0] = "source period";
        source.ZeiNen[1].ZeimokuDisp = "source line";
        source.Zeimokumei1Disp = "source name";
        target.YousikiVersion = c.target;
        target.NenbunDisp[0] = "target period";
        const CWqZeimuShoushoN fresh;

        // This must be an assignment to an existing object: initialising from source would run the
        // default copy constructor, which takes every field.
        target = source;
        EXPECT_EQ(target.YousikiVersion, c.source);
        EXPECT_EQ(target.CmUDRO_Meishou, source.CmUDRO_Meishou);
        EXPECT_EQ(target.IninIraisya, source.IninIraisya);
        EXPECT_EQ(target.NenbunDisp[0], "target period");
        // A new certificate is not blank throughout: for 2 onto 0, ZeiNen[2].JigyoToGengou must be
        // "4" and GaitouZeimoku {1, 0, 0, 0}.
        const CWqZeimuShoushoN& lineFrom = c.lines ? source : fresh;
        EXPECT_EQ(target.ZeiNen[1].ZeimokuDisp, lineFrom.ZeiNen[1].ZeimokuDisp);
        EXPECT_EQ(target.ZeiNen[2].JigyoToGengou, lineFrom.ZeiNen[2].JigyoToGengou);
        const CWqZeimuShoushoN& otherFrom = c.otherTaxes ? source : fresh;
        EXPECT_EQ(target.KanendoZeimudairi, otherFrom.KanendoZeimudairi);
        EXPECT_EQ(target.Zeimokumei1Disp, otherFrom.Zeimokumei1Disp);
        EXPECT_EQ(target.GaitouZeimoku, otherFrom.GaitouZeimoku);
        EXPECT_EQ(target.NenbunOtherNenbun[3], otherFrom.NenbunOtherNenbun[3]);
    }
}

TEST(ZeimuShoushoNClearTest, EachVersionLosesTheFieldsItsFormLacks) {
    const CWqZeimuShoushoN fresh;
    ASSERT_EQ(fresh.YousikiVersion, 0);
    ASSERT_EQ(fresh.ZeiNen[2].JigyoFromGengou, "4");

    for (int32_t version : {0, 1, 2, 3}) {
        SCOPED_TRACE(version);
        CWqZeimuShoushoN c;
        FillColumns(c, 1);
        c.YousikiVersion = version;
        // The copy constructor keeps all fields whatever the version, so before is a full picture
        // of the state ahead of the clearing.
        const CWqZeimuShoushoN before = c;
        c.ClearVersionData();
        const bool v2 = version == 2, v3 = version == 3;
        // Comparing with v2 tests both directions: version 2 must clear the field, and the other
        // three versions must leave it different from its new value.
        EXPECT_EQ(c.TyousaTuuti == fresh.TyousaTuuti, v2);
        EXPECT_EQ(c.Zeimoku_NenbunTo[2] == fresh.Zeimoku_NenbunTo[2], v2);
        EXPECT_EQ(c.IninIraisya.empty(), v2);
        EXPECT_EQ(c.CmUDRO_JimusyoRenTel[2].empty(), v3);
        // Version 3 clears from number 4 on; number 3, at index 2, must survive.
        EXPECT_EQ(c.Sonota[3].empty(), v3);
        EXPECT_EQ(c.NenbunOtherFrom[0].IsEmpty(), v3);
        EXPECT_EQ(c.GaitouZeimoku, v3 ? fresh.GaitouZeimoku : before.GaitouZeimoku);
        // Never touched by any version.
        EXPECT_EQ(c.Sonota[2], before.Sonota[2]);
        EXPECT_EQ(c.CmUDRO_IraiMeishou, before.CmUDRO_IraiMeishou);
    }
}

}  // namespace
}  // namespace wq
