// Fuzz target of the lump-sum readers: a lump-sum detail and the totals row of its batch,
// the input's first byte choosing which of the two takes any values of any storage type
// in any columns; loaded, recalculated and turned into statement lines
// (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    Row detail{"WqIkkatuMeisai",
               {Text("SisanNaibuCode", "000000000001"), Text("SisanCode", "1001"), Int("IkkatuGoukeiDataCounter", 1),
                Int("ShoukyakuHousiki", 1), Text("SisanMeishou", "パソコン周辺機器"), Text("Suuryou", "1"),
                Real("Syutokukakaku", 150000.0), Text("JigyouSenyouWariaiBunsi", "100"),
                Text("JigyouSenyouWariaiBunbo", "100"), Int("KisyuchoubokakakuInputKubun", 1)}};
    AddEraDate(detail.values, "SyutokuNengappi", 20220515);
    AddEraDate(detail.values, "KyouyouNengappi", 20220515);
    Row totals{"WqIkkatuGoukei",
               {Int("ShoukyakuHousiki", 1), Int("DataCounter", 1), Text("NendoFrom", "2022-01-01"),
                Text("NendoTo", "2022-12-31"), Real("SyutokukakakuInput", 150000.0)}};
    if (in.Bool()) {
        FuzzDataSet::Get().Run(in, {totals, detail});
    } else {
        FuzzDataSet::Get().Run(in, {detail, totals});
    }
    return 0;
}
