// Fuzz target of the data-set reader: a data set with its business settings and one
// asset type, and one fixed-asset row in which any columns take any values of any storage
// type (null, integer, real, text, bytes). The data set is loaded as a run loads it, the
// asset recalculated and turned into statement lines. Only the program's own exception
// may come out of the load, and a failed load leaves the data set free for the next run.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "core/CWQRegist.h"
#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/CWQDataExport.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Schema/WqSchema.h"
#include "platform/VelkWnd/ProcessingMsgBackend.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "platform/Windows/MessageBox.h"

namespace {

using namespace wq;
namespace fs = std::filesystem;

XqDatabaseInfo g_database;
int32_t g_key = 0;
fs::path g_file;
std::string g_pristine;
const WqTable* g_sisan = nullptr;

class QuietProgress : public IProcessingMsgBackend {
public:
    void Start(int32_t, int32_t, int32_t) override {}
    void SetCaption(const std::string&) override {}
    void SetMessage(const std::string&) override {}
    void OnProgressMessage(uint32_t, uintptr_t, intptr_t, const ProgressState&) override {}
    void End() override {}
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

void Insert(XqSqliteDb& db, const std::string& table, const std::vector<std::pair<std::string, std::string>>& texts,
            const std::vector<std::pair<std::string, int64_t>>& numbers) {
    std::string names = "\"VqDataKey\"", marks = "?1";
    int index = 2;
    for (const auto& c : texts) names += ", \"" + c.first + "\"", marks += ", ?" + std::to_string(index++);
    for (const auto& c : numbers) names += ", \"" + c.first + "\"", marks += ", ?" + std::to_string(index++);
    XqSqliteStmt st(db.get(), "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")");
    st.BindInt(1, g_key);
    index = 2;
    for (const auto& c : texts) st.BindText(index++, c.second);
    for (const auto& c : numbers) st.BindInt(index++, c.second);
    st.Step();
}

struct Column {
    std::string name;
    int kind = 0;  // 0 null, 1 integer, 2 real, 3 text, 4 bytes
    int64_t i = 0;
    double r = 0;
    std::string s;
};

Column Int(const char* name, int64_t value) {
    Column c;
    c.name = name, c.kind = 1, c.i = value;
    return c;
}

Column Real(const char* name, double value) {
    Column c;
    c.name = name, c.kind = 2, c.r = value;
    return c;
}

Column Text(const char* name, const char* value) {
    Column c;
    c.name = name, c.kind = 3, c.s = value;
    return c;
}

// One asset row: a straight-line asset of type 06 whose columns named by the input take
// the input's values instead.
void WriteAsset(fuzz::FuzzBytes& in) {
    const YMDDATA d = Ymd(20200401);
    std::vector<Column> columns = {
        Text("SisanNaibuCode", "000000000001"), Text("SisanCode", "0001"), Text("SisanMeishou", "パソコン"),
        Text("SisanSyuruiNaibuCode", "00000001"), Int("SyutokuNengappiGengou", d.era),
        Int("SyutokuNengappiYY", d.year), Int("SyutokuNengappiMM", d.month), Int("SyutokuNengappiDD", d.day),
        Int("KyouyouNengappiGengou", d.era), Int("KyouyouNengappiYY", d.year), Int("KyouyouNengappiMM", d.month),
        Int("KyouyouNengappiDD", d.day), Int("CyutoKeisanKubun", 1), Int("Shoukyakukubun", 1),
        Int("ShoukyakuHouhou", 2), Int("TaiyouNennsuu", 10), Real("KaiteiSyutokugaku", 1000000.0),
        Int("ShoukyakuJishiritu", 100), Text("JigyouSenyouWariaiBunsi", "100"), Text("JigyouSenyouWariaiBunbo", "100"),
    };
    for (int n = in.Byte() % 9; n > 0 && !in.Empty(); --n) {
        const WqColumn& target = g_sisan->columns[in.Number<uint16_t>() % g_sisan->columns.size()];
        if (target.name == "VqDataKey") continue;
        Column c;
        c.name = target.name;
        c.kind = in.Byte() % 5;
        if (c.kind == 1) c.i = in.Bool() ? in.Number<int64_t>() : static_cast<int64_t>(in.Number<int8_t>());
        if (c.kind == 2) {
            const uint64_t bits = in.Number<uint64_t>();
            std::memcpy(&c.r, &bits, sizeof c.r);
        }
        if (c.kind >= 3) c.s = in.Text(40);
        bool replaced = false;
        for (Column& existing : columns)
            if (existing.name == c.name) existing = c, replaced = true;
        if (!replaced) columns.push_back(c);
    }
    XqSqliteDb db = XqSqliteDb::Open(g_file, XqSqliteDb::Mode::ReadWrite);
    std::string names = "\"VqDataKey\"", marks = "?1";
    for (size_t i = 0; i < columns.size(); ++i)
        names += ", \"" + columns[i].name + "\"", marks += ", ?" + std::to_string(i + 2);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "INSERT INTO WqSisan (" + names + ") VALUES (" + marks + ")";
    WQ_FUZZ_CHECK(sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &st, nullptr) == SQLITE_OK, sql);
    sqlite3_bind_int64(st, 1, g_key);
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const int index = static_cast<int>(i + 2);
        if (c.kind == 0) sqlite3_bind_null(st, index);
        if (c.kind == 1) sqlite3_bind_int64(st, index, c.i);
        if (c.kind == 2) sqlite3_bind_double(st, index, c.r);
        if (c.kind == 3) sqlite3_bind_text(st, index, c.s.data(), static_cast<int>(c.s.size()), SQLITE_TRANSIENT);
        if (c.kind == 4) sqlite3_bind_blob(st, index, c.s.data(), static_cast<int>(c.s.size()), SQLITE_TRANSIENT);
    }
    // A value the column's own rules turn away (NOT NULL, a key twice) is no load to test.
    sqlite3_step(st);
    sqlite3_finalize(st);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string pattern = fuzz::MakeFuzzFolder("dataset").string();
    const fs::path home = pattern;
    fs::create_directories(home / "tmp");
    ::setenv("TOLVE_HOME", home.c_str(), 1);
    ::setenv("TMPDIR", (home / "tmp").c_str(), 1);
    g_database = XqCatalogue::AddDatabase("SERVER1", "Data1", "wqowner");
    CWQRegist("TOLVE", "Wq70", 0).SetValue("Data", "wqowner", "OwnerName");

    KANYOSAKI k;
    k.KomonsakiCode = "000001";
    k.CmEN16_KomonsakiName = "テスト事業者";
    k.HojinKojinKubun = 2;
    k.JigyonendoFrom = Ymd(20230101);
    k.JigyonendoTo = Ymd(20231231);
    CWQDB db("TOLVE", "Wq70");
    db.SetDBInfo("SERVER1", "Data1", g_database.location);
    if (db.WriteData(&k) != 1) std::abort();
    g_key = db.GetDataKey();
    g_file = XqCatalogue::DataSetPath(g_database.id, g_key);
    {
        XqSqliteDb file = XqSqliteDb::Open(g_file, XqSqliteDb::Mode::ReadWrite);
        Insert(file, "WqKanyosaki",
               {{"SeturituYMD", "2015-04-01"}},
               {{"SisanLength", 4}, {"IkkatuSisanLength", 4}, {"HonsitenLength", 4}, {"BumonLength", 2},
                {"GensonGroupLength", 2}, {"TiikiLength", 2}, {"SisanSyuruiLength", 2}, {"BukatsuLength", 2},
                {"HasuuSyoukyaku", 1}, {"HasuuZanzon", 1}, {"HasuuLease", 1}});
        Insert(file, "WqSisanSyurui", {{"SisanSyuruiNaibuCode", "00000001"}, {"Code", "06"}, {"Name", "工具器具備品"}},
               {{"DataCounter", 0}, {"BunriuKubun", 1}, {"Shoukyakukubun", 1}});
    }
    g_pristine = ReadFile(g_file);
    g_sisan = WqFindTable("WqSisan");
    if (g_sisan == nullptr || g_sisan->columns.empty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    {
        std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
        out.write(g_pristine.data(), static_cast<std::streamsize>(g_pristine.size()));
    }
    fuzz::FuzzBytes in(bytes, size);
    WriteAsset(in);

    std::vector<std::string> messages;
    ScopedMessageBoxHandler boxes([&](const std::string& text, const std::string&, uint32_t) {
        messages.push_back(text);
        return IDOK;
    });
    ScopedProcessingMsgBackend progress([] { return std::make_unique<QuietProgress>(); });

    CWQData data;
    data.CreateClass();
    data.GetDB()->SetDBInfo("SERVER1", "Data1", g_database.location);
    data.GetDB()->SetDataKey(g_key);
    data.SetShowProgress(0);
    try {
        data.ReadData(1);
    } catch (const CWQException&) {
        WQ_FUZZ_CHECK(data.GetDB()->GetDataLock() == nullptr, "a failed load kept its lock");
        CWQDB other("TOLVE", "Wq70");
        other.SetDBInfo("SERVER1", "Data1", g_database.location);
        WQ_FUZZ_CHECK(other.LockCheck(g_key, 0) == 1, "a failed load left the data set in use");
        return 0;
    }
    CWQDataExport exporter;
    exporter.SetData(&data);
    exporter.SetTarget((fs::path(std::getenv("TMPDIR")) / "unused.xml").string(), "2");
    exporter.MakeOutPutData();
    return 0;
}
