// Stand-in of the maker's database library on SQLite.
//
// Used of it: VelkDBACreateInstance(1); data source Open, CreateSession, Close; session
// CreateCommand, StartTransaction, Commit, Rollback; command Open (mode 1 read, 0 add rows),
// Execute; recordset IsEOF, MoveNext, typed getters by column name with a null status,
// AddNew, typed setters with a null flag, Update; CVelkDBAEncryptionKey; the date-time
// value (COleDateTime, kept as ISO text). Added here: parameter binding on the command, so
// that values never become SQL text.
//
// A failing call returns 0 and sets the process-wide error info (TarnCreateErrorInfo) with
// one of the codes of VelkDBAErrors.h.
#pragma once

#include <cstdint>

#include "platform/VelkDBAccess/CVelkDBACommand.h"
#include "platform/VelkDBAccess/CVelkDBADataSource.h"
#include "platform/VelkDBAccess/VelkDBADateText.h"
#include "platform/VelkDBAccess/CVelkDBAEncryptionKey.h"
#include "platform/VelkDBAccess/CVelkDBARecordset.h"
#include "platform/VelkDBAccess/CVelkDBASession.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"

namespace wq {

inline constexpr int32_t VELKDBA_DATASOURCE = 1;

// id 1 makes a data source; any other id gives 0 and no object.
int32_t VelkDBACreateInstance(int32_t id, CVelkDBADataSource** out);

}  // namespace wq
