// The column lists of sheet 3 of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet3.h"

#include "statutory/WqColumnSeries.h"

namespace wq {

void CWqZeiHouSheet3::ClearVersionData(int32_t version) {
    if (version == 2) {
        SonotaNew.fill(std::string());
    } else if (version == 3) {
        for (size_t i = 14; i < Sonota.size(); ++i) Sonota[i].clear();
    }
}

void CWqZeiHouSheet3::VisitFurtherMatters(IWqColumnVisitor& v) {
    VisitTextSeries(v, "Sonota", Sonota);
    VisitTextSeries(v, "SonotaNew", SonotaNew);
}

void CWqZeiHou3321N_3::VisitColumns(IWqColumnVisitor& v) {
    VisitTextSeries(v, "Jikou", Jikou);
    VisitTextSeries(v, "SoudanYouhi", SoudanYouhi);
    VisitFurtherMatters(v);
}

void CWqZeiHou3322N_3::VisitColumns(IWqColumnVisitor& v) {
    VisitTextSeries(v, "Shinsa", Shinsa);
    VisitFurtherMatters(v);
}

}  // namespace wq
