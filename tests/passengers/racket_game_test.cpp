// The crocodile's racket game through the real code: a whole game played with a finger on the
// racket (the start, the racket, the serve, the hits, the stars and their flights, the goals,
// the confetti, the loss and the banner), the stars' life after the game, and the faults of the
// game's ending, its tap and the ball's course after a hit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/obj_global_advert.hpp"
#include "engine/particles.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_ball.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_racket.hpp"
#include "passengers/obj_03_racket_star.hpp"
#include "ride/obj_03_mngr_event.hpp"

namespace pibbleton {
namespace {

using Croc = obj_03_crocodile;
using Star = obj_03_racket_star;

double cell(testing::Stop& s, RacketGameCell c) { return s.ev()(EventRow::racket_game, c); }

// A crocodile facing left at x 600 on the platform of the rig's station, its game started by a
// press on its head.
struct Court {
    testing::Stop s;
    Croc* croc = nullptr;
    engine::InstanceId croc_id = 0;
    Court() {
        croc = s.animal<Croc>(600);
        croc_id = croc->id();
    }
    Game& g() { return s.game(); }
    void start_game() { s.tap(600, 555 - 130); }
    int confetti() {
        const auto* ev = g().first<obj_03_mngr_event>();
        return g().particles().count(static_cast<int>(ev->part_sys_racket));
    }
};

TEST(RacketGame, AWholeGamePlayedWithAFinger) {
    Court c;
    testing::Stop& s = c.s;
    Game& g = c.g();
    auto* advert = g.create<obj_global_advert>(0, 0);
    s.t.step();
    ASSERT_DOUBLE_EQ(advert->banner_y, 0);

    // The start: the press on the head is taken up in the next frame.
    s.ev().set(EventRow::racket_game, RacketGameCell::racket_swing, 0);
    s.ev().set(EventRow::racket_game, RacketGameCell::racket_hits, 9);
    s.ev().set(EventRow::racket_game, RacketGameCell::racket_star_goal, 25);
    c.start_game();
    s.t.step();
    ASSERT_EQ(c.croc->pose, Croc::pose_trick);
    EXPECT_EQ(cell(s, RacketGameCell::racket_game_status), game_running);
    EXPECT_EQ(cell(s, RacketGameCell::racket_hits), 0);
    EXPECT_EQ(cell(s, RacketGameCell::racket_star_goal), 5);
    EXPECT_EQ(cell(s, RacketGameCell::racket_star_count), 0);
    EXPECT_EQ(c.croc->skeleton_animation_get(0), "anim_play");
    s.t.step();
    EXPECT_GT(advert->banner_y, 0) << "the banner goes away during the game";

    // The racket unfolds at frame 72 of the trick, at the right of the screen for a crocodile
    // facing left; the ball comes at frame 116.
    int frames = 0;
    while (g.count<obj_03_racket>() == 0 && frames++ < 400) s.t.step();
    obj_03_racket* racket = g.first<obj_03_racket>();
    ASSERT_NE(racket, nullptr);
    EXPECT_EQ(c.croc->frame(), 72);
    EXPECT_EQ(racket->x, 1000);
    EXPECT_EQ(racket->y, 500);
    EXPECT_EQ(racket->image_xscale, 0);
    s.t.step(30);
    EXPECT_EQ(racket->racket_razvorot, 30);
    EXPECT_DOUBLE_EQ(racket->image_xscale, 1);
    while (g.count<obj_03_ball>() == 0 && frames++ < 400) s.t.step();
    obj_03_ball* ball = g.first<obj_03_ball>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(c.croc->frame(), 116);
    EXPECT_DOUBLE_EQ(ball->x, 605);
    EXPECT_DOUBLE_EQ(ball->y, 555 - 220);
    EXPECT_NEAR(ball->direction(), 55, 1e-9);
    EXPECT_NEAR(ball->speed(), 16, 1e-9);
    EXPECT_EQ(ball->image_xscale, 1);

    // The finger grabs the racket and keeps it under the ball, at y 500, until the goal 25 is
    // set; then it takes the racket away to the bottom of the screen and the ball falls out.
    s.t.press(racket->x, racket->y);
    s.t.step();
    s.t.step();
    ASSERT_EQ(racket->racket_event, obj_03_racket::kHeld);
    const double click_x = racket->racket_click_x, click_y = racket->racket_click_y;
    const engine::InstanceId racket_id = racket->id(), ball_id = ball->id();
    std::vector<double> goals_at_star;
    std::vector<Star*> stars;
    std::vector<int> confetti_bursts;
    double hits_before = cell(s, RacketGameCell::racket_hits);
    double collision_before = ball->ball_collision;
    int hit_frames = 0;
    bool racket_folding_seen = false;
    for (int f = 0; f < 6000 && testing::lives(g, racket_id); ++f) {
        const bool away = cell(s, RacketGameCell::racket_star_goal) == 25 && c.croc->pose != Croc::pose_happy;
        if (testing::lives(g, ball_id)) {
            const double aim_x = away ? 640 : ball->x + ball->hspeed();
            s.t.move(aim_x - click_x, (away ? 1100 : 500) - click_y);
        }
        const int conf_before = c.confetti();
        const bool ball_lived = testing::lives(g, ball_id);
        s.t.step();
        if (c.confetti() - conf_before >= Croc::kConfetti) confetti_bursts.push_back(f);
        const double hits = cell(s, RacketGameCell::racket_hits);
        if (hits != hits_before) {
            // One hit per contact: the first frame of a contact, counted once.
            ASSERT_TRUE(ball_lived);
            EXPECT_EQ(hits, hits_before + 1);
            EXPECT_EQ(collision_before, 0);
            if (testing::lives(g, ball_id)) {
                EXPECT_EQ(ball->ball_collision, 1);
                EXPECT_LT(ball->vspeed(), 0.001) << "a hit on a falling ball sends it up, hit " << hits;
            }
            ++hit_frames;
        }
        hits_before = hits;
        collision_before = testing::lives(g, ball_id) ? ball->ball_collision : 0;
        if (static_cast<int>(stars.size()) < g.count<Star>()) {
            stars.push_back(g.nth<Star>(g.count<Star>() - 1));
            goals_at_star.push_back(cell(s, RacketGameCell::racket_star_goal));
            EXPECT_EQ(stars.back()->x, 640);
            EXPECT_EQ(stars.back()->object_place_x, Star::kSlotX[stars.size() - 1]);
            EXPECT_EQ(hits, stars.size() == 1 ? 5 : 12);
        }
        if (testing::lives(g, racket_id) && racket->racket_collaps == 1) racket_folding_seen = true;
        if (testing::lives(g, racket_id)) {
            EXPECT_EQ(cell(s, RacketGameCell::racket_game_status), game_running);
        }
    }
    EXPECT_FALSE(testing::lives(g, racket_id)) << "the racket folded";
    EXPECT_TRUE(racket_folding_seen);
    EXPECT_EQ(cell(s, RacketGameCell::racket_game_status), game_off);
    EXPECT_EQ(hit_frames, cell(s, RacketGameCell::racket_hits));
    EXPECT_GE(cell(s, RacketGameCell::racket_hits), 12);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(goals_at_star, (std::vector<double>{12, 25})) << "the goal table 5 -> 12 -> 25";
    EXPECT_EQ(cell(s, RacketGameCell::racket_star_count), 2);
    EXPECT_GE(confetti_bursts.size(), 2u) << "a burst of confetti with each celebration";
    // Both stars flew to their slots and rested there; now they pulse.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i]->object_status, Star::star_pulse);
        EXPECT_EQ(stars[i]->x, Star::kSlotX[i]);
        EXPECT_EQ(stars[i]->y, Star::kSlotY);
    }
    // The ball leaves at y 760 and the banner comes back.
    for (int f = 0; f < 100 && testing::lives(g, ball_id); ++f) s.t.step();
    EXPECT_FALSE(testing::lives(g, ball_id));
    s.t.step();
    EXPECT_EQ(advert->banner_y, 0);
}

// A star grows in while rising from (640, 228), shrinks, flies to its slot and rests there;
// once the game is off it pulses for 120 frames on the shared phase, fades and goes. A star
// still flying when the game ends pulses where it is.
TEST(RacketGame, StarsFlyToTheirSlotsPulseAndVanish) {
    struct Case {
        const char* name;
        int frames_before_end;  // frames of the game after the star's creation
        bool in_slot;
    };
    for (const Case k : {Case{"rested in its slot", 120, true}, Case{"ended on its way", 32, false}}) {
        SCOPED_TRACE(k.name);
        testing::Stop s;
        Game& g = s.game();
        s.ev().set(EventRow::racket_game, RacketGameCell::racket_game_status, game_running);
        s.ev().set(EventRow::racket_game, RacketGameCell::racket_star_count, 1);
        Star* star = g.create<Star>(640, 228);
        EXPECT_EQ(star->object_place_x, 459);
        EXPECT_EQ(star->image_alpha, 0.5);
        EXPECT_EQ(star->image_xscale, 0.1);
        int appear = 0, shrink = 0;
        for (int f = 0; f < k.frames_before_end; ++f) {
            s.t.step();
            if (star->object_status == Star::star_appear) ++appear;
            if (star->object_status == Star::star_shrink) ++shrink;
        }
        EXPECT_EQ(appear, std::min(19, k.frames_before_end));
        EXPECT_NEAR(shrink, 8, 1);
        if (k.in_slot) {
            EXPECT_EQ(star->object_status, Star::star_in_slot);
            EXPECT_EQ(star->x, 459);
            EXPECT_EQ(star->y, 70);
            EXPECT_NEAR(star->image_xscale, 0.6, 0.001);
        } else {
            EXPECT_EQ(star->object_status, Star::star_fly);
        }
        const double speed = star->speed();
        const double phase0 = cell(s, RacketGameCell::racket_star_phase);
        s.ev().set(EventRow::racket_game, RacketGameCell::racket_game_status, game_off);
        s.t.step();
        EXPECT_EQ(star->object_status, Star::star_pulse);
        EXPECT_NEAR(star->speed(), speed, 0.001) << "it keeps the velocity it had";
        EXPECT_NEAR(cell(s, RacketGameCell::racket_star_phase), phase0 + 0.15, 1e-9);
        EXPECT_NEAR(star->image_xscale, 0.6 + std::sin(phase0 + 0.15) / 10, 1e-9);
        const engine::InstanceId id = star->id();
        int pulse = 1, vanish = 0;
        for (int f = 0; f < 400 && testing::lives(g, id); ++f) {
            s.t.step();
            if (!testing::lives(g, id)) break;
            if (star->object_status == Star::star_pulse) ++pulse;
            if (star->object_status == Star::star_vanish) ++vanish;
        }
        EXPECT_FALSE(testing::lives(g, id));
        EXPECT_EQ(pulse, 120);
        EXPECT_EQ(vanish, 20);
    }
}

// The faults of the ending. The crocodile gone off the screen before it served: nothing would
// ever fold the racket, and the game would stay on for the visit. Now the racket folds when
// there is neither a ball nor a crocodile, and its folding frees only its own offer.
TEST(RacketGame, ARacketWithNobodyToPlayFoldsAndFreesOnlyItsOwnOffer) {
    Court c;
    testing::Stop& s = c.s;
    Game& g = c.g();
    c.start_game();
    while (g.count<obj_03_racket>() == 0) ASSERT_TRUE(s.t.step());
    const engine::InstanceId racket_id = g.first<obj_03_racket>()->id();
    s.t.step(5);
    // The crocodile scrolls off before the serve.
    ASSERT_EQ(g.count<obj_03_ball>(), 0);
    c.croc->x = -900;
    s.t.step();
    ASSERT_FALSE(testing::lives(g, c.croc_id));
    // Another object's offer waits in the arbiter while the racket folds.
    const double other = 424242;
    int frames = 0;
    while (testing::lives(g, racket_id) && frames++ < 60) {
        s.arbiter().free();
        whrite_touch(g, 500, 3, other);
        s.t.step();
    }
    EXPECT_FALSE(testing::lives(g, racket_id));
    EXPECT_LE(frames, 23) << "about 20 frames of folding";
    EXPECT_EQ(cell(s, RacketGameCell::racket_game_status), game_off);
    EXPECT_EQ(s.arbiter().touch_id, other) << "the pending tap of another object stays";
    EXPECT_EQ(s.arbiter().touch_event, 3);
}

// The crocodile gone in its trick before the racket came (the train drove on while it began its
// game): nothing would ever fold a racket and end the game, and the banner and both games
// would stay dead for the visit. The crocodile ends the game as it goes, and the next
// crocodile's game can start.
TEST(RacketGame, ACrocodileGoneBeforeItsRacketCameEndsItsGame) {
    struct Case {
        const char* name;
        bool station_gone;  // else the crocodile scrolled off the screen
    };
    for (const Case k : {Case{"scrolled off", false}, Case{"its station gone", true}}) {
        SCOPED_TRACE(k.name);
        Court c;
        testing::Stop& s = c.s;
        Game& g = c.g();
        c.start_game();
        s.t.step(20);
        ASSERT_EQ(c.croc->pose, Croc::pose_trick);
        ASSERT_EQ(cell(s, RacketGameCell::racket_game_status), game_running);
        ASSERT_EQ(g.count<obj_03_racket>(), 0);
        if (k.station_gone) {
            g.destroy(s.station);
        } else {
            c.croc->x = -900;
        }
        s.t.step();
        ASSERT_FALSE(testing::lives(g, c.croc_id));
        EXPECT_EQ(cell(s, RacketGameCell::racket_game_status), game_off);
        // A new station and crocodile: a press on its head starts a new game.
        if (k.station_gone) s.add_station(testing::Stop::kStationX);
        Croc* next = s.animal<Croc>(600);
        s.tap(600, 555 - 130);
        s.t.step();
        EXPECT_EQ(next->pose, Croc::pose_trick);
        EXPECT_EQ(cell(s, RacketGameCell::racket_game_status), game_running);
    }
}

// After a hit on a falling ball every course goes up: those the bounce or the racket's swing
// left falling turn to the nearest of the two upward courses, 60 on the right, 120 on the left.
TEST(RacketGame, EveryDownwardCourseAfterAHitIsLifted) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{0, 60},    {10, 60},   {19.9, 60}, {20, 20},   {90, 90},   {159.9, 159.9},
                          {160, 120}, {179, 120}, {180, 120}, {190, 120}, {269, 120}, {270, 60},
                          {300, 60},  {345, 60},  {359.9, 60}, {-10, 60}};
    for (const Case k : cases) EXPECT_NEAR(obj_03_ball::lifted(k.in), k.out, 1e-9) << k.in;

    // Through the ball itself: falling steeply onto a resting racket that was last swung hard
    // downward, whatever the bounce roll, it leaves upward (and is counted once).
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        testing::Stop s;
        Game& g = s.game();
        g.random().seed_with(seed);
        s.ev().set(EventRow::racket_game, RacketGameCell::racket_game_status, game_running);
        s.ev().set(EventRow::racket_game, RacketGameCell::racket_swing, -200);
        s.animal<Croc>(300);  // the host of the game, so that the racket stays
        auto* racket = g.create<obj_03_racket>(640, 500);
        s.t.step(31);
        auto* ball = g.create<obj_03_ball>(640, 470);
        ball->set_direction(g.random().choose({185.0, 200.0, 340.0, 355.0}));
        ball->set_speed(6);
        const engine::InstanceId ball_id = ball->id();
        for (int f = 0; f < 10 && cell(s, RacketGameCell::racket_hits) == 0; ++f) s.t.step();
        ASSERT_EQ(cell(s, RacketGameCell::racket_hits), 1);
        ASSERT_TRUE(testing::lives(g, ball_id));
        EXPECT_GT(ball->direction(), 0.001);
        EXPECT_LT(ball->direction(), 180 - 0.001);
        EXPECT_NEAR(ball->y, racket->y - 10 + ball->vspeed(), 1e-6) << "it sits on the racket";
    }
}

}  // namespace
}  // namespace pibbleton
