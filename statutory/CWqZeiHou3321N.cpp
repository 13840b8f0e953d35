// The paragraph-1 statement's frame, compiled once here.
#include "statutory/CWqZeiHou3321N.h"

namespace wq {

template class CWqZeiHouStatement<CWqZeiHou3321N_1, CWqZeiHou3321N_2, CWqZeiHou3321N_3, CWqZeiHou3321N_4>;

}  // namespace wq
