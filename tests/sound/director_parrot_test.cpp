// The parrot's flights as the director plays them, from presses on the parrot: a press on the
// standing parrot boards it or, one time in three, flies it off round the station; each flight
// beats its wings on the parrot's emitter at 0.575, 0.55, 0.525, then 0.5 of the volume; the
// flight into a seat ends without a beat, the flight down onto the platform with one; a press on
// it while it flies round bursts it into feathers, heard at their own 0.3 times the emitter's
// gain, the volume counted once.
#include <gtest/gtest.h>

#include <vector>

#include "director_animals_fixture.hpp"
#include "passengers/obj_03_parrot.hpp"

namespace pibbleton {
namespace {
using engine::feq;
using P = obj_03_parrot;
using testing::heard;
using testing::Stop;

constexpr double kVolume = 0.5;

struct Beats {
    std::vector<double> gains;  // the emitter's gain over the volume, beat by beat
    bool on_last_frame = false;
};

// Runs frames while the parrot is not in `until` (at most `limit` frames), gathering its wing
// beats into b.
void fly(Stop& s, P& p, double until, double e, Beats& b, int limit = 3000) {
    for (int f = 0; f < limit && !feq(p.pose, until); ++f) {
        ASSERT_TRUE(s.t.step());
        const auto w = heard(s.game(), 42);
        b.on_last_frame = !w.empty();
        if (w.empty()) continue;
        EXPECT_EQ(w.size(), 1u);
        EXPECT_DOUBLE_EQ(w[0].x, p.x);
        EXPECT_DOUBLE_EQ(w[0].y, p.y);
        EXPECT_EQ(s.game().audio().priority(w[0].id), 16);
        b.gains.push_back(s.game().audio().emitter_gain(e) / kVolume);
    }
}

// A flight's beats from the parrot's 0.6: 0.575, 0.55, 0.525, then 0.5 for good.
void expect_flight_gains(const Beats& b) {
    const double want[] = {0.575, 0.55, 0.525, 0.5};
    ASSERT_GE(b.gains.size(), 2u);
    for (std::size_t i = 0; i < b.gains.size(); ++i)
        EXPECT_NEAR(b.gains[i], want[i < 3 ? i : 3], 1e-9) << "beat " << i;
}

TEST(StationAnimalTricks, TheParrotsFlightsFromPressesBeatTheirWingsAndBurstIntoFeathers) {
    Stop s;
    s.game().glb.GLB_gsoundvolume = kVolume;
    auto* p = s.animal<P>(Stop::kStationX + 400, 552);
    const double e = s.snd()(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_emitter);
    bool seated = false, burst = false;
    for (int press = 0; press < 30 && !(seated && burst); ++press) {
        SCOPED_TRACE(::testing::Message() << "press " << press);
        ASSERT_TRUE(feq(p->pose, pose_stay));
        s.set_seats(11, 11);
        s.tap(p->x, p->y - 30);
        ASSERT_TRUE(s.t.step());  // the boarding tap taken up
        if (feq(p->pose, pose_board)) {
            // Up into a seat: beats on the way, none as it lands in the seat.
            Beats up;
            fly(s, *p, pose_ride, e, up);
            ASSERT_TRUE(feq(p->pose, pose_ride));
            expect_flight_gains(up);
            EXPECT_FALSE(up.on_last_frame);
            seated = true;
            // A press on the rider sends it down onto the platform; it lands with a beat.
            for (int i = 0; i < 20 && !feq(p->pose, pose_get_off); ++i) {
                s.tap(p->x, p->y - 80);  // the rider's box
                ASSERT_TRUE(s.t.step());
            }
            ASSERT_TRUE(feq(p->pose, pose_get_off));
            Beats down;
            fly(s, *p, pose_stay, e, down);
            p->random_true = 0;  // landed, it would roll its idle moves again
            EXPECT_TRUE(down.on_last_frame);
            ASSERT_FALSE(down.gains.empty());
            EXPECT_NEAR(down.gains.front(), 0.575, 1e-9);  // the seat put the gain back to 0.6
        } else if (feq(p->pose, P::pose_take_off)) {
            Beats off;
            fly(s, *p, P::pose_fly, e, off);
            fly(s, *p, -1, e, off, 40);  // round the station for a while
            ASSERT_TRUE(feq(p->pose, P::pose_fly));
            expect_flight_gains(off);
            ASSERT_GE(off.gains.size(), 4u);
            // A press on it bursts it into feathers, at the emitter's gain of the last beat.
            const double last_beat = s.game().audio().emitter_gain(e);
            EXPECT_NEAR(last_beat, 0.5 * kVolume, 1e-9);
            s.t.press(p->x, p->y);
            ASSERT_TRUE(s.t.step());
            s.t.release();
            ASSERT_TRUE(s.t.step());
            EXPECT_TRUE(feq(p->pose, P::pose_fly_back));
            const auto f = heard(s.game(), 44);
            ASSERT_EQ(f.size(), 1u);
            EXPECT_DOUBLE_EQ(f[0].x, p->x);
            EXPECT_DOUBLE_EQ(s.game().audio().asset_gain(44), 0.3);
            EXPECT_DOUBLE_EQ(s.game().audio().emitter_gain(e), last_beat);
            EXPECT_NEAR(f[0].gain, 0.3 * 0.5 * kVolume, 1e-9);
            burst = true;
            Beats back;
            fly(s, *p, pose_stay, e, back);
            p->random_true = 0;
            EXPECT_TRUE(back.on_last_frame);
        }
        ASSERT_TRUE(feq(p->pose, pose_stay));
        // Standing again: the wings are off and nothing beats.
        for (int f = 0; f < 3; ++f) {
            ASSERT_TRUE(s.t.step());
            EXPECT_TRUE(heard(s.game(), 42).empty());
        }
        p->x = Stop::kStationX + 400;
    }
    EXPECT_TRUE(seated);
    EXPECT_TRUE(burst);
}

}  // namespace
}  // namespace pibbleton
