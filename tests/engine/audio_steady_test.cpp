// A steady frame of sound allocates nothing: the audio service's voices, emitters and groups
// are sized at set-up. Every allocation in this test program is counted while a test asks.
//
// The sanitizer build keeps its own allocator, which checks every new against its delete, so
// there the count is not taken and the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "audio_rig.hpp"
#include "engine/headless/null_audio.hpp"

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

namespace engine {
namespace {

using audio_test::kRows;
using audio_test::table_of;

TEST(AudioSteady, ASteadyTickAllocatesNothing) {
    if (!PIBBLETON_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    CallLog log;
    log.set_enabled(false);
    Audio audio(std::make_unique<NullAudio>(), table_of(kRows), log);
    audio.load_group(1);
    audio.tick();  // group 1 has no files: it has loaded
    ASSERT_TRUE(audio.group_loaded(1));
    const EmitterId e = audio.create_emitter();
    audio.set_emitter_falloff(e, 50, 400, 1);
    for (int i = 0; i < kAudioVoices / 2; ++i) audio.play_on(e, 12, 1, true);
    audio.play(20, 1, true);
    audio.set_asset_gain(12, 0.2, 5000);

    g_allocations = 0;
    g_counting = true;
    for (int frame = 0; frame < 600; ++frame) {
        // Short sounds come and go, the emitter walks, the listener turns.
        if (frame % 10 == 0) audio.play_at(13, frame, 0, 0, 10, 300, 1, 2, false);
        audio.set_emitter_position(e, frame % 300, 20, 0);
        audio.set_listener_orientation(0, 0, frame % 2 ? 1 : -1, 0, 1, 0);
        audio.tick();
    }
    g_counting = false;
    EXPECT_GT(audio.voices_in_use(), kAudioVoices / 2);
    EXPECT_EQ(g_allocations, 0);
}

}  // namespace
}  // namespace engine
