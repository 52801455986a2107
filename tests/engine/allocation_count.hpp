#pragma once
// Counts every allocation of the test program while a test asks, for the tests of steady
// frames that must allocate nothing.
//
// The sanitizer build keeps its own allocator, which checks every new against its delete, so
// there nothing is counted and those tests are skipped.
namespace allocation_count {

// False in the sanitizer build.
bool available();
// Starts counting from 0.
void start();
// Stops counting; returns the allocations since start().
long stop();

}  // namespace allocation_count
