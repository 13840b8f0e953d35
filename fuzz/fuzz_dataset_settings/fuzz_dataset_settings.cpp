// Fuzz target of the business settings reader: the settings row of the data set, any of
// its columns taking any values of any storage type, loaded with one fixed asset,
// recalculated and turned into statement lines (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    const Row asset = PlainSisanRow();
    FuzzDataSet::Get().Run(in, {asset, SettingsRow()});
    return 0;
}
