// A row of the small-amount asset forms: the copy of the item and its printed columns,
// three lines each for the asset type, the structure and the detail, the date put into
// service as an era date, and the cost with its deduction. A blank row is all zero.
#pragma once

#include <array>
#include <string>

#include "forms/BEPPYOULINE.h"
#include "model/SHOUGAKUSISAN.h"

namespace wq {

struct SHOUGAKULINE : BEPPYOULINE {
    SHOUGAKUSISAN MotoData;
    // Each line holds 16 CP932 bytes.
    std::array<std::string, 3> SyuruiName{};
    std::array<std::string, 3> Kouzou{};
    std::array<std::string, 3> Saimoku{};
    std::string Hiduke;
    double Syutokukakaku = 0;
    double Koujyogaku = 0;
    double KoujyogoSyutokukakaku = 0;
};

}  // namespace wq
