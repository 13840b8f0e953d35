// The streamed tag document against the saved one: the same bytes for the same elements
// (escapes, empty elements, double-byte texts, more than one buffer), the same refusals in
// the same order, and nothing beside the file or in its place after a refusal.
#include "platform/TarnZVC/TagFileStream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/TarnZVC/TarnZVC.h"

namespace wq {
namespace {

namespace fs = std::filesystem;

// Lays out one REPORT tree twice from the same list of items, through the tag tree and SaveToText
// in Saved and through TagFileStream in Stream, and compares the bytes. The two helpers have to
// stay in step: the same SYSTEM text, nesting and Count numbers, or the comparison fails for
// reasons outside the stream. The refusal tests use only Stream and look at its getters
// afterwards. Each test gets a folder of its own, so listing that folder shows whether a copy was
// left beside the target.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";

// One document as the export lays it out: SYSTEM with texts, DATA with repeated items.
struct Item {
    std::string name;
    std::vector<std::pair<std::string, std::string>> texts;
};

class TagFileStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the six X's, so it needs a writable string; dir_
        // is taken from it only afterwards.
        std::string templ = (fs::temp_directory_path() / "tagstream-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps CR LF and the CP932 bytes as they are. A file that cannot be opened reads
    // as empty, so a comparison with "earlier" also fails when the target has vanished.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The folder is listed in no particular order; the callers expect one name or none, so nothing
    // is sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    // The bytes of the saved document with the declaration line before them.
    static std::string Saved(const std::vector<Item>& items) {
        TarnPtr<CTarnZVCDocument1> doc(TarnZVCCreateInstance(TARNZVC_ID_DOCUMENT));
        doc->Initialize(0, 1);
        TarnPtr<CTarnZVCTag1> root(doc->GetRootTag());
        TarnPtr<CTarnZVCTag1> report, system, data;
        root->AddTag("REPORT", report.out());
        report->AddTag("SYSTEM", system.out());
        // Reaches the escapes of a text: &, < and > become entities, CR and LF become references,
        // while the quotes and the tab stay raw because this is no attribute value. Stream has to
        // pass the identical string.
        system->AddTag("NAME", "資産 <&> \"一覧\"\tA\r\nB", 1);
        report->AddTag("DATA", data.out());
        int32_t count = 0;
        for (const Item& item : items) {
            TarnPtr<CTarnZVCTag1> element;
            data->AddTag(item.name, element.out());
            element->SetAttr("Count", ++count);
            for (const auto& [name, text] : item.texts) element->AddTag(name, text, 1);
        }
        std::string bytes;
        // A refusal comes back as text in place of the bytes, so the comparison fails and prints
        // the reason.
        if (doc->SaveToText(bytes, 1, 1) != 1) return "refused: " + doc->GetTarnErrorInfo().message;
        return std::string(kDeclaration) + "\r\n" + bytes;
    }

    // The results of Text are ignored on purpose: writing goes on after a refusal, so a NUL in a
    // later item can still be met, and Finish gives the verdict for the whole document.
    static bool Stream(TagFileStream& stream, const std::vector<Item>& items, std::string& error) {
        stream.Line(kDeclaration);
        stream.Open("REPORT");
        stream.Open("SYSTEM");
        stream.Text("NAME", "資産 <&> \"一覧\"\tA\r\nB");
        stream.Close();
        stream.Open("DATA");
        int32_t count = 0;
        for (const Item& item : items) {
            stream.Open(item.name, "Count", std::to_string(++count));
            for (const auto& [name, text] : item.texts) stream.Text(name, text);
            stream.Close();
        }
        stream.Close();
        stream.Close();
        return stream.Finish(error);
    }

    fs::path dir_;
};

TEST_F(TagFileStreamTest, WritesTheBytesOfTheSavedDocument) {
    std::vector<Item> many;
    // Far more than one buffer, so that the file is written in several pieces.
    for (int i = 0; i < 6000; ++i)
        many.push_back({"SISAN", {{"SISANMEI", "備品ｶﾞ～①㈱ " + std::to_string(i)}, {"SUURYO", ""}, {"TANI", "台"}}});
    // With no items DATA is opened and closed at once, which has to give both tags on one line as
    // the tree layout does.
    const std::vector<std::vector<Item>> cases = {{}, {{"SISAN", {{"SISANMEI", "机"}}}}, many};
    for (const auto& items : cases) {
        SCOPED_TRACE(items.size());
        const fs::path file = dir_ / "out.xml";
        // The temporary stream is closed at the end of this statement, so the old content is on
        // file before the writer starts and must be gone afterwards.
        std::ofstream(file) << "earlier";
        TagFileStream stream(file.string());
        std::string error;
        ASSERT_TRUE(Stream(stream, items, error)) << error;
        EXPECT_EQ(Read(file), Saved(items));
        EXPECT_EQ(Entries(), std::vector<std::string>{"out.xml"});
    }
}

TEST_F(TagFileStreamTest, RefusesTheFirstCharacterAndANulBeforeAnyOther) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        char32_t character;
        TagFileStream::Refusal refusal;
        const char* element;
        std::string bytes = {};
    };
    const Item good{"SISAN", {{"SISANMEI", "机"}}};
    // In the first case the later ゔ is refused too but must not displace U+20BB7. Damaged bytes
    // and a genuine U+FFFD both report 0xFFFD; only the refusal kind and the bytes tell them
    // apart. FF FE are reported together, and the B after them ends the run, so FD is left out.
    // The literal is split before B because B is a hex digit and would join the escape. The NUL
    // text needs its length of 3, or the string would end after "a".
    const std::vector<Case> cases = {
        {"not CP932", {good, {"SISAN", {{"SISANMEI", "山田𠮷郎"}, {"TANI", "ゔ"}}}}, 0x20BB7,
         TagFileStream::Refusal::NotCp932, "SISANMEI"},
        {"damaged UTF-8", {{"SISAN", {{"SISANMEI", "A\xFF\xFE" "B\xFD"}}}}, 0xFFFD, TagFileStream::Refusal::NotText,
         "SISANMEI", "\xFF\xFE"},
        {"U+FFFD itself", {{"SISAN", {{"SISANMEI", "A\xEF\xBF\xBD"}}}}, 0xFFFD, TagFileStream::Refusal::NotCp932,
         "SISANMEI"},
        {"control character", {{"SISAN", {{"TANI", "a\x01"}}}}, 0x01, TagFileStream::Refusal::NotXml, "TANI"},
        {"NUL after another", {{"SISAN", {{"SISANMEI", "ゔ"}}}, good, {"SISAN", {{"TANI", std::string("a\0b", 3)}}}},
         0, TagFileStream::Refusal::NotXml, "TANI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir_ / "out.xml";
        std::ofstream(file) << "earlier";
        TagFileStream stream(file.string());
        std::string error;
        EXPECT_FALSE(Stream(stream, c.items, error));
        EXPECT_EQ(stream.GetRefusal(), c.refusal);
        EXPECT_EQ(stream.RefusedCharacter(), c.character);
        EXPECT_EQ(stream.RefusedElement(), c.element);
        EXPECT_EQ(stream.RefusedBytes(), c.bytes);
        // The parent path carries no position, even where several SISAN stand side by side;
        // TagPath would write SISAN[2] there.
        EXPECT_EQ(stream.RefusedParent(), "REPORT/DATA/SISAN");
        EXPECT_EQ(Read(file), "earlier");
        EXPECT_EQ(Entries(), std::vector<std::string>{"out.xml"});
    }
}

// The text reports a refusal before a failed write, as a whole document checked before it
// is written does; a failed write alone gives the reason.
TEST_F(TagFileStreamTest, ReportsARefusalBeforeAFailedWrite) {
    // The folder "no" is never made, so the copy beside the target cannot be created.
    const std::string missing = (dir_ / "no" / "out.xml").string();
    {
        TagFileStream stream(missing);
        std::string error;
        EXPECT_FALSE(Stream(stream, {{"SISAN", {{"SISANMEI", "ゔ"}}}}, error));
        EXPECT_EQ(stream.GetRefusal(), TagFileStream::Refusal::NotCp932);
    }
    TagFileStream stream(missing);
    std::string error;
    EXPECT_FALSE(Stream(stream, {{"SISAN", {{"SISANMEI", "机"}}}}, error));
    EXPECT_EQ(stream.GetRefusal(), TagFileStream::Refusal::None);
    EXPECT_EQ(error, "場所：" + missing + "\n原因：指定したフォルダーまたはファイルがありません。\n"
                     "場所が正しいか確認してから、もう一度実行してください。");
    // The failed write must not have created the missing folder either.
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace wq
