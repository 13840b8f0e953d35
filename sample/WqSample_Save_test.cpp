// Every sample business through load, save and load again: the save writes back what the
// load read, table by table in the data set's file, and the second load finds the same
// records with the same figures. In the partner edition the save also hands the business
// record to the partner platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "dataset/CWQData.h"
#include "dataset/testing/DataSetFiles.h"
#include "platform/VelkCOSE/CVelkCOSEBopData.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "sample/WqSample.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

// What a load found, as texts: each table's codes in order and the figures of the
// recalculation, so that two loads can be compared without the first one's memory.
std::vector<std::string> Loaded(CWQData& data) {
    std::vector<std::string> out;
    const KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    out.push_back("settings " + k.KomonsakiCode + " " + std::to_string(k.JigyonendoFrom.ymd) + " " +
                  std::to_string(k.HasuuSyoukyaku) + " " + std::to_string(k.SisanLength) + " " +
                  std::to_string(k.KessansyoRendousaki) + " " + std::to_string(k.SeturituYMD.ymd));
    auto codes = [&](const char* name, CWQCodeData& table) {
        for (int32_t i = 0; i < table.GetDataCount(); ++i)
            out.push_back(std::string(name) + " " + table.GetDataPtrFromIndex(i)->Code + " " +
                          table.GetDataPtrFromIndex(i)->NaibuCode);
    };
    codes("office", *data.GetHonsiten());
    codes("department", *data.GetBumon());
    codes("region", *data.GetTiiki());
    codes("type", *data.GetSisanSyurui());
    codes("lump-sum", *data.GetIkkatuMeisai());
    for (int32_t method : {1, 2})
        out.push_back("totals " + std::to_string(method) + " " +
                      std::to_string(data.GetIkkatuGoukei()->GetDataMaxIndex(method)));
    CWQSisan& sisan = *data.GetSisan();
    for (int32_t i = 0; i < sisan.GetDataCount(); ++i) {
        const SISAN& s = *sisan.GetDataFromIndex(i);
        out.push_back("fixed " + s.SisanCode + " " + std::to_string(s.ToukiShoukyakugaku) + " " +
                      std::to_string(s.Kimatuchoubokakaku) + " " + std::to_string(s.HituyouKeihiSannyuugaku));
    }
    CWQShougakuSisan& shougaku = *data.GetShougakuSisan();
    for (int32_t i = 0; i < shougaku.GetDataCount(); ++i) {
        const SHOUGAKUSISAN& s = *shougaku.GetDataFromIndex(i);
        out.push_back("small " + s.SisanCode + " " + std::to_string(s.ToukiShoukyakugaku));
    }
    CWQLeaseSisan& lease = *data.GetLeaseSisan();
    for (int32_t i = 0; i < lease.GetDataCount(); ++i) {
        const LEASESISAN& s = *lease.GetDataFromIndex(i);
        out.push_back("lease " + s.SisanCode + " " + std::to_string(s.KeijyoukagakuKeisan));
    }
    return out;
}

class WqSampleSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_ = WqMakeSampleEnvironment(home_.Dir() / "sample");
        ::setenv("TOLVE_HOME", (home_.Dir() / "sample").c_str(), 1);
        database_ = *XqCatalogue::FindDatabase(env_.server, env_.database);
    }

    std::unique_ptr<CWQData> Load(const WqSampleDataSet& set) {
        auto data = std::make_unique<CWQData>();
        data->CreateClass();
        EXPECT_EQ(data->GetDB()->SetDBInfoDefault(), 1);
        data->GetDB()->SetDataKey(set.dataKey);
        data->ReadData(1);
        return data;
    }

    std::filesystem::path File(const WqSampleDataSet& set) const {
        return XqCatalogue::DataSetPath(database_.id, set.dataKey);
    }

    // Saves a loaded data set; a save that fails is a failure of the test.
    bool Save(CWQData& data, const WqSampleDataSet& set) {
        try {
            EXPECT_EQ(data.WriteData(), 1) << set.code;
            return true;
        } catch (CWQException& e) {
            ADD_FAILURE() << set.code << ": " << e.GetMessage();
            return false;
        }
    }

    wq::testing::ScopedRegistryHome home_;
    WqSampleEnvironment env_;
    XqDatabaseInfo database_;
    RecordingProcessingMsg progress_;
    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

// The rows a save adds to what the sample stored: the rows the load makes when a data
// set has none, which the depreciation product's own data sets hold.
bool MadeByTheLoad(const std::string& table, const std::vector<std::string>& row) {
    if (table == "WqHoujinzei") return true;  // the annex-16 settings of a business without any
    if (table == "WqSisanSyurui") return std::find(row.begin(), row.end(), "Code=##") != row.end();
    return false;
}

// The fixed assets' values the load works out rather than reads: the month flags of the
// recalculation and the acquisition-cost kind it settles for a cost taken over from a
// lease. A save writes them as the load left them.
FileTables WithoutWorkedOut(FileTables tables) {
    for (auto& row : tables["WqSisan"]) {
        std::erase_if(row, [](const std::string& value) {
            return value.rfind("YuukyuuKadou", 0) == 0 || value.rfind("SyutokugakuInputKubun=", 0) == 0;
        });
    }
    return tables;
}

TEST_F(WqSampleSaveTest, EveryBusinessLoadsTheSameAfterItsSave) {
    ASSERT_FALSE(env_.dataSets.empty());
    for (const WqSampleDataSet& set : env_.dataSets) {
        SCOPED_TRACE(set.code);
        // The rows as the sample wrote them; the writers write the rows in the tables'
        // own order, so each table is compared as a set.
        const FileTables stored = WithoutWorkedOut(ReadTables(File(set), {}, true));
        std::vector<std::string> first;
        {
            std::unique_ptr<CWQData> data = Load(set);
            first = Loaded(*data);
            if (!Save(*data, set)) continue;
        }
        const FileTables savedRows = ReadTables(File(set), {}, true);
        const FileTables saved = WithoutWorkedOut(savedRows);
        // Nothing the sample stored is lost or altered, and nothing is added but what the
        // load made.
        FileTables gained = RowsNotIn(saved, stored);
        for (auto& [table, rows] : gained) {
            std::erase_if(rows, [&](const std::vector<std::string>& row) { return MadeByTheLoad(table, row); });
        }
        for (const auto& [table, rows] : RowsNotIn(stored, saved)) {
            // A row saved with other values shows as one lost and one gained: name the values.
            const TableRows& instead = gained[table];
            for (size_t i = 0; i < rows.size(); ++i) {
                std::string changes;
                for (size_t c = 0; i < instead.size() && c < rows[i].size() && c < instead[i].size(); ++c)
                    if (rows[i][c] != instead[i][c]) changes += " [" + rows[i][c] + " -> " + instead[i][c] + "]";
                ADD_FAILURE() << table << " row not saved as stored:" << (changes.empty() ? Joined(rows[i]) : changes);
            }
        }
        for (const auto& [table, rows] : gained)
            if (!rows.empty() && RowsNotIn(stored, saved).count(table) == 0)
                ADD_FAILURE() << table << " gained " << rows.size() << " rows:" << Joined(rows[0]);

        // The second load finds what the first found, and saving it again changes nothing.
        std::unique_ptr<CWQData> again = Load(set);
        EXPECT_EQ(Loaded(*again), first);
        if (!Save(*again, set)) continue;
        const FileTables resaved = ReadTables(File(set), {}, true);
        EXPECT_TRUE(TableDifferences(savedRows, resaved).empty()) << Joined(TableDifferences(savedRows, resaved));
    }
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

TEST_F(WqSampleSaveTest, ThePartnerEditionHandsTheBusinessRecordOverAfterTheSave) {
    VelkCOSEResetBopDataState();
    CVelkOEMInfo::Initialize(2);
    const WqSampleDataSet& set = env_.dataSets.front();
    bool saved = false;
    {
        std::unique_ptr<CWQData> data = Load(set);
        saved = Save(*data, set);
    }
    CVelkOEMInfo::Initialize();
    ASSERT_TRUE(saved);
    const COSEBopDataState state = VelkCOSEGetBopDataState();
    EXPECT_EQ(state.updates, 1);
    EXPECT_EQ(state.header.KomonsakiCode, set.code);
    EXPECT_EQ(state.header.ProgramKey, "Wq70");
    EXPECT_EQ(state.databaseKey, env_.database);
    ASSERT_EQ(state.items.size(), 20u);
    EXPECT_EQ(state.items[1].Key, "Cd");
    EXPECT_EQ(state.items[1].Value, set.code);
}

// A save refused by the rule of one column: the message names the column and the asset,
// and the file is as it was before.
void ExpectRefused(CWQData& data, const std::filesystem::path& file, const std::string& column,
                   const std::string& record) {
    const FileTables before = ReadTables(file);
    try {
        data.WriteData();
        ADD_FAILURE() << "saved " << column;
    } catch (CWQException& e) {
        EXPECT_NE(e.GetMessage().find("列[" + column + "]"), std::string::npos) << e.GetMessage();
        EXPECT_NE(e.GetMessage().find(record), std::string::npos) << e.GetMessage();
    }
    EXPECT_TRUE(TableDifferences(before, ReadTables(file)).empty());
}

// Values the load would refuse, cut or read as something else are refused by the save,
// naming the column and the asset, and leave the file as it was; values at the edge of
// what a column holds come back from the next load as they were saved.
TEST_F(WqSampleSaveTest, ValuesAtTheEdgesOfTheirColumnsAreRefusedOrComeBackWhole) {
    // "あ" takes two CP932 bytes; an asset's name has room for 50.
    std::string doubleByte24, doubleByte25;
    for (int i = 0; i < 24; ++i) doubleByte24 += "あ";
    doubleByte25 = doubleByte24 + "あ";
    struct Edge {
        const char* what;
        std::function<void(SISAN&)> edit;
        const char* column;  // null: saved and read back
    };
    const Edge edges[] = {
        {"an amount of 10^16 has 17 digits", [](SISAN& s) { s.KaiteiSyutokugaku = 1e16; }, "KaiteiSyutokugaku"},
        {"a negative amount of 10^16", [](SISAN& s) { s.Kisyuchoubokakaku = -1e16; }, "Kisyuchoubokakaku"},
        {"an amount of 16 digits no longer adds up", [](SISAN& s) { s.Kisyuchoubokakaku = 9999999999999998.0; },
         "Kisyuchoubokakaku"},
        {"half a yen", [](SISAN& s) { s.Kisyuchoubokakaku = 2.5; }, "Kisyuchoubokakaku"},
        {"method 300 would be stored as 44", [](SISAN& s) { s.ShoukyakuHouhou = 300; }, "ShoukyakuHouhou"},
        {"method -1 would be stored as 255", [](SISAN& s) { s.ShoukyakuHouhou = -1; }, "ShoukyakuHouhou"},
        {"a name of 51 bytes", [](SISAN& s) { s.SisanMeishou = std::string(51, 'A'); }, "SisanMeishou"},
        {"'A' and 25 double-byte characters are 51 bytes",
         [&](SISAN& s) { s.SisanMeishou = "A" + doubleByte25; }, "SisanMeishou"},
        {"a 100 KB name", [](SISAN& s) { s.SisanMeishou = std::string(100000, 'A'); }, "SisanMeishou"},
        {"month 13", [](SISAN& s) { s.SyutokuNengappi.month = 13; }, "SyutokuNengappiGengou"},
        {"30 February", [](SISAN& s) { s.SyutokuNengappi = YMDDATA{0, 5, 3, 2, 30}; }, "SyutokuNengappiGengou"},
        {"a date without its era fields",
         [](SISAN& s) { s.JyokyakuNengappi = YMDDATA{20230630, 0, 0, 0, 0}; }, "JyokyakuNengappiGengou"},
        {"a name of 50 bytes", [](SISAN& s) { s.SisanMeishou = std::string(50, 'A'); }, nullptr},
        {"'A' and 24 double-byte characters are 49 bytes", [&](SISAN& s) { s.SisanMeishou = "A" + doubleByte24; },
         nullptr},
        {"the largest amount of 15 digits", [](SISAN& s) { s.Kisyuchoubokakaku = 999999999999999.0; }, nullptr},
        {"method 255", [](SISAN& s) { s.ShoukyakuHouhouHenkouKubun = 255; }, nullptr},
    };
    int32_t tried = 0;
    for (const WqSampleDataSet& set : env_.dataSets) {
        for (const Edge& edge : edges) {
            SCOPED_TRACE(set.code + ": " + edge.what);
            std::unique_ptr<CWQData> data = Load(set);
            if (data->GetSisan()->GetDataCount() == 0) break;
            ++tried;
            SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
            const std::string code = s.SisanCode;
            edge.edit(s);
            const SISAN edited = s;
            if (edge.column != nullptr) {
                ExpectRefused(*data, File(set), edge.column, "資産コード[" + code);
                continue;
            }
            const std::string key = data->GetSisan()->GetDataPtrFromIndex(0)->Code;
            if (!Save(*data, set)) continue;
            data.reset();  // lets go of the data set's lock
            std::unique_ptr<CWQData> again = Load(set);
            const SISAN& back = *again->GetSisan()->GetDataFromCode(key);
            EXPECT_EQ(back.SisanMeishou, edited.SisanMeishou);
            EXPECT_EQ(back.Kisyuchoubokakaku, edited.Kisyuchoubokakaku);
            EXPECT_EQ(back.ShoukyakuHouhouHenkouKubun, edited.ShoukyakuHouhouHenkouKubun);
        }
    }
    EXPECT_GT(tried, 0);
}

// Assets whose asset type is gone are passed over by the load; the save would replace
// every row of the table and so lose them: it refuses, naming them, and the file keeps
// them.
TEST_F(WqSampleSaveTest, AssetsTheLoadPassedOverAreNeverLostBySaving) {
    int32_t tried = 0;
    for (const WqSampleDataSet& set : env_.dataSets) {
        SCOPED_TRACE(set.code);
        std::string code, type;
        {
            std::unique_ptr<CWQData> data = Load(set);
            if (data->GetSisan()->GetDataCount() == 0) continue;
            const SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
            code = s.SisanCode;
            type = s.SisanSyuruiRecord->NaibuCode;
        }
        ++tried;
        {
            XqSqliteDb file = XqSqliteDb::Open(File(set), XqSqliteDb::Mode::ReadWrite);
            XqSqliteStmt remove(file.get(), "DELETE FROM WqSisanSyurui WHERE SisanSyuruiNaibuCode = ?");
            remove.BindText(1, type);
            remove.Step();
        }
        boxes_.clear();
        std::unique_ptr<CWQData> data = Load(set);
        ASSERT_FALSE(boxes_.empty());
        boxes_.clear();
        const FileTables before = ReadTables(File(set));
        try {
            data->WriteData();
            ADD_FAILURE() << "saved without the assets of type " << type;
        } catch (CWQException& e) {
            EXPECT_NE(e.GetMessage().find("資産コード[" + code), std::string::npos) << e.GetMessage();
        }
        EXPECT_EQ(before.at("WqSisan"), ReadTables(File(set)).at("WqSisan"));
    }
    EXPECT_GT(tried, 0);
}

// Removing an office, department, impairment group, region or asset type that an asset or
// lump-sum line links to is refused, naming one that does; the others go. The save that
// follows never reads a removed record, and the next load finds every link as it was.
TEST_F(WqSampleSaveTest, CodeRecordsInUseCannotBeRemoved) {
    int32_t refused = 0, removed = 0;
    for (const WqSampleDataSet& set : env_.dataSets) {
        SCOPED_TRACE(set.code);
        std::vector<std::string> first;
        {
            std::unique_ptr<CWQData> data = Load(set);
            first = Loaded(*data);
            // Each table with the name Loaded gives its lines ("" for one it leaves out).
            const std::pair<CWQCodeData*, std::string> tables[] = {{data->GetHonsiten(), "office"},
                                                                   {data->GetBumon(), "department"},
                                                                   {data->GetGensonGroup(), ""},
                                                                   {data->GetTiiki(), "region"},
                                                                   {data->GetSisanSyurui(), "type"}};
            for (const auto& [table, name] : tables) {
                std::vector<std::string> codes;
                for (int32_t i = 0; i < table->GetDataCount(); ++i) codes.push_back(table->GetDataPtrFromIndex(i)->Code);
                for (const std::string& code : codes) {
                    try {
                        EXPECT_EQ(table->Delete(code), 1);
                        ++removed;
                        // What was removed is left out of the comparison below.
                        std::erase_if(first, [&](const std::string& line) {
                            return !name.empty() && line.rfind(name + " " + code + " ", 0) == 0;
                        });
                    } catch (CWQException& e) {
                        ++refused;
                        EXPECT_NE(e.GetMessage().find("コード[" + code + "]は"), std::string::npos) << e.GetMessage();
                        EXPECT_NE(e.GetMessage().find("資産コード["), std::string::npos) << e.GetMessage();
                    }
                }
            }
            if (!Save(*data, set)) continue;
        }
        std::unique_ptr<CWQData> again = Load(set);
        EXPECT_EQ(Loaded(*again), first);
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(removed, 0);
}

}  // namespace
}  // namespace wq
