/*
 * Recycles instance memory through one free list per size class, linked through the freed blocks
 * themselves. In sanitizer builds kept blocks are poisoned, so each must be unpoisoned before its
 * link is read.
 */
#include "engine/instance_pool.hpp"

#include "engine/instance.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PIBBLETON_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define PIBBLETON_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define PIBBLETON_POISON(p, n) ((void)(p), (void)(n))
#define PIBBLETON_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

InstancePool::~InstancePool() {
    for (std::size_t c = 0; c < free_.size(); ++c) {
        Free* f = free_[c];
        while (f) {
            PIBBLETON_UNPOISON(f, c * kGrain);
            Free* next = f->next;
            ::operator delete(f);
            f = next;
        }
    }
}

void* InstancePool::take(std::size_t size) {
    // Sizes round up to whole grains: with a grain of 16, 40 bytes fall in class 3, a block of 48.
    const std::size_t c = size_class(size);
    if (c < free_.size() && free_[c]) {
        Free* f = free_[c];
        PIBBLETON_UNPOISON(f, c * kGrain);
        free_[c] = f->next;
        --kept_;
        return f;
    }
    if (c >= free_.size()) free_.resize(c + 1, nullptr);  // while making: a new size
    return ::operator new(c * kGrain);
}

void InstancePool::give(void* block, std::size_t size) {
    const std::size_t c = size_class(size);
    auto* f = static_cast<Free*>(block);
    f->next = free_[c];
    free_[c] = f;
    ++kept_;
    // A pointer kept to a freed instance is caught in the sanitizer build.
    PIBBLETON_POISON(f, c * kGrain);
}

void InstancePool::unmake(Instance* inst) {
    // Size and block start must be read before the destructor runs, since both depend on the
    // living object. The base pointer need not be the block's start.
    const std::size_t size = inst->storage_size_;
    void* block = dynamic_cast<void*>(inst);  // the start of the whole object
    inst->~Instance();
    give(block, size);
}

}  // namespace engine
