#pragma once
// The table of puffs that the locomotive's smoke and steam keep: rows are appended at the end
// and never removed. Its rows live inside the object that owns it, sized when the object is
// made, so a frame of smoke never allocates.
#include <array>
#include <cstddef>

namespace pibbleton {

template <class Puff, std::size_t Capacity>
class PuffTable {
public:
    static constexpr std::size_t capacity = Capacity;

    std::size_t size() const { return size_; }
    bool full() const { return size_ == Capacity; }

    // Appends a puff and returns its row; a full table keeps what it has and returns null.
    Puff* append(const Puff& p) {
        if (full()) return nullptr;
        rows_[size_] = p;
        return &rows_[size_++];
    }

    Puff& operator[](std::size_t i) { return rows_[i]; }
    const Puff& operator[](std::size_t i) const { return rows_[i]; }
    Puff* begin() { return rows_.data(); }
    Puff* end() { return rows_.data() + size_; }
    const Puff* begin() const { return rows_.data(); }
    const Puff* end() const { return rows_.data() + size_; }

private:
    std::array<Puff, Capacity> rows_{};
    std::size_t size_ = 0;
};

}  // namespace pibbleton
