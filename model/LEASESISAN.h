// The data record of one leased item: contract and payment terms as the table
// WqLeaseSisan stores them, the links the reader resolves, and what the lease calculator
// works out (present values, opening balances, the twelve fiscal months, year totals,
// closing balances and the lease-register figures). Amounts are yen as double; rates are
// integers in units of 0.0001 percent (35000 = 3.5%).
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "model/CodeTableRecords.h"
#include "model/RecordColumn.h"
#include "model/SISANSYURUI.h"
#include "model/IDOUDATA.h"
#include "model/SISAN.h"

namespace wq {

// One fiscal month of a lease: the four amounts that may be entered and kept, each
// beside the amount the calculator uses.
struct LEASEGETUJI {
    // 1 keeps the entered amounts of the month.
    int32_t InputKubun = 0;
    YMDDATA Nengetu;
    // Ordinal of the payment falling due in the month; 0 for none.
    int32_t ShiharaiKaime = 0;
    double ShiharaiLease = 0;
    double ShiharaiLeaseKeisan = 0;
    double ShouhizeiShiharaiLease = 0;
    double ShouhizeiShiharaiLeaseKeisan = 0;
    double GanponSoutougaku = 0;
    double GanponSoutougakuKeisan = 0;
    double RisokuSoutougaku = 0;
    double ShouhizeiSaimu = 0;
    double ShouhizeiSaimuKeisan = 0;
    double ShiharaiLeaseZandaka = 0;
    double ShouhizeiShiharaiLeaseZandaka = 0;
    double GanponZandaka = 0;
};

struct LEASESISAN {
    // 1 keeps the record out of the table's save.
    int32_t HozonJogaiFlag = 0;
    std::string LeaseWorkText;
    std::string SisanCode;
    std::string SisanBukatuCode;
    // 1 and 2 are capitalised and linked to the fixed asset of the same key.
    int32_t LeaseSisanKubun = 0;
    SISAN* SisanRecord = nullptr;
    std::string HonsitenCode;
    HONSITEN* HonsitenRecord = nullptr;
    std::string BumonCode;
    BUMON* BumonRecord = nullptr;
    SISANSYURUI* SisanSyuruiRecord = nullptr;
    std::string SisanMeishou;
    std::string KeiyakuBangou;
    std::string Suuryou;
    std::string Tanni;
    // 1..6: every 1, 2, 3, 4, 6, 12 months.
    int32_t ShiharaiKankaku = 0;
    int32_t ShiharaiKaisuu = 0;
    // 1: in advance, the first payment is not discounted.
    int32_t ShiharaiKubun = 0;
    YMDDATA KeiyakuKaisibi;
    YMDDATA KeiyakuSyuuryoubi;
    YMDDATA ShiharaiKaisibi;
    int32_t ShouhizeiKoujyo = 0;
    // 1 by the interest rate, 2 straight line.
    int32_t RisokuKubun = 0;
    int32_t MikeikaLeaseSyuukeiKubun = 0;
    double ShiharaiLease = 0;
    double ShouhizeiShiharaiLease = 0;
    int32_t ShiharaiLeaseSougakuInputFlag = 0;
    double ShiharaiLeaseSougaku = 0;
    double ShiharaiLeaseSougakuKeisan = 0;
    int32_t ShouhizeiShiharaiLeaseSougakuInputFlag = 0;
    double ShouhizeiShiharaiLeaseSougaku = 0;
    double ShouhizeiShiharaiLeaseSougakuKeisan = 0;
    double ZankaHoshougaku = 0;
    int32_t Waribikiritu = 0;
    double Genzaikati = 0;
    double ZankaHoshougakuGenzaikati = 0;
    int32_t LeaseHasuu1Genzaikati = 0;
    int32_t LeaseHasuu2Genzaikati = 0;
    int32_t KeijyoukagakuInputFlag = 0;
    double Keijyoukagaku = 0;
    double KeijyoukagakuKeisan = 0;
    int32_t KisyuShiharaiKaisuu = 0;
    double KisyuShiharaiLeaseZandaka = 0;
    double ShouhizeiKisyuShiharaiLeaseZandaka = 0;
    double KisyuGanponSoutougaku = 0;
    double KisyuShouhizeiSaimu = 0;
    int32_t NenrisirituInputFlag = 0;
    int32_t Nenrisiritu = 0;
    int32_t NenrisirituKeisan = 0;
    YMDDATA KaiyakuNengappi;
    std::string Bikou1;
    std::string Bikou2;
    std::string Bikou3;

    // Opening balances the calculator uses: from the entered ones above when the lease is
    // carried in, else from the whole contract.
    int32_t KisyuShiharaiKaisuuKeisan = 0;
    double KisyuShiharaiLeaseZandakaKeisan = 0;
    double ShouhizeiKisyuShiharaiLeaseZandakaKeisan = 0;
    double KisyuGanponSoutougakuKeisan = 0;
    double KisyuRisokuSoutougaku = 0;
    double KisyuShouhizeiSaimuKeisan = 0;
    // 1 when the first payment lies before the fiscal year.
    int32_t KurikosiFlag = 0;

    LEASEGETUJI Getuji[12];

    // Totals of the fiscal year.
    int32_t ToukiShiharaiKaisuu = 0;
    double ToukiShiharaiLease = 0;
    double ToukiShouhizeiShiharaiLease = 0;
    double ToukiGanponSoutougaku = 0;
    double ToukiRisokuSoutougaku = 0;
    double ToukiShouhizeiSaimu = 0;

    // Balances at the end of the fiscal year.
    int32_t KimatuShiharaiKaisuu = 0;
    double KimatuShiharaiLeaseZandaka = 0;
    double ShouhizeiKimatuShiharaiLeaseZandaka = 0;
    double KimatuGanponSoutougaku = 0;
    double KimatuRisokuSoutougaku = 0;
    double KimatuShouhizeiSaimu = 0;

    // The lease register up to its register date.
    double DaichouShiharaiLease = 0;
    double DaichouShouhizeiShiharaiLease = 0;
    double DaichouShiharaiLeaseZandaka = 0;
    double DaichouShouhizeiShiharaiLeaseZandaka = 0;
    double DaichouShiharaiKaisuu = 0;
    double DaichouRisokuSoutougaku = 0;
    double DaichouItinenShiharaiLease = 0;
    double DaichouItinenShouhizeiShiharaiLease = 0;
    double DaichouGanponSoutougaku = 0;
    double DaichouGanponZandaka = 0;
    double DaichouShouhizeiSaimuZandaka = 0;

    int32_t IdouJissiFlag = 0;
    std::string IdouMaeHonsitenCode;
    HONSITEN* IdouMaeHonsitenRecord = nullptr;
    std::string IdouMaeBumonCode;
    BUMON* IdouMaeBumonRecord = nullptr;
    std::string IdouMaeTiikiCode;
    TIIKI* IdouMaeTiikiRecord = nullptr;
    IdouSlots<IDOUDATA> Idou;
    int32_t IdouTukiKeijyou = 0;
};

// The 180 columns of WqLeaseSisan in the reader's fetch order.
const RecordTable<LEASESISAN>& LeaseSisanColumns();

}  // namespace wq
