// The rows of the deferred-asset forms. Every page has two sections side by side: the
// first lists the assets amortised in equal instalments, the second those amortised at
// once or at will. A row carries the columns of both sections and fills those of its own;
// the newer layout adds special depreciation and the split of the carried shortfall.
#pragma once

#include <array>
#include <string>

#include "forms/BeppyouColumns.h"

namespace wq {

class CWQYMDCalc;

template <size_t N>
struct KURINOBELINE : SISANCOLUMNLINE<N> {
    // 0 for the first section, 1 for the second.
    int32_t Section = 0;
};

using KURINOBELINENEW = KURINOBELINE<32>;
using KURINOBELINEOLD = KURINOBELINE<22>;

namespace beppyou {

// The first column of each section: its three name lines come first.
inline constexpr size_t kKurinobeSection1 = 1;
inline constexpr size_t kKurinobeNewSection2 = 26;
inline constexpr size_t kKurinobeOldSection2 = 16;

extern const ColumnLayout<32> kLayoutKurinobeNew;
extern const ColumnLayout<22> kLayoutKurinobeOld;

// An asset name on three lines of at most 16 bytes, no character split; the rest is dropped.
std::array<std::string, 3> KurinobeNameLines(const std::string& name);

// The columns of a detail row's section from its MotoData; LineKubun is the builder's.
void FillKurinobeNewSection1(KURINOBELINENEW& row, const CWQYMDCalc& ymd);
// `zeimuMonths`: the months column shows the tax side's months (the later forms).
void FillKurinobeOldSection1(KURINOBELINEOLD& row, const CWQYMDCalc& ymd, bool zeimuMonths);
void FillKurinobeNewSection2(KURINOBELINENEW& row);
void FillKurinobeOldSection2(KURINOBELINEOLD& row);

}  // namespace beppyou
}  // namespace wq
