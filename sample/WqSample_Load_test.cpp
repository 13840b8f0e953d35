// The sample data sets loaded end to end from their SQLite files through the data set's
// loader, as the conversion run loads them: table by table the counts, links and order,
// and the figures of the recalculation worked out by hand (rates in thousandths, months
// of use over twelve, business-use shares).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/CWQDB.h"
#include "data/CWQBumon.h"
#include "dataset/CWQData.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "forms/BeppyouArithmetic.h"
#include "forms/CWQBeppyou1601.h"
#include "forms/CWQBeppyou1601H19.h"
#include "forms/CWQBeppyouForms.h"
#include "forms/CWQHoujinzei.h"
#include "forms/DecliningBalanceRow.h"
#include "forms/LeasePeriodRow.h"
#include "forms/StraightLineRow.h"
#include "platform/TarnView/testing/ZVTestFiles.h"
#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "sample/WqSample.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

class WqSampleLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_ = WqMakeSampleEnvironment(home_.Dir() / "sample");
        ::setenv("TOLVE_HOME", (home_.Dir() / "sample").c_str(), 1);
    }

    // A data set as the workflow hands it to the loader: connection from the settings,
    // data key of the business chosen.
    void Open(CWQData& data, const WqSampleDataSet& set) {
        data.CreateClass();
        ASSERT_EQ(data.GetDB()->SetDBInfoDefault(), 1);
        data.GetDB()->SetDataKey(set.dataKey);
    }

    const WqSampleDataSet& Business(const std::string& code) {
        for (const auto& d : env_.dataSets) {
            if (d.code == code) return d;
        }
        throw std::runtime_error("no business " + code);
    }

    wq::testing::ScopedRegistryHome home_;
    WqSampleEnvironment env_;
    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

TEST_F(WqSampleLoadTest, AnIndividualsDataSetLoadsTableByTable) {
    RecordingProcessingMsg progress;
    CWQData data;
    Open(data, Business("000001"));

    data.ReadData(1);

    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
    // The window: started, captioned, ranged over the 31 rows of the nine counted tables
    // (1 office, 1 department, 1 region, 8 asset types, 4 lump-sum lines, 13 fixed
    // assets, 2 small-amount items, 1 lease) and the 13 fixed assets once more for their
    // recalculation, so that the bar does not stand still while they are worked out;
    // stepped once per row and per recalculated asset, ended.
    const std::vector<std::string>& calls = progress.Calls();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0], "Start(2,17,0)");
    EXPECT_EQ(calls[1], "SetWindowCaption(開く)");
    EXPECT_EQ(calls[2], "SetMessageString(関与先情報を読込んでいます。)");
    EXPECT_EQ(calls[3], "PBM_SETRANGE(0,0x2C0000)");
    EXPECT_EQ(calls[4], "PBM_SETPOS(0,0x0)");
    EXPECT_EQ(calls.back(), "End()");
    EXPECT_EQ(progress.LastState().pos, 44);
    EXPECT_EQ(progress.WindowsCreated(), 1);
    // The connection is gone, the lock stays for the workflow.
    EXPECT_NE(data.GetDB()->GetDataLock(), nullptr);
    EXPECT_THROW(data.GetDB()->GetSession(), CWQException);

    const KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    EXPECT_EQ(k.KomonsakiCode, "000001");
    EXPECT_EQ(k.JigyonendoFrom.ymd, 20230101);
    EXPECT_EQ(k.JigyonendoTo.ymd, 20231231);
    EXPECT_EQ(k.HojinKojinKubun, 2);
    EXPECT_EQ(k.SisanLength, 4);
    EXPECT_EQ(k.IkkatuSisanLength, 4);
    EXPECT_EQ(k.HonsitenLength, 4);
    EXPECT_EQ(k.TiikiLength, 2);

    ASSERT_EQ(data.GetHonsiten()->GetDataCount(), 1);
    HONSITEN* honten = static_cast<HONSITEN*>(data.GetHonsiten()->GetDataPtr("0001"));
    ASSERT_EQ(data.GetTiiki()->GetDataCount(), 1);
    TIIKI* region = data.GetTiiki()->GetTiikiData("01");
    CWQSisanSyurui& types = *data.GetSisanSyurui();
    for (const char* code : {"01", "02", "03", "04", "05", "06", "07", "08"}) EXPECT_EQ(types.IsExist(code), 1) << code;

    // Lump-sum lines in the database's order, linked and with their business-use cost.
    CWQIkkatuMeisai& meisai = *data.GetIkkatuMeisai();
    ASSERT_EQ(meisai.GetDataCount(), 4);
    const char* const lines[] = {"1001", "1002", "1003", "1004"};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(meisai.GetDataPtrFromIndex(i)->Code, lines[i]);
        EXPECT_EQ(meisai.GetDataFromIndex(i)->HonsitenRecord, honten);
    }
    EXPECT_EQ(meisai.GetDataFromIndex(2)->JigyouSenyouSyutokukakaku, 72000.0);  // 120,000 x 60%
    EXPECT_EQ(meisai.GetDataFromIndex(2)->JigyouSenyouWariaiText, "60");

    // Totals rows: this year, last year, the year before, the catch-all row; a third of
    // each year's business-use cost is this year's limit, capped by what is left.
    CWQIkkatuGoukei& goukei = *data.GetIkkatuGoukei();
    ASSERT_EQ(goukei.GetDataMaxIndex(1), 3);
    EXPECT_EQ(goukei.GetDataMaxIndex(2), 0);
    YMDDATA calcDate = k.JigyonendoTo;
    goukei.SetKeisanSiteibi(&calcDate);
    const struct {
        int32_t from;
        double total, limit, balance;
    } rows[] = {
        {20230101, 195000, 65000, 130000},  // 195,000 / 3
        {20220101, 252000, 84000, 84000},   // (180,000 + 72,000) / 3, 168,000 not yet included
        {20210101, 150000, 50000, 0},       // 150,000 / 3, the last 50,000
        {0, 0, 0, 0},                       // the catch-all row: no line of its own
    };
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        IKKATUGOUKEI row = *goukei.GetDataPtrFromIndex(1, i);
        if (rows[i].from != 0) {
            EXPECT_EQ(row.NendoFrom.ymd, rows[i].from);
        }
        goukei.CalcData(1, &row, 1, 1, nullptr, nullptr);
        EXPECT_EQ(row.JigyouSenyouSyutokukakakuGoukei, rows[i].total);
        EXPECT_EQ(row.ShoukyakuTukisuu, 12);
        EXPECT_EQ(row.ToukiGendogaku, rows[i].limit);
        EXPECT_EQ(row.Misyoukyakuzandaka, rows[i].balance);
    }

    // Fixed assets in key order, recalculated for 2023 with its end as calculation date.
    CWQSisan& sisan = *data.GetSisan();
    ASSERT_EQ(sisan.GetDataCount(), 13);
    const struct {
        const char* key;
        const char* type;
        double touki;    // depreciation of the year
        double kimatu;   // closing book value
        double keihi;    // the business-use part booked as expense
    } assets[] = {
        {"000100", "01", 552000, 7722000, 441600},   // 12,000,000 x 0.046; 80% business use
        {"000200", "01", 178200, 2747850, 178200},   // old straight line: (6,000,000 - 10%) x 0.033
        {"000300", "02", 17068, 103135, 17068},      // old declining balance: 120,203 x 0.142
        {"000400", "03", 90686, 1001921, 90686},     // 250%: 1,092,607 x 0.083
        {"000500", "03", 25743, 358492, 25743},      // transitional 200%: 384,235 x 0.067
        {"000600", "05", 399600, 2000400, 279720},   // 200%: 2,400,000 x 0.333 x 6/12; 70%
        {"000700", "06", 90000, 232500, 90000},      // 360,000 x 0.250
        {"000800", "06", 80000, 93334, 80000},       // equal instalments: 240,000 x 12/36
        {"000900", "06", 180000, 0, 180000},         // written off at once
        {"001000", "06", 50000, 550000, 50000},      // lease period: 600,000 x 5/60
        {"001100", "04", 150000, 783334, 150000},    // arbitrary amount entered
        {"001300", "08", 0, 20000000, 0},            // land is not depreciated
    };
    for (const auto& a : assets) {
        SCOPED_TRACE(a.key);
        const SISAN& s = *sisan.GetDataFromCode(a.key);
        ASSERT_NE(s.SisanSyuruiRecord, nullptr);
        EXPECT_EQ(s.SisanSyuruiRecord->Code, a.type);
        EXPECT_EQ(s.ToukiShoukyakugaku, a.touki);
        EXPECT_EQ(s.Kimatuchoubokakaku, a.kimatu);
        EXPECT_EQ(s.HituyouKeihiSannyuugaku, a.keihi);
    }
    for (int32_t i = 1; i < sisan.GetDataCount(); ++i) {
        EXPECT_LT(sisan.GetDataPtrFromIndex(i - 1)->Code, sisan.GetDataPtrFromIndex(i)->Code);
    }
    const SISAN& sold = *sisan.GetDataFromCode("001200");
    EXPECT_EQ(sold.JyokyakuSyurui, 2);
    EXPECT_EQ(sold.ShoukyakuTukisuu, 9) << "depreciated up to its sale on 30 September";
    EXPECT_EQ(sold.Kimatuchoubokakaku, 0);
    EXPECT_EQ(sisan.GetDataFromCode("000300")->TiikiRecord, region);
    EXPECT_EQ(sisan.GetDataFromCode("000300")->TiikiZenkaiCode, "01");
    EXPECT_EQ(sisan.GetDataFromCode("000300")->HonsitenRecord, honten);
    EXPECT_EQ(sisan.GetDataFromCode("000300")->BumonRecord, data.GetBumon()->GetDataPtr("01"));
    // The lease's fixed asset: its cost is the lease's recorded amount, so the mark of the
    // stored kind 9 is settled and the cost counts as entered.
    const SISAN& leased = *sisan.GetDataFromCode("001000");
    EXPECT_EQ(leased.SyutokugakuInputKubun, 0);
    EXPECT_EQ(leased.SyutokugakuInputKubunMark, 0);
    EXPECT_EQ(leased.TiikiRecord, nullptr) << "a lease-period asset has no region";

    CWQShougakuSisan& shougaku = *data.GetShougakuSisan();
    ASSERT_EQ(shougaku.GetDataCount(), 2);
    EXPECT_EQ(shougaku.GetDataFromCode("200100")->ToukiShoukyakugaku, 98000);
    EXPECT_EQ(shougaku.GetDataFromCode("200200")->ToukiShoukyakugaku, 60000);  // 120,000 x 50%
    EXPECT_EQ(shougaku.GetDataFromCode("200100")->TiikiRecord, region);

    CWQLeaseSisan& lease = *data.GetLeaseSisan();
    ASSERT_EQ(lease.GetDataCount(), 1);
    const LEASESISAN& l = *lease.GetDataFromCode("001000");
    EXPECT_EQ(l.SisanRecord, &leased);
    EXPECT_EQ(l.KeijyoukagakuKeisan, 600000);
}

// The recalculation moves the bar by the same amount on one thread as on several.
TEST_F(WqSampleLoadTest, TheBarEndsAtTheSamePlaceOnOneThreadAsOnSeveral) {
    for (const char* threads : {"1", "3"}) {
        SCOPED_TRACE(threads);
        testing::ZVScopedEnv env("WQ_THREADS", threads);
        RecordingProcessingMsg progress;
        CWQData data;
        Open(data, Business("000001"));
        data.ReadData(1);
        EXPECT_TRUE(boxes_.empty()) << boxes_.front();
        const std::vector<std::string>& calls = progress.Calls();
        ASSERT_GE(calls.size(), 6u);
        EXPECT_EQ(calls[3], "PBM_SETRANGE(0,0x2C0000)");
        EXPECT_EQ(progress.LastState().pos, 44);
        data.GetDB()->ReleaseLock();
    }
}

TEST_F(WqSampleLoadTest, EveryBusinessLoadsWithoutAWord) {
    for (const WqSampleDataSet& set : env_.dataSets) {
        SCOPED_TRACE(set.code);
        CWQData data;
        Open(data, set);
        data.SetShowProgress(0);
        ASSERT_NO_THROW(data.ReadData(1));
        EXPECT_TRUE(boxes_.empty());
        const bool individual = set.hojinKojinKubun == 2;
        EXPECT_EQ(data.GetSisan()->GetDataCount(), individual ? 13 : 14);
        EXPECT_EQ(data.GetShougakuSisan()->GetDataCount(), individual ? 2 : 0);
        EXPECT_EQ(data.GetLeaseSisan()->GetDataCount(), individual ? 1 : 0);
        EXPECT_EQ(data.GetKanyosaki()->GetData()->SisanLength, 4);
    }
    // The business founded in July 2024 has no lump-sum items of earlier years.
    CWQData started;
    Open(started, Business("000002"));
    started.SetShowProgress(0);
    started.ReadData(1);
    EXPECT_EQ(started.GetIkkatuMeisai()->GetDataCount(), 1);
    EXPECT_EQ(started.GetIkkatuGoukei()->GetDataMaxIndex(1), 1);
    // Bought before the founding, its assets joined the business with the value entered.
    const SISAN& pc = *started.GetSisan()->GetDataFromCode("000700");
    EXPECT_EQ(pc.KisyuchoubokakakuInputKubun, 1);
    EXPECT_EQ(pc.ToukiShoukyakugaku, 45000);  // 360,000 x 0.250 x 6/12
}

TEST_F(WqSampleLoadTest, TheCorporationsStraightLineFormsListItsAssets) {
    CWQData data;
    Open(data, Business("000101"));
    data.SetShowProgress(0);
    data.ReadData(1);
    std::set<int32_t> methods;
    for (int32_t i = 0; i < data.GetSisan()->GetDataCount(); ++i)
        methods.insert(data.GetSisan()->GetDataFromIndex(i)->ShoukyakuHouhou);
    EXPECT_EQ(methods, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(data.GetHoujinzei()->GetHoujinzei().KeisanSiteibi.ymd, 20240331);

    const auto detailCodes = [](const CWQBeppyou& form) {
        std::vector<std::string> codes;
        for (const BEPPYOULINE* line : *form.GetDataArray(0))
            if (line->LineKubun == 1) codes.push_back(static_cast<const SISANLINE*>(line)->MotoData.SisanCode);
        return codes;
    };
    // The 2007 revision: the new straight-line assets (building, software) apart from the
    // older ones (a building at old rates, a shed at its 5% floor).
    CWQBeppyou1601H19& h19 = *data.GetBeppyou1601H19();
    h19.ReCalcData();
    EXPECT_EQ(detailCodes(h19), (std::vector<std::string>{"0001", "0009", "0002", "0003"}));
    EXPECT_EQ(static_cast<int32_t>(h19.GetDataArray(0)->size()), h19.GetTotalPage() * 5);
    // The oldest revision: the same straight-line assets, the lease-period one as its own group.
    CWQBeppyou1601& oldest = *data.GetBeppyou1601();
    oldest.ReCalcData();
    EXPECT_EQ(detailCodes(oldest), (std::vector<std::string>{"0001", "0002", "0003", "0009", "0010"}));
}

// Every builder the data set holds builds the corporation's forms through the frame: none
// refuses, and each gives at least its one page of rows.
TEST_F(WqSampleLoadTest, EveryAnnexFormBuildsTheCorporationsRows) {
    CWQData data;
    Open(data, Business("000101"));
    data.SetShowProgress(0);
    data.ReadData(1);
    std::vector<std::pair<std::string, CWQBeppyou*>> forms;
#define WQ_TEST_FORM(form) forms.emplace_back(#form, data.GetBeppyou##form());
    WQ_BEPPYOU_FORMS(WQ_TEST_FORM)
#undef WQ_TEST_FORM
    ASSERT_EQ(forms.size(), 22u);
    for (const auto& [name, form] : forms) {
        SCOPED_TRACE(name);
        ASSERT_NE(form, nullptr);
        try {
            form->ReCalcData();
        } catch (const CWQException& e) {
            ADD_FAILURE() << e.GetMessage();
            continue;
        }
        EXPECT_GE(form->GetTotalPage(), 1);
        ASSERT_NE(form->GetDataArray(0), nullptr);
        EXPECT_FALSE(form->GetDataArray(0)->empty());
    }
}

// The corporation's forms of its own years hold their printed arithmetic in every row and
// every total (forms/BeppyouArithmetic.h), with every subtotal kept.
TEST_F(WqSampleLoadTest, TheCorporationsAssetFormsHoldTheirArithmetic) {
    CWQData data;
    Open(data, Business("000101"));
    data.SetShowProgress(0);
    data.ReadData(1);
    const KANYOSAKI& business = *data.GetKanyosaki()->GetData();
    const beppyou::ArithmeticContext context{business.HasuuSyoukyaku, 12, business.JigyonendoFrom.ymd,
                                             data.GetHoujinzei()->GetHoujinzei().KeisanSiteibi.ymd};
    const auto build = [&](CWQBeppyou& form) {
        CWQBepInfo& settings = *data.GetHoujinzei()->GetBepInfo(form.GetFormId());
        auto& info = dynamic_cast<BEPINFO_ONESECTION&>(*settings.GetDataPtr());
        info.OutputCase = 2;
        info.MeisaiJyouken.fill(0);
        for (const size_t entry : {1, 3, 4, 5, 7, 8}) info.MeisaiJyouken[entry] = 1;
        form.ReCalcData();
        int32_t details = 0;
        for (const BEPPYOULINE* line : *form.GetDataArray(0)) details += line->LineKubun == 1 ? 1 : 0;
        EXPECT_GT(details, 0) << form.GetFormId();
        return *form.GetDataArray(0);
    };
    const auto expectNone = [](const beppyou::ArithmeticFaults& faults) {
        EXPECT_TRUE(faults.empty()) << faults.front();
    };
    for (CWQBeppyou* form : std::vector<CWQBeppyou*>{data.GetBeppyou1601H19(), data.GetBeppyou1601H34()})
        expectNone(beppyou::FormArithmeticFaults<56>(build(*form), beppyou::kLayout1601H19,
                                                     beppyou::kArithmetic1601H19, context));
    for (CWQBeppyou* form : std::vector<CWQBeppyou*>{data.GetBeppyou1602H19(), data.GetBeppyou1602H34()})
        expectNone(beppyou::FormArithmeticFaults<63>(build(*form), beppyou::kLayout1602H19,
                                                     beppyou::kArithmetic1602H19, context));
    expectNone(beppyou::FormArithmeticFaults<39>(build(*data.GetBeppyou1604H19()), beppyou::kLayout1604H19,
                                                 beppyou::kArithmetic1604H19, context));
    expectNone(beppyou::FormArithmeticFaults<29>(build(*data.GetBeppyou1604H34()), beppyou::kLayout1604H34,
                                                 beppyou::kArithmetic1604H34, context));
    expectNone(beppyou::FormArithmeticFaults<38>(build(*data.GetBeppyou1604H37()), beppyou::kLayout1604H37,
                                                 beppyou::kArithmetic1604H37, context));
}

}  // namespace
}  // namespace wq
