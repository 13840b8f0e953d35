// Test fixture of the export: a data set of one individual built in memory (business
// settings, asset types, fixed assets, lump-sum rows, small-amount items), a builder that
// keeps the amounts a test sets instead of recalculating them, and a message-box recorder.
// Dates are given as YYYYMMDD and get their era fields here.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "export/testing/PlainAssetAmounts.h"
#include "data/CWQKanyosaki.h"
#include "model/PlainBusiness.h"
#include "export/CWQOutPutBaseB30.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

#include "platform/TarnView/testing/ZVTestFiles.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq::testing {

// The statement builder with the recalculation of fixed assets and lump-sum rows left
// out: the records carry the amounts the test worked out. The engine's record checks and
// queries still run.
class KeptFiguresBuilder : public CWQOutPutBaseB30 {
protected:
    void _fnCalcSisan(SISAN*) override {}
    void _fnCalcIkkatuGoukei(IKKATUGOUKEI*) override {}
};

// Keeps every asset line of a chosen type, checked or not, so that records the engine's
// checks would refuse can show how their texts are written.
class KeepAllBuilder : public KeptFiguresBuilder {
public:
    void DataCut() override {
        SISAN record;
        std::erase_if(_m_LineArray, [&](const std::unique_ptr<PRLINE>& line) {
            if (line->GyouKubun != GYOU_SISAN) return true;
            record = line->SisanRecord->DataRecord;
            if (_fnDataCutSisanSyurui(&record, 0) == 0) return true;
            KeepSisanLine(line.get(), &record);
            return false;
        });
    }
};

class ExportFixture : public ::testing::Test {
protected:
    ScopedRegistryHome home;
    // Export files go here: the writer refuses any path inside the program's home.
    ZVTempFolder outside;
    std::vector<std::string> messages;
    ScopedMessageBoxHandler boxes{[this](const std::string& text, const std::string&, uint32_t) {
        messages.push_back(text);
        return IDOK;
    }};

    void SetUp() override {
        // The writer's temporary files land in a folder of the test's own.
        if (const char* old = std::getenv("TMPDIR")) previousTmp = old;
        tmp = home.Dir() / "tmp";
        std::filesystem::create_directories(tmp);
        ::setenv("TMPDIR", tmp.c_str(), 1);
        data.CreateClass();
        KANYOSAKI& k = Business();
        k.KomonsakiCode = "K001";
        k.CmEN16_KomonsakiName = "山田商店";
        FillPlainBusiness(k, 2, Date(20190101), Date(20191231));
        k.BepKeisanSiteibi = Date(20191231);
        k.BepMeishouGedan = 0;
    }

    void TearDown() override {
        if (previousTmp) {
            ::setenv("TMPDIR", previousTmp->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

    // The names in a folder, sorted.
    static std::vector<std::string> Entries(const std::filesystem::path& dir) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }

    YMDDATA Date(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        if (ymd != 0) data.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    SISANSYURUI* Type(const std::string& code, const std::string& name, int32_t chosen = 1) {
        auto t = std::make_unique<SISANSYURUI>();
        t->Code = code;
        t->Name = name;
        t->BunriuKubun = 1;
        t->Shoukyakukubun = 1;
        t->PRFlag2 = chosen;
        types.push_back(std::move(t));
        return types.back().get();
    }

    // An asset in use from its acquisition, depreciated by months, with the business's
    // link target; the test sets its method and amounts.
    SISAN& Asset(const std::string& code, const std::string& name, SISANSYURUI* type, int32_t syutoku) {
        CWQSisan* table = data.GetSisan();
        auto block = table->NewBlock();
        block->Code = code;
        block->Name = name;
        SISAN& s = block->DataRecord;
        s.SisanCode = code;
        s.SisanMeishou = name;
        s.SisanSyuruiRecord = type;
        s.SyutokuNengappi = Date(syutoku);
        s.KyouyouNengappi = Date(syutoku);
        s.Shoukyakukubun = 1;
        s.CyutoKeisanKubun = 1;
        table->AddBlock(std::move(block));
        return s;
    }

    // A straight-line asset of cost 100,000 that passes the engine's record checks, with
    // the amounts of a year in use; the caller changes what it tests.
    SISAN& PlainAsset(const std::string& code, SISANSYURUI* type, int32_t syutoku = 20150401) {
        SISAN& s = Asset(code, "資産" + code, type, syutoku);
        SetPlainAssetAmounts(s);
        return s;
    }

    // A row of lump-sum assets that is kept: method 1, with its year and a cost.
    IKKATUGOUKEI& PlainIkkatu(int32_t from = 20190101, int32_t to = 20191231) {
        IKKATUGOUKEI& row = Ikkatu(1, from, to);
        row.SyutokukakakuGoukei = 30000;
        row.JigyouSenyouSyutokukakakuGoukei = 30000;
        row.ToukiGendogaku = 10000;
        row.ToukiSannyuugaku = 10000;
        row.Misyoukyakuzandaka = 20000;
        return row;
    }

    IKKATUGOUKEI& Ikkatu(int32_t method, int32_t from, int32_t to) {
        auto row = std::make_unique<IKKATUGOUKEI>();
        row->ShoukyakuHousiki = method;
        row->NendoFrom = Date(from);
        row->NendoTo = Date(to);
        return *data.GetIkkatuGoukei()->AppendRow(std::move(row));
    }

    // A lump-sum item wholly used in the business.
    IKKATUMEISAI& IkkatuMeisai(const std::string& code, int32_t method, int32_t kyouyou, double cost) {
        CWQIkkatuMeisai* table = data.GetIkkatuMeisai();
        auto block = table->NewBlock();
        block->Code = code;
        IKKATUMEISAI& m = block->DataRecord;
        m.SisanCode = code;
        m.ShoukyakuHousiki = method;
        m.SyutokuNengappi = Date(kyouyou);
        m.KyouyouNengappi = Date(kyouyou);
        m.Syutokukakaku = cost;
        m.JigyouSenyouSyutokukakaku = cost;
        m.IkkatuGoukeiDataCounter = -1;
        table->AddBlock(std::move(block));
        return m;
    }

    // The catch-all row that ends a lump-sum list.
    IKKATUGOUKEI& IkkatuSonota(int32_t method) {
        IKKATUGOUKEI& row = Ikkatu(method, 0, 0);
        row.SonotaKubun = 1;
        return row;
    }

    SHOUGAKUSISAN& Shougaku(const std::string& code, int32_t kyouyou, double cost, const std::string& bunsi = "",
                            const std::string& bunbo = "") {
        CWQShougakuSisan* table = data.GetShougakuSisan();
        auto block = table->NewBlock();
        block->Code = code;
        SHOUGAKUSISAN& s = block->DataRecord;
        s.SisanCode = code;
        s.SyutokuNengappi = Date(kyouyou);
        s.KyouyouNengappi = Date(kyouyou);
        s.Syutokukakaku = cost;
        s.JigyouSenyouWariaiBunsi = bunsi;
        s.JigyouSenyouWariaiBunbo = bunbo;
        // What the load computed as of the fiscal year's end.
        s.ToukiShoukyakugaku = cost;
        table->AddBlock(std::move(block));
        return s;
    }

    std::filesystem::path tmp;
    std::optional<std::string> previousTmp;
    // The records point at the types, so the types outlive the data set.
    std::vector<std::unique_ptr<SISANSYURUI>> types;
    CWQData data;
};

}  // namespace wq::testing
