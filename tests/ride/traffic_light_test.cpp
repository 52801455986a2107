// The traffic light: the taps that step it from stop to ready to go and round again, its tap
// zone, its motion with the ground, its return to stop once passed and its end off screen, the
// traffic_light row of GLB_event and its sound request, its drawing, and the real locomotive
// halting before it while it is red and passing it at green.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/numbers.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using engine::feq;

// The train room entered and drawn once. Without the locomotive the tests set scroll_speed
// themselves; with it the locomotive drives the world.
class Ride {
public:
    testing::TestGame t;

    explicit Ride(bool with_locomotive = false) {
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        if (!with_locomotive) g().destroy(g().first<obj_03_mngr_train>());
        t.without_sound_director();  // the tests answer the light's sound requests themselves
        t.step();
    }

    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    double train(TrainCell c) { return ev()(EventRow::train, c); }
    void scroll(double s) { ev().set(EventRow::train, TrainCell::scroll_speed, s); }
    double state() { return ev()(EventRow::traffic_light, TrafficLightCell::traffic_light_state); }
    void set_state(double s) {
        ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, s);
    }
    double light_x() { return ev()(EventRow::traffic_light, TrafficLightCell::traffic_light_x); }
    double sound(PlacedCell c) { return g().glb.GLB_sounds(SoundRow::snd_traffic_light, c); }

    // Runs a frame; notes whether the light's sound was requested in it and answers the request
    // (clears it), as the sound director would.
    bool step_heard() {
        t.step();
        const bool heard = feq(sound(PlacedCell::snd_request), 1);
        g().glb.GLB_sounds.set(SoundRow::snd_traffic_light, PlacedCell::snd_request, 0);
        return heard;
    }
    // A press on the light's head, one frame, then the finger lifted in the next.
    bool tap(double px, double py) {
        t.press(px, py);
        const bool heard = step_heard();
        t.release();
        return heard;
    }

    std::vector<engine::DrawCall> drawn(std::string_view sprite) {
        const engine::SpriteId id = g().assets().sprite(sprite);
        std::vector<engine::DrawCall> out;
        for (const auto& c : t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == id) out.push_back(c);
        return out;
    }
};

// --- Taps ------------------------------------------------------------------------------------

TEST(TrafficLight, EachPressOnTheHeadStepsItStopReadyGoStopWithItsSound) {
    Ride r;
    r.scroll(0);
    r.set_state(light_stop);
    r.g().create<obj_03_traffic_light>(1000, 650);
    r.step_heard();
    const double want[] = {light_ready, light_go, light_stop, light_ready};
    for (double w : want) {
        SCOPED_TRACE(w);
        r.g().glb.GLB_sounds.set(SoundRow::snd_traffic_light, PlacedCell::snd_x, 0);
        EXPECT_TRUE(r.tap(1000, 300));
        EXPECT_EQ(r.state(), w);
        EXPECT_EQ(r.sound(PlacedCell::snd_x), 1000);
        // Held, lifted and waiting: nothing more.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(r.step_heard());
        EXPECT_EQ(r.state(), w);
    }
    // The row's own set-up is left alone.
    EXPECT_EQ(r.sound(PlacedCell::snd_asset), 30);
}

TEST(TrafficLight, TheHeadsZoneIsFiftyPixelsEitherSideAndEightyFiveAboveAndBelowItsMiddle) {
    struct Case {
        double light_y;  // the zone's middle is 350 above it
        double dx, py;
        bool switches;
    };
    const Case cases[] = {
        {650, 0, 300, true},    {650, 50, 300, true}, {650, -50, 300, true}, {650, 51, 300, false},
        {650, -51, 300, false}, {650, 0, 215, true},  {650, 50, 385, true},  {650, 0, 214, false},
        {650, 0, 386, false},   {650, 0, 400, false}, {650, 0, 650, false},  // the post itself
        {600, 0, 336, false},   {600, 0, 165, true},  // a light created higher has its zone higher
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "y " << c.light_y << " dx " << c.dx << " py " << c.py);
        Ride r;
        r.scroll(20);  // 10 px a frame: the zone is where the light is after this frame's move
        r.set_state(light_stop);
        r.g().create<obj_03_traffic_light>(1000, c.light_y);
        r.step_heard();
        const bool heard = r.tap(990 - 10 + c.dx, c.py);
        EXPECT_EQ(heard, c.switches);
        EXPECT_EQ(r.state(), c.switches ? light_ready : light_stop);
    }
}

// --- Motion, passing, the row ----------------------------------------------------------------

TEST(TrafficLight, TheFirstLightShowsGoUntilTheTrainHasPassedItAndItsRowOutlivesIt) {
    Ride r;
    EXPECT_EQ(r.state(), light_go);  // as every visit starts
    auto* light = r.g().create<obj_03_traffic_light>(1380, 650);
    r.scroll(20);  // 10 px a frame on the ground layer
    std::vector<long> heard;
    for (int f = 1; f <= 143; ++f) {
        ASSERT_EQ(r.g().count("03_traffic_light"), 1) << "frame " << f;
        if (r.step_heard()) heard.push_back(f);
        const double x = 1380 - 10.0 * f;
        ASSERT_TRUE(feq(r.light_x(), x)) << "frame " << f;  // written every frame
        if (f < 143) {
            ASSERT_TRUE(feq(light->x, x));
        }
        ASSERT_EQ(r.state(), f < 128 ? light_go : light_stop) << "frame " << f;
        if (f == 128) {
            EXPECT_EQ(r.sound(PlacedCell::snd_x), 100);
        }
    }
    // Back to stop once, at x 100; at x -50 it is gone, and the row keeps what it last wrote.
    EXPECT_EQ(heard, std::vector<long>{128});
    EXPECT_EQ(r.g().count("03_traffic_light"), 0);
    r.scroll(0);
    r.step_heard();
    EXPECT_EQ(r.light_x(), -50);
    EXPECT_EQ(r.state(), light_stop);
}

TEST(TrafficLight, ALightAlreadyPassedStepsOnlyToBeSetBackToStopWithItsSoundAgain) {
    struct Case {
        double x;
        double before, after;
        bool heard;
    };
    const Case cases[] = {
        {100, light_stop, light_stop, true},  // the tap steps it, the passed test sets it back
        {80, light_ready, light_stop, true},
        {101, light_stop, light_ready, true},  // not yet passed: the tap holds
        {80, light_stop, light_stop, false},   // untouched and at stop: nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " from " << c.before);
        Ride r;
        r.scroll(0);
        r.set_state(c.before);
        r.g().create<obj_03_traffic_light>(c.x, 650);
        if (c.heard) {
            EXPECT_TRUE(r.tap(c.x, 300));
        } else {
            EXPECT_FALSE(r.step_heard());
        }
        EXPECT_EQ(r.state(), c.after);
        if (c.heard) {
            EXPECT_EQ(r.sound(PlacedCell::snd_x), c.x);
        }
        EXPECT_FALSE(r.step_heard());
    }
}

// --- Drawing ---------------------------------------------------------------------------------

TEST(TrafficLight, ThePostAndTheHeadShowingTheState) {
    struct Case {
        double state;
        int frame;
    };
    const Case cases[] = {{light_stop, 0}, {light_ready, 1}, {light_go, 2}, {7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Ride r;
        r.scroll(0);
        r.set_state(c.state);
        auto* light = r.g().create<obj_03_traffic_light>(700, 640);
        r.step_heard();
        const auto post = r.drawn("spr_03_tr_light_1_1");
        const auto head = r.drawn("spr_03_tr_light_1_2");
        ASSERT_EQ(post.size(), 1u);
        ASSERT_EQ(head.size(), 1u);
        EXPECT_EQ(post[0].x, 700);
        EXPECT_EQ(post[0].y, 650);  // on the track's side, wherever it was created
        EXPECT_EQ(post[0].frame, 0);
        EXPECT_EQ(head[0].x, 700);
        EXPECT_EQ(head[0].y, 380);
        EXPECT_EQ(head[0].frame, c.frame);
        // In front of the depot, behind the wagons and the locomotive.
        EXPECT_GT(light->depth, 580);
        EXPECT_LT(light->depth, 800);
        const auto& calls = r.t.renderer().calls();
        std::size_t post_at = calls.size(), head_at = calls.size();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].sprite == r.g().assets().sprite("spr_03_tr_light_1_1")) post_at = i;
            if (calls[i].sprite == r.g().assets().sprite("spr_03_tr_light_1_2")) head_at = i;
        }
        EXPECT_LT(post_at, head_at);
    }
}

// --- With the locomotive ---------------------------------------------------------------------

TEST(TrafficLight, TheLocomotiveHaltsThreeHundredPixelsBeforeItUntilTwoTapsTurnItGreen) {
    Ride r(true);
    r.ev().set(EventRow::train, TrainCell::train_coupled, 1);
    r.ev().set(EventRow::train, TrainCell::scroll_anchor_target, anchor_cruise);
    r.set_state(light_stop);
    r.g().create<obj_03_traffic_light>(2500, 650);
    // Pushes on the track ahead of the locomotive, every other frame.
    int i = 0;
    auto push = [&] {
        if (i++ % 2 == 0)
            r.t.press(r.train(TrainCell::loco_x) + 200, 650);
        else
            r.t.release();
        r.step_heard();
    };
    auto gap = [&] { return r.light_x() - r.train(TrainCell::loco_x); };
    for (int f = 0; f < 3000; ++f) {
        push();
        ASSERT_GE(gap(), 300 - 0.001) << "frame " << f;
    }
    // Halted, the world still, just short of the mark (the brakes take the last metre early).
    EXPECT_TRUE(feq(r.train(TrainCell::train_velocity), 0));
    EXPECT_TRUE(feq(r.train(TrainCell::scroll_speed), 0));
    EXPECT_LT(gap(), 350) << "the light far ahead: " << gap();
    const double halted_gap = gap();
    // One tap: ready, and the train still waits.
    r.t.release();
    EXPECT_TRUE(r.tap(r.light_x(), 300));
    EXPECT_EQ(r.state(), light_ready);
    for (int f = 0; f < 600; ++f) {
        push();
        ASSERT_GE(gap(), 300 - 0.001) << "frame " << f;
    }
    EXPECT_TRUE(feq(gap(), halted_gap));
    // The second: go, and the train passes the light, which turns itself back to stop.
    r.t.release();
    EXPECT_TRUE(r.tap(r.light_x(), 300));
    EXPECT_EQ(r.state(), light_go);
    for (int f = 0; f < 1500 && r.g().count("03_traffic_light") > 0; ++f) push();
    EXPECT_LT(gap(), 0);
    EXPECT_EQ(r.state(), light_stop);
    EXPECT_EQ(r.g().count("03_traffic_light"), 0);
}

}  // namespace
}  // namespace pibbleton
