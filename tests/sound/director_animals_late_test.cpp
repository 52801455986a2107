// The sounds of the dog, the cat, the bear, the pig and the owl as the director plays them,
// through the real passengers at a small station with their tricks started by a press: each
// trick's one-shots on their counter values, on the species' emitter at the animal; the dog's
// second idle again and again while it lasts; the cat's washing loop, its climb, its fade and
// its stops, heard at the sound volume once; the bear's flap cut off by boarding; the pig's
// toss and its chewing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "director_animals_fixture.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"
#include "passengers/obj_03_owl.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_pig_apple.hpp"
#include "passengers/twin_passenger.hpp"
#include "ride/obj_03_station.hpp"

namespace pibbleton {
namespace {
using testing::Heard;
using testing::Stop;

constexpr double kVolume = 0.5;
constexpr double kAt = 600;  // where the animals wait

bool among(const std::vector<double>& list, double v) {
    for (double l : list)
        if (std::fabs(l - v) < 1e-9) return true;
    return false;
}

double step_emitter(Stop& s, SoundRow row) { return s.snd()(row, StepCell::snd_emitter); }

template <class T>
std::function<SpritePassenger*(Stop&)> maker() {
    return [](Stop& s) -> SpritePassenger* { return s.animal<T>(kAt); };
}

// --- The tricks' one-shots ------------------------------------------------------------------

struct TrickSound {
    const char* name;
    std::function<SpritePassenger*(Stop&)> make;
    double press_dy;   // the press that offers the trick, above the animal's feet
    SoundRow emitter;  // the step row that holds the species' emitter
    int asset;
    long frame;                   // of the trick, the take-up being frame 0
    std::vector<double> gains;    // the emitter's gain before the volume (one of)
    std::vector<double> pitches;  // the emitter's pitch (one of); empty: the one it had
    int priority;
};

// The emitter keeps the pitch its species' last sound left on it: here, as a step would.
constexpr double kLeftPitch = 0.92;

const TrickSound kTrickSounds[] = {
    {"the dog's bone", maker<obj_03_dog>(), -15, SoundRow::snd_dog_step, 66, 63, {0.98, 1},
     {0.98, 0.99, 1, 1.01, 1.02}, 16},
    {"the bear's flap", maker<obj_03_bear>(), -15, SoundRow::snd_bear_step, 71, 1, {0.85}, {}, 16},
    {"the owl's stretch", maker<obj_03_owl>(), -108, SoundRow::snd_owl_step, 90, 3, {0.7}, {1}, 16},
    {"the owl's second stretch", maker<obj_03_owl>(), -108, SoundRow::snd_owl_step, 91, 23, {0.95},
     {1.02}, 17},
};

TEST(StationAnimalTricks, EachTrickSoundPlaysOnceAtItsCounterOnTheAnimalsEmitter) {
    for (const TrickSound& c : kTrickSounds) {
        SCOPED_TRACE(c.name);
        Stop s;
        s.set_seats(seats_full, seats_full);  // a press that offers boarding goes nowhere
        s.game().glb.GLB_gsoundvolume = kVolume;
        SpritePassenger* p = c.make(s);
        const double e = step_emitter(s, c.emitter);
        s.game().audio().set_emitter_pitch(e, kLeftPitch);
        ASSERT_TRUE(testing::tap_trick(s, *p, p->x, p->y + c.press_dy));
        ASSERT_EQ(p->pose, pose_trick);
        std::vector<long> at;
        for (long f = 1; f < 300; ++f) {
            s.t.step();
            const std::vector<Heard> h = testing::heard(s.game(), c.asset);
            if (h.empty()) continue;
            at.push_back(f);
            ASSERT_EQ(h.size(), 1u);
            EXPECT_FALSE(h[0].loop);
            EXPECT_EQ(h[0].x, p->x);
            EXPECT_EQ(h[0].y, p->y);
            EXPECT_EQ(h[0].z, 70);
            EXPECT_EQ(s.game().audio().priority(h[0].id), c.priority);
            const double gain = s.game().audio().emitter_gain(e) / kVolume;
            EXPECT_TRUE(among(c.gains, gain)) << gain;
            const double pitch = s.game().audio().emitter_pitch(e);
            if (c.pitches.empty()) EXPECT_EQ(pitch, kLeftPitch);
            else EXPECT_TRUE(among(c.pitches, pitch)) << pitch;
            EXPECT_EQ(s.game().audio().asset_gain(c.asset), 1) << "the volume on the emitter only";
        }
        EXPECT_EQ(at, std::vector<long>{c.frame});
    }
}

// --- The dog's second idle --------------------------------------------------------------------

// The bone trick ends in the second idle, whose sound then starts at once and again each time
// it has ended, at a fresh gain and pitch; at x 1300 or beyond no new play starts, but the one
// sounding runs out; a press that boards the dog cuts it off.
TEST(StationAnimalTricks, TheDogsSecondIdleSoundsAgainAndAgainWhileItLasts) {
    constexpr int kStay2 = 65;
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* dog = s.animal<obj_03_dog>(kAt);
    const double e = step_emitter(s, SoundRow::snd_dog_step);
    ASSERT_TRUE(testing::tap_trick(s, *dog, dog->x, dog->y - 15));
    for (long f = 1; f < 232; ++f) {
        s.t.step();
        ASSERT_TRUE(testing::heard(s.game(), kStay2).empty()) << f;
    }
    s.t.step();  // frame 232: the trick is over
    ASSERT_EQ(dog->pose, pose_idle_extra);
    dog->random_true = 0;  // no roll ends the pose in this test
    std::vector<long> plays;
    for (long f = 0; f < 300; ++f) {
        if (f > 0) s.t.step();
        const std::vector<Heard> h = testing::heard(s.game(), kStay2);
        if (h.empty()) continue;
        plays.push_back(f);
        EXPECT_TRUE(among({0.2, 0.21, 0.22, 0.23}, s.game().audio().emitter_gain(e) / kVolume));
        EXPECT_TRUE(among({0.98, 0.99, 1, 1.01, 1.02}, s.game().audio().emitter_pitch(e)));
        EXPECT_EQ(h[0].x, dog->x);
    }
    ASSERT_GE(plays.size(), 4u);
    EXPECT_EQ(plays[0], 0) << "at once after the trick";
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i] - plays[i - 1], 60) << "only once the last one has ended";
        EXPECT_LE(plays[i] - plays[i - 1], 70);
    }
    // Off the stretch of x it is heard from: the sound runs out and no new one starts.
    s.t.step(plays.back() + 30 - 299);  // in the middle of a play
    ASSERT_TRUE(s.game().audio().is_asset_playing(kStay2));
    dog->x = 1300;
    int more = 0;
    for (int f = 0; f < 200; ++f) {
        s.t.step();
        dog->x = 1300;
        more += static_cast<int>(testing::heard(s.game(), kStay2).size());
    }
    EXPECT_EQ(more, 0);
    EXPECT_FALSE(s.game().audio().is_asset_playing(kStay2));
    // Back on screen it starts again; boarding cuts it off.
    dog->x = kAt;
    s.t.step();
    ASSERT_EQ(testing::heard(s.game(), kStay2).size(), 1u);
    for (int i = 0; i < 60 && dog->pose == pose_idle_extra; ++i) {
        s.tap(dog->x, dog->y - 15);
        if (s.arbiter().touch_event != touch_board) s.arbiter().free();
        s.t.step();
    }
    ASSERT_EQ(dog->pose, pose_board);
    EXPECT_FALSE(s.game().audio().is_asset_playing(kStay2));
}

// --- The cat's washing --------------------------------------------------------------------------

constexpr int kWashLoop = 67, kWashStart = 68;

struct Washing {
    Stop s;
    obj_03_cat* cat;
    double emitter;
    double loop_id = 0;

    explicit Washing(double volume) {
        s.game().glb.GLB_gsoundvolume = volume;
        s.set_seats(seats_full, seats_full);
        cat = s.animal<obj_03_cat>(kAt);
        emitter = step_emitter(s, SoundRow::snd_cat_step);
    }
    double gain() { return s.snd()(SoundRow::snd_cat_wash, SndCatWashCell::snd_gain); }
    bool looping() { return s.game().audio().is_asset_playing(kWashLoop); }
    // Starts the wash with a press and runs it to its 7th frame, the counter at 1.
    void start() {
        ASSERT_TRUE(testing::tap_trick(s, *cat, cat->x, cat->y - 15));
        s.t.step(6);
        ASSERT_EQ(cat->animindex, 0.875);
        s.t.step();
    }
};

// At counter 1 the washing's first sound and the loop start together on the cat's emitter at
// 0.1 of the volume, the loop's own gain climbing by 0.05 a frame to 0.9 (16 frames); heard,
// the loop peaks at 0.09 times the volume and the first sound at 0.09 times it too: the volume
// counts once, whatever it is. When the wash is over the loop fades by 0.025 a frame and stops
// on the 34th frame.
TEST(StationAnimalTricks, TheCatsWashingLoopClimbsFadesAndIsHeardAtTheVolumeOnce) {
    for (double volume : {1.0, 0.5, 0.2}) {
        SCOPED_TRACE(volume);
        Washing w(volume);
        Stop& s = w.s;
        w.start();
        const std::vector<Heard> loop = testing::heard(s.game(), kWashLoop);
        const std::vector<Heard> first = testing::heard(s.game(), kWashStart);
        ASSERT_EQ(loop.size(), 1u);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_TRUE(loop[0].loop);
        EXPECT_FALSE(first[0].loop);
        EXPECT_EQ(loop[0].x, w.cat->x);
        EXPECT_EQ(loop[0].y, w.cat->y);
        EXPECT_NEAR(s.game().audio().emitter_gain(w.emitter), 0.1 * volume, 1e-9);
        EXPECT_EQ(s.game().audio().emitter_pitch(w.emitter), 1);
        EXPECT_NEAR(s.game().audio().effective_gain(first[0].id), 0.09 * volume, 1e-9);
        EXPECT_NEAR(w.gain(), 0.15, 1e-9);
        // The climb, then the hold.
        for (int f = 1; f <= 40; ++f) {
            s.t.step();
            EXPECT_NEAR(w.gain(), std::min(0.15 + 0.05 * f, 0.9), 1e-9) << f;
        }
        EXPECT_NEAR(s.game().audio().effective_gain(loop[0].id), 0.09 * volume, 1e-9);
        EXPECT_TRUE(testing::heard(s.game(), kWashStart).empty());
        // The wash ends in frame 400, whose director already fades the loop; the fade stops
        // it on its 34th frame.
        while (w.cat->pose == pose_trick) {
            ASSERT_TRUE(w.looping());
            s.t.step();
        }
        ASSERT_EQ(w.cat->pose, pose_idle_extra);
        int fade = 1;
        EXPECT_NEAR(w.gain(), 0.875, 1e-9);
        while (w.looping() && fade < 100) {
            s.t.step();
            ++fade;
            EXPECT_NEAR(w.gain(), 0.9 - 0.025 * fade, 1e-9);
        }
        EXPECT_EQ(fade, 34);
    }
}

// The loop stops at once when the cat walks, and when the cat has gone, with or without a
// station. A wash that begins while the last loop still fades gets no new loop, only its first
// sound, and the fade runs on to its stop.
TEST(StationAnimalTricks, TheCatsWashingLoopStops) {
    {
        SCOPED_TRACE("the cat walks");
        Washing w(kVolume);
        w.start();
        w.s.t.step(20);
        w.cat->pose = pose_walk;  // as the walking roll sets it
        w.s.t.step();
        EXPECT_FALSE(w.looping());
    }
    {
        SCOPED_TRACE("the cat gone");
        Washing w(kVolume);
        w.start();
        w.s.t.step(5);
        w.s.game().destroy(w.cat);
        w.s.t.step();
        EXPECT_FALSE(w.looping());
    }
    {
        // A waiting cat goes with its station: no station is left to run the block, and the
        // loop stops all the same.
        SCOPED_TRACE("the station gone, and the cat with it");
        Washing w(kVolume);
        w.start();
        w.s.t.step(5);
        const engine::InstanceId cat = w.cat->id();
        w.s.game().destroy(w.s.station);
        w.s.t.step();
        ASSERT_FALSE(testing::lives(w.s.game(), cat));
        EXPECT_FALSE(w.s.game().exists<obj_03_station>());
        EXPECT_FALSE(w.looping());
    }
    {
        SCOPED_TRACE("a new wash while the loop fades");
        Washing w(kVolume);
        w.start();
        while (w.cat->pose == pose_trick) w.s.t.step();
        w.s.t.step(2);
        ASSERT_TRUE(w.looping());
        w.cat->random_true = 0;
        w.start();  // by its 7th frame the fade still runs
        EXPECT_TRUE(testing::heard(w.s.game(), kWashLoop).empty());
        EXPECT_EQ(testing::heard(w.s.game(), kWashStart).size(), 1u);
        ASSERT_TRUE(w.looping());
        int fade = 0;
        while (w.looping() && fade < 100) {
            const double g = w.gain();
            w.s.t.step();
            ++fade;
            EXPECT_LT(w.gain(), g) << "the fade runs on";
            EXPECT_TRUE(testing::heard(w.s.game(), kWashLoop).empty());
        }
        EXPECT_FALSE(w.looping());
        EXPECT_EQ(w.cat->pose, pose_trick);
    }
}

// --- The bear's flap ----------------------------------------------------------------------------

// A bear sent to board in the middle of its flap cuts the flap's sound off.
TEST(StationAnimalTricks, BoardingCutsTheBearsFlapOff) {
    constexpr int kFlap = 71;
    Stop s;
    auto* bear = s.animal<obj_03_bear>(kAt);
    ASSERT_TRUE(testing::tap_trick(s, *bear, bear->x, bear->y - 15));
    s.t.step();
    ASSERT_EQ(testing::heard(s.game(), kFlap).size(), 1u);
    s.t.step(10);
    ASSERT_TRUE(s.game().audio().is_asset_playing(kFlap));
    for (int i = 0; i < 30 && bear->pose == pose_trick; ++i) {
        s.game().each<obj_03_bee>([&](obj_03_bee& b) { s.game().destroy(&b); });
        s.tap(bear->x, bear->y - 15);
        s.t.step();
    }
    ASSERT_EQ(bear->pose, pose_board);
    EXPECT_FALSE(s.game().audio().is_asset_playing(kFlap));
}

// --- The pig ------------------------------------------------------------------------------------

// The press on its face that offers the toss sounds at once on the pig's emitter; the chewing
// starts on the frame it catches the apple, once, runs on while it stands, and is cut off when
// it walks or boards.
TEST(StationAnimalTricks, ThePigsTossAndChewing) {
    constexpr int kToss = 53, kChew = 84;
    struct Case {
        const char* name;
        double after;  // the pose after the catch; pose_board by a press
        bool chews_on;
    };
    const Case cases[] = {{"stands", pose_stay, true}, {"walks", pose_walk, false},
                          {"boards", pose_board, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stop s;
        s.game().glb.GLB_gsoundvolume = kVolume;
        auto* pig = s.animal<obj_03_pig>(kAt);
        const double e = step_emitter(s, SoundRow::snd_pig_step);
        s.tap(pig->x, pig->y - 60);
        const std::vector<Heard> toss = testing::heard(s.game(), kToss);
        ASSERT_EQ(toss.size(), 1u) << "in the frame of the offer";
        EXPECT_EQ(toss[0].x, pig->x);
        EXPECT_NEAR(s.game().audio().emitter_gain(e), 1 * kVolume, 1e-9);
        s.t.step();  // taken up
        ASSERT_EQ(pig->pose, pose_trick);
        std::vector<long> chews;
        for (long f = 1; f <= 103; ++f) {
            s.t.step();
            if (!testing::heard(s.game(), kChew).empty()) chews.push_back(f);
        }
        EXPECT_EQ(chews, std::vector<long>{103});
        EXPECT_NEAR(s.game().audio().emitter_gain(e), 1 * kVolume, 1e-9);
        s.t.step(5);
        ASSERT_TRUE(s.game().audio().is_asset_playing(kChew));
        if (c.after == pose_board) {
            s.tap(pig->x, pig->y - 60);
            ASSERT_EQ(s.arbiter().touch_event, touch_board);
            s.t.step();
            ASSERT_EQ(pig->pose, pose_board);
        } else {
            pig->pose = c.after;  // as the trick's end, or the walking roll, sets it
            pig->random_true = 0;
            s.t.step();
        }
        EXPECT_EQ(s.game().audio().is_asset_playing(kChew), c.chews_on);
        EXPECT_TRUE(testing::heard(s.game(), kChew).empty());
    }
}

}  // namespace
}  // namespace pibbleton
