// Fuzz target of the small-amount asset reader: one small-amount item in which any
// columns take any values of any storage type, loaded, recalculated and turned into
// statement lines (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    Row item{"WqShougakuSisan",
             {Text("SisanNaibuCode", "000000000001"), Text("SisanCode", "2001"), Text("SisanMeishou", "タブレット端末"),
              Text("SisanSyuruiNaibuCode", "00000001"), Real("Syutokukakaku", 98000.0),
              Text("JigyouSenyouWariaiBunsi", "50"), Text("JigyouSenyouWariaiBunbo", "100")}};
    AddEraDate(item.values, "SyutokuNengappi", 20230715);
    AddEraDate(item.values, "KyouyouNengappi", 20230715);
    FuzzDataSet::Get().Run(in, {item});
    return 0;
}
