// Records of the organisation code tables (head and branch offices, departments,
// impairment groups): the common header and five more flags holding byte values. The
// program gives the flags no meaning; it keeps them to write them back.
#pragma once

#include <cstdint>

#include "model/CODEHEADER.h"

namespace wq {

struct ORGCODERECORD : CODEHEADER {
    int32_t PRFlag12 = 0;
    int32_t PRFlag13 = 0;
    int32_t PRFlag14 = 0;
    int32_t PRFlag15 = 0;
    int32_t PRFlag16 = 0;
};

struct HONSITEN : ORGCODERECORD {};
struct BUMON : ORGCODERECORD {};
struct GENSONGROUP : ORGCODERECORD {};

// The region record belongs to the regions' own table.
struct TIIKI;

}  // namespace wq
