// The export object: building the lines and the texts of a line.
#include "export/CWQDataExport.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "text/Cp932.h"
#include "text/TrimRight.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/AmountText.h"
#include "records/CWQIkkatuGoukei.h"

namespace wq {

namespace {

// Every item the statement's consumers read, in registration order; the amounts and the
// title texts are flagged as such.
constexpr int32_t kPrintItems[] = {
    item::SisanMeiJyoudan,      item::SisanMei2,           item::SisanMeiGedan,
    item::SyutokuGengou,        item::SyutokuNengetu,      item::SuuryouTani,
    item::Suuryou,              item::TaiyouNensu,         item::SyoukyakuHouhou,
    item::SyoukyakuRitu,        item::KaiteiSyoukyakuRitu, item::KaiteiRituKakko,
    item::SyoukyakuKikan,       item::JigyouSenyuWariai,   item::SyutokuKingaku,
    item::SyoukyakuHosyougaku,  item::SyoukyakuKisoKingaku, item::FutuuSyoukyakuhi,
    item::KaiteiFutuuSyoukyakuhi, item::FutuuSyoukyakuhiKakko, item::SyoukyakuhiKei,
    item::WarimasiSyoukyakuhi,  item::HituyouKeihi,        item::MisyoukyakuZandaka,
    item::TekiyouJyoudan,       item::TekiyouGedan,        item::GoukeiTitle,
    item::TitleHeading,         item::GoukeiLabel,
};

// The result becomes the second argument of SetPRItem. An id missing from the switch is registered
// with 0 there, as KaiteiFutuuSyoukyakuhi and FutuuSyoukyakuhiKakko are.
bool IsKingakuItem(int32_t id) {
    switch (id) {
        case item::SyutokuKingaku:
        case item::SyoukyakuHosyougaku:
        case item::SyoukyakuKisoKingaku:
        case item::FutuuSyoukyakuhi:
        case item::SyoukyakuhiKei:
        case item::WarimasiSyoukyakuhi:
        case item::HituyouKeihi:
        case item::MisyoukyakuZandaka:
            return true;
        default:
            return false;
    }
}

bool IsTitleItem(int32_t id) { return id == item::GoukeiTitle || id == item::TitleHeading || id == item::GoukeiLabel; }

// An asset code takes 12 bytes of the name column, the split code the rest of 16.
constexpr size_t kCodeWidth = 12;
// The longest split code that still fits after a full code and a blank: 12 + 1 + 3 = 16 bytes.
constexpr size_t kShortBukatu = 3;

}  // namespace

CWQDataExport::CWQDataExport() : CWQDataExport(std::make_unique<CWQOutPutBaseB30>()) {}

// Takes ownership of the builder, which stays for the life of the object, while m_pOutPut is made
// anew by each build and holds just a raw pointer to it.
CWQDataExport::CWQDataExport(std::unique_ptr<CWQOutPutBaseB30> builder) : m_pBase(std::move(builder)) {}

// A destructor is noexcept by default, so an exception leaving it would end the program; a
// CWQException is therefore shown here.
CWQDataExport::~CWQDataExport() {
    try {
        DeleteData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQDataExport()");
        e.Show();
    }
}

void CWQDataExport::SetTarget(const std::string& path, const std::string& functionId) {
    m_OutputPath = path;
    m_FunctionId = functionId;
}

// SetData must come first. A failure after the container is made leaves m_pOutPut set, so callers
// must go by kNotBuilt and not by GetOutPut(). Exceptions other than CWQException pass through to
// the caller.
int32_t CWQDataExport::MakeOutPutData() {
    try {
        // Dropping the earlier container before the check means a run refused there leaves no old
        // lines for MakeTagData to write.
        DeleteData();
        if (m_pData == nullptr || m_pData->GetKanyosaki() == nullptr) {
            throw CreateException("[SetData()]関数が実行されていません。");
        }
        const KANYOSAKI& k = *m_pData->GetKanyosaki()->GetData();
        // The lump-sum totals may be absent. When present they receive the calculation date before
        // either MakeData call below.
        if (CWQIkkatuGoukei* ikkatu = m_pData->GetIkkatuGoukei()) ikkatu->SetKeisanSiteibi(&k.BepKeisanSiteibi);

        m_pOutPut = std::make_unique<CWQOutPutB30S3XXX>();
        m_pOutPut->SetData(m_pData);
        m_pOutPut->SetOutPutBase(m_pBase.get());
        m_pOutPut->SetDataOnly(1);
        for (int32_t id : kPrintItems) {
            // For example, SyutokuKingaku is registered with 1, 1, 1, 0, 1, GoukeiTitle with 0, 1,
            // 1, 1, 1 and Suuryou with 0, 1, 1, 0, 1.
            m_pOutPut->SetPRItem(id, IsKingakuItem(id) ? 1 : 0, 1, 1, IsTitleItem(id) ? 1 : 0, 1);
        }

        // The builder makes its data before the output object that was given it makes the lines;
        // keep this order.
        m_pBase->SetData(m_pData);
        m_pBase->MakeData();
        m_pOutPut->MakeData();
        // Counts lines of every GyouKubun, so it can exceed the number of SISAN elements, as
        // MakeTagData skips some kinds.
        return static_cast<int32_t>(m_pOutPut->GetLineArray().size());
    } catch (CWQException& e) {
        AddTrace(e, "MakeOutPutData()");
        e.Show();
        return kNotBuilt;
    }
}

// Does nothing when there is no container, so MakeOutPutData, MakeTagData and the destructor may
// each call it without asking. The builder is kept for the next build.
void CWQDataExport::DeleteData() {
    WQ_TRY {
        if (!m_pOutPut) return;
        m_pOutPut->ClearPrintData();
        m_pOutPut.reset();
    }
    WQ_CATCH("DeleteData()");
}

std::string CWQDataExport::GetItemString(int32_t id, const PRLINE* line) const {
    AmountTextBuffer buffer;
    // The copy is needed because the view may point into the local buffer, which ends with this
    // call.
    return std::string(GetItemText(id, line, buffer));
}

// KoumokuKubun decides which alternative of Value is read. std::get_if gives null when another
// alternative is held, so a mismatch yields an empty text, as a null pointer or an unknown id
// does.
std::string_view CWQDataExport::GetItemText(int32_t id, const PRLINE* line, AmountTextBuffer& buffer) const {
    if (line == nullptr || !line->ItemMap) return {};
    auto it = line->ItemMap->find(id);
    if (it == line->ItemMap->end()) return {};
    const PRITEM& p = it->second;
    switch (p.KoumokuKubun) {
        case KOUMOKU_TEXT:
            if (auto text = std::get_if<const std::string*>(&p.Value); text && *text) return **text;
            return {};
        case KOUMOKU_KINGAKU:
            if (auto amount = std::get_if<const double*>(&p.Value); amount && *amount) {
                // An infinite or NaN amount throws CWQException here, so callers must expect a
                // text lookup to fail.
                return AmountText(**amount, buffer);
            }
            return {};
        case KOUMOKU_INT:
            // "%d" of the number.
            if (auto number = std::get_if<const int32_t*>(&p.Value); number && *number) {
                // std::to_chars writes no terminating NUL; the length of the view comes from the
                // end pointer alone.
                const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), **number).ptr;
                return {buffer.data(), static_cast<size_t>(end - buffer.data())};
            }
            return {};
        // The text of such an item is kept in the line's TextMap under the same id, not in the
        // item's Value.
        case KOUMOKU_TEXTMAP: {
            if (!line->TextMap) return {};
            auto t = line->TextMap->find(id);
            return t == line->TextMap->end() ? std::string_view() : std::string_view(t->second);
        }
        default:
            return {};
    }
}

// The result is padded to width even when there is nothing to show: a null line, or a kind outside
// 1 to 4, gives blanks. MakeSisanMei relies on this to keep its second column in place. A negative
// width counts as 0.
std::string CWQDataExport::MakeNameString(int32_t kind, const PRLINE* line, int32_t width) {
    WQ_TRY {
        const SISANLINE* s = line != nullptr ? line->SisanData : nullptr;
        std::string text;
        if (s != nullptr) {
            switch (kind) {
                case 1:
                    text = s->SisanMeishou;
                    break;
                case 2:
                    text = s->Kouzou;
                    break;
                case 3:
                    text = s->Saimoku;
                    break;
                case 4:
                    // An empty split code and "00" both mean an undivided asset, shown by its code
                    // alone.
                    if (s->SisanBukatuCode.empty() || s->SisanBukatuCode == "00") {
                        // A 12-byte code with split code "01" takes 12 + 1 + 2 = 15 bytes. A
                        // 4-byte split code follows without a blank, since 17 bytes would lose its
                        // last one to the cut at 16.
                        text = s->SisanCode;
                    } else if (Cp932Width(s->SisanCode) == kCodeWidth && Cp932Width(s->SisanBukatuCode) <= kShortBukatu) {
                        // A full-width code still keeps one blank before a short split code.
                        text = s->SisanCode + " " + s->SisanBukatuCode;
                    } else {
                        text = Cp932PadRight(s->SisanCode, kCodeWidth) + s->SisanBukatuCode;
                    }
                    break;
                default:
                    break;
            }
        }
        const size_t room = width < 0 ? 0 : static_cast<size_t>(width);
        if (Cp932Width(text) > room) text = Cp932Cut(text, room);
        return Cp932PadRight(text, room);
    }
    WQ_CATCH("MakeNameString()");
}

// One name row alone, or the upper row that is the asset name over an empty or equal lower
// row, gets the whole width; two different rows share it.
std::string CWQDataExport::MakeSisanMei(const PRLINE* line) {
    // Needs the data set by SetData, as the name-row choices are read from its conditions.
    WQ_TRY {
        const KANYOSAKI& k = *m_pData->GetKanyosaki()->GetData();
        const int32_t upper = k.BepMeishouJyoudan;
        const int32_t lower = k.BepMeishouGedan;
        std::string text;
        if ((upper == 1 && (lower == 0 || lower == 1)) || (upper == 0 && lower == 1)) {
            // Reached by the choices (1, 0), (1, 1) and (0, 1), upper row first.
            text = MakeNameString(1, line, 32);
        } else if (upper == lower) {
            // Equal choices other than 1 are written once: (2, 2) gives the structure in 16 bytes,
            // and (0, 0) gives blanks that the trim below reduces to "".
            text = MakeNameString(upper, line, 16);
        } else {
            // With (2, 3) the detail starts after exactly 16 bytes, however short the structure
            // is. A 0 beside a kind other than 1 also comes here: (0, 2) keeps 16 leading blanks,
            // because only the right end is trimmed.
            text = MakeNameString(upper, line, 16) + MakeNameString(lower, line, 16);
        }
        // A name keeps a trailing vertical tab or form feed, as the file always had it.
        return TrimRightBlanks(text, " \t\r\n");
    }
    WQ_CATCH("MakeSisanMei()");
}

}  // namespace wq
