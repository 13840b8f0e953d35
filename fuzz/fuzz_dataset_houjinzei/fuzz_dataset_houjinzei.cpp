// Fuzz target of the corporate-tax form data reader: its one row, any of its columns
// taking any values of any storage type, loaded with one fixed asset and turned into
// statement lines (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    const Row asset = PlainSisanRow();
    Row form{"WqHoujinzei", {Text("KeisanSiteibi", "2023-12-31"), Int("OutputSisanSyurui", 1)}};
    FuzzDataSet::Get().Run(in, {asset, form});
    return 0;
}
