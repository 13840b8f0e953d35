// One entered transfer of an asset between offices, departments and regions, as the
// asset records keep twelve of them. The code texts hold the linked records' codes as
// users see them, never the internal codes stored in the tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/YMDDATA.h"
#include "model/CodeTableRecords.h"

namespace wq {

struct IDOUDATA {
    int32_t IdouInputFlag = 0;
    YMDDATA IdouNengappi;
    std::string IdouHonsitenCode;
    HONSITEN* IdouHonsitenRecord = nullptr;
    std::string IdouBumonCode;
    BUMON* IdouBumonRecord = nullptr;
    std::string IdouTiikiCode;
    TIIKI* IdouTiikiRecord = nullptr;
};

// Lump-sum lines move between offices and departments only.
struct IKKATUIDOUDATA {
    int32_t IdouInputFlag = 0;
    YMDDATA IdouNengappi;
    std::string IdouHonsitenCode;
    HONSITEN* IdouHonsitenRecord = nullptr;
    std::string IdouBumonCode;
    BUMON* IdouBumonRecord = nullptr;
};

// Number of transfer entries every asset record holds.
inline constexpr int kIdouCount = 12;

// The twelve transfer entries of a record, kept apart from it: most assets never move,
// so the entries take room only once one is written. Reading a record that holds none
// gives a shared empty entry and allocates nothing, which is why reading and writing are
// separate calls. Copies are deep, so records still copy whole.
template <class Entry>
class IdouSlots {
public:
    using Entries = std::array<Entry, kIdouCount>;

    IdouSlots() = default;
    IdouSlots(const IdouSlots& other) : p_(other.p_ ? std::make_unique<Entries>(*other.p_) : nullptr) {}
    IdouSlots(IdouSlots&&) noexcept = default;
    IdouSlots& operator=(const IdouSlots& other) {
        if (other.p_ == nullptr) {
            p_.reset();
        } else if (p_ != nullptr) {
            *p_ = *other.p_;
        } else {
            p_ = std::make_unique<Entries>(*other.p_);
        }
        return *this;
    }
    IdouSlots& operator=(IdouSlots&&) noexcept = default;

    const Entry& operator[](int32_t i) const { return Read()[static_cast<size_t>(i)]; }
    const Entry* begin() const { return Read().data(); }
    const Entry* end() const { return Read().data() + kIdouCount; }
    // Whether the entries have been written since the record was made or last cleared.
    bool Held() const { return p_ != nullptr; }

    // The entry to write, the twelve made empty on the first write.
    Entry& Edit(int32_t i) { return EditAll()[static_cast<size_t>(i)]; }
    Entries& EditAll() {
        if (p_ == nullptr) p_ = std::make_unique<Entries>();
        return *p_;
    }
    // Every entry empty again, and the room given back.
    void Clear() { p_.reset(); }

private:
    const Entries& Read() const { return p_ != nullptr ? *p_ : Empty(); }
    static const Entries& Empty() {
        static const Entries empty{};
        return empty;
    }

    std::unique_ptr<Entries> p_;
};

}  // namespace wq
