// The line container: the builder's lines as they are in data-only mode, and laid out in
// pages with blank lines and grand totals otherwise.
#include "export/CWQOutPutB30S3XXX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/testing/ExportFixture.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

class ContainerTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        SISANSYURUI* t1 = Type("01", "建物");
        SISANSYURUI* t2 = Type("02", "車両運搬具");
        PlainAsset("A", t1);
        SISAN& sold = PlainAsset("B", t2);
        sold.JyokyakuKubun = 1;
        sold.JyokyakuKeisanhouhou = 2;
        sold.JyokyakuNengappi = Date(20190301);
        PlainIkkatu();
        IkkatuSonota(1);
        builder.SetData(&data);
        builder.MakeData();
        container = std::make_unique<CWQOutPutB30S3XXX>();
        container->SetData(&data);
        container->SetOutPutBase(&builder);
    }

    std::vector<PRLINE*> BuilderLines() const {
        std::vector<PRLINE*> lines;
        for (int32_t i = 0; i < builder.GetLineCount(); ++i) lines.push_back(builder.GetLineDataPtr(i));
        return lines;
    }

    // Types of the container's lines, with the label of each total.
    std::vector<std::string> Layout() const {
        std::vector<std::string> shown;
        for (const PRLINE* line : container->GetLineArray()) {
            std::string text = std::to_string(line->GyouKubun);
            if (line->GyouKubun == GYOU_GOUKEI) text += ":" + line->TextMap->at(item::GoukeiLabel);
            if (line->KaipageFlag == 1) text += "+break";
            shown.push_back(text);
        }
        return shown;
    }

    KeptFiguresBuilder builder;
    std::unique_ptr<CWQOutPutB30S3XXX> container;
};

TEST_F(ContainerTest, DataOnlyHoldsExactlyTheBuildersLinesEvenWhenRepeated) {
    container->SetDataOnly(1);
    container->MakeData();
    EXPECT_EQ(container->GetLineArray(), BuilderLines());
    container->MakeData();
    EXPECT_EQ(container->GetLineArray(), BuilderLines());
    EXPECT_EQ(builder.GetLineCount(), 8);
    container.reset();
    // The builder's lines outlive the container.
    EXPECT_EQ(builder.GetLineDataPtr(1)->SisanData->SisanCode, "A");
}

// A blank line before the lump-sum rows, a blank line and the statement's totals at the
// end (合計, 除却合計, 期末合計 as something was disposed), page breaks before each group
// and blank lines up to the end of the last page.
TEST_F(ContainerTest, LaysOutPages) {
    Business().BepKaipage1 = 1;
    builder.MakeData();
    container->SetLinesPerPage(6);
    container->MakeData();
    EXPECT_EQ(Layout(), (std::vector<std::string>{
                            "3", "1", "2:期末合計+break", "4", "4", "4",
                            "3", "1", "2:合計", "2:除却合計", "4", "7",
                            "2:合計", "2:除却合計", "2:期末合計", "4", "4", "4"}));
    EXPECT_EQ(container->GetPageCount(), 3);
    // The grand totals are copies of the builder's statement totals.
    SISAN all;
    builder.GetGoukeiData(0, &all);
    EXPECT_EQ(container->GetLineArray()[12]->SisanData->ToukiShoukyakugaku, all.ToukiShoukyakugaku);
    EXPECT_EQ(container->GetLineArray()[12]->SoukeiFlag, 1);
    container->ClearPrintData();
    EXPECT_TRUE(container->GetLineArray().empty());
    EXPECT_EQ(builder.GetLineCount(), 8);
}

TEST_F(ContainerTest, AStatementWithoutLinesStillHasOneBlankPage) {
    KeptFiguresBuilder empty;
    empty.SetData(&data);
    Business().BepPRIkkatuShoukyaku = 0;
    data.GetSisan()->ClearData();
    empty.MakeData();
    container->SetOutPutBase(&empty);
    container->SetLinesPerPage(4);
    container->MakeData();
    EXPECT_EQ(Layout(), (std::vector<std::string>{"4", "4", "4", "4"}));
    EXPECT_EQ(container->GetPageCount(), 1);
}

TEST_F(ContainerTest, RefusesALineOfAnUnknownType) {
    container->SetDataOnly(1);
    container->MakeData();
    builder.GetLineDataPtr(0)->GyouKubun = 14;
    try {
        container->ClearPrintData();
        FAIL() << "no CWQException";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "無効なデータ区分が設定されています。");
    }
    builder.GetLineDataPtr(0)->GyouKubun = GYOU_TITLE;
}

}  // namespace
}  // namespace wq
