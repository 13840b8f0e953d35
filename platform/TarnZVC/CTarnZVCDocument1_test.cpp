// The tag document: exact bytes of a save, refusal of characters the file cannot hold, and
// the reference rules between documents and tags.
#include "platform/TarnZVC/TarnZVC.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "text/Cp932.h"

namespace wq {
namespace {

namespace fs = std::filesystem;

// Runs the document and its tags against real files in a temporary folder. The fixture gives each
// of its tests an initialised document with a REPORT element; a test adds to it, saves, and
// compares bytes, error records and the folder's contents. Files are read and written in binary,
// so CR LF and CP932 bytes are compared exactly as stored. The last test works without the fixture
// because it controls the document's reference count itself.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream closes at the end of the function, so the bytes are in the file before the caller
// goes on to Save.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Holds what the tests share: a folder of their own, the document and its top element. The members
// are released after TearDown has removed the folder; that order does no harm, since a tag holds a
// reference to its document and neither needs the folder.
class TarnZVCTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "tarnzvc-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so templ holds the real folder name
        // afterwards.
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        doc_.reset(TarnZVCCreateInstance(TARNZVC_ID_DOCUMENT));
        ASSERT_TRUE(doc_);
        // A tag copies the document's generation when it is created, so Initialize has to come
        // before GetRootTag.
        ASSERT_EQ(doc_->Initialize(0, 1), 1);
        TarnPtr<CTarnZVCTag1> root(doc_->GetRootTag());
        // The root tag is released when SetUp returns; report_ stays usable because it holds its
        // own reference to the document.
        ASSERT_EQ(root->AddTag("REPORT", report_.out()), 1);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Everything in the folder, so a test can see that a refused save left nothing behind.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        // Lists one level, in no fixed order, so a comparison with several names would need
        // sorting first.
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
    TarnPtr<CTarnZVCDocument1> doc_;
    TarnPtr<CTarnZVCTag1> report_;
};

// Pins the whole output: one tab per level, an element without children closed on its opening
// line, and the escapes, which differ between text and attributes.
TEST_F(TarnZVCTest, SavesNestedElementsAsCp932LinesWithCrLf) {
    TarnPtr<CTarnZVCTag1> system;
    ASSERT_EQ(report_->AddTag("SYSTEM", system.out()), 1);
    EXPECT_EQ(system->AddTag("GYOUMUPREFIX", "PV52", 1), 1);
    EXPECT_EQ(system->AddTag("PROGRAMNAME", "", 1), 1);
    // Releasing a tag leaves its element in the tree; SYSTEM still appears in the expected text.
    system.reset();
    TarnPtr<CTarnZVCTag1> data;
    ASSERT_EQ(report_->AddTag("DATA", data.out()), 1);
    {
        TarnPtr<CTarnZVCTag1> sisan;
        ASSERT_EQ(data->AddTag("SISAN", sisan.out()), 1);
        // Uses the number overload, while the second SISAN passes "2" as a string; both are
        // written as plain decimal text.
        EXPECT_EQ(sisan->SetAttr("Count", 1), 1);
        EXPECT_EQ(sisan->AddTag("SISANMEI", "リース①～ｱ", 1), 1);
        EXPECT_EQ(sisan->AddTag("SYOUKYAKUMEI", "定率", 1), 1);
        // In text, CR and LF are expected as &#13; and &#10;, while the tab and both kinds of
        // quote stay as they are.
        EXPECT_EQ(sisan->AddTag("TEKIYOU_JYOUDAN", "A&B <1>\r\n\"x\"\t'y'", 1), 1);
    }
    {
        TarnPtr<CTarnZVCTag1> sisan;
        ASSERT_EQ(data->AddTag("SISAN", sisan.out()), 1);
        EXPECT_EQ(sisan->SetAttr("Count", "2"), 1);
        // In an attribute the double quote and the tab are expected as escapes too.
        EXPECT_EQ(sisan->SetAttr("Note", "a\"b<\t"), 1);
    }
    TarnPtr<CTarnZVCTag1> basic;
    ASSERT_EQ(report_->AddTag("BASIC", basic.out()), 1);

    fs::path file = dir_ / "out.xml";
    ASSERT_EQ(doc_->Save(file.string(), 1, 1), 1) << doc_->GetTarnErrorInfo().message;

    const std::string expected =
        "<REPORT>\r\n"
        "\t<SYSTEM>\r\n"
        "\t\t<GYOUMUPREFIX>PV52</GYOUMUPREFIX>\r\n"
        "\t\t<PROGRAMNAME></PROGRAMNAME>\r\n"
        "\t</SYSTEM>\r\n"
        "\t<DATA>\r\n"
        "\t\t<SISAN Count=\"1\">\r\n"
        // リ ー ス ① ～ ｱ
        "\t\t\t<SISANMEI>\x83\x8A\x81\x5B\x83\x58\x87\x40\x81\x60\xB1</SISANMEI>\r\n"
        // 定 率
        "\t\t\t<SYOUKYAKUMEI>\x92\xE8\x97\xA6</SYOUKYAKUMEI>\r\n"
        "\t\t\t<TEKIYOU_JYOUDAN>A&amp;B &lt;1&gt;&#13;&#10;\"x\"\t'y'</TEKIYOU_JYOUDAN>\r\n"
        "\t\t</SISAN>\r\n"
        "\t\t<SISAN Count=\"2\" Note=\"a&quot;b&lt;&#9;\"></SISAN>\r\n"
        "\t</DATA>\r\n"
        "\t<BASIC></BASIC>\r\n"
        "</REPORT>\r\n";
    EXPECT_EQ(ReadFile(file), expected);
    // Save and SaveToText must give the same bytes.
    std::string bytes;
    ASSERT_EQ(doc_->SaveToText(bytes, 1, 1), 1);
    EXPECT_EQ(bytes, expected);
}

// Behind the export writer's own declaration the saved lines must form one document that
// gives back every text and attribute exactly.
TEST_F(TarnZVCTest, SavedLinesBehindADeclarationParseBackToTheSameValues) {
    // Mixes what a parser could change on the way back: markup characters, quotes, a line break
    // and a tab, with a CP932 character at the start.
    const std::string text = "㈱ <&> \"引用\"\r\n次の行\t末";
    const std::string attr = "a\tb\r\nc \"d\" & <e>";
    TarnPtr<CTarnZVCTag1> data;
    ASSERT_EQ(report_->AddTag("DATA", data.out()), 1);
    ASSERT_EQ(data->AddTag("V", text, 1), 1);
    ASSERT_EQ(data->SetAttr("A", attr), 1);
    fs::path file = dir_ / "round.xml";
    ASSERT_EQ(doc_->Save(file.string(), 1, 1), 1);

    // The saved text carries no declaration of its own. It is converted to UTF-8 first because
    // load_string is given UTF-8 and the values are compared as UTF-8.
    std::string utf8 = "<?xml version=\"1.0\"?>\r\n" + FromCp932(ReadFile(file));
    pugi::xml_document parsed;
    // The default flags turn a literal CR LF into LF and a literal tab in an attribute into a
    // space, so exact values come back only if the save wrote those characters as references.
    ASSERT_TRUE(parsed.load_string(utf8.c_str(), pugi::parse_default | pugi::parse_declaration));
    pugi::xml_node node = parsed.child("REPORT").child("DATA");
    EXPECT_EQ(std::string(node.child_value("V")), text);
    EXPECT_EQ(std::string(node.attribute("A").value()), attr);
}

// Characters the file cannot hold stop the save, are named with their place, and leave the
// earlier file as it was.
TEST_F(TarnZVCTest, RefusesCharactersTheFileCannotHoldAndKeepsTheEarlierFile) {
    // One refused character with the error code, place and message part it must produce. EZV010
    // stands for a character CP932 cannot hold or broken UTF-8, EZV011 for one XML 1.0 forbids.
    // The text is a std::string so that the NUL case can carry its length.
    struct Case {
        const char* label;
        std::string text;      // the text of SISANMEI, unless attr is set
        const char* attr;      // an attribute of SISAN carrying the text instead
        char32_t character;
        const char* code;
        const char* path;
        const char* named;     // what the message must say
    } cases[] = {
        {"outside CP932", "雪だるま☃", nullptr, 0x2603, "EZV010", "REPORT/DATA/SISAN/SISANMEI", "U+2603"},
        {"emoji", "A\xF0\x9F\x98\x80", nullptr, 0x1F600, "EZV010", "REPORT/DATA/SISAN/SISANMEI", "U+1F600"},
        {"broken UTF-8", "A\xFF", nullptr, 0xFFFD, "EZV010", "REPORT/DATA/SISAN/SISANMEI", "U+FFFD"},
        {"control character", "A\x01" "B", nullptr, 0x01, "EZV011", "REPORT/DATA/SISAN/SISANMEI", "U+0001"},
        {"escape in attribute", "x\x1B", "Count", 0x1B, "EZV011", "REPORT/DATA/SISAN@Count", "U+001B"},
        {"NUL", std::string("A\0B", 3), nullptr, 0x00, "EZV011", "REPORT/DATA/SISAN/SISANMEI", "U+0000"},
        {"non-character", "\xEF\xBF\xBE", nullptr, 0xFFFE, "EZV011", "REPORT/DATA/SISAN/SISANMEI", "U+FFFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts a new tree for each case, which makes the fixture's report_ stale; the tags are
        // therefore taken again from the root.
        ASSERT_EQ(doc_->Initialize(0, 1), 1);
        TarnPtr<CTarnZVCTag1> root(doc_->GetRootTag()), report, data, sisan;
        ASSERT_EQ(root->AddTag("REPORT", report.out()), 1);
        ASSERT_EQ(report->AddTag("DATA", data.out()), 1);
        ASSERT_EQ(data->AddTag("SISAN", sisan.out()), 1);
        if (c.attr) {
            ASSERT_EQ(sisan->SetAttr(c.attr, c.text), 1);
        } else {
            ASSERT_EQ(sisan->AddTag("SISANMEI", c.text, 1), 1);
        }
        // A good element after the bad one must neither hide the refusal nor shift the reported
        // place.
        ASSERT_EQ(sisan->AddTag("TEKIYOU_GEDAN", "ok", 1), 1);

        fs::path earlier = dir_ / "earlier.xml";
        WriteFile(earlier, "earlier contents\r\n");
        EXPECT_EQ(doc_->Save(earlier.string(), 1, 1), 0);
        EXPECT_EQ(ReadFile(earlier), "earlier contents\r\n");
        // The second target did not exist before, so this also shows that a refusal creates no
        // file.
        fs::path fresh = dir_ / "fresh.xml";
        EXPECT_EQ(doc_->Save(fresh.string(), 1, 1), 0);
        EXPECT_FALSE(fs::exists(fresh));
        // Would also catch a temporary copy left beside the target.
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"earlier.xml"});

        EXPECT_EQ(doc_->GetRefusedCharacter(), c.character);
        EXPECT_EQ(doc_->GetRefusedTagPath(), c.path);
        EXPECT_EQ(doc_->GetTarnErrorInfo().code, c.code);
        EXPECT_NE(doc_->GetTarnErrorInfo().message.find(c.named), std::string::npos)
            << doc_->GetTarnErrorInfo().message;
        EXPECT_NE(doc_->GetTarnErrorInfo().message.find(c.path), std::string::npos);
        // The same code must also be readable without going through the document.
        EXPECT_EQ(TarnCreateErrorInfo().code, c.code);
    }
}

// Both SISAN elements have the same name and only the second holds a bad character, so the path
// needs a position. It counts from 1, and the cases with a single SISAN carry none.
TEST_F(TarnZVCTest, NamesTheRepeatedElementByItsPosition) {
    TarnPtr<CTarnZVCTag1> data;
    ASSERT_EQ(report_->AddTag("DATA", data.out()), 1);
    for (const char* name : {"ok", "ng\x02"}) {
        TarnPtr<CTarnZVCTag1> sisan;
        ASSERT_EQ(data->AddTag("SISAN", sisan.out()), 1);
        ASSERT_EQ(sisan->AddTag("SISANMEI", name, 1), 1);
    }
    EXPECT_EQ(doc_->Save((dir_ / "x.xml").string(), 1, 1), 0);
    EXPECT_EQ(doc_->GetRefusedTagPath(), "REPORT/DATA/SISAN[2]/SISANMEI");
}

// The parent folder does not exist, so the text is built but cannot be written.
TEST_F(TarnZVCTest, AFailedWriteIsReportedAndLeavesNothing) {
    EXPECT_EQ(doc_->Save((dir_ / "missing" / "out.xml").string(), 1, 1), 0);
    EXPECT_EQ(doc_->GetTarnErrorInfo().code, "EZV020");
    EXPECT_NE(doc_->GetTarnErrorInfo().message.find("missing"), std::string::npos);
    // The refused character stays 0 here; the code EZV020 is what tells a failed write from a
    // refused NUL, which also reports 0.
    EXPECT_EQ(doc_->GetRefusedCharacter(), 0u);
    EXPECT_TRUE(FolderEntries().empty());
}

// Goes through the argument checks of tags, document and factory. None of these calls may create a
// file or hand out an object.
TEST_F(TarnZVCTest, RefusesCallsOutsideWhatTheLibraryOffers) {
    TarnPtr<CTarnZVCTag1> root(doc_->GetRootTag());
    TarnPtr<CTarnZVCTag1> second;
    EXPECT_EQ(root->AddTag("SECOND", second.out()), 0) << "a second top element";
    // The out pointer must be null after a refusal, not merely unset.
    EXPECT_FALSE(second);
    EXPECT_EQ(root->SetAttr("Count", 1), 0) << "attribute on the document node";
    EXPECT_EQ(report_->AddTag("1BAD", "x", 1), 0) << "name starting with a digit";
    EXPECT_EQ(report_->AddTag("A B", "x", 1), 0) << "name with a blank";
    EXPECT_EQ(report_->SetAttr("", "x"), 0) << "empty attribute name";
    EXPECT_EQ(report_->AddTag("V", "x", 2), 0) << "unknown value mode";
    EXPECT_EQ(doc_->Save((dir_ / "a.xml").string(), 0, 1), 0) << "unknown layout";
    EXPECT_EQ(doc_->Save((dir_ / "a.xml").string(), 1, 2), 0) << "unknown encoding";
    EXPECT_EQ(doc_->Initialize(1, 1), 0);
    EXPECT_EQ(TarnZVCCreateInstance(2), nullptr);
    EXPECT_TRUE(FolderEntries().empty());
}

// A tag taken before Initialize points into a tree that no longer exists.
TEST_F(TarnZVCTest, TagsOfAClearedTreeAreRefused) {
    // Raises the document's generation, so report_, which copied the earlier number, no longer
    // matches.
    ASSERT_EQ(doc_->Initialize(0, 1), 1);
    TarnPtr<CTarnZVCTag1> child;
    EXPECT_EQ(report_->AddTag("DATA", child.out()), 0);
    EXPECT_EQ(report_->AddTag("V", "x", 1), 0);
    EXPECT_EQ(report_->SetAttr("A", "x"), 0);
    // The failure is recorded on the tag that was called; the document's own record stays as
    // Initialize cleared it.
    EXPECT_EQ(doc_->GetTarnErrorInfo().code, "");
    EXPECT_EQ(report_->GetTarnErrorInfo().code, "EZV002");
}

// The writer may release the document before its last tag; the tag keeps it alive.
TEST(TarnZVC, ATagOutlivesTheReleasedDocument) {
    CTarnZVCDocument1* doc = TarnZVCCreateInstance(TARNZVC_ID_DOCUMENT);
    ASSERT_EQ(doc->Initialize(0, 1), 1);
    TarnPtr<CTarnZVCTag1> root(doc->GetRootTag());
    // The creator's reference and the root tag's make two; Release gives back the one that
    // remains, held by the tag.
    EXPECT_EQ(doc->Release(), 1);
    TarnPtr<CTarnZVCTag1> report;
    // The new tag takes a further reference, so the document lasts until both tags are gone.
    EXPECT_EQ(root->AddTag("REPORT", report.out()), 1);
    EXPECT_EQ(report->AddTag("V", "x", 1), 1);
}

}  // namespace
}  // namespace wq
