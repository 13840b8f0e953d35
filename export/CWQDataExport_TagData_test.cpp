// The export file: its elements for the different lines and settings, and what happens
// when it cannot be written: no file or the earlier file untouched, a message naming the
// cause, and a result of 0.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "text/Cp932.h"
#include "export/CWQDataExport.h"
#include "export/testing/ExportFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using testing::ExportFixture;
using testing::KeepAllBuilder;
using testing::KeptFiguresBuilder;

// Binary mode keeps CR LF and the CP932 bytes as they are on disk. A file that cannot be opened
// gives an empty string, so comparing with "earlier" also fails when the file is gone.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test gets one asset type and a path in a folder that exists, while the file itself does
// not: a test about an earlier file writes it first.
class TagDataTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        type = Type("01", "器具備品");
        out = outside.Path() / "out" / "export.xml";
        fs::create_directories(out.parent_path());
    }

    // Builds the lines and writes the file to path; MakeTagData's result.
    template <class Builder = KeptFiguresBuilder>
    int32_t Export(const fs::path& path) {
        // The order counts: data and target are set before the lines are built, and the lines are
        // built before the file is written. The result of building is dropped here, so a test sees
        // a failure there only through the messages and the final result.
        CWQDataExport exporter(std::make_unique<Builder>());
        exporter.SetData(&data);
        exporter.SetTarget(path.string(), "2");
        exporter.MakeOutPutData();
        return exporter.MakeTagData();
    }

    pugi::xml_document Parse(const fs::path& path) {
        pugi::xml_document doc;
        // The text is turned into UTF-8 first and the parser is told so, which makes it pass over
        // the encoding named in the declaration.
        const std::string text = FromCp932(ReadFile(path));
        // load_buffer keeps its own copy, so the document may outlive the local text. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8));
        return doc;
    }

    static std::string Text(const pugi::xml_document& doc, const std::string& path) {
        // A path that matches nothing gives an empty string, just as an empty element does. A test
        // that must tell the two apart asks select_node as well.
        return doc.select_node(path.c_str()).node().text().as_string();
    }

    std::string LastMessage() const { return messages.empty() ? std::string() : messages.back(); }

    SISANSYURUI* type = nullptr;
    fs::path out;
};

TEST_F(TagDataTest, AMissingFolderWritesNothingAndSaysWhy) {
    PlainAsset("A", type);
    // SetUp makes only the folder "out", so the parent of this path does not exist.
    EXPECT_EQ(Export(outside.Path() / "missing" / "export.xml"), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(LastMessage().find("ファイルの書き込みに失敗しました。"), std::string::npos) << LastMessage();
    // The line breaks on both sides are part of the search: the cause has to stand on a line of
    // its own, with the advice right below it.
    EXPECT_NE(LastMessage().find("\n原因：指定したフォルダーまたはファイルがありません。\n"
                                 "場所が正しいか確認してから、もう一度実行してください。"),
              std::string::npos)
        << LastMessage();
    // The export must not create the folder on its own, nor leave a working file behind in the
    // temporary folder.
    EXPECT_FALSE(fs::exists(outside.Path() / "missing"));
    EXPECT_TRUE(Entries(tmp).empty());
}

// The program's own files (data sets, registry store) live in its home: an export there,
// directly or through a link, would replace one of them.
TEST_F(TagDataTest, AnOutputPathInTheProgramsHomeIsRefusedBeforeAnythingIsWritten) {
    PlainAsset("A", type);
    const fs::path own = home.Dir() / "data.db";
    std::ofstream(own) << "the program's own";
    fs::create_directory_symlink(home.Dir(), outside.Path() / "home-link");
    fs::create_symlink(own, outside.Path() / "own-link.xml");
    // Three ways into the home: the file itself, a link to that file, and a new name below a
    // linked folder. The last does not exist yet, so the refusal has to come from where its folder
    // leads.
    for (const fs::path& path : {own, outside.Path() / "own-link.xml", outside.Path() / "home-link" / "new.xml"}) {
        SCOPED_TRACE(path);
        messages.clear();
        EXPECT_EQ(Export(path), 0);
        ASSERT_EQ(messages.size(), 1u);
        // The message names the path as the user gave it, not the place the link leads to.
        EXPECT_NE(messages[0].find(path.string() + " は、このプログラムのデータを保管するフォルダ"), std::string::npos)
            << messages[0];
        EXPECT_NE(messages[0].find("書き込めません。"), std::string::npos) << messages[0];
    }
    EXPECT_EQ(ReadFile(own), "the program's own");
    // Renaming a finished file over the link would leave a regular file here, even with the
    // target's content unchanged.
    EXPECT_TRUE(fs::is_symlink(outside.Path() / "own-link.xml"));
    EXPECT_FALSE(fs::exists(home.Dir() / "new.xml"));
    // No working file may have been started in the home before the refusal.
    for (const auto& e : fs::directory_iterator(home.Dir()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}

// Root may write anywhere; the folder's permissions only bite an ordinary user, so a test
// run by root lets its write run as nobody.
class ScopedNobody {
public:
    // Ownership is handed over before the user is switched, because nobody may not give files
    // away. For an ordinary user nothing changes and active_ stays false, so the destructor has
    // nothing to undo.
    explicit ScopedNobody(std::initializer_list<fs::path> folders) {
        if (::geteuid() != 0) return;
        for (const fs::path& folder : folders) {
            // The iterator gives what lies below the folder but not the folder itself, which
            // therefore follows separately.
            for (const auto& e : fs::recursive_directory_iterator(folder)) Own(e.path());
            Own(folder);
        }
        // Only the effective user changes. The real user stays root, which is what lets the
        // destructor switch back.
        active_ = ::seteuid(kNobody) == 0;
    }
    ~ScopedNobody() {
        // Going on as nobody would make later tests fail for reasons of their own, so the run ends
        // here.
        if (active_ && ::seteuid(0) != 0) std::abort();
    }
    ScopedNobody(const ScopedNobody&) = delete;
    ScopedNobody& operator=(const ScopedNobody&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    // ASSERT needs a function returning void and cannot be used in a constructor, hence this
    // helper. A failure leaves only this function; the test is marked as failed and the loop goes
    // on.
    static void Own(const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), kNobody, kNobody), 0) << p; }
    bool active_ = false;
};

TEST_F(TagDataTest, AReadOnlyFolderKeepsTheEarlierFile) {
    PlainAsset("A", type);
    std::ofstream(out) << "earlier";
    // Mode 0555 lets the folder be read and entered, but no entry can be added, renamed or
    // removed. The earlier file keeps its own mode, so this is about the folder and not the file.
    ASSERT_EQ(::chmod(out.parent_path().c_str(), 0555), 0);
    int32_t result = -1;
    {
        // The inner block ends the switch to nobody before the folder's mode is put back and the
        // results are read.
        ScopedNobody nobody({home.Dir(), outside.Path()});
        result = Export(out);
    }
    ::chmod(out.parent_path().c_str(), 0755);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(LastMessage(), "ファイルの書き込みに失敗しました。\n場所：" + out.string() +
                                 "\n原因：この場所を読み書きする権限がありません。\n"
                                 "権限のある場所を指定するか、管理者に権限を確認してください。");
    EXPECT_EQ(ReadFile(out), "earlier");
    // The earlier file is the only entry, so no half-made file stayed beside it.
    EXPECT_EQ(Entries(out.parent_path()), std::vector<std::string>{"export.xml"});
    EXPECT_TRUE(Entries(tmp).empty());
}

// The file size limit lets the first bytes through and then refuses the rest: the write
// fails half-way, after the saved document itself was written whole.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the
        // export can report, so this must come before the limit is lowered.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. With the hard limit as it was, the destructor can raise
        // it again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse: the limit goes first, so no write can meet it once the signal has its old
    // effect again.
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST_F(TagDataTest, AWriteThatFailsHalfWayKeepsTheEarlierFile) {
    PlainAsset("A", type);
    const fs::path first = out.parent_path() / "first.xml";
    ASSERT_EQ(Export(first), 1);
    // The size is measured on a first export of the same data. If that file has 1000 bytes, the
    // saved document has 956 and the limit below is 980: the document fits, and the finished file
    // breaks off 20 bytes before its end.
    const auto size = fs::file_size(first);
    std::ofstream(out) << "earlier";
    int32_t result = -1;
    {
        // The declaration line makes the file 44 bytes longer than the saved document.
        ScopedFileSizeLimit limit(size - 20);
        result = Export(out);
    }
    EXPECT_EQ(result, 0);
    EXPECT_NE(LastMessage().find("原因：ファイルが、この場所で書けるファイルの大きさの上限を超えます。"), std::string::npos)
        << LastMessage();
    EXPECT_EQ(ReadFile(out), "earlier");
    // first.xml comes from the measuring run; nothing else may be left.
    EXPECT_EQ(Entries(out.parent_path()), (std::vector<std::string>{"export.xml", "first.xml"}));
    EXPECT_TRUE(Entries(tmp).empty());
}

TEST_F(TagDataTest, ACharacterTheFileCannotHoldStopsTheExportAndIsNamed) {
    struct Case {
        const char* name;
        const char* memo;
        const char* komonsaki;
        std::vector<const char*> parts;
        // A std::string with an explicit length can hold the NUL in the last case; a const char*
        // would end at the "C".
        std::string code = "A";
    };
    // Each case has one value that cannot be written. In the third, 髙 does exist in CP932, so the
    // message has to name 𠮷, which lies beyond U+FFFF.
    const Case cases[] = {
        {"森鷗外文庫", "", "山田商店", {"資産コード A-01", "SISANMEI", "Shift_JISで書けない文字", "U+9DD7"}},
        {"机", "改行\x01", "山田商店", {"資産コード A-01", "TEKIYOU_JYOUDAN", "XMLに書けない文字", "U+0001"}},
        {"机", "", "髙𠮷商店", {"REPORT/BASIC", "KOMONSAKINAME", "U+20BB7"}},
        // Bytes that are no character are named as bytes: no U+FFFD is in the data.
        {"机\xFF\xFE", "", "山田商店", {"資産コード A-01 の SISANMEI に、文字として読めないバイト 0xFF 0xFE があります。"}},
        // A NUL in the code is shown, and the message goes on after it.
        {"机", "改行\x01", "山田商店", {"資産コード C\\0D-01 の ", "XMLに書けない文字"}, std::string("C\0D", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the assets of earlier cases would stay, and their bad characters could be
        // reported in place of this one.
        data.GetSisan()->ClearData();
        SISAN& s = PlainAsset(c.code, type);
        s.SisanBukatuCode = "01";
        s.SisanMeishou = c.name;
        s.Memo1 = c.memo;
        Business().CmEN16_KomonsakiName = c.komonsaki;
        std::ofstream(out) << "earlier";
        messages.clear();
        EXPECT_EQ(Export(out), 0);
        ASSERT_EQ(messages.size(), 1u);
        // rfind from position 0 looks only at the start, so the message must begin with this line.
        EXPECT_EQ(messages[0].rfind("ファイルの書き込みに失敗しました。\n", 0), 0u) << messages[0];
        for (const char* part : c.parts) EXPECT_NE(messages[0].find(part), std::string::npos) << messages[0];
        // A raw NUL would cut the message short wherever it is handled as a C string.
        EXPECT_EQ(messages[0].find('\0'), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find("U+FFFD"), std::string::npos) << messages[0];
        EXPECT_EQ(ReadFile(out), "earlier");
        EXPECT_EQ(Entries(out.parent_path()), std::vector<std::string>{"export.xml"});
        EXPECT_TRUE(Entries(tmp).empty());
    }
}

TEST_F(TagDataTest, NamesTheLinkTargetUnlessEveryStatementIsChosen) {
    Business().SyotokuSyurui = 3;
    ASSERT_EQ(Export(out), 1);
    pugi::xml_document doc = Parse(out);
    pugi::xml_node basic = doc.select_node("/REPORT/BASIC").node();
    EXPECT_EQ(std::string(basic.last_child().name()), "SYOTOKUSYURUI");
    EXPECT_EQ(Text(doc, "/REPORT/BASIC/SYOTOKUSYURUI"), "3");
    // The link target is one of the six children; together with the check of the last name this
    // shows that it was added at the end.
    EXPECT_EQ(std::distance(basic.begin(), basic.end()), 6);
}

// With nothing to export DATA is there and empty, and the file still ends with CR LF.
TEST_F(TagDataTest, WritesAnEmptyDataElementWhenThereIsNoLine) {
    ASSERT_EQ(Export(out), 1);
    const std::string file = ReadFile(out);
    // The 27 bytes are a tab, 13 for the empty DATA element, 2 for CR LF, 9 for the closing REPORT
    // and 2 for the last CR LF. The pair of tags is expected, not the short form.
    EXPECT_EQ(file.substr(file.size() - 27), "\t<DATA></DATA>\r\n</REPORT>\r\n");
}

TEST_F(TagDataTest, LeavesOutTheSummaryWhenItIsNotWanted) {
    Shougaku("S1", 20190601, 10000);
    // Export() is not used here because the setting has to change between building and writing.
    CWQDataExport exporter(std::make_unique<KeptFiguresBuilder>());
    exporter.SetData(&data);
    exporter.SetTarget(out.string(), "2");
    ASSERT_EQ(exporter.MakeOutPutData(), 1);
    // Switched off only now, so the lines were already built and it is the writing that leaves the
    // summary out.
    Business().BepPRShougakuKubun = 0;
    ASSERT_EQ(exporter.MakeTagData(), 1);
    EXPECT_FALSE(Parse(out).select_node("/REPORT/DATA/SISAN"));
}

TEST_F(TagDataTest, WritesTheMethodCodesOfTheImportingProduct) {
    struct Case {
        int32_t houhou;
        int32_t kubun;
        int32_t keikasoti;
        const char* code;
        const char* name;
        const char* keika;
    };
    // Method 1 depends on the other two fields: with kubun 1, a keikasoti of 2 gives code 6 and a
    // name, while 1 keeps code 1 and sets KEIKASOTI to 1. Methods 5 and 6 share code 6 and differ
    // by name, and 0 falls to code 6 without one.
    const Case cases[] = {
        {1, 1, 2, "6", "定率", "0"}, {1, 1, 1, "1", "", "1"}, {1, 0, 0, "1", "", "0"}, {2, 0, 0, "2", "", "0"},
        {3, 0, 0, "4", "", "0"},     {4, 0, 0, "5", "", "0"}, {5, 0, 0, "6", "リース", "0"},
        {6, 0, 0, "6", "任意", "0"}, {0, 0, 0, "6", "", "0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The codes A0 to A8 rise in the order of the cases, which the positions read below depend
        // on.
        SISAN& s = PlainAsset("A" + std::to_string(n++), type);
        s.ShoukyakuHouhou = c.houhou;
        s.KeikasotiKubun = c.kubun;
        s.Keikasoti = c.keikasoti;
    }
    Business().BepSyuukeiKubun1 = 0;
    ASSERT_EQ(Export<KeepAllBuilder>(out), 1) << LastMessage();
    pugi::xml_document doc = Parse(out);
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // XPath counts from 1, so the increment comes first: the asset A0 is SISAN[1], while the
        // trace above shows 0.
        const std::string at = "/REPORT/DATA/SISAN[" + std::to_string(++n) + "]/";
        EXPECT_EQ(Text(doc, at + "SYOUKYAKUHOUHOU"), c.code);
        EXPECT_EQ(Text(doc, at + "SYOUKYAKUMEI"), c.name);
        EXPECT_EQ(Text(doc, at + "KEIKASOTI"), c.keika);
    }
}

TEST_F(TagDataTest, WritesTheBusinessUseRatioToOneDecimal) {
    // Each case is numerator, denominator and the percentage: 2/3 is 66.67 and rounds up to 66.7,
    // and 3/1000 keeps its 0.3. Two empty parts count as full business use.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"1", "3"}, "33.3"}, {{"1", "2"}, "50.0"}, {{"", ""}, "100.0"},  {{"100", "100"}, "100.0"},
        {{"2", "3"}, "66.7"}, {{"1", "8"}, "12.5"}, {{"0.5", "1"}, "50.0"}, {{"3", "1000"}, "0.3"},
    };
    int n = 0;
    for (const auto& [ratio, shown] : cases) {
        SISAN& s = PlainAsset("A" + std::to_string(n++), type);
        s.JigyouSenyouWariaiBunsi = ratio.first;
        s.JigyouSenyouWariaiBunbo = ratio.second;
    }
    Business().BepSyuukeiKubun1 = 0;
    ASSERT_EQ(Export<KeepAllBuilder>(out), 1) << LastMessage();
    pugi::xml_document doc = Parse(out);
    n = 0;
    for (const auto& [ratio, shown] : cases) {
        SCOPED_TRACE(std::string(ratio.first) + "/" + ratio.second);
        EXPECT_EQ(Text(doc, "/REPORT/DATA/SISAN[" + std::to_string(++n) + "]/JIGYOUSENYUWARIAI"), shown);
    }
}

// An asset acquired in this period up to the calculation date has no opening value; a
// lump-sum row of this year none either, whenever in the year it starts.
TEST_F(TagDataTest, WritesOpeningValuesOnlyForWhatWasHeldBeforeThePeriod) {
    Business().BepSyuukeiKubun1 = 0;
    PlainAsset("A1", type, 20180101).Kisyuchoubokakaku = 90000;
    // The expected text is empty and not "0": the element is left blank by the acquisition date,
    // which falls within the period.
    PlainAsset("A2", type, 20190301).Kisyuchoubokakaku = 0;
    // The 777 makes sure that a blank opening value is not just the result of a zero amount.
    PlainIkkatu(20190301, 20191231).KisyuMisannyugaku = 777;
    IkkatuSonota(1);
    ASSERT_EQ(Export(out), 1) << LastMessage();
    pugi::xml_document doc = Parse(out);
    EXPECT_EQ(Text(doc, "/REPORT/DATA/SISAN[1]/KISYUTYOUBOKAKAKU"), "90000");
    EXPECT_EQ(Text(doc, "/REPORT/DATA/SISAN[2]/KISYUTYOUBOKAKAKU"), "");
    EXPECT_EQ(Text(doc, "/REPORT/DATA/SISAN[3]/KISYUTYOUBOKAKAKU"), "");
    // The row starts in March 2019, still in the old era: shown as the new era's year 1.
    EXPECT_EQ(Text(doc, "/REPORT/DATA/SISAN[3]/SYUTOKUNENGETU_GENGO"), "令和");
    EXPECT_EQ(Text(doc, "/REPORT/DATA/SISAN[3]/SYUTOKUNENGETU_NEN"), "1");
    EXPECT_EQ(Text(doc, "/REPORT/DATA/SISAN[3]/SYUTOKUNENGETU_TUKI"), "");
    EXPECT_EQ(std::string(doc.select_node("/REPORT/DATA/SISAN[3]").node().attribute("Count").value()), "3");
}

// Without a title or a version file the elements are there and empty.
TEST_F(TagDataTest, WritesEmptyProgramNameAndVersionWhenThereAreNone) {
    ASSERT_EQ(Export(out), 1);
    pugi::xml_document doc = Parse(out);
    // The element is looked up on its own because Text() would give an empty string for a missing
    // one too.
    EXPECT_TRUE(doc.select_node("/REPORT/SYSTEM/PROGRAMVER"));
    EXPECT_EQ(Text(doc, "/REPORT/SYSTEM/PROGRAMVER"), "");
    EXPECT_EQ(Text(doc, "/REPORT/SYSTEM/PROGRAMNAME"), "");
    // This is the second argument Export() passes to SetTarget.
    EXPECT_EQ(Text(doc, "/REPORT/SYSTEM/FUNCTIONID"), "2");
    EXPECT_FALSE(Text(doc, "/REPORT/SYSTEM/CONNECTEDPROGRAMVER").empty());
}

}  // namespace
}  // namespace wq
