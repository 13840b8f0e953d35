// Fuzz target of the export writer's element texts: a business whose name, asset type
// names and assets' texts (name, structure, detail, codes, quantity, unit, remarks) are
// any bytes, written with any choice of name rows. Either the file is written and is
// well-formed XML in CP932 that holds the business name as it was, or the export refuses
// with its message and leaves no file, temporary or final, behind.
#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/Cp932.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/CWQDataExport.h"
#include "export/CWQOutPutBaseB30.h"
#include "export/testing/PlainAssetAmounts.h"
#include "model/PlainBusiness.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQSisan.h"

namespace {

using namespace wq;
namespace fs = std::filesystem;

// Set once in LLVMFuzzerInitialize and shared by the runs that follow: g_tmp is what TMPDIR points
// to, g_out receives the export, and both lie under g_home.
fs::path g_home, g_out, g_tmp;

// Keeps the amounts the records carry, so each run spends its time on the texts.
class KeptFigures : public CWQOutPutBaseB30 {
protected:
    // The empty bodies leave the figures set by SetPlainAssetAmounts untouched.
    void _fnCalcSisan(SISAN*) override {}
    void _fnCalcIkkatuGoukei(IKKATUGOUKEI*) override {}
};

// Binary mode keeps the CP932 bytes and line ends as written; a file that cannot be opened gives
// an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ymd must be set before SetWareki, which works on the record it is handed.
YMDDATA Date(CWQData& data, int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    data.GetYMDCalc()->SetWareki(&d);
    return d;
}

// The text as it comes back from CP932: the JIS characters in their Windows spelling, ¥
// and ‾ as \ and ~.
std::string AsReadBack(const std::string& text) {
    // A text that CP932 cannot hold is returned unchanged instead of throwing out of the
    // comparison.
    try {
        return FromCp932(ToCp932(text));
    } catch (const Cp932Error&) {
        return text;
    }
}

// The order of the draws decides which input bytes reach which field, so moving one changes what a
// saved input means.
void SetBusiness(CWQData& data, fuzz::FuzzBytes& in) {
    KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    k.KomonsakiCode = in.Text(16);
    k.CmEN16_KomonsakiName = in.Text(80);
    FillPlainBusiness(k, 2, Date(data, 20230101), Date(data, 20231231));
    k.BepKeisanSiteibi = Date(data, 20231231);
    // The remainders bound the choices: 0 to 4 for the two name rows, 0 or 1 for the flag, 1 or 2
    // for the order.
    k.BepMeishouJyoudan = in.Byte() % 5;
    k.BepMeishouGedan = in.Byte() % 5;
    k.BepSyuukeiUmu1 = in.Byte() % 2;
    k.BepSyuturyokujyun = 1 + in.Byte() % 2;
}

// The record keeps only a pointer to the type, which the caller has to keep alive; the block
// itself passes to the table at the end.
void AddAsset(CWQData& data, SISANSYURUI* type, fuzz::FuzzBytes& in) {
    CWQSisan* table = data.GetSisan();
    auto block = table->NewBlock();
    SISAN& s = block->DataRecord;
    s.SisanCode = in.Text(20);
    s.SisanBukatuCode = in.Text(6);
    s.SisanMeishou = in.Text(60);
    s.Kouzou = in.Text(40);
    s.Saimoku = in.Text(40);
    s.Suuryou = in.Text(10);
    s.Tanni = in.Text(10);
    s.SinkokushoTekiyou1 = in.Text(40);
    s.SinkokushoTekiyou2 = in.Text(40);
    // The block carries its own code and name, taken from the record so that the two agree.
    block->Code = s.SisanCode;
    block->Name = s.SisanMeishou;
    s.SisanSyuruiRecord = type;
    s.SyutokuNengappi = Date(data, 20150401);
    s.KyouyouNengappi = s.SyutokuNengappi;
    s.Shoukyakukubun = 1;
    s.CyutoKeisanKubun = 1;
    SetPlainAssetAmounts(s);
    table->AddBlock(std::move(block));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string pattern = fuzz::MakeFuzzFolder("export").string();
    g_home = pattern;
    g_tmp = g_home / "tmp";
    g_out = g_home / "out";
    fs::create_directories(g_tmp);
    fs::create_directories(g_out);
    ::setenv("TOLVE_HOME", g_home.c_str(), 1);
    ::setenv("TMPDIR", g_tmp.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::FuzzBytes in(bytes, size);
    std::vector<std::string> messages;
    // Answers each message box with OK, so a run never waits for a person, and keeps the text as
    // proof that a refusal was explained.
    ScopedMessageBoxHandler boxes([&](const std::string& text, const std::string&, uint32_t) {
        messages.push_back(text);
        return IDOK;
    });

    // Declared before the data so that it is destroyed after it: the assets point at these types.
    std::vector<std::unique_ptr<SISANSYURUI>> types;
    CWQData data;
    data.CreateClass();
    SetBusiness(data, in);
    for (int t = 0; t < 2; ++t) {
        auto type = std::make_unique<SISANSYURUI>();
        type->Code = t == 0 ? "01" : "02";
        type->Name = in.Text(30);
        type->BunriuKubun = 1;
        type->Shoukyakukubun = 1;
        type->PRFlag2 = 1;
        types.push_back(std::move(type));
    }
    // One to three assets, alternating between the types: three of them get 01, 02 and 01.
    const int assets = 1 + in.Byte() % 3;
    for (int a = 0; a < assets; ++a) AddAsset(data, types[static_cast<size_t>(a % 2)].get(), in);

    const fs::path out = g_out / "export.xml";
    // Every run writes to the same path, so an earlier export must go first or the check after a
    // refusal would find it.
    fs::remove(out);
    CWQDataExport exporter(std::make_unique<KeptFigures>());
    exporter.SetData(&data);
    exporter.SetTarget(out.string(), "2");
    exporter.MakeOutPutData();
    const int32_t written = exporter.MakeTagData();

    // Checked before the result is looked at, so it covers written and refused exports alike.
    WQ_FUZZ_CHECK(fs::is_empty(g_tmp), "a temporary file was left behind");
    if (written != 1) {
        WQ_FUZZ_CHECK(written == 0, "MakeTagData gave " + std::to_string(written));
        WQ_FUZZ_CHECK(!messages.empty(), "the export refused without a message");
        WQ_FUZZ_CHECK(!fs::exists(out), "a refused export left a file");
        return 0;
    }
    const std::string file = ReadFile(out);
    std::string text;
    try {
        text = FromCp932(file);
    } catch (const Cp932Error& e) {
        WQ_FUZZ_CHECK(false, std::string("the file is not CP932: ") + e.what());
    }
    pugi::xml_document doc;
    // The buffer is UTF-8 by now, whatever encoding the file declares. parse_ws_pcdata_single
    // keeps a text of blanks only, which pugixml would otherwise drop, so a business name of
    // spaces still compares equal.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    WQ_FUZZ_CHECK(parsed, std::string("the file is not well-formed XML: ") + parsed.description());
    const std::string name = doc.select_node("/REPORT/BASIC/KOMONSAKINAME").node().text().as_string();
    // The expected name makes the same trip through CP932, so characters that merely change
    // spelling there do not count as a difference.
    WQ_FUZZ_CHECK(name == AsReadBack(data.GetKanyosaki()->GetData()->CmEN16_KomonsakiName),
                  "the business name came back as \"" + name + "\"");
    WQ_FUZZ_CHECK(doc.select_nodes("/REPORT/DATA/SISAN").size() >= 1, "no asset line was written");
    return 0;
}
