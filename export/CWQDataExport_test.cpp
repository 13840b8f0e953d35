// The export object: name texts in CP932 widths, item texts by kind, and building the
// lines with the container's item registry.
#include "export/CWQDataExport.h"

#include <gtest/gtest.h>

#include <string>

#include "text/Cp932.h"
#include "export/testing/ExportFixture.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

// The tests of single texts work on one asset line made by hand, without running the builder;
// those about building put assets in the data set and let the exporter make its own lines.
class DataExportTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        exporter.SetData(&data);
        line.GyouKubun = GYOU_SISAN;
        // The line only points to the record, so a test can fill the record afterwards and the
        // exporter sees the change through the same line.
        line.SisanData = &record;
    }

    CWQDataExport exporter{std::make_unique<KeptFiguresBuilder>()};
    SISANLINE record;
    PRLINE line;
};

// The code takes 12 bytes and the split code follows, except that a code of exactly 12
// bytes keeps one blank before a short split code.
TEST_F(DataExportTest, JoinsCodeAndSplitCodeInSixteenBytes) {
    struct Case {
        const char* code;
        const char* bukatu;
        const char* joined;
    };
    // "123" is filled to 12 bytes before "01". Five double-byte characters take 10 bytes and so
    // get two blanks. A code of 12 bytes with "001" has room for the blank, with "0001" it has
    // not. A split code of "00" counts as none.
    const Case cases[] = {
        {"KIKAI0000001", "001", "KIKAI0000001 001"},
        {"KIKAI0000001", "0001", "KIKAI00000010001"},
        {"123", "01", "123         01"},
        {"123", "00", "123"},
        {"123", "", "123"},
        {"機械１２３", "01", "機械１２３  01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + std::string("/") + c.bukatu);
        record.SisanCode = c.code;
        record.SisanBukatuCode = c.bukatu;
        // The result is always filled to the width asked for, so the expected text is padded the
        // same way, counted in CP932 bytes and not in those of the UTF-8 source.
        EXPECT_EQ(exporter.MakeNameString(4, &line, 16), Cp932PadRight(c.joined, 16));
    }
}

TEST_F(DataExportTest, CutsNamesWithoutSplittingACharacter) {
    // 15 kanji and a half-width letter: 31 bytes; the next kanji would take bytes 32–33.
    record.SisanMeishou = "一二三四五六七八九十一二三四五A六七";
    EXPECT_EQ(exporter.MakeNameString(1, &line, 32), "一二三四五六七八九十一二三四五A ");
    // A number without a name row still gives blanks in the full width.
    EXPECT_EQ(exporter.MakeNameString(9, &line, 4), "    ");
    record.Kouzou = "鉄骨";
    EXPECT_EQ(exporter.MakeNameString(2, &line, 6), "鉄骨  ");
}

TEST_F(DataExportTest, BuildsTheAssetNameFromTheNameRows) {
    record.SisanMeishou = "一二三四五六七八九十一二三四五A六七";
    record.Kouzou = "鉄骨造";
    record.Saimoku = "事務所用のもの一二三";
    record.SisanCode = "A001";
    struct Case {
        int32_t upper;
        int32_t lower;
        const char* name;
    };
    // Row 1 takes the whole 32 bytes and stands alone; the others get 16 bytes each. With 2 and 3,
    // 鉄骨造 is 6 bytes plus 10 blanks, and the ten characters of the lower row are cut to eight. The
    // same row twice is shown once. An empty upper row keeps its 16 blanks, while blanks at the
    // end are dropped.
    const Case cases[] = {
        {1, 0, "一二三四五六七八九十一二三四五A"},
        {1, 1, "一二三四五六七八九十一二三四五A"},
        {0, 1, "一二三四五六七八九十一二三四五A"},
        {2, 3, "鉄骨造          事務所用のもの一"},
        {3, 3, "事務所用のもの一"},
        {4, 2, "A001            鉄骨造"},
        {0, 0, ""},
        {0, 2, "                鉄骨造"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper * 10 + c.lower);
        Business().BepMeishouJyoudan = c.upper;
        Business().BepMeishouGedan = c.lower;
        EXPECT_EQ(exporter.MakeSisanMei(&line), c.name);
    }
}

TEST_F(DataExportTest, GivesEachItemKindItsText) {
    // The items hold pointers to these locals and not copies, so they must live as long as the map
    // is read.
    const std::string text = "台";
    const double amount = -1234.0;
    const int32_t number = 7;
    line.ItemMap = std::make_unique<PRITEMMAP>();
    line.TextMap = std::make_unique<PRTEXTMAP>();
    (*line.ItemMap)[1] = PRITEM{KOUMOKU_TEXT, 1, &text};
    (*line.ItemMap)[2] = PRITEM{KOUMOKU_KINGAKU, 2, &amount};
    (*line.ItemMap)[3] = PRITEM{KOUMOKU_INT, 3, &number};
    (*line.ItemMap)[4] = PRITEM{KOUMOKU_NONE, 4, {}};
    (*line.ItemMap)[5] = PRITEM{KOUMOKU_TEXTMAP, 5, {}};
    (*line.ItemMap)[6] = PRITEM{KOUMOKU_TEXTMAP, 6, {}};
    (*line.TextMap)[5] = "(     )";
    EXPECT_EQ(exporter.GetItemString(1, &line), "台");
    EXPECT_EQ(exporter.GetItemString(2, &line), "-1234");
    EXPECT_EQ(exporter.GetItemString(3, &line), "7");
    EXPECT_EQ(exporter.GetItemString(4, &line), "");
    EXPECT_EQ(exporter.GetItemString(5, &line), "(     )");
    // Item 6 is registered as a map text but has no entry there, and item 9 is not registered at
    // all; both give an empty text and no error.
    EXPECT_EQ(exporter.GetItemString(6, &line), "");
    EXPECT_EQ(exporter.GetItemString(9, &line), "");
}

TEST_F(DataExportTest, RegistersEveryItemTheConsumersRead) {
    PlainAsset("A", Type("01", "器具備品"));
    ASSERT_GT(exporter.MakeOutPutData(), 0);
    const auto& items = exporter.GetOutPut()->GetPRItemMap();
    // The exact count also catches an item added without a look at this test. Below, at() throws
    // for an id that is not registered, which fails the test as well.
    EXPECT_EQ(items.size(), 29u);
    for (int32_t id : {20000, 22000, 31000, 34000, 35000, 36100, 38000, 41000}) {
        EXPECT_EQ(items.at(id).KingakuFlag, 1) << id;
    }
    EXPECT_EQ(items.at(34100).KingakuFlag, 0);
    for (int32_t id : {60100, 60200, 60300}) EXPECT_EQ(items.at(id).TitleFlag, 1) << id;
    EXPECT_EQ(items.at(9200).TitleFlag, 0);
    EXPECT_EQ(items.at(9200).PrintFlag, 1);
    // With this flag MakeData stops after taking over the builder's lines, so no blank lines,
    // totals or page breaks get into the export.
    EXPECT_EQ(exporter.GetOutPut()->GetDataOnly(), 1);
}

// An error while building is shown and said apart from a statement without lines; the
// container then holds nothing.
TEST_F(DataExportTest, ShowsAnErrorOfTheBuilderAndHoldsNoLines) {
    // The builder refuses 5 as a grouping setting, which is the error this test needs.
    Business().BepSyuukeiKubun1 = 5;
    PlainAsset("A", Type("01", "器具備品"));
    EXPECT_EQ(exporter.MakeOutPutData(), CWQDataExport::kNotBuilt);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("集計条件に不正です。"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("CWQDataExport::MakeOutPutData()"), std::string::npos) << messages[0];
    // The container exists even after the failure; this has to hold before the next line may look
    // into it.
    ASSERT_NE(exporter.GetOutPut(), nullptr);
    EXPECT_TRUE(exporter.GetOutPut()->GetLineArray().empty());
}

}  // namespace
}  // namespace wq
