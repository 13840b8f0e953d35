// The disk after a power cut, from the recorded events.
#include "platform/XqCatalogue/testing/XqPowerCutDisk.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace wq {
namespace {

// One file behind a name: a name removed and made again names another file.
struct FileLife {
    const std::string* start = nullptr;  // the bytes it began with, or null for a new file
    // These point into the caller's events, as start points into before, so both must stay in
    // place until the answer is built.
    std::vector<const XqFileEvent*> changes;
    size_t synced = 0;  // the first changes that a sync put on the disk
};

struct Name {
    // Entries are only appended, so the indices in now and durable stay valid; both may name
    // different lives.
    std::vector<FileLife> lives;
    std::optional<size_t> now;      // the file the name shows in the process
    std::optional<size_t> durable;  // the file it shows on the disk as of the last folder sync
};

std::string Folder(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// A write past the end first grows the file with zeros: one byte at offset 6 of a 4-byte file
// makes it 7 long, with bytes 4 and 5 zero.
void Apply(std::string& bytes, const XqFileEvent& change) {
    if (change.kind == XqFileEvent::Kind::Truncate) {
        bytes.resize(static_cast<size_t>(change.offset));
        return;
    }
    const auto at = static_cast<size_t>(change.offset);
    if (bytes.size() < at + change.bytes.size()) bytes.resize(at + change.bytes.size(), '\0');
    std::copy(change.bytes.begin(), change.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Replays the synced changes in their order on the starting bytes, then thins out or reorders the
// remaining ones as the survival asks and replays those on top.
std::string Contents(const FileLife& life, XqCutSurvival survival, std::mt19937& random) {
    std::string bytes = life.start ? *life.start : std::string();
    for (size_t i = 0; i < life.synced; ++i) Apply(bytes, *life.changes[i]);
    std::vector<const XqFileEvent*> pending(life.changes.begin() + static_cast<std::ptrdiff_t>(life.synced),
                                            life.changes.end());
    switch (survival) {
        case XqCutSurvival::SyncedOnly: pending.clear(); break;
        case XqCutSurvival::All: break;
        case XqCutSurvival::Reversed: std::reverse(pending.begin(), pending.end()); break;
        case XqCutSurvival::Random:
            std::erase_if(pending, [&](const XqFileEvent*) { return random() % 2 == 0; });
            std::shuffle(pending.begin(), pending.end(), random);
            break;
        case XqCutSurvival::MostlyKept:
            std::erase_if(pending, [&](const XqFileEvent*) { return random() % 10 == 0; });
            break;
        case XqCutSurvival::OneLost:
            // The check keeps the remainder from dividing by zero; with 4 pending changes a draw
            // of 6 drops the one at index 2.
            if (!pending.empty()) pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(random() % pending.size()));
            break;
    }
    for (const XqFileEvent* change : pending) Apply(bytes, *change);
    return bytes;
}

}  // namespace

std::map<std::string, std::optional<std::string>> XqFilesAfterCut(const std::vector<XqFileEvent>& events,
                                                                  const std::map<std::string, std::string>& before,
                                                                  XqCutSurvival survival, uint32_t draw) {
    std::map<std::string, Name> names;
    for (const auto& [path, bytes] : before) {
        Name& name = names[path];
        name.lives.emplace_back().start = &bytes;
        name.now = name.durable = 0;
    }
    // Settles each name seen so far in the same folder. An empty now is copied too, which is how a
    // removal becomes durable.
    const auto syncFolder = [&](const std::string& path) {
        const std::string folder = Folder(path);
        for (auto& [other, name] : names)
            if (Folder(other) == folder) name.durable = name.now;
    };
    for (const XqFileEvent& event : events) {
        // The lookup makes an entry for a path not met before, so even a file that is only deleted
        // or cut at appears in the answer, as absent.
        Name& name = names[event.path];
        switch (event.kind) {
            case XqFileEvent::Kind::Open:
                if (event.flag && !name.now)
                    throw std::runtime_error(event.path + " was there before, but the trial has not got its bytes");
                // A file that was there goes on with its current life. A new one gets its own, so
                // its writes never mix with those of a removed namesake: after create, folder
                // sync, delete and create, now is 1 while durable is still 0.
                if (!event.flag) {
                    name.lives.emplace_back();
                    name.now = name.lives.size() - 1;
                }
                break;
            case XqFileEvent::Kind::Write:
            case XqFileEvent::Kind::Truncate:
                if (!name.now) throw std::runtime_error(event.path + " was changed while not there");
                name.lives[*name.now].changes.push_back(&event);
                break;
            case XqFileEvent::Kind::Sync:
                if (!name.now) throw std::runtime_error(event.path + " was synced while not there");
                // A sync covers every change made to this life so far; later ones are appended
                // behind the count and stay pending.
                name.lives[*name.now].synced = name.lives[*name.now].changes.size();
                if (event.flag) syncFolder(event.path);
                break;
            case XqFileEvent::Kind::Delete:
                // Only the process's view is cleared. Without a folder sync durable still points
                // to the old life, which can then reappear after the cut.
                name.now.reset();
                if (event.flag) syncFolder(event.path);
                break;
            case XqFileEvent::Kind::Cut: break;
        }
    }
    // One generator serves all names, taken in the map's sorted order, so the same draw and events
    // repeat the same disk.
    std::mt19937 random(draw);
    std::map<std::string, std::optional<std::string>> out;
    for (const auto& [path, name] : names) {
        std::optional<size_t> shown = survival == XqCutSurvival::SyncedOnly ? name.durable : name.now;
        // The entry is drawn apart from the contents, so a file may keep its writes yet show its
        // older life, or be missing.
        if (survival == XqCutSurvival::Random && random() % 2 == 0) shown = name.durable;
        if (survival == XqCutSurvival::MostlyKept && random() % 10 == 0) shown = name.durable;
        out[path] = shown ? std::optional<std::string>(Contents(name.lives[*shown], survival, random)) : std::nullopt;
    }
    return out;
}

}  // namespace wq
