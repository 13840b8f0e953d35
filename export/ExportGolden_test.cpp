// Export files compared byte for byte with expected files written by hand from the tables
// of figures beside them (tests/e2e/export-statement and tests/e2e/export-methods).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/CWQRegist.h"
#include "core/ProgramTitle.h"
#include "export/CWQDataExport.h"
#include "export/ProductVersion.h"
#include "export/testing/ExportFixture.h"
#include "platform/TarnView/testing/ZVTestFiles.h"

namespace wq {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened comes back as an empty string rather than an error, so a comparison
// means something only after the expected bytes are known not to be empty. Binary mode keeps line
// ends exactly as they are on disk.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The figures BuildBusiness sets are already the final ones. That is why the builder that
// recalculates and the builder that writes them as set can both be held to the same expected file.
class ExportGoldenTest : public testing::ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no export runs without
        // its title.
        ASSERT_EQ(SetProgramTitle("固定資産台帳", "固定資産台帳"), 1);
        folder = home.Dir() / "product";
        fs::create_directories(folder / "bin");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything reads it. The two registry values below, joined, name this same
        // bin folder.
        std::ofstream(folder / "bin" / "WQ70.EXE.version") << "7.1.0.2\n";
        CWQRegist regist("TOLVE", "Wq70", 1);
        regist.SetValue("", folder.string() + "/", "CurrentFolder");
        regist.SetValue("", "bin/", "ProgramFolder");
        BuildBusiness();
    }

    // The records of figures.md, with the amounts worked out there.
    void BuildBusiness() {
        SISANSYURUI* tatemono = Type("01", "建物");
        SISANSYURUI* syaryou = Type("02", "車両運搬具");
        SISANSYURUI* kigu = Type("03", "器具備品");
        SISANSYURUI* tochi = Type("04", "土地");

        SISAN& a1 = Asset("A001", "軽トラック", syaryou, 20170401);
        a1.ShoukyakuHouhou = 2;
        a1.TaiyouNennsuu = 6;
        // The rate counts in thousandths: 2000000 * 167 / 1000 = 334000 for twelve months. Half of
        // that is the expense, 167000. The opening value 1415500 less 334000 leaves 1081500, and
        // 2000000 - 1081500 gives the accumulated 918500.
        a1.Shoukyakuritu = 167;
        a1.Suuryou = "1";
        a1.Tanni = "台";
        a1.Memo1 = "配送用";
        a1.JigyouSenyouWariaiBunsi = "1";
        a1.JigyouSenyouWariaiBunbo = "2";
        a1.JigyouSenyouWariai = "50";
        a1.KaiteiSyutokugaku = 2000000;
        a1.ChouboSyutokukakaku = 2000000;
        a1.Kisyuchoubokakaku = 1415500;
        a1.KeisanKisogaku = 2000000;
        a1.KeisanKisogakuBokaKasan = 2000000;
        a1.ShoukyakuTukisuu = 12;
        a1.SansyutuShoukyakugaku = 334000;
        a1.FutuuShoukyakuhi = 334000;
        a1.ShoukyakuGendogaku = 334000;
        a1.ToukiShoukyakugaku = 334000;
        a1.HituyouKeihiSannyuugaku = 167000;
        a1.Kimatuchoubokakaku = 1081500;
        a1.ShoukyakuRuikeiGaku = 918500;

        SISAN& a2 = Asset("A002", "大型業務用冷凍冷蔵ショーケース1号機", kigu, 20120101);
        a2.ShoukyakuHouhou = 1;
        a2.KeikasotiKubun = 1;
        a2.Keikasoti = 2;
        a2.TaiyouNennsuu = 10;
        a2.Shoukyakuritu = 250;
        a2.Suuryou = "2.5";
        a2.Tanni = "台";
        a2.JigyouSenyouWariaiBunsi = "1";
        a2.JigyouSenyouWariaiBunbo = "3";
        // The percentage is cut to 33, but the expense follows the fraction: 49152 / 3 = 16384,
        // where 33 percent would give 16220.
        a2.JigyouSenyouWariai = "33";
        a2.KaiteiSyutokugaku = 1000000;
        a2.ChouboSyutokukakaku = 1000000;
        // Reduced by a fifth six times, 750000 becomes exactly 196608, the opening value below.
        a2.HouhouhenkouKisyuboka = 750000;
        a2.Kisyuchoubokakaku = 196608;
        a2.KeisanKisogaku = 196608;
        a2.KeisanKisogakuBokaKasan = 196608;
        // A fifth of 196608 is 39321 without its fraction, which is below this guaranteed 49140.
        // The charge is therefore taken from the revised base at 250 thousandths: 196608 * 250 /
        // 1000 = 49152, leaving 147456.
        a2.ShoukyakuHosyougaku = 49140;
        a2.ChouseimaeShoukyakugaku = 39321;
        a2.KaiteiSyutokuKagaku = 196608;
        a2.ShoukyakuTukisuu = 12;
        a2.SansyutuShoukyakugaku = 49152;
        a2.FutuuShoukyakuhi = 49152;
        a2.ShoukyakuGendogaku = 49152;
        a2.ToukiShoukyakugaku = 49152;
        a2.HituyouKeihiSannyuugaku = 16384;
        a2.Kimatuchoubokakaku = 147456;
        a2.ShoukyakuRuikeiGaku = 852544;

        SISAN& a3 = Asset("A003", "倉庫", tatemono, 20060701);
        a3.ShoukyakuHouhou = 2;
        a3.TaiyouNennsuu = 20;
        a3.Shoukyakuritu = 50;
        a3.Memo2 = "倉庫移転";
        a3.JyokyakuKubun = 1;
        a3.JyokyakuNengappi = Date(20190630);
        a3.JyokyakuKeisanhouhou = 2;
        a3.JyokyakuSyurui = 2;
        // The whole warehouse served the business.
        a3.JigyouSenyouWariaiBunsi = "100";
        a3.JigyouSenyouWariaiBunbo = "100";
        a3.KaiteiSyutokugaku = 1200000;
        // Ten percent of 1200000 is held back, so the base is 1080000. At 50 thousandths that
        // makes 54000 a year, and 27000 for the six months up to the sale.
        a3.ZanzonInputRitu = 10;
        a3.ChouboSyutokukakaku = 1200000;
        a3.Kisyuchoubokakaku = 525000;
        a3.KeisanKisogaku = 1080000;
        a3.KeisanKisogakuBokaKasan = 1080000;
        a3.ShoukyakuTukisuu = 6;
        a3.SansyutuShoukyakugaku = 27000;
        a3.FutuuShoukyakuhi = 27000;
        a3.ShoukyakuGendogaku = 27000;
        a3.ToukiShoukyakugaku = 27000;
        a3.HituyouKeihiSannyuugaku = 27000;
        // Zero because the asset is gone, not because it was written off: 525000 - 27000 = 498000
        // was still left, and 1200000 - 498000 gives the accumulated 702000.
        a3.Kimatuchoubokakaku = 0;
        a3.ShoukyakuRuikeiGaku = 702000;

        SISAN& a4 = Asset("A004", "店舗用地", tochi, 20100401);
        // Land loses no value here: the opening and closing values are equal and no charge is set.
        a4.Shoukyakukubun = 2;
        a4.JigyouSenyouWariaiBunsi = "1";
        a4.JigyouSenyouWariaiBunbo = "1";
        a4.KaiteiSyutokugaku = 5000000;
        a4.ChouboSyutokukakaku = 5000000;
        a4.Kisyuchoubokakaku = 5000000;
        a4.Kimatuchoubokakaku = 5000000;

        // A third of the cost is deducted in a year: 150000 / 3 = 50000, leaving 100000. The cost
        // is the sum of items I001 and I002 below, so the row and its items must be changed
        // together.
        IKKATUGOUKEI& l2 = Ikkatu(1, 20190101, 20191231);
        l2.SyutokukakakuGoukei = 150000;
        l2.JigyouSenyouSyutokukakakuGoukei = 150000;
        l2.ToukiGendogaku = 50000;
        l2.ToukiSannyuugaku = 50000;
        l2.Misyoukyakuzandaka = 100000;
        // The second of three years for item I003: 300000 opens at 200000, and another 100000
        // leaves 100000.
        IKKATUGOUKEI& l1 = Ikkatu(1, 20180101, 20181231);
        l1.SyutokukakakuGoukei = 300000;
        l1.JigyouSenyouSyutokukakakuGoukei = 300000;
        l1.KisyuMisannyugaku = 200000;
        l1.ToukiGendogaku = 100000;
        l1.ToukiSannyuugaku = 100000;
        l1.Misyoukyakuzandaka = 100000;
        IkkatuSonota(1).SyutokukakakuGoukei = 60000;
        // The items behind the rows, and one put into service after the calculation date.
        IkkatuMeisai("I001", 1, 20190315, 100000);
        IkkatuMeisai("I002", 1, 20190820, 50000);
        IkkatuMeisai("I003", 1, 20180610, 300000);
        IkkatuMeisai("I004", 2, 20190701, 90000);
        IKKATUGOUKEI& m2 = Ikkatu(2, 20190101, 20191231);
        m2.SyutokukakakuGoukei = 90000;
        m2.JigyouSenyouSyutokukakakuGoukei = 90000;
        IkkatuSonota(2);

        // Three quarters of 250001 is 187500.75, so this share does not come out whole, as it
        // would with a cost divisible by four.
        Shougaku("S001", 20190510, 250001, "3", "4");
        Shougaku("S002", 20190301, 180000);
        Shougaku("S003", 20180601, 90000);
    }

public:
    // Public because ExportWith is a free function and cannot reach protected members.
    CWQData& Data() { return data; }

protected:
    fs::path folder;
};

// The bytes written with the given builder; every message shown fails the test.
std::string ExportWith(ExportGoldenTest& t, std::unique_ptr<CWQOutPutBaseB30> builder, const fs::path& out) {
    // The guard must be in place before the file is written and lasts until the function returns,
    // so the expected file can hold a fixed version.
    ScopedProgramVersion version("1.2.3.4");
    CWQDataExport exporter(std::move(builder));
    exporter.SetData(&t.Data());
    exporter.SetTarget(out.string(), "4");
    // Three asset lines, two lump-sum rows and the summary, with three group titles and
    // one or two total lines per group (the sold warehouse's group has disposals).
    EXPECT_GT(exporter.MakeOutPutData(), 6);
    // EXPECT is used throughout because GoogleTest's ASSERT macros cannot be used in a function
    // that returns a value. A failed step therefore still goes on to read the file.
    EXPECT_EQ(exporter.MakeTagData(), 1);
    // Once the tag data is written, the exporter must no longer hold its builder.
    EXPECT_EQ(exporter.GetOutPut(), nullptr);
    return ReadFile(out);
}

// Read once and shared by the tests of this process. A missing file is remembered as an empty
// string.
const std::string& Expected() {
    static const std::string bytes = ReadFile(fs::path(WQ_SOURCE_DIR) / "tests/e2e/export-statement/expected.xml");
    return bytes;
}

// The records recalculated by the engine as of the calculation date give the figures
// worked out by hand, on one thread as on several.
TEST_F(ExportGoldenTest, TheRecalculatedRecordsGiveTheExpectedFile) {
    // Without this check, a missing expected file would equal an output that was never written.
    ASSERT_FALSE(Expected().empty());
    for (const char* threads : {"1", "3"}) {
        SCOPED_TRACE(threads);
        testing::ZVScopedEnv env("WQ_THREADS", threads);
        // Each thread count writes to its own file, so the second round cannot pass on the output
        // of the first.
        const fs::path out = outside.Path() / (std::string("out") + threads + ".xml");
        EXPECT_EQ(ExportWith(*this, std::make_unique<CWQOutPutBaseB30>(), out), Expected());
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(messages.empty()) << messages.front();
        // An export must also leave nothing behind in the temporary folder.
        EXPECT_TRUE(Entries(tmp).empty()) << Entries(tmp).front();
    }
}

// The same figures set on the records and written as they are: the writer alone.
TEST_F(ExportGoldenTest, TheFiguresAsSetGiveTheExpectedFile) {
    ASSERT_FALSE(Expected().empty());
    for (const char* threads : {"1", "3"}) {
        SCOPED_TRACE(threads);
        testing::ZVScopedEnv env("WQ_THREADS", threads);
        const fs::path out = outside.Path() / (std::string("out") + threads + ".xml");
        // If this comparison holds while the recalculated one fails, the difference lies in the
        // recalculation and not in the writing.
        EXPECT_EQ(ExportWith(*this, std::make_unique<testing::KeptFiguresBuilder>(), out), Expected());
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

// Every method code and a range of business-use ratios, from tests/e2e/export-methods.
class ExportMethodsGoldenTest : public testing::ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        KANYOSAKI& k = Business();
        k.CmEN16_KomonsakiName = "株式会社テスト";
        k.HojinKojinKubun = 1;
        k.HasuuSyoukyaku = 3;
        k.HasuuZanzon = 2;
        k.SyotokuSyurui = 2;
        k.KessansyoRendousaki = 2;
        k.BepSyuukeiKubun1 = 0;
        SISANSYURUI* kigu = Type("01", "器具備品");
        struct Row {
            const char* code;
            const char* name;
            int32_t houhou;
            int32_t kubun;
            int32_t keikasoti;
            const char* bunsi;
            const char* bunbo;
            int32_t life;
            int32_t ritu;
        };
        // The third column runs through the codes 0 to 6. The fractions cover a repeating one
        // (1/3), empty text, a share below one percent (3/1000), a decimal numerator (0.5/1) and
        // two ways to write the whole (100/100 and 7/7).
        const Row rows[] = {
            {"M1", "定率200", 1, 1, 2, "1", "3", 10, 200},   {"M2", "定率250", 1, 1, 1, "1", "2", 10, 250},
            {"M3", "定率", 1, 0, 0, "", "", 10, 200},        {"M4", "定額", 2, 0, 0, "2", "3", 10, 100},
            {"M5", "均等", 3, 0, 0, "1", "8", 60, 0},        {"M6", "一時", 4, 0, 0, "3", "1000", 10, 0},
            {"M7", "リース", 5, 0, 0, "100", "100", 10, 0},  {"M8", "任意", 6, 0, 0, "0.5", "1", 10, 0},
            {"M9", "方法なし", 0, 0, 0, "7", "7", 10, 0},
        };
        for (const Row& r : rows) {
            SISAN& s = Asset(r.code, r.name, kigu, 20150401);
            s.ShoukyakuHouhou = r.houhou;
            s.KeikasotiKubun = r.kubun;
            s.Keikasoti = r.keikasoti;
            s.JigyouSenyouWariaiBunsi = r.bunsi;
            s.JigyouSenyouWariaiBunbo = r.bunbo;
            s.TaiyouNennsuu = r.life;
            s.Shoukyakuritu = r.ritu;
            // The amounts are the same for all rows and ignore rate and share: even at 1/3 the
            // expense stays 10000. They are there to be written, not to be arrived at by
            // calculation.
            s.KaiteiSyutokugaku = 100000;
            s.ChouboSyutokukakaku = 100000;
            s.Kisyuchoubokakaku = 50000;
            s.KeisanKisogaku = 50000;
            s.KeisanKisogakuBokaKasan = 50000;
            s.ShoukyakuTukisuu = 12;
            s.FutuuShoukyakuhi = 10000;
            s.ToukiShoukyakugaku = 10000;
            s.HituyouKeihiSannyuugaku = 10000;
            s.Kimatuchoubokakaku = 40000;
        }
        // Set after the loop, since the record must exist first, and on one record alone, so the
        // file covers lines with and without this value.
        data.GetSisan()->GetDataFromIndex(0)->HouhouhenkouKisyuboka = 80000;
    }
};

TEST_F(ExportMethodsGoldenTest, WritesTheExpectedFileByteForByte) {
    ScopedProgramVersion version("9.9");
    CWQDataExport exporter(std::make_unique<testing::KeepAllBuilder>());
    exporter.SetData(&data);
    const fs::path out = outside.Path() / "methods.xml";
    exporter.SetTarget(out.string(), "2");
    // One line for each row of the table. The run stops here if a record was dropped, before the
    // files are compared.
    ASSERT_EQ(exporter.MakeOutPutData(), 9);
    ASSERT_EQ(exporter.MakeTagData(), 1) << (messages.empty() ? "" : messages.back());
    const std::string expected = ReadFile(fs::path(WQ_SOURCE_DIR) / "tests/e2e/export-methods/expected.xml");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadFile(out), expected);
}

}  // namespace
}  // namespace wq
