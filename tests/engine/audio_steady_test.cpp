// A steady frame of sound allocates nothing: the audio service's voices, emitters and groups
// are sized at set-up.
#include <gtest/gtest.h>

#include "allocation_count.hpp"
#include "audio_rig.hpp"
#include "engine/headless/null_audio.hpp"

namespace engine {
namespace {

using audio_test::kRows;
using audio_test::table_of;

TEST(AudioSteady, ASteadyTickAllocatesNothing) {
    if (!allocation_count::available())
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

    allocation_count::start();
    for (int frame = 0; frame < 600; ++frame) {
        // Short sounds come and go, the emitter walks, the listener turns.
        if (frame % 10 == 0) audio.play_at(13, frame, 0, 0, 10, 300, 1, 2, false);
        audio.set_emitter_position(e, frame % 300, 20, 0);
        audio.set_listener_orientation(0, 0, frame % 2 ? 1 : -1, 0, 1, 0);
        audio.tick();
    }
    const long allocations = allocation_count::stop();
    EXPECT_GT(audio.voices_in_use(), kAudioVoices / 2);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine
