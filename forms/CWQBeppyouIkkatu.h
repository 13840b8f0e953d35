// The family of the lump-sum asset forms: one column per lump-sum batch (a totals row of
// one fiscal year and accounting method), six columns a page, the earlier years' batches
// first and the current year's last behind the blank columns that fill their page. The
// current layout only shows batches with an amount left, sharing each out over its
// detail lines as it checks it; the oldest layout shows every batch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "forms/CWQBeppyou.h"
#include "model/IKKATUGOUKEI.h"

namespace wq {

class CWQIkkatuGoukei;

// One column of a lump-sum form: the batch's copy worked out at the forms' calculation
// date and what the column prints; a blank column has only LineKubun 4.
struct IKKATULINE : BEPPYOULINE {
    IKKATUGOUKEI MotoData;
    // The year's start and end as era dates; one blank on a current-year batch.
    std::string Kaisi;
    std::string Syuuryou;
    // "（当期分）" on a current-year batch.
    std::string Touki;
    double SyutokukakakuGoukei = 0;
    int32_t ShoukyakuTukisuu = 0;
    double ToukiGendogaku = 0;
    double ToukiSannyuugaku = 0;
    // The included amount short of the limit, and above it: at most one is not 0.
    double Fusokugaku = 0;
    double Choukagaku = 0;
    double Zenkikurikosi = 0;
    double Youninngaku = 0;
    double Yokikurikosi = 0;
};

class CWQBeppyouIkkatu : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouIkkatu)

    // Columns of one printed page.
    static constexpr int32_t kPageColumns = 6;

    void SetKeisanSiteibi() override;
    void DataCopy() override;
    // 1 when the batch has an amount to show; the current layout shares the batch out
    // over its detail lines on the way.
    int32_t DataCopyCheck(const IKKATUGOUKEI& row);
    void ReCalcItem() override {}
    int32_t MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t section) override;
    void AddMeisaihyou(BEPPYOULINE* line, int32_t section) override;
    void SortMeisaihyou(int32_t section) override;
    void AddGoukeihyou(int32_t) override {}
    void InsertMeisaiGoukei(int32_t) override {}
    void AjustMeisaihyou(int32_t section) override;
    void AjustGoukeihyou(int32_t) override {}
    int32_t GetSonotaKubunUmu(const SISAN&) override { return 1; }
    int32_t GetTokubetuShoukyakuUmu(const SISAN&) override { return 1; }
    int32_t GetCyutoSisanUmu(const SISAN&) override { return 1; }
    int32_t GetJyokyakuUmu(const SISAN&) override { return 1; }

    CSisanCalc SisanCalc;

protected:
    // `current` selects the current layout, else the oldest.
    CWQBeppyouIkkatu(BEPPYOU_KUBUN formId, bool current) : CWQBeppyou(formId, 1), m_Current(current) {}

    std::unique_ptr<BEPPYOULINE> NewLine(int32_t section) const override;
    int32_t PageRows() const override { return kPageColumns; }

    static IKKATULINE& Column(BEPPYOULINE& line);
    // The data set's lump-sum totals.
    CWQIkkatuGoukei& IkkatuGoukei() const;
    // A batch of the fiscal year being closed; the current layout leaves out batches
    // carried in with an opening balance.
    bool IsTouki(const IKKATUGOUKEI& row) const;
    // Current-year batches last (method 1 first), the others by year start and method;
    // a key that cannot be made is empty and sorts first.
    std::string _fnMakeSortKey(const BEPPYOULINE& line) const;
    int32_t _fnToukiDataCount() const;

private:
    bool m_Current;
};

}  // namespace wq
