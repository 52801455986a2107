/*
 * Replaces the global operator new and delete with malloc-backed versions that tally calls to new
 * between start() and stop(), except under AddressSanitizer, where the tally stays 0.
 */
#include "allocation_count.hpp"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PIBBLETON_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIBBLETON_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef PIBBLETON_COUNTS_ALLOCATIONS
#define PIBBLETON_COUNTS_ALLOCATIONS 1
#endif

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

#if PIBBLETON_COUNTS_ALLOCATIONS
void* operator new(std::size_t n) {
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which would be taken here for exhausted memory, so zero bytes are
    // asked for as one.
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace allocation_count {

bool available() { return PIBBLETON_COUNTS_ALLOCATIONS; }

void start() {
    g_allocations = 0;
    g_counting = true;
}

long stop() {
    g_counting = false;
    return g_allocations;
}

}  // namespace allocation_count
