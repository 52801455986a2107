// The linear clamped distance model, for sounds played at a position and sounds on an emitter:
// full gain up to the reference distance, a straight fall to the maximum, flat beyond it,
// never below 0; and what changes when the listener or an emitter moves.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_rig.hpp"

namespace engine {
namespace {

using audio_test::AudioRig;

constexpr int kHum = 12;  // a 500 ms loop in the rig's table

struct FalloffCase {
    double ref, max, factor;
    Vec3 at;  // the listener stands at 0, 0, 0
    double want;
};

const FalloffCase kFalloffCases[] = {
    {100, 300, 1, {0, 0, 0}, 1},        // on the listener
    {100, 300, 1, {60, 0, 0}, 1},       // inside the reference distance
    {100, 300, 1, {100, 0, 0}, 1},      // at the reference distance
    {100, 300, 1, {200, 0, 0}, 0.5},    // halfway to the maximum
    {100, 300, 1, {0, 120, 160}, 0.5},  // the same distance, in three dimensions
    {100, 300, 1, {300, 0, 0}, 0},      // at the maximum
    {100, 300, 1, {-900, 0, 0}, 0},     // beyond it
    {100, 300, 0.5, {200, 0, 0}, 0.75},
    {100, 300, 0.5, {5000, 0, 0}, 0.5},  // beyond the maximum it grows no quieter
    {100, 300, 2, {150, 0, 0}, 0.5},
    {100, 300, 2, {250, 0, 0}, 0},   // it would be -0.5: never below 0
    {100, 300, 0, {5000, 0, 0}, 1},  // no falloff
    {0, 100, 1, {25, 0, 0}, 0.75},
    {100, 100, 1, {100, 0, 0}, 1},    // no way between ref and max: full gain within ref
    {100, 100, 1, {101, 0, 0}, 0},    // and 1 - factor beyond it
    {200, 50, 0.25, {150, 0, 0}, 1},  // a maximum short of the reference: the same step
    {200, 50, 0.25, {250, 0, 0}, 0.75},
    {-50, 100, 1, {50, 0, 0}, 0.5},   // a negative reference is 0
    {100, 300, -1, {5000, 0, 0}, 1},  // a negative factor is 0
};

TEST(AudioFalloff, SoundsAtAPositionFallOffWithDistance) {
    for (const FalloffCase& c : kFalloffCases) {
        SCOPED_TRACE(testing::Message()
                     << "ref " << c.ref << " max " << c.max << " factor " << c.factor << " at "
                     << c.at.x << "," << c.at.y << "," << c.at.z);
        AudioRig rig;
        const SoundId s =
            rig.audio.play_at(kHum, c.at.x, c.at.y, c.at.z, c.ref, c.max, c.factor, 0, true);
        ASSERT_NE(s, kNoSound);
        EXPECT_DOUBLE_EQ(rig.audio.effective_gain(s), c.want);
        const RecordedVoice& v = rig.heard(s);
        EXPECT_DOUBLE_EQ(v.out.gain, c.want) << "the backend starts it at that gain";
        EXPECT_TRUE(v.out.placed);
        EXPECT_EQ(v.out.position.x, c.at.x);
        EXPECT_EQ(v.out.position.z, c.at.z);
    }
}

TEST(AudioFalloff, SoundsOnAnEmitterFallOffWithItsDistance) {
    for (const FalloffCase& c : kFalloffCases) {
        SCOPED_TRACE(testing::Message()
                     << "ref " << c.ref << " max " << c.max << " factor " << c.factor << " at "
                     << c.at.x << "," << c.at.y << "," << c.at.z);
        AudioRig rig;
        const EmitterId e = rig.audio.create_emitter();
        const SoundId s = rig.audio.play_on(e, kHum, 0, true);
        EXPECT_EQ(rig.audio.effective_gain(s), 1) << "a new emitter has no falloff";
        rig.audio.set_emitter_position(e, c.at.x, c.at.y, c.at.z);
        rig.audio.set_emitter_falloff(e, c.ref, c.max, c.factor);
        rig.ticks(1);
        EXPECT_DOUBLE_EQ(rig.audio.effective_gain(s), c.want);
        EXPECT_DOUBLE_EQ(rig.heard(s).out.gain, c.want);
        EXPECT_EQ(rig.heard(s).out.position.y, c.at.y);
    }
}

TEST(AudioFalloff, MovingTheListenerOrAnEmitterChangesWhatIsHeardOnTheNextTick) {
    AudioRig rig;
    const SoundId at = rig.audio.play_at(kHum, 200, 0, 0, 100, 300, 1, 0, true);
    const EmitterId e = rig.audio.create_emitter();
    rig.audio.set_emitter_falloff(e, 100, 300, 1);
    rig.audio.set_emitter_position(e, 0, 200, 0);
    const SoundId on = rig.audio.play_on(e, kHum, 0, true);
    const SoundId middle = rig.audio.play(kHum, 0, true);
    rig.ticks(1);
    EXPECT_DOUBLE_EQ(rig.heard(at).out.gain, 0.5);
    EXPECT_DOUBLE_EQ(rig.heard(on).out.gain, 0.5);

    rig.audio.set_listener_position(200, 0, 0);  // onto the first sound, 283 from the emitter
    rig.audio.set_listener_orientation(0, 0, 1, 0, -1, 0);
    EXPECT_DOUBLE_EQ(rig.heard(at).out.gain, 0.5) << "nothing changes before the tick";
    rig.ticks(1);
    EXPECT_DOUBLE_EQ(rig.heard(at).out.gain, 1);
    EXPECT_NEAR(rig.heard(on).out.gain, 1 - (std::hypot(200.0, 200.0) - 100) / 200, 1e-12);
    EXPECT_EQ(rig.heard(middle).out.gain, 1) << "an unplaced sound is always at the listener";
    EXPECT_EQ(rig.recording->listener().position.x, 200);
    EXPECT_EQ(rig.recording->listener().at.z, 1);
    EXPECT_EQ(rig.recording->listener().up.y, -1);
    EXPECT_EQ(rig.audio.listener().at.z, 1);

    rig.audio.set_emitter_position(e, 200, 50, 0);
    rig.ticks(1);
    EXPECT_EQ(rig.heard(on).out.gain, 1);
    EXPECT_EQ(rig.heard(on).out.position.x, 200);
    EXPECT_EQ(rig.heard(on).out.position.y, 50);
    EXPECT_EQ(rig.audio.emitter_position(e).y, 50);
}

}  // namespace
}  // namespace engine
