// Export macro of the TarnBCD_EX shared library. The library is built with hidden default
// visibility, so only what carries this macro (the number class, its operators and the
// work-number functions) appears in its dynamic symbol table.
#pragma once

#define TARNBCD_EX_API __attribute__((visibility("default")))
