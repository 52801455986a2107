// Sounds on the frame clock: a sound ends by itself once its manifest length has played (at
// its pitch, from its asset's start offset), a looping one wraps, and paused sounds hold still.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "audio_rig.hpp"

namespace engine {
namespace {

using audio_test::AudioRig;

constexpr int kChime = 11;  // 1000 ms
constexpr int kHum = 12;    // a 500 ms loop
constexpr int kDrum = 13;   // 250 ms

TEST(AudioTiming, ASoundEndsByItselfOnceItsLengthHasPlayed) {
    struct Case {
        double length_ms, pitch, offset_s;
        int frames;  // the tick on which it ends
    };
    const Case cases[] = {
        {1000, 1, 0, 60},     // a second is 60 frames
        {100, 1, 0, 6},       // 100 ms is 6
        {250, 1, 0, 15},      // 250 ms is 15
        {1010, 1, 0, 61},     // a fraction of a frame still takes the whole frame
        {10, 1, 0, 1},        // shorter than a frame: one frame
        {0, 1, 0, 1},         // no length at all: one frame too
        {1000, 2, 0, 30},     // twice as high plays twice as fast
        {1000, 0.5, 0, 120},  // half as high, half as fast
        {1000, 1, 0.5, 30},   // it starts halfway through
        {1000, 1, 5, 1},      // it starts past its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length_ms << " ms at pitch " << c.pitch << " from "
                                        << c.offset_s << " s");
        AudioRig rig("7 snd_x " + std::to_string(c.length_ms) + " 0 0 -");
        rig.audio.set_asset_offset(7, c.offset_s);
        const SoundId s = rig.audio.play(7, 0, false);
        ASSERT_NE(s, kNoSound);
        rig.audio.set_pitch(s, c.pitch);
        rig.ticks(c.frames - 1);
        ASSERT_TRUE(rig.audio.is_playing(s));
        EXPECT_NEAR(rig.audio.position(s),
                    std::min(c.offset_s, c.length_ms / 1000) + (c.frames - 1) * c.pitch / 60, 1e-9);
        EXPECT_TRUE(rig.audio.is_asset_playing(7));
        EXPECT_EQ(rig.log.count("audio", "stop"), 0u);
        rig.ticks(1);
        EXPECT_FALSE(rig.audio.is_playing(s));
        EXPECT_FALSE(rig.audio.is_asset_playing(7));
        EXPECT_FALSE(rig.backend_plays(s));
        EXPECT_EQ(rig.log.count("audio", "stop"), 1u);
        EXPECT_EQ(rig.audio.voices_in_use(), 0);
    }
}

TEST(AudioTiming, ALoopingSoundWrapsAndNeverEnds) {
    struct Case {
        int asset;
        double offset_s;
        int ticks;
        double want_s;
    };
    const Case cases[] = {
        {kHum, 0, 15, 0.25},       // halfway through its 30 frames
        {kHum, 0, 29, 29 / 60.0},  // one frame short of its end
        {kHum, 0, 30, 0},          // back at the start
        {kHum, 0, 45, 0.25},       // halfway through the second time
        {kHum, 0, 61, 1 / 60.0},   // a frame into the third time
        {kHum, 0, 600, 0},         // twenty times round
        {kHum, 0.4, 12, 0.1},      // from its offset, round past the end
        {kHum, 0.75, 0, 0.25},     // an offset past the end wraps too
        {kDrum, 0, 15, 0},         // 15 frames add up to a hair under 250 ms: the end all the same
        {kDrum, 0, 16, 1 / 60.0},  // and the next frame is the first of the next time round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "asset " << c.asset << " from " << c.offset_s << " s, "
                                        << c.ticks << " ticks");
        AudioRig rig;
        rig.audio.set_asset_offset(c.asset, c.offset_s);
        EXPECT_EQ(rig.audio.asset_offset(c.asset), c.offset_s);
        const SoundId s = rig.audio.play(c.asset, 0, true);
        rig.ticks(c.ticks);
        ASSERT_TRUE(rig.audio.is_playing(s));
        EXPECT_NEAR(rig.audio.position(s), c.want_s, 1e-9);
        EXPECT_EQ(rig.log.count("audio", "stop"), 0u);
    }
}

TEST(AudioTiming, APlaysLoopChoiceOverridesTheManifestsAndWithoutOneTheManifestDecides) {
    AudioRig rig;
    ASSERT_TRUE(rig.audio.asset_loops(kHum));
    ASSERT_FALSE(rig.audio.asset_loops(kDrum));
    EXPECT_EQ(rig.audio.asset_length(kHum), 0.5);
    const SoundId hum_default = rig.audio.play(kHum, 0);
    const SoundId hum_once = rig.audio.play(kHum, 0, false);
    const SoundId drum_default = rig.audio.play(kDrum, 0);
    const SoundId drum_looped = rig.audio.play(kDrum, 0, true);
    const SoundId at_default = rig.audio.play_at(kHum, 0, 0, 0, 1, 2, 1, 0);
    const EmitterId e = rig.audio.create_emitter();
    const SoundId on_default = rig.audio.play_on(e, kDrum, 0);
    rig.ticks(31);
    EXPECT_TRUE(rig.audio.is_playing(hum_default));
    EXPECT_FALSE(rig.audio.is_playing(hum_once));
    EXPECT_FALSE(rig.audio.is_playing(drum_default));
    EXPECT_TRUE(rig.audio.is_playing(drum_looped));
    EXPECT_TRUE(rig.audio.is_playing(at_default));
    EXPECT_FALSE(rig.audio.is_playing(on_default));
}

TEST(AudioTiming, APausedSoundHoldsStillAndEndsThatMuchLater) {
    AudioRig rig;
    rig.audio.set_asset_gain(kChime, 1);
    const SoundId s = rig.audio.play(kChime, 0, false);  // 60 frames
    rig.audio.set_gain(s, 0, 1000);
    rig.audio.set_asset_gain(kChime, 0.5, 1000);
    rig.ticks(20);
    const double at = rig.audio.position(s);
    EXPECT_NEAR(at, 20 / 60.0, 1e-9);

    rig.audio.pause(s);
    rig.audio.pause(s);  // once is enough
    EXPECT_EQ(rig.log.count("audio", "pause"), 1u);
    EXPECT_TRUE(rig.heard(s).paused);
    rig.ticks(100);
    EXPECT_TRUE(rig.audio.is_playing(s));
    EXPECT_TRUE(rig.audio.is_paused(s));
    EXPECT_EQ(rig.audio.position(s), at);
    EXPECT_NEAR(rig.audio.gain(s), 2 / 3.0, 1e-9) << "its own fade holds with it";
    EXPECT_EQ(rig.audio.asset_gain(kChime), 0.5) << "the asset's fade is no sound: it goes on";

    rig.audio.resume(s);
    EXPECT_FALSE(rig.heard(s).paused);
    rig.ticks(39);
    EXPECT_TRUE(rig.audio.is_playing(s));
    rig.ticks(1);
    EXPECT_FALSE(rig.audio.is_playing(s));
    EXPECT_EQ(rig.log.count("audio", "resume"), 1u);
}

TEST(AudioTiming, PauseAllHoldsWhatPlaysNowAndResumeAllLetsEveryPausedSoundGo) {
    AudioRig rig;
    const SoundId a = rig.audio.play(kHum, 0, true);
    const SoundId b = rig.audio.play(kChime, 0, false);
    const SoundId c = rig.audio.play(kHum, 0, true);
    rig.audio.pause(c);
    rig.ticks(6);
    rig.audio.pause_all();
    EXPECT_EQ(rig.log.count("audio", "pause"), 3u) << "c was paused already";
    const SoundId fresh = rig.audio.play(kDrum, 0, false);  // the pause overlay's own sound
    rig.ticks(10);
    EXPECT_NEAR(rig.audio.position(a), 0.1, 1e-9);
    EXPECT_NEAR(rig.audio.position(b), 0.1, 1e-9);
    EXPECT_EQ(rig.audio.position(c), 0);
    EXPECT_FALSE(rig.audio.is_paused(fresh));
    EXPECT_NEAR(rig.audio.position(fresh), 10 / 60.0, 1e-9);

    rig.audio.resume_all();
    rig.ticks(6);
    for (SoundId id : {a, b, c}) EXPECT_FALSE(rig.audio.is_paused(id)) << id;
    EXPECT_NEAR(rig.audio.position(a), 0.2, 1e-9);
    EXPECT_NEAR(rig.audio.position(c), 0.1, 1e-9);
    EXPECT_EQ(rig.log.count("audio", "resume"), 3u);
}

}  // namespace
}  // namespace engine
