// Test helpers over the settings record's column tables: visit the settings row and
// every info area, fill every column with a value of its own, and list every column as
// "table.column = value" so that two records can be compared whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "model/KANYOSAKI.h"

namespace wq::testing {

// Calls f(table, area) for the settings row and every info area, the four label-printer
// slots one by one.
template <class F>
void ForEachArea(KANYOSAKI& k, F f) {
    f(KanyosakiColumns(), k);
    f(KensakujoukenColumns(), k.Kensakujouken);
    f(ShougakuInfoColumns(), k.ShougakuInfo);
    f(JyokyosaimuInfoColumns(), k.JyokyosaimuInfo);
    f(GetujiLeaseInfoColumns(), k.GetujiLeaseInfo);
    f(LeaseSaimuHensaiyoteiInfoColumns(), k.LeaseSaimuHensaiyoteiInfo);
    f(LeaseBukkenDaichoInfoColumns(), k.LeaseBukkenDaichoInfo);
    f(ShiwakeDataColumns(), k.ShiwakeData);
    for (auto& slot : k.TepraPrint) f(TepraPrintColumns(), slot);
    f(GetugakuInfoColumns(), k.GetugakuInfo);
    f(ShoukyakuyoteiInfoColumns(), k.ShoukyakuyoteiInfo);
    f(KicyuSyutokuInfoColumns(), k.KicyuSyutokuInfo);
    f(KicyuJyokyakukuInfoColumns(), k.KicyuJyokyakukuInfo);
    f(GensonInfoColumns(), k.GensonInfo);
}

// A value of its own in every column, each within its type and room: bytes 1..250,
// longs beyond a byte, doubles with a fraction, texts with a two-byte character where
// the room allows, dates with their era fields, dates kept as four columns whole.
inline void FillEveryColumn(KANYOSAKI& k) {
    int32_t n = 0;
    ForEachArea(k, [&n](const auto& table, auto& area) {
        // A date kept as four byte columns is filled whole at its era column: the save
        // takes only era fields that make a date.
        int32_t eraPartsLeft = 0;
        for (const auto& c : table.columns) {
            if (c.link != ColumnLink::None || !c.field) continue;
            ++n;
            if (eraPartsLeft > 0) {
                --eraPartsLeft;
                continue;
            }
            const FieldRef f = c.field(area);
            if (c.eraDate) {
                YMDDATA& d = *c.eraDate(area);
                d.ymd = (2000 + n % 30) * 10000 + (n % 12 + 1) * 100 + n % 28 + 1;
                CWQYMDCalc().SetWareki(&d);
                eraPartsLeft = 3;
            } else if (auto number = std::get_if<int32_t*>(&f)) {
                **number = c.type == ColumnType::Byte ? n % 250 + 1 : n * 1000 + 7;
            } else if (auto real = std::get_if<double*>(&f)) {
                **real = n + 0.25;
            } else if (auto text = std::get_if<std::string*>(&f)) {
                const std::string digits = std::to_string(n);
                **text = c.size >= 9 ? "名" + digits + "号" : digits;
                ASSERT_LT(Cp932Width(**text), static_cast<size_t>(c.size)) << table.table << "." << c.column;
            } else if (auto date = std::get_if<YMDDATA*>(&f)) {
                YMDDATA& d = **date;
                d.ymd = (2000 + n % 30) * 10000 + (n % 12 + 1) * 100 + n % 28 + 1;
                CWQYMDCalc().SetWareki(&d);
            } else {
                ADD_FAILURE() << "no filler for " << table.table << "." << c.column;
            }
        }
    });
    // The filing date and the monthly periods are held together by the settings' rules: a
    // date, and months that each begin the day after the one before ends.
    k.TeisyutuGengou = 5;
    k.TeisyutuYY = 6;
    k.TeisyutuMM = 3;
    k.TeisyutuDD = 15;
    for (size_t i = 0; i < k.NendoMonth.size(); ++i) {
        static constexpr int32_t kLastDay[] = {30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29, 31};
        const int32_t month = static_cast<int32_t>((i + 3) % 12 + 1);
        const int32_t year = i < 9 ? 2023 : 2024;
        k.NendoMonth[i].NendoFrom.ymd = year * 10000 + month * 100 + 1;
        k.NendoMonth[i].NendoTo.ymd = year * 10000 + month * 100 + kLastDay[i];
        CWQYMDCalc().SetWareki(&k.NendoMonth[i].NendoFrom);
        CWQYMDCalc().SetWareki(&k.NendoMonth[i].NendoTo);
    }
}

inline std::string FieldText(const FieldRef& f) {
    if (auto number = std::get_if<int32_t*>(&f)) return std::to_string(**number);
    if (auto real = std::get_if<double*>(&f)) return Format("%.4f", **real);
    if (auto value = std::get_if<std::string*>(&f)) return "'" + **value + "'";
    if (auto date = std::get_if<YMDDATA*>(&f)) {
        const YMDDATA& d = **date;
        return Format("%d %d/%d/%d/%d", d.ymd, d.era, d.year, d.month, d.day);
    }
    return "?";
}

// Every column of the settings row and the info areas as "table.column = value".
inline std::vector<std::string> ColumnTexts(KANYOSAKI& k) {
    std::vector<std::string> out;
    ForEachArea(k, [&out](const auto& table, auto& area) {
        for (const auto& c : table.columns) {
            if (c.link != ColumnLink::None || !c.field) continue;
            out.push_back(table.table + "." + c.column + " = " + FieldText(c.field(area)));
        }
    });
    return out;
}

}  // namespace wq::testing
