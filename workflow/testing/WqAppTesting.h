// Test doubles of a run's parts: a data-set list that hands over a real lock, a loader
// that fills the business settings, and step dialogs that answer as told, all writing
// what they are asked into one log. Also the edition switch of the installation and a
// data set loaded without a database, for dialogs that only need the settings record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "workflow/CWqPropertyData.h"
#include "workflow/WqRunParts.h"
#include "model/KANYOSAKI.h"

namespace wq::testing {

// The database id the fake list's locks are taken under.
constexpr int64_t kFakeDatabaseId = 7;

struct WqFakeRun {
    int listResult = 1;
    int32_t dataKey = 12;
    // Fills the settings as the loader would; by default a calendar year 2024 business.
    std::function<void(KANYOSAKI&)> load;
    // Throws instead of loading when set.
    std::function<void()> loadError;
    int joukenResult = 1;
    int sisanSyuruiResult = 1;
    // Run inside the steps' DoModal (they may throw).
    std::function<void(CWqPropertyData&)> onJouken;
    std::function<void(CWqPropertyData&)> onSisanSyurui;
    int32_t edition = 1;
    std::vector<std::string> log;

    CWqRunParts Parts();
};

// KANYOSAKI dates with their era fields, from YYYYMMDD.
YMDDATA Date(int32_t ymd);
// A calendar-year business of that year, established before it.
void LoadCalendarYear(KANYOSAKI& k, int32_t year);

// Sets the installation's OEM mode (1 standard, 2 partner) in the registry store.
void SetOEMMode(uint32_t mode);

// A controller holding a data set whose objects exist and whose settings are filled by
// load, without a database behind it.
std::unique_ptr<CWqPropertyData> LoadedController(const std::function<void(KANYOSAKI&)>& load);

}  // namespace wq::testing
