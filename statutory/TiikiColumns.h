// The columns of WqTiiki that land in a region's head flags, declaration header and print
// options, with the conversion each byte column takes on its way into text. Listed once
// for the reader, the writer, the defaults of a new region and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "statutory/TIIKI.h"

namespace wq {

enum class TiikiEntryKind {
    Text,            // a text column, copied
    Flag,            // a byte column as "%d"
    SubmissionEra,   // a byte column as "%d", 0 as the empty text
    SubmissionPart,  // a byte column as "%02d", 0 as the empty text
};

struct TiikiSinkokushoColumn {
    const char* column;
    TiikiEntryKind kind;
    std::string SINKOKUSHO::*member;
};

// Every entry of the header but the business start date (JigyoukaisiYMD, one date
// column for four texts), in the header's order.
const std::vector<TiikiSinkokushoColumn>& TiikiSinkokushoColumns();

struct TiikiPrInfoColumn {
    const char* column;
    int32_t TIIKI_PRINFO::*member;
    // What a new region prints.
    int32_t defaultValue;
};

const std::array<TiikiPrInfoColumn, 19>& TiikiPrInfoColumns();

struct TiikiFlagColumn {
    const char* column;
    int32_t TIIKI::*member;
};

// PRFlag1 to PRFlag16, then PRFlag16Zenkai: byte columns, each a flag of the head.
const std::array<TiikiFlagColumn, 17>& TiikiHeadFlagColumns();

// The number a text of the header begins with, 0 when it begins with no digit; far too
// many digits stop growing instead of overflowing. A flag entry goes back into its byte
// column as this number, and the period texts read their era and dates by it.
int32_t TiikiLeadingDigits(const std::string& text);

// The columns of the declaration's filing date, named together in a refusal.
inline constexpr const char* kTiikiTeisyutuColumns = "TeisyutuGengou・TeisyutuYY・TeisyutuMM・TeisyutuDD";
// Why the header's filing date (era, era year, month, day) is no date, with what to
// correct; the empty text for a date or no date at all. Held alike by the read and the save.
std::string TiikiTeisyutuFault(const SINKOKUSHO& s);

}  // namespace wq
