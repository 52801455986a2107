#pragma once
// Every heap allocation of the benchmark program is counted (allocation_counter.cpp replaces
// the global operator new).
namespace bench {
long allocations();
}  // namespace bench
