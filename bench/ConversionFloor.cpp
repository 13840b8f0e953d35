// Every value is taken through the sqlite3_column_* call of its stored type and folded
// into a sum, so that no read can be left out by the compiler; the tables are those of
// the data set's file that carry the data key, as the program's readers select them.
#include "bench/ConversionFloor.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace wq {
namespace {

using Clock = std::chrono::steady_clock;

// Times two jobs and hands back their seconds with row and value counts. MeasureFloor opens the
// SQLite file read-only, has KeyedTables list the tables, and lets ReadRows step through each one
// while adding to the shared FloorRun. The connection is closed before the read time is taken, and
// the output bytes are then written and flushed under a second timing. Failures surface as
// std::runtime_error.
double Since(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

class Statement {
public:
    // When preparation fails the destructor does not run, but SQLite leaves the handle null then,
    // so nothing needs finalizing.
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return st_; }

private:
    sqlite3_stmt* st_ = nullptr;
};

// The tables that hold rows of a data key.
std::vector<std::string> KeyedTables(sqlite3* db) {
    std::vector<std::string> tables;
    Statement list(db, "SELECT m.name FROM sqlite_master AS m WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%' "
                       "AND EXISTS (SELECT 1 FROM pragma_table_info(m.name) AS c WHERE c.name = 'VqDataKey') "
                       "ORDER BY m.name");
    while (sqlite3_step(list.get()) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0)));
    return tables;
}

uint64_t ReadRows(sqlite3* db, const std::string& table, int64_t dataKey, FloorRun& run) {
    Statement select(db, "SELECT * FROM \"" + table + "\" WHERE VqDataKey = ?");
    sqlite3_bind_int64(select.get(), 1, dataKey);
    uint64_t sum = 0;
    // A prepared statement's column count is fixed, so it is read once, outside the row loop.
    const int columns = sqlite3_column_count(select.get());
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        ++run.rows;
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(select.get(), i)) {
                case SQLITE_INTEGER:
                    // The cast to unsigned makes overflow of the sum wrap instead of being
                    // undefined; -1 adds 2^64-1.
                    sum += static_cast<uint64_t>(sqlite3_column_int64(select.get(), i));
                    break;
                case SQLITE_FLOAT:
                    sum += static_cast<uint64_t>(static_cast<int64_t>(sqlite3_column_double(select.get(), i)));
                    break;
                case SQLITE_TEXT: {
                    // The text call comes before the byte count, so the size describes the text
                    // just fetched. "abc" adds 3 for its length and 97 for its first byte, 100 in
                    // all.
                    const unsigned char* text = sqlite3_column_text(select.get(), i);
                    const int size = sqlite3_column_bytes(select.get(), i);
                    sum += static_cast<uint64_t>(size) + (size > 0 ? text[0] : 0);
                    break;
                }
                case SQLITE_BLOB: {
                    const void* blob = sqlite3_column_blob(select.get(), i);
                    const int size = sqlite3_column_bytes(select.get(), i);
                    // SQLite returns a null pointer for a zero-length blob, so the size test must
                    // come before the dereference.
                    sum += static_cast<uint64_t>(size) + (size > 0 ? *static_cast<const unsigned char*>(blob) : 0);
                    break;
                }
                // A NULL adds nothing to the sum, yet it is still counted in run.values below.
                default:
                    break;
            }
        }
        run.values += columns;
    }
    // The loop ends on anything but a row. Without this check, a read error halfway would pass as
    // a short table.
    if (step != SQLITE_DONE) throw std::runtime_error(table + ": " + sqlite3_errmsg(db));
    return sum;
}

void WriteFlushed(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + path.string() + ": " + std::strerror(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the next one starts at the offset reached so
        // far.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
        }
        done += static_cast<size_t>(n);
    }
    // The result is kept rather than thrown on at once, so that the descriptor is closed either
    // way.
    const bool flushed = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !flushed) throw std::runtime_error("cannot flush " + path.string());
}

}  // namespace

FloorRun MeasureFloor(const std::filesystem::path& dataSet, int64_t dataKey, const std::string& bytes,
                      const std::filesystem::path& scratch) {
    FloorRun run;
    auto started = Clock::now();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dataSet.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that owns the message, so the text is copied
        // before the handle is closed.
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + dataSet.string() + ": " + reason);
    }
    volatile uint64_t sink = 0;
    try {
        // ReadRows finalizes its statement on return or throw, so none is left open when the
        // connection closes. The volatile sink keeps the sums in use.
        for (const std::string& table : KeyedTables(db)) sink = sink + ReadRows(db, table, dataKey, run);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    run.readSeconds = Since(started);
    if (run.rows == 0) throw std::runtime_error(dataSet.string() + " holds no rows of data key " + std::to_string(dataKey));

    started = Clock::now();
    WriteFlushed(scratch, bytes);
    run.writeSeconds = Since(started);
    std::filesystem::remove(scratch);
    return run;
}

}  // namespace wq
