// The order of the asset lines: by asset code or acquisition date, grouped by asset type
// first when the statement groups by type. Codes compare in CP932 byte order, dates as
// YYYYMMDD numbers; equal lines keep the order they were collected in.
#include "export/CWQOutPutBaseB30.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "text/Cp932.h"
#include "model/KANYOSAKI.h"

namespace wq {

namespace {

const char kBadSyuukeiSettei[] = "集計条件の設定が不正です。";
const char kBadSortKubun[] = "[SISAN_SORT_KUBUN]の内容が不正です。";

}  // namespace

int32_t CWQOutPutBaseB30::DataSort() {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        int32_t mode = 0;
        if (k.BepSyuukeiKubun1 == 0) {
            if (k.BepSyuturyokujyun == 1) mode = 1;
            if (k.BepSyuturyokujyun == 2) mode = 2;
        } else if (k.BepSyuukeiKubun1 == 1) {
            if (k.BepSyuturyokujyun == 1) mode = 3;
            if (k.BepSyuturyokujyun == 2) mode = 4;
        } else {
            throw CreateException(kBadSyuukeiSettei);
        }
        if (mode == 0) return 0;
        return _Sort(mode, k.BepSyutuYmdSort);
    }
    WQ_CATCH("DataSort()");
}

// The type is the grouping key the selection wrote: the type's code, or the mark of an
// asset without a type record, which then sorts as a group of its own.
CWQOutPutBaseB30::SortKey CWQOutPutBaseB30::MakeSortKey(const PRLINE* line) const {
    SortKey key;
    const SISANLINE* data = line->SisanData;
    if (line->SisanRecord != nullptr) {
        key.code = line->SisanRecord->Code;
    } else if (data != nullptr) {
        key.code = data->SisanCode + data->SisanBukatuCode;
    }
    if (data != nullptr) {
        key.type = data->SisanSyuruiRecord != nullptr ? data->SisanSyuruiRecord->Code : data->SyuukeiKey1;
        key.date = data->SyutokuNengappi.ymd;
    }
    return key;
}

// 1 when the line of key a must come after the line of key b.
int32_t CWQOutPutBaseB30::CompareKeys(const SortKey& a, const SortKey& b, int32_t mode, int32_t descending) const {
    auto byCode = [&] { return Cp932Compare(a.code, b.code) > 0 ? 1 : 0; };
    auto byDate = [&] {
        if (a.date == b.date) return byCode();
        if (descending == 1) return a.date < b.date ? 1 : 0;
        return a.date > b.date ? 1 : 0;
    };
    switch (mode) {
        case 1:
            return byCode();
        case 2:
            return byDate();
        case 3:
        case 4: {
            const int c = Cp932Compare(a.type, b.type);
            if (c != 0) return c > 0 ? 1 : 0;
            return mode == 3 ? byCode() : byDate();
        }
        default:
            throw CreateException(kBadSortKubun);
    }
}

// Stable, so the result is that of moving each line back past every line it must follow
// and no further.
int32_t CWQOutPutBaseB30::_Sort(int32_t mode, int32_t descending) {
    WQ_TRY {
        if (mode < 1 || mode > 4) throw CreateException(kBadSortKubun);
        const size_t others = static_cast<size_t>(std::count_if(
            _m_LineArray.begin(), _m_LineArray.end(), [](const auto& l) { return l->GyouKubun != GYOU_SISAN; }));
        const size_t n = _m_LineArray.size() - others;
        std::vector<SortKey> keys(n);
        for (size_t i = 0; i < n; ++i) keys[i] = MakeSortKey(_m_LineArray[i].get());
        std::vector<size_t> order(n);
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
            return CompareKeys(keys[y], keys[x], mode, descending) == 1;
        });
        std::vector<std::unique_ptr<PRLINE>> sorted;
        sorted.reserve(n);
        for (size_t i : order) sorted.push_back(std::move(_m_LineArray[i]));
        std::move(sorted.begin(), sorted.end(), _m_LineArray.begin());
        return 1;
    }
    WQ_CATCH("_Sort()");
}

int32_t CWQOutPutBaseB30::_SortCompara(int32_t i, int32_t j, int32_t mode, int32_t descending) {
    WQ_TRY {
        switch (mode) {
            case 1:
                return _SortComparaCase1(i, j);
            case 2:
                return _SortComparaCase2(i, j, descending);
            case 3:
                return _SortComparaCase3(i, j);
            case 4:
                return _SortComparaCase4(i, j, descending);
            default:
                throw CreateException(kBadSortKubun);
        }
    }
    WQ_CATCH("_SortCompara()");
}

int32_t CWQOutPutBaseB30::_SortComparaCase1(int32_t i, int32_t j) {
    WQ_TRY { return CompareKeys(MakeSortKey(GetLineDataPtr(i)), MakeSortKey(GetLineDataPtr(j)), 1, 0); }
    WQ_CATCH("_SortComparaCase1()");
}

int32_t CWQOutPutBaseB30::_SortComparaCase2(int32_t i, int32_t j, int32_t descending) {
    WQ_TRY { return CompareKeys(MakeSortKey(GetLineDataPtr(i)), MakeSortKey(GetLineDataPtr(j)), 2, descending); }
    WQ_CATCH("_SortComparaCase2()");
}

int32_t CWQOutPutBaseB30::_SortComparaCase3(int32_t i, int32_t j) {
    WQ_TRY { return CompareKeys(MakeSortKey(GetLineDataPtr(i)), MakeSortKey(GetLineDataPtr(j)), 3, 0); }
    WQ_CATCH("_SortComparaCase3()");
}

int32_t CWQOutPutBaseB30::_SortComparaCase4(int32_t i, int32_t j, int32_t descending) {
    WQ_TRY { return CompareKeys(MakeSortKey(GetLineDataPtr(i)), MakeSortKey(GetLineDataPtr(j)), 4, descending); }
    WQ_CATCH("_SortComparaCase4()");
}

}  // namespace wq
