// The statement under article 33-2 paragraph 1 of the tax accountant law ("SOZ050"): the
// matters the tax accountant was consulted on, on sheets in WqZeiHou33211N to
// WqZeiHou33213N and continuation entries in WqZeiHou33214N.
#pragma once

#include "statutory/CWqZeiHouEntry.h"
#include "statutory/CWqZeiHouSheet1.h"
#include "statutory/CWqZeiHouSheet2.h"
#include "statutory/CWqZeiHouSheet3.h"
#include "statutory/CWqZeiHouStatement.h"

namespace wq {

extern template class CWqZeiHouStatement<CWqZeiHou3321N_1, CWqZeiHou3321N_2, CWqZeiHou3321N_3, CWqZeiHou3321N_4>;

class CWqZeiHou3321N
    : public CWqZeiHouStatement<CWqZeiHou3321N_1, CWqZeiHou3321N_2, CWqZeiHou3321N_3, CWqZeiHou3321N_4> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3321N)

    static constexpr const char* kFormId = "SOZ050";

    CWqZeiHou3321N() = default;
    CWqZeiHou3321N& operator=(const CWqZeiHou3321N& source) = default;
};

}  // namespace wq
