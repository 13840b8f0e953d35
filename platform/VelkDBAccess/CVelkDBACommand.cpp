// Command of the database library stand-in.
#include "platform/VelkDBAccess/CVelkDBACommand.h"

#include <sqlite3.h>

#include <cmath>

#include "platform/VelkDBAccess/CVelkDBARecordset.h"
#include "platform/VelkDBAccess/CVelkDBASession.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"

namespace wq {

int VelkDBAValue::BindTo(sqlite3_stmt* st, int index) const {
    switch (kind) {
        case Kind::Integer: return sqlite3_bind_int64(st, index, integer);
        case Kind::Real: return sqlite3_bind_double(st, index, real);
        // SQLITE_TRANSIENT makes SQLite copy the text. This is required because the values live in
        // a local map of Bind, which is gone before the statement is stepped.
        case Kind::Text: return sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        case Kind::Null: break;
    }
    return sqlite3_bind_null(st, index);
}

// The reference keeps the session alive for as long as the command exists.
CVelkDBACommand::CVelkDBACommand(CVelkDBASession* session) : session_(session) { session_->AddRef(); }

CVelkDBACommand::~CVelkDBACommand() { session_->Release(); }

int32_t CVelkDBACommand::SetParameter(int32_t index, VelkDBAValue value) {
    if (index < 1 || index > 999) return VelkDBAFail(kEVB040, "parameter index out of range");
    parameters_[index] = std::move(value);
    return 1;
}

int32_t CVelkDBACommand::SetParameterString(int32_t index, const std::string& value) {
    return SetParameter(index, VelkDBAValue::Text(value));
}

int32_t CVelkDBACommand::SetParameterLong(int32_t index, int64_t value) {
    return SetParameter(index, VelkDBAValue::Int(value));
}

int32_t CVelkDBACommand::SetParameterDouble(int32_t index, double value) {
    // SQLite would store a NaN as NULL without reporting an error, so such values are refused
    // here.
    if (!std::isfinite(value)) return VelkDBAFail(kEVB050, "a number that is not finite");
    return SetParameter(index, VelkDBAValue::Real(value));
}

int32_t CVelkDBACommand::SetParameterDateTime(int32_t index, const COleDateTime& value) {
    // A null date is bound as NULL; any other date that is not valid is an error and sets no
    // parameter.
    if (value.GetStatus() == COleDateTime::null) return SetParameterNull(index);
    if (value.GetStatus() != COleDateTime::valid) return VelkDBAFail(kEVB050, "an invalid date");
    return SetParameter(index, VelkDBAValue::Text(VelkDBAFormatIso(value, VelkDBAHasTime(value))));
}

int32_t CVelkDBACommand::SetParameterNull(int32_t index) { return SetParameter(index, VelkDBAValue{}); }

int32_t CVelkDBACommand::Bind(sqlite3_stmt* st) {
    std::map<int32_t, VelkDBAValue> parameters;
    // The swap empties the command before the checks, so even a failed bind leaves no values for
    // the next statement.
    parameters.swap(parameters_);  // used once
    int count = sqlite3_bind_parameter_count(st);
    // The keys are unique and at least 1, so an equal count and a highest key equal to that count
    // mean there is no gap. With two placeholders and values set at 1 and 3, the sizes agree but
    // the last key gives the gap away.
    if (static_cast<size_t>(count) != parameters.size() ||
        (count > 0 && parameters.rbegin()->first != count))
        return VelkDBAFail(kEVB040, "the statement has " + std::to_string(count) + " placeholders and " +
                                        std::to_string(parameters.size()) + " values were set");
    for (const auto& [index, value] : parameters)
        if (value.BindTo(st, index) != SQLITE_OK) return VelkDBAFail(kEVB040, "a value could not be bound");
    return 1;
}

int32_t CVelkDBACommand::Open(CVelkDBARecordset** out, const std::string& sql, int32_t mode, int32_t) {
    if (!out) return 0;
    // The recordset is handed out before the checks, so the caller receives an object even when
    // Open returns 0.
    auto* rs = new CVelkDBARecordset(session_);
    *out = rs;
    if (mode != 0 && mode != 1) {
        parameters_.clear();
        return VelkDBAFail(kEVB040, "mode " + std::to_string(mode) + " is neither 0 nor 1");
    }
    sqlite3_stmt* st = nullptr;
    sqlite3* db = nullptr;
    if (!session_->Prepare(sql, &st, &db, &parameters_)) {
        // Bind was not reached, so the values are dropped here; otherwise they would count towards
        // the next statement.
        parameters_.clear();
        return 0;
    }
    if (!Bind(st)) {
        // Start has not been given the statement yet, so it must be finished here.
        session_->Finish(st);
        return 0;
    }
    return rs->Start(st, db, mode == 0);
}

int32_t CVelkDBACommand::Execute(const std::string& sql, int32_t) {
    sqlite3_stmt* st = nullptr;
    sqlite3* db = nullptr;
    if (!session_->Prepare(sql, &st, &db, &parameters_)) {
        parameters_.clear();
        return 0;
    }
    int32_t result = Bind(st);
    if (result) {
        int rc;
        // Rows are stepped over and discarded, because a statement that returns rows is complete
        // only at SQLITE_DONE.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        // The error code and message are read from the connection before Finish, as later calls on
        // it can replace them.
        if (rc != SQLITE_DONE)
            result = VelkDBAFail(
                VelkDBAWriteErrorCode(sqlite3_extended_errcode(db), kEVB040, sqlite3_system_errno(db)),
                sqlite3_errmsg(db));
    }
    // Reached after a failed bind as well, so a prepared statement is finished on both paths.
    session_->Finish(st);
    return result;
}

}  // namespace wq
