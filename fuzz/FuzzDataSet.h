// The data set the data-set fuzz targets load: one business in a private home, made once
// when the target starts. Each input writes the rows it needs (the settings row and the
// asset type 06 unless it fuzzes those), then up to eight columns of the last of them,
// which the input picks, take any values of any storage type (null, integer, real, text,
// bytes), through one connection kept open from input to input; the rows are deleted again
// after the input. The data set is loaded as a run loads it and turned into statement lines.
// Only the program's own exception may come out of the load, and a failed load leaves
// the data set free for the next run.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "core/CWQRegist.h"
#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "export/CWQDataExport.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "model/KANYOSAKI.h"
#include "platform/Schema/WqSchema.h"
#include "platform/VelkWnd/ProcessingMsgBackend.h"
#include "platform/Windows/MessageBox.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/XqCatalogue/XqSqlite.h"

namespace wq::fuzz {

// One column's value as it is bound.
struct RowValue {
    enum Kind { kNull, kInteger, kReal, kText, kBytes };
    std::string name;
    Kind kind = kNull;
    int64_t i = 0;
    double r = 0;
    std::string s;
};

inline RowValue Int(const std::string& name, int64_t value) { return {name, RowValue::kInteger, value, 0, {}}; }
inline RowValue Real(const std::string& name, double value) { return {name, RowValue::kReal, 0, value, {}}; }
inline RowValue Text(const std::string& name, const std::string& value) {
    return {name, RowValue::kText, 0, 0, value};
}

inline YMDDATA FuzzYmd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// The four byte columns <stem>Gengou, <stem>YY, <stem>MM and <stem>DD of a date.
inline void AddEraDate(std::vector<RowValue>& values, const std::string& stem, int32_t ymd) {
    const YMDDATA d = FuzzYmd(ymd);
    values.push_back(Int(stem + "Gengou", d.era));
    values.push_back(Int(stem + "YY", d.year));
    values.push_back(Int(stem + "MM", d.month));
    values.push_back(Int(stem + "DD", d.day));
}

// A row to write: its table and its values before the input changes any.
struct Row {
    std::string table;
    std::vector<RowValue> values;
};

// The settings of an individual's calendar year 2023, founded in 2015.
inline Row SettingsRow() {
    return {"WqKanyosaki",
            {Text("SeturituYMD", "2015-04-01"), Int("SisanLength", 4), Int("IkkatuSisanLength", 4),
             Int("HonsitenLength", 4), Int("BumonLength", 2), Int("GensonGroupLength", 2), Int("TiikiLength", 2),
             Int("SisanSyuruiLength", 2), Int("BukatsuLength", 2), Int("HasuuSyoukyaku", 1), Int("HasuuZanzon", 1),
             Int("HasuuLease", 1), Int("BepPRIkkatuShoukyaku", 1), Int("BepPRShougakuKubun", 1)}};
}

// The asset type 06 (internal code 00000001), tangible and depreciable.
inline Row AssetTypeRow() {
    return {"WqSisanSyurui",
            {Int("DataCounter", 0), Text("SisanSyuruiNaibuCode", "00000001"), Text("Code", "06"),
             Text("Name", "工具器具備品"), Int("BunriuKubun", 1), Int("Shoukyakukubun", 1), Int("PRFlag2", 1)}};
}

// A computer of asset type 06 put in service on 1 April 2020: straight line over ten years,
// one million yen, wholly for the business.
inline Row PlainSisanRow() {
    Row asset{"WqSisan",
              {Text("SisanNaibuCode", "000000000001"), Text("SisanCode", "0001"), Text("SisanMeishou", "パソコン"),
               Text("SisanSyuruiNaibuCode", "00000001"), Int("CyutoKeisanKubun", 1), Int("Shoukyakukubun", 1),
               Int("ShoukyakuHouhou", 2), Int("TaiyouNennsuu", 10), Real("KaiteiSyutokugaku", 1000000.0),
               Int("ShoukyakuJishiritu", 100), Text("JigyouSenyouWariaiBunsi", "100"),
               Text("JigyouSenyouWariaiBunbo", "100")}};
    AddEraDate(asset.values, "SyutokuNengappi", 20200401);
    AddEraDate(asset.values, "KyouyouNengappi", 20200401);
    return asset;
}

// SQLite's page caches grow and shrink with what each input reads: the rows change between
// inputs, so a connection's cached pages of the data set go and come back, and an input
// whose load stops early leaves them to the next one. Taken from the heap, the pages come
// back as allocations of that next input, which libFuzzer then runs a second time to look
// for a leak (one input in seven). A buffer set aside before SQLite starts holds them
// instead; a cache that outgrows it takes the rest from the heap as before.
inline const bool kPageCacheSetAside = [] {
    constexpr int kPageSize = 4096;
    constexpr int kPages = 4096;
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK) return false;
    const int slot = kPageSize + header;
    static unsigned char* const buffer = new unsigned char[static_cast<size_t>(slot) * kPages];
    return sqlite3_config(SQLITE_CONFIG_PAGECACHE, buffer, slot, kPages) == SQLITE_OK;
}();

class FuzzDataSet {
public:
    static FuzzDataSet& Get() {
        static FuzzDataSet* const dataSet = new FuzzDataSet();
        return *dataSet;
    }

    void Run(FuzzBytes& in, const std::vector<Row>& rows) {
        std::vector<Row> all;
        const auto has = [&](const char* table) {
            for (const Row& r : rows)
                if (r.table == table) return true;
            return false;
        };
        if (!has("WqKanyosaki")) all.push_back(SettingsRow());
        if (!has("WqSisanSyurui")) all.push_back(AssetTypeRow());
        all.insert(all.end(), rows.begin(), rows.end());
        const std::vector<RowValue> fuzzed = Fuzz(in, all.back().table);

        Exec("BEGIN");
        std::set<std::string> written;
        bool lastWritten = false;
        for (const Row& r : all) {
            lastWritten = Insert(r);
            written.insert(r.table);
        }
        if (lastWritten) Change(all.back().table, fuzzed);
        Exec("COMMIT");

        Load(all.back().table);

        Exec("BEGIN");
        for (const std::string& table : written) Exec("DELETE FROM \"" + table + "\"");
        Exec("COMMIT");
    }

    FuzzDataSet(const FuzzDataSet&) = delete;
    FuzzDataSet& operator=(const FuzzDataSet&) = delete;

private:
    class QuietProgress : public IProcessingMsgBackend {
    public:
        void Start(int32_t, int32_t, int32_t) override {}
        void SetCaption(const std::string&) override {}
        void SetMessage(const std::string&) override {}
        void OnProgressMessage(uint32_t, uintptr_t, intptr_t, const ProgressState&) override {}
        void End() override {}
    };

    FuzzDataSet() {
        const std::filesystem::path home = MakeFuzzFolder("dataset");
        std::filesystem::create_directories(home / "tmp");
        ::setenv("TOLVE_HOME", home.c_str(), 1);
        ::setenv("TMPDIR", (home / "tmp").c_str(), 1);
        output_ = (home / "tmp" / "unused.xml").string();
        database_ = XqCatalogue::AddDatabase("SERVER1", "Data1", "wqowner");
        CWQRegist("TOLVE", "Wq70", 0).SetValue("Data", "wqowner", "OwnerName");

        KANYOSAKI k;
        k.KomonsakiCode = "000001";
        k.CmEN16_KomonsakiName = "テスト事業者";
        k.HojinKojinKubun = 2;
        k.JigyonendoFrom = FuzzYmd(20230101);
        k.JigyonendoTo = FuzzYmd(20231231);
        CWQDB db("TOLVE", "Wq70");
        db.SetDBInfo("SERVER1", "Data1", database_.location);
        if (db.WriteData(&k) != 1) std::abort();
        key_ = db.GetDataKey();
        // The rows come and go by DELETE: nothing of an earlier input may stay behind.
        file_ = std::make_unique<XqSqliteDb>(
            XqSqliteDb::Open(XqCatalogue::DataSetPath(database_.id, key_), XqSqliteDb::Mode::ReadWrite));
    }

    void Exec(const std::string& sql) {
        WQ_FUZZ_CHECK(sqlite3_exec(file_->get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, sql);
    }

    // Up to eight columns of the row's table, chosen by the input, and the input's values
    // for them; a column chosen twice takes the later value.
    static std::vector<RowValue> Fuzz(FuzzBytes& in, const std::string& tableName) {
        const WqTable* table = WqFindTable(tableName);
        WQ_FUZZ_CHECK(table != nullptr && !table->columns.empty(), tableName);
        std::vector<RowValue> values;
        for (int n = in.Byte() % 9; n > 0 && !in.Empty(); --n) {
            const WqColumn& target = table->columns[in.Number<uint16_t>() % table->columns.size()];
            if (target.name == "VqDataKey") continue;
            RowValue v;
            v.name = target.name;
            v.kind = static_cast<RowValue::Kind>(in.Byte() % 5);
            if (v.kind == RowValue::kInteger)
                v.i = in.Bool() ? in.Number<int64_t>() : static_cast<int64_t>(in.Number<int8_t>());
            if (v.kind == RowValue::kReal) {
                const uint64_t bits = in.Number<uint64_t>();
                std::memcpy(&v.r, &bits, sizeof v.r);
            }
            if (v.kind == RowValue::kText || v.kind == RowValue::kBytes) v.s = in.Text(40);
            bool replaced = false;
            for (RowValue& existing : values)
                if (existing.name == v.name) existing = v, replaced = true;
            if (!replaced) values.push_back(v);
        }
        return values;
    }

    static void Bind(sqlite3_stmt* st, int index, const RowValue& v) {
        if (v.kind == RowValue::kNull) sqlite3_bind_null(st, index);
        if (v.kind == RowValue::kInteger) sqlite3_bind_int64(st, index, v.i);
        if (v.kind == RowValue::kReal) sqlite3_bind_double(st, index, v.r);
        if (v.kind == RowValue::kText)
            sqlite3_bind_text(st, index, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
        if (v.kind == RowValue::kBytes)
            sqlite3_bind_blob(st, index, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
    }

    // The fixed rows have the same columns from input to input: their statements are kept.
    // False when the row was turned away.
    bool Insert(const Row& row) {
        std::string names = "\"VqDataKey\"", marks = "?1";
        for (size_t i = 0; i < row.values.size(); ++i)
            names += ", \"" + row.values[i].name + "\"", marks += ", ?" + std::to_string(i + 2);
        const std::string sql = "INSERT INTO \"" + row.table + "\" (" + names + ") VALUES (" + marks + ")";
        XqSqliteStmt statement(file_->get(), sql, XqSqliteStmt::Reuse::Kept);
        sqlite3_stmt* const st = statement.get();
        sqlite3_bind_int64(st, 1, key_);
        for (size_t i = 0; i < row.values.size(); ++i) Bind(st, static_cast<int>(i + 2), row.values[i]);
        return sqlite3_step(st) == SQLITE_DONE;
    }

    // The input's values go into the row just written by one UPDATE of fixed text per table,
    // which sets a column to its value when the column's flag is bound and leaves it as it
    // is otherwise. Written into the INSERT instead, the columns an input picks would make
    // a statement to prepare afresh for almost every input, at a cost of hundreds of
    // allocations each. A value the column's own rules turn away (NOT NULL, a key twice)
    // leaves the row as it was written.
    void Change(const std::string& tableName, const std::vector<RowValue>& values) {
        if (values.empty()) return;
        const WqTable* table = WqFindTable(tableName);
        std::string& sql = updates_[tableName];
        if (sql.empty()) {
            sql = "UPDATE \"" + tableName + "\" SET ";
            for (size_t i = 0; i < table->columns.size(); ++i) {
                const std::string column = "\"" + table->columns[i].name + "\"";
                sql += (i == 0 ? "" : ", ") + column + " = CASE WHEN ?" + std::to_string(2 * i + 1) + " IS NULL THEN " +
                       column + " ELSE ?" + std::to_string(2 * i + 2) + " END";
            }
            sql += " WHERE rowid = ?" + std::to_string(2 * table->columns.size() + 1);
        }
        const sqlite3_int64 row = sqlite3_last_insert_rowid(file_->get());
        XqSqliteStmt statement(file_->get(), sql, XqSqliteStmt::Reuse::Kept);
        sqlite3_stmt* const st = statement.get();
        for (const RowValue& v : values) {
            const WqColumn* column = table->FindColumn(v.name);
            WQ_FUZZ_CHECK(column != nullptr, v.name);
            const int at = static_cast<int>(column - table->columns.data());
            sqlite3_bind_int(st, 2 * at + 1, 1);
            Bind(st, 2 * at + 2, v);
        }
        sqlite3_bind_int64(st, static_cast<int>(2 * table->columns.size() + 1), row);
        sqlite3_step(st);
    }

    void Load(const std::string& table) {
        ScopedMessageBoxHandler boxes([](const std::string&, const std::string&, uint32_t) { return IDOK; });
        ScopedProcessingMsgBackend progress([] { return std::make_unique<QuietProgress>(); });
        CWQData data;
        data.CreateClass();
        data.GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
        data.GetDB()->SetDataKey(key_);
        data.SetShowProgress(0);
        try {
            data.ReadData(1);
        } catch (const CWQException& e) {
            // The person must learn which table to mend.
            WQ_FUZZ_CHECK(e.GetMessage().find("[" + table + "]") != std::string::npos, e.GetMessage());
            WQ_FUZZ_CHECK(data.GetDB()->GetDataLock() == nullptr, "a failed load kept its lock");
            CWQDB other("TOLVE", "Wq70");
            other.SetDBInfo("SERVER1", "Data1", database_.location);
            WQ_FUZZ_CHECK(other.LockCheck(key_, 0) == 1, "a failed load left the data set in use");
            return;
        }
        CWQDataExport exporter;
        exporter.SetData(&data);
        exporter.SetTarget(output_, "2");
        exporter.MakeOutPutData();
    }

    XqDatabaseInfo database_;
    int32_t key_ = 0;
    std::string output_;
    std::unique_ptr<XqSqliteDb> file_;
    // Per table, the text of its UPDATE of the input's values.
    std::map<std::string, std::string> updates_;
};

}  // namespace wq::fuzz
