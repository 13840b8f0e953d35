// The column list of sheet 2 of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet2.h"

#include "statutory/WqColumnSeries.h"

namespace wq {

void CWqZeiHouSheet2::VisitColumns(IWqColumnVisitor& v) {
    VisitTextSeries(v, "Kubun", Kubun);
    VisitTextSeries(v, "Jikou", Jikou);
    VisitTextSeries(v, "Bikou", Bikou);
    VisitTextSeries(v, "ZougenJikou", ZougenJikou);
    VisitTextSeries(v, "ZougenRiyuu", ZougenRiyuu);
    VisitTextSeries(v, "HenkouJikou", HenkouJikou);
    VisitTextSeries(v, "HenkouRiyuu", HenkouRiyuu);
}

}  // namespace wq
