// The lump-sum totals: lists by accounting method and their order.
#include "records/CWQIkkatuGoukei.h"

#include <utility>

#include "calc/SisanRules.h"

namespace wq {

namespace {

// Whether row b moves in front of its predecessor a. Rows equal in all three keys move
// too, so the sort turns their order round; reports rely on that order.
bool MovesInFront(const IKKATUGOUKEI& a, const IKKATUGOUKEI& b) {
    if (a.SonotaKubun == 1) return true;
    if (b.SonotaKubun == 1) return false;
    if (a.NendoFrom.ymd != b.NendoFrom.ymd) return a.NendoFrom.ymd < b.NendoFrom.ymd;
    if (a.KisyuchoubokakakuInputKubun != b.KisyuchoubokakakuInputKubun) {
        return a.KisyuchoubokakakuInputKubun > b.KisyuchoubokakakuInputKubun;
    }
    return a.DataCounter <= b.DataCounter;
}

}  // namespace

const CWQIkkatuGoukei::List* CWQIkkatuGoukei::ListOf(int32_t method) const {
    if (method == sisan::kIkkatuKeiri) return &m_Lists[0];
    if (method == sisan::kIkkatuChousei) return &m_Lists[1];
    return nullptr;
}

CWQIkkatuGoukei::List* CWQIkkatuGoukei::ListOf(int32_t method) {
    return const_cast<List*>(static_cast<const CWQIkkatuGoukei*>(this)->ListOf(method));
}

void CWQIkkatuGoukei::ClearData() {
    for (auto& list : m_Lists) list.clear();
}

int32_t CWQIkkatuGoukei::GetDataMaxIndex(int32_t method) const {
    const List* list = ListOf(method);
    return list ? static_cast<int32_t>(list->size()) - 1 : -1;
}

IKKATUGOUKEI* CWQIkkatuGoukei::GetDataPtrFromIndex(int32_t method, int32_t index) const {
    const List* list = ListOf(method);
    if (list == nullptr || index < 0 || index >= static_cast<int32_t>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index)].get();
}

IKKATUGOUKEI* CWQIkkatuGoukei::AppendRow(std::unique_ptr<IKKATUGOUKEI> row) {
    List& list = row->ShoukyakuHousiki == sisan::kIkkatuKeiri ? m_Lists[0] : m_Lists[1];
    list.push_back(std::move(row));
    return list.back().get();
}

void CWQIkkatuGoukei::DataSort(int32_t method) {
    List* list = ListOf(method);
    if (list == nullptr) return;
    for (size_t i = 1; i < list->size(); ++i) {
        for (size_t j = i; j > 0 && MovesInFront(*(*list)[j - 1], *(*list)[j]); --j) {
            std::swap((*list)[j - 1], (*list)[j]);
        }
    }
}

}  // namespace wq
