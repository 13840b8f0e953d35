// The line builder's frame: the build steps, collection by output kind, line access, item
// registration and totals keys.
#include "export/CWQOutPutBase.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "core/ChunkedWork.h"
#include "core/CommonEra.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {

namespace {

const char kBadIndex[] = "指定のインデックスが不正です。";
const char kNullLine[] = "STRUCT PRLINE NULL POINTER ERROR";
const char kIndexOver[] = "INDEX SIZE OVER";
const char kNoData[] = "[SetData()]関数が実行されていません。";

}  // namespace

CWQOutPutBase::~CWQOutPutBase() {
    try {
        ClearData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQOutPutBase()");
        e.Show();
    }
}

KANYOSAKI& CWQOutPutBase::Kanyosaki() const {
    if (_m_Data == nullptr || _m_Data->GetKanyosaki() == nullptr) throw CreateException(kNoData);
    return *_m_Data->GetKanyosaki()->GetData();
}

std::unique_ptr<PRLINE> CWQOutPutBase::NewLine(int32_t type) {
    auto line = std::make_unique<PRLINE>();
    line->GyouKubun = type;
    return line;
}

void CWQOutPutBase::MakeData() {
    WQ_TRY {
        ClearData();
        SetCalcInfo();
        CollectLines();
        DataCut();
        DataSort();
        MakeLinesData();
        AddGoukeiData();
    }
    WQ_CATCH("MakeData()");
}

// With several threads the lines that stand alone are filled first, a line's error waiting
// for its turn: the first failing line in the statement's order stops the build, as the
// loop alone would stop it.
void CWQOutPutBase::MakeLinesData() {
    std::unordered_map<const PRLINE*, std::exception_ptr> filled;
    const int32_t threads = WorkThreadCount();
    const size_t count = _m_LineArray.size();
    if (threads > 1 && count > 1) {
        std::vector<std::exception_ptr> failed(count);
        std::vector<uint8_t> made(count, 0);
        ChunkedWork::Run(count, ChunkSizeFor(count, threads), threads, [&](int32_t, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                PRLINE* line = _m_LineArray[i].get();
                if (!LineStandsAlone(*line)) continue;
                made[i] = 1;
                try {
                    MakeLineData(line);
                } catch (...) {
                    // The later lines of the chunk are not needed: this error comes first.
                    failed[i] = std::current_exception();
                    return;
                }
            }
        });
        filled.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            if (made[i] != 0) filled.emplace(_m_LineArray[i].get(), failed[i]);
        }
    }
    // Builders may add lines while filling others, so the count is read every turn and a
    // line filled above is known by its address.
    for (int32_t i = 0; i < GetLineCount(); ++i) {
        PRLINE* line = _m_LineArray[static_cast<size_t>(i)].get();
        const auto done = filled.find(line);
        if (done == filled.end()) {
            MakeLineData(line);
        } else if (done->second) {
            std::rethrow_exception(done->second);
        }
    }
}

// Kind 3 yields the asset lines first and the lump-sum rows behind them; the sort relies
// on that order.
void CWQOutPutBase::CollectLines() {
    const int32_t kind = _m_OutPutKind;
    if (kind == 1 || kind == 3 || kind == 6) CollectSisan();
    if (kind == 2) {
        CollectIkkatuMeisai();
        CollectIkkatuGoukei(Kanyosaki().ShoukyakuHousiki, true);
    }
    if (kind == 3) {
        // The last row of each list holds the details tied to no year and is no
        // statement line.
        CollectIkkatuGoukei(1, false);
        CollectIkkatuGoukei(2, false);
    }
    if (kind == 5 || kind == 6) CollectShougakuSisan();
    if (kind == 7) CollectLeaseSisan();
}

// An asset-retirement obligation would get a second line of its own when the settings
// asked for obligation lines; the settings have no such switch, so it never does.
void CWQOutPutBase::CollectSisan() {
    CWQSisan* table = _m_Data->GetSisan();
    if (table == nullptr) return;
    const int32_t count = table->GetDataCount();
    _m_LineArray.reserve(_m_LineArray.size() + static_cast<size_t>(count));
    _m_SisanLines = decltype(_m_SisanLines)(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto* block = static_cast<SISANBLOCK<SISAN>*>(table->GetDataPtrFromIndex(i));
        auto line = NewLine(GYOU_SISAN);
        // The line takes its values once the asset is recalculated (KeepSisanLine).
        line->SisanRecord = block;
        line->SisanData = &_m_SisanLines[static_cast<size_t>(i)];
        _m_LineArray.push_back(std::move(line));
    }
}

void CWQOutPutBase::CollectIkkatuMeisai() {
    CWQIkkatuMeisai* table = _m_Data->GetIkkatuMeisai();
    if (table == nullptr) return;
    for (int32_t i = 0; i < table->GetDataCount(); ++i) {
        auto* block = static_cast<SISANBLOCK<IKKATUMEISAI>*>(table->GetDataPtrFromIndex(i));
        auto line = NewLine(GYOU_IKKATUMEISAI);
        line->IkkatuMeisaiRecord = block;
        line->OwnIkkatuMeisai = std::make_unique<IKKATUMEISAI>(block->DataRecord);
        line->IkkatuMeisaiData = line->OwnIkkatuMeisai.get();
        _m_LineArray.push_back(std::move(line));
    }
}

void CWQOutPutBase::CollectIkkatuGoukei(int32_t method, bool withSonota) {
    CWQIkkatuGoukei* table = _m_Data->GetIkkatuGoukei();
    if (table == nullptr) return;
    const int32_t last = table->GetDataMaxIndex(method);
    const int32_t end = withSonota ? last + 1 : last;
    for (int32_t i = 0; i < end; ++i) {
        IKKATUGOUKEI* row = table->GetDataPtrFromIndex(method, i);
        if (row == nullptr) continue;
        auto line = NewLine(GYOU_IKKATUGOUKEI);
        line->IkkatuGoukeiRecord = row;
        line->OwnIkkatuGoukei = std::make_unique<IKKATUGOUKEI>(*row);
        line->IkkatuGoukeiData = line->OwnIkkatuGoukei.get();
        _m_LineArray.push_back(std::move(line));
    }
}

void CWQOutPutBase::CollectShougakuSisan() {
    CWQShougakuSisan* table = _m_Data->GetShougakuSisan();
    if (table == nullptr) return;
    for (int32_t i = 0; i < table->GetDataCount(); ++i) {
        auto* block = static_cast<SISANBLOCK<SHOUGAKUSISAN>*>(table->GetDataPtrFromIndex(i));
        auto line = NewLine(GYOU_SHOUGAKU);
        line->ShougakuSisanRecord = block;
        line->OwnShougakuSisan = std::make_unique<SHOUGAKUSISAN>(block->DataRecord);
        line->ShougakuSisanData = line->OwnShougakuSisan.get();
        _m_LineArray.push_back(std::move(line));
    }
}

void CWQOutPutBase::CollectLeaseSisan() {
    CWQLeaseSisan* table = _m_Data->GetLeaseSisan();
    if (table == nullptr) return;
    for (int32_t i = 0; i < table->GetDataCount(); ++i) {
        auto* block = static_cast<SISANBLOCK<LEASESISAN>*>(table->GetDataPtrFromIndex(i));
        auto line = NewLine(GYOU_LEASE);
        line->LeaseSisanRecord = block;
        line->OwnLeaseSisan = std::make_unique<LEASESISAN>(block->DataRecord);
        line->LeaseSisanData = line->OwnLeaseSisan.get();
        _m_LineArray.push_back(std::move(line));
    }
}

PRLINE* CWQOutPutBase::GetLineDataPtr(int32_t index) const {
    WQ_TRY {
        if (index < 0) throw std::invalid_argument("CWQOutPutBase::GetLineDataPtr: negative index");
        if (index >= GetLineCount()) throw CreateException(kBadIndex);
        return _m_LineArray[static_cast<size_t>(index)].get();
    }
    WQ_CATCH("GetLineDataPtr()");
}

void CWQOutPutBase::ClearData() {
    WQ_TRY {
        for (auto& line : _m_LineArray) ClearData(line.get());
        _m_LineArray.clear();
        _m_SisanLines = {};
        _m_GoukeiArray.clear();
        _m_GoukeiMap.clear();
    }
    WQ_CATCH("ClearData()");
}

void CWQOutPutBase::ClearData(PRLINE* line) {
    WQ_TRY {
        if (line == nullptr) return;
        *line = PRLINE{};
    }
    WQ_CATCH("ClearData()");
}

PRITEM& CWQOutPutBase::NewItem(PRLINE* line, int32_t id, int32_t kind) {
    if (line == nullptr) throw CreateException(kNullLine);
    if (!line->ItemMap) line->ItemMap = std::make_unique<PRITEMMAP>();
    PRITEM& entry = (*line->ItemMap)[id];
    entry = PRITEM{kind, id, {}};
    return entry;
}

void CWQOutPutBase::MakePRItem(PRLINE* line, int32_t id, const std::string* text) {
    WQ_TRY { NewItem(line, id, KOUMOKU_TEXT).Value = text; }
    WQ_CATCH("MakePRItem()");
}

void CWQOutPutBase::MakePRItem(PRLINE* line, int32_t id, const double* amount) {
    WQ_TRY { NewItem(line, id, KOUMOKU_KINGAKU).Value = amount; }
    WQ_CATCH("MakePRItem()");
}

void CWQOutPutBase::MakePRItem(PRLINE* line, int32_t id, const int32_t* number) {
    WQ_TRY { NewItem(line, id, KOUMOKU_INT).Value = number; }
    WQ_CATCH("MakePRItem()");
}

void CWQOutPutBase::MakePRItem(PRLINE* line, int32_t id, int32_t kind) {
    WQ_TRY { NewItem(line, id, kind); }
    WQ_CATCH("MakePRItem()");
}

void CWQOutPutBase::MakePRText(PRLINE* line, int32_t id, const std::string& text) {
    WQ_TRY {
        if (line == nullptr) throw CreateException(kNullLine);
        if (!line->TextMap) line->TextMap = std::make_unique<PRTEXTMAP>();
        (*line->TextMap)[id] = text;
        NewItem(line, id, KOUMOKU_TEXTMAP);
    }
    WQ_CATCH("MakePRItem()");
}

void CWQOutPutBase::SetGoukeiKey(PRLINE* line, int32_t index, const std::string& key) {
    WQ_TRY {
        if (line == nullptr) throw CreateException(kNullLine);
        if (index < 0) throw std::invalid_argument("CWQOutPutBase::SetGoukeiKey: negative index");
        if (index >= 4) throw CreateException(kIndexOver);
        if (!line->GoukeiKey) line->GoukeiKey = std::make_unique<PRGOUKEIKEY>();
        (*line->GoukeiKey)[static_cast<size_t>(index)] = key;
    }
    WQ_CATCH("SetGoukeiKey()");
}

namespace {

// An asset written off in place and later finally disposed counts as disposed from the
// earlier of the two dates.
template <class Data>
int32_t Jyokyakuzumi(int32_t date, const Data* data) {
    if (data->JyokyakuKubun == 1 && date >= data->JyokyakuNengappi.ymd) return 1;
    if (data->YuushiUmn != 1) return 0;
    if (data->YuushiShobunUmn != 1) return date >= data->YuushiJyokyaku.ymd ? 1 : 0;
    return date >= data->YuushiShobun.ymd || date >= data->YuushiJyokyaku.ymd ? 1 : 0;
}

}  // namespace

int32_t CWQOutPutBase::IsJyokyakuZumi(int32_t date, const SISAN* data) const { return Jyokyakuzumi(date, data); }

int32_t CWQOutPutBase::IsJyokyakuZumi(int32_t date, const SISANLINE* data) const { return Jyokyakuzumi(date, data); }

bool CWQOutPutBase::HasSisanLinePlace(const PRLINE* line) const {
    const std::less<const SISANLINE*> before;
    const SISANLINE* place = line->SisanData;
    return place != nullptr && !_m_SisanLines.empty() && !before(place, _m_SisanLines.data()) &&
           before(place, _m_SisanLines.data() + _m_SisanLines.size());
}

// The disposal's kind first: the engine settles a missing disposal method and the in-place
// disposal date while answering, and the line keeps the settled values. A line collected
// here fills its place in the block; any other gets a copy of its own.
void CWQOutPutBase::KeepSisanLine(PRLINE* line, SISAN* calculated) {
    const int32_t jyokyaku = _m_SisanCalc.GetJyokyakuKubun(calculated);
    const int32_t kintou = _m_SisanCalc.IsKintouShoukyaku5Nen(calculated);
    const int32_t syutoku = _m_SisanCalc.GetDataKubunSyutoku(calculated);
    if (!HasSisanLinePlace(line)) {
        line->OwnSisan = std::make_unique<SISANLINE>();
        line->SisanData = line->OwnSisan.get();
    }
    SISANLINE* kept = line->SisanData;
    kept->Assign(*calculated);
    kept->JyokyakuKubunCalc = jyokyaku;
    kept->KintouShoukyaku5Nen = kintou;
    kept->DataKubunSyutoku = syutoku;
}

GOUKEIBLOCK* CWQOutPutBase::FindGoukei(const std::string& key) const {
    auto it = _m_GoukeiMap.find(key);
    return it == _m_GoukeiMap.end() ? nullptr : it->second.get();
}

std::string CWQOutPutBase::GetWarekiText(const YMDDATA& date) const {
    std::string text;
    if (date.year == 0) {
        text = "   ";
    } else {
        text = date.era < 1 ? std::string("  ") : GetEraString(date.era, kEraShortName);
        text += Format("%2d", date.year);
    }
    text += date.month == 0 ? std::string("   ") : Format(".%2d", date.month);
    text += date.day == 0 ? std::string("   ") : Format(".%2d", date.day);
    return text;
}

}  // namespace wq
