// The parrot's flights through its real code: the counter's sequence in each flight, the wing
// beats (counter 0 while the wings are on) and the sound cells each on exactly the frames they
// are meant for, and the frame every flight ends; flying off one tap in three, flying round the
// station and back, the feather burst, the presses it answers, and its feathers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "../sound/director_animals_fixture.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_parrot_feathers.hpp"

namespace pibbleton {
namespace {
using P = obj_03_parrot;
using F = obj_03_parrot_feathers;
constexpr double kSx = testing::Stop::kStationX;

// What one frame leaves behind. The sound cells are answered (cleared) after every frame, as
// the sound director does, so a request shows on the frame it is made only.
struct Frame {
    double pose, counter, x, y, vspeed, depth;
    double wings, gain;
    bool feathers_asked, idle_asked, step_asked;
    int feathers;
};

struct Flight {
    std::unique_ptr<testing::Stop> s = std::make_unique<testing::Stop>();
    P* p = nullptr;
    std::vector<Frame> f;  // f[0]: the frame the flight starts in

    explicit Flight(double x = kSx + 400) {
        s->t.without_sound_director();
        p = s->animal<P>(x, 552);
    }
    double cell(SoundRow r, int c) { return s->snd()(r, c); }
    Frame step() {
        EXPECT_TRUE(s->t.step());
        Table& snd = s->snd();
        Frame fr{p->pose,
                 p->animindex,
                 p->x,
                 p->y,
                 p->vspeed(),
                 p->depth,
                 snd(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state),
                 snd(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_gain),
                 snd(SoundRow::snd_parrot_feathers, OneShotCell::snd_request) == 1,
                 snd(SoundRow::snd_parrot_idle, OneShotCell::snd_request) == 1,
                 snd(SoundRow::snd_parrot_step, StepCell::snd_request) == 1,
                 s->game().count<F>()};
        for (SoundRow r : {SoundRow::snd_parrot_feathers, SoundRow::snd_parrot_idle, SoundRow::snd_parrot_step})
            snd.set(r, 0, 0);
        f.push_back(fr);
        return fr;
    }
    // Frames while the parrot stays in its pose, and the frame after.
    void through(double pose, int most) {
        while (static_cast<int>(f.size()) < most && (f.empty() || f.back().pose == pose)) step();
    }
};

// A boarding tap taken up, on a parrot that stood `wait` frames: the draw then decides whether
// it flies off. Tries later taps until the wanted outcome comes (the stream is seeded).
std::unique_ptr<Flight> tapped_to(double pose, bool full = false) {
    for (int wait = 0; wait < 40; ++wait) {
        auto r = std::make_unique<Flight>();
        if (full) r->s->set_seats(0, 0);
        r->s->t.step(wait);
        r->s->offer(*r->p, touch_board);
        if (r->step().pose == pose) return r;
    }
    ADD_FAILURE() << "no tap led to pose " << pose;
    return nullptr;
}

// The frames (1 = the flight's first) on which the counter is 0 in the pose with the wings on:
// the wing beats the sound director plays.
std::vector<int> beats(const Flight& r, double pose) {
    std::vector<int> got;
    for (std::size_t i = 0; i < r.f.size(); ++i)
        if (r.f[i].pose == pose && r.f[i].wings == 1 && engine::feq(r.f[i].counter, 0)) got.push_back(static_cast<int>(i) + 1);
    return got;
}

// Each short flight through the real code, from the frame it starts in: its length, the wing
// beats, the pose it ends in, and the wings' sound on the last frames.
TEST(ParrotFlight, CounterSequencesOfTheShortFlights) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Flight>()> start;  // leaves the flight's first frame in f[0]
        double pose;
        int frames;  // in the pose, counting the first
        std::vector<int> beats;
        double next;
        double wings_at_end, wings_after;  // on the frame it ends, and on the next
        double top;  // the counter's largest value
    };
    const Case cases[] = {
        {"hop-flight",
         [] {
             auto r = std::make_unique<Flight>();
             r->p->random_true = 1;  // the roll: until it comes up 250
             for (int i = 0; i < 20000 && r->p->pose != pose_idle_extra; ++i) r->step();
             r->f.assign(1, r->f.back());
             return r;
         },
         pose_idle_extra, 65, {13, 26, 39, 52, 65}, pose_stay, 1, 0, 3.0},
        {"into the seat", [] { return tapped_to(pose_board); }, pose_board, 64, {13, 26, 39, 52}, pose_ride, 0, 0, 3.0},
        {"down from the seat",
         [] {
             auto r = tapped_to(pose_board);
             r->through(pose_board, 200);
             r->s->t.step(10);
             r->s->offer(*r->p, touch_get_off);
             r->f.clear();
             r->step();
             return r;
         },
         pose_get_off, 64, {13, 26, 39, 52}, pose_stay, 1, 0, 3.0},
        {"flying off", [] { return tapped_to(P::pose_take_off); }, P::pose_take_off, 28, {13, 26}, P::pose_fly, 1, 1,
         3.0},
        {"leaving at the big station",
         [] {
             auto r = tapped_to(pose_board);
             r->through(pose_board, 200);
             r->s->t.step(10);
             r->s->ev().set(EventRow::big_station, BigStationCell::train_at_big_station, 1);
             r->s->offer(*r->p, touch_get_off);
             r->f.clear();
             r->step();
             return r;
         },
         P::pose_leave_jump, 64, {}, P::pose_leave_walk, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Flight> r = c.start();
        ASSERT_TRUE(r);
        ASSERT_EQ(r->f[0].pose, c.pose);
        r->through(c.pose, 500);
        r->step();
        const auto& f = r->f;
        ASSERT_GT(f.size(), static_cast<std::size_t>(c.frames + 1));
        double top = 0;
        for (int i = 0; i < c.frames; ++i) {
            ASSERT_EQ(f[i].pose, c.pose) << "frame " << i + 1;
            top = std::max(top, f[i].counter);
            if (c.pose == P::pose_leave_jump) {
                // The jump's frame by position: 0 while rising, 1 from the frame it comes down.
                if (i > 0) {
                    EXPECT_EQ(f[i].counter, f[i].y >= f[i - 1].y ? 1 : 0) << i + 1;
                }
                EXPECT_EQ(f[i].wings, 0) << i + 1;  // no wings turned on leaving
            } else {
                // The wing beat: 0.25 a frame from 0.25 in the first frame, 0 after 3.0.
                EXPECT_DOUBLE_EQ(f[i].counter, ((i + 1) % 13) * 0.25) << "frame " << i + 1;
                EXPECT_EQ(f[i].wings, 1) << "frame " << i + 1;
            }
        }
        EXPECT_DOUBLE_EQ(top, c.top);
        EXPECT_EQ(beats(*r, c.pose), c.beats);
        EXPECT_EQ(f[c.frames].pose, c.next) << "the frame it ends in";
        EXPECT_EQ(f[c.frames].wings, c.wings_at_end);
        EXPECT_EQ(f[c.frames + 1].wings, c.wings_after);
        if (c.wings_after == 0) {
            EXPECT_EQ(f[c.frames + 1].gain, 0.6);
        }
        if (c.next == pose_stay) {
            EXPECT_EQ(f[c.frames].y, 552);
            EXPECT_EQ(f[c.frames].counter, 0);
            EXPECT_EQ(r->p->random_true, 1);
        }
    }
}

// Into the seat: the seat's wagon dips by 2 in the frame it lands, a tenth of the way to the
// seat each frame of the flight; down from it, the layer of the platform from y 490.
TEST(ParrotFlight, TheSeatFlightsSteerDipAndChangeLayer) {
    auto r = tapped_to(pose_board);
    ASSERT_TRUE(r);
    P& p = *r->p;
    const EventRow w = p.id_wagon == 2 ? EventRow::wagon_2 : EventRow::wagon_1;
    const double seat = r->s->ev()(w, WagonCell::wagon_x) + p.wagon_xmesto;
    EXPECT_EQ(std::fabs(p.wagon_xmesto), 45);
    r->step();
    EXPECT_NEAR(r->f[1].x - seat, (r->f[0].x - seat) * 0.9, 1e-9);
    r->through(pose_board, 200);
    EXPECT_EQ(r->s->ev()(w, WagonCell::wagon_spring), 2);
    EXPECT_EQ(p.x, seat);
    r->s->offer(p, touch_get_off);
    r->f.clear();
    r->step();
    EXPECT_EQ(r->s->ev()(w, WagonCell::wagon_spring), -1);
    r->through(pose_get_off, 200);
    for (const Frame& fr : r->f)
        if (fr.pose == pose_get_off && fr.y <= 490) {
            EXPECT_EQ(fr.depth, 440);
        }
}

// Flying off takes 29 frames counting the tap's, and ends 20 px higher and 40 px back against
// the facing; the flight round then lasts 300, 350 or 400 frames counting that last frame, and
// the parrot heads back on the frame after, wings on.
TEST(ParrotFlight, FlyingOffAndRoundTheStationUntilTheCountRunsOut) {
    std::vector<double> lengths;
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        for (int wait = 0; wait < 60 && lengths.size() < 40; ++wait) {
            Flight r;
            r.p->xscale = facing;
            r.s->t.step(wait);
            r.s->offer(*r.p, touch_board);
            if (r.step().pose != P::pose_take_off) continue;
            r.through(P::pose_take_off, 100);
            ASSERT_EQ(r.f.size(), 29u);
            const Frame &rose = r.f[27], &up = r.f[28];
            EXPECT_EQ(up.pose, P::pose_fly);
            EXPECT_EQ(up.vspeed, 0);
            EXPECT_DOUBLE_EQ(up.y, rose.y + rose.vspeed - 20);
            // 40 px back, then the first 5 px of the flight the way it faces.
            EXPECT_DOUBLE_EQ(up.x, rose.x + 40 * facing - 5 * facing);
            const double n = r.p->parrot_fly + 1;
            EXPECT_TRUE(n == 300 || n == 350 || n == 400) << n;
            lengths.push_back(n);
            r.through(P::pose_fly, 1000);
            EXPECT_EQ(static_cast<double>(r.f.size()) - 29, n) << "frames in the flight round";
            EXPECT_EQ(r.f.back().pose, P::pose_fly_back);
            EXPECT_EQ(r.f.back().wings, 1);
            // Round the station: a beat every 12 frames, within the turning bounds and the heights.
            std::vector<int> b = beats(r, P::pose_fly);
            ASSERT_GE(b.size(), 20u);
            for (std::size_t i = 1; i < b.size(); ++i) EXPECT_EQ(b[i] - b[i - 1], 12);
            for (std::size_t i = 28; i + 1 < r.f.size(); ++i) {
                EXPECT_LE(r.f[i].counter, 2.75);
                EXPECT_GE(r.f[i].x, kSx - 200 - 5);
                EXPECT_LE(r.f[i].x, kSx + 950 + 5);
                EXPECT_GE(r.f[i].y, 120 - 3);
                EXPECT_LE(r.f[i].y, 490 + 3);
            }
            // Back: it lands over the platform, wings on until the next frame.
            r.f.clear();
            r.through(P::pose_fly_back, 5000);
            const Frame& landed = r.f.back();
            ASSERT_EQ(landed.pose, pose_stay);
            EXPECT_GT(landed.x, kSx);
            EXPECT_LT(landed.x, kSx + 700);
            EXPECT_EQ(landed.y, 552);
            EXPECT_EQ(landed.counter, 0);
            EXPECT_EQ(landed.wings, 1);
            const Frame next = r.step();
            if (next.pose != pose_idle_extra) {  // unless the roll sends it up again at once
                EXPECT_EQ(next.wings, 0);
            }
        }
    }
    ASSERT_GE(lengths.size(), 10u);
    for (double n : {300.0, 350.0, 400.0}) EXPECT_NE(std::find(lengths.begin(), lengths.end(), n), lengths.end()) << n;
}

// One tap in three flies off, whatever the seats; otherwise the parrot boards, or with both
// wagons full the tap is spent and it stays where it is.
TEST(ParrotFlight, OneBoardingTapInThreeFliesOff) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "both wagons full" : "seats free");
        int off = 0, board = 0, stays = 0;
        const int taps = 600;
        Flight r;
        if (full) r.s->set_seats(0, 0);
        for (int i = 0; i < taps; ++i) {
            r.p->pose = pose_stay;
            r.p->y = 552;
            r.p->set_vspeed(0);
            r.p->id_wagon = 0;
            r.p->x = kSx + 400;
            if (!full) r.s->set_seats(11, 11);
            r.s->offer(*r.p, touch_board);
            const Frame fr = r.step();
            off += fr.pose == P::pose_take_off;
            board += fr.pose == pose_board;
            stays += fr.pose == pose_stay;
            EXPECT_NE(r.s->arbiter().touch_id, r.p->id());  // the tap is spent either way
            if (fr.pose != pose_stay) {
                EXPECT_EQ(fr.wings, 1);
            }
        }
        EXPECT_NEAR(off, taps / 3, 45);
        EXPECT_EQ(off + board + stays, taps);
        if (full) {
            EXPECT_EQ(board, 0);
        }
        else EXPECT_EQ(stays, 0);
    }
}

// Flying round: the heights keep it between 120 and 490, and the train driving off sends it
// back in that same frame. Flying back off the platform only the lower bound holds; over the
// platform it comes down.
TEST(ParrotFlight, HeightsAndTheTrainLeavingInFlight) {
    struct Case {
        const char* name;
        double pose, y, vspeed, x;
        bool train_leaves;
        double pose_after, vspeed_after;
    };
    const Case cases[] = {
        {"round, at the top", P::pose_fly, 119, -2, kSx + 400, false, P::pose_fly, 2},
        {"round, at the bottom", P::pose_fly, 491, 2, kSx + 400, false, P::pose_fly, -3},
        {"round, the train leaves: back at once", P::pose_fly, 300, -2, kSx + 400, true, P::pose_fly_back, -1.75},
        {"back off the platform, low", P::pose_fly_back, 491, 2, kSx + 800, false, P::pose_fly_back, -2},
        {"back off the platform, climbing high", P::pose_fly_back, 50, -2, kSx + 800, false, P::pose_fly_back, -2},
        {"back over the platform", P::pose_fly_back, 300, -2, kSx + 400, false, P::pose_fly_back, -1.75},
        {"back over the platform, at the ground", P::pose_fly_back, 553, 2, kSx + 400, false, pose_stay, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flight r(c.x);
        P& p = *r.p;
        p.pose = c.pose;
        p.parrot_fly = 100;
        p.y = c.y - c.vspeed;  // the frame's motion brings it to y
        p.set_vspeed(c.vspeed);
        if (c.train_leaves) r.s->ev().set(EventRow::train, TrainCell::scroll_speed, 4);
        const Frame fr = r.step();
        EXPECT_EQ(fr.pose, c.pose_after);
        if (c.pose == P::pose_fly && !c.train_leaves) {
            EXPECT_EQ(p.parrot_fly, 99);
        }
        if (c.train_leaves) {
            EXPECT_EQ(p.parrot_fly, 0);
        }
        EXPECT_EQ(fr.vspeed, c.vspeed_after);
        if (c.pose_after == pose_stay) {
            EXPECT_EQ(fr.y, 552);
        }
    }
}

// The trick: a press within 100 px of the flying parrot bursts it into 15 .. 40 feathers round
// it on the next frame, with the feathers' sound asked for on that frame only, and sends it
// back; a press a pixel further, or in the other poses, or with the train away, offers nothing.
TEST(ParrotFlight, APressInFlightBurstsItIntoFeathers) {
    struct Case {
        double pose, dx, dy;
        bool train_here;
        double offer;  // 0: none
    };
    const Case cases[] = {
        {P::pose_fly, 0, 0, true, touch_trick},        {P::pose_fly, 100, -100, true, touch_trick},
        {P::pose_fly, -100, 100, true, touch_trick},   {P::pose_fly, 101, 0, true, 0},
        {P::pose_fly, 0, -101, true, 0},               {P::pose_fly, 0, 0, false, 0},
        {P::pose_take_off, 0, 0, true, 0},             {P::pose_fly_back, 0, 0, true, 0},
        {pose_stay, 0, -60, true, touch_board},        {pose_idle_extra, 0, -60, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pose " << c.pose << " at " << c.dx << ", " << c.dy);
        Flight r;
        P& p = *r.p;
        p.pose = c.pose;
        p.parrot_fly = 100;
        if (c.pose != pose_stay) p.y = 300;  // in the air: no boarding offer
        if (c.pose == P::pose_take_off) p.set_vspeed(-8);
        if (!c.train_here) r.s->ev().set(EventRow::train, TrainCell::scroll_speed, 4);
        // Where the parrot will be once this frame has moved it.
        const double ahead = c.pose == pose_stay ? 0 : -5 * p.xscale;
        r.s->t.press(p.x + ahead + c.dx, p.y + c.dy);
        r.step();
        r.s->t.release();
        if (c.offer == 0) {
            EXPECT_NE(r.s->arbiter().touch_id, p.id());
            continue;
        }
        ASSERT_EQ(r.s->arbiter().touch_id, p.id());
        EXPECT_EQ(r.s->arbiter().touch_event, c.offer);
        if (c.offer != touch_trick) continue;
        const Frame burst = r.step();
        EXPECT_EQ(burst.pose, P::pose_fly_back);
        EXPECT_EQ(burst.wings, 1);
        EXPECT_TRUE(burst.feathers_asked);
        EXPECT_GE(burst.feathers, 15);
        EXPECT_LE(burst.feathers, 40);
        double widest = 0;
        r.s->game().each<F>([&](F& f) {
            // Made round where it was before its flight back moved it on 5 px.
            EXPECT_LE(std::fabs(f.x - p.x), 45);
            EXPECT_LE(std::fabs(f.y - p.y), 40);
            widest = std::max({widest, std::fabs(f.x - p.x), std::fabs(f.y - p.y)});
        });
        EXPECT_GT(widest, 25);  // a cloud, not a heap
        EXPECT_FALSE(r.step().feathers_asked);
        EXPECT_EQ(r.f.back().feathers, burst.feathers);  // no second burst
    }
}

// A trick offered on the last frame of the flight round is honoured on the next, when the
// parrot is already on its way back.
TEST(ParrotFlight, ATrickOfferedOnTheFlightsLastFrameStillBursts) {
    Flight r;
    P& p = *r.p;
    p.pose = P::pose_fly;
    p.y = 300;
    p.parrot_fly = 1;
    r.s->t.press(p.x - 5, 300);
    EXPECT_EQ(r.step().pose, P::pose_fly);
    r.s->t.release();
    EXPECT_EQ(p.parrot_fly, 0);
    ASSERT_EQ(r.s->arbiter().touch_event, touch_trick);
    const Frame fr = r.step();
    EXPECT_EQ(fr.pose, P::pose_fly_back);
    EXPECT_TRUE(fr.feathers_asked);
    EXPECT_GE(fr.feathers, 15);
}

// The standing parrot's idle sound comes on each frame its standing animation reaches 2, its
// steps on the frames its walk reaches 0 and 2, both asked for while drawing; the wings stay
// off every frame it stands.
TEST(ParrotFlight, IdleAndStepSoundsFollowTheCounter) {
    Flight r;
    P& p = *r.p;
    int idle = 0, passes = 0;
    for (int i = 0; i < 6000; ++i) {
        const Frame fr = r.step();
        ASSERT_EQ(fr.pose, pose_stay);
        EXPECT_EQ(fr.wings, 0);
        EXPECT_EQ(fr.idle_asked, engine::feq(fr.counter, 2)) << i;
        idle += fr.idle_asked;
        passes += i > 0 && fr.counter > 0 && fr.counter < 0.15 && r.f[i - 1].counter == 0;
        EXPECT_LT(fr.counter, 3 - 0.05);
        EXPECT_FALSE(fr.step_asked);
    }
    EXPECT_GT(idle, 5);  // the animation starts 1 in 101 a frame and often runs to 2
    EXPECT_LE(idle, passes);
    p.pose = pose_walk;
    int steps = 0;
    for (int i = 0; i < 400; ++i) {
        const Frame fr = r.step();
        ASSERT_EQ(fr.pose, pose_walk);
        EXPECT_EQ(fr.step_asked, engine::feq(fr.counter, 0) || engine::feq(fr.counter, 2)) << i;
        EXPECT_LE(fr.counter, 4);
        steps += fr.step_asked;
    }
    EXPECT_GE(steps, 2 * 400 / 17);
}

// With the sound director: a wing beat sounds on exactly the frames of the parrot's counter 0
// while its wings are on, each beat moving the wings' gain 0.025 from 0.6 toward 0.5; it beats
// on its landing frame too, and standing it is silent with the gain back at 0.6.
TEST(ParrotFlight, TheWingsSoundOnEachBeatOfAFlight) {
    testing::Stop s;
    P* p = s.animal<P>(kSx + 400, 552);
    for (int i = 0; i < 40 && p->pose != P::pose_take_off; ++i) {
        p->pose = pose_stay;
        p->y = 552;
        p->set_vspeed(0);
        p->x = kSx + 400;
        s.set_seats(11, 11);
        s.offer(*p, touch_board);
        s.t.step();
    }
    ASSERT_EQ(p->pose, P::pose_take_off);
    Table& snd = s.snd();
    std::vector<int> beat_frames, heard_frames;
    std::vector<double> gains;
    auto frame = [&](int f) {
        s.t.step();
        const bool on = snd(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state) == 1;
        if (on && engine::feq(p->animindex, 0)) beat_frames.push_back(f);
        const auto h = testing::heard(s.game(), 42);
        if (h.empty()) return;
        heard_frames.push_back(f);
        EXPECT_EQ(h.size(), 1u);
        gains.push_back(snd(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_gain));
    };
    for (int f = 2; f <= 120; ++f) frame(f);
    // Flying off: 13 and 26; round the station every 12 frames.
    ASSERT_GE(beat_frames.size(), 8u);
    EXPECT_EQ(beat_frames[0], 13);
    EXPECT_EQ(beat_frames[1], 26);
    EXPECT_EQ(heard_frames, beat_frames);
    const double want[] = {0.575, 0.55, 0.525, 0.5, 0.5};
    for (std::size_t i = 0; i < std::size(want); ++i) EXPECT_NEAR(gains[i], want[i], 1e-9) << i;
    // Back, and down onto the platform.
    p->parrot_fly = 0;
    int f = 121;
    for (; f < 3000 && p->pose != pose_stay; ++f) frame(f);
    ASSERT_EQ(p->pose, pose_stay);
    EXPECT_EQ(heard_frames.back(), f - 1);  // the landing frame beats
    EXPECT_EQ(heard_frames, beat_frames);
    s.t.step();
    EXPECT_TRUE(testing::heard(s.game(), 42).empty());
    EXPECT_EQ(snd(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state), 0);
    EXPECT_EQ(snd(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_gain), 0.6);
}

// Its blink: the closed eyes drawn on the 5 frames of the timer at 0 .. -4, the timer re-armed
// to 100, 150, 200 or 300 once at -20 or below, standing, in its seat (its seat strip's second
// frame) and flying round; flying round the re-arm waits for a counter below 1.
TEST(ParrotFlight, ItBlinksStandingSittingAndFlyingRound) {
    struct Case {
        const char* name;
        double pose;
        const char* eyes;
        double eye_frame;
    };
    const Case cases[] = {
        {"standing", pose_stay, "spr_03_parrot_stay_eye_cl", 0},
        {"in its seat", pose_ride, "spr_03_parrot_sid", 1},
        {"flying round", P::pose_fly, "spr_03_parrot_flyh_eye", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flight r;
        P& p = *r.p;
        p.pose = c.pose;
        p.parrot_fly = 1000;
        if (c.pose == P::pose_fly) p.y = 300;
        p.eye_time = 1;
        const auto eyes = r.s->game().assets().sprite(c.eyes);
        std::vector<int> shut;
        int rearmed = 0;
        for (int f = 1; f <= 40; ++f) {
            const double before = p.eye_time;
            r.step();
            for (const engine::DrawCall& d : r.s->t.renderer().calls())
                if (d.kind == engine::DrawCall::Kind::sprite && d.sprite == eyes && d.frame == c.eye_frame &&
                    d.x == p.x && d.y == p.y)
                    shut.push_back(f);
            if (p.eye_time > 50) {
                ++rearmed;
                EXPECT_TRUE(testing::one_of(p.eye_time + 1, {100, 150, 200, 300})) << p.eye_time;
                EXPECT_LE(before, -20);
                if (c.pose == P::pose_fly) {
                    EXPECT_LT(p.animindex, 1);
                }
                break;
            }
            EXPECT_EQ(p.eye_time, before - 1) << f;
        }
        EXPECT_EQ(shut, (std::vector<int>{2, 3, 4, 5, 6}));
        EXPECT_EQ(rearmed, 1);
    }
}

// A parrot that walks off on the frame after it landed, before standing could turn its wings
// off, turns them off as it walks: no wing beats while it walks.
TEST(ParrotFlight, AWalkingParrotsWingsAreOff) {
    Flight r;
    r.p->pose = pose_walk;
    r.s->snd().set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state, 1);
    r.s->snd().set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_gain, 0.5);
    const Frame fr = r.step();
    EXPECT_EQ(fr.pose, pose_walk);
    EXPECT_EQ(fr.wings, 0);
    EXPECT_EQ(fr.gain, 0.6);
}

// A parrot flying back when its station goes flies on over the screen and lands on the next
// station's platform, which is then its own; a parrot standing on the ground goes with its
// station as every passenger does.
TEST(ParrotFlight, AParrotInTheAirOutlivesItsStation) {
    Flight r;
    P& p = *r.p;
    const engine::InstanceId id = p.id();
    p.pose = P::pose_fly_back;
    p.y = 300;
    r.s->game().destroy(r.s->station);
    r.s->ev().set(EventRow::station, StationCell::station_x, -800);
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(testing::lives(r.s->game(), id));
        const Frame fr = r.step();
        ASSERT_EQ(fr.pose, P::pose_fly_back);
        EXPECT_GE(fr.x, 45);
        EXPECT_LE(fr.x, 1235);
    }
    r.s->add_station(kSx);
    r.through(P::pose_fly_back, 3000);
    ASSERT_EQ(p.pose, pose_stay);
    r.s->t.step(60);
    EXPECT_TRUE(testing::lives(r.s->game(), id));
    r.s->game().destroy(r.s->station);
    r.s->t.step();
    EXPECT_FALSE(testing::lives(r.s->game(), id));
}

// A feather: its looks and speeds at birth, sinking 0.05 a frame up to 5, drifting with the
// ground, removed only below 740 or left of -50, whatever became of the parrot.
TEST(ParrotFeathers, BirthSinkingAndRemoval) {
    testing::Stop s;
    for (int i = 0; i < 200; ++i) {
        auto* f = s.game().create<F>(600, 300);
        const double h = f->hspeed();
        EXPECT_NEAR(f->image_xscale, std::fabs(h) / 5, 1e-12);
        EXPECT_EQ(f->image_yscale, f->image_xscale);
        EXPECT_TRUE(engine::is_whole(f->image_angle) && f->image_angle >= 0 && f->image_angle <= 180);
        EXPECT_TRUE(f->image_index >= 0 && f->image_index <= 3 && engine::is_whole(f->image_index));
        EXPECT_TRUE(f->depth == 150 || f->depth == 440);
        EXPECT_EQ(f->feathers_rotat, 2);
        const double v = f->vspeed();
        EXPECT_TRUE(v == -4 || v == -2.5 || v == -2 || v == 2 || v == 2.5 || v == 4) << v;
        EXPECT_TRUE(std::fabs(h) >= 1 && std::fabs(h) <= 5) << h;
        s.game().destroy(f);
    }
    struct Case {
        const char* name;
        double x, y, vspeed, scroll;
        int frames;  // it lives this many frames
    };
    const Case cases[] = {
        {"sinks from the top of the screen", 600, 0, -4, 0, -1},
        {"just above the bottom edge", 600, 735, 4, 0, 2},
        {"carried off to the left by the ground", 30, 300, 0, 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop t;
        t.ev().set(EventRow::train, TrainCell::scroll_speed, c.scroll);
        auto* f = t.game().create<F>(c.x, c.y);
        f->set_hspeed(0);
        f->set_vspeed(c.vspeed);
        const engine::InstanceId id = f->id();
        int lived = 0;
        double v = c.vspeed;
        while (testing::lives(t.game(), id) && lived < 2000) {
            t.t.step();
            ++lived;
            if (!testing::lives(t.game(), id)) break;
            // The sink: 0.1 x delta (0.5) a frame while below 5, then held.
            v = engine::flt(v, 5) ? v + 0.05 : v;
            EXPECT_NEAR(f->vspeed(), v, 1e-9);
            EXPECT_LT(f->y, 740);
            EXPECT_GT(f->x, -50);
        }
        if (c.frames > 0) {
            EXPECT_EQ(lived, c.frames);
        }
        EXPECT_FALSE(testing::lives(t.game(), id));
        EXPECT_LT(lived, 2000);
    }
}

}  // namespace
}  // namespace pibbleton
