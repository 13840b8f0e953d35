// The sample environment, written the way the depreciation product keeps its data: the
// business master through the platform (CWQDB::WriteData), every table row through the
// database access object's session and column writers, one transaction per data set.
#include "sample/WqSample.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <variant>

#include "calc/SisanRules.h"
#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/ColumnIO.h"
#include "model/KANYOSAKI.h"
#include "model/PlainBusiness.h"
#include "platform/Schema/WqSchema.h"
#include "sample/WqSampleAssets.h"
#include "sample/WqSyntheticAssets.h"

namespace wq {
namespace {

namespace fs = std::filesystem;

// Points TOLVE_HOME at the sample's folder while it is built.
class HomeGuard {
public:
    explicit HomeGuard(const fs::path& home) {
        if (const char* old = std::getenv("TOLVE_HOME")) previous_ = old;
        ::setenv("TOLVE_HOME", home.c_str(), 1);
    }
    ~HomeGuard() {
        if (previous_)
            ::setenv("TOLVE_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("TOLVE_HOME");
    }
    HomeGuard(const HomeGuard&) = delete;
    HomeGuard& operator=(const HomeGuard&) = delete;

private:
    std::optional<std::string> previous_;
};

YMDDATA Date(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// The last day of the month of a YYYYMMDD.
int32_t MonthEnd(int32_t year, int32_t month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int days = kDays[month - 1];
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) days = 29;
    return year * 10000 + month * 100 + days;
}

struct Business {
    const char* code;
    const char* name;
    const char* furigana;
    int32_t kubun;
    int32_t from;
    int32_t to;
    int32_t seturitu;        // establishment, or start of the business
    int32_t rendousaki;      // the statement the assets go to by default
    const char* yago;
    const char* address;
    int32_t sisanLength = 4;  // width of the fixed assets' codes
};

// Three individuals (two fiscal years, one of them starting business within the year)
// and one corporation with a fiscal year from April.
const Business kBusinesses[] = {
    {"000001", "青葉　太郎", "ｱｵﾊﾞ ﾀﾛｳ", 2, 20230101, 20231231, 20150401, 1, "青葉商店", "東京都渋谷区神南1-1-1"},
    {"000002", "緑川　花子", "ﾐﾄﾞﾘｶﾜ ﾊﾅｺ", 2, 20240101, 20241231, 20240701, 4, "みどり農園", "千葉県富里市七栄100"},
    {"000003", "白石　次郎", "ｼﾗｲｼ ｼﾞﾛｳ", 2, 20230101, 20231231, 20100101, 3, "", "神奈川県横浜市中区本町2-2"},
    {"000101", "株式会社サンプル工業", "ｶﾌﾞｼｷｶﾞｲｼｬｻﾝﾌﾟﾙｺｳｷﾞｮｳ", 1, 20230401, 20240331, 20050401, 1, "",
     "大阪府大阪市北区梅田3-3-3"},
};

struct CodeRow {
    const char* code;
    const char* name;
};

struct AssetType {
    const char* code;
    const char* name;
    int32_t bunrui;        // 1 tangible, 2 intangible
    int32_t shoukyaku;     // 1 depreciable, 2 not
    int32_t houhou;        // corporations' default method: 0 none, 1 declining, 2 straight
    int32_t jhokyaku;      // 1 at the opening book value
    int32_t zanzon;
    int32_t gendo;
    int32_t sinkoku;       // kind for the depreciable-asset declaration, 0 none
};

const AssetType kAssetTypes[] = {
    {"01", "建物", 1, 1, 2, 1, 10, 95, 0},
    {"02", "建物附属設備", 1, 1, 2, 1, 10, 95, 1},
    {"03", "構築物", 1, 1, 2, 1, 10, 95, 1},
    {"04", "機械及び装置", 1, 1, 1, 1, 10, 95, 2},
    {"05", "車両運搬具", 1, 1, 1, 1, 10, 95, 5},
    {"06", "工具器具備品", 1, 1, 1, 1, 10, 95, 6},
    {"07", "ソフトウェア", 2, 1, 2, 1, 0, 100, 0},
    {"08", "土地", 1, 2, 0, 0, 0, 0, 0},
};

const char* const kReportTitles[] = {
    "固定資産台帳 兼 減価償却計算書", "固定資産台帳 兼 減価償却計算書（詳細形式）",
    "固定資産台帳 兼 減価償却計算書（別表形式）", "固定資産台帳 兼 減価償却計算書（詳細形式２）"};

// The settings of a new data set of the business, with its fiscal year's twelve periods.
KANYOSAKI Settings(const Business& b) {
    KANYOSAKI k;
    FillPlainBusiness(k, b.kubun, Date(b.from), Date(b.to));
    k.KomonsakiCode = b.code;
    k.CmEN16_KomonsakiName = b.name;
    k.CmUDRO_KomonsakiNameFurigana = b.furigana;
    k.CmUDRO_Yago = b.yago;
    k.CmUDRO_Address1 = b.address;
    k.SeturituYMD = Date(b.seturitu);
    // Corporations with a twelve-month year have an interim date six months in;
    // individuals have none.
    k.CyukanCalcKubun = b.kubun == 2 ? 2 : 1;
    if (b.kubun == 1) {
        const int32_t months = b.from / 10000 * 12 + (b.from / 100 % 100 - 1) + 5;
        k.CyuukannYMD = Date(MonthEnd(months / 12, months % 12 + 1));
    }

    k.SisanLength = b.sisanLength;
    k.IkkatuSisanLength = 4;
    k.HonsitenLength = 4;
    k.BumonLength = 2;
    k.GensonGroupLength = 2;
    k.TiikiLength = 2;
    k.HasuuZanzon = 2;
    k.HasuuLease = 3;
    k.BukatsuLength = 2;
    k.IdouTukiKeijyou = 1;
    k.SisanListNarabijyun = 1;
    k.LeaseSisanListNarabijyun = 1;

    k.DaiChouhyouSyurui = 1;
    k.DaiSyuukeiKubun1 = 1;
    k.DaiSyuukeiUmu1 = 1;
    k.DaiSyuturyokujyun = 1;
    k.DaiSyutuYmdSort = 1;
    k.DaiSisanBunruiSyukei = 1;
    k.DaiHishoukyakuKubun = 1;
    k.DaiPRChoiceSisansyurui = 1;
    k.DaiPRChoiceHonsiten = 1;
    k.DaiPRChoiceBumon = 1;
    k.DaiSyukeiJyokyakuKubun = 1;
    k.DaiChouhyoumei1 = k.DaiChouhyoumei2 = kReportTitles[0];
    k.DaiChouhyoumei3 = k.DaiChouhyoumei4 = kReportTitles[1];
    k.DaiChouhyoumei5 = k.DaiChouhyoumei6 = kReportTitles[2];
    k.DaiChouhyoumei7 = k.DaiChouhyoumei8 = kReportTitles[3];
    k.DaiCalcKessannKubun = 1;
    k.DaiPRKafusokuKubun = 1;
    k.DaiJyokyosaimuKubun = 1;

    k.BepMeishouJyoudan = 4;
    k.BepMeishouGedan = 1;
    k.BepSyutuYmdSort = 1;

    k.IkkatuSyuukeiKubun1 = 5;
    k.IkkatuSyuukeiUmu1 = 1;
    k.IkkatuSyuturyokujyun = 1;
    k.IkkatuSyutuYmdSort = 1;
    k.IkkatuPRChoiceHonsiten = 1;
    k.IkkatuPRChoiceBumon = 1;

    k.IkkatuAutoCalc = 1;
    k.KessansyoRendousaki = b.rendousaki;
    k.HasuuGetujiSyori = 1;
    k.HasuuGetujiCalc = 1;
    k.HasuuYuukyuuMonth = 1;

    int32_t year = b.from / 10000;
    int32_t month = b.from / 100 % 100;
    for (NENDOMONTH& period : k.NendoMonth) {
        period.HyoudaiMonth = month;
        period.NendoFrom = Date(year * 10000 + month * 100 + 1);
        period.NendoTo = Date(MonthEnd(year, month));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return k;
}

// One AddNew/Update frame on a data set's table.
class RowWriter {
public:
    RowWriter(CWQDB& db, const char* table) : db_(db) { OpenTableForAdd(db, rows_, table); }
    CVelkDBARecordset* Begin() {
        rows_.rows->AddNew();
        db_.SetColumnLong(rows_.get(), "VqDataKey", db_.GetDataKey());
        return rows_.get();
    }
    void End(const char* what) {
        if (rows_.rows->Update() != 1) throw std::runtime_error(std::string("cannot write ") + what + ": " +
                                                           TarnCreateErrorInfo().message);
    }

private:
    CWQDB& db_;
    DBRows rows_;
};

// Writes a record through its column table, as the settings writer stores it.
template <class Rec>
void WriteRecord(CWQDB& db, CVelkDBARecordset* rs, const RecordTable<Rec>& table, Rec& record) {
    for (const RecordColumn<Rec>& c : table.columns) {
        FieldRef ref = c.field(record);
        switch (c.type) {
            case ColumnType::Byte:
            case ColumnType::Short:
            case ColumnType::Long: {
                const int32_t* p = std::holds_alternative<int32_t*>(ref) ? std::get<int32_t*>(ref) : nullptr;
                const int32_t value = p ? *p : 0;
                if (c.type == ColumnType::Byte)
                    db.SetColumnByte(rs, c.column, value);
                else
                    db.SetColumnLong(rs, c.column, value);
                break;
            }
            case ColumnType::Double:
                if (auto p = std::get_if<double*>(&ref)) db.SetColumnDouble(rs, c.column, **p);
                break;
            case ColumnType::Text:
            case ColumnType::Text256:
            case ColumnType::PaddedText:
                if (auto p = std::get_if<std::string*>(&ref)) db.SetColumnString(rs, c.column, **p);
                break;
            case ColumnType::Date:
                if (auto p = std::get_if<YMDDATA*>(&ref)) db.SetColumnDate(rs, c.column, **p);
                break;
            case ColumnType::DateText:
                if (auto p = std::get_if<WQDATETEXT*>(&ref)) WriteDateText(db, rs, c.column, **p);
                break;
        }
    }
}

void WriteCodeRows(CWQDB& db, const char* table, const char* naibuColumn, const std::vector<CodeRow>& rows) {
    RowWriter writer(db, table);
    int32_t counter = 0;
    for (const CodeRow& row : rows) {
        CVelkDBARecordset* rs = writer.Begin();
        db.SetColumnLong(rs, "DataCounter", counter);
        db.SetColumnString(rs, naibuColumn, Format("%08d", counter + 1));
        db.SetColumnString(rs, "Code", row.code);
        db.SetColumnString(rs, "Name", row.name);
        for (int flag = 1; flag <= 16; ++flag) db.SetColumnByte(rs, Format("PRFlag%d", flag), 0);
        writer.End(table);
        ++counter;
    }
}

void WriteAssetTypes(CWQDB& db, int32_t kubun) {
    RowWriter writer(db, "WqSisanSyurui");
    int32_t counter = 0;
    for (const AssetType& t : kAssetTypes) {
        CVelkDBARecordset* rs = writer.Begin();
        db.SetColumnLong(rs, "DataCounter", counter);
        db.SetColumnString(rs, "SisanSyuruiNaibuCode", Format("%08d", counter + 1));
        db.SetColumnString(rs, "Code", t.code);
        db.SetColumnString(rs, "Name", t.name);
        for (int flag = 1; flag <= 16; ++flag) db.SetColumnByte(rs, Format("PRFlag%d", flag), flag == 2 ? 1 : 0);
        db.SetColumnByte(rs, "BunriuKubun", t.bunrui);
        db.SetColumnByte(rs, "Shoukyakukubun", t.shoukyaku);
        // Individuals depreciate by the straight-line method unless they chose otherwise.
        db.SetColumnByte(rs, "ShoukyakuHouhou", kubun == 2 && t.houhou != 0 ? sisan::kHouhouTeigaku : t.houhou);
        db.SetColumnByte(rs, "JhokyakuHouhou", t.jhokyaku);
        db.SetColumnLong(rs, "ZanzonWariai", t.zanzon);
        db.SetColumnLong(rs, "KanouGendogaku", t.gendo);
        db.SetColumnByte(rs, "ShoukyakuSisanSyurui", t.sinkoku);
        db.SetColumnString(rs, "HanbaikanrihiBunsi", "000100.00");
        db.SetColumnString(rs, "HanbaikanrihiBunbo", "000100.00");
        db.SetColumnString(rs, "SeizougenkaBunsi", "000000.00");
        db.SetColumnString(rs, "SeizougenkaBunbo", "000100.00");
        db.SetColumnString(rs, "EigyougaihiyouBunsi", "000000.00");
        db.SetColumnString(rs, "EigyougaihiyouBunbo", "000100.00");
        db.SetColumnByte(rs, "SeibutuKubun", 0);
        const bool depreciable = t.shoukyaku == 1;
        db.SetColumnString(rs, "HanbaikanrihiName", depreciable ? "減価償却費" : "");
        db.SetColumnString(rs, "SeizougenkaName", depreciable ? "減価償却費" : "");
        db.SetColumnString(rs, "EigyougaihiyouName", depreciable ? "減価償却費" : "");
        db.SetColumnString(rs, "KasikataName", depreciable ? "減価償却累計額" : "");
        writer.End("WqSisanSyurui");
        ++counter;
    }
}

// The thirteen info tables hold one row per data set (the label printer's four, one per
// slot); their settings start at zero.
void WriteInfoRows(CWQDB& db) {
    static const char* const kInfoTables[] = {
        "WqShiwakeData",       "WqShougakuInfo",         "WqJyokyosaimuInfo",           "WqLeaseBukkenDaichoInfo",
        "WqGetujiLeaseInfo",   "WqLeaseSaimuHensaiyoteiInfo", "WqGetugakuInfo",        "WqShoukyakuyoteiInfo",
        "WqKicyuSyutokuInfo",  "WqKicyuJyokyakukuInfo",  "WqGensonInfo",                "WqKensakujouken"};
    for (const char* table : kInfoTables) {
        RowWriter writer(db, table);
        writer.Begin();
        writer.End(table);
    }
    RowWriter tepra(db, "WqTepraPrint");
    for (int32_t slot = 0; slot < KANYOSAKI::kTepraSlots; ++slot) {
        db.SetColumnByte(tepra.Begin(), "TaisyouSisan", slot);
        tepra.End("WqTepraPrint");
    }
}

// Writes a data set's assets inside its transaction; empty for a data set without any.
using AssetWriter = std::function<void(CWQDB&, const KANYOSAKI&, const WqSampleYear&)>;

WqSampleDataSet MakeDataSet(const Business& b, const std::string& location, const AssetWriter& assets) {
    KANYOSAKI k = Settings(b);
    CWQDB db(kWqProductKey, kWqProgramKey);
    db.SetDBInfo(kSampleServer, kSampleDatabase, location);
    // A new business: the platform gives it its data key and this object its lock.
    if (db.WriteData(&k) != 1) throw std::runtime_error(std::string("the business ") + b.code + " was refused");

    db.CreateDataSource();
    db.CreateSession();
    db.StartTransaction();
    try {
        {
            RowWriter writer(db, "WqKanyosaki");
            CVelkDBARecordset* rs = writer.Begin();
            WriteRecord(db, rs, KanyosakiColumns(), k);
            writer.End("WqKanyosaki");
        }
        WriteInfoRows(db);
        WriteCodeRows(db, "WqHonsiten", "HonsitenNaibuCode",
                      b.kubun == 1 ? std::vector<CodeRow>{{"0001", "本社"}, {"0002", "大阪工場"}}
                                   : std::vector<CodeRow>{{"0001", "本店"}});
        WriteCodeRows(db, "WqBumon", "BumonNaibuCode",
                      b.kubun == 1 ? std::vector<CodeRow>{{"01", "総務部"}, {"02", "製造部"}, {"03", "営業部"}}
                                   : std::vector<CodeRow>{{"01", "事業用"}});
        WriteCodeRows(db, "WqGensonGroup", "GensonGroupNaibuCode",
                      b.kubun == 1 ? std::vector<CodeRow>{{"01", "大阪工場資産グループ"}} : std::vector<CodeRow>{});
        WriteCodeRows(db, "WqTiiki", "TiikiNaibuCode", {{"01", b.address}});
        WriteAssetTypes(db, b.kubun);
        if (assets) assets(db, k, WqSampleYear{b.from, b.to, b.seturitu});
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
    db.ReleaseSession();
    db.ReleaseDataSource();
    return WqSampleDataSet{db.GetDataKey(), b.code, b.name, b.kubun, b.from, b.to};
}

// The catalogue, the settings and the data sets of the businesses below home, which is
// made (mode 0700) when missing and must be empty.
WqSampleEnvironment MakeEnvironment(const fs::path& home, const std::vector<Business>& businesses,
                                    const std::function<AssetWriter(const Business&)>& assetsOf) {
    if (::mkdir(home.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create " + home.string() + ": " + std::strerror(errno));
    if (!fs::is_directory(home)) throw std::runtime_error(home.string() + " is not a folder");
    if (!fs::is_empty(home)) throw std::runtime_error(home.string() + " is not empty: a sample is made only in a new folder");
    HomeGuard guard(home);

    WqSampleEnvironment env;
    XqDatabaseInfo database = XqCatalogue::AddDatabase(kSampleServer, kSampleDatabase, kSampleOwner);
    env.server = kSampleServer;
    env.database = kSampleDatabase;
    env.location = database.location;
    {
        CWQSettings settings(0);
        settings.Registry().InitCheck();
        settings.SetOwnerName(kSampleOwner);
        settings.SetDefaultServer(kSampleServer);
        settings.SetDefaultDatabase(kSampleDatabase);
    }
    for (const Business& b : businesses) env.dataSets.push_back(MakeDataSet(b, env.location, assetsOf(b)));
    return env;
}

}  // namespace

WqSampleEnvironment WqMakeSampleEnvironment(const fs::path& home) {
    return MakeEnvironment(home, std::vector<Business>(std::begin(kBusinesses), std::end(kBusinesses)),
                           [](const Business& b) -> AssetWriter {
                               // The individuals' assets go to the income-tax statements; the
                               // corporation's to its annex-16 forms, which the export never reads.
                               if (b.kubun != 2) return WqWriteSampleCorporationAssets;
                               return [](CWQDB& db, const KANYOSAKI&, const WqSampleYear& y) {
                                   WqWriteSampleAssets(db, y);
                               };
                           });
}

WqSampleEnvironment WqMakeSyntheticEnvironment(const fs::path& home, int32_t assetCount) {
    if (assetCount < 1 || assetCount > kSyntheticMaxAssets)
        throw std::invalid_argument(Format("a synthetic business holds 1 to %d fixed assets", kSyntheticMaxAssets));
    // An individual of long standing, so that assets of every age belong to the business
    // from their purchase; codes of seven digits leave room for millions of assets.
    const Business business{kSyntheticBusinessCode, "検証　大量", "ｹﾝｼｮｳ ﾀｲﾘｮｳ", 2, 20230101, 20231231, 19900101, 1,
                            "ベンチマーク商店", "東京都千代田区丸の内1-1-1", kSyntheticCodeWidth};
    return MakeEnvironment(home, {business}, [assetCount](const Business&) -> AssetWriter {
        return [assetCount](CWQDB& db, const KANYOSAKI&, const WqSampleYear& y) {
            WqWriteSyntheticAssets(db, y, assetCount);
        };
    });
}

}  // namespace wq
