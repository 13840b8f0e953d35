// Test fixture of the annex-16 form builders: a data set held in memory for a corporation
// whose fiscal year runs from 1 April 2023 to 31 March 2024 (forms calculated at its end,
// annual settlement, amounts truncated, calendar months), two asset types, assets built
// from YYYYMMDD numbers, and the form settings a test wants.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "forms/CWQBeppyouSisan.h"
#include "forms/CWQHoujinzei.h"
#include "model/SISAN.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "records/CWQSisan.h"

namespace wq::testing {

class BeppyouTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    ScopedRegistryHome home;
    CWQData data;
    // Asset types: buildings first by code, then machinery.
    SISANSYURUI tatemono;
    SISANSYURUI kikai;

    void SetUp() override {
        data.CreateClass();
        Business().HojinKojinKubun = 1;
        Business().HasuuSyoukyaku = 1;
        Business().HasuuZanzon = 1;
        tatemono.Code = "01";
        tatemono.Name = "建物";
        tatemono.BunriuKubun = 1;
        kikai.Code = "02";
        kikai.Name = "機械装置";
        kikai.BunriuKubun = 1;
        Year(20230401, 20240331);
    }

    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }
    HOUJINZEI& Common() { return *static_cast<HOUJINZEI*>(data.GetHoujinzei()->GetDataPtr(BK_COMMON)); }

    YMDDATA Date(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        if (ymd != 0) data.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    // The fiscal year with its twelve monthly periods; the forms are calculated at its end.
    void Year(int32_t from, int32_t to) {
        Business().JigyonendoFrom = Date(from);
        Business().JigyonendoTo = Date(to);
        data.GetYMDCalc()->SetFromToData(Business().NendoMonth, Date(from), Date(to), YMDDATA{}, 0, 0);
        data.GetYMDCalc()->SetNendoData(Date(from), Date(to), YMDDATA{}, YMDDATA{});
        Common().KeisanSiteibi = Date(to);
        Common().CalcKessannKubun = 1;
        Common().OutputSisanSyurui = 1;
    }

    // A depreciable asset acquired and put in service on the given day, booked in full.
    SISAN Asset(const std::string& code, int32_t syutoku, double cost, int32_t houhou, int32_t life,
                SISANSYURUI* syurui = nullptr) {
        SISAN s;
        s.SisanCode = code;
        s.SisanBukatuCode = "000";
        s.SisanMeishou = code;
        s.SisanSyuruiRecord = syurui != nullptr ? syurui : &tatemono;
        s.Shoukyakukubun = 1;
        s.ShoukyakuHouhou = houhou;
        s.TaiyouNennsuu = life;
        s.SyutokuNengappi = Date(syutoku);
        s.KyouyouNengappi = Date(syutoku);
        s.KaiteiSyutokugaku = cost;
        s.ShoukyakuJishiritu = 100;
        s.CyutoKeisanKubun = 1;
        return s;
    }

    // Adds the asset to the data set's fixed-asset table and returns the table's record.
    SISAN* Add(const SISAN& s) {
        auto block = data.GetSisan()->NewBlock();
        block->DataRecord = s;
        return &data.GetSisan()->AddBlock(std::move(block))->DataRecord;
    }

    // The form's settings for an output case, as the settings owner makes them; the test
    // may change single conditions afterwards.
    BEPINFO_ONESECTION& Form(BEPPYOU_KUBUN form, int32_t outputCase) {
        CWQBepInfo* info = data.GetHoujinzei()->GetBepInfo(form);
        auto& record = dynamic_cast<BEPINFO_ONESECTION&>(*info->GetDataPtr());
        record.OutputCase = outputCase;
        record.YuukouFlag = 1;
        record.OutputSisanSyurui = Common().OutputSisanSyurui;
        info->CalcJyouken();
        return record;
    }

    // A fixed-asset form's rows as one text: a detail row by its asset code, a total by
    // its two labels, a blank row as "-", a page break as "/".
    static std::string Layout(const CWQBeppyou& builder) {
        std::string text;
        int32_t n = 0;
        for (const BEPPYOULINE* line : *builder.GetDataArray(0)) {
            const auto& row = static_cast<const SISANLINE&>(*line);
            if (!text.empty()) text += n % 5 == 0 ? " / " : " ";
            ++n;
            if (row.LineKubun == 1)
                text += row.MotoData.SisanCode;
            else if (row.LineKubun == 2)
                text += row.SyuruiName + row.Kouzou;
            else
                text += row.LineKubun == 4 ? "-" : "?";
        }
        return text;
    }
};

}  // namespace wq::testing
