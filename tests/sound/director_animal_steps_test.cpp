// The station animals' footsteps and the block's guard: each species steps on the counter
// values of its walk, on its own emitter at the animal, with its sound, gain, pitch and
// priority; nothing of the block sounds without a small station, and what was asked meanwhile
// sounds once one is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "director_animals_fixture.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/obj_03_monkey.hpp"
#include "passengers/obj_03_owl.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/twin_passenger.hpp"

namespace pibbleton {
namespace {
using testing::Heard;
using testing::Stop;

constexpr double kVolume = 0.5;

struct StepCase {
    const char* name;
    std::function<SpritePassenger*(Stop&)> make;
    double pose;                  // the walk it is put in
    double emitter_row_cell[2];   // the row and column that hold the species' emitter
    int asset;                    // the step's sound
    double gain;                  // the row's own, before the random factor and the volume
    bool random_gain;             // 0.85, 0.9, 0.95 or 1 times the gain
    bool pitch_on_emitter;        // else on the sound
    bool random_pitch;            // one of 0.88 .. 1, else 1
    std::vector<int> steps;       // the frames of the walk that step, counted from its first
};

template <class T>
std::function<SpritePassenger*(Stop&)> maker() {
    return [](Stop& s) -> SpritePassenger* { return s.animal<T>(600); };
}

constexpr double row(SoundRow r) { return static_cast<double>(r); }

// The walks: 0.1 a frame reaches 1 on the 10th frame and 3 on the 30th, then wraps after 41;
// the monkey's 0.125 reaches them on the 8th and 24th and wraps after 32;
// the bear's 0.08 meets 1.2 and 3.04 (15 and 38, then 51 a cycle); the owl's 0.25 wraps to 0
// every 21 frames, its slow walk meets 2 and 0 (8 and 17, then 17 a cycle).
const StepCase kSteps[] = {
    {"rabbit", maker<obj_03_rabbit>(), pose_walk, {row(SoundRow::snd_rabbit_eat), 1}, 54, 0.7,
     true, false, true, {10, 30, 51, 71}},
    {"hedgehog", maker<obj_03_hedgehog>(), pose_walk, {row(SoundRow::snd_hedgehog_ball), 1}, 54,
     0.7, true, false, true, {10, 30, 51, 71}},
    {"elephant", maker<obj_03_elephant>(), pose_walk, {row(SoundRow::snd_elephant_trumpet), 1}, 54,
     0.7, true, false, true, {10, 30, 51, 71}},
    {"fox", maker<obj_03_fox>(), pose_walk, {row(SoundRow::snd_fox_step), 2}, 54, 0.7, true, true,
     true, {10, 30, 51, 71}},
    {"monkey", maker<obj_03_monkey>(), pose_walk, {row(SoundRow::snd_monkey_step), 2}, 54, 0.7, true,
     true, true, {8, 24, 40, 56}},
    {"dog", maker<obj_03_dog>(), pose_walk, {row(SoundRow::snd_dog_step), 2}, 54, 0.7, true, true,
     true, {10, 30, 51, 71}},
    {"cat", maker<obj_03_cat>(), pose_walk, {row(SoundRow::snd_cat_step), 2}, 54, 0.7, true, true,
     true, {10, 30, 51, 71}},
    {"bear", maker<obj_03_bear>(), pose_walk, {row(SoundRow::snd_bear_step), 2}, 54, 0.7, true,
     true, true, {15, 38, 66, 89}},
    {"pig", maker<obj_03_pig>(), pose_walk, {row(SoundRow::snd_pig_step), 2}, 54, 0.7, true, true,
     true, {10, 30, 51, 71}},
    {"owl", maker<obj_03_owl>(), pose_walk, {row(SoundRow::snd_owl_step), 2}, 45, 0.95, false, true,
     false, {21, 42, 63, 84}},
    {"owl's slow walk", maker<obj_03_owl>(), obj_03_owl::pose_walk_2,
     {row(SoundRow::snd_owl_step), 2}, 45, 0.95, false, true, false, {8, 17, 25, 34}},
};

TEST(StationAnimalSteps, EachWalkerStepsOnItsStepValuesOnItsOwnEmitter) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        Stop s;
        s.game().glb.GLB_gsoundvolume = kVolume;
        SpritePassenger* p = c.make(s);
        p->pose = c.pose;
        p->animindex = 0;
        const double e = s.snd().get(static_cast<int>(c.emitter_row_cell[0]),
                                     static_cast<int>(c.emitter_row_cell[1]));
        std::vector<int> stepped;
        for (int f = 1; f <= c.steps.back() + 5; ++f) {
            ASSERT_TRUE(s.t.step());
            ASSERT_TRUE(engine::feq(p->pose, c.pose)) << "frame " << f;
            const std::vector<Heard> h = testing::heard(s.game(), c.asset);
            if (h.empty()) continue;
            stepped.push_back(f);
            ASSERT_EQ(h.size(), 1u);
            // On the species' emitter, moved to the animal.
            const engine::Vec3 at = s.game().audio().emitter_position(e);
            EXPECT_DOUBLE_EQ(at.x, p->x);
            EXPECT_DOUBLE_EQ(at.y, p->y);
            EXPECT_DOUBLE_EQ(at.z, 70);
            EXPECT_TRUE(h[0].placed);
            EXPECT_DOUBLE_EQ(h[0].x, p->x);
            EXPECT_EQ(s.game().audio().priority(h[0].id), 16);
            // The volume once, on the emitter; the sound's own gain is untouched.
            const double g = s.game().audio().emitter_gain(e);
            if (c.random_gain) {
                EXPECT_TRUE(testing::one_of(g / (c.gain * kVolume), {0.85, 0.9, 0.95, 1})) << g;
            } else {
                EXPECT_DOUBLE_EQ(g, c.gain * kVolume);
            }
            EXPECT_NEAR(h[0].gain, g, 1e-9);
            const double on_emitter = s.game().audio().emitter_pitch(e);
            const double on_sound = s.game().audio().asset_pitch(c.asset);
            const double pitch = c.pitch_on_emitter ? on_emitter : on_sound;
            EXPECT_DOUBLE_EQ(c.pitch_on_emitter ? on_sound : on_emitter, 1);
            if (c.random_pitch) {
                EXPECT_TRUE(testing::one_of(pitch, {0.88, 0.9, 0.92, 0.94, 0.96, 0.98, 1})) << pitch;
            } else {
                EXPECT_DOUBLE_EQ(pitch, 1);
            }
            EXPECT_NEAR(h[0].pitch, on_emitter * on_sound, 1e-9);
        }
        EXPECT_EQ(stepped, c.steps);
    }
}

// The parrot asks for its steps while drawing, and its stand-in does not draw: its row is driven
// through its cell. The parrot's step is its own sound at 0.45 times one of eleven factors, its
// pitch on the sound, priority 17.
TEST(StationAnimalSteps, TheParrotsAskedSteps) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* parrot = s.game().create<obj_03_parrot>(500, 552);
    const double pe = s.snd()(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_emitter);
    std::vector<double> gains;
    for (int i = 0; i < 40; ++i) {
        parrot->pose = pose_ride;  // its own life asks for no step while it rides
        s.snd().set(SoundRow::snd_parrot_step, OneShotCell::snd_request, 1);
        s.t.step();
        const auto h = testing::heard(s.game(), 45);
        ASSERT_EQ(h.size(), 1u);
        EXPECT_EQ(s.game().audio().priority(h[0].id), 17);
        EXPECT_DOUBLE_EQ(h[0].x, parrot->x);
        const double f = s.game().audio().emitter_gain(pe) / (0.45 * kVolume);
        EXPECT_TRUE(testing::one_of(f, {0.8, 0.82, 0.84, 0.86, 0.88, 0.9, 0.92, 0.94, 0.96, 0.98, 1}))
            << f;
        EXPECT_TRUE(testing::one_of(s.game().audio().asset_pitch(45),
                                    {0.96, 0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.03, 1.04}));
        EXPECT_EQ(s.snd()(SoundRow::snd_parrot_step, OneShotCell::snd_request), 0);
        gains.push_back(f);
    }
    EXPECT_GT(*std::max_element(gains.begin(), gains.end()),
              *std::min_element(gains.begin(), gains.end()));
}

// A landing's step waits while no small station is in the room, though its animal is there (a
// monkey riding between stations: a waiting animal goes with its station); once a station is
// there the waiting step sounds, once, in that frame. One whose animal is missing waits on.
TEST(StationAnimalSteps, NothingSoundsWithoutAStationAndAKeptRequestPlaysOnceOneIsThere) {
    Stop s(false);
    auto* monkey = s.animal<obj_03_monkey>(500);
    monkey->pose = pose_ride;
    monkey->id_wagon = 1;
    monkey->wagon_xmesto = -52;
    s.snd().set(SoundRow::snd_monkey_step, StepCell::snd_request, 1);
    s.snd().set(SoundRow::snd_hedgehog_step, StepCell::snd_request, 1);
    s.snd().set(SoundRow::snd_parrot_feathers, OneShotCell::snd_request, 1);
    for (int f = 0; f < 30; ++f) {
        s.t.step();
        EXPECT_TRUE(testing::heard(s.game(), 54).empty());
    }
    EXPECT_EQ(s.snd()(SoundRow::snd_monkey_step, StepCell::snd_request), 1);
    EXPECT_EQ(s.snd()(SoundRow::snd_hedgehog_step, StepCell::snd_request), 1);

    // A station, but still no hedgehog: the monkey's step sounds, the hedgehog's goes on waiting.
    s.add_station(Stop::kStationX);
    s.t.step();
    const auto monkey_steps = testing::heard(s.game(), 54);
    ASSERT_EQ(monkey_steps.size(), 1u);
    EXPECT_DOUBLE_EQ(monkey_steps[0].x, monkey->x);
    EXPECT_EQ(s.snd()(SoundRow::snd_monkey_step, StepCell::snd_request), 0);
    s.t.step(2);
    EXPECT_TRUE(testing::heard(s.game(), 54).empty());
    EXPECT_EQ(s.snd()(SoundRow::snd_hedgehog_step, StepCell::snd_request), 1);

    auto* h = s.animal<obj_03_hedgehog>(600);
    s.t.step();
    const auto steps = testing::heard(s.game(), 54);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_DOUBLE_EQ(steps[0].x, h->x);
    EXPECT_EQ(s.snd()(SoundRow::snd_hedgehog_step, StepCell::snd_request), 0);
    for (int f = 0; f < 30; ++f) {
        s.t.step();
        EXPECT_TRUE(testing::heard(s.game(), 54).empty());
    }
    // The parrot's feathers wait for a parrot.
    EXPECT_EQ(s.snd()(SoundRow::snd_parrot_feathers, OneShotCell::snd_request), 1);
}

}  // namespace
}  // namespace pibbleton
