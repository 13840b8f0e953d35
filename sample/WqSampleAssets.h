// The assets of a sample individual's data set: fixed assets of every depreciation method
// (old and new methods, 200% and 250% declining balance, the transitional choice, bought
// before and during the year, one sold during the year, parts used privately), lump-sum
// items of three years with their totals rows, small-amount items and a finance lease
// with its fixed asset. Amounts are yen; dates YYYYMMDD.
#pragma once

#include <cstdint>

namespace wq {

class CWQDB;
struct KANYOSAKI;

// The fiscal year and founding date the assets are dated against.
struct WqSampleYear {
    int32_t from = 0;
    int32_t to = 0;
    int32_t seturitu = 0;
};

// Writes the assets through the database object's open session, inside the caller's
// transaction. The code tables' first records (office, department, region) and the asset
// types 01 to 08 must be written already; they are linked by internal code.
void WqWriteSampleAssets(CWQDB& db, const WqSampleYear& year);

// Writes the sample corporation's fixed assets, of every depreciation method, and its
// annex-16 settings (forms calculated at the year's end, every asset listed), so that the
// forms have rows to show. The settings are the business's own.
void WqWriteSampleCorporationAssets(CWQDB& db, const KANYOSAKI& settings, const WqSampleYear& year);

// The kind for the depreciable-asset declaration of the sample's asset types 01 to 08
// (0: none, as for an unknown type).
int32_t WqSampleDeclarationKind(int32_t type);

// The book value at yearStart of an asset that cost cost and was bought on acquired,
// depreciated each year before by the rate in thousandths for the months held: straight
// line (on 90% of the cost under the old rules) or declining balance, never below 1 yen
// (5% of the cost under the old rules). The sample carries these values into its year.
double WqSampleOpeningBookValue(double cost, int32_t acquired, int32_t yearStart, int32_t rate, bool declining,
                                bool oldRules);

}  // namespace wq
