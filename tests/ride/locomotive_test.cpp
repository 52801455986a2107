// The locomotive: how swipes, taps and keys become speed, braking before a stop, coupling, the
// world's scroll and path distance, the bell and the driver.
#include <gtest/gtest.h>

#include <cmath>

#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// A red light for the braking tests: the locomotive brakes only while one exists.
class obj_test_traffic_light : public GameObject<obj_test_traffic_light> {
public:
    static constexpr std::string_view kName = "03_traffic_light";
};

struct Ride {
    testing::TestGame t;
    Ride() {
        t.game().register_object<obj_test_traffic_light>();
        t.start();
        t.game().room_goto("room_train");
        t.step();
        // The locomotive on an empty track: no route schedule placing stops ahead of it.
        t.without_route();
        t.without_sound_director();  // the tests read and answer the requests themselves
        t.step();  // one drawn frame: the body height the tap zones hang on
    }
    Table& ev() { return t.game().glb.GLB_event; }
    double cell(TrainCell c) { return ev()(EventRow::train, c); }
    void set(TrainCell c, double v) { ev().set(EventRow::train, c, v); }
    obj_03_mngr_train& loco() { return *t.game().first<obj_03_mngr_train>(); }
    double body_y() { return cell(TrainCell::loco_body_y); }
    // A swipe along the locomotive: press, then slide by dx a frame for n frames.
    void swipe(double dx, int n) {
        const double y = body_y();
        double x = cell(TrainCell::loco_x) - 25;
        t.press(x, y);
        t.step();
        for (int i = 0; i < n; ++i) {
            x += dx;
            t.move(x, y);
            t.step();
        }
        t.release();
        t.step();
    }
    void couple() {
        set(TrainCell::train_coupled, 1);
        set(TrainCell::scroll_anchor_target, anchor_cruise);
    }
    double sound(SoundRow row, OneShotCell c) { return t.game().glb.GLB_sounds(row, c); }
};

TEST(Locomotive, UncoupledItGoesOnlyBackwardAndCouplesOnceWithItsSound) {
    Ride r;
    // Forward swipe, press ahead, press on the track and the right arrow: nothing.
    r.swipe(20, 5);
    r.t.press(1200, r.body_y());
    r.t.step();
    r.t.release();
    r.t.press(1000, 650);
    r.t.step();
    r.t.release();
    r.t.key(engine::Key::right);
    r.t.step(3);
    EXPECT_EQ(r.cell(TrainCell::train_velocity), 0);
    EXPECT_EQ(r.cell(TrainCell::loco_x), 1000);
    // The left arrow sends it back onto the wagons, and it couples at loco_x - wagon_x <= 321.
    int couplings = 0;
    r.t.key(engine::Key::left);
    for (int i = 0; i < 200 && r.cell(TrainCell::train_coupled) == 0; ++i) {
        r.t.step();
        couplings += r.sound(SoundRow::snd_coupling, OneShotCell::snd_request) == 1;
    }
    EXPECT_EQ(r.cell(TrainCell::train_coupled), 1);
    EXPECT_LE(r.cell(TrainCell::loco_x) - r.ev()(EventRow::wagon_1, WagonCell::wagon_x), 321);
    EXPECT_EQ(r.cell(TrainCell::scroll_anchor_target), anchor_cruise);
    EXPECT_EQ(couplings, 1);
}

struct SwipeCase {
    double dx;
    double velocity;  // after the swipe's one frame of movement is taken up
};

TEST(Locomotive, ASwipeCountsFromMoreThan10PixelsAFrame) {
    const SwipeCase cases[] = {{10, 0}, {10.5, 0.5 - 0.0125}, {-10, 0}, {-10.5, -0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        Ride r;
        r.couple();
        const double y = r.body_y(), x = r.cell(TrainCell::loco_x) - 25;
        r.t.press(x, y);
        r.t.step();
        r.t.move(x + c.dx, y);
        r.t.step();  // the offer
        r.t.release();
        r.t.step();  // the take-up
        EXPECT_NEAR(r.cell(TrainCell::train_velocity), c.velocity, 1e-9);
    }
}

TEST(Locomotive, AFreshPressIsNoSwipeWhereverThePointerWasBefore) {
    Ride r;
    r.couple();
    const double y = r.body_y(), x = r.cell(TrainCell::loco_x);
    r.t.move(x - 150, y);  // the pointer hovered far left, then the finger comes down
    r.t.step();
    r.t.press(x + 100, y);
    r.t.step();
    r.t.step();
    EXPECT_EQ(r.cell(TrainCell::train_velocity), 0);
}

TEST(Locomotive, ManyForwardOffersInOneFrameGiveOnePush) {
    Ride r;
    r.couple();
    // A press ahead of the locomotive that is also on the track: two offers of code 0.
    r.t.press(r.cell(TrainCell::loco_x) + 200, 600);
    r.t.step();
    r.t.release();
    r.t.step();
    EXPECT_NEAR(r.cell(TrainCell::train_velocity), 0.5 - 0.0125, 1e-9);
}

TEST(Locomotive, TheRightArrowNeverTakesTheTrainPastItsTopSpeed) {
    Ride r;
    r.couple();
    r.t.key(engine::Key::right);
    r.t.step(2);
    EXPECT_LE(r.cell(TrainCell::train_velocity), 15);
    EXPECT_GT(r.cell(TrainCell::train_velocity), 14.9);
    // Driving on with the arrow, the locomotive stays on the screen.
    double rightmost = 0;
    for (int i = 0; i < 2000; ++i) {
        if (i % 10 == 0) r.t.key(engine::Key::right);
        r.t.step();
        rightmost = std::max(rightmost, r.cell(TrainCell::loco_x));
    }
    EXPECT_LT(rightmost, 1280);
    // At the top speed it stands 20 x v right of the anchor.
    EXPECT_NEAR(r.cell(TrainCell::loco_x), 660 + 20 * r.cell(TrainCell::train_velocity), 5);
}

TEST(Locomotive, TheLeftArrowSendsItToTheLeftLimit) {
    Ride r;
    r.couple();
    r.set(TrainCell::scroll_anchor_x, 660);
    r.set(TrainCell::loco_x, 660);
    r.t.key(engine::Key::left);
    r.t.step(2);
    EXPECT_NEAR(r.cell(TrainCell::train_velocity), -25, 0.5);
    double leftmost = 1000;
    bool limited = false;
    for (int i = 0; i < 400; ++i) {
        r.t.step();
        leftmost = std::min(leftmost, r.cell(TrainCell::loco_x));
        limited = limited || r.cell(TrainCell::train_velocity) == 0.25;
    }
    EXPECT_LT(leftmost, 217);  // all the way to the left limit,
    EXPECT_TRUE(limited);      // where its speed is set to 0.25,
    EXPECT_NEAR(r.cell(TrainCell::train_velocity), 0, 1e-9);  // and friction stops it there
    EXPECT_NEAR(r.cell(TrainCell::loco_x), 218, 3);
}

TEST(Locomotive, ScrollAndPathDistanceFollowTheLocomotive) {
    Ride r;
    r.couple();
    r.set(TrainCell::scroll_anchor_x, 660);
    r.set(TrainCell::loco_x, 760);
    r.set(TrainCell::train_velocity, 4);
    r.t.step();
    // scroll = (760 - 660) / 20 = 5; loco moves -5/2 + v/2 with v after friction.
    const double v = 4 - 0.0125;
    EXPECT_NEAR(r.cell(TrainCell::scroll_speed), 5, 1e-9);
    EXPECT_NEAR(r.cell(TrainCell::loco_x), 760 - 2.5 + v / 2, 1e-9);
    EXPECT_NEAR(r.cell(TrainCell::metr_way), 0.05, 1e-9);
    // Running backward right of the anchor keeps the scroll as it was.
    r.set(TrainCell::train_velocity, -2);
    r.t.step();
    EXPECT_NEAR(r.cell(TrainCell::scroll_speed), 5, 1e-9);
}

TEST(Locomotive, ARedLightAheadTurnsPushesIntoBrakingAndIsNeverCrept) {
    Ride r;
    r.couple();
    r.t.game().create<obj_test_traffic_light>(0, 0);
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_stop);
    const double light_x = 1250;
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_x, light_x);
    r.set(TrainCell::scroll_anchor_x, 1200);
    r.set(TrainCell::scroll_anchor_target, 1200);  // no scroll: the light stands still
    r.set(TrainCell::loco_x, 900);
    // A push on the track in every frame for a long time, and the right arrow again and again.
    for (int i = 0; i < 3000; ++i) {
        if (i % 2 == 0) r.t.press(r.cell(TrainCell::loco_x) + 200, 650);
        else r.t.release();
        if (i % 7 == 3) r.t.key(engine::Key::right);
        r.t.step();
        ASSERT_LE(r.cell(TrainCell::loco_x) + 300, light_x) << "frame " << i;
        ASSERT_GE(r.cell(TrainCell::train_velocity), -1e-9);
    }
    // Green: the train passes.
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_go);
    for (int i = 0; i < 400; ++i) {
        if (i % 2 == 0) r.t.press(r.cell(TrainCell::loco_x) + 200, 650);
        else r.t.release();
        r.t.step();
    }
    EXPECT_GT(r.cell(TrainCell::loco_x) + 300, light_x);
}

TEST(Locomotive, TheBellSwingsThirtyTurnsAndRingsFiveTimesSofterEachTime) {
    Ride r;
    const double x = r.cell(TrainCell::loco_x) + 5, y = r.body_y() - 100;
    r.t.press(x, y);
    r.t.step();
    r.t.release();
    std::vector<double> rings;
    int turns = 0;
    double last_swing = 0;
    for (int i = 0; i < 2000; ++i) {
        r.t.step();
        if (r.sound(SoundRow::snd_bell, OneShotCell::snd_request) == 1) {
            rings.push_back(r.sound(SoundRow::snd_bell, OneShotCell::snd_gain));
            r.t.game().glb.GLB_sounds.set(SoundRow::snd_bell, OneShotCell::snd_request, 0);  // as the director would
        }
        const double swing = r.cell(TrainCell::bell_swing);
        if (last_swing != 0 && swing != 0 && (swing > 0) != (last_swing > 0)) ++turns;
        last_swing = swing;
        if (swing == 0 && r.cell(TrainCell::bell_angle) == 0 && i > 10) break;  // at rest
    }
    ASSERT_EQ(rings.size(), 5u);
    const double want[] = {0.35, 0.325, 0.3, 0.275, 0.25};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(rings[static_cast<std::size_t>(i)], want[i], 1e-9);
    EXPECT_EQ(turns, 29);  // sign changes between the 30 swings
    EXPECT_EQ(r.cell(TrainCell::bell_angle), 0);
}

TEST(Locomotive, TheDriverLeansAfterFivePushesAndDancesWhenTapped) {
    Ride r;
    r.couple();
    r.ev().set(EventRow::driver, DriverCell::driver_push_count, 4);
    r.t.press(r.cell(TrainCell::loco_x) + 200, 650);
    r.t.step();
    r.t.release();
    r.t.step();
    EXPECT_EQ(r.loco().mouse_pose, driver_push_forward);
    EXPECT_EQ(r.ev()(EventRow::driver, DriverCell::driver_push_count), 0);
    int frames = 1;
    while (r.loco().mouse_pose == driver_push_forward && frames < 200) {
        r.t.step();
        ++frames;
    }
    EXPECT_EQ(frames, 80);
    // A tap on the driver: a dance of 160 frames.
    r.t.press(r.cell(TrainCell::loco_x) - 138, r.body_y() - 60);
    r.t.step();
    r.t.release();
    r.t.step();
    EXPECT_EQ(r.loco().mouse_pose, driver_dance);
    frames = 1;
    while (r.loco().mouse_pose == driver_dance && frames < 400) {
        r.t.step();
        ++frames;
    }
    EXPECT_EQ(frames, 160);
    // Alert, the driver takes no tap.
    r.loco().mouse_pose = driver_alert;
    r.t.press(r.cell(TrainCell::loco_x) - 138, r.body_y() - 60);
    r.t.step();
    r.t.release();
    r.t.step();
    EXPECT_NE(r.loco().mouse_pose, driver_dance);
}

TEST(Locomotive, DrawingBobsTheBodyAndTurnsTheWheels) {
    Ride r;
    r.couple();
    r.set(TrainCell::train_velocity, 4);
    r.t.step();
    const double a = r.cell(TrainCell::loco_wheel_angle);
    const double cx = 14 * std::cos(a * M_PI / 180);
    EXPECT_NEAR(r.body_y(), 592 - 76 + cx / 8, 1e-9);
    EXPECT_LE(std::fabs(r.body_y() - 516), 1.75 + 1e-9);
    r.t.step();
    EXPECT_NE(r.cell(TrainCell::loco_wheel_angle), a);
    EXPECT_TRUE(r.t.game().assets().missing().empty());
}

}  // namespace
}  // namespace pibbleton
