// The statement's container: the builder's lines, and their page layout.
#include "export/CWQOutPutB30S3XXX.h"

#include <algorithm>

#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/CWQOutPutBaseB30.h"

namespace wq {

namespace {

const char kGoukei[] = "合計";
const char kJyokyakuGoukei[] = "除却合計";
const char kKimatuGoukei[] = "期末合計";
const char kNoBase[] = "[SetOutPutBase()]関数が実行されていません。";

}  // namespace

void CWQOutPutB30S3XXX::MakeData() {
    WQ_TRY {
        ClearPrintData();
        if (m_pOutPutBase == nullptr) throw CreateException(kNoBase);
        const int32_t count = m_pOutPutBase->GetLineCount();
        _m_LineArray.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) _m_LineArray.push_back(m_pOutPutBase->GetLineDataPtr(i));
        if (_m_DataOnly == 1) return;

        AddSpacsLineData();
        AddSoukeiData();
        SiftChangePageFlag();
        ChangePage();
        if (m_LinesPerPage <= 0) return;
        // The last page is filled up, and a statement without lines still prints one page.
        const size_t perPage = static_cast<size_t>(m_LinesPerPage);
        if (_m_LineArray.empty()) _m_LineArray.push_back(NewSpaceLine());
        while (_m_LineArray.size() % perPage != 0) _m_LineArray.push_back(NewSpaceLine());
    }
    WQ_CATCH("MakeData()");
}

void CWQOutPutB30S3XXX::AddSpacsLineData() {
    WQ_TRY {
        auto first = std::find_if(_m_LineArray.begin(), _m_LineArray.end(), [](const PRLINE* l) {
            return l->GyouKubun == GYOU_IKKATUGOUKEI || l->GyouKubun == GYOU_SHOUGAKUGOUKEI;
        });
        if (first == _m_LineArray.end() || first == _m_LineArray.begin()) return;
        _m_LineArray.insert(first, NewSpaceLine());
    }
    WQ_CATCH("AddSpacsLineData()");
}

// With disposal totals split, the statement ends with the year-end total alone when
// nothing was disposed; otherwise with the whole, the disposed part and the year-end part.
void CWQOutPutB30S3XXX::AddSoukeiData() {
    WQ_TRY {
        auto* base = dynamic_cast<CWQOutPutBaseB30*>(m_pOutPutBase);
        if (_m_LineArray.empty() || base == nullptr || _m_Data == nullptr) return;
        const int32_t split = _m_Data->GetKanyosaki()->GetData()->BepSyukeiJyokyakuKubun;
        const bool disposed = base->GetJyokyakuGoukeiFlag() == 1;
        _m_LineArray.push_back(NewSpaceLine());
        auto add = [&](int32_t index, const char* label) {
            PRLINE* line = NewOwnLine(GYOU_GOUKEI);
            line->SoukeiFlag = 1;
            SISAN totals;
            base->GetGoukeiData(index, &totals);
            line->OwnSisan = std::make_unique<SISANLINE>(totals);
            line->SisanData = line->OwnSisan.get();
            line->TextMap = std::make_unique<PRTEXTMAP>();
            (*line->TextMap)[item::GoukeiLabel] = label;
            (*line->TextMap)[item::GoukeiTitle] = "";
            (*line->TextMap)[item::TitleHeading] = "";
            base->MakeLineData(line);
            _m_LineArray.push_back(line);
        };
        if (split != 1) {
            add(0, kGoukei);
            return;
        }
        if (disposed) add(0, kGoukei);
        if (disposed) add(1, kJyokyakuGoukei);
        if (!disposed || base->GetKimatuGoukeiFlag() == 1) add(2, kKimatuGoukei);
    }
    WQ_CATCH("AddSoukeiData()");
}

// A title asks for a new page before its group; the break is kept on the line before it,
// where the layout ends the page.
void CWQOutPutB30S3XXX::SiftChangePageFlag() {
    WQ_TRY {
        for (size_t i = 0; i < _m_LineArray.size(); ++i) {
            const bool next = i + 1 < _m_LineArray.size() && _m_LineArray[i + 1]->KaipageFlag == 1;
            _m_LineArray[i]->KaipageFlag = next ? 1 : 0;
        }
    }
    WQ_CATCH("SiftChangePageFlag()");
}

void CWQOutPutB30S3XXX::ChangePage() {
    WQ_TRY {
        if (m_LinesPerPage <= 0) return;
        const size_t perPage = static_cast<size_t>(m_LinesPerPage);
        std::vector<PRLINE*> laid;
        laid.reserve(_m_LineArray.size());
        for (PRLINE* line : _m_LineArray) {
            if (line->GyouKubun == GYOU_SPACE && laid.size() % perPage == 0) {
                FreeOwnLine(line);
                continue;
            }
            laid.push_back(line);
            if (line->KaipageFlag == 1) {
                while (laid.size() % perPage != 0) laid.push_back(NewSpaceLine());
            }
        }
        _m_LineArray = std::move(laid);
    }
    WQ_CATCH("ChangePage()");
}

}  // namespace wq
