// The statement builder's set-up and its selection: every collected line recalculated as
// of the calculation date, the lines the conditions exclude dropped, the kept ones added
// into the statement totals. Dates are YYYYMMDD numbers; amounts yen.
#include "export/CWQOutPutBaseB30.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "calc/LaterJyokyaku.h"
#include "calc/PinnedCalcContext.h"
#include "calc/SisanRules.h"
#include "core/ChunkedWork.h"
#include "text/Cp932.h"
#include "dataset/CWQData.h"
#include "model/KANYOSAKI.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {

namespace {

const char kBadSyuukei[] = "集計条件に不正です。";
const char kSisanCodeLabel[] = "資産コード: ";
// Written into the grouping key before the type is known; a key that still starts with
// it after the selection belongs to an asset without a type.
const char kSonotaMark[] = "○XXXXXX";

// The calculator of the thread recalculating a part of the lines; null on every other
// thread, which works with the export's own.
thread_local CSisanCalc* t_WorkerSisanCalc = nullptr;

CSisanCalc& CalcOfThisThread(CSisanCalc& own) { return t_WorkerSisanCalc != nullptr ? *t_WorkerSisanCalc : own; }

class WorkerSisanCalc {
public:
    explicit WorkerSisanCalc(CSisanCalc* calc) { t_WorkerSisanCalc = calc; }
    ~WorkerSisanCalc() { t_WorkerSisanCalc = nullptr; }
    WorkerSisanCalc(const WorkerSisanCalc&) = delete;
    WorkerSisanCalc& operator=(const WorkerSisanCalc&) = delete;
};

// A fixed-asset calculator as SetCalcInfo sets the export's own up.
void SetUpSisanCalc(CSisanCalc& calc, ICalcContext& data, const KANYOSAKI& k) {
    calc.SetData(&data);
    calc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    calc.SetKeisanSiteibi(k.BepKeisanSiteibi.ymd, 2, 1);
}

}  // namespace

CWQOutPutBaseB30::CWQOutPutBaseB30() { SetOutPutKind(3); }

void CWQOutPutBaseB30::SetCalcInfo() {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        SetUpSisanCalc(_m_SisanCalc, *_m_Data, k);

        SHOUGAKUCALCINFO info;
        info.SeturituYMD = k.SeturituYMD;
        info.JigyonendoFrom = k.JigyonendoFrom;
        info.JigyonendoTo = k.JigyonendoTo;
        info.KeisanSiteibi = k.BepKeisanSiteibi;
        info.pData = _m_Data;
        _m_ShougakuSisanCalc.SetJigyounendoData(&info);
    }
    WQ_CATCH("SetCalcInfo()");
}

void CWQOutPutBaseB30::_fnCalcSisanForStatement(SISAN* data) {
    LaterJyokyaku::TakeOut(CalcOfThisThread(_m_SisanCalc), *data);
    _fnCalcSisan(data);
}

void CWQOutPutBaseB30::_fnCalcSisan(SISAN* data) { CalcOfThisThread(_m_SisanCalc).CalcAll(data); }

// The row's totals come from its detail lines up to the calculation date, which the
// export object gave the totals table.
void CWQOutPutBaseB30::_fnCalcIkkatuGoukei(IKKATUGOUKEI* row) {
    if (CWQIkkatuGoukei* table = _m_Data->GetIkkatuGoukei()) {
        table->CalcData(row->ShoukyakuHousiki, row, 1, 1, nullptr, nullptr);
    }
}

void CWQOutPutBaseB30::_fnCalcLeaseSisan(LEASESISAN* rec) { _m_LeaseSisanCalc.CalcAll(rec); }

int32_t CWQOutPutBaseB30::_fnIsRendou(int32_t kessansyoRendousaki) const {
    const KANYOSAKI& k = Kanyosaki();
    if (k.SyotokuSyurui == 0 || k.SyotokuSyurui == kRendouAll) return 1;
    const int32_t target = kessansyoRendousaki != 0 ? kessansyoRendousaki : k.KessansyoRendousaki;
    return k.SyotokuSyurui == target ? 1 : 0;
}

void CWQOutPutBaseB30::GetGoukeiData(int32_t index, SISAN* out) const {
    if (index < 0 || index > 2 || out == nullptr) return;
    *out = _m_Goukei[static_cast<size_t>(index)];
}

void CWQOutPutBaseB30::DataCut() {
    WQ_TRY {
        for (SISAN& g : _m_Goukei) g = SISAN{};
        _m_JyokyakuGoukeiFlag = 0;
        _m_KimatuGoukeiFlag = 0;
        if (_m_AutoRendou == 1) _fnSetRendouTaisyou();

        KANYOSAKI& k = Kanyosaki();
        const int32_t date = k.BepKeisanSiteibi.ymd;

        // The lease records are brought to the calculation date in place even though no
        // lease line is made: other statements read them from the data set.
        _m_LeaseSisanCalc.SetData(_m_Data);
        _m_LeaseSisanCalc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
        if (CWQLeaseSisan* lease = _m_Data->GetLeaseSisan()) {
            for (int32_t i = 0; i < lease->GetDataCount(); ++i) _fnCalcLeaseSisan(lease->GetDataFromIndex(i));
        }

        // Each asset is recalculated in a reused record; its line keeps only what the
        // statement reads, and the data set's record stays as loaded. Lines are taken from
        // the last to the first.
        const size_t count = _m_LineArray.size();
        std::vector<uint8_t> drop(count, 0);
        auto recalc = [&](size_t n, SISAN& scratch) {
            PRLINE* line = _m_LineArray[n].get();
            scratch = line->SisanRecord->DataRecord;
            try {
                _fnCalcSisanForStatement(&scratch);
                if (_fnGetStatusDataCut(&scratch) == 0) {
                    drop[n] = 1;
                    return;
                }
                KeepSisanLine(line, &scratch);
            } catch (CWQException& e) {
                // Among thousands of assets the person must learn which one stopped
                // the export.
                std::string code = scratch.SisanCode;
                if (!scratch.SisanBukatuCode.empty()) code += "-" + scratch.SisanBukatuCode;
                e.SetMessage(e.GetMessage() + "\n" + kSisanCodeLabel + code);
                throw;
            }
        };

        // With several threads the asset lines are recalculated first, each thread with a
        // calculator of its own, and an asset's error waits for its turn below; everything
        // that depends on the order is then done in the lines' order on this thread.
        const int32_t threads = WorkThreadCount();
        std::vector<std::exception_ptr> failed;
        if (threads > 1) {
            failed.resize(count);
            PinnedCalcContext context(*_m_Data);
            std::vector<std::unique_ptr<CSisanCalc>> calcs;
            for (int32_t w = 0; w < threads; ++w) {
                calcs.push_back(std::make_unique<CSisanCalc>());
                SetUpSisanCalc(*calcs.back(), context, k);
            }
            ChunkedWork::Run(count, ChunkSizeFor(count, threads), threads, [&](int32_t worker, size_t begin, size_t end) {
                const WorkerSisanCalc own(calcs[static_cast<size_t>(worker)].get());
                SISAN scratch;
                for (size_t r = begin; r < end; ++r) {
                    const size_t n = count - 1 - r;
                    if (_m_LineArray[n]->GyouKubun != GYOU_SISAN) continue;
                    try {
                        recalc(n, scratch);
                    } catch (...) {
                        // The later assets of the chunk are not needed: this error comes first.
                        failed[n] = std::current_exception();
                        return;
                    }
                }
            });
        }

        SISAN scratch;
        for (size_t n = count; n-- > 0;) {
            PRLINE* line = _m_LineArray[n].get();
            if (line->GyouKubun == GYOU_SISAN) {
                if (threads > 1) {
                    if (failed[n]) std::rethrow_exception(failed[n]);
                } else {
                    recalc(n, scratch);
                }
                if (drop[n] != 0) continue;
                const SISANLINE* kept = line->SisanData;
                const int32_t kubun = kept->JyokyakuKubunCalc;
                if (kubun == 0 || kubun == 1) {
                    SisanGoukeiCalc(kept, &_m_Goukei[0]);
                    SisanGoukeiCalc(kept, &_m_Goukei[2]);
                    _m_KimatuGoukeiFlag = 1;
                } else if (kubun >= 2 && kubun <= 5) {
                    SisanGoukeiCalc(kept, &_m_Goukei[0]);
                    if (IsJyokyakuZumi(date, kept) == 1) {
                        SisanGoukeiCalc(kept, &_m_Goukei[1]);
                        _m_JyokyakuGoukeiFlag = 1;
                    } else {
                        SisanGoukeiCalc(kept, &_m_Goukei[2]);
                        _m_KimatuGoukeiFlag = 1;
                    }
                }
            } else if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
                _fnCalcIkkatuGoukei(line->IkkatuGoukeiData);
                if (_fnGetStatusDataCutIkkatu(line->IkkatuGoukeiData) == 1) {
                    _fnGoukeiKasanIkkatu(line);
                } else {
                    drop[n] = 1;
                }
            } else {
                drop[n] = 1;
            }
        }

        // Dropped lines go in one pass, so a large statement is not shifted line by line.
        size_t kept = 0;
        for (size_t n = 0; n < count; ++n) {
            if (drop[n] != 0) {
                ClearData(_m_LineArray[n].get());
                continue;
            }
            _m_LineArray[kept++] = std::move(_m_LineArray[n]);
        }
        _m_LineArray.resize(kept);
    }
    WQ_CATCH("DataCut()");
}

int32_t CWQOutPutBaseB30::_fnGetStatusDataCut(SISAN* data) {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        if (k.BepKeisanSiteibi.ymd < data->SyutokuNengappi.ymd) return 0;
        if (data->ZenkiJyokyakuKubun == 1) return 0;
        if (data->SihontekiSisyutuKubun == 2) return 0;
        CSisanCalc& calc = CalcOfThisThread(_m_SisanCalc);
        if (calc.RecordCheck(data) != 0) return 0;
        if (data->Shoukyakukubun == 2) return 0;
        if (k.BepSyuukeiKubun1 != 0 && k.BepSyuukeiKubun1 != 1) throw CreateException(kBadSyuukei);
        if (_fnDataCutSisanSyurui(data, 0) == 0) return 0;
        return _fnIsRendou(data->KessansyoRendousaki);
    }
    WQ_CATCH("_fnGetStatusDataCut()");
}

// An asset whose type record is missing keeps the mark as its key: with every type chosen
// it stays in the statement under the "other" heading, otherwise it counts as a type
// nobody chose.
int32_t CWQOutPutBaseB30::_fnDataCutSisanSyurui(SISAN* data, int32_t level) {
    WQ_TRY {
        if (level != 0) return 1;
        const KANYOSAKI& k = Kanyosaki();
        const int32_t length = k.SisanSyuruiLength < 0 ? 0 : k.SisanSyuruiLength;
        data->SyuukeiKey1 = Cp932Cut(kSonotaMark, static_cast<size_t>(length));
        const SISANSYURUI* type = data->SisanSyuruiRecord;
        if (k.BepPRChoiceSisansyurui != 1 && (type == nullptr || type->PRFlag2 != 1)) return 0;
        if (type != nullptr) data->SyuukeiKey1 = type->Code;
        return 1;
    }
    WQ_CATCH("_fnDataCutSisanSyurui()");
}

// Only rows settled in the accounts become statement lines; the rows adjusted in the
// return belong to the return's own schedule.
int32_t CWQOutPutBaseB30::_fnGetStatusDataCutIkkatu(IKKATUGOUKEI* row) {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        if (row->ShoukyakuHousiki != sisan::kIkkatuKeiri) return 0;
        if (row->SyutokukakakuGoukei == 0) return 0;
        if (k.BepPRIkkatuShoukyaku == 0) return 0;
        if (row->NendoFrom.ymd == 0 || row->NendoTo.ymd == 0) return 0;
        return _fnIsRendou(row->KessansyoRendousaki);
    }
    WQ_CATCH("_fnGetStatusDataCutIkkatu()");
}

void CWQOutPutBaseB30::_fnGoukeiKasanIkkatu(PRLINE* line) {
    const IKKATUGOUKEI* row = line->IkkatuGoukeiData;
    for (size_t part : {size_t{0}, size_t{2}}) {
        SISAN& g = _m_Goukei[part];
        g.ChouboSyutokukakaku += row->JigyouSenyouSyutokukakakuGoukei;
        g.KeisanKisogaku += row->JigyouSenyouSyutokukakakuGoukei;
        g.KeisanKisogakuBokaKasan += row->JigyouSenyouSyutokukakakuGoukei;
        g.FutuuShoukyakuhi += row->ToukiGendogaku;
        g.ToukiShoukyakugaku += row->ToukiGendogaku;
        g.HituyouKeihiSannyuugaku += row->ToukiSannyuugaku;
        g.Kimatuchoubokakaku += row->Misyoukyakuzandaka;
    }
    _m_KimatuGoukeiFlag = 1;
}

// Chooses the link target for the caller: the lowest target any kept line has, or the
// business's own when some line takes the business's and it is lower still.
void CWQOutPutBaseB30::_fnSetRendouTaisyou() {
    WQ_TRY {
        KANYOSAKI& k = Kanyosaki();
        k.SyotokuSyurui = 0;
        int32_t lowest = 99;
        bool zero = false;
        auto note = [&](int32_t v) {
            if (v == 0) {
                zero = true;
            } else {
                lowest = std::min(lowest, v);
            }
        };
        if (CWQSisan* table = _m_Data->GetSisan()) {
            SISAN copy;
            for (int32_t i = 0; i < table->GetDataCount(); ++i) {
                copy = *table->GetDataFromIndex(i);
                _fnCalcSisanForStatement(&copy);
                if (_fnGetStatusDataCut(&copy) != 0) note(copy.KessansyoRendousaki);
            }
        }
        if (CWQShougakuSisan* table = _m_Data->GetShougakuSisan(); table != nullptr && k.BepPRShougakuKubun != 0) {
            for (int32_t i = 0; i < table->GetDataCount(); ++i) {
                SHOUGAKUSISAN copy = *table->GetDataFromIndex(i);
                if (_m_ShougakuSisanCalc.GetDataKubunKyouyou(&copy) == 17 && copy.ToukiShoukyakugaku > 0) {
                    note(copy.KessansyoRendousaki);
                }
            }
        }
        if (CWQIkkatuGoukei* table = _m_Data->GetIkkatuGoukei()) {
            for (int32_t i = 0; i < table->GetDataMaxIndex(1); ++i) {
                IKKATUGOUKEI copy = *table->GetDataPtrFromIndex(1, i);
                _fnCalcIkkatuGoukei(&copy);
                if (_fnGetStatusDataCutIkkatu(&copy) == 1) note(copy.KessansyoRendousaki);
            }
        }
        int32_t chosen = lowest;
        if (lowest == 99 && !zero) {
            chosen = 1;
        } else if (zero && k.KessansyoRendousaki < lowest) {
            chosen = k.KessansyoRendousaki;
        }
        k.SyotokuSyurui = chosen;
        _m_AutoRendou = 0;
    }
    WQ_CATCH("_fnSetRendouTaisyou()");
}

}  // namespace wq
