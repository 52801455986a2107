#pragma once
// A landscape layer's queue of pattern entries (frame numbers or mirror flags), first in, first
// out, in storage fixed at compile time: a layer never holds more than a few patterns, so the
// queue never allocates. Once freed, as the train room frees it on its way out, it stays empty
// and takes no more entries.
#include <array>
#include <cstddef>

namespace pibbleton {

template <std::size_t Capacity>
class PatternQueue {
  public:
    static constexpr std::size_t kCapacity = Capacity;

    // Empty and in use again, as a layer's create builds it.
    void reset() {
        size_ = 0;
        freed_ = false;
    }
    // Appends at the tail; false when the queue is full or freed.
    bool push_back(double v) {
        if (freed_ || size_ == Capacity) return false;
        items_[size_++] = v;
        return true;
    }
    // Removes the head entry, if there is one.
    void pop_front() {
        if (size_ == 0) return;
        for (std::size_t k = 1; k < size_; ++k) items_[k - 1] = items_[k];
        --size_;
    }
    double operator[](std::size_t k) const { return items_[k]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void free() {
        size_ = 0;
        freed_ = true;
    }
    bool freed() const { return freed_; }

  private:
    std::array<double, Capacity> items_{};
    std::size_t size_ = 0;
    bool freed_ = false;
};

}  // namespace pibbleton
