// One asset's amount of a fiscal year spread over the business's twelve fiscal months:
// yen per month, the rounding differences while the spreading runs, the difference no
// month took and the total that was spread.
#pragma once

namespace wq {

struct GETUGAKUDATA {
    double Getugaku[12] = {};
    double Hasuu[12] = {};
    double HasuuZan = 0;
    double Nengaku = 0;
};

}  // namespace wq
