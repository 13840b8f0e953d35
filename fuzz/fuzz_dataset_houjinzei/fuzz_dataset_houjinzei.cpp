// Fuzz target of the corporate-tax form data reader: its one row, any of its columns
// taking any values of any storage type, loaded with one fixed asset and turned into
// statement lines (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    Row asset{"WqSisan",
              {Text("SisanNaibuCode", "000000000001"), Text("SisanCode", "0001"), Text("SisanMeishou", "パソコン"),
               Text("SisanSyuruiNaibuCode", "00000001"), Int("CyutoKeisanKubun", 1), Int("Shoukyakukubun", 1),
               Int("ShoukyakuHouhou", 2), Int("TaiyouNennsuu", 10), Real("KaiteiSyutokugaku", 1000000.0),
               Int("ShoukyakuJishiritu", 100), Text("JigyouSenyouWariaiBunsi", "100"),
               Text("JigyouSenyouWariaiBunbo", "100")}};
    AddEraDate(asset.values, "SyutokuNengappi", 20200401);
    AddEraDate(asset.values, "KyouyouNengappi", 20200401);
    Row form{"WqHoujinzei", {Text("KeisanSiteibi", "2023-12-31"), Int("OutputSisanSyurui", 1)}};
    FuzzDataSet::Get().Run(in, {asset, form});
    return 0;
}
