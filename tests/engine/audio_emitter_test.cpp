// Emitters: what is set on one reaches every sound on it and no other; freeing one stops its
// sounds, and a freed emitter's id does nothing afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "audio_rig.hpp"

namespace engine {
namespace {

using audio_test::AudioRig;

constexpr int kHum = 12;   // a 500 ms loop
constexpr int kDrum = 13;  // 250 ms

// Both emitters play kHum, so a change that went by asset instead of by emitter would show up on
// the loco's sound.
TEST(AudioEmitter, ItsGainAndPitchReachEverySoundOnItAndNoOther) {
    AudioRig rig;
    const EmitterId wagon = rig.audio.create_emitter();
    const EmitterId loco = rig.audio.create_emitter();
    rig.audio.set_asset_gain(kDrum, 0.5);
    const SoundId hum = rig.audio.play_on(wagon, kHum, 0, true);
    const SoundId drum = rig.audio.play_on(wagon, kDrum, 0, true);
    const SoundId other = rig.audio.play_on(loco, kHum, 0, true);
    rig.audio.set_emitter_gain(wagon, 0.4, 100);
    rig.audio.set_emitter_pitch(wagon, 1.25);
    // The 100 ms glide takes 6 frames at 60 a second, so these ticks end it exactly and the gain
    // is the target itself.
    rig.ticks(6);
    EXPECT_DOUBLE_EQ(rig.heard(hum).out.gain, 0.4);
    EXPECT_DOUBLE_EQ(rig.heard(drum).out.gain, 0.4 * 0.5) << "times the asset's gain";
    EXPECT_EQ(rig.heard(other).out.gain, 1);
    EXPECT_EQ(rig.heard(hum).out.pitch, 1.25);
    EXPECT_EQ(rig.heard(drum).out.pitch, 1.25);
    EXPECT_EQ(rig.heard(other).out.pitch, 1);
}

TEST(AudioEmitter, FreeingOneStopsItsSoundsAndItsIdDoesNothingAfterwards) {
    AudioRig rig;
    const EmitterId gone = rig.audio.create_emitter();
    const EmitterId kept = rig.audio.create_emitter();
    rig.audio.set_emitter_position(gone, 50, 60, 0);
    rig.audio.set_emitter_gain(gone, 0.5);
    const SoundId a = rig.audio.play_on(gone, kHum, 0, true);
    const SoundId b = rig.audio.play_on(gone, kDrum, 0, false);
    const SoundId c = rig.audio.play_on(kept, kHum, 0, true);
    const SoundId d = rig.audio.play(kHum, 0, true);
    rig.ticks(2);
    // Cleared so that the stops counted below come from free_emitter alone. The drum doesn't loop,
    // but its 250 ms are 15 frames, so after 2 ticks it can't have ended by itself.
    rig.log.clear();

    rig.audio.free_emitter(gone);
    EXPECT_FALSE(rig.audio.emitter_exists(gone));
    EXPECT_FALSE(rig.audio.is_playing(a));
    EXPECT_FALSE(rig.audio.is_playing(b));
    // One stop for each of the two sounds on the freed emitter, logged within the call, as no tick
    // has run since.
    EXPECT_EQ(rig.log.count("audio", "stop"), 2u);
    EXPECT_TRUE(rig.audio.is_playing(c));
    EXPECT_TRUE(rig.audio.is_playing(d));

    // Every later call on it does nothing, to it or to anything else.
    rig.log.clear();
    EXPECT_EQ(rig.audio.play_on(gone, kHum, 10, true), kNoSound);
    EXPECT_EQ(rig.log.count("audio", "play"), 0u);
    rig.audio.set_emitter_position(gone, 1, 2, 3);
    rig.audio.set_emitter_falloff(gone, 1, 2, 1);
    rig.audio.set_emitter_gain(gone, 0.1, 500);
    rig.audio.set_emitter_pitch(gone, 2);
    rig.audio.free_emitter(gone);
    // A dead id reads as 0, which differs from the 1 that a new emitter's gain and pitch start at.
    EXPECT_EQ(rig.audio.emitter_gain(gone), 0);
    EXPECT_EQ(rig.audio.emitter_pitch(gone), 0);
    EXPECT_EQ(rig.audio.emitter_position(gone).x, 0);
    // Gains and pitches reach the backend on a tick, so one must run before the log and the kept
    // emitter's sound can show a stray effect.
    rig.ticks(1);
    EXPECT_EQ(rig.log.count("audio", "stop"), 0u);
    EXPECT_EQ(rig.heard(c).out.gain, 1);
    EXPECT_EQ(rig.heard(c).out.pitch, 1);

    // Its slot is used again under a new id, with nothing of the old emitter.
    const EmitterId fresh = rig.audio.create_emitter();
    EXPECT_NE(fresh, gone);
    // The old emitter had gain 0.5 and stood at x = 50, so these defaults show that the slot was
    // reset.
    EXPECT_EQ(rig.audio.emitter_gain(fresh), 1);
    EXPECT_EQ(rig.audio.emitter_pitch(fresh), 1);
    EXPECT_EQ(rig.audio.emitter_position(fresh).x, 0);
    EXPECT_FALSE(rig.audio.emitter_exists(gone));
    // The stale id must not reach the emitter that now holds its old slot.
    rig.audio.set_emitter_gain(gone, 0.1);
    EXPECT_EQ(rig.audio.emitter_gain(fresh), 1);
}

TEST(AudioEmitter, TheirNumberIsBoundedAndAFreedOneMakesRoom) {
    AudioRig rig;
    std::vector<EmitterId> all;
    // Fills every place, so that the next create has to be refused with kNoEmitter.
    for (int i = 0; i < kAudioEmitters; ++i) all.push_back(rig.audio.create_emitter());
    for (EmitterId e : all) ASSERT_NE(e, kNoEmitter);
    EXPECT_EQ(rig.audio.create_emitter(), kNoEmitter);
    rig.audio.free_emitter(all[40]);
    const EmitterId again = rig.audio.create_emitter();
    EXPECT_NE(again, kNoEmitter);
    // The new id is higher than the last one given out, though a place in the middle was freed:
    // ids aren't handed out again with the place, which keeps stale ids from matching.
    EXPECT_GT(again, all.back());
    // Freeing one emitter makes room for one only.
    EXPECT_EQ(rig.audio.create_emitter(), kNoEmitter);
}

}  // namespace
}  // namespace engine
