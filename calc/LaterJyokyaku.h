// The disposal date of a fixed asset against the fiscal year.
//
// A disposal dated after the end of the fiscal year belongs to a later year: through this
// one the asset was held, so it is calculated and shown as not yet disposed of. The same
// holds for a disposal in place (有姿除却) dated after the year, and for a sale: the year
// of a disposal is the year of its date (所得税法49条). The record keeps its disposal; a
// calculation of this year takes it out only for as long as it runs.
#pragma once

#include <cstdint>

#include "model/SISAN.h"

namespace wq {

class CSisanCalc;

// Whether s is disposed of in this or a later year without a disposal date that can be
// a date (none entered, or one such as 31 February): such an asset cannot be converted.
bool IsJyokyakuNengappiUnusable(CSisanCalc& calc, SISAN& s);

class LaterJyokyaku {
public:
    // Takes the disposal out of s (kind, date, method, type and price) when its date lies
    // after the end of the calculator's fiscal year, and the disposal in place (mark, date,
    // method, and the final disposal with its value) when that one's date does; takes
    // nothing otherwise. A disposal without a usable date, or dated before the year, stays
    // for the record checks.
    static LaterJyokyaku TakeOut(CSisanCalc& calc, SISAN& s);

    // Whether a disposal was taken out.
    bool Taken() const { return m_Taken; }
    // The date of the disposal taken out (the sale's when both were), its YYYYMMDD filled
    // in; empty when none was.
    const YMDDATA& Nengappi() const { return m_Nengappi; }
    // Puts the disposal taken out back into s.
    void PutBack(SISAN& s) const;

private:
    bool m_Taken = false;
    int32_t m_Kubun = 0;
    YMDDATA m_Nengappi;
    int32_t m_Keisanhouhou = 0;
    int32_t m_Syurui = 0;
    double m_Kakaku = 0;
    // The disposal in place, when it was taken out.
    bool m_YuushiTaken = false;
    YMDDATA m_Yuushi;
    double m_YuushiShobunkagaku = 0;
    int32_t m_YuushiShobunUmn = 0;
    YMDDATA m_YuushiShobun;
    int32_t m_YuushiKeisanhouhou = 0;
};

}  // namespace wq
