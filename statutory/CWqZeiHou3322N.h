// The statement under article 33-2 paragraph 2 of the tax accountant law ("SOZ040"): the
// matters the tax accountant examined, on sheets in WqZeiHou33221N to WqZeiHou33223N and
// continuation entries in WqZeiHou33224N.
#pragma once

#include "statutory/CWqZeiHouEntry.h"
#include "statutory/CWqZeiHouSheet1.h"
#include "statutory/CWqZeiHouSheet2.h"
#include "statutory/CWqZeiHouSheet3.h"
#include "statutory/CWqZeiHouStatement.h"

namespace wq {

extern template class CWqZeiHouStatement<CWqZeiHou3322N_1, CWqZeiHou3322N_2, CWqZeiHou3322N_3, CWqZeiHou3322N_4>;

class CWqZeiHou3322N
    : public CWqZeiHouStatement<CWqZeiHou3322N_1, CWqZeiHou3322N_2, CWqZeiHou3322N_3, CWqZeiHou3322N_4> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3322N)

    static constexpr const char* kFormId = "SOZ040";

    CWqZeiHou3322N() = default;
    CWqZeiHou3322N& operator=(const CWqZeiHou3322N& source) = default;
};

}  // namespace wq
