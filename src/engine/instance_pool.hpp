#pragma once
// The storage of instances: blocks kept by size. An instance freed at a frame's end leaves its
// block to the next instance made of that size, so a room that makes and frees props again
// and again allocates nothing once it has made its largest crowd.
#include <cstddef>
#include <new>
#include <vector>

namespace engine {

class Instance;

class InstancePool {
public:
    InstancePool() = default;
    ~InstancePool();  // frees the blocks kept; every instance must have been unmade by then
    InstancePool(const InstancePool&) = delete;
    InstancePool& operator=(const InstancePool&) = delete;

    // Makes a T in a kept block of its size, or in a new one.
    template <class T>
    T* make();
    // Destroys an instance made here and keeps its block.
    void unmake(Instance* inst);

    // Blocks kept for reuse, of every size.
    std::size_t kept() const { return kept_; }

private:
    static constexpr std::size_t kGrain = alignof(std::max_align_t);
    struct Free {
        Free* next;
    };
    static std::size_t size_class(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    void* take(std::size_t size);
    void give(void* block, std::size_t size);

    std::vector<Free*> free_;  // the kept blocks, by size class
    std::size_t kept_ = 0;
};

}  // namespace engine
