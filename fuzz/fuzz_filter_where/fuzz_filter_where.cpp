// Fuzz target of the data-set list's search: any search conditions (texts, modes, dates,
// flags and a list of business codes) made into the WHERE text and run on a real
// catalogue whose rows hold quotes, pattern characters and escapes. The list is never
// refused for its SQL, a typed text matches only literally (ASCII letters in either case,
// as the database compares them), and the catalogue is unchanged afterwards.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CWQException.h"
#include "text/Cp932.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "platform/TarnBase/TarnBpStringEncode16.h"
#include "platform/VelkXQManage/CVelkXQMAccess.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "workflow/CWQFilterRecord.h"

namespace {

using namespace wq;

struct Row {
    std::string code, name;
    std::optional<std::string> comment;
    int32_t kubun, carrying, completion, readOnly;
    std::string to;
};

// Businesses whose texts hold every character the escaping must get right.
const std::vector<Row> kRows = {
    {"0001", "山田商店", std::nullopt, 2, 0, 0, 0, "2023-12-31"},
    {"A%_1", "100%商会", "済み%", 2, 1, 1, 1, "2024-03-31"},
    {"a\\'b", "O'Brien", "it's \\n", 2, 0, 2, 0, "2019-04-30"},
    {"ｱｲｳ", "ｶﾌﾞｼｷ", "", 1, 1, 0, 1, "2020-02-29"},
    {"K-00", "鈴木_工業", "確認中", 2, 0, 3, 0, "1989-01-07"},
    {"00001", "山田", "A_B", 2, 1, 0, 0, "2999-01-01"},
    {"%", "%", "%", 2, 0, 1, 0, "2023-12-31"},
    {"_", "🍣屋", "\\", 1, 0, 0, 1, "2024-02-29"},
    {"x'--", "x' OR '1'='1", "'; DROP TABLE CmDataManage; --", 2, 0, 0, 0, "2023-06-30"},
};

std::filesystem::path g_home;
XqDatabaseInfo g_database;
std::map<int32_t, const Row*> g_byKey;
std::string g_masterBytes;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fold(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool Contains(const std::string& hay, const std::string& needle) { return Fold(hay).find(Fold(needle)) != std::string::npos; }
bool StartsWith(const std::string& hay, const std::string& needle) { return Fold(hay).rfind(Fold(needle), 0) == 0; }

bool IsCleanUtf8(const std::string& s) {
    for (size_t pos = 0; pos < s.size();) {
        char32_t cp = 0;
        pos += DecodeUtf8(s, pos, cp);
        if (cp == 0xFFFD) return false;
    }
    return true;
}

// Whether a row passes the conditions the fuzz target models; dates are left to the
// caller, who then expects a subset instead of the same set.
std::optional<bool> Passes(const Row& r, const FILTERDATA& f, const std::optional<std::vector<std::string>>& codes) {
    if (!f.KomonsakiText.empty()) {
        const bool byName = f.KomonsakiTarget == 1;
        // The database matches whole characters: damaged UTF-8 (which no dialog hands
        // over) is left to the subset check.
        if (!IsCleanUtf8(f.KomonsakiText)) return std::nullopt;
        const std::string& hay = byName ? r.name : r.code;
        // The encoded name holds hex digits of one case only, so letters of a name match
        // exactly.
        const bool contains = byName ? hay.find(f.KomonsakiText) != std::string::npos : Contains(hay, f.KomonsakiText);
        const bool starts = byName ? hay.rfind(f.KomonsakiText, 0) == 0 : StartsWith(hay, f.KomonsakiText);
        if (f.KomonsakiMode == 1 && !starts) return false;
        if (f.KomonsakiMode == 2 && !contains) return false;
        if (f.KomonsakiMode == 3 && contains) return false;
    }
    if ((f.HojinKojinKubun == 1 || f.HojinKojinKubun == 2) && r.kubun != f.HojinKojinKubun) return false;
    if (!f.BaseFilter.empty() && r.kubun != 2) return false;
    const std::string comment = r.comment.value_or("");
    if (!IsCleanUtf8(f.CommentText)) return std::nullopt;
    if (f.CommentMode == 3 && r.comment) return false;
    if (!f.CommentText.empty()) {
        if (f.CommentMode == 1 && !(r.comment && StartsWith(comment, f.CommentText))) return false;
        if (f.CommentMode == 2 && !(r.comment && Contains(comment, f.CommentText))) return false;
        if (f.CommentMode == 4 && r.comment && Contains(comment, f.CommentText)) return false;
    }
    if (f.CarryingOut == 1 && r.carrying != 1) return false;
    if (f.CarryingOut == 2 && r.carrying != 0) return false;
    if (f.Status >= 0 && r.completion != f.Status) return false;
    if (f.ReadOnly == 1 && r.readOnly != 1) return false;
    if (f.ReadOnly == 2 && r.readOnly != 0) return false;
    if (codes && std::find(codes->begin(), codes->end(), r.code) == codes->end()) return false;
    return true;
}

YMDDATA Date(fuzz::FuzzBytes& in) {
    YMDDATA d;
    d.era = in.Byte() % 7;
    d.year = in.Byte() % 100;
    d.month = in.Byte() % 14;
    d.day = in.Byte() % 33;
    return d;
}

void AddRows() {
    XqSqliteDb m = XqCatalogue::OpenMaster(g_database.id);
    for (const Row& r : kRows) {
        XqSqliteStmt cm(m.get(),
                        "INSERT INTO CmDataManage (KomonsakiCode, CmEN16_KomonsakiName, HojinKojinKubun, Comment, "
                        "CarryingOutFlag, CompletionFlag, ReadOnlyFlag, DataUpdateDate) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '2024-01-10 09:30:00')");
        cm.BindText(1, r.code);
        cm.BindText(2, TarnBpStringEncode16(r.name));
        cm.BindInt(3, r.kubun);
        if (r.comment) cm.BindText(4, *r.comment);
        else cm.BindNull(4);
        cm.BindInt(5, r.carrying);
        cm.BindInt(6, r.completion);
        cm.BindInt(7, r.readOnly);
        cm.Step();
        const int64_t key = m.LastInsertRowId();
        XqSqliteStmt wq(m.get(), "INSERT INTO WqDataManage (VqDataKey, JigyonendoFrom, JigyonendoTo) VALUES (?1, ?2, ?3)");
        wq.BindInt(1, key);
        wq.BindText(2, r.to.substr(0, 4) + "-01-01");
        wq.BindText(3, r.to);
        wq.Step();
        g_byKey[static_cast<int32_t>(key)] = &r;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string pattern = fuzz::MakeFuzzFolder("filter").string();
    g_home = pattern;
    ::setenv("TOLVE_HOME", g_home.c_str(), 1);
    g_database = XqCatalogue::AddDatabase("SERVER1", "Data1", "wqowner");
    AddRows();
    // Read once the connection that wrote the rows is closed.
    g_masterBytes = ReadFile(XqCatalogue::MasterPath(g_database.id));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzBytes in(data, size);
    FILTERDATA f;
    f.KomonsakiMode = in.Byte() % 5;
    f.KomonsakiTarget = in.Byte() % 3;
    f.KomonsakiText = in.Text(40);
    f.KessanMode = in.Byte() % 6;
    f.KessanFrom = Date(in);
    f.KessanTo = Date(in);
    f.HojinKojinKubun = in.Byte() % 4;
    // The base filter comes from the program, never from a person: present or not.
    if (in.Bool()) f.BaseFilter = "HojinKojinKubun = 2";
    f.CommentMode = in.Byte() % 6;
    f.CommentText = in.Text(40);
    f.CarryingOut = in.Byte() % 4;
    f.Status = static_cast<int32_t>(in.Byte() % 6) - 1;
    f.ReadOnly = in.Byte() % 4;
    std::optional<std::vector<std::string>> codes;
    if (in.Bool()) {
        codes.emplace();
        for (int n = in.Byte() % 4; n > 0; --n) codes->push_back(in.Text(8));
    }

    std::string where;
    try {
        where = MakeFilterWhereString(f);
    } catch (const CWQException&) {
        return 0;  // a date of the conditions that is no date, refused with its message
    }
    CVelkXQMDataListFilter filter(where);
    if (codes) filter.SetCodeFilterList(*codes);
    CVelkXQMAccess access(g_database);
    std::vector<XqDataListRow> rows;
    WQ_FUZZ_CHECK(access.GetDataList(filter, "", rows) == 1, "the list refused the WHERE text: " + where);

    // A typed text ends at its first NUL.
    f.KomonsakiText.resize(std::min(f.KomonsakiText.size(), f.KomonsakiText.find('\0')));
    f.CommentText.resize(std::min(f.CommentText.size(), f.CommentText.find('\0')));
    std::set<int32_t> got, expected;
    bool exact = f.KessanMode == 0 || f.KessanMode == 5;
    for (const XqDataListRow& row : rows) got.insert(row.VqDataKey);
    for (const auto& [key, row] : g_byKey) {
        const std::optional<bool> passes = Passes(*row, f, codes);
        if (!passes) exact = false;
        if (passes.value_or(true)) expected.insert(key);
    }
    for (int32_t key : got) WQ_FUZZ_CHECK(expected.count(key) != 0, "row " + g_byKey[key]->code + " matched: " + where);
    if (exact) WQ_FUZZ_CHECK(got == expected, "a row was missed: " + where);
    WQ_FUZZ_CHECK(ReadFile(XqCatalogue::MasterPath(g_database.id)) == g_masterBytes, "the catalogue changed: " + where);
    return 0;
}
