// What the power-cut trials take a disk to hold after a cut: the writes up to a file's last
// sync always, the later ones as the survival says; a file's creation and removal only once
// its folder was synced after them.
#include "platform/XqCatalogue/testing/XqPowerCutDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wq {
namespace {

using Kind = XqFileEvent::Kind;
using Disk = std::map<std::string, std::optional<std::string>>;

const std::string kDb = "/d/db.sqlite";
const std::string kJournal = "/d/db.sqlite-journal";

XqFileEvent Event(Kind kind, const std::string& path, bool flag = false, int64_t offset = 0, std::string bytes = {}) {
    return XqFileEvent{kind, path, flag, offset, std::move(bytes)};
}

Disk After(const std::vector<XqFileEvent>& events, XqCutSurvival survival) {
    return XqFilesAfterCut(events, {{kDb, "aaaa"}}, survival);
}

TEST(XqPowerCutDiskTest, WritesAfterTheLastSyncLandAsTheSurvivalSays) {
    const std::vector<XqFileEvent> events = {Event(Kind::Open, kDb, true), Event(Kind::Write, kDb, false, 0, "b"),
                                             Event(Kind::Sync, kDb), Event(Kind::Write, kDb, false, 1, "cc"),
                                             Event(Kind::Write, kDb, false, 2, "d"), Event(Kind::Write, kDb, false, 6, "e")};
    struct Case {
        XqCutSurvival survival;
        std::string bytes;
    };
    // Reversed, the older of two writes to one place is the one left; a write beyond the end
    // grows the file with zeros up to it.
    for (const Case& c : {Case{XqCutSurvival::SyncedOnly, "baaa"}, Case{XqCutSurvival::All, std::string("bcda\0\0e", 7)},
                          Case{XqCutSurvival::Reversed, std::string("bcca\0\0e", 7)}})
        EXPECT_EQ(After(events, c.survival).at(kDb), c.bytes) << static_cast<int>(c.survival);
}

TEST(XqPowerCutDiskTest, AJournalIsThereAfterACutOnlyOnceItsFolderWasSynced) {
    const std::vector<XqFileEvent> created = {Event(Kind::Open, kJournal), Event(Kind::Write, kJournal, false, 0, "j")};
    EXPECT_EQ(After(created, XqCutSurvival::SyncedOnly).at(kJournal), std::nullopt);
    EXPECT_EQ(After(created, XqCutSurvival::All).at(kJournal), "j");

    std::vector<XqFileEvent> synced = created;
    synced.push_back(Event(Kind::Sync, kJournal, true));
    EXPECT_EQ(After(synced, XqCutSurvival::SyncedOnly).at(kJournal), "j");

    // Removed without a folder sync, it may still be there, as it was synced.
    std::vector<XqFileEvent> removed = synced;
    removed.push_back(Event(Kind::Write, kJournal, false, 1, "k"));
    removed.push_back(Event(Kind::Delete, kJournal));
    EXPECT_EQ(After(removed, XqCutSurvival::SyncedOnly).at(kJournal), "j");
    EXPECT_EQ(After(removed, XqCutSurvival::All).at(kJournal), std::nullopt);

    // A folder synced for another file of it settles this one too.
    removed.push_back(Event(Kind::Delete, "/d/db.sqlite-mj01", true));
    EXPECT_EQ(After(removed, XqCutSurvival::SyncedOnly).at(kJournal), std::nullopt);
    // Another folder's sync does not.
    removed.back().path = "/e/other-mj01";
    EXPECT_EQ(After(removed, XqCutSurvival::SyncedOnly).at(kJournal), "j");
}

TEST(XqPowerCutDiskTest, OneLostWriteAmidKeptOnesLeavesZeros) {
    std::vector<XqFileEvent> events = {Event(Kind::Open, kJournal), Event(Kind::Sync, kJournal, true)};
    for (int i = 0; i < 4; ++i) events.push_back(Event(Kind::Write, kJournal, false, i, "x"));
    for (uint32_t draw = 0; draw < 8; ++draw) {
        const std::string bytes = *XqFilesAfterCut(events, {}, XqCutSurvival::OneLost, draw).at(kJournal);
        const size_t zeros = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
        // The last write lost leaves a shorter file; any other leaves a hole of zeros.
        EXPECT_TRUE((bytes.size() == 3 && zeros == 0) || (bytes.size() == 4 && zeros == 1)) << draw;
    }
}

TEST(XqPowerCutDiskTest, AFileThatWasThereButWhoseBytesAreNotKnownIsRefused) {
    EXPECT_THROW(XqFilesAfterCut({Event(Kind::Open, kJournal, true)}, {}, XqCutSurvival::All), std::runtime_error);
}

}  // namespace
}  // namespace wq
