#include "records/ReadShareChecks.h"

#include "calc/DeclarationRules.h"

namespace wq {

namespace {

const char kNegativeCost[] = "取得価額がマイナスです。";
const char kSplitNotWhole[] = "経費の配賦割合（販売管理費・製造原価・営業外費用）が0～100%の範囲外か、合計が100%になりません。";

}  // namespace

void CheckExpenseSplit(const CheckedColumnReader& reader, const std::string& hanbaiBunsi,
                       const std::string& hanbaiBunbo, const std::string& seizouBunsi, const std::string& seizouBunbo,
                       const std::string& eigyouBunsi, const std::string& eigyouBunbo) {
    reader.CheckRatio("HanbaikanrihiBunsi", hanbaiBunsi, "HanbaikanrihiBunbo", hanbaiBunbo);
    reader.CheckRatio("SeizougenkaBunsi", seizouBunsi, "SeizougenkaBunbo", seizouBunbo);
    reader.CheckRatio("EigyougaihiyouBunsi", eigyouBunsi, "EigyougaihiyouBunbo", eigyouBunbo);
    if (!declaration::ExpenseFractionsAddUp(
            {hanbaiBunsi, hanbaiBunbo, seizouBunsi, seizouBunbo, eigyouBunsi, eigyouBunbo})) {
        reader.Refuse("HanbaikanrihiBunsi", kSplitNotWhole);
    }
}

void CheckCostNotNegative(const CheckedColumnReader& reader, double cost) {
    if (cost < 0) reader.Refuse("Syutokukakaku", kNegativeCost);
}

}  // namespace wq
