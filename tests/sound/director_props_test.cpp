// The bear's swarm and the pig's apple as the director plays them, through the real bees, bear,
// pig and apple at a small station: one buzzing loop at the swarm's mean position, as loud as
// the bees on screen, higher while they flee from the flap, fading out and stopping once the
// last bee has gone; a swatted bee on the same emitter; the apple's knock when it bounces,
// station or none. Every gain is the sound volume once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_pig_apple.hpp"
#include "director_animals_fixture.hpp"

namespace pibbleton {
namespace {
using testing::Stop;

constexpr int kBuzz = 69, kSwat = 70, kKnock = 83;
constexpr double kVolume = 0.5;

// Where the frame that has just run left a voice: its play, then any later move.
engine::Vec3 heard_at(Stop& s, const testing::Heard& play) {
    engine::Vec3 at{play.x, play.y, play.z};
    for (const std::string& e : s.game().calls().entries())
        if (e.find("\"op\":\"position\"") != std::string::npos && testing::number_after(e, "id") == play.id)
            at = {testing::number_after(e, "x"), testing::number_after(e, "y"), testing::number_after(e, "z")};
    return at;
}

bool among(const std::vector<double>& list, double v) {
    return std::any_of(list.begin(), list.end(), [&](double w) { return std::fabs(w - v) < 1e-9; });
}

const std::vector<double> kFleePitches{1, 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.1, 1.11};
const std::vector<double> kCalmPitches{0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.03, 1.04};

struct Swarm {
    int on_screen = 0;
    double mean_x = 0, mean_y = 0;
};
Swarm swarm(Stop& s) {
    Swarm w;
    const int n = s.game().count<obj_03_bee>();
    s.game().each<obj_03_bee>([&](const obj_03_bee& b) {
        w.on_screen += b.x > -50 && b.x < 1300;
        w.mean_x += b.x / n;
        w.mean_y += b.y / n;
    });
    return w;
}

double bees_emitter(Stop& s) { return s.snd()(SoundRow::snd_bees, SndBeesCell::snd_emitter); }

// The buzz's gain is 0.01 and 0.033 for every bee strictly between x -50 and 1300, at most 1;
// the loop plays once, on the bee emitter at the mean of all bees, off screen ones included.
TEST(SoundDirectorBees, OneBuzzAtTheSwarmsMeanAsLoudAsTheBeesOnScreen) {
    struct Case {
        const char* name;
        std::vector<double> xs;  // where the bees start
        int on_screen;
        double gain;
    };
    auto row = [](int n, double x) { return std::vector<double>(static_cast<std::size_t>(n), x); };
    auto join = [](std::vector<double> a, const std::vector<double>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"one bee", row(1, 600), 1, 0.043},
        {"fifteen", row(15, 600), 15, 0.505},
        {"thirty give the whole gain", row(30, 600), 30, 1},
        {"forty stay at it", row(40, 600), 40, 1},
        {"ten on screen, six at either edge", join(join(row(10, 600), row(3, -75)), row(3, 1360)), 10, 0.34},
        {"all off screen hum", join(row(4, -75), row(4, 1360)), 0, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stop s;
        s.game().glb.GLB_gsoundvolume = kVolume;
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            s.game().create<obj_03_bee>(c.xs[i], 200 + 10 * static_cast<double>(i % 20));
        ASSERT_FALSE(s.game().audio().is_asset_playing(kBuzz));
        for (int f = 0; f < 3; ++f) {
            s.t.step();
            const Swarm w = swarm(s);
            ASSERT_EQ(w.on_screen, c.on_screen) << "frame " << f;
            const std::vector<testing::Heard> buzz = testing::heard(s.game(), kBuzz);
            EXPECT_EQ(buzz.size(), f == 0 ? 1u : 0u) << "frame " << f;
            if (f == 0 && !buzz.empty()) {
                EXPECT_TRUE(buzz[0].loop);
                EXPECT_NEAR(heard_at(s, buzz[0]).x, w.mean_x, 1e-6) << "placed at once";
                EXPECT_NEAR(heard_at(s, buzz[0]).y, w.mean_y, 1e-6);
            }
            EXPECT_EQ(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_state), 1);
            EXPECT_NEAR(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_gain), c.gain, 1e-9);
            EXPECT_NEAR(s.game().audio().asset_gain(kBuzz), c.gain * kVolume, 1e-9);
            const engine::Vec3 at = s.game().audio().emitter_position(bees_emitter(s));
            EXPECT_NEAR(at.x, w.mean_x, 1e-6);
            EXPECT_NEAR(at.y, w.mean_y, 1e-6);
            EXPECT_EQ(at.z, 70);
            EXPECT_NEAR(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_x), w.mean_x * s.game().count<obj_03_bee>(), 1e-6);
        }
        // The emitter itself stays at 1: the sound carries the gain and the pitch.
        EXPECT_EQ(s.game().audio().emitter_gain(bees_emitter(s)), 1);
        EXPECT_EQ(s.game().audio().emitter_pitch(bees_emitter(s)), 1);
    }
}

// The bear's flap, started by a press: while the first bee's flight from it has more than ten
// frames to run, the buzz's pitch is drawn from the higher list, otherwise from the calm one.
TEST(SoundDirectorBees, TheBuzzRisesInPitchWhileTheSwarmFleesTheFlap) {
    Stop s;
    s.set_seats(seats_full, seats_full);  // a boarding press could go nowhere
    auto* bear = s.animal<obj_03_bear>(600);
    s.t.step(5);  // the swarm comes over from the left edge
    // The bees are not to take the press: they stay above the bear's body for the moment.
    s.game().each<obj_03_bee>([](obj_03_bee& b) { b.y = 100; });
    ASSERT_TRUE(testing::tap_trick(s, *bear, 600, 540));
    ASSERT_EQ(bear->pose, pose_trick);
    int fleeing = 0, calm = 0, high_only = 0, low_only = 0;
    for (int f = 0; f < 400; ++f) {
        s.t.step();
        ASSERT_GT(s.game().count<obj_03_bee>(), 0);
        const double pitch = s.game().audio().asset_pitch(kBuzz);
        if (s.game().first<obj_03_bee>()->bee_run > 10) {
            ++fleeing;
            EXPECT_TRUE(among(kFleePitches, pitch)) << "frame " << f << ": " << pitch;
        } else {
            ++calm;
            EXPECT_TRUE(among(kCalmPitches, pitch)) << "frame " << f << ": " << pitch;
        }
        high_only += pitch > 1.04 + 1e-9;
        low_only += pitch < 1 - 1e-9;
    }
    EXPECT_GT(fleeing, 20);
    EXPECT_GT(calm, 20);
    EXPECT_GT(high_only, 0);
    EXPECT_GT(low_only, 0);
}

// Once the last bee has gone, the buzz falls by 0.005 a frame from its last gain and stops
// below 0.01, its state back to 0: from the whole gain on the 200th frame. Bees that come
// while it fades take it over where it is; after the stop, bees start a new buzz.
TEST(SoundDirectorBees, TheBuzzFadesAndStopsWhenTheLastBeeHasGone) {
    // Thirty on screen, all gone at once.
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    for (int i = 0; i < 30; ++i) s.game().create<obj_03_bee>(600, 300);
    s.t.step();
    ASSERT_NEAR(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_gain), 1, 1e-9);
    s.game().each<obj_03_bee>([&](obj_03_bee& b) { s.game().destroy(&b); });
    int frame = 0;
    while (s.game().audio().is_asset_playing(kBuzz) && frame < 300) {
        s.t.step();
        ++frame;
        if (s.game().audio().is_asset_playing(kBuzz)) {
            EXPECT_NEAR(s.game().audio().asset_gain(kBuzz), (1 - 0.005 * frame) * kVolume, 1e-9) << frame;
        }
    }
    EXPECT_EQ(frame, 200);
    EXPECT_EQ(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_state), 0);
    s.t.step(5);
    EXPECT_FALSE(s.game().audio().is_asset_playing(kBuzz));
    s.game().create<obj_03_bee>(600, 300);
    s.t.step();
    EXPECT_EQ(testing::heard(s.game(), kBuzz).size(), 1u) << "a new buzz";
    EXPECT_NEAR(s.game().audio().asset_gain(kBuzz), 0.043 * kVolume, 1e-9);

    // A bee that comes in the middle of a fade takes the loop over without a new start.
    s.game().each<obj_03_bee>([&](obj_03_bee& b) { s.game().destroy(&b); });
    s.t.step(3);
    ASSERT_TRUE(s.game().audio().is_asset_playing(kBuzz));
    s.game().create<obj_03_bee>(600, 300);
    s.t.step();
    EXPECT_TRUE(testing::heard(s.game(), kBuzz).empty());
    EXPECT_EQ(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_state), 1);
    EXPECT_NEAR(s.game().audio().asset_gain(kBuzz), 0.043 * kVolume, 1e-9);
}

// The train drives off with the bear's station: the bear goes with its platform and its swarm
// after it; when the last bee has left, the fade starts from the gain the swarm last had.
TEST(SoundDirectorBees, TheSwarmLeavingWithItsStationFadesTheBuzzOut) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    s.animal<obj_03_bear>(600);
    s.t.step(60);
    ASSERT_GT(s.game().count<obj_03_bee>(), 10);
    s.ev().set(EventRow::train, TrainCell::scroll_speed, 16);
    double last = 0;
    int f = 0;
    while (s.game().count<obj_03_bee>() > 0 && f < 3000) {
        last = s.snd()(SoundRow::snd_bees, SndBeesCell::snd_gain);
        s.t.step();
        ++f;
    }
    ASSERT_EQ(s.game().count<obj_03_bee>(), 0);
    ASSERT_TRUE(s.game().audio().is_asset_playing(kBuzz)) << "the frame the last bee went fades";
    EXPECT_NEAR(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_gain), last - 0.005, 1e-9);
    EXPECT_NEAR(s.game().audio().asset_gain(kBuzz), (last - 0.005) * kVolume, 1e-9);
    const int fade = static_cast<int>(std::floor((last - 0.01) / 0.005 + 1e-6)) + 2;
    int more = 1;
    while (s.game().audio().is_asset_playing(kBuzz) && more < 300) {
        s.t.step();
        ++more;
    }
    EXPECT_EQ(more, fade);
    EXPECT_EQ(s.snd()(SoundRow::snd_bees, SndBeesCell::snd_state), 0);
}

// A press on a bee swats it: the swat sounds once, on the bee emitter at the swarm's mean, its
// sound at the sound volume; the buzz plays on.
TEST(SoundDirectorBees, ASwatSoundsOnceOnTheBeeEmitter) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    for (int i = 0; i < 6; ++i) s.game().create<obj_03_bee>(300 + 100 * i, 200);
    s.t.step();
    const obj_03_bee* bee = s.game().nth<obj_03_bee>(2);
    s.tap(bee->x, bee->y);
    ASSERT_EQ(s.arbiter().touch_id, bee->id());
    EXPECT_TRUE(testing::heard(s.game(), kSwat).empty());
    s.t.step();  // taken up: swatted, and heard in the same frame
    ASSERT_EQ(bee->bee_life, 0);
    const std::vector<testing::Heard> swat = testing::heard(s.game(), kSwat);
    ASSERT_EQ(swat.size(), 1u);
    const Swarm w = swarm(s);
    EXPECT_NEAR(swat[0].x, w.mean_x, 1e-6);
    EXPECT_NEAR(swat[0].y, w.mean_y, 1e-6);
    EXPECT_EQ(swat[0].z, 70);
    EXPECT_FALSE(swat[0].loop);
    EXPECT_EQ(s.game().audio().asset_gain(kSwat), 1 * kVolume);
    EXPECT_EQ(s.snd()(SoundRow::snd_bee_hit, OneShotCell::snd_request), 0);
    EXPECT_EQ(s.game().count<obj_03_bee>(), 6) << "a falling bee still counts";
    s.t.step(10);
    EXPECT_TRUE(s.game().audio().is_asset_playing(kBuzz));
    int more = 0;
    for (int f = 0; f < 10; ++f) {
        s.t.step();
        more += static_cast<int>(testing::heard(s.game(), kSwat).size());
    }
    EXPECT_EQ(more, 0);
}

// The pig's apple: caught, it makes no knock; left to fall by a pig that boards, it knocks
// once, not placed, at 0.7 of the sound volume and a pitch of its list, also when the station
// has gone before it lands.
TEST(SoundDirectorPigApple, AnUncaughtAppleKnocksOnceStationOrNone) {
    const std::vector<double> pitches{0.9, 0.95, 0.96, 0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.04};
    struct Case {
        const char* name;
        bool boards;
        bool station_goes;
    };
    const Case cases[] = {{"caught", false, false},
                          {"dropped by a boarding pig", true, false},
                          {"dropped, the station gone", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stop s;
        s.game().glb.GLB_gsoundvolume = kVolume;
        auto* pig = s.animal<obj_03_pig>(Stop::kStationX + 300);
        ASSERT_TRUE(testing::tap_trick(s, *pig, pig->x, pig->y - 60));  // the face
        ASSERT_EQ(pig->pose, pose_trick);
        ASSERT_TRUE(s.game().exists<obj_03_pig_apple>());
        if (c.boards) {
            s.t.step(20);
            s.tap(pig->x, pig->y - 60);
            ASSERT_EQ(s.arbiter().touch_event, touch_board);
            s.t.step();
            ASSERT_EQ(pig->pose, pose_board);
        }
        if (c.station_goes) s.game().destroy(s.station);
        int knocks = 0;
        for (int f = 0; f < 400; ++f) {
            s.t.step();
            const std::vector<testing::Heard> knock = testing::heard(s.game(), kKnock);
            knocks += static_cast<int>(knock.size());
            if (knock.empty()) continue;
            EXPECT_FALSE(knock[0].placed);
            EXPECT_NEAR(s.game().audio().asset_gain(kKnock), 0.7 * kVolume, 1e-9);
            EXPECT_TRUE(among(pitches, s.game().audio().asset_pitch(kKnock)));
            EXPECT_EQ(s.snd()(SoundRow::snd_pig_apple_bounce, OneShotCell::snd_request), 0);
        }
        EXPECT_EQ(knocks, c.boards ? 1 : 0);
        EXPECT_FALSE(s.game().exists<obj_03_pig_apple>());
    }
}

}  // namespace
}  // namespace pibbleton
