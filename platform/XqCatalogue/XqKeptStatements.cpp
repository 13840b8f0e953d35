/*
 * Parks prepared statements in one process-wide table, grouped by connection handle and guarded by
 * a single mutex. Take removes the entry it hands out, so a statement is either in the table or
 * with one caller until Keep puts it back. Forget must run before sqlite3_close, which refuses to
 * close a connection that still has statements.
 */
#include "platform/XqCatalogue/XqKeptStatements.h"

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace wq {
namespace {

// Every statement a load prepares, with room for the saves and the carry-forward; the
// oldest goes first when a connection has more.
constexpr size_t kPerConnection = 96;

struct KeptOne {
    std::string sql;
    XqKeptStatements::Keeper keeper;
    sqlite3_stmt* st;
    int note;
    std::shared_ptr<const void> companion;
};

struct Store {
    std::mutex lock;
    // Per connection, oldest first.
    std::map<sqlite3*, std::vector<KeptOne>> kept;
};

Store& TheStore() {
    // Never destroyed, so a static object that closes its connection at exit still finds the
    // table.
    static Store* const store = new Store();
    return *store;
}

}  // namespace

sqlite3_stmt* XqKeptStatements::Take(sqlite3* db, const std::string& sql, Keeper keeper, int* note,
                                     std::shared_ptr<const void>* companion) {
    Store& store = TheStore();
    std::lock_guard<std::mutex> hold(store.lock);
    const auto own = store.kept.find(db);
    if (own == store.kept.end()) return nullptr;
    std::vector<KeptOne>& list = own->second;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->keeper != keeper || it->sql != sql) continue;
        sqlite3_stmt* const st = it->st;
        if (note != nullptr) *note = it->note;
        if (companion != nullptr) *companion = std::move(it->companion);
        // base() of a reverse iterator is the element after it, so the next one's base() is this
        // element itself.
        list.erase(std::next(it).base());
        return st;
    }
    return nullptr;
}

void XqKeptStatements::Keep(sqlite3_stmt* st, Keeper keeper, int note, std::shared_ptr<const void> companion) {
    if (st == nullptr) return;
    // A statement whose last step failed reports that failure again on reset; it is
    // prepared afresh next time rather than trusted.
    if (sqlite3_reset(st) != SQLITE_OK || sqlite3_clear_bindings(st) != SQLITE_OK) {
        sqlite3_finalize(st);
        return;
    }
    const char* text = sqlite3_sql(st);
    // Both outlive the block below, so the finalizing and the companion's destructor run after the
    // mutex is released. Without an eviction they stay null, which sqlite3_finalize ignores.
    sqlite3_stmt* evicted = nullptr;
    std::shared_ptr<const void> evictedCompanion;
    {
        Store& store = TheStore();
        std::lock_guard<std::mutex> hold(store.lock);
        std::vector<KeptOne>& list = store.kept[sqlite3_db_handle(st)];
        list.push_back({text != nullptr ? text : "", keeper, st, note, std::move(companion)});
        // The 97th entry pushes out the first, leaving 96.
        if (list.size() > kPerConnection) {
            evicted = list.front().st;
            evictedCompanion = std::move(list.front().companion);
            list.erase(list.begin());
        }
    }
    sqlite3_finalize(evicted);
}

void XqKeptStatements::Forget(sqlite3* db) {
    std::vector<KeptOne> list;
    {
        Store& store = TheStore();
        std::lock_guard<std::mutex> hold(store.lock);
        const auto own = store.kept.find(db);
        if (own == store.kept.end()) return;
        list = std::move(own->second);
        store.kept.erase(own);
    }
    for (const KeptOne& k : list) sqlite3_finalize(k.st);
}

bool XqKeptStatements::OnlyKeptOnes(sqlite3* db) {
    Store& store = TheStore();
    std::lock_guard<std::mutex> hold(store.lock);
    const auto own = store.kept.find(db);
    // Comparing counts is enough, as kept statements are among those SQLite lists: with 3 kept and
    // 1 taken out it lists 4, and the answer is false.
    size_t kept = own == store.kept.end() ? 0 : own->second.size();
    size_t all = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st != nullptr; st = sqlite3_next_stmt(db, st)) ++all;
    return all == kept;
}

}  // namespace wq
