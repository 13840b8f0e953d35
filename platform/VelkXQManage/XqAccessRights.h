// Access rights of the data-management stand-in: a user may use every data set of a
// database unless the master denies it to that user (table XqAccessDenied).
#pragma once

#include <cstdint>
#include <string>

namespace wq {

bool XqHasAccessRight(int64_t databaseId, int64_t dataKey);
// Set-up and tests: denies (or allows again) the data set to a user.
void XqSetAccessDenied(int64_t databaseId, int64_t dataKey, const std::string& userName, bool denied);
// 1 when the master still lists the data set and its file is there.
bool XqDataSetExists(int64_t databaseId, int64_t dataKey);

}  // namespace wq
