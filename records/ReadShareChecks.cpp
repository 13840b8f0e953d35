/*
 * Refuses rows whose expense split does not add up or whose cost is negative. A load is stopped
 * through the reader, which is given the column at fault, and a save by an exception naming table
 * and column.
 */
#include "records/ReadShareChecks.h"

#include "calc/DeclarationRules.h"
#include "core/CWQException.h"
#include "core/WqValueRefusal.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

const char kNegativeCost[] = "取得価額がマイナスです。";
const char kCostColumn[] = "Syutokukakaku";
const char kSplitNotWhole[] = "経費の配賦割合（販売管理費・製造原価・営業外費用）が0～100%の範囲外か、合計が100%になりません。";

// One reason for the load and the save, so the two never word it apart.
std::string NegativeCostFault(double cost) { return cost < 0 ? kNegativeCost : std::string(); }

}  // namespace

void CheckExpenseSplit(const CheckedColumnReader& reader, const std::string& hanbaiBunsi,
                       const std::string& hanbaiBunbo, const std::string& seizouBunsi, const std::string& seizouBunbo,
                       const std::string& eigyouBunsi, const std::string& eigyouBunbo) {
    // Each fraction is checked by itself first, so a bad one is reported under its own columns
    // before the sum is looked at.
    reader.CheckRatio("HanbaikanrihiBunsi", hanbaiBunsi, "HanbaikanrihiBunbo", hanbaiBunbo);
    reader.CheckRatio("SeizougenkaBunsi", seizouBunsi, "SeizougenkaBunbo", seizouBunbo);
    reader.CheckRatio("EigyougaihiyouBunsi", eigyouBunsi, "EigyougaihiyouBunbo", eigyouBunbo);
    if (!declaration::ExpenseFractionsAddUp(
            {hanbaiBunsi, hanbaiBunbo, seizouBunsi, seizouBunbo, eigyouBunsi, eigyouBunbo})) {
        // The fault lies in the three shares together, so it is reported under the first column:
        // 50%, 30% and 10% are each in range but make only 90%.
        reader.Refuse("HanbaikanrihiBunsi", kSplitNotWhole);
    }
}

void CheckCostNotNegative(const CheckedColumnReader& reader, double cost) {
    // A cost of 0 passes.
    if (const std::string why = NegativeCostFault(cost); !why.empty()) reader.Refuse(kCostColumn, why);
}

void CheckCostNotNegativeOnSave(const std::string& table, double cost) {
    if (const std::string why = NegativeCostFault(cost); !why.empty()) {
        throw WqStoreRefusal(table, kCostColumn, why);
    }
}

}  // namespace wq
