// Reads a fuzz input as a little structured record: numbers and choices from its front,
// texts of a length the input itself gives. Running out of bytes is normal and yields
// zeros and empty texts, so every input, however short, makes one well-defined case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wq::fuzz {

class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    size_t Left() const { return size_ - pos_; }

    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool Bool() { return (Byte() & 1) != 0; }

    // Little-endian, as many bytes as T has (fewer at the end of the input).
    template <class T>
    T Number() {
        uint64_t v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<uint64_t>(Byte()) << (8 * i);
        return static_cast<T>(v);
    }

    // A value in [low, high].
    int64_t InRange(int64_t low, int64_t high) {
        const uint64_t span = static_cast<uint64_t>(high - low) + 1;
        const uint64_t raw = Number<uint64_t>();
        return span == 0 ? static_cast<int64_t>(raw) : low + static_cast<int64_t>(raw % span);
    }

    // A text of at most maxSize bytes: its length byte first, then its bytes.
    std::string Text(size_t maxSize = 255) {
        size_t n = Byte();
        if (n > maxSize) n = maxSize;
        if (n > Left()) n = Left();
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

    // Everything not read yet.
    std::string Rest() {
        std::string s(reinterpret_cast<const char*>(data_ + pos_), Left());
        pos_ = size_;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace wq::fuzz
