// The seven layouts of the business-master difference list as tables of rows, and the
// one walk that runs them: normalise one record, add the heading, then list each row whose
// condition holds when the walk reaches it. The E layouts copy each listed own value into
// the platform record, so their later conditions see the platform kind after the copy.
#include <string>
#include <vector>

#include "core/CWQUty.h"
#include "core/CommonText.h"
#include "text/WqFormat.h"
#include "dataset/CWqListItemControl.h"
#include "platform/TarnBase/TarnBpLCMapString.h"

namespace wq {

namespace {

// Heading names and section titles.
constexpr const char* kSideMirte = "データ管理のミルテ";
constexpr const char* kSideGenkaSystem = "減価償却システム";
constexpr const char* kSideKyoutuu = "共通基本情報";
constexpr const char* kSideGenka = "減価償却";
constexpr const char* kSectionKihon = "基本情報";
constexpr const char* kSectionHoujin = "法人情報";
constexpr const char* kSectionDaihyou = "代表者情報";
constexpr const char* kSectionKojin = "個人情報";
constexpr const char* kSectionJigyousyo = "事業所情報";
constexpr const char* kSectionJuusyo = "住所";
constexpr const char* kSectionSimei = "氏名";
constexpr const char* kSectionSyumoku = "事業種目";
constexpr const char* kSectionDaihyouDenshi = "代表者情報（電子申告付加情報）";

using Field = std::string BOPDATA::*;

// Decides how Value builds the text of a row and which members Copy writes. KindText, KindLetter
// and Month read fixed members of the record; the others go through the row's field pointers, one
// for a text or number, two for a postcode, three for a telephone number.
enum class Rule { Text, KindText, KindLetter, Postcode, Telephone, HoujinBangou, KojinBangou, Month };
// Tested on the layout's condition record (HojinKojinKubun: 0 corporation, 1 individual).
enum class When { Always, Kind0, Kind1, NotKind0, NotKind1 };

struct Row {
    When when;
    const char* captionA;
    const char* captionB;
    Rule rule;
    Field f1 = nullptr;
    Field f2 = nullptr;
    Field f3 = nullptr;
    // A representative's address copied over makes the platform's reading of the old one
    // wrong, so it is emptied rather than left to describe another address.
    bool clearsDaiAddressFurigana = false;
};

// The condition is tested once, when the walk reaches the section, and covers all its rows; each
// row may narrow it further with its own.
struct Section {
    const char* title;
    When when;
    std::vector<Row> rows;
};

Row Text(const char* a, const char* b, Field f, When when = When::Always) {
    return {when, a, b, Rule::Text, f};
}
Row Post(const char* a, const char* b, Field f1, Field f2, When when = When::Always) {
    return {when, a, b, Rule::Postcode, f1, f2};
}
Row Tel(const char* a, const char* b, Field f1, Field f2, Field f3, When when = When::Always) {
    return {when, a, b, Rule::Telephone, f1, f2, f3};
}
// Also serves the year-end month: it suits each rule that reads fixed members and so needs no
// field pointer.
Row Kind(const char* a, const char* b, Rule rule) { return {When::Always, a, b, rule}; }
Row HoujinBangou(When when) { return {when, "法人番号", "法人番号", Rule::HoujinBangou, &BOPDATA::HoujinBangou}; }
// The only maker that sets the flag to empty the reading. The layouts that merely list use a plain
// Text row for the same field, since they never change an address.
Row DaiAddress(const char* a, const char* b, When when = When::Always) {
    return {when, a, b, Rule::Text, &BOPDATA::DaiAddress, nullptr, nullptr, true};
}

// ----- Normalisation -----

constexpr int kKeep = -1;

// The widths of one field for each layout column: E4/E7 (own record), ER4, I4, I7 and
// I4_R4/I7_R4 (platform record).
struct Cut {
    Field field;
    // Converted as well as cut, to katakana or hiragana depending on the column.
    bool kana;
    // Indexed by Column. The first two widths count characters, the other three CP932 bytes, so 80
    // in the first column and 160 in the third leave the same room for full-width text.
    int width[5];
};

// The values index the width arrays below, so the order here and there must stay the same. Both R4
// listing layouts share the last column.
enum Column { kColE = 0, kColER4, kColI4, kColI7, kColIR };

// A field appears once, and its width says whether a layout touches it at all. Where a layout
// keeps a field, that field also escapes the kana conversion. A layout that gains a row may need a
// width here too: the two R4 listing layouts, for example, keep JigyouNaiyou and Syokugyou as they
// are and have no row for either.
const Cut kCuts[] = {
    {&BOPDATA::KomonsakiName, false, {52, 52, 52, 52, 52}},
    {&BOPDATA::KomonsakiNameFurigana, true, {104, 104, 104, 104, 104}},
    {&BOPDATA::Address, false, {80, 88, 88, 88, 88}},
    {&BOPDATA::AddressFurigana, true, {160, 176, 176, 176, 176}},
    {&BOPDATA::JigyouNaiyou, false, {30, 32, 32, 32, kKeep}},
    {&BOPDATA::Syokugyou, false, {30, kKeep, 32, 32, kKeep}},
    {&BOPDATA::DaiSimei, false, {32, 40, 40, 40, 40}},
    {&BOPDATA::DaiSimeiFurigana, true, {64, 80, 80, 80, 80}},
    {&BOPDATA::DaiYakusyoku, false, {20, 20, 20, 20, 20}},
    {&BOPDATA::DaiAddress, false, {80, 80, 160, 160, 160}},
    {&BOPDATA::Yago, false, {30, 30, 30, 30, 30}},
    {&BOPDATA::YagoFurigana, true, {60, 60, 60, 60, 60}},
    {&BOPDATA::JigyousyoAddress, false, {80, kKeep, kKeep, kKeep, kKeep}},
    {&BOPDATA::JigyousyoAddressFurigana, true, {160, kKeep, kKeep, kKeep, kKeep}},
    {&BOPDATA::MailAddress, false, {kKeep, kKeep, kKeep, 50, kKeep}},
};

// The layouts that copy to the platform count characters and write katakana; the others
// count CP932 bytes, never splitting a double-byte character, and write hiragana.
void Normalise(BOPDATA& record, Column column) {
    // One switch for both differences: the unit of the widths and the kana written.
    bool toPlatform = column == kColE || column == kColER4;
    CWQUty uty;
    for (const Cut& cut : kCuts) {
        int width = cut.width[column];
        // Must come before the cut, as the marker is negative and no real width.
        if (width == kKeep) continue;
        // The member access in cut.field binds tighter than the pointer-to-member operator, so
        // this reads the record's member that the cut names.
        std::string text = record.*cut.field;
        if (cut.kana) text = CWqListItemControl::ConvertKana(text, toPlatform ? LCMAP_KATAKANA : LCMAP_HIRAGANA);
        // The cut follows the conversion because that changes the length: ﾔﾏﾀﾞ is four characters
        // before it and three after. The result is written back into the caller's record, so the
        // shortened text stays there after the run, even for fields that turn out not to differ.
        record.*cut.field = toPlatform ? LeftMbcs(text, width) : uty.CutString(text, width, 1);
    }
}

// ----- The walk -----

class LayoutWalk {
public:
    // copyToA: side A is the platform record and takes side B's listed values.
    LayoutWalk(CWqListItemControl& control, BOPDATA& a, BOPDATA& b, const BOPDATA& condition, bool copyToA)
        : control_(control), a_(a), b_(b), condition_(condition), copyToA_(copyToA) {}

    // Merging with threshold 0 sends the heading to the list at once, whether or not a row
    // follows. A list of one item after a fresh run therefore means that nothing differs. It has
    // to come before the rows, since it merges whatever is gathered at that moment.
    void Heading(const char* nameA, const char* nameB, int32_t kind) {
        control_.AddListItem(nameA, "", nameB, "", kind);
        control_.MergeListItem(0);
    }

    void Sections(const std::vector<Section>& sections) {
        for (const Section& section : sections) {
            if (!Holds(section.when)) continue;
            // Added before the rows so that it stands above them; whether it is shown is settled
            // only at the merge.
            control_.AddListItem(section.title, "", "", "", kListItemSection);
            for (const Row& row : section.rows) Compare(row);
            // The title is one of the items, hence 1: title alone is dropped, title and one
            // changed row make 2 and are kept.
            control_.MergeListItem(1);
        }
    }

    void Rows(const std::vector<Row>& rows) {
        for (const Row& row : rows) Compare(row);
        // There is no title to discount here, so one changed row is enough.
        control_.MergeListItem(0);
    }

private:
    bool Holds(When when) const {
        // Read anew at each test, because a kind row may have changed it since the last one. A
        // value kept from the start of the walk would pick the sections of the old kind.
        int32_t kind = condition_.HojinKojinKubun;
        switch (when) {
            case When::Always: return true;
            case When::Kind0: return kind == 0;
            case When::Kind1: return kind == 1;
            // Not the same as Kind1: a kind of 2 meets NotKind0 and NotKind1 but neither Kind0 nor
            // Kind1.
            case When::NotKind0: return kind != 0;
            case When::NotKind1: return kind != 1;
        }
        return false;
    }

    // A row takes one of three paths: a postcode that is to be copied, a personal number, or the
    // common one, where the formatted texts decide both listing and copying. A postcode in a
    // layout that only lists goes the common way.
    void Compare(const Row& row) {
        if (!Holds(row.when)) return;
        if (copyToA_ && row.rule == Rule::Postcode) {
            // An own postcode that is set is always taken over, listed or not: its two
            // parts may differ from the platform's while formatting alike.
            if ((b_.*row.f1).empty() && (b_.*row.f2).empty()) return;
            // The result is left unused, since the copy below does not depend on it.
            control_.AddListItemIfDiffer(row.captionA, Value(row, a_), row.captionB, Value(row, b_));
            Copy(row);
            return;
        }
        if (row.rule == Rule::KojinBangou) {
            // The view mask hides the numbers on the list, not from the comparison: a
            // changed personal number is still a change, listed masked.
            const std::string a = CWqListItemControl::TrimRightSpace(a_.*row.f1);
            const std::string b = CWqListItemControl::TrimRightSpace(b_.*row.f1);
            // The same test as in AddListItemIfDiffer, made on the raw numbers: equal ones and an
            // empty side B are no change.
            if (a == b || b.empty()) return;
            // Added directly, as AddListItemIfDiffer would see two equal masks and list nothing.
            control_.AddListItem(row.captionA, Value(row, a_), row.captionB, Value(row, b_), kListItemDiffer);
            if (copyToA_) Copy(row);
            return;
        }
        // The order of the two operands matters. The listing has to happen in each layout, and
        // with copyToA_ tested first the layouts that do not copy would list nothing.
        if (control_.AddListItemIfDiffer(row.captionA, Value(row, a_), row.captionB, Value(row, b_)) && copyToA_)
            Copy(row);
    }

    // The text is both what is shown and what is compared, so a difference that the format hides
    // is no difference on the common path. Kinds 0 and 2, for example, both read 法人.
    static std::string Value(const Row& row, const BOPDATA& record) {
        switch (row.rule) {
            case Rule::Text: return record.*row.f1;
            case Rule::KindText: return CWqListItemControl::GetHojinKojinName(record.HojinKojinKubun);
            case Rule::KindLetter: return record.HojinKojinKubun == 1 ? "K" : "H";
            case Rule::Postcode: return CWqListItemControl::FormatPostNo(record.*row.f1, record.*row.f2);
            case Rule::Telephone:
                return CWqListItemControl::FormatTelNo(record.*row.f1, record.*row.f2, record.*row.f3);
            case Rule::HoujinBangou: return CWqListItemControl::FormatHoujinBangou(record.*row.f1);
            case Rule::KojinBangou: return CWqListItemControl::MaskKojinBangou(record.*row.f1);
            // Without flag 1 the month is blank whatever number is stored, so an own month that is
            // not set is neither listed nor copied. Month 3 reads 03.
            case Rule::Month: return record.KessanTukiFlag == 1 ? Format("%02d", record.KessanTuki) : "";
        }
        return "";
    }

    // Takes the members as side B holds them, not the text made by Value, so padding, hyphens and
    // the stripping of quotes never reach the platform record.
    void Copy(const Row& row) {
        switch (row.rule) {
            case Rule::KindText:
            // In E4 and E7 side A is also the condition record, so this line decides which of the
            // later rows and sections are compared.
            case Rule::KindLetter: a_.HojinKojinKubun = b_.HojinKojinKubun; break;
            case Rule::Month:
                // The flag must go along, since a month without flag 1 counts as not set.
                a_.KessanTukiFlag = b_.KessanTukiFlag;
                a_.KessanTuki = b_.KessanTuki;
                break;
            default:
                // A number in parts is replaced as a whole. If the own telephone number has an
                // empty third part, the platform's third part is emptied too, so that no mix of
                // two numbers remains.
                for (Field f : {row.f1, row.f2, row.f3})
                    if (f != nullptr) a_.*f = b_.*f;
                break;
        }
        if (row.clearsDaiAddressFurigana) a_.DaiAddressFurigana.clear();
    }

    // The walk owns nothing: it holds references to the control and to the records, which must
    // outlive it. It lives only as long as one builder call.
    CWqListItemControl& control_;
    BOPDATA& a_;
    BOPDATA& b_;
    // Refers to one of the two sides, not to a copy: side A in E4 and E7, side B elsewhere. A
    // change of kind by Copy is therefore visible in E4 and E7 from the next test on.
    const BOPDATA& condition_;
    bool copyToA_;
};

// ----- The layouts -----

std::vector<Section> LayoutE(bool e7) {
    // Kept apart from the other sections because E7 adds a row to it. It has to come first in the
    // layout, as its kind row settles the kind that the conditions of the later sections are
    // tested on.
    std::vector<Row> kihon = {
        Text("事業者コード", "事業者コード", &BOPDATA::KomonsakiCode),
        Text("事業者名フリガナ", "事業者名ふりがな", &BOPDATA::KomonsakiNameFurigana),
        Text("事業者名", "事業者名", &BOPDATA::KomonsakiName),
        Kind("法人個人区分", "法人個人区分", Rule::KindText),
        Post("郵便番号", "郵便番号", &BOPDATA::Yuubin1, &BOPDATA::Yuubin2),
        Text("所在地フリガナ", "住所ふりがな", &BOPDATA::AddressFurigana),
        Text("所在地", "住所", &BOPDATA::Address),
        Tel("電話番号", "電話番号", &BOPDATA::Tel1, &BOPDATA::Tel2, &BOPDATA::Tel3),
    };
    // Appended behind the kind row, so its condition already sees a kind copied a few rows
    // earlier: an own individual's address is compared even if the platform began as a
    // corporation.
    if (e7) kihon.push_back(Text("メールアドレス", "メールアドレス", &BOPDATA::MailAddress, When::Kind1));
    // The sections after the first ask for exactly 0 or exactly 1, so for a platform kind of any
    // other value only the first one is compared.
    return {
        {kSectionKihon, When::Always, kihon},
        {kSectionHoujin,
         When::Kind0,
         {
             HoujinBangou(When::Always),
             Text("事業内容", "事業種目", &BOPDATA::JigyouNaiyou),
             Kind("決算月", "事業年度終了月", Rule::Month),
             Text("利用者ID(eLTAX)", "利用者ID(eLTax)", &BOPDATA::HoujinUserId),
         }},
        {kSectionDaihyou,
         When::Kind0,
         {
             Text("代表者氏名フリガナ", "代表者の氏名ふりがな", &BOPDATA::DaiSimeiFurigana),
             Text("代表者氏名", "代表者の氏名", &BOPDATA::DaiSimei),
             Text("役職名", "代表者役職名", &BOPDATA::DaiYakusyoku),
             Post("代表者郵便番号", "代表者の郵便番号", &BOPDATA::DaiYuubin1, &BOPDATA::DaiYuubin2),
             DaiAddress("代表者住所", "代表者の住所"),
             Tel("代表者電話番号", "代表者の電話番号", &BOPDATA::DaiTel1, &BOPDATA::DaiTel2, &BOPDATA::DaiTel3),
         }},
        {kSectionKojin,
         When::Kind1,
         {
             Text("職業", "事業種目", &BOPDATA::Syokugyou),
             Text("利用者ID(eLTAX)", "利用者ID(eLTax)", &BOPDATA::KojinUserId),
         }},
        {kSectionJigyousyo,
         When::Kind1,
         {
             Text(e7 ? "屋号･雅号フリガナ" : "屋号・雅号フリガナ", "屋号ふりがな", &BOPDATA::YagoFurigana),
             Text(e7 ? "屋号･雅号" : "屋号・雅号", "屋号", &BOPDATA::Yago),
             Post("郵便番号", "郵便番号", &BOPDATA::JigyousyoYuubin1, &BOPDATA::JigyousyoYuubin2),
             Text("所在地フリガナ", "住所ふりがな", &BOPDATA::JigyousyoAddressFurigana),
             Text("所在地", "住所", &BOPDATA::JigyousyoAddress),
             Tel("電話番号", "電話番号", &BOPDATA::JigyousyoTel1, &BOPDATA::JigyousyoTel2,
                 &BOPDATA::JigyousyoTel3),
         }},
    };
}

// A flat layout without titles. Its conditions are tested on the own record, which the walk never
// writes, so the position of the kind row has no effect on the rows behind it. The two user ID
// rows share their captions but read different members, and at most one of them applies.
const std::vector<Row>& LayoutER4() {
    // Built on the first call and then reused; nothing in the rows depends on a record or on the
    // control.
    static const std::vector<Row> rows = {
        Kind("法人個人区分", "事業者法人個人区分", Rule::KindLetter),
        Text("共通基本情報コード", "事業者コード", &BOPDATA::KomonsakiCode),
        Text("共通基本情報フリガナ名", "氏名ﾌﾘｶﾞﾅ", &BOPDATA::KomonsakiNameFurigana),
        Post("共通基本情報郵便番号", "郵便番号", &BOPDATA::Yuubin1, &BOPDATA::Yuubin2),
        Text("共通基本情報住所１行目", "住所(上段)", &BOPDATA::Address),
        Text("共通基本情報住所１フリガナ名", "住所ふりがな(上段)", &BOPDATA::AddressFurigana),
        Tel("共通基本情報電話番号", "電話番号(住所)", &BOPDATA::Tel1, &BOPDATA::Tel2, &BOPDATA::Tel3),
        Text("屋号", "屋号", &BOPDATA::Yago, When::Kind1),
        Text("屋号フリガナ名", "屋号ふりがな", &BOPDATA::YagoFurigana, When::Kind1),
        Text("事業内容", "事業種目", &BOPDATA::JigyouNaiyou),
        Text("代表者氏名", "代表者の氏名", &BOPDATA::DaiSimei, When::Kind0),
        Text("代表者フリガナ名", "代表者の氏名ﾌﾘｶﾞﾅ", &BOPDATA::DaiSimeiFurigana, When::Kind0),
        Text("代表者肩書名", "代表者役職名", &BOPDATA::DaiYakusyoku, When::Kind0),
        Post("代表者郵便番号", "代表者の郵便番号", &BOPDATA::DaiYuubin1, &BOPDATA::DaiYuubin2, When::Kind0),
        DaiAddress("代表者住所１行目", "代表者の住所", When::Kind0),
        Tel("代表者電話番号", "代表者の電話番号", &BOPDATA::DaiTel1, &BOPDATA::DaiTel2, &BOPDATA::DaiTel3,
            When::Kind0),
        Text("利用者ID(事業者用)", "地方税利用者ID", &BOPDATA::HoujinUserId, When::Kind0),
        Text("利用者ID(事業者用)", "地方税利用者ID", &BOPDATA::KojinUserId, When::Kind1),
    };
    return rows;
}

// Shared by I4 and I7. The own record is side A here, so the captions stand the other way round
// from the E layouts.
std::vector<Row> RowsJuusyo() {
    return {
        Post("郵便番号", "郵便番号", &BOPDATA::Yuubin1, &BOPDATA::Yuubin2),
        Text("住所ふりがな(上段)", "所在地フリガナ", &BOPDATA::AddressFurigana),
        Text("住所(上段)", "所在地", &BOPDATA::Address),
        Tel("電話番号", "電話番号", &BOPDATA::Tel1, &BOPDATA::Tel2, &BOPDATA::Tel3),
    };
}

// The two conditions are exact opposites, so one row applies for every kind; a kind of 2 is
// compared by KojinUserId.
std::vector<Row> RowsUserId() {
    return {
        Text("利用者ID(eLTAX)", "利用者ID(eLTax)", &BOPDATA::HoujinUserId, When::Kind0),
        Text("利用者ID(eLTAX)", "利用者ID(eLTax)", &BOPDATA::KojinUserId, When::NotKind0),
    };
}

// Each row carries the condition because both layouts put these rows into a section that is always
// walked.
std::vector<Row> RowsDaihyouName() {
    return {
        Text("代表者の氏名ふりがな", "代表者氏名フリガナ", &BOPDATA::DaiSimeiFurigana, When::Kind0),
        Text("代表者の氏名", "代表者氏名", &BOPDATA::DaiSimei, When::Kind0),
        Text("代表者役職名", "役職名", &BOPDATA::DaiYakusyoku, When::Kind0),
    };
}

// The own caption is the same in both rows, but the member behind it and the platform's caption
// change with the kind.
std::vector<Row> RowsSyumoku() {
    return {
        Text("事業種目", "事業内容", &BOPDATA::JigyouNaiyou, When::Kind0),
        Text("事業種目", "職業", &BOPDATA::Syokugyou, When::NotKind0),
    };
}

// No conditions on the rows: both layouts use them in a section that is itself limited to kind 0.
std::vector<Row> RowsDaihyouDenshi() {
    return {
        Post("代表者の郵便番号", "代表者郵便番号", &BOPDATA::DaiYuubin1, &BOPDATA::DaiYuubin2),
        Text("代表者の住所", "代表者所在地", &BOPDATA::DaiAddress),
        Tel("代表者の電話番号", "代表者電話番号", &BOPDATA::DaiTel1, &BOPDATA::DaiTel2, &BOPDATA::DaiTel3),
    };
}

// Copies the parts in the order given, which is the order on the list. An empty part adds nothing.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> rows;
    for (const std::vector<Row>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The kind itself is not among the rows of this layout, so a difference in kind alone lists
// nothing, although the platform's kind still chooses which rows are compared.
const std::vector<Section>& LayoutI4() {
    static const std::vector<Section> sections = {
        {kSectionJuusyo, When::Always, RowsJuusyo()},
        {kSectionSimei, When::Always,
         Join({RowsUserId(),
               {
                   Text("氏名ふりがな", "事業者名フリガナ", &BOPDATA::KomonsakiNameFurigana),
                   Text("氏名", "事業者名", &BOPDATA::KomonsakiName),
               },
               RowsDaihyouName(),
               {
                   Text("屋号ふりがな", "屋号・雅号フリガナ", &BOPDATA::YagoFurigana, When::NotKind0),
                   Text("屋号", "屋号・雅号", &BOPDATA::Yago, When::NotKind0),
               }})},
        {kSectionSyumoku, When::Always, RowsSyumoku()},
        {kSectionDaihyouDenshi, When::Kind0, RowsDaihyouDenshi()},
    };
    return sections;
}

// Unlike I4 it compares the kind and the code. The trade name rows ask for kind 1 exactly, where
// I4 takes every kind but 0.
const std::vector<Section>& LayoutI7() {
    static const std::vector<Section> sections = {
        {kSectionKihon,
         When::Always,
         {
             Text("事業者コード", "事業者コード", &BOPDATA::KomonsakiCode),
             Text("ふりがな", "事業者名フリガナ", &BOPDATA::KomonsakiNameFurigana),
             Text("事業者名", "事業者名", &BOPDATA::KomonsakiName),
             Kind("法人個人区分", "法人個人区分", Rule::KindText),
             HoujinBangou(When::Kind0),
             Text("屋号ふりがな", "屋号･雅号フリガナ", &BOPDATA::YagoFurigana, When::Kind1),
             Text("屋号", "屋号･雅号", &BOPDATA::Yago, When::Kind1),
             Text("メールアドレス", "メールアドレス", &BOPDATA::MailAddress, When::Kind1),
         }},
        {kSectionJuusyo, When::Always, RowsJuusyo()},
        {kSectionSimei, When::Always, Join({RowsUserId(), RowsDaihyouName()})},
        {kSectionSyumoku, When::Always, RowsSyumoku()},
        {kSectionDaihyouDenshi, When::Kind0, RowsDaihyouDenshi()},
    };
    return sections;
}

// One list for both R4 listing layouts. I7_R4 puts four more rows in front, changes one caption
// and compares the trade name for kind 1 only, while I4_R4 compares it for every kind. The closing
// user ID pair is split at kind 1, so a kind of 2 falls to HoujinUserId here, unlike in
// RowsUserId.
std::vector<Row> LayoutIR(bool i7) {
    When kind1Only = i7 ? When::Kind1 : When::Always;
    std::vector<Row> rows;
    if (i7) {
        // The personal number has its own rule because its text may be masked; for I4_R4 this
        // block is skipped and the list begins with the name.
        rows = {
            Kind("事業者法人個人区分", "法人個人区分", Rule::KindText),
            Text("事業者コード", "共通基本情報コード", &BOPDATA::KomonsakiCode),
            HoujinBangou(When::Kind0),
            {When::Kind1, "個人番号", "個人番号", Rule::KojinBangou, &BOPDATA::KojinBangou},
        };
    }
    return Join({rows,
                 {
                     Text("氏名", "共通基本情報名", &BOPDATA::KomonsakiName),
                     Text("氏名ふりがな", "共通基本情報フリガナ名", &BOPDATA::KomonsakiNameFurigana),
                     Post("郵便番号", "共通基本情報郵便番号", &BOPDATA::Yuubin1, &BOPDATA::Yuubin2),
                     Text("住所", "共通基本情報住所", &BOPDATA::Address),
                     Text("住所ふりがな", "共通基本情報住所フリガナ名", &BOPDATA::AddressFurigana),
                     Tel(i7 ? "電話番号(住所)" : "電話番号", "共通基本情報電話番号", &BOPDATA::Tel1, &BOPDATA::Tel2,
                         &BOPDATA::Tel3),
                     Text("屋号", "屋号", &BOPDATA::Yago, kind1Only),
                     Text("屋号ふりがな", "屋号フリガナ名", &BOPDATA::YagoFurigana, kind1Only),
                     Text("代表者の氏名", "代表者氏名", &BOPDATA::DaiSimei, When::Kind0),
                     Text("代表者の氏名ふりがな", "代表者フリガナ名", &BOPDATA::DaiSimeiFurigana, When::Kind0),
                     Text("代表者役職名", "代表者肩書名", &BOPDATA::DaiYakusyoku, When::Kind0),
                     Post("代表者の郵便番号", "代表者郵便番号", &BOPDATA::DaiYuubin1, &BOPDATA::DaiYuubin2,
                          When::Kind0),
                     Text("代表者の住所", "代表者住所１行目", &BOPDATA::DaiAddress, When::Kind0),
                     Tel("代表者の電話番号", "代表者電話番号", &BOPDATA::DaiTel1, &BOPDATA::DaiTel2,
                         &BOPDATA::DaiTel3, When::Kind0),
                     Text("利用者ID(eLTAX)", "地方税利用者ID", &BOPDATA::KojinUserId, When::Kind1),
                     Text("利用者ID(eLTAX)", "地方税利用者ID", &BOPDATA::HoujinUserId, When::NotKind1),
                 }});
}

// These two overloads let ListForOwn take either form of layout. The choice also sets the
// threshold: titled sections need a title and a changed row, a flat list just one row.
void Fill(LayoutWalk& walk, const std::vector<Section>& layout) { walk.Sections(layout); }
void Fill(LayoutWalk& walk, const std::vector<Row>& layout) { walk.Rows(layout); }

// E4 and E7: the own record, cut for the platform, is listed against the platform record,
// which takes over what is listed.
void ListForPlatform(CWqListItemControl& control, BOPDATA& platform, BOPDATA& own,
                     const std::vector<Section>& layout) {
    // Has to run before the walk, since the walk copies members as they are: an own name of 40
    // characters would otherwise reach the platform record beyond its 32.
    Normalise(own, kColE);
    control.ClearData();
    // The platform record is passed twice, as side A and as the condition record; this is what
    // makes a copied kind count for the sections that follow.
    LayoutWalk walk(control, platform, own, platform, true);
    walk.Heading(kSideMirte, kSideGenkaSystem, kListItemHeading);
    walk.Sections(layout);
}

// I4, I7 and the two R4 layouts: the platform record, cut for this side, is listed against
// the own record; nothing is copied.
template <class Layout>
void ListForOwn(CWqListItemControl& control, BOPDATA& own, BOPDATA& platform, Column column, const char* nameA,
                const char* nameB, const Layout& layout) {
    // Shortens the caller's platform record before the comparison, so that a text which is longer
    // only because the platform has more room does not count as a change.
    Normalise(platform, column);
    control.ClearData();
    // The platform's kind is the condition although it is side B. As nothing is copied, it stays
    // the same for the whole walk, and the own kind never chooses a row.
    LayoutWalk walk(control, own, platform, platform, false);
    walk.Heading(nameA, nameB, kListItemHeading);
    Fill(walk, layout);
}

}  // namespace

// The check stands inside the try block so that its exception also picks up the trace entry, and
// before the call because both pointers are dereferenced there. The text given to WQ_CATCH becomes
// the function name in that entry, so it has to follow a renaming of the method.
void CWqListItemControl::_SetListItemArrayE4() {
    WQ_TRY {
        CheckRecords();
        ListForPlatform(*this, *m_pPlatformData, *m_pOwnData, LayoutE(false));
    }
    WQ_CATCH("_SetListItemArrayE4()");
}

// Differs from E4 by the mail address row for individuals and by half-width middle dots in two
// captions.
void CWqListItemControl::_SetListItemArrayE7() {
    WQ_TRY {
        CheckRecords();
        ListForPlatform(*this, *m_pPlatformData, *m_pOwnData, LayoutE(true));
    }
    WQ_CATCH("_SetListItemArrayE7()");
}

// Does its steps here instead of through ListForPlatform, as it cuts the platform record, keeps
// the existing list and takes the own record for its conditions. With an own kind of 1 and a
// platform kind of 0 the individual's rows apply from the start.
void CWqListItemControl::SetListItemArrayER4() {
    WQ_TRY {
        CheckRecords();
        Normalise(*m_pPlatformData, kColER4);
        // No ClearData: this layout adds to whatever the list already holds.
        LayoutWalk walk(*this, *m_pPlatformData, *m_pOwnData, *m_pOwnData, true);
        // This layout's heading has always carried the kind of an ordinary line; kept, as
        // a change is told by the number of items, never by their kinds.
        walk.Heading(kSideKyoutuu, kSideGenka, kListItemDiffer);
        walk.Rows(LayoutER4());
    }
    WQ_CATCH("SetListItemArrayER4()");
}

// The own record goes in as side A, so an empty platform value is what keeps a row off the list.
void CWqListItemControl::_SetListItemArrayI4() {
    WQ_TRY {
        CheckRecords();
        ListForOwn(*this, *m_pOwnData, *m_pPlatformData, kColI4, kSideGenkaSystem, kSideMirte, LayoutI4());
    }
    WQ_CATCH("_SetListItemArrayI4()");
}

// Its column differs from that of I4 in one field: the mail address, which this layout compares,
// is cut to 50 bytes.
void CWqListItemControl::_SetListItemArrayI7() {
    WQ_TRY {
        CheckRecords();
        ListForOwn(*this, *m_pOwnData, *m_pPlatformData, kColI7, kSideGenkaSystem, kSideMirte, LayoutI7());
    }
    WQ_CATCH("_SetListItemArrayI7()");
}

// Passes a flat list of rows, so the list shows no section titles and a single changed row follows
// the heading directly.
void CWqListItemControl::SetListItemArrayI4_R4() {
    WQ_TRY {
        CheckRecords();
        ListForOwn(*this, *m_pOwnData, *m_pPlatformData, kColIR, kSideGenka, kSideKyoutuu, LayoutIR(false));
    }
    WQ_CATCH("SetListItemArrayI4_R4()");
}

// Uses the same column as I4_R4, although it has more rows: the code, the corporate number and the
// personal number are compared uncut.
void CWqListItemControl::SetListItemArrayI7_R4() {
    WQ_TRY {
        CheckRecords();
        ListForOwn(*this, *m_pOwnData, *m_pPlatformData, kColIR, kSideGenka, kSideKyoutuu, LayoutIR(true));
    }
    WQ_CATCH("SetListItemArrayI7_R4()");
}

}  // namespace wq
