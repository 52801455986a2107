// The tricks of the first five station animals as the director plays them, each started by a
// press on the animal: the rabbit's meal and throws, the hedgehog's curl and a bounce per kick,
// the elephant's trumpet and its confetti, the fox's dance tune from its start to its stop, and
// the parrot's wing beats and feathers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "director_animals_fixture.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/obj_03_rabbit_carrot.hpp"

namespace pibbleton {
namespace {
using engine::feq;
using testing::Heard;
using testing::heard;
using testing::Stop;

constexpr double kVolume = 0.5;

double emitter(Stop& s, SoundRow row, int column) { return s.snd().get(static_cast<int>(row), column); }

// --- The rabbit ---------------------------------------------------------------------------------

// Presses on the rabbit's lower body throw carrots, one throw sound however many carrots, until
// one of them starts a meal: its start sound at counter 1, then a bite at 8, 14 and 21, one of
// four chews at 10, 12, 16, 18, 23 and 25, the last swallow at 27 at pitch 1: ten eating
// sounds, each on the rabbit's emitter with the volume once.
TEST(StationAnimalTricks, TheRabbitsThrowsAndItsMeal) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* r = s.animal<obj_03_rabbit>(500);
    const double e = emitter(s, SoundRow::snd_rabbit_eat, static_cast<int>(SndRabbitEatCell::snd_emitter));
    int throws = 0;
    for (int i = 0; i < 100 && !feq(r->pose, pose_trick); ++i) {
        s.game().each<obj_03_rabbit_carrot>([&](obj_03_rabbit_carrot& c) { s.game().destroy(&c); });
        ASSERT_TRUE(testing::tap_trick(s, *r, r->x, r->y - 20));
        if (feq(r->pose, pose_trick)) break;
        ++throws;
        const int carrots = s.game().count<obj_03_rabbit_carrot>();
        ASSERT_TRUE(carrots == 25 || (carrots >= 2 && carrots <= 4)) << carrots;
        EXPECT_EQ(heard(s.game(), 52).size(), 1u) << carrots << " carrots";
        EXPECT_DOUBLE_EQ(s.game().audio().emitter_gain(e), kVolume);
    }
    ASSERT_TRUE(feq(r->pose, pose_trick));
    EXPECT_GT(throws, 0);

    struct Sound {
        double counter, asset, emitter_gain, asset_pitch;
    };
    std::vector<Sound> meal;
    int starts = 0;
    while (feq(r->pose, pose_trick)) {
        ASSERT_TRUE(s.t.step());
        if (!heard(s.game(), 53).empty()) {
            ++starts;
            EXPECT_TRUE(feq(r->animindex, 1)) << r->animindex;
        }
        for (const Heard& h : heard(s.game())) {
            if (h.asset < 46 || h.asset > 51) continue;
            meal.push_back({r->animindex, h.asset, s.game().audio().emitter_gain(e),
                            s.game().audio().asset_pitch(static_cast<int>(h.asset))});
            EXPECT_DOUBLE_EQ(h.x, r->x);
            EXPECT_EQ(s.game().audio().priority(h.id), 16);
        }
    }
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(meal.size(), 10u);
    const double at[10] = {8, 10, 12, 14, 16, 18, 21, 23, 25, 27};
    for (std::size_t i = 0; i < meal.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "counter " << at[i]);
        const Sound& m = meal[i];
        EXPECT_TRUE(feq(m.counter, at[i])) << m.counter;
        const bool bite = at[i] == 8 || at[i] == 14 || at[i] == 21;
        const bool last = at[i] == 27;
        if (bite) {
            EXPECT_EQ(m.asset, 46);
            EXPECT_DOUBLE_EQ(m.emitter_gain, 0.3 * kVolume);
        } else if (last) {
            EXPECT_EQ(m.asset, 51);
            EXPECT_DOUBLE_EQ(m.emitter_gain, 0.2 * kVolume);
            EXPECT_DOUBLE_EQ(m.asset_pitch, 1);
        } else {
            EXPECT_TRUE(m.asset >= 47 && m.asset <= 50) << m.asset;
            const double f = m.emitter_gain / (0.2 * kVolume);
            EXPECT_TRUE(testing::one_of(f, {0.8, 0.82, 0.84, 0.86, 0.88, 0.9, 0.92, 0.94, 0.96, 0.98, 1}))
                << f;
        }
        if (!last) {
            EXPECT_TRUE(testing::one_of(m.asset_pitch, {0.94, 0.96, 0.98, 1, 1.02, 1.04, 1.06, 1.08, 1.1, 1.2}))
                << m.asset_pitch;
        }
    }
}

// --- The hedgehog -------------------------------------------------------------------------------

// A press curls the hedgehog up: the curling sound once, at counter 3; every kick of the ball
// bounces once at its first touchdown, and not at the second; uncurling past 3 is silent.
TEST(StationAnimalTricks, TheHedgehogCurlsOnceAndBouncesOncePerKick) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* h = s.animal<obj_03_hedgehog>(500);
    const double e = emitter(s, SoundRow::snd_hedgehog_ball, static_cast<int>(SndHedgehogBallCell::snd_emitter));
    ASSERT_TRUE(testing::tap_trick(s, *h, 500, 540));
    ASSERT_TRUE(feq(h->pose, obj_03_hedgehog::pose_trick));
    int curls = 0;
    while (h->animindex < 5.8) {
        ASSERT_TRUE(s.t.step());
        const auto c = heard(s.game(), 55).size() + heard(s.game(), 56).size();
        if (c == 0) continue;
        curls += static_cast<int>(c);
        EXPECT_TRUE(feq(h->animindex, 3)) << h->animindex;
        EXPECT_DOUBLE_EQ(s.game().audio().emitter_gain(e), 0.9 * kVolume);
    }
    EXPECT_EQ(curls, 1);

    for (int kick = 0; kick < 3; ++kick) {
        SCOPED_TRACE(::testing::Message() << "kick " << kick);
        // Let the ball come to rest, then press on it.
        for (int f = 0; f < 200 && (h->y != obj_03_hedgehog::kRestY || h->vspeed() != 0); ++f) s.t.step();
        const int spring_before = static_cast<int>(h->hedgehog_ball_spring);
        EXPECT_EQ(spring_before, 0);
        s.tap(h->x, h->y);
        EXPECT_TRUE(heard(s.game(), 58).empty());
        int bounces = 0, first_touchdowns = 0;
        for (int f = 0; f < 120; ++f) {
            ASSERT_TRUE(s.t.step());
            const bool first = h->y == obj_03_hedgehog::kRestY && h->hedgehog_ball_spring == 1;
            first_touchdowns += first;
            const auto b = heard(s.game(), 58);
            bounces += static_cast<int>(b.size());
            if (!b.empty()) {
                EXPECT_TRUE(first);
                EXPECT_DOUBLE_EQ(b[0].x, h->x);
                EXPECT_DOUBLE_EQ(s.game().audio().emitter_gain(e), kVolume);
            }
        }
        EXPECT_EQ(first_touchdowns, 1);
        EXPECT_EQ(bounces, 1);
    }
    // The ball's time runs out and the hedgehog uncurls past 3 without a sound.
    int uncurl_sounds = 0;
    for (int f = 0; f < 1500 && feq(h->pose, obj_03_hedgehog::pose_trick); ++f) {
        s.t.step();
        uncurl_sounds += static_cast<int>(heard(s.game(), 55).size() + heard(s.game(), 56).size());
    }
    EXPECT_TRUE(feq(h->pose, pose_stay));
    EXPECT_EQ(uncurl_sounds, 0);
}

// --- The elephant -------------------------------------------------------------------------------

// The trumpet sounds once, at counter 1 of the trick; a flicked piece of confetti sounds
// unplaced at a gain and pitch of its own on the sound, which a second piece's replace.
TEST(StationAnimalTricks, TheElephantsTrumpetAndItsConfetti) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* el = s.animal<obj_03_elephant>(500);
    const double e =
        emitter(s, SoundRow::snd_elephant_trumpet, static_cast<int>(SndElephantTrumpetCell::snd_emitter));
    ASSERT_TRUE(testing::tap_trick(s, *el, 500, 540));
    int trumpets = 0;
    while (feq(el->pose, obj_03_elephant::pose_trick)) {
        ASSERT_TRUE(s.t.step());
        const auto t = heard(s.game(), 59);
        if (t.empty()) continue;
        ++trumpets;
        EXPECT_TRUE(feq(el->animindex, 1)) << el->animindex;
        EXPECT_DOUBLE_EQ(t[0].x, el->x);
        EXPECT_DOUBLE_EQ(s.game().audio().emitter_gain(e), kVolume);
    }
    EXPECT_EQ(trumpets, 1);

    std::vector<double> gains;
    for (int piece = 0; piece < 12; ++piece) {
        s.snd().set(SoundRow::snd_confetti, OneShotCell::snd_request, 1);
        s.t.step();
        const auto c = heard(s.game(), 60);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_FALSE(c[0].placed);
        EXPECT_EQ(s.game().audio().priority(c[0].id), 17);
        const double g = s.snd()(SoundRow::snd_confetti, OneShotCell::snd_gain);
        EXPECT_TRUE(testing::one_of(g, {0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.9})) << g;
        EXPECT_DOUBLE_EQ(s.game().audio().asset_gain(60), g * kVolume);
        EXPECT_TRUE(testing::one_of(s.game().audio().asset_pitch(60),
                                    {0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 0.99, 1, 1.01}));
        gains.push_back(g);
    }
    EXPECT_NE(*std::min_element(gains.begin(), gains.end()), *std::max_element(gains.begin(), gains.end()));
    // No elephant, no confetti sound: the request waits.
    s.game().destroy(el);
    s.snd().set(SoundRow::snd_confetti, OneShotCell::snd_request, 1);
    s.t.step(3);
    EXPECT_TRUE(heard(s.game(), 60).empty());
    EXPECT_EQ(s.snd()(SoundRow::snd_confetti, OneShotCell::snd_request), 1);
}

// --- The fox ------------------------------------------------------------------------------------

struct Tune {
    double state, kept, applied;
    bool playing;
};
Tune tune(Stop& s) {
    return {s.snd()(SoundRow::snd_fox_dance, LoopCell::snd_state), s.snd()(SoundRow::snd_fox_dance, LoopCell::snd_gain),
            s.game().audio().asset_gain(61), s.game().audio().is_asset_playing(61)};
}

// A press sets the fox dancing: the tune starts once, at counter 1.05 of the first pass, looped
// and unplaced at 0.2; it climbs 0.015 a frame to 0.8 in 40 frames, each frame applying the gain
// kept before the frame's step, and holds there for the other four passes; once the fox stands
// again it fades 0.01 a frame and stops after 78 frames.
TEST(StationAnimalTricks, TheFoxsDanceTuneStartsClimbsFadesAndStops) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* fox = s.animal<obj_03_fox>(500);
    ASSERT_TRUE(testing::tap_trick(s, *fox, 500, 540));
    ASSERT_TRUE(feq(fox->pose, pose_trick));
    int plays = 0, frames_to_start = 0;
    while (plays == 0 && frames_to_start < 100) {
        ASSERT_TRUE(s.t.step());
        ++frames_to_start;
        const auto p = heard(s.game(), 61);
        plays += static_cast<int>(p.size());
        if (!p.empty()) {
            EXPECT_TRUE(p[0].loop);
            EXPECT_FALSE(p[0].placed);
            EXPECT_EQ(s.game().audio().priority(p[0].id), 16);
        }
    }
    ASSERT_EQ(plays, 1);
    EXPECT_TRUE(feq(fox->animindex, 1.05));
    Tune t = tune(s);
    EXPECT_EQ(t.state, 1);
    EXPECT_DOUBLE_EQ(t.applied, 0.2 * kVolume);
    EXPECT_NEAR(t.kept, 0.215, 1e-9);
    int climb = 1;
    double last_kept = t.kept;
    while (engine::flt(tune(s).kept, 0.8)) {
        ASSERT_TRUE(s.t.step());
        ++climb;
        t = tune(s);
        EXPECT_NEAR(t.applied, last_kept * kVolume, 1e-9);  // a frame behind
        last_kept = t.kept;
    }
    EXPECT_EQ(climb, 40);
    // Held through the remaining passes, never started again.
    while (feq(fox->pose, pose_trick)) {
        ASSERT_TRUE(s.t.step());
        plays += static_cast<int>(heard(s.game(), 61).size());
        EXPECT_NEAR(tune(s).applied, 0.8 * kVolume, 1e-6);
    }
    EXPECT_EQ(plays, 1);
    int fade = 1;  // the frame the fox stood again was the fade's first
    while (tune(s).playing && fade < 200) {
        ASSERT_TRUE(s.t.step());
        ++fade;
    }
    EXPECT_EQ(fade, 78);
    t = tune(s);
    EXPECT_EQ(t.state, 0);
    EXPECT_EQ(t.kept, 0);
}

// A fox that dances again while its tune fades takes the tune up from where it is, without a
// restart; one sent to board fades it; while no station is there the fade holds, and it goes on
// at the next station; once the fox is gone the tune stops at once, station or not.
TEST(StationAnimalTricks, TheFoxsTuneAcrossADanceAgainABoardingNoStationAndTheFoxGone) {
    Stop s;
    auto* fox = s.animal<obj_03_fox>(500);
    ASSERT_TRUE(testing::tap_trick(s, *fox, 500, 540));
    while (feq(fox->pose, pose_trick)) s.t.step();
    s.t.step(20);
    const double faded = tune(s).kept;
    EXPECT_NEAR(faded, 0.8 - 0.2, 0.011);
    ASSERT_TRUE(testing::tap_trick(s, *fox, fox->x, 540));
    int plays = 0;
    for (int f = 0; f < 20; ++f) {
        s.t.step();
        plays += static_cast<int>(heard(s.game(), 61).size());
    }
    EXPECT_EQ(plays, 0);
    EXPECT_GT(tune(s).kept, faded + 0.2);

    // A press during the dance boards the fox: the tune fades while it rides.
    for (int i = 0; i < 10 && feq(fox->pose, pose_trick); ++i) {
        s.tap(fox->x, 540);
        s.t.step();
    }
    ASSERT_FALSE(feq(fox->pose, pose_trick));
    while (!feq(fox->pose, pose_ride)) ASSERT_TRUE(s.t.step());
    const double riding = tune(s).kept;
    EXPECT_LT(riding, 0.8);
    // The station goes: the tune holds its gain.
    s.game().destroy(s.station);
    s.t.step();
    const Tune held = tune(s);
    s.t.step(30);
    EXPECT_TRUE(tune(s).playing);
    EXPECT_DOUBLE_EQ(tune(s).kept, held.kept);
    EXPECT_DOUBLE_EQ(tune(s).applied, held.applied);
    // The next station: the fade goes on.
    s.add_station(Stop::kStationX);
    s.t.step(2);
    EXPECT_LT(tune(s).kept, held.kept);
    // The fox is gone, here with no station: the tune stops in that very frame.
    s.game().destroy(s.station);
    s.t.step();
    ASSERT_TRUE(tune(s).playing);
    s.game().destroy(fox);
    s.t.step();
    const Tune gone = tune(s);
    EXPECT_FALSE(gone.playing);
    EXPECT_EQ(gone.state, 0);
    EXPECT_EQ(gone.kept, 0);
}

// --- The parrot ---------------------------------------------------------------------------------

// While the wings are up (the parrot's state 1), every frame with its counter at 0 beats once on
// the parrot's emitter, each beat 0.025 closer to 0.5: 0.575, 0.55, 0.525, then 0.5, with an
// offset and a pitch of the sound's own; nothing while the state is 0. The feathers sound at
// their own 0.3 on the sound, on the emitter as the last beat left it: the volume once.
TEST(StationAnimalTricks, TheParrotsWingBeatsAndFeathers) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* parrot = s.game().create<obj_03_parrot>(500, 540);
    const double e = emitter(s, SoundRow::snd_parrot_wings, static_cast<int>(SndParrotWingsCell::snd_emitter));
    s.snd().set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state, 1);
    std::vector<double> beats;
    for (int f = 0; f < 13 * 6; ++f) {
        // Held riding, where the parrot's own life leaves its wings and counter to the test.
        parrot->pose = pose_ride;
        parrot->animindex = (f % 13) * 0.25;  // a wing-beat cycle of 13 frames
        s.t.step();
        const auto w = heard(s.game(), 42);
        if (f % 13 != 0) {
            EXPECT_TRUE(w.empty()) << f;
            continue;
        }
        ASSERT_EQ(w.size(), 1u);
        beats.push_back(s.game().audio().emitter_gain(e) / kVolume);
        EXPECT_DOUBLE_EQ(w[0].x, parrot->x);
        EXPECT_DOUBLE_EQ(w[0].y, parrot->y);
        EXPECT_EQ(s.game().audio().priority(w[0].id), 16);
        EXPECT_TRUE(testing::one_of(w[0].offset, {0, 0.01, 0.02, 0.03, 0.04})) << w[0].offset;
        EXPECT_TRUE(testing::one_of(s.game().audio().asset_pitch(42),
                                    {0.96, 0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.03, 1.04}));
    }
    ASSERT_EQ(beats.size(), 6u);
    const double expected[6] = {0.575, 0.55, 0.525, 0.5, 0.5, 0.5};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(beats[static_cast<std::size_t>(i)], expected[i], 1e-9) << i;

    s.snd().set(SoundRow::snd_parrot_feathers, OneShotCell::snd_request, 1);
    parrot->pose = pose_ride;
    parrot->animindex = 1;
    s.t.step();
    const auto f = heard(s.game(), 44);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_DOUBLE_EQ(s.game().audio().asset_gain(44), 0.3);
    EXPECT_DOUBLE_EQ(s.game().audio().emitter_gain(e), 0.5 * kVolume);
    EXPECT_NEAR(f[0].gain, 0.3 * 0.5 * kVolume, 1e-9);

    // Standing (the parrot puts the gain back to 0.6 and the state to 0): no beat at counter 0.
    s.snd().set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state, 0);
    s.snd().set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_gain, 0.6);
    for (int i = 0; i < 5; ++i) {
        parrot->pose = pose_ride;
        parrot->animindex = 0;
        s.t.step();
        EXPECT_TRUE(heard(s.game(), 42).empty());
    }
    EXPECT_EQ(s.snd()(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_gain), 0.6);
}

}  // namespace
}  // namespace pibbleton
