// The asset-type table: records, the lump-sum type, the database reader and writer and
// the edits by code.
#include "data/CWQSisanSyurui.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/CWQDB.h"
#include "core/WqWriteRefusal.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CheckedColumnReader.h"
#include "data/UniqueCodeCheck.h"
#include "data/ColumnIO.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"

namespace wq {

namespace {

// Loads, edits and saves the asset types. Read passes each row through ReadRow, the data set's
// optional check and the code checks into the base class's array, keeps the lump-sum type in a
// member of its own, then remakes the lookups and sorts by code. The edits put codes in upper case
// and work on the array in memory; Write stores the array and then the lump-sum type through
// WriteRow. Read and Write throw when no database has been set, while the edits need none.
const char kTable[] = "WqSisanSyurui";
const char kReadMessage[] = "資産種類情報を読込んでいます。";
const char kWriteMessage[] = "資産種類情報を保存しています。";
// Looked for anywhere in a code, so it marks a row as the lump-sum type and is not an ordinary
// code.
const char kIkkatuCode[] = "##";
const char kIkkatuName[] = "一括償却";
const char kRecordWhere[] = "\n資産種類コード[%s]　名称[%s]";
const char kGenkaShoukyakuhi[] = "減価償却費";
const char kRuikeigaku[] = "減価償却累計額";
// Six digits, a point and two decimals: 9 bytes, which with the terminator fill the ratio room of
// 10.
const char kZeroRatio[] = "000000.00";
// A row whose selling-expense account is this takes the standard account names.
const char kStandardAccounts[] = "########";

// Rooms of the record's texts in CP932 bytes with the terminator.
constexpr int32_t kRatioRoom = 10;
// Leaves 8 bytes for the code, just enough for the eight marks of kStandardAccounts.
constexpr int32_t kAccountCodeRoom = 9;
// Leaves 24 bytes, or 12 double-byte characters.
constexpr int32_t kAccountNameRoom = 25;

constexpr int kFlags = 16;

// The sixteen flags in column order, of a record or of a record only read.
template <class Rec>
std::array<decltype(&std::declval<Rec&>().PRFlag1), kFlags> Flags(Rec& r) {
    // Position i belongs to column PRFlag(i+1), and both the reader and the writer rely on it;
    // swapping two entries would swap two columns. The pointers go into r and are valid only while
    // it lives.
    return {&r.PRFlag1, &r.PRFlag2,  &r.PRFlag3,  &r.PRFlag4,  &r.PRFlag5,  &r.PRFlag6,  &r.PRFlag7,  &r.PRFlag8,
            &r.PRFlag9, &r.PRFlag10, &r.PRFlag11, &r.PRFlag12, &r.PRFlag13, &r.PRFlag14, &r.PRFlag15, &r.PRFlag16};
}

// Index 0 gives PRFlag1 and index 15 gives PRFlag16.
std::string FlagColumn(int index) { return Format("PRFlag%d", index + 1); }

// A part is enough: "##" and "A##" both count.
bool IsIkkatuCode(const std::string& code) { return code.find(kIkkatuCode) != std::string::npos; }

// Sets all four names in either case, so names left from before cannot remain on a type that is
// not depreciable. The account codes are not touched.
void StandardAccountNames(SISANSYURUI& r, bool depreciable) {
    r.HanbaikanrihiName = r.SeizougenkaName = r.EigyougaihiyouName = depreciable ? kGenkaShoukyakuhi : "";
    r.KasikataName = depreciable ? kRuikeigaku : "";
}

}  // namespace

std::string CWQSisanSyurui::UpperCode(const std::string& code) {
    std::string s = code;
    for (char& c : s) {
        // Tests the ASCII range itself instead of using the locale: "ab1" becomes "AB1" and other
        // characters pass unchanged.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

CWQSisanSyurui::CWQSisanSyurui() { SetLimits(kTable, 20, 2, 4); }

// An exception leaving a destructor would end the program, so the error is shown here and goes no
// further.
CWQSisanSyurui::~CWQSisanSyurui() {
    try {
        ClearData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQSisanSyurui()");
        e.Show();
    }
}

// Pointers handed out earlier by GetIkkatuSisanSyurui are invalid after this, and it returns null
// until the next Read. The row check stays set.
void CWQSisanSyurui::ClearData() {
    WQ_TRY {
        CWQCodeData::ClearData();
        m_pIkkatuSisanSyurui.reset();
    }
    WQ_CATCH("ClearData()");
}

std::unique_ptr<SISANSYURUI> CWQSisanSyurui::MakeIkkatuSisanSyurui() {
    auto r = std::make_unique<SISANSYURUI>();
    r->NaibuCode = r->Code = kIkkatuCode;
    r->Name = kIkkatuName;
    // Tangible, and on the next line depreciable, by the codes of the item conversions.
    r->BunriuKubun = 1;
    r->Shoukyakukubun = 1;
    r->HanbaikanrihiBunsi = r->HanbaikanrihiBunbo = r->SeizougenkaBunsi = r->SeizougenkaBunbo = kZeroRatio;
    r->EigyougaihiyouBunsi = r->EigyougaihiyouBunbo = kZeroRatio;
    StandardAccountNames(*r, true);
    // The partner edition books depreciation to its chart of accounts.
    if (CVelkOEMInfo::GetOEMMode() == 2) {
        // Only the codes differ in this mode; the names set above stay.
        r->HanbaikanrihiCode = "528";
        r->SeizougenkaCode = "440";
        r->EigyougaihiyouCode = "611";
        r->KasikataCode = "169";
    }
    return r;
}

// Fills r from the row the reader stands on. The depreciation class must be read before the
// accounts, because the standard names depend on it.
void CWQSisanSyurui::ReadRow(CheckedColumnReader& reader, SISANSYURUI& r) {
    r.NaibuCode = reader.Text("SisanSyuruiNaibuCode");
    // Blanks that pad the column would make "10  " and "10" different codes in the lookups.
    r.Code = TrimRightBlanks(reader.Text("Code"));
    r.Name = reader.Text("Name");
    const auto flags = Flags(r);
    for (int i = 0; i < kFlags; ++i) *flags[static_cast<size_t>(i)] = reader.Byte(FlagColumn(i));
    // Not yet set (0), tangible, intangible, investment or deferred: the column's rule
    // refuses any other kind.
    r.BunriuKubun = reader.Byte("BunriuKubun");
    r.Shoukyakukubun = reader.Byte("Shoukyakukubun");
    r.ShoukyakuHouhou = reader.Byte("ShoukyakuHouhou");
    r.JhokyakuHouhou = reader.Byte("JhokyakuHouhou");
    r.ZanzonWariai = reader.Long("ZanzonWariai");
    r.KanouGendogaku = reader.Long("KanouGendogaku");
    r.ShoukyakuSisanSyurui = reader.Byte("ShoukyakuSisanSyurui");
    // Ratios are kept as texts of at most 9 bytes, not turned into numbers.
    r.SeizougenkaBunsi = reader.Text("SeizougenkaBunsi", kRatioRoom);
    r.SeizougenkaBunbo = reader.Text("SeizougenkaBunbo", kRatioRoom);
    r.HanbaikanrihiBunsi = reader.Text("HanbaikanrihiBunsi", kRatioRoom);
    r.HanbaikanrihiBunbo = reader.Text("HanbaikanrihiBunbo", kRatioRoom);
    r.EigyougaihiyouBunsi = reader.Text("EigyougaihiyouBunsi", kRatioRoom);
    r.EigyougaihiyouBunbo = reader.Text("EigyougaihiyouBunbo", kRatioRoom);
    r.SeibutuKubun = reader.Byte("SeibutuKubun");
    const std::string hanbaikanrihiCode = reader.Text("HanbaikanrihiCode", kAccountCodeRoom);
    // The mark stands for all four accounts: their codes are emptied, the names follow the class,
    // and the other account columns of the row are not read. Class 2, not depreciable, gets empty
    // names; any other class gets the standard ones.
    if (hanbaikanrihiCode == kStandardAccounts) {
        r.HanbaikanrihiCode = r.SeizougenkaCode = r.EigyougaihiyouCode = r.KasikataCode = "";
        StandardAccountNames(r, r.Shoukyakukubun != 2);
        return;
    }
    r.HanbaikanrihiCode = hanbaikanrihiCode;
    r.HanbaikanrihiName = reader.Text("HanbaikanrihiName", kAccountNameRoom);
    r.SeizougenkaCode = reader.Text("SeizougenkaCode", kAccountCodeRoom);
    r.SeizougenkaName = reader.Text("SeizougenkaName", kAccountNameRoom);
    r.EigyougaihiyouCode = reader.Text("EigyougaihiyouCode", kAccountCodeRoom);
    r.EigyougaihiyouName = reader.Text("EigyougaihiyouName", kAccountNameRoom);
    r.KasikataCode = reader.Text("KasikataCode", kAccountCodeRoom);
    r.KasikataName = reader.Text("KasikataName", kAccountNameRoom);
}

void CWQSisanSyurui::Read(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, kReadMessage);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        bool ikkatuRead = false;
        int32_t lastLength = -1;
        {
            DBRows rows;
            OpenTableRows(*GetDB(), rows, kTable, true);
            CheckedColumnReader reader(*GetDB(), kTable);
            UniqueCodeCheck codes;
            for (; !rows.AtEnd(); NextRow(*GetDB(), rows, kTable)) {
                // A new record for each row, since its ownership passes to the array or to the
                // lump-sum member.
                auto r = std::make_unique<SISANSYURUI>();
                InitStruct(r.get());
                reader.SetRow(rows.get());
                ReadRow(reader, *r);
                // Runs on the complete record before it is stored anywhere, and for the lump-sum
                // type too.
                if (m_RowCheck) m_RowCheck(reader, *r);
                if (IsIkkatuCode(r->Code)) {
                    // Never in the array or the maps: a later such row replaces an earlier one.
                    m_pIkkatuSisanSyurui = std::move(r);
                    // The member cannot tell this by itself: it may still hold the type of an
                    // earlier load, which must not stand in for this data set's own.
                    ikkatuRead = true;
                } else {
                    CheckCodeRead(reader, "Code", r->Code);
                    // The set lives for one load and is given only its ordinary rows, so records
                    // already in the table before are not compared.
                    codes.Check(reader, "Code", r->Code, r->Code);
                    // Counted in CP932 bytes, and taken before the record is moved away. The last
                    // ordinary row decides: after "01" and "0010" it is 4. The starting -1 means
                    // there was none, and the table then keeps its length.
                    lastLength = static_cast<int32_t>(Cp932Width(r->Code));
                    AppendRecord(std::move(r));
                }
                StepProgress(bar);
            }
        }
        if (!ikkatuRead) m_pIkkatuSisanSyurui = MakeIkkatuSisanSyurui();
        if (lastLength >= 0) SetCodeLength(lastLength);
        RemakeMapTable();
        SortGaibuCode();
    }
    WQ_CATCH("Read()");
}

// Writes the same columns ReadRow reads. A type loaded with the standard-accounts mark is stored
// with the names it was given, not with the mark. The caller opens the new row before and stores
// it after.
void CWQSisanSyurui::WriteRow(CVelkDBARecordset* rs, const SISANSYURUI& r, int32_t counter) {
    RowColumns row(*GetDB(), rs, kTable);
    row.Long("DataCounter", counter);
    row.Text("SisanSyuruiNaibuCode", r.NaibuCode);
    row.Text("Code", r.Code);
    row.Text("Name", r.Name);
    const auto flags = Flags(r);
    for (int i = 0; i < kFlags; ++i) row.Byte(FlagColumn(i), *flags[static_cast<size_t>(i)]);
    row.Byte("BunriuKubun", r.BunriuKubun);
    row.Byte("Shoukyakukubun", r.Shoukyakukubun);
    row.Byte("ShoukyakuHouhou", r.ShoukyakuHouhou);
    row.Byte("JhokyakuHouhou", r.JhokyakuHouhou);
    row.Long("ZanzonWariai", r.ZanzonWariai);
    row.Long("KanouGendogaku", r.KanouGendogaku);
    row.Byte("ShoukyakuSisanSyurui", r.ShoukyakuSisanSyurui);
    row.Text("SeizougenkaBunsi", r.SeizougenkaBunsi);
    row.Text("SeizougenkaBunbo", r.SeizougenkaBunbo);
    row.Text("HanbaikanrihiBunsi", r.HanbaikanrihiBunsi);
    row.Text("HanbaikanrihiBunbo", r.HanbaikanrihiBunbo);
    row.Text("EigyougaihiyouBunsi", r.EigyougaihiyouBunsi);
    row.Text("EigyougaihiyouBunbo", r.EigyougaihiyouBunbo);
    row.Byte("SeibutuKubun", r.SeibutuKubun);
    row.Text("HanbaikanrihiCode", r.HanbaikanrihiCode);
    row.Text("HanbaikanrihiName", r.HanbaikanrihiName);
    row.Text("SeizougenkaCode", r.SeizougenkaCode);
    row.Text("SeizougenkaName", r.SeizougenkaName);
    row.Text("EigyougaihiyouCode", r.EigyougaihiyouCode);
    row.Text("EigyougaihiyouName", r.EigyougaihiyouName);
    row.Text("KasikataCode", r.KasikataCode);
    row.Text("KasikataName", r.KasikataName);
    row.DataKey();
}

void CWQSisanSyurui::Write(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, kWriteMessage);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        DBRows rows;
        OpenTableForWrite(*GetDB(), rows, kTable);
        std::vector<const SISANSYURUI*> all;
        for (const auto& r : Records()) all.push_back(static_cast<const SISANSYURUI*>(r.get()));
        if (m_pIkkatuSisanSyurui) all.push_back(m_pIkkatuSisanSyurui.get());
        int32_t counter = 0;
        for (const SISANSYURUI* r : all) {
            // Caught for each record, so that the message can name the type that failed by code
            // and name.
            try {
                // Comes before AddNew, so a refused code does not start a row. The built lump-sum
                // code "##" has 2 bytes and fits the limits.
                CheckCodeToWrite(*r);
                rows.rows->AddNew();
                // Numbers from 0 in array order: with three types the lump-sum type gets 3.
                WriteRow(rows.get(), *r, counter++);
                StoreRow(rows, kTable);
            } catch (CWQException& e) {
                AddRecordWhere(e, Format(kRecordWhere, r->Code, r->Name));
                // Passes on the same exception, now with the record's details in it.
                throw;
            }
            StepProgress(bar);
        }
    }
    WQ_CATCH("Write()");
}

// A copy is a full save into the database set at the time of the call.
void CWQSisanSyurui::CopyData(CVelkWndProcessingMsg* progress) {
    WQ_TRY { Write(progress); }
    WQ_CATCH("CopyData()");
}

// Returns 1 when the type was added and 0 when it was not. Case does not tell codes apart: after
// "ab" is stored as "AB", "Ab" returns 0. The new type gets the next internal code; the sort by
// code that Read does is not repeated here.
int32_t CWQSisanSyurui::Insert(const std::string& code, const std::string& name) {
    WQ_TRY {
        const std::string upper = UpperCode(code);
        // A code outside the table's lengths would make the data set fail its next load.
        if (IsExist(upper) || !IsCodeInLimits(upper)) return 0;
        auto r = std::make_unique<SISANSYURUI>();
        InitStruct(r.get());
        r->NaibuCode = AddNaibuCD();
        r->Code = upper;
        r->Name = name;
        AppendRecord(std::move(r));
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Insert()");
}

// Asset-type codes are kept in upper case; the code table's own edits do the rest.
int32_t CWQSisanSyurui::Update(const std::string& oldCode, const std::string& newCode, const std::string& name) {
    // Both codes are converted, so going from "ab" to "AB" is only a change of name.
    return CWQCodeData::Update(UpperCode(oldCode), UpperCode(newCode), name);
}

int32_t CWQSisanSyurui::Delete(const std::string& code) { return CWQCodeData::Delete(UpperCode(code)); }

}  // namespace wq
