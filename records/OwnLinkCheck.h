// The office, department and region a record names as its own (not those of its
// transfers, which may have gone since) must exist: read as no office, the record would be
// totalled, moved or declared under none without a word.
#pragma once

#include <string>

#include "model/RecordColumn.h"

namespace wq {

class CWQCodeData;
class CheckedColumnReader;

// Whether the column holds one of the record's own links that must exist.
bool IsOwnLinkColumn(const std::string& column);
// Stops the read naming the table, the column and the row when naibuCode is set and the
// table does not hold it.
void CheckOwnLink(const CheckedColumnReader& reader, const std::string& column, ColumnLink link,
                  const CWQCodeData* table, const std::string& naibuCode);

}  // namespace wq
