// The business settings reader: the settings row of WqKanyosaki with the interim and
// month-count rules applied where their columns are fetched, then the info tables.
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "core/CommonEra.h"
#include "core/FiscalPeriod.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/KanyosakiRules.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"

namespace wq {

namespace {

const char kTable[] = "WqKanyosaki";

}  // namespace

void CWQKanyosaki::Read() {
    WQ_TRY {
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        CWQDB& db = *m_pDB;
        // The rules follow the business master: the record's own head is copied in only
        // after this read.
        const DATAMANAGE& master = *db.GetDataManage();
        {
            DBRows rows;
            OpenTableRows(db, rows, kTable, false);
            // Without a row every setting would read as 0 and the load would go on with
            // code lengths and rounding kinds no business has.
            if (rows.AtEnd())
                throw CreateException(Format("NO DATA ERROR [%s] VqDataKey=%ld", kTable, db.GetDataKey()));
            KANYOSAKI& k = m_Kanyosaki;
            // A damaged setting would otherwise read as 0 and pass for a choice the person made.
            CheckedColumnReader reader(db, kTable);
            reader.SetRow(rows.get());
            const RecordTable<KANYOSAKI>& columns = KanyosakiColumns();
            const std::vector<CheckedColumnReader::Slot> places = reader.Resolve(columns);
            for (size_t i = 0; i < columns.columns.size(); ++i) {
                const auto& c = columns.columns[i];
                if (c.column == "IsConvertData") {
                    const int32_t isConvertData = reader.Byte(c.column);
                    // Converted corporation data may lack the interim date; it is derived
                    // when the business was not founded within the fiscal year.
                    const bool foundedOutside =
                        !FiscalPeriod(master.JigyonendoFrom.ymd, master.JigyonendoTo.ymd).Contains(k.SeturituYMD.ymd);
                    if (isConvertData == 1 && master.HojinKojinKubun == 1 && k.CyuukannYMD.ymd == 0 && foundedOutside) {
                        k.CyuukannYMD = _fnMakeCyuukannYMD(master.JigyonendoFrom, master.JigyonendoTo);
                    }
                    continue;
                }
                reader.Read(c, k, places[i]);
                if (c.column == "CyukanCalcKubun") {
                    // An individual has no interim settlement of its own.
                    if (master.HojinKojinKubun == 2) {
                        k.CyukanCalcKubun = 2;
                    } else if (k.CyukanCalcKubun != 1 && k.CyukanCalcKubun != 2) {
                        k.CyukanCalcKubun = 1;
                    }
                } else if (c.column == "NendoTo12") {
                    // The month-end rule in both places means the periods follow the
                    // engine's month ends: they are rebuilt, and the rule becomes 1.
                    if (k.TukisuuKeisanKubun == 2 && k.TukisuuKeisanKubun_Chouhyou == 2) {
                        k.TukisuuKeisanKubun = 1;
                        k.TukisuuKeisanKubun_Chouhyou = 1;
                        if (m_pYMDCalc == nullptr) throw CreateException("LPWQYMDCALC NULL POINTER ERROR");
                        const CWQYMDCalc& calc = *m_pYMDCalc;
                        calc.SetFromToData(k.NendoMonth, master.JigyonendoFrom, master.JigyonendoTo, k.SeturituYMD, 1,
                                           1);
                        calc.SetHyoudaiMonth(k.NendoMonth);
                    }
                }
            }
            if (const auto fault = KanyosakiFaultOf(k)) reader.Refuse(fault->column, fault->why);
        }
        ReadKensakujouken();
        ReadShougakuInfo();
        ReadJyokyosaimuInfo();
        ReadGetujiLeaseInfo();
        ReadLeaseSaimuHensaiyoteiInfo();
        ReadLeaseBukkenDaichoInfo();
        ReadShiwakeData();
        ReadTepraPrint();
        ReadGetugakuInfo();
        ReadShoukyakuYoteiInfo();
        ReadKicyuSyutokuInfo();
        ReadKicyuJyokyakukuInfo();
        ReadGensonInfo();
    }
    WQ_CATCH("Read()");
}

YMDDATA CWQKanyosaki::_fnMakeCyuukannYMD(YMDDATA start, YMDDATA end) const {
    WQ_TRY {
        if (m_pDB == nullptr || m_pDB->GetDataManage()->HojinKojinKubun == 2) return YMDDATA{};
        return SixMonthEndOfWholeYear(start, end);
    }
    WQ_CATCH("_fnMakeCyuukannYMD()");
}

YMDDATA CWQKanyosaki::SixMonthEndOfWholeYear(YMDDATA start, YMDDATA end) {
    YMDDATA result;
    const CWQYMDCalc calc;
    const CFmDate first = CWQYMDCalc::LibraryDate(start.ymd);
    if (!first.HasDate() || calc.CalcKikanEnd(first, 12).GetYMD() != end.ymd) return result;
    const CFmDate interim = calc.CalcKikanEnd(first, 6);
    if (!interim.HasDate()) return result;
    result.ymd = interim.GetYMD();
    result.era = GetEraNo(interim.GetEraName());
    result.year = interim.GetEraYear();
    result.month = interim.GetMonth();
    result.day = interim.GetDay();
    return result;
}

}  // namespace wq
