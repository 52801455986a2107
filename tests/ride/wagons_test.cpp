// The two wagons: their motion with the world and the train, the bob of their bodies, their
// wheels, the sliding doors worked by a swipe, the spring of the bodies and their drawing.
//
// The locomotive is not in the room: the tests set its cells of GLB_event (train_coupled,
// scroll_speed, train_velocity, loco_wheel_angle) as it would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/numbers.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_mngr_wagon.hpp"
#include "ride/obj_03_wagon_bwall.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using engine::feq;

constexpr EventRow kFront = EventRow::wagon_1;
constexpr EventRow kRear = EventRow::wagon_2;

struct DoorSound {
    long frame;
    SoundRow row;
    friend bool operator==(const DoorSound&, const DoorSound&) = default;
};
std::ostream& operator<<(std::ostream& os, const DoorSound& s) {
    return os << "sound row " << static_cast<int>(s.row) << " in frame " << s.frame;
}

constexpr SoundRow kDoorSounds[] = {SoundRow::snd_door1_open, SoundRow::snd_door1_close,
                                    SoundRow::snd_door2_open, SoundRow::snd_door2_close};

// The train room entered and drawn once, with its state and sound tables, and without the
// locomotive: the tests set the train's cells themselves, and nothing else moves them.
class Ride {
public:
    testing::TestGame t;

    // The frame that enters the room ends before its drawing; the second one draws the wagons,
    // so their bodies' height is set as the door zones read it.
    Ride() {
        t.start();
        g().room_goto("room_train");
        t.step();
        g().destroy(g().first<obj_03_mngr_train>());
        t.without_sound_director();  // the tests answer the door sounds' requests themselves
        t.step();
    }

    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    double cell(EventRow r, WagonCell c) { return ev()(r, c); }
    void set(EventRow r, WagonCell c, double v) { ev().set(r, c, v); }
    void set(TrainCell c, double v) { ev().set(EventRow::train, c, v); }
    obj_03_mngr_wagon& mngr() { return *g().first<obj_03_mngr_wagon>(); }
    const TapArbiter& arbiter() { return *tap_arbiter(g()); }

    // Runs frames; a door sound requested in a frame is noted and answered (cleared), as the
    // sound director would.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            t.step();
            for (SoundRow s : kDoorSounds) {
                if (feq(g().glb.GLB_sounds(s, OneShotCell::snd_request), 1))
                    sounds.push_back({t.frame(), s});
                g().glb.GLB_sounds.set(s, OneShotCell::snd_request, 0);
            }
        }
    }
    std::vector<DoorSound> sounds;

    // The middle of a wagon's door, where its tap zone is centred.
    double door_x(EventRow r) { return cell(r, WagonCell::wagon_x) + 60; }
    double door_y(EventRow r) { return cell(r, WagonCell::wagon_body_y) - 39; }

    // A finger put on the door, then moved by dx in the next frame, then lifted in the frame
    // after. Returns the frame in which the wagon took the swipe up.
    long swipe(EventRow r, double dx) {
        const double x = door_x(r), y = door_y(r);
        t.press(x, y);
        step();
        t.move(x + dx, y);
        step();
        const long taken = t.frame();
        t.release();
        step();
        return taken;
    }
};

#define EXPECT_FEQ(a, b) EXPECT_PRED2(engine::feq, a, b)

// ---------------------------------------------------------------------------------------------
// Motion

struct MotionCase {
    const char* name;
    double coupled, scroll, velocity, idle;
    double dx;  // expected move of each wagon per frame
};

TEST(Wagons, MoveWithTheWorldAndOnceCoupledWithTheTrain) {
    const MotionCase cases[] = {
        {"uncoupled, the locomotive moving, the world still", 0, 0, 6, 0, 0},
        {"uncoupled, the world scrolling", 0, 4, 6, 0, -2},
        {"coupled, the world still", 1, 0, 6, 0, 3},
        {"coupled, the world scrolling", 1, 4, 6, 0, 1},
        {"coupled, backing", 1, 0, -4, 0, -2},
        {"uncoupled at an idle speed of their own", 0, 0, 6, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        EXPECT_FEQ(r.cell(kFront, WagonCell::wagon_x), 550);
        EXPECT_FEQ(r.cell(kRear, WagonCell::wagon_x), 328);
        r.set(TrainCell::train_coupled, c.coupled);
        r.set(TrainCell::scroll_speed, c.scroll);
        r.set(TrainCell::train_velocity, c.velocity);
        r.set(kFront, WagonCell::wagon_idle_speed, c.idle);
        r.set(kRear, WagonCell::wagon_idle_speed, c.idle);
        r.step(10);
        EXPECT_FEQ(r.cell(kFront, WagonCell::wagon_x), 550 + 10 * c.dx);
        EXPECT_FEQ(r.cell(kRear, WagonCell::wagon_x), 328 + 10 * c.dx);
    }
}

// ---------------------------------------------------------------------------------------------
// Wheels and the undercarriage

struct WheelCase {
    const char* name;
    double coupled, velocity, a0;
    double angle;   // the front wagon's wheel angle after one frame
    double cart_y;  // where the undercarriage is drawn: 553 + 0.7 cos a0 - 2
};

std::vector<engine::DrawCall> sprite_calls(Ride& r, std::string_view name) {
    std::vector<engine::DrawCall> out;
    const engine::SpriteId id = r.g().assets().sprite(name);
    for (const auto& c : r.t.renderer().calls())
        if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == id) out.push_back(c);
    return out;
}

TEST(Wagons, WheelsTurnOnlyWithTheCoupledTrainAndRestartPastAWholeTurn) {
    const WheelCase cases[] = {
        {"coupled, forward", 1, 4, 0, -2, 551.7},
        {"coupled, past -360: the frame's turn, not the angle plus 360", 1, 4, -359, -2, 551.69989},
        {"coupled, reaching -360 exactly", 1, 4, -358, -360, 551.69957},
        {"coupled, backing", 1, -6, 100, 103, 550.87845},
        {"uncoupled while the locomotive moves", 0, 6, 100, 100, 550.87845},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        r.set(TrainCell::train_coupled, c.coupled);
        r.set(TrainCell::train_velocity, c.velocity);
        r.set(kFront, WagonCell::wagon_wheel_angle, c.a0);
        r.step();
        EXPECT_FEQ(r.cell(kFront, WagonCell::wagon_wheel_angle), c.angle);
        EXPECT_FEQ(r.cell(kFront, WagonCell::wagon_cart_y), c.cart_y + 2);
        const double x = r.cell(kFront, WagonCell::wagon_x);
        const auto wheels = sprite_calls(r, "spr_03_wheel_mini");
        ASSERT_EQ(wheels.size(), 4u);  // two per wagon, the front wagon's first
        EXPECT_FEQ(wheels[0].x, x - 62);
        EXPECT_FEQ(wheels[1].x, x + 60);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FEQ(wheels[i].y, 583);
            EXPECT_FEQ(wheels[i].angle, 2 * c.angle);
        }
        const auto wagon = sprite_calls(r, "spr_03_wagon");
        ASSERT_EQ(wagon.size(), 6u);
        EXPECT_EQ(wagon[0].frame, 0);
        EXPECT_FEQ(wagon[0].y, c.cart_y);
    }
}

// ---------------------------------------------------------------------------------------------
// The bob of the bodies

struct BobCase {
    const char* name;
    double coupled, loco_angle, spring;
    double front, rear;  // wagon_body_y
};

TEST(Wagons, BodiesBobInOppositePhaseOnceCoupledRecomputedWhileDrawing) {
    const BobCase cases[] = {
        {"uncoupled", 0, 0, 0, 553, 553},
        {"uncoupled while the locomotive's wheels turn", 0, 180, 0, 553, 553},
        {"coupled, wheel angle 0", 1, 0, 0, 554 - 14.0 / 18, 554 + 14.0 / 18},
        {"coupled, wheel angle 180", 1, 180, 0, 554 + 14.0 / 18, 554 - 14.0 / 18},
        {"coupled, wheel angle 90", 1, 90, 0, 554, 554},
        // The spring of 4 has sprung back to 3.75 in the update before the drawing.
        {"coupled, wheel angle 60, a landing", 1, 60, 4, 554 - 7.0 / 18 + 3.75,
         554 + 7.0 / 18 + 3.75},
        {"uncoupled, a jump off", 0, 0, -2, 551.25, 551.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        r.set(TrainCell::train_coupled, c.coupled);
        r.set(TrainCell::loco_wheel_angle, c.loco_angle);
        r.set(kFront, WagonCell::wagon_spring, c.spring);
        r.set(kRear, WagonCell::wagon_spring, c.spring);
        r.step();
        EXPECT_FEQ(r.cell(kFront, WagonCell::wagon_body_y), c.front);
        EXPECT_FEQ(r.cell(kRear, WagonCell::wagon_body_y), c.rear);
        // The back walls, the doors and the bodies are drawn at the height just computed.
        const auto walls_and_doors = sprite_calls(r, "spr_03_wagon_dr");
        ASSERT_EQ(walls_and_doors.size(), 4u);  // the back walls, then each wagon's door
        EXPECT_FEQ(walls_and_doors[0].y, c.front - 39);
        EXPECT_FEQ(walls_and_doors[1].y, c.rear - 39);
        EXPECT_FEQ(walls_and_doors[2].y, c.front - 39);
        EXPECT_FEQ(walls_and_doors[3].y, c.rear - 39);
        const auto wagon = sprite_calls(r, "spr_03_wagon");
        ASSERT_EQ(wagon.size(), 6u);
        EXPECT_FEQ(wagon[1].y, c.front);
        EXPECT_FEQ(wagon[4].y, c.rear);
        EXPECT_FEQ(wagon[2].y, 553);  // the part fixed to the rails does not bob
        EXPECT_FEQ(wagon[5].y, 553);
    }
}

// ---------------------------------------------------------------------------------------------
// The doors' taps

struct ZoneCase {
    const char* name;
    EventRow row;
    double dx, dy;  // from the middle of that wagon's door
    double code;    // offered, 0 for none
};

TEST(WagonDoors, AFingerOnADoorIsOfferedWithTheWagonsDepthAndTakenUpInTheNextFrame) {
    const ZoneCase cases[] = {
        {"front door, middle", kFront, 0, 0, obj_03_mngr_wagon::touch_door_1},
        {"front door, top-left corner", kFront, -30, -20, obj_03_mngr_wagon::touch_door_1},
        {"front door, bottom-right corner", kFront, 30, 20, obj_03_mngr_wagon::touch_door_1},
        {"left of the front door", kFront, -31, 0, 0},
        {"below the front door", kFront, 0, 21, 0},
        {"rear door, middle", kRear, 0, 0, obj_03_mngr_wagon::touch_door_2},
        {"right of the rear door", kRear, 31, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        ASSERT_PRED2(engine::feq, r.door_y(c.row), 514);  // the body at 553, as drawn
        r.t.press(r.door_x(c.row) + c.dx, r.door_y(c.row) + c.dy);
        r.step();
        if (c.code == 0) {
            EXPECT_FALSE(r.arbiter().held());
            continue;
        }
        EXPECT_FEQ(r.arbiter().touch_depth, r.mngr().depth);
        EXPECT_FEQ(r.arbiter().touch_event, c.code);
        EXPECT_FEQ(r.arbiter().touch_id, r.mngr().id());
        r.t.release();
        r.step();
        EXPECT_FALSE(r.arbiter().held());
    }
}

// ---------------------------------------------------------------------------------------------
// The doors' swipes

std::vector<double> offsets_over(Ride& r, EventRow row, int frames) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
        r.step();
        out.push_back(r.cell(row, WagonCell::door_offset));
    }
    return out;
}

std::vector<double> ramp(double from, double to, int frames) {
    std::vector<double> out;
    const double step = from < to ? 1 : -1;
    for (double v = from; static_cast<int>(out.size()) < frames;
         v = engine::fne(v, to) ? v + step : v)
        out.push_back(v);
    return out;
}

void expect_offsets(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_PRED2(engine::feq, got[i], want[i]) << "frame " << i;
}

TEST(WagonDoors, ASwipeLeftOpensInFortyFourFramesAndASwipeRightClosesSoundingOnceEach) {
    for (EventRow row : {kFront, kRear}) {
        const bool front = row == kFront;
        SCOPED_TRACE(front ? "front wagon" : "rear wagon");
        const EventRow other = front ? kRear : kFront;
        Ride r;
        const long opened = r.swipe(row, -7.5);
        EXPECT_FEQ(r.cell(row, WagonCell::door_open), 1);
        // In the take-up frame the door moved to -1, then to -2 in the release frame.
        expect_offsets(offsets_over(r, row, 50), ramp(-3, -44, 50));

        const long closing = r.swipe(row, 7.5);
        EXPECT_FEQ(r.cell(row, WagonCell::door_open), 0);
        expect_offsets(offsets_over(r, row, 50), ramp(-41, 0, 50));

        const std::vector<DoorSound> want = {
            {opened, front ? SoundRow::snd_door1_open : SoundRow::snd_door2_open},
            {closing, front ? SoundRow::snd_door1_close : SoundRow::snd_door2_close},
        };
        EXPECT_EQ(r.sounds, want);
        EXPECT_FEQ(r.cell(other, WagonCell::door_open), 0);
        EXPECT_FEQ(r.cell(other, WagonCell::door_offset), 0);
    }
}

TEST(WagonDoors, ADoorTurnedBackHalfwayIsSilentAndTheNextFullOpeningSoundsAgain) {
    Ride r;
    const long first = r.swipe(kFront, -20);
    r.step(18);  // 20 frames of opening
    EXPECT_FEQ(r.cell(kFront, WagonCell::door_offset), -20);
    r.swipe(kFront, 20);  // opening on in the press frame, then turned back for two frames
    EXPECT_FEQ(r.cell(kFront, WagonCell::door_open), 0);
    EXPECT_FEQ(r.cell(kFront, WagonCell::door_offset), -19);
    r.step(19);
    EXPECT_FEQ(r.cell(kFront, WagonCell::door_offset), 0);
    const long second = r.swipe(kFront, -20);
    EXPECT_EQ(r.sounds, (std::vector<DoorSound>{{first, SoundRow::snd_door1_open},
                                                {second, SoundRow::snd_door1_open}}));
}

struct SwipeCase {
    const char* name;
    EventRow row;
    bool open_before;
    double dx;
    bool open_after;
};

TEST(WagonDoors, ASwipeOfSevenAndAHalfPixelsTheRightWayWorksTheDoorAndNothingLess) {
    const SwipeCase cases[] = {
        {"closed, 7.5 left", kFront, false, -7.5, true},
        {"closed, 7 left", kFront, false, -7, false},
        {"closed, 20 right", kFront, false, 20, false},
        {"open, 7.5 right", kFront, true, 7.5, false},
        {"open, 7 right", kFront, true, 7, true},
        {"open, 20 left", kFront, true, -20, true},
        {"rear, closed, 7.5 left", kRear, false, -7.5, true},
        {"rear, open, 7.5 right", kRear, true, 7.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        if (c.open_before) {
            r.set(c.row, WagonCell::door_open, 1);
            r.set(c.row, WagonCell::door_offset, -44);
        }
        r.swipe(c.row, c.dx);
        EXPECT_FEQ(r.cell(c.row, WagonCell::door_open), c.open_after ? 1 : 0);
        const EventRow other = c.row == kFront ? kRear : kFront;
        EXPECT_FEQ(r.cell(other, WagonCell::door_open), 0);
        EXPECT_FEQ(r.cell(other, WagonCell::door_offset), 0);
    }
}

// One input event of a frame, relative to the middle of the front door.
struct Touch {
    enum Kind { press, move, release, os_pause, rival_wins } kind;
    double dx = 0;
};

struct FingerCase {
    const char* name;
    std::vector<std::vector<Touch>> frames;  // the input of each frame, one list a frame
    bool opens;
};

// A move counts as a swipe only while the finger stays down and the wagon has won its own
// door tap: never a move between a release and a press, nor one that another instance's tap
// took.
TEST(WagonDoors, AMoveWithTheFingerUpOrOutsideTheWagonsOwnTapDoesNothing) {
    using I = Touch;
    const FingerCase cases[] = {
        {"the finger held throughout: a swipe",
         {{{I::press}}, {{I::move, -30}}, {{I::release}}},
         true},
        {"lifted, then moved in the same frame",
         {{{I::press}}, {{I::release}, {I::move, -30}}, {}},
         false},
        {"lifted, moved and put down again in one frame",
         {{{I::press}}, {{I::release}, {I::move, -30}, {I::press, -30}}, {}, {{I::release}}},
         false},
        {"paused, lifted, then put down on the play sign that resumes",
         {{{I::press}}, {{I::os_pause}}, {{I::release}}, {{I::press, -30}}, {}, {{I::release}}},
         false},
        {"the pointer moved with no finger down", {{{I::move}}, {{I::move, -30}}, {}}, false},
        {"a rival drawn in front won the tap",
         {{{I::press}}, {{I::rival_wins}, {I::move, -30}}, {{I::release}}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        const double x = r.door_x(kFront), y = r.door_y(kFront);
        for (const auto& frame : c.frames) {
            for (const Touch& in : frame) {
                switch (in.kind) {
                    case I::press:
                        r.t.press(x + in.dx, y);
                        break;
                    case I::move:
                        r.t.move(x + in.dx, y);
                        break;
                    case I::release:
                        r.t.release();
                        break;
                    case I::os_pause:
                        r.t.os_pause();
                        break;
                    case I::rival_wins:
                        whrite_touch(r.g(), 100, 1, r.g().first<obj_03_wagon_bwall>()->id());
                        break;
                }
            }
            r.step();
        }
        EXPECT_FEQ(r.g().glb.GLB_gamepause, pause_off);
        r.step(5);
        if (c.opens) {
            EXPECT_FEQ(r.cell(kFront, WagonCell::door_open), 1);
            EXPECT_EQ(r.sounds.size(), 1u);
        } else {
            EXPECT_FEQ(r.cell(kFront, WagonCell::door_open), 0);
            EXPECT_FEQ(r.cell(kFront, WagonCell::door_offset), 0);
            EXPECT_TRUE(r.sounds.empty());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The spring of the bodies

struct SpringCase {
    double start;
    int frames_to_rest;  // frames until the spring is 0
};

TEST(Wagons, TheSpringComesBackByAQuarterAFrameFromEitherSide) {
    const SpringCase cases[] = {{10, 40}, {3, 12}, {-6, 24}, {0.3, 1}, {-0.6, 2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.start));
        Ride r;
        r.set(kFront, WagonCell::wagon_spring, c.start);
        r.set(kRear, WagonCell::wagon_spring, -c.start);
        double last = c.start;
        int frames = 0;
        while (!feq(r.cell(kFront, WagonCell::wagon_spring), 0) && frames < 100) {
            r.step();
            ++frames;
            const double now = r.cell(kFront, WagonCell::wagon_spring);
            // A quarter toward 0, or straight to 0 once less than a quarter is left.
            if (!feq(now, 0)) {
                EXPECT_FEQ(std::abs(last) - std::abs(now), 0.25);
            }
            EXPECT_PRED2(engine::fge, now * c.start, 0) << "crossed 0";
            EXPECT_FEQ(r.cell(kRear, WagonCell::wagon_spring), -now);
            last = now;
        }
        EXPECT_EQ(frames, c.frames_to_rest);
        r.step(3);
        EXPECT_FEQ(r.cell(kFront, WagonCell::wagon_spring), 0);
        EXPECT_FEQ(r.cell(kRear, WagonCell::wagon_spring), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing

// Stands for a rider sitting in a wagon: riders are drawn at depth 560.
class obj_test_rider : public GameObject<obj_test_rider> {
public:
    static constexpr std::string_view kName = "test_rider";
    void draw() override { game().canvas().rect(0, 0, 1, 1); }
};

struct Drawn {
    std::string what;
    int frame;
    double x, y, xscale, angle;
};

TEST(Wagons, BackWallsAreDrawnBehindTheRidersAndTheWagonsInFrontPartByPart) {
    Ride r;
    auto* rider = r.g().create<obj_test_rider>(0, 0);
    rider->depth = 560;
    // Coupled and standing: the front wagon's wheels at 0, the rear's at 40 (as set up), the
    // locomotive's wheels at 0; the front door open.
    r.set(TrainCell::train_coupled, 1);
    r.set(kFront, WagonCell::door_open, 1);
    r.set(kFront, WagonCell::door_offset, -44);
    r.step();

    const double front = 554 - 14.0 / 18, rear = 554 + 14.0 / 18;
    const double rear_cart = 553 + 0.536231 - 2;  // 0.7 cos 40
    const std::vector<Drawn> want = {
        {"spr_03_wagon_dr", 0, 610, front - 39, 1.1, 0},
        {"spr_03_wagon_dr", 0, 388, rear - 39, 1.1, 0},
        {"rider", 0, 0, 0, 1, 0},
        {"spr_03_wagon", 0, 550, 551.7, 1, 0},
        {"spr_03_wheel_mini", 0, 488, 583, 1, 0},
        {"spr_03_wheel_mini", 0, 610, 583, 1, 0},
        {"spr_03_wagon_dr", 1, 566, front - 39, 1, 0},
        {"spr_03_wagon", 2, 550, front, 1, 0},
        {"spr_03_wagon", 1, 550, 553, 1, 0},
        {"spr_03_wagon", 0, 328, rear_cart, 1, 0},
        {"spr_03_wheel_mini", 0, 266, 583, 1, 80},
        {"spr_03_wheel_mini", 0, 388, 583, 1, 80},
        {"spr_03_wagon_dr", 1, 388, rear - 39, 1, 0},
        {"spr_03_wagon", 2, 328, rear, 1, 0},
        {"spr_03_wagon", 1, 328, 553, 1, 0},
    };
    std::vector<Drawn> got;
    for (const auto& c : r.t.renderer().calls()) {
        if (c.kind == engine::DrawCall::Kind::rect && feq(c.x, 0) && feq(c.y, 0) && feq(c.x2, 1)) {
            got.push_back({"rider", 0, 0, 0, 1, 0});
            continue;
        }
        if (c.kind != engine::DrawCall::Kind::sprite) continue;
        const std::string& name = r.g().assets().sprite_info(c.sprite).name;
        if (name.rfind("spr_03_wagon", 0) != 0 && name != "spr_03_wheel_mini") continue;
        EXPECT_FEQ(c.yscale, 1);
        EXPECT_FEQ(c.alpha, 1);
        EXPECT_EQ(c.color, engine::kWhite);
        got.push_back({name, c.frame, c.x, c.y, c.xscale, c.angle});
    }
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(i) + ": " + want[i].what);
        EXPECT_EQ(got[i].what, want[i].what);
        EXPECT_EQ(got[i].frame, want[i].frame);
        EXPECT_FEQ(got[i].x, want[i].x);
        EXPECT_FEQ(got[i].y, want[i].y);
        EXPECT_FEQ(got[i].xscale, want[i].xscale);
        EXPECT_FEQ(got[i].angle, want[i].angle);
    }
    // Passengers getting off at a small station (350 to 450) step down in front of the wagons;
    // those leaving at a big station (580) walk off behind the back walls.
    EXPECT_GT(r.mngr().depth, 450);
    EXPECT_LT(r.g().first<obj_03_wagon_bwall>()->depth, 580);
    EXPECT_TRUE(r.g().assets().missing().empty());
}

}  // namespace
}  // namespace pibbleton
