// The asset-type table and the default lists of the registry: one list per business
// kind, an entry per type under "#0001", "#0002" ... with its values.
#include <string>

#include "core/CWQSettings.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CWQSisanSyurui.h"

namespace wq {

namespace {

// Moves the asset-type table to and from the default list that the registry keeps for a business
// kind. RoadDefault fills the table through RoadDefaultList and, if that throws, puts the built-in
// list in place before passing the error on; SetDefault replaces the stored list with the table.
// ReadEntry and WriteEntry are tied by the value names, so a name changed in one must change in
// the other. The lump-sum type lives outside the record array in m_pIkkatuSisanSyurui, is known by
// "##" in its code, and is written after the other types.
const char kHoujinList[] = "Environment\\SisanSyurui\\Houjin";
const char kKojinList[] = "Environment\\SisanSyurui\\Kojin";
// The tab belongs to the value's name: every reader and writer of the lists uses it.
const char kSyoukyakuKubun[] = "SyoukyakuKubun\t";

// Kind 1 gives the Houjin list; every other number, not only 2, gives the Kojin list.
std::string ListSection(int32_t kind) { return kind == 1 ? kHoujinList : kKojinList; }

// Entries are numbered from 1 with four digits: kind 2 and number 2 give
// "Environment\SisanSyurui\Kojin\#0002".
std::string EntrySection(int32_t kind, uint32_t number) { return ListSection(kind) + Format("\\#%04d", number); }

// The value starts at 0, so the result is defined even where GetValue stores nothing.
uint32_t Dword(CWQRegist& regist, const std::string& section, const char* name) {
    uint32_t value = 0;
    regist.GetValue(section, &value, name);
    return value;
}

// A text value cut to the record's room (bytes without the terminator).
std::string Text(CWQRegist& regist, const std::string& section, const char* name, size_t room) {
    std::string value;
    regist.GetValue(section, &value, name);
    return Cp932Cut(value, room);
}

// Reverses the cast in WriteEntry: a field of -1 is stored as 0xFFFFFFFF and comes back as -1.
int32_t Int(uint32_t value) { return static_cast<int32_t>(value); }

}  // namespace

// Leaves Code, Name and NaibuCode alone. The caller has to read the code first, since it decides
// which record is to be filled.
void CWQSisanSyurui::ReadEntry(CWQRegist& regist, const std::string& section, SISANSYURUI& r) {
    r.BunriuKubun = Int(Dword(regist, section, "SisanBunruiKubun"));
    r.Shoukyakukubun = Int(Dword(regist, section, kSyoukyakuKubun));
    r.ShoukyakuHouhou = Int(Dword(regist, section, "SyoukyakuHouhou"));
    r.JhokyakuHouhou = Int(Dword(regist, section, "JokyakuHouhou"));
    r.ZanzonWariai = Int(Dword(regist, section, "ZanzonWariai"));
    r.KanouGendogaku = Int(Dword(regist, section, "GendoWariai"));
    r.ShoukyakuSisanSyurui = Int(Dword(regist, section, "SinkokuSyurui"));
    // The shares are kept as texts, and 9 bytes are just enough for one such as "000100.00".
    r.HanbaikanrihiBunsi = Text(regist, section, "HanbaikanrihiNum", 9);
    r.HanbaikanrihiBunbo = Text(regist, section, "HanbaikanrihiDen", 9);
    r.SeizougenkaBunsi = Text(regist, section, "SeizougenkaNum", 9);
    r.SeizougenkaBunbo = Text(regist, section, "SeizougenkaDen", 9);
    r.EigyougaihiyouBunsi = Text(regist, section, "EigyougaihiyouNum", 9);
    r.EigyougaihiyouBunbo = Text(regist, section, "EigyougaihiyouDen", 9);
    r.SeibutuKubun = Int(Dword(regist, section, "SeibutuKubun"));
    // Account codes have room for 8 bytes and account names for 24, which is 12 double-byte
    // characters.
    r.HanbaikanrihiCode = Text(regist, section, "HanbaikanrihiKarikatakanzyoukamokuCode", 8);
    r.HanbaikanrihiName = Text(regist, section, "HanbaikanrihiKarikatakanzyoukamokuName", 24);
    r.SeizougenkaCode = Text(regist, section, "SeizougenkaKarikatakanzyoukamokuCode", 8);
    r.SeizougenkaName = Text(regist, section, "SeizougenkaKarikatakanzyoukamokuName", 24);
    r.EigyougaihiyouCode = Text(regist, section, "EigyougaihiyouKarikatakanzyoukamokuCode", 8);
    r.EigyougaihiyouName = Text(regist, section, "EigyougaihiyouKarikatakanzyoukamokuName", 24);
    r.KasikataCode = Text(regist, section, "KasikatakanzyoukamokuCode", 8);
    r.KasikataName = Text(regist, section, "KasikatakanzyoukamokuName", 24);
}

// Stores the code and name as well, so that an entry is complete without the table. NaibuCode is
// not stored: on loading, Insert makes an ordinary record anew, and the lump-sum type gets "##".
void CWQSisanSyurui::WriteEntry(CWQRegist& regist, const std::string& section, const SISANSYURUI& r) {
    auto dword = [&](int32_t value, const char* name) { regist.SetValue(section, static_cast<uint32_t>(value), name); };
    regist.SetValue(section, r.Code, "Code");
    regist.SetValue(section, r.Name, "Name");
    dword(r.BunriuKubun, "SisanBunruiKubun");
    dword(r.Shoukyakukubun, kSyoukyakuKubun);
    dword(r.ShoukyakuHouhou, "SyoukyakuHouhou");
    dword(r.JhokyakuHouhou, "JokyakuHouhou");
    dword(r.ZanzonWariai, "ZanzonWariai");
    dword(r.KanouGendogaku, "GendoWariai");
    dword(r.ShoukyakuSisanSyurui, "SinkokuSyurui");
    regist.SetValue(section, r.HanbaikanrihiBunsi, "HanbaikanrihiNum");
    regist.SetValue(section, r.HanbaikanrihiBunbo, "HanbaikanrihiDen");
    regist.SetValue(section, r.SeizougenkaBunsi, "SeizougenkaNum");
    regist.SetValue(section, r.SeizougenkaBunbo, "SeizougenkaDen");
    regist.SetValue(section, r.EigyougaihiyouBunsi, "EigyougaihiyouNum");
    regist.SetValue(section, r.EigyougaihiyouBunbo, "EigyougaihiyouDen");
    dword(r.SeibutuKubun, "SeibutuKubun");
    regist.SetValue(section, r.HanbaikanrihiCode, "HanbaikanrihiKarikatakanzyoukamokuCode");
    regist.SetValue(section, r.HanbaikanrihiName, "HanbaikanrihiKarikatakanzyoukamokuName");
    regist.SetValue(section, r.SeizougenkaCode, "SeizougenkaKarikatakanzyoukamokuCode");
    regist.SetValue(section, r.SeizougenkaName, "SeizougenkaKarikatakanzyoukamokuName");
    regist.SetValue(section, r.EigyougaihiyouCode, "EigyougaihiyouKarikatakanzyoukamokuCode");
    regist.SetValue(section, r.EigyougaihiyouName, "EigyougaihiyouKarikatakanzyoukamokuName");
    regist.SetValue(section, r.KasikataCode, "KasikatakanzyoukamokuCode");
    regist.SetValue(section, r.KasikataName, "KasikatakanzyoukamokuName");
}

// Adds the list's types to whatever the table already holds, without clearing it first, and
// returns the code length taken from "Digit". An error part of the way through leaves the types
// inserted so far in the table.
int32_t CWQSisanSyurui::RoadDefaultList(int32_t kind) {
    CWQSettings settings(0);
    CWQRegist& regist = settings.Registry();
    const std::string list = ListSection(kind);
    const uint32_t number = Dword(regist, list, "Number");
    const int32_t digit = Int(Dword(regist, list, "Digit"));
    SetCodeLength(digit);
    // The count includes the lump-sum entry: two ordinary types and the lump-sum type make 3. A
    // count of 0 reads no entry.
    for (uint32_t i = 1; i <= number; ++i) {
        const std::string section = EntrySection(kind, i);
        const std::string code = Text(regist, section, "Code", 255);
        const std::string name = Text(regist, section, "Name", 255);
        // An entry the count promises but the list lacks means the list is damaged; it
        // also keeps an absurd count from running on through missing entries.
        if (code.empty()) throw CreateException(Format("SISANSYURUI DEFAULT ENTRY ERROR [%s]", section));
        SISANSYURUI* r = nullptr;
        // "##" anywhere in the code marks the lump-sum type, so "A##" is one too.
        if (code.find("##") == std::string::npos) {
            Insert(code, name);
            // Insert keeps the code in upper case: the entry is found under that.
            r = GetSisanSyuruiData(UpperCode(code));
        } else {
            // The table owns this record and r only points to it. A second lump-sum entry in the
            // list replaces the first.
            m_pIkkatuSisanSyurui = std::make_unique<SISANSYURUI>();
            r = m_pIkkatuSisanSyurui.get();
            InitStruct(r);
            // The internal code is the plain "##" even when the visible code is longer, such as
            // "A##".
            r->NaibuCode = "##";
            r->Code = code;
            r->Name = name;
        }
        ReadEntry(regist, section, *r);
    }
    // The entries need not be stored in code order, so the table is sorted once after the last of
    // them.
    SortGaibuCode();
    return digit;
}

// The inner try does the repair while the error is still on its way out, before WQ_CATCH deals
// with it. The caller gets the exception even though the list has been replaced, and the new list
// serves the next call, not this one.
int32_t CWQSisanSyurui::RoadDefault(int32_t kind) {
    WQ_TRY {
        try {
            return RoadDefaultList(kind);
        } catch (CWQException&) {
            // A list that cannot be used is replaced by the built-in one, so the next
            // new data set starts from something sound.
            CWQSettings settings(1);
            CWQRegist& regist = settings.Registry();
            // Deleted first, so that no entry of the unusable list is left among the built-in
            // ones.
            regist.DeleteSisanSyurui(kind);
            regist.OriginalDefault(kind);
            // Passes on the error that made the list unusable. An exception of another type does
            // not enter this handler and leaves the stored list as it is.
            throw;
        }
    }
    WQ_CATCH("RoadDefault()");
}

// Deletes the kind's list and writes the records in table order from "#0001", then the lump-sum
// type, then the count and code length. A table with neither records nor a lump-sum type returns
// before the delete, so the stored list survives. Without a lump-sum type, SisanSyuruiAdd2 adds
// that entry and raises the count, from 1 to 2 for a table of one type; it has to come after
// "Number" is written, or the lower count would overwrite the raised one.
void CWQSisanSyurui::SetDefault(int32_t kind) {
    WQ_TRY {
        if (GetDataCount() == 0 && !m_pIkkatuSisanSyurui) return;
        CWQSettings settings(0);
        CWQRegist& regist = settings.Registry();
        regist.DeleteSisanSyurui(kind);
        uint32_t number = 0;
        for (const auto& r : Records())
            WriteEntry(regist, EntrySection(kind, ++number), static_cast<const SISANSYURUI&>(*r));
        if (m_pIkkatuSisanSyurui) WriteEntry(regist, EntrySection(kind, ++number), *m_pIkkatuSisanSyurui);
        regist.SetValue(ListSection(kind), number, "Number");
        regist.SetValue(ListSection(kind), static_cast<uint32_t>(GetCodeLength()), "Digit");
        if (!m_pIkkatuSisanSyurui) regist.SisanSyuruiAdd2(kind, 1);
    }
    WQ_CATCH("SetDefault()");
}

}  // namespace wq
