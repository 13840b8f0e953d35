// Fuzz target of the lease reader: one lease row (an operating lease of the asset type
// 06 paid monthly) in which any columns take any values of any storage type, loaded,
// recalculated and turned into statement lines (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    Row lease{"WqLeaseSisan",
              {Text("SisanNaibuCode", "000000000001"), Text("SisanCode", "0001"), Text("SisanMeishou", "複合機"),
               Text("SisanSyuruiNaibuCode", "00000001"), Int("LeaseSisanKubun", 3), Int("ShiharaiKankaku", 1),
               Int("ShiharaiKaisuu", 60), Int("ShiharaiKubun", 1), Real("ShiharaiLease", 11000.0),
               Real("ShouhizeiShiharaiLease", 1000.0)}};
    AddEraDate(lease.values, "KeiyakuKaisibi", 20220801);
    AddEraDate(lease.values, "KeiyakuSyuuryoubi", 20270731);
    AddEraDate(lease.values, "ShiharaiKaisibi", 20220801);
    FuzzDataSet::Get().Run(in, {lease});
    return 0;
}
