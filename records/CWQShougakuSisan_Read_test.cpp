// The small-amount reader on a real data-set file: the previous region, the increase
// mark, an item without an asset type kept and one of an unknown type passed over, and
// texts taken as they stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "records/CWQShougakuSisan.h"
#include "platform/Windows/MessageBox.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

// Each test stores rows through the fixture, reads them into the small-amount table and compares
// the records with what the rows should become. SetUp fills the settings, the asset types and the
// regions first, because the read resolves each row's links against those tables. Items must
// therefore be added before the test calls Read on table_.
class CWQShougakuSisanReadTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        // Items here have no split code, so two zeros end each key: asset 0003 is found under
        // 000300, the form Item() builds.
        data_.GetKanyosaki()->GetData()->BukatsuLength = 2;
        data_.GetSisanSyurui()->Insert("06", "工具器具備品");  // 00000001
        AddRow("WqTiiki", {{"DataCounter", 0}, {"TiikiNaibuCode", "00000001"}, {"Code", "11"}});
        AddRow("WqTiiki", {{"DataCounter", 1}, {"TiikiNaibuCode", "00000002"}, {"Code", "12"}});
        data_.GetTiiki()->SetDB(db_.get());
        data_.GetTiiki()->SetCodeLength(2);
        data_.GetTiiki()->Read(nullptr);
        table_ = data_.GetShougakuSisan();
        table_->SetDB(db_.get());
        table_->SetCodeLength(4);
    }

    // The number gives both the internal code and the asset code, so 2 becomes 000000000002 and
    // 0002. The test's own columns follow these two.
    void AddItem(int32_t n, std::vector<FixtureColumn> more) {
        more.insert(more.begin(), {{"SisanNaibuCode", Format("%012d", n)}, {"SisanCode", Format("%04d", n)}});
        AddRow("WqShougakuSisan", more);
    }
    const SHOUGAKUSISAN& Item(int32_t n) { return *table_->GetDataFromCode(Format("%04d00", n)); }
    TIIKI* Region(const char* code) { return data_.GetTiiki()->GetTiikiData(code); }

    CWQData data_;
    CWQShougakuSisan* table_ = nullptr;
};

// The second case alone has moved and keeps 12 as its previous region. The last has no region, so
// its stored previous region 00000002 is cleared as well.
TEST_F(CWQShougakuSisanReadTest, AnUnmovedItemCarriesItsRegionAsThePreviousOne) {
    const struct {
        int32_t idouUmu;
        const char* tiiki;
        const char* zenkai;
        const char* wantTiiki;
        const char* wantZenkai;
    } cases[] = {
        {0, "00000001", "00000002", "11", "11"},
        {1, "00000001", "00000002", "11", "12"},
        {0, "00000001", nullptr, "11", "11"},
        {0, nullptr, "00000002", "", ""},
    };
    int32_t n = 0;
    for (const auto& c : cases) {
        AddItem(++n, {{"IdouUmu", c.idouUmu},
                      {"TiikiNaibuCode", c.tiiki ? FixtureValue(c.tiiki) : FixtureValue(nullptr)},
                      {"TiikiNaibuCodeZenkai", c.zenkai ? FixtureValue(c.zenkai) : FixtureValue(nullptr)}});
    }
    table_->Read(nullptr);
    // Restarting the count pairs items 0001 to 0004 with the cases in the order they were added.
    n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n + 1);
        const SHOUGAKUSISAN& s = Item(++n);
        EXPECT_EQ(s.TiikiCode, c.wantTiiki);
        EXPECT_EQ(s.TiikiZenkaiCode, c.wantZenkai);
        // Compares pointers, so the link must be the region table's own record; an empty expected
        // code stands for a null link.
        EXPECT_EQ(s.TiikiRecord, *c.wantTiiki ? Region(c.wantTiiki) : nullptr);
        EXPECT_EQ(s.TiikiZenkaiRecord, *c.wantZenkai ? Region(c.wantZenkai) : nullptr);
    }
}

TEST_F(CWQShougakuSisanReadTest, MarksTypesAndTexts) {
    AddItem(1, {{"ZoukajiyuuInputKubun", 9}, {"SisanSyuruiNaibuCode", "00000001"}, {"Memo1", "100%s 50%d"}});
    // Only type 00000001 was inserted, so 00000055 resolves to no record.
    AddItem(2, {{"ZoukajiyuuInputKubun", 1}, {"SisanSyuruiNaibuCode", "00000055"}});
    AddItem(3, {{"SisanSyuruiNaibuCode", "00000001"}});
    AddItem(4, {{"ZoukajiyuuInputKubun", 1}});
    std::vector<std::string> boxes;
    // Installed before the read, since the warning about skipped rows is raised while Read runs.
    ScopedMessageBoxHandler handler([&](const std::string& text, const std::string&, uint32_t) {
        boxes.push_back(text);
        return IDOK;
    });
    table_->Read(nullptr);

    // A type that does not exist passes the item over, named, as a fixed asset is; an item
    // without a type is kept.
    ASSERT_EQ(table_->GetDataCount(), 3) << "an unknown type passes over that item only";
    EXPECT_EQ(Item(1).ZoukajiyuuInputKubun, 0);
    EXPECT_EQ(Item(1).ZoukajiyuuJidouFlag, 1);
    EXPECT_EQ(Item(1).SisanSyuruiRecord, data_.GetSisanSyurui()->GetDataPtr("06"));
    EXPECT_EQ(Item(1).Memo1, "100%s 50%d");
    EXPECT_NE(Item(3).SisanSyuruiRecord, nullptr);
    EXPECT_EQ(Item(4).ZoukajiyuuInputKubun, 1);
    EXPECT_EQ(Item(4).ZoukajiyuuJidouFlag, 0);
    EXPECT_EQ(Item(4).SisanSyuruiRecord, nullptr);
    ASSERT_EQ(table_->GetSkippedRows().size(), 1u);
    EXPECT_EQ(table_->GetSkippedRows()[0].sisanCode, "0002");
    // One box for the whole read, naming the skipped asset and the type code it carried.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("資産コード[0002]　資産種類の内部コード[00000055]"), std::string::npos) << boxes[0];
}

}  // namespace
}  // namespace wq
