// The asset records' column tables against their record types and the tables' column
// counts, and the members a few easily confused columns land in.
#include <gtest/gtest.h>

#include "model/RecordColumnAudit.h"
#include "model/IKKATUGOUKEI.h"
#include "model/IKKATUMEISAI.h"
#include "model/LEASESISAN.h"
#include "model/SHOUGAKUSISAN.h"
#include "model/SISAN.h"

namespace wq {
namespace {

template <class Rec>
void ExpectSound(const RecordTable<Rec>& t, size_t columnCount) {
    SCOPED_TRACE(t.table);
    EXPECT_EQ(t.columns.size(), columnCount);
    for (const auto& problem : AuditColumns(t)) ADD_FAILURE() << problem;
}

TEST(RecordColumnsTest, EveryAssetTableHoldsItsColumnsOnceInMembersThatFit) {
    // 312 fetches of the fixed-asset reader, two of them repeats of a column.
    ExpectSound(SisanColumns(), 310);
    ExpectSound(LeaseSisanColumns(), 180);
    ExpectSound(ShougakuSisanColumns(), 144);
    ExpectSound(IkkatuMeisaiColumns(), 82);
    ExpectSound(IkkatuGoukeiColumns(), 19);
}

template <class Rec>
const void* MemberOf(const RecordTable<Rec>& t, Rec& r, const std::string& column) {
    const auto* c = t.Find(column);
    if (c == nullptr) return nullptr;
    return audit_detail::Address(c->field(r));
}

TEST(RecordColumnsTest, NumberedColumnsLandInTheMatchingEntry) {
    SISAN s;
    EXPECT_EQ(MemberOf(SisanColumns(), s, "SyutokuNengappiMM"), &s.SyutokuNengappi.month);
    EXPECT_EQ(MemberOf(SisanColumns(), s, "YuushiShobunGengou"), &s.YuushiShobun.era);
    EXPECT_EQ(MemberOf(SisanColumns(), s, "IdouNengappi1"), &s.Idou.Edit(0).IdouNengappi);
    EXPECT_EQ(MemberOf(SisanColumns(), s, "IdouTiikiNaibuCode12"), &s.Idou.Edit(11).IdouTiikiCode);
    LEASESISAN l;
    EXPECT_EQ(MemberOf(LeaseSisanColumns(), l, "ShiharaiLease"), &l.ShiharaiLease);
    EXPECT_EQ(MemberOf(LeaseSisanColumns(), l, "ShiharaiLease12"), &l.Getuji[11].ShiharaiLease);
    EXPECT_EQ(MemberOf(LeaseSisanColumns(), l, "InputKubun1"), &l.Getuji[0].InputKubun);
    IKKATUMEISAI m;
    EXPECT_EQ(MemberOf(IkkatuMeisaiColumns(), m, "IdouBumonNaibuCode7"), &m.Idou.Edit(6).IdouBumonCode);
    EXPECT_EQ(IkkatuMeisaiColumns().Find("IdouTiikiNaibuCode1"), nullptr);
}

TEST(RecordColumnsTest, TransferAndImpairmentColumnsAreFetchedOnlyUnderTheirFlags) {
    const auto& t = SisanColumns();
    EXPECT_EQ(t.Find("IdouMaeTiikiNaibuCode")->condition, ColumnCondition::Always);
    EXPECT_EQ(t.Find("IdouInputFlag1")->condition, ColumnCondition::IdouJissiFlag);
    EXPECT_EQ(t.Find("IdouTukiKeijyou")->condition, ColumnCondition::IdouJissiFlag);
    EXPECT_EQ(t.Find("GensonThouhou")->condition, ColumnCondition::GensonToukiFlag);
    EXPECT_EQ(t.Find("GensonKhouhou")->condition, ColumnCondition::GensonKanendoFlag);
    EXPECT_EQ(t.Find("GensonTNengappiGengou")->condition, ColumnCondition::Always);
    EXPECT_EQ(IkkatuMeisaiColumns().Find("IdouNengappi12")->condition, ColumnCondition::IdouJissiFlag);
}

TEST(RecordColumnsTest, IdleMarkOfAMonthOutsideTheYearIsRefused) {
    SISAN s;
    ASSERT_NE(SisanYuukyuuKadou(s, 12), nullptr);
    *SisanYuukyuuKadou(s, 12) = 1;
    EXPECT_EQ(s.YuukyuuKadou12, 1);
    EXPECT_EQ(SisanYuukyuuKadou(s, 0), nullptr);
    EXPECT_EQ(SisanYuukyuuKadou(s, 13), nullptr);
}

}  // namespace
}  // namespace wq
