// The sample environment: a catalogue with one server and database, the program's
// settings pointing at it, and a handful of businesses (individuals of different fiscal
// years and a corporation), each a data set with its settings row, info-table rows and
// code tables, written through the program's own database access object. Each
// individual's data set holds assets of every kind the export writes, the corporation's
// fixed assets of every method with its annex-16 settings (WqSampleAssets.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wq {

inline constexpr const char* kSampleServer = "TOLVESV";
inline constexpr const char* kSampleDatabase = "WQDATA";
inline constexpr const char* kSampleOwner = "wqowner";

struct WqSampleDataSet {
    int32_t dataKey = 0;
    std::string code;
    std::string name;
    int32_t hojinKojinKubun = 0;  // 1 corporation, 2 individual
    int32_t from = 0;             // YYYYMMDD of the fiscal year's first and last day
    int32_t to = 0;
};

struct WqSampleEnvironment {
    std::string server;
    std::string database;
    std::string location;
    std::vector<WqSampleDataSet> dataSets;
};

// Builds the environment below home (created with mode 0700 when missing), which must
// hold nothing yet: an existing environment is never overwritten. TOLVE_HOME points at
// home while it runs and is restored afterwards. Throws std::runtime_error (or the
// program's CWQException) when anything cannot be written.
WqSampleEnvironment WqMakeSampleEnvironment(const std::filesystem::path& home);

// Builds an environment of one individual below home, as WqMakeSampleEnvironment does,
// whose data set holds assetCount fixed assets of a mixed, reproducible make-up with
// lump-sum and small-amount items beside them (WqSyntheticAssets.h); for measuring runs
// on large businesses. Throws std::invalid_argument for a count out of range.
WqSampleEnvironment WqMakeSyntheticEnvironment(const std::filesystem::path& home, int32_t assetCount);

}  // namespace wq
