// Sound ids (never 0, never reused, a stale one does nothing), the voice limit with its
// priorities, and stopping by id, by asset and all at once.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "audio_rig.hpp"

namespace engine {
namespace {

using audio_test::AudioRig;

constexpr int kChime = 11;  // 1000 ms
constexpr int kHum = 12;    // a 500 ms loop
constexpr int kDrum = 13;   // 250 ms

// Each new id must be greater than the one before it, across both sounds of a round and across
// rounds. That already rules out a repeat, and the set checks it a second time without relying on
// order.
TEST(AudioVoices, IdsAreWholeNeverZeroAndNeverReused) {
    AudioRig rig;
    std::set<double> seen;
    double last = 0;
    for (int round = 0; round < 400; ++round) {
        const SoundId a = rig.audio.play(kHum, 0, true);
        const SoundId b = rig.audio.play(kDrum, 0, false);
        for (SoundId id : {a, b}) {
            ASSERT_NE(id, kNoSound);
            ASSERT_EQ(id, std::floor(id));
            ASSERT_GT(id, last);
            ASSERT_TRUE(seen.insert(id).second);
            last = id;
        }
        rig.audio.stop(a);  // the same voice is used again and again: the ids are not
        // 15 ticks are 15/60 s = 250 ms, the length of the drum. Voices are thus freed in three
        // ways during the run: by stop, by running out and by stop_all.
        if (round % 3 == 0) rig.ticks(15);  // and some end by themselves
        if (round % 7 == 0) rig.audio.stop_all();
    }
    std::set<double> emitters;
    for (int i = 0; i < 300; ++i) {
        const EmitterId e = rig.audio.create_emitter();
        ASSERT_NE(e, kNoEmitter);
        ASSERT_TRUE(emitters.insert(e).second);
        // Freed at once, so the next create_emitter could hand out the same emitter again; its id
        // still has to be a new one.
        rig.audio.free_emitter(e);
    }
}

TEST(AudioVoices, AStaleIdDoesNothingToTheSoundThatTookItsVoice) {
    AudioRig rig;
    const SoundId old_id = rig.audio.play(kHum, 0, true);
    rig.audio.stop(old_id);
    const SoundId now = rig.audio.play(kHum, 0, true);  // on the voice the old one had
    ASSERT_NE(now, old_id);
    rig.ticks(3);
    // Taken after the ticks and compared before the next one, so that an extra entry can come only
    // from the calls in the loop below.
    const auto calls_before = rig.log.entries().size();

    // Besides the stopped id these are the "no sound" id, a negative one, one above the newest id,
    // one that is not whole, and NaN, which compares unequal even to itself.
    const SoundId stale[] = {old_id, kNoSound, -1, now + 1, 0.5, std::nan("")};
    for (SoundId id : stale) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(rig.audio.is_playing(id));
        EXPECT_FALSE(rig.audio.is_paused(id));
        EXPECT_EQ(rig.audio.position(id), 0);
        EXPECT_EQ(rig.audio.gain(id), 0);
        EXPECT_EQ(rig.audio.effective_gain(id), 0);
        // The values differ from the defaults of 1, so a change that wrongly landed on the living
        // sound would show in the gain and pitch checks after the loop.
        rig.audio.set_gain(id, 0.1);
        rig.audio.set_pitch(id, 3);
        rig.audio.pause(id);
        rig.audio.resume(id);
        rig.audio.stop(id);
    }
    EXPECT_EQ(rig.log.entries().size(), calls_before) << "nothing reached the backend";
    // One more tick gives a wrongly stored gain, pitch or pause the chance to show before the
    // living sound is examined. It also brings the position to 3 + 1 = 4 ticks, or 4/60 s, still
    // well inside the 500 ms loop.
    rig.ticks(1);
    EXPECT_TRUE(rig.audio.is_playing(now));
    EXPECT_FALSE(rig.audio.is_paused(now));
    EXPECT_EQ(rig.audio.gain(now), 1);
    EXPECT_EQ(rig.audio.pitch(now), 1);
    EXPECT_EQ(rig.heard(now).out.gain, 1);
    EXPECT_NEAR(rig.audio.position(now), 4 / 60.0, 1e-9);
}

// A new sound wins a voice if its priority is above the lowest one playing by more than a small
// tolerance: 5.0004 against 5 counts as equal and is refused. Among equally low sounds the oldest
// loses: with priority 1 at places 3 and 9, a new sound of 3 takes place 3.
TEST(AudioVoices, WhenEveryVoiceIsBusyOnlyAHigherPriorityTakesTheLowestOnesVoice) {
    struct Case {
        const char* what;
        std::vector<double>
            playing;      // the priorities of the sounds filling the voices, oldest first
        double priority;  // of the new sound
        int taken;        // which of the playing sounds loses its voice; -1: none
    };
    std::vector<double> fives(kAudioVoices, 5), rising(kAudioVoices), falling(kAudioVoices);
    for (int i = 0; i < kAudioVoices; ++i) {
        rising[static_cast<std::size_t>(i)] = i;
        // Runs from kAudioVoices - 1 down to 0, so the newest sound is the lowest and a search
        // that simply took the oldest would fail.
        falling[static_cast<std::size_t>(i)] = kAudioVoices - 1 - i;
    }
    std::vector<double> one_low = fives, two_low = fives;
    one_low[7] = 1;
    two_low[9] = two_low[3] = 1;
    const Case cases[] = {
        {"equal does not take", fives, 5, -1},
        {"equal within the tolerance does not take", fives, 5.0004, -1},
        {"lower does not take", fives, 4, -1},
        {"higher takes the oldest of equals", fives, 6, 0},
        {"takes the lowest, oldest first", rising, 0.5, 0},
        {"takes the lowest, newest last", falling, 10, kAudioVoices - 1},
        {"takes the one low one", one_low, 2, 7},
        {"takes the older of two low ones", two_low, 3, 3},
        {"not above the lowest", one_low, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig;
        std::vector<SoundId> ids;
        for (double p : c.playing) ids.push_back(rig.audio.play(kHum, p, true));
        for (SoundId id : ids) ASSERT_NE(id, kNoSound);
        ASSERT_EQ(rig.audio.voices_in_use(), kAudioVoices);
        // Drops the entries of the filling sounds, so the counts below belong to the one new play.
        rig.log.clear();

        const SoundId fresh = rig.audio.play(kDrum, c.priority, false);
        EXPECT_EQ(rig.audio.voices_in_use(), kAudioVoices);
        if (c.taken < 0) {
            EXPECT_EQ(fresh, kNoSound);
            EXPECT_EQ(rig.log.count("audio", "refused"), 1u);
            EXPECT_EQ(rig.log.count("audio", "play"), 0u);
            for (SoundId id : ids) EXPECT_TRUE(rig.audio.is_playing(id));
            // The checks below need a sound that lost its voice; with taken at -1 there is no such
            // index.
            continue;
        }
        ASSERT_NE(fresh, kNoSound);
        EXPECT_TRUE(rig.audio.is_playing(fresh));
        EXPECT_EQ(rig.log.count("audio", "stop"), 1u);
        for (int i = 0; i < kAudioVoices; ++i)
            EXPECT_EQ(rig.audio.is_playing(ids[static_cast<std::size_t>(i)]), i != c.taken) << i;
        // The engine forgetting the id is not enough: the backend must have stopped that sound
        // too.
        EXPECT_FALSE(rig.backend_plays(ids[static_cast<std::size_t>(c.taken)]));
    }
}

TEST(AudioVoices, APausedSoundKeepsItsVoiceAndCanLoseIt) {
    AudioRig rig;
    std::vector<SoundId> ids;
    // Sound 4 has priority 0 and the others 9, which leaves one possible loser. A new sound of 0
    // merely equals it and is refused, one of 1 takes its voice.
    for (int i = 0; i < kAudioVoices; ++i)
        ids.push_back(rig.audio.play(kHum, i == 4 ? 0 : 9, true));
    rig.audio.pause_all();
    EXPECT_EQ(rig.audio.play(kDrum, 0, false), kNoSound) << "paused sounds hold their voices";
    const SoundId fresh = rig.audio.play(kDrum, 1, false);
    EXPECT_NE(fresh, kNoSound);
    EXPECT_FALSE(rig.audio.is_playing(ids[4]));
    // pause_all touches the sounds that exist when it is called; one started later runs normally.
    EXPECT_FALSE(rig.audio.is_paused(fresh));
}

TEST(AudioVoices, StoppingByIdByAssetAndAll) {
    AudioRig rig;
    const SoundId hum1 = rig.audio.play(kHum, 0, true);
    const SoundId hum2 = rig.audio.play(kHum, 0, true);
    const SoundId drum = rig.audio.play(kDrum, 0, true);
    const SoundId chime = rig.audio.play(kChime, 0, false);
    EXPECT_TRUE(rig.audio.is_asset_playing(kHum));
    EXPECT_FALSE(rig.audio.is_asset_playing(10));   // in the table, not playing
    EXPECT_FALSE(rig.audio.is_asset_playing(777));  // not in the table

    rig.audio.stop(chime);
    EXPECT_FALSE(rig.audio.is_playing(chime));
    EXPECT_FALSE(rig.audio.is_asset_playing(kChime));
    rig.audio.stop_asset(kHum);
    EXPECT_FALSE(rig.audio.is_playing(hum1));
    EXPECT_FALSE(rig.audio.is_playing(hum2));
    EXPECT_FALSE(rig.audio.is_asset_playing(kHum));
    EXPECT_TRUE(rig.audio.is_playing(drum));
    rig.audio.stop_asset(777);
    EXPECT_TRUE(rig.audio.is_playing(drum));

    rig.audio.play(kHum, 0, true);
    rig.audio.pause(drum);
    rig.audio.stop_all();
    EXPECT_EQ(rig.audio.voices_in_use(), 0);
    EXPECT_FALSE(rig.audio.is_playing(drum)) << "paused sounds stop too";
    // The five are the chime, the two hums stopped by asset, and the third hum and the paused drum
    // stopped by stop_all. Stopping the unknown asset 777 adds none.
    EXPECT_EQ(rig.log.count("audio", "stop"), 5u);
}

// Even priority 10 with every voice free does not help an id that is not in the table. Both ways
// of playing log a refusal and take no voice.
TEST(AudioVoices, AnUnknownAssetDoesNotPlay) {
    AudioRig rig;
    EXPECT_EQ(rig.audio.play(777, 10, false), kNoSound);
    EXPECT_EQ(rig.audio.play_at(-1, 0, 0, 0, 1, 2, 1, 10, false), kNoSound);
    EXPECT_EQ(rig.audio.voices_in_use(), 0);
    EXPECT_EQ(rig.log.count("audio", "refused"), 2u);
    EXPECT_EQ(rig.log.count("audio", "play"), 0u);
}

}  // namespace
}  // namespace engine
