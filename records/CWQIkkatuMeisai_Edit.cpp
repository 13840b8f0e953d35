// The lump-sum detail table's maintenance: lines added, recoded and removed by code,
// codes widened together with each line's copy of its code, and the lines written back
// to WqIkkatuMeisai through the reader's own column table. Code lengths count CP932 bytes.
#include "core/CWQDB.h"
#include "core/WqValueRefusal.h"
#include "core/WqWriteRefusal.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CWQBumon.h"
#include "data/CWQHonsiten.h"
#include "data/ColumnIO.h"
#include "records/AssetLinks.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/ColumnValueCheck.h"
#include "records/IkkatuMeisaiLinks.h"
#include "records/IkkatuRules.h"
#include "records/ReadShareChecks.h"

namespace wq {

namespace {

const char kWriteMessage[] = "一括明細情報を保存しています。";
const char kCodeTooLong[] = "一括償却資産のコード[%s]が長すぎます。%dバイト以内で入力してください。";
const char kRowWhere[] = "\n一括償却資産コード[%s]";

}  // namespace

void CWQIkkatuMeisai::CheckCodeRoom(const std::string& code) const {
    // The code column holds no more than the longest code: a longer one would come back
    // cut, and then no longer name its line.
    if (static_cast<int32_t>(Cp932Width(code)) > GetMaxCodeLength()) {
        throw CreateException(Format(kCodeTooLong, code, GetMaxCodeLength()));
    }
}

void CWQIkkatuMeisai::SetWidenedCode(CODEHEADER* record, const std::string& code) {
    record->Code = code;
    static_cast<Block*>(record)->DataRecord.SisanCode = code;
}

bool CWQIkkatuMeisai::WidenedCodeFits(int32_t width, int32_t added) const {
    return width + added <= GetMaxCodeLength();
}

int32_t CWQIkkatuMeisai::Insert(const std::string& code, const std::string&) {
    WQ_TRY {
        if (IsExist(code)) return 0;
        CheckCodeRoom(code);
        std::unique_ptr<Block> block = NewBlock();
        block->NaibuCode = AddSisanNaibuCD();
        block->Code = code;
        block->DataRecord.SisanCode = code;
        // A new line belongs to a totals row by date until it is carried in by counter.
        block->DataRecord.IkkatuGoukeiDataCounter = -1;
        AddBlock(std::move(block));
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Insert()");
}

int32_t CWQIkkatuMeisai::Update(const std::string& oldCode, const std::string& newCode, const std::string&) {
    WQ_TRY {
        if (!IsExist(oldCode)) return 0;
        if (newCode != oldCode && IsExist(newCode)) return 0;
        CheckCodeRoom(newCode);
        auto* block = static_cast<Block*>(GetDataPtr(oldCode));
        block->Code = newCode;
        // The copy follows the code, so the line never shows its old code anywhere.
        block->DataRecord.SisanCode = newCode;
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Update()");
}

int32_t CWQIkkatuMeisai::Delete(const std::string& code) {
    WQ_TRY {
        return EraseRecord(code);
    }
    WQ_CATCH("Delete()");
}

std::string CWQIkkatuMeisai::UserOf(const CODEHEADER& record, ColumnLink link) const {
    for (const auto& header : Records()) {
        IKKATUMEISAI& line = static_cast<Block*>(header.get())->DataRecord;
        if (LinksTo(line, link, record)) return Format(kRowWhere, header->Code).substr(1);
    }
    return std::string();
}

int32_t CWQIkkatuMeisai::ChangeCDLength(int32_t before, int32_t after, int32_t kind, int32_t position) {
    return CWQCodeData::ChangeCDLength(before, after, kind, position);
}

void CWQIkkatuMeisai::WriteRow(CVelkDBARecordset* rs, Block& block, int32_t counter) {
    RowColumns row(*GetDB(), rs, IkkatuMeisaiColumns().table);
    IKKATUMEISAI& r = block.DataRecord;
    CheckColumnValues(IkkatuMeisaiColumns(), r);
    // The load refuses a line of no list or of a negative cost; the save does not write one.
    if (const std::string why = IkkatuHousikiFault(r.ShoukyakuHousiki); !why.empty()) {
        throw WqStoreRefusal(IkkatuMeisaiColumns().table, "ShoukyakuHousiki", why);
    }
    CheckCostNotNegativeOnSave(IkkatuMeisaiColumns().table, r.Syutokukakaku);
    row.Long("DataCounter", counter);
    // Every column, the transfers too whatever IdouJissiFlag says: what the reader skips
    // for a line without transfers is still kept.
    for (const RecordColumn<IKKATUMEISAI>& c : IkkatuMeisaiColumns().columns) {
        switch (c.link) {
            case ColumnLink::None:
                if (c.column == "SisanCode") {
                    row.Text(c.column, block.Code);
                } else if (c.column == "IdouTukiKeijyou") {
                    row.Long(c.column, r.IdouTukiKeijyou);
                } else {
                    row.Column(c, r);
                }
                break;
            case ColumnLink::BlockNaibuCode:
                row.Text(c.column, block.NaibuCode);
                break;
            case ColumnLink::Honsiten:
            case ColumnLink::Bumon: {
                const FieldRef f = ViewOf(c, r);
                const std::string* code = *std::get_if<std::string*>(&f);
                const CODEHEADER* linked = GetIkkatuLink(r, c.link, code);
                // A line given its office or department by code alone finds it again by
                // that code.
                const CWQCodeData* table = c.link == ColumnLink::Honsiten ? static_cast<const CWQCodeData*>(m_pHonsiten)
                                                                          : static_cast<const CWQCodeData*>(m_pBumon);
                if (linked == nullptr && !code->empty() && table != nullptr && table->IsExist(*code)) {
                    linked = table->GetDataPtr(*code);
                }
                row.Text(c.column, linked ? linked->NaibuCode : std::string());
                break;
            }
            default:
                break;
        }
    }
    row.DataKey();
}

void CWQIkkatuMeisai::Write(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, kWriteMessage);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        const std::string& table = IkkatuMeisaiColumns().table;
        DBRows rows;
        OpenTableForWrite(*GetDB(), rows, table);
        int32_t counter = 0;
        for (const auto& header : Records()) {
            auto& block = *static_cast<Block*>(header.get());
            try {
                rows.rows->AddNew();
                WriteRow(rows.get(), block, counter++);
                StoreRow(rows, table);
            } catch (CWQException& e) {
                AddRecordWhere(e, Format(kRowWhere, block.Code));
                throw;
            }
            StepProgress(bar);
        }
    }
    WQ_CATCH("Write()");
}

}  // namespace wq
