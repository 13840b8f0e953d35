// A date of a tax-accountant statement or certificate as it is entered and kept: four
// texts, the era number ("4"), the era year, the month and the day ("05"). One date
// column of the database holds the four together.
#pragma once

#include <string>

namespace wq {

struct WQDATETEXT {
    std::string Gengou;
    std::string YY;
    std::string MM;
    std::string DD;

    bool IsEmpty() const { return Gengou.empty() && YY.empty() && MM.empty() && DD.empty(); }
    void Clear() { *this = WQDATETEXT{}; }

    friend bool operator==(const WQDATETEXT&, const WQDATETEXT&) = default;
};

}  // namespace wq
