// What the business master must hold for a statement to be made from it, said once for the
// master's read, which refuses a master that breaks a rule, and for its save, which refuses
// to write one. Each check gives what is wrong and what to correct, or the empty text.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"

namespace wq {

// An individual's fiscal year is the calendar year (income tax): from 1 January to 31
// December of one year. A corporation may choose its own.
std::string KojinNendoFault(int32_t hojinKojinKubun, const YMDDATA& from, const YMDDATA& to);
// The statement carries the business's name: it cannot be empty.
std::string KomonsakiNameFault(const std::string& name);
// The business a refusal of its master names.
std::string KomonsakiLabel(const std::string& code);

}  // namespace wq
