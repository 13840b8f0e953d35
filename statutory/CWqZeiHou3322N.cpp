// The paragraph-2 statement's frame, compiled once here.
#include "statutory/CWqZeiHou3322N.h"

namespace wq {

template class CWqZeiHouStatement<CWqZeiHou3322N_1, CWqZeiHou3322N_2, CWqZeiHou3322N_3, CWqZeiHou3322N_4>;

}  // namespace wq
