// The lease reader on a real data-set file: the link of a capitalised lease to the fixed
// asset of its key, the regions of its transfers, and a lease whose asset type does not
// exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

// Exercises the lease reader against rows written to a real database file. SetUp prepares what a
// lease row refers to, namely one asset type and one region, and gives the fixed asset and lease
// tables the same database and code length. Each test then adds rows, reads them and checks the
// resulting records, their links or the warning shown. Where links to fixed assets matter, those
// are read before the leases, because a lease looks its key up while its own row is being read.
class CWQLeaseSisanReadTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        // With a split length of 2 a blank split code fills up to 00, so code 0001 without a split
        // gets the key 000100.
        data_.GetKanyosaki()->GetData()->BukatsuLength = 2;
        data_.GetSisanSyurui()->Insert("06", "工具器具備品");  // 00000001
        AddRow("WqTiiki", {{"DataCounter", 0}, {"TiikiNaibuCode", "00000001"}, {"Code", "11"}});
        data_.GetTiiki()->SetDB(db_.get());
        data_.GetTiiki()->SetCodeLength(2);
        // The regions must be in memory before a lease is read, since a transfer's internal code
        // 00000001 is resolved to the record with code 11.
        data_.GetTiiki()->Read(nullptr);
        for (CWQSisanCodeData* t : {static_cast<CWQSisanCodeData*>(data_.GetSisan()),
                                    static_cast<CWQSisanCodeData*>(data_.GetLeaseSisan())}) {
            t->SetDB(db_.get());
            t->SetCodeLength(4);
        }
    }

    void AddAsset(const char* table, const char* naibu, const char* code, const char* split,
                  std::vector<FixtureColumn> more = {}) {
        more.insert(more.begin(), {{"SisanNaibuCode", naibu},
                                   {"SisanCode", code},
                                   {"SisanBukatuCode", split},
                                   {"SisanSyuruiNaibuCode", "00000001"}});
        AddRow(table, more);
    }

    // The result is dereferenced unchecked, so the key must belong to a lease that was read.
    const LEASESISAN& Lease(const char* key) { return *data_.GetLeaseSisan()->GetDataFromCode(key); }

    CWQData data_;
};

TEST_F(CWQLeaseSisanReadTest, ACapitalisedLeaseIsLinkedToTheFixedAssetOfItsKey) {
    AddAsset("WqSisan", "000000000001", "0001", "");
    AddAsset("WqSisan", "000000000002", "0002", "01");
    AddAsset("WqSisan", "000000000003", "0005", "");
    AddAsset("WqLeaseSisan", "000000000011", "0002", "01", {{"LeaseSisanKubun", 2}});
    AddAsset("WqLeaseSisan", "000000000012", "0001", "", {{"LeaseSisanKubun", 1}});
    // Its key is 000200, while the fixed asset with code 0002 has split 01 and so key 000201; the
    // lookup finds nothing.
    AddAsset("WqLeaseSisan", "000000000013", "0002", "", {{"LeaseSisanKubun", 1}});
    // Fixed asset 000500 does exist, so only kind 3 keeps this lease unlinked.
    AddAsset("WqLeaseSisan", "000000000014", "0005", "", {{"LeaseSisanKubun", 3}});
    data_.GetSisan()->Read(nullptr);
    data_.GetLeaseSisan()->Read(nullptr);

    CWQLeaseSisan& leases = *data_.GetLeaseSisan();
    ASSERT_EQ(leases.GetDataCount(), 4);
    // Key order, whatever order the database returned.
    EXPECT_EQ(leases.GetDataPtrFromIndex(0)->Code, "000100");
    EXPECT_EQ(leases.GetDataPtrFromIndex(1)->Code, "000200");
    EXPECT_EQ(leases.GetDataPtrFromIndex(2)->Code, "000201");
    EXPECT_EQ(leases.GetDataPtrFromIndex(3)->Code, "000500");
    // Compares addresses: the lease must point at the fixed asset table's own record, not at an
    // equal copy.
    EXPECT_EQ(Lease("000100").SisanRecord, data_.GetSisan()->GetDataFromCode("000100"));
    EXPECT_EQ(Lease("000201").SisanRecord, data_.GetSisan()->GetDataFromCode("000201"));
    EXPECT_EQ(Lease("000200").SisanRecord, nullptr) << "the same code with another split code";
    EXPECT_EQ(Lease("000500").SisanRecord, nullptr) << "an operating lease is never linked";
}

TEST_F(CWQLeaseSisanReadTest, TransfersLinkTheirRegions) {
    AddAsset("WqLeaseSisan", "000000000011", "0001", "",
             {{"IdouJissiFlag", 1}, {"IdouMaeTiikiNaibuCode", "00000001"}, {"IdouTiikiNaibuCode3", "00000001"}});
    data_.GetLeaseSisan()->Read(nullptr);
    const LEASESISAN& l = Lease("000100");
    EXPECT_EQ(l.IdouMaeTiikiCode, "11");
    EXPECT_EQ(l.IdouMaeTiikiRecord, data_.GetTiiki()->GetTiikiData("11"));
    // Column numbers start at 1 and the array at 0, so IdouTiikiNaibuCode3 arrives in Idou[2].
    EXPECT_EQ(l.Idou[2].IdouTiikiRecord, data_.GetTiiki()->GetTiikiData("11"));
}

TEST_F(CWQLeaseSisanReadTest, ALeaseOfAnUnknownTypeIsLeftOutAndNamed) {
    std::vector<std::string> boxes;
    ScopedMessageBoxHandler handler([&](const std::string& text, const std::string&, uint32_t) {
        boxes.push_back(text);
        return IDOK;
    });
    // Added without AddAsset, which would give the row the existing type 00000001; no type has the
    // code 00000077.
    AddRow("WqLeaseSisan", {{"SisanNaibuCode", "000000000011"},
                            {"SisanCode", "0009"},
                            {"SisanSyuruiNaibuCode", "00000077"},
                            {"LeaseSisanKubun", 1}});
    AddAsset("WqLeaseSisan", "000000000012", "0001", "");
    data_.GetLeaseSisan()->Read(nullptr);
    // The valid lease is still read: a skipped row does not end the reading.
    ASSERT_EQ(data_.GetLeaseSisan()->GetDataCount(), 1);
    EXPECT_EQ(data_.GetLeaseSisan()->GetDataPtrFromIndex(0)->Code, "000100");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("リース資産 1件"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("資産コード[0009]　資産種類の内部コード[00000077]"), std::string::npos);
}

}  // namespace
}  // namespace wq
