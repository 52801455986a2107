// Gain and pitch on the three levels a sound has (its instance, its asset, its emitter):
// set at once or gliding on the frame clock, multiplied into what is heard, never negative.
#include <gtest/gtest.h>

#include <functional>

#include "audio_rig.hpp"

namespace engine {
namespace {

using audio_test::AudioRig;

constexpr int kHum = 12;   // a 500 ms loop in the rig's table
constexpr int kDrum = 13;  // a 250 ms sound

// One level of gain: how a test sets and reads it for the sound it plays on an emitter.
struct Level {
    const char* name;
    std::function<void(Audio&, SoundId, EmitterId, double gain, double time_ms)> set;
    std::function<double(const Audio&, SoundId, EmitterId)> get;
};

const Level kLevels[] = {
    {"instance", [](Audio& a, SoundId s, EmitterId, double g, double t) { a.set_gain(s, g, t); },
     [](const Audio& a, SoundId s, EmitterId) { return a.gain(s); }},
    {"asset",
     [](Audio& a, SoundId, EmitterId, double g, double t) { a.set_asset_gain(kHum, g, t); },
     [](const Audio& a, SoundId, EmitterId) { return a.asset_gain(kHum); }},
    {"emitter",
     [](Audio& a, SoundId, EmitterId e, double g, double t) { a.set_emitter_gain(e, g, t); },
     [](const Audio& a, SoundId, EmitterId e) { return a.emitter_gain(e); }},
};

TEST(AudioGain, GlidesOnTheFrameClockOnEveryLevel) {
    struct Case {
        double from, to, time_ms;
        int ticks;
        double want;
        bool exact;  // the glide has ended: the value is the target itself
    };
    const Case cases[] = {
        {1, 0, 1000, 30, 0.5, false},       // halfway through 60 frames
        {1, 0, 1000, 59, 1.0 / 60, false},  // one frame short of the end
        {1, 0, 1000, 60, 0, true},          // ends on the 60th frame
        {1, 0, 1000, 90, 0, true},          // and stays there
        {0.2, 0.8, 500, 15, 0.5, false},    // upwards, 30 frames
        {1, 0.25, 100, 6, 0.25, true},      // 100 ms is 6 frames
        {0.5, 1, 0, 1, 1, true},            // no time: at once
        {1, -0.5, 0, 1, 0, true},           // a negative gain is 0
        {1, -1, 1000, 30, 0.5, false},      // a glide to a negative gain glides to 0
        {0.3, 0.3, 1000, 30, 0.3, false},   // a glide to where it is stays there
        // Steps far finer than 0.001 a frame still reach the backend, every one of them.
        {1, 0.995, 1000, 31, 1 - 0.005 * 31 / 60, false},
    };
    for (const Level& level : kLevels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << level.name << ": " << c.from << " -> " << c.to << " over " << c.time_ms
                         << " ms, " << c.ticks << " ticks");
            AudioRig rig;
            const EmitterId e = rig.audio.create_emitter();
            const SoundId s = rig.audio.play_on(e, kHum, 0, true);
            ASSERT_NE(s, kNoSound);
            level.set(rig.audio, s, e, c.from, 0);
            level.set(rig.audio, s, e, c.to, c.time_ms);
            rig.ticks(c.ticks);
            const double got = level.get(rig.audio, s, e);
            if (c.exact)
                EXPECT_EQ(got, c.want);
            else
                EXPECT_NEAR(got, c.want, 1e-9);
            // The other levels are 1 and the emitter has no falloff: what is heard is this
            // level, and the backend was told exactly that.
            EXPECT_EQ(rig.audio.effective_gain(s), got);
            ASSERT_TRUE(rig.backend_plays(s));
            EXPECT_EQ(rig.heard(s).out.gain, got);
        }
    }
}

TEST(AudioGain, ANewGlideStartsFromWhereTheOldOneHadGot) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        AudioRig rig;
        const EmitterId e = rig.audio.create_emitter();
        const SoundId s = rig.audio.play_on(e, kHum, 0, true);
        level.set(rig.audio, s, e, 0, 1000);
        rig.ticks(30);
        EXPECT_NEAR(level.get(rig.audio, s, e), 0.5, 1e-9);

        level.set(rig.audio, s, e, 1, 500);  // from 0.5 up to 1 over 30 frames
        rig.ticks(15);
        EXPECT_NEAR(level.get(rig.audio, s, e), 0.75, 1e-9);
        rig.ticks(15);
        EXPECT_EQ(level.get(rig.audio, s, e), 1.0);

        level.set(rig.audio, s, e, 0, 1000);
        rig.ticks(12);
        level.set(rig.audio, s, e, 0.3, 0);  // set at once: the glide is over
        rig.ticks(12);
        EXPECT_EQ(level.get(rig.audio, s, e), 0.3);
        EXPECT_EQ(rig.heard(s).out.gain, 0.3);
    }
}

TEST(AudioGain, AnAssetsGainReachesItsPlayingAndLaterInstancesOnly) {
    AudioRig rig;
    const SoundId first = rig.audio.play(kHum, 0, true);
    const SoundId other = rig.audio.play(kDrum, 0, true);
    rig.audio.set_asset_gain(kHum, 0.5);
    rig.ticks(1);
    EXPECT_EQ(rig.audio.effective_gain(first), 0.5);
    EXPECT_EQ(rig.heard(first).out.gain, 0.5);
    EXPECT_EQ(rig.audio.effective_gain(other), 1.0);
    EXPECT_EQ(rig.heard(other).out.gain, 1.0);

    const SoundId later = rig.audio.play(kHum, 0, true);
    EXPECT_EQ(rig.heard(later).out.gain, 0.5) << "it starts at the asset's gain";
    rig.audio.set_gain(first, 0.5);
    rig.ticks(1);
    EXPECT_EQ(rig.audio.gain(first), 0.5);
    EXPECT_EQ(rig.audio.effective_gain(first), 0.25);
    EXPECT_EQ(rig.audio.effective_gain(later), 0.5) << "an instance's gain is its own";

    // A fade of the asset reaches both, mid-glide too.
    rig.audio.set_asset_gain(kHum, 0, 1000);
    rig.ticks(30);
    EXPECT_NEAR(rig.audio.asset_gain(kHum), 0.25, 1e-9);
    EXPECT_NEAR(rig.heard(first).out.gain, 0.125, 1e-9);
    EXPECT_NEAR(rig.heard(later).out.gain, 0.25, 1e-9);
}

TEST(AudioGain, WhatIsHeardIsTheProductOfEveryLevel) {
    AudioRig rig;
    const EmitterId e = rig.audio.create_emitter();
    rig.audio.set_emitter_gain(e, 0.5);
    rig.audio.set_emitter_pitch(e, 1.5);
    rig.audio.set_asset_gain(kHum, 0.5);
    rig.audio.set_asset_pitch(kHum, 2);
    const SoundId on = rig.audio.play_on(e, kHum, 0, true);
    const SoundId other_asset = rig.audio.play_on(e, kDrum, 0, true);
    const SoundId off = rig.audio.play(kHum, 0, true);
    rig.audio.set_gain(on, 0.8);
    rig.audio.set_pitch(on, 0.5);
    rig.ticks(1);

    struct Want {
        SoundId id;
        double gain, pitch;
    };
    const Want wants[] = {
        {on, 0.8 * 0.5 * 0.5, 0.5 * 2 * 1.5},
        {other_asset, 0.5, 1.5},  // the emitter's levels only
        {off, 0.5, 2},            // the asset's levels only
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(w.id);
        EXPECT_DOUBLE_EQ(rig.audio.effective_gain(w.id), w.gain);
        EXPECT_DOUBLE_EQ(rig.audio.effective_pitch(w.id), w.pitch);
        EXPECT_DOUBLE_EQ(rig.heard(w.id).out.gain, w.gain);
        EXPECT_DOUBLE_EQ(rig.heard(w.id).out.pitch, w.pitch);
    }
    EXPECT_EQ(rig.audio.pitch(on), 0.5);
    EXPECT_EQ(rig.audio.asset_pitch(kHum), 2);
    EXPECT_EQ(rig.audio.emitter_pitch(e), 1.5);
}

TEST(AudioGain, NegativeGainsAreZeroAndPitchesStayAboveZero) {
    AudioRig rig;
    const EmitterId e = rig.audio.create_emitter();
    const SoundId a = rig.audio.play_on(e, kHum, 0, true);
    const SoundId b = rig.audio.play(kDrum, 0, true);
    const SoundId c = rig.audio.play(kHum, 0, true);
    rig.audio.set_emitter_gain(e, -2);
    rig.audio.set_asset_gain(kDrum, -0.1);
    rig.audio.set_gain(c, -1);
    rig.audio.set_pitch(c, -3);
    rig.audio.set_asset_pitch(kDrum, 0);
    rig.ticks(1);
    EXPECT_EQ(rig.audio.emitter_gain(e), 0);
    EXPECT_EQ(rig.audio.asset_gain(kDrum), 0);
    EXPECT_EQ(rig.audio.gain(c), 0);
    for (SoundId id : {a, b, c}) {
        EXPECT_EQ(rig.audio.effective_gain(id), 0) << id;
        EXPECT_EQ(rig.heard(id).out.gain, 0) << id;
    }
    EXPECT_EQ(rig.audio.pitch(c), kMinPitch);
    EXPECT_EQ(rig.audio.asset_pitch(kDrum), kMinPitch);
    EXPECT_GT(rig.heard(b).out.pitch, 0);
    EXPECT_GT(rig.audio.position(c), 0) << "a sound at the lowest pitch still moves on";
}

// What is heard is held at 1: the backends are handed no more, as OpenAL would hold it, so the
// recording backend and OpenAL agree.
TEST(AudioGain, WhatIsHeardIsHeldAtOne) {
    AudioRig rig;
    const EmitterId e = rig.audio.create_emitter();
    rig.audio.set_emitter_gain(e, 3);
    rig.audio.set_asset_gain(kHum, 1.5);
    const SoundId loud = rig.audio.play(kHum, 0, true);
    const SoundId on = rig.audio.play_on(e, kDrum, 0, true);
    const SoundId fair = rig.audio.play_on(e, kHum, 0, true);
    rig.audio.set_gain(fair, 0.2);  // 0.2 x 1.5 x 3 = 0.9
    EXPECT_EQ(rig.heard(loud).out.gain, 1) << "from its start on";
    rig.ticks(1);
    EXPECT_EQ(rig.audio.asset_gain(kHum), 1.5) << "the levels themselves keep their values";
    EXPECT_EQ(rig.audio.emitter_gain(e), 3);
    for (SoundId id : {loud, on}) {
        EXPECT_EQ(rig.audio.effective_gain(id), 1) << id;
        EXPECT_EQ(rig.heard(id).out.gain, 1) << id;
    }
    EXPECT_NEAR(rig.heard(fair).out.gain, 0.9, 1e-12);
}

// While the game is paused every glide holds: a paused sound's own, and those of the assets and
// emitters; they go on from where they stood once it resumes.
TEST(AudioGain, WhileEverythingIsPausedNoGlideMovesOn) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        AudioRig rig;
        const EmitterId e = rig.audio.create_emitter();
        const SoundId s = rig.audio.play_on(e, kHum, 0, true);
        level.set(rig.audio, s, e, 0, 1000);
        rig.ticks(15);
        rig.audio.pause_all();
        rig.ticks(60);
        EXPECT_NEAR(level.get(rig.audio, s, e), 0.75, 1e-9);
        rig.audio.resume_all();
        rig.ticks(15);
        EXPECT_NEAR(level.get(rig.audio, s, e), 0.5, 1e-9);
        EXPECT_NEAR(rig.heard(s).out.gain, 0.5, 1e-9);
    }
}

// A room that starts each visit from its sounds' own levels: gain (its glide ended), pitch and
// offset of every sound of its group, and of no other.
TEST(AudioGain, AGroupsSoundsGoBackToTheirOwnLevels) {
    AudioRig rig;
    constexpr int kSong = 20;  // group 1
    rig.audio.load_group(1);
    rig.ticks(2);
    for (int asset : {kSong, kHum}) {
        rig.audio.set_asset_gain(asset, 0.2, 1000);
        rig.audio.set_asset_pitch(asset, 1.3);
        rig.audio.set_asset_offset(asset, 0.1);
    }
    rig.ticks(10);
    rig.audio.reset_group_levels(1);
    rig.ticks(30);
    EXPECT_EQ(rig.audio.asset_gain(kSong), 1) << "no glide goes on";
    EXPECT_EQ(rig.audio.asset_pitch(kSong), 1);
    EXPECT_EQ(rig.audio.asset_offset(kSong), 0);
    EXPECT_NEAR(rig.audio.asset_gain(kHum), 0.2 + 0.8 * 20 / 60.0, 1e-9);
    EXPECT_EQ(rig.audio.asset_pitch(kHum), 1.3);
    EXPECT_EQ(rig.audio.asset_offset(kHum), 0.1);
}

}  // namespace
}  // namespace engine
