// The hay cart: what the cart builds and publishes, the bales' mesh and its strip, a bale dragged
// into the cart (grab, drag with straws, drop, fall, landing, count, squash and dip), a bale
// released elsewhere (fall, fade, back to the pile), the drop zone, the scroll and the ends off
// the left edge, and the faults of the bales: settling only on bales in the cart, a bale whose
// cart has gone, a drop offer that loses the arbiter, a release during a pause.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/collision.hpp"
#include "engine/numbers.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using Cart = obj_03_cart;
using Bed = obj_03_cart_collisionMask;
using Hay = obj_03_hay;

// Offers a tap at depth 0 in the frames the test asks, and takes it up in the next: whatever
// else offers in those frames loses.
class obj_test_greedy : public GameObject<obj_test_greedy> {
public:
    static constexpr std::string_view kName = "test_greedy";
    bool offer_now = false;
    void update() override {
        Game& g = game();
        if (const TapArbiter* a = tap_arbiter(g); a && engine::feq(a->touch_id, id())) clear_touch(g);
        if (offer_now) whrite_touch(g, 0, 99, id());
        offer_now = false;
    }
};

// Leaving the room is the end of every bale: the room's clean-up frees their grids before the
// state table goes, and the room's end finds them freed.
class obj_test_grid_probe : public GameObject<obj_test_grid_probe> {
public:
    static constexpr std::string_view kName = "test_grid_probe";
    int* out_seen = nullptr;
    int* out_left = nullptr;
    void room_end() override {
        game().each<Hay>([&](Hay& h) {
            ++*out_seen;
            *out_left += h.hay_points_x.exists() + h.hay_points_y.exists();
        });
    }
};

// The train room with an empty track and no locomotive; the cart at (500, 655): its bed at
// (460, 595), its drop zone x 400..550 above y 525 (and the sloping front down to 570 at x 550),
// the pile at x 800..975.
class Yard {
public:
    testing::TestGame t;
    Cart* cart = nullptr;
    engine::InstanceId cart_id = 0;
    explicit Yard(std::uint64_t seed = 7) : t({.seed = seed}) {
        t.game().register_object<obj_test_greedy>();
        t.game().register_object<obj_test_grid_probe>();
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        g().destroy(g().first<obj_03_mngr_train>());
        t.step();
        scroll(0);
        cart = g().create<Cart>(500, 655);
        cart_id = cart->id();
    }
    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    double count() { return ev()(EventRow::hay_cart, HayCartCell::cart_hay_count); }
    void scroll(double s) { ev().set(EventRow::train, TrainCell::scroll_speed, s); }
    std::vector<Hay*> bales() {
        std::vector<Hay*> out;
        g().each<Hay>([&](Hay& h) { out.push_back(&h); });
        return out;
    }
    // Presses on a bale, carries it to (x, y) in steps of at most `step` px a frame, releases.
    void carry(Hay& h, double x, double y, double step = 30) {
        double px = h.x, py = h.y;
        t.press(px, py);
        t.step();
        t.step();  // grabbed
        while (std::fabs(px - x) > 1e-9 || std::fabs(py - y) > 1e-9) {
            px += std::clamp(x - px, -step, step);
            py += std::clamp(y - py, -step, step);
            t.move(px, py);
            t.step();
        }
        t.release();
        t.step();  // the drop offered
        t.step();  // and taken up
    }
    // Steps until the bale lies in the cart or on its pile again (at most n frames).
    int settle(const Hay& h, int n = 400) {
        int f = 0;
        while (f < n && !(h.hay_event == hay_in_cart || h.hay_event == hay_on_pile)) {
            t.step();
            ++f;
        }
        return f;
    }
    std::vector<engine::DrawCall> calls(engine::DrawCall::Kind kind, const char* sprite) {
        const auto spr = g().assets().sprite(sprite);
        std::vector<engine::DrawCall> out;
        for (const auto& c : t.renderer().calls())
            if (c.kind == kind && c.sprite == spr) out.push_back(c);
        return out;
    }
};

TEST(HayCart, TheCartMakesItsBedAndNineBalesAndPublishesItsStop) {
    Yard y;
    EXPECT_EQ(y.count(), 0);
    EXPECT_EQ(y.ev()(EventRow::hay_cart, HayCartCell::cart_stop_x), 700);
    ASSERT_EQ(y.g().count<Bed>(), 1);
    const Bed* bed = y.g().first<Bed>();
    EXPECT_EQ(bed->x, 460);
    EXPECT_EQ(bed->y, 595);
    EXPECT_EQ(bed->image_angle, -15);
    const auto bales = y.bales();
    ASSERT_EQ(bales.size(), 9u);
    std::set<double> deeps, images;
    for (std::size_t k = 0; k < 9; ++k) {
        const Hay& h = *bales[k];
        EXPECT_EQ(h.x, 500 + Cart::kPile[k].dx);
        EXPECT_EQ(h.y, Cart::kPile[k].y);
        EXPECT_EQ(h.hay_startPos_x, h.x);
        EXPECT_EQ(h.depth, 470);
        EXPECT_EQ(h.hay_event, hay_on_pile);
        EXPECT_EQ(h.hay_point_Xampl, 6);
        EXPECT_EQ(h.hay_hit, 1);
        EXPECT_EQ(h.hay_spr_w, 96);
        EXPECT_EQ(h.hay_spr_h, 56);
        deeps.insert(h.hay_Ydeep);
        images.insert(h.hay_image);
        // The mesh as made: undistorted.
        ASSERT_TRUE(h.hay_points_x.exists() && h.hay_points_y.exists());
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(h.hay_points_x.get(c, r), h.x + (c - 1) * 48);
                EXPECT_EQ(h.hay_points_y.get(c, r), h.y + (r - 1) * 28);
            }
    }
    EXPECT_TRUE(std::includes(std::set<double>{2, 2.5, 3, 4, 5}.begin(), std::set<double>{2, 2.5, 3, 4, 5}.end(),
                              deeps.begin(), deeps.end()));
    EXPECT_TRUE(std::includes(std::set<double>{0, 1}.begin(), std::set<double>{0, 1}.end(), images.begin(), images.end()));
    // The cart draws its three layers; the bales on the pile lie in their shadows where they lie
    // low enough (the three at 620 and 625).
    y.t.step();
    const auto layers = y.calls(engine::DrawCall::Kind::sprite, "spr_03_cart");
    ASSERT_EQ(layers.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(layers[k].frame, k);
    EXPECT_EQ(y.calls(engine::DrawCall::Kind::sprite, "spr_03_hay_shadow").size(), 3u);
}

TEST(HayCart, ABalesMeshSwingsAsItsPhasesRunDownAndIsDrawnAsOneStrip) {
    Yard y;
    Hay& h = *y.bales()[0];
    h.hay_point_Xampl = 1.3;
    h.hay_point_Yampl = 0.7;
    y.t.step();
    const double X = 1.3, Y = 0.7, x = h.x, yy = h.y;
    const double want_x[3][3] = {{x - 48 + 5 * std::sin(X), x - 48 + 5 * std::sin(X), x - 48 + 7.5 * std::cos(X)},
                                 {x, x, x},
                                 {x + 48 + 5 * std::cos(X), x + 48 + 5 * std::cos(X), x + 48 + 7.5 * std::sin(X)}};
    const double want_y[3][3] = {{yy - 28 + 5.5 * std::sin(Y), yy + 5 * std::sin(Y), yy + 28 + 10 * std::cos(Y)},
                                 {yy - 28 + 5.1 * std::sin(Y), yy, yy + 28 + 10 * std::sin(Y)},
                                 {yy - 28 + 5.5 * std::sin(Y), yy + 5 * std::sin(Y), yy + 28 + 10 * std::cos(Y)}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(h.hay_points_x.get(c, r), want_x[c][r], 1e-9) << c << r;
            EXPECT_NEAR(h.hay_points_y.get(c, r), want_y[c][r], 1e-9) << c << r;
        }
    EXPECT_NEAR(h.hay_point_Xampl, 1.3 - 0.18, 1e-9);
    EXPECT_NEAR(h.hay_point_Yampl, 0.7 - 0.2, 1e-9);
    // The strip through the grid's four quads, each point with (column / 2, row / 2).
    const auto strips = y.calls(engine::DrawCall::Kind::strip, "spr_03_hay");
    ASSERT_EQ(strips.size(), 9u);
    const auto v = y.t.renderer().strip_vertices(strips[0]);
    ASSERT_EQ(v.size(), 11u);
    const int order[11][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 1}, {1, 2}, {0, 1}, {0, 2}};
    for (int k = 0; k < 11; ++k) {
        const int c = order[k][0], r = order[k][1];
        EXPECT_NEAR(v[k].x, want_x[c][r], 1e-9) << k;
        EXPECT_NEAR(v[k].y, want_y[c][r], 1e-9) << k;
        EXPECT_EQ(v[k].u, c / 2.0) << k;
        EXPECT_EQ(v[k].v, r / 2.0) << k;
    }
    EXPECT_EQ(strips[0].frame, static_cast<int>(h.hay_texture));
    // Run down, the phases stop at 0 and the mesh keeps its resting shape.
    y.t.step(10);
    EXPECT_EQ(h.hay_point_Xampl, 0);
    EXPECT_EQ(h.hay_point_Yampl, 0);
    y.t.step();
    EXPECT_NEAR(h.hay_points_x.get(2, 0), h.x + 48 + 5, 1e-9);
    EXPECT_NEAR(h.hay_points_x.get(0, 2), h.x - 48 + 7.5, 1e-9);
    EXPECT_NEAR(h.hay_points_y.get(0, 2), h.y + 28 + 10, 1e-9);
    EXPECT_NEAR(h.hay_points_y.get(1, 2), h.y + 28, 1e-9);
}

TEST(HayCart, TheDropZoneIsTheOpenCartAndItsSlopingFront) {
    struct Case {
        double dx, dy;  // from the cart
        bool in;
    };
    const Case cases[] = {
        {-100, -130, true}, {50, -130, true},  {-100, -655, true}, {-25, -300, true},
        {-101, -200, false}, {51, -200, false}, {0, -656, false},
        // The sloping front: from (-100, -130) down to (50, -85).
        {50, -85, true},    {50, -84, false},  {-100, -129, false}, {-25, -107.5, true}, {-25, -107, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(Hay::in_drop_zone(500, 655, 500 + c.dx, 655 + c.dy), c.in);
    }
}

TEST(HayCart, ABaleCarriedIntoTheCartFallsLandsSquashesItAndIsCounted) {
    Yard y;
    Hay& h = *y.bales()[3];
    const double px = h.x, py = h.y;
    y.t.press(px, py);
    y.t.step();
    EXPECT_EQ(h.hay_event, hay_on_pile);  // the offer
    y.t.step();
    EXPECT_EQ(h.hay_event, hay_dragged);  // the grab: the tap sound, wobble, in front of the cart
    EXPECT_EQ(y.t.plays(104), 1u);
    EXPECT_EQ(h.hay_point_Xampl, 10);
    EXPECT_EQ(h.depth, y.cart->depth - 5);
    EXPECT_LT(h.depth, 470);
    EXPECT_EQ(h.x, px);
    // Dragged fast: it follows the finger and sheds straws.
    y.t.move(px - 40, py - 40);
    y.t.step();
    EXPECT_EQ(h.x, px - 40);
    EXPECT_EQ(h.y, py - 40);
    EXPECT_EQ(h.hay_point_Xampl, 5);
    const int straws = y.g().count<obj_03_hay_line>();
    EXPECT_GE(straws, 1);
    EXPECT_LE(straws, 3);
    y.g().each<obj_03_hay_line>([&](obj_03_hay_line& s) {
        EXPECT_GE(s.x, h.x - 65);
        EXPECT_LE(s.x, h.x + 65);
        EXPECT_GE(s.y, h.y + 25);
        EXPECT_LE(s.y, h.y + 30 + 5.12);  // it has fallen one frame
    });
    y.carry(h, 480, 480);
    EXPECT_EQ(h.hay_event, hay_dropping);
    EXPECT_EQ(h.depth, 470);
    // It falls faster and faster until it meets the bed.
    double vs = h.vspeed();
    int frames = 0;
    while (h.hay_event == hay_dropping && frames < 100) {
        y.t.step();
        ++frames;
        if (h.hay_event == hay_dropping) {
            EXPECT_NEAR(h.vspeed(), std::min(vs + 0.5, 16.0), 1e-9);
            vs = h.vspeed();
        }
    }
    ASSERT_EQ(h.hay_event, hay_in_cart);
    EXPECT_TRUE(engine::meeting_at<Bed>(h, h.x, h.y));
    EXPECT_EQ(y.count(), 1);
    EXPECT_EQ(y.t.plays(102) + y.t.plays(103), 1u);
    EXPECT_EQ(h.hay_hit, 0);
    EXPECT_NEAR(y.cart->cart_squash, 0.95, 1e-9);
    EXPECT_EQ(h.vspeed(), 0);
    // The cart springs back by 0.005 a frame; the bale dips and recovers over 12 frames.
    EXPECT_NEAR(h.scale_coef, 5.5, 1e-9);
    const double landed_y = h.y;
    for (int k = 1; k <= 11; ++k) {
        y.t.step();
        EXPECT_NEAR(h.scale_coef, 5.5 - 0.5 * k, 1e-9) << k;
        EXPECT_NEAR(y.cart->cart_squash, std::min(1.0, 0.95 + 0.005 * k), 1e-9) << k;
        EXPECT_EQ(h.y, landed_y);
    }
    const auto drawn = y.calls(engine::DrawCall::Kind::sprite, "spr_03_hay");
    ASSERT_EQ(drawn.size(), 1u);  // lying in the cart it is its sprite, not a mesh
    EXPECT_EQ(drawn[0].y, h.y);
    EXPECT_EQ(drawn[0].yscale, 1);
    y.t.step(20);
    EXPECT_EQ(y.cart->cart_squash, 1);
}

TEST(HayCart, NineBalesFillTheCartEachSquashingItOnceAndTheLoadDips) {
    Yard y;
    const auto bales = y.bales();
    int order = 0;
    for (Hay* h : bales) {
        SCOPED_TRACE(order);
        // Each bale from a little higher, as the load grows.
        y.carry(*h, 430 + 12 * (order % 3), 440 - 10 * order);
        ASSERT_TRUE(h->hay_event == hay_dropping || h->hay_event == hay_in_cart);
        const double before = h->hay_event == hay_in_cart ? y.count() - 1 : y.count();
        ASSERT_LT(y.settle(*h), 200);
        EXPECT_EQ(h->hay_event, hay_in_cart);
        EXPECT_EQ(y.count(), before + 1);
        EXPECT_EQ(h->hay_hit, 0);
        // It rests on the bed or on bales that lie in the cart, never in the air.
        bool on_bales = false;
        for (Hay* o : bales)
            on_bales |= o != h && o->hay_event == hay_in_cart && engine::instances_overlap(*h, *o);
        EXPECT_TRUE(engine::meeting_at<Bed>(*h, h->x, h->y) || on_bales);
        // Every bale in the cart dips with the squash, from the next frame on.
        y.t.step();
        if (engine::fle(y.cart->cart_squash, 0.96)) {
            for (Hay* o : bales)
                if (o->hay_event == hay_in_cart) {
                    EXPECT_GT(o->scale_coef, 0);
                }
        }
        y.t.step(30);
        ++order;
    }
    EXPECT_EQ(y.count(), 9);
}

TEST(HayCart, ABaleReleasedOutsideTheCartFallsFadesAndComesBackToItsPile) {
    struct Case {
        const char* name;
        double x, y;
    };
    const Case cases[] = {
        {"beside the cart", 250, 400},
        {"over the cart but below the zone", 480, 560},
        {"high on the right of it", 700, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yard y;
        Hay& h = *y.bales()[0];
        const double home_x = h.hay_startPos_x, home_y = h.hay_startPos_y;
        y.carry(h, c.x, c.y);
        EXPECT_EQ(h.hay_event, hay_falling_back);
        EXPECT_EQ(h.hay_point_Xampl, 0);
        int frames = 0;
        double alpha = h.image_alpha;
        EXPECT_NEAR(alpha, 0.975, 1e-9);  // fading from the frame of the drop
        while (h.hay_event == hay_falling_back && frames < 100) {
            y.t.step();
            ++frames;
            EXPECT_LE(h.y, 660 + 16);  // it stops at the ground line
            if (h.hay_event == hay_falling_back) {
                EXPECT_NEAR(h.image_alpha, alpha - 0.025, 1e-9);
                alpha = h.image_alpha;
            }
        }
        EXPECT_EQ(frames, 39);
        ASSERT_EQ(h.hay_event, hay_returning);
        EXPECT_EQ(h.x, home_x);
        EXPECT_EQ(h.y, home_y);
        EXPECT_EQ(h.depth, y.cart->depth - 5);  // it keeps the depth it was grabbed at
        EXPECT_LT(y.settle(h), 25);
        EXPECT_EQ(h.hay_event, hay_on_pile);
        EXPECT_EQ(h.image_alpha, 1);
        EXPECT_EQ(y.count(), 0);
    }
}

TEST(HayCart, AMissedBaleCanBeGrabbedWhileItFadesAndOneReleasedOnItsPlaceStays) {
    Yard y;
    Hay& h = *y.bales()[0];
    y.carry(h, 250, 400);
    y.t.step(10);
    ASSERT_EQ(h.hay_event, hay_falling_back);
    ASSERT_LT(h.image_alpha, 1);
    y.t.press(h.x, h.y);
    y.t.step(2);
    EXPECT_EQ(h.hay_event, hay_dragged);
    EXPECT_EQ(h.image_alpha, 1);
    y.t.release();
    y.t.step(2);
    EXPECT_EQ(h.hay_event, hay_falling_back);
    // A tap on a bale on its pile: grabbed and let go where it lies, it stays, and a press
    // grabs it again at once.
    Hay& p = *y.bales()[3];  // the pile's rightmost bale, which no other overlaps
    const double px = p.x, py = p.y;
    y.t.press(px, py);
    y.t.step();
    y.t.release();
    y.t.step(3);
    EXPECT_EQ(p.hay_event, hay_falling_back);
    EXPECT_EQ(p.x, px);
    EXPECT_EQ(p.y, py);
    EXPECT_EQ(p.image_alpha, 1);
    y.t.press(px, py);
    y.t.step(2);
    EXPECT_EQ(p.hay_event, hay_dragged);
}

// Fault: a dropping bale settled on any bale it overlapped, also one being dragged or one falling
// back, and stopped in mid-air. It lands on the bed through both.
TEST(HayCart, ADroppingBaleFallsThroughBalesThatDoNotLieInTheCart) {
    struct Case {
        const char* name;
        double other_state;
    };
    for (const Case& c : {Case{"a bale held by the finger", hay_dragged}, Case{"a bale falling back", hay_falling_back}}) {
        SCOPED_TRACE(c.name);
        Yard y;
        const auto bales = y.bales();
        Hay& other = *bales[0];
        Hay& falling = *bales[1];
        if (c.other_state == hay_dragged) {
            y.t.press(other.x, other.y);
            y.t.step(2);
            y.t.move(470, 545);
            y.t.step(2);
        } else {
            other.hay_event = hay_falling_back;
            other.x = 470;
            other.y = 545;
        }
        ASSERT_EQ(other.hay_event, c.other_state);
        falling.hay_event = hay_dropping;
        falling.x = 470;
        falling.y = 470;
        bool passed_through = false;
        for (int f = 0; f < 60 && falling.hay_event == hay_dropping; ++f) {
            y.t.step();
            if (c.other_state == hay_falling_back) {  // keep it in the way
                other.x = 470;
                other.y = 545;
                other.set_vspeed(0);
            }
            passed_through |= engine::instances_overlap(falling, other);
        }
        EXPECT_TRUE(passed_through);
        ASSERT_EQ(falling.hay_event, hay_in_cart);
        EXPECT_TRUE(engine::meeting_at<Bed>(falling, falling.x, falling.y));
        EXPECT_EQ(y.count(), 1);
    }
}

// Fault: a bale whose cart had gone read the cart's depth and place. It keeps its depth, every
// drop is a miss, and it is never counted in.
TEST(HayCart, ABaleWhoseCartHasGoneKeepsItsDepthAndMissesEveryDrop) {
    Yard y;
    const auto bales = y.bales();
    Hay& dropping = *bales[0];
    Hay& pile = *bales[1];
    dropping.hay_event = hay_dropping;
    dropping.depth = 470;
    dropping.x = 480;
    dropping.y = 500;
    y.g().destroy(y.cart);
    y.g().destroy(y.g().first<Bed>());
    y.t.step();
    EXPECT_EQ(dropping.hay_event, hay_falling_back);
    // Grabbed and carried to where the cart stood.
    y.t.press(pile.x, pile.y);
    y.t.step(2);
    EXPECT_EQ(pile.hay_event, hay_dragged);
    EXPECT_EQ(pile.depth, 470);
    y.t.release();
    y.carry(pile, 480, 480);
    EXPECT_EQ(pile.hay_event, hay_falling_back);
    y.t.step(100);
    EXPECT_EQ(y.count(), 0);
    EXPECT_EQ(pile.hay_event, hay_on_pile);
}

// Fault: a drop offer that lost the arbiter, or a release during a pause, left the bale dragged
// in mid-air, and the next press anywhere pulled it to the finger. It is dropped whenever it is
// dragged and no finger holds it.
TEST(HayCart, ABaleIsLetGoWhenItsDropLosesTheArbiterOrTheFingerLiftsDuringAPause) {
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "a release during a pause" : "a drop offer that loses");
        Yard y;
        Hay& h = *y.bales()[0];
        y.t.press(h.x, h.y);
        y.t.step(2);
        y.t.move(300, 300);
        y.t.step(2);
        ASSERT_EQ(h.hay_event, hay_dragged);
        ASSERT_EQ(h.x, 300);
        if (pause) {
            y.t.os_pause();
            y.t.step(3);
            y.t.release();
            y.t.step(3);
            y.t.press(640, 360);  // the play sign
            y.t.step();
            ASSERT_EQ(y.g().glb.GLB_gamepause, 0);
        } else {
            auto* greedy = y.g().create<obj_test_greedy>(0, 0);
            y.t.release();
            greedy->offer_now = true;  // in the frame of the release
            y.t.step();
        }
        y.t.step(3);
        EXPECT_EQ(h.hay_event, hay_falling_back);
        // A press anywhere later does not pull it to the finger.
        y.t.release();
        y.t.step();
        y.t.press(900, 200);
        y.t.step(3);
        EXPECT_NE(h.x, 900);
        EXPECT_NE(h.hay_event, hay_dragged);
    }
}

TEST(HayCart, TheCartItsBedAndItsBalesScrollAwayAndGoOffTheLeftEdge) {
    Yard y;
    y.t.step();
    const auto bales = y.bales();
    std::vector<engine::InstanceId> ids;
    for (Hay* h : bales) ids.push_back(h->id());
    const engine::InstanceId bed = y.g().first<Bed>()->id();
    y.scroll(10);
    y.t.step();
    EXPECT_EQ(y.cart->x, 495);
    EXPECT_EQ(y.ev()(EventRow::hay_cart, HayCartCell::cart_stop_x), 695);
    EXPECT_EQ(y.g().first<Bed>()->x, 455);
    EXPECT_EQ(bales[0]->x, 795);
    EXPECT_EQ(bales[0]->hay_startPos_x, 795);
    // The bed goes before the cart, once the cart is left of -360; each bale at x < -200.
    bool bed_went_first = false;
    for (int f = 0; f < 400 && testing::lives(y.g(), y.cart_id); ++f) {
        for (std::size_t k = 0; k < ids.size(); ++k)
            if (testing::lives(y.g(), ids[k])) {
                EXPECT_GE(bales[k]->x, -200);
            }
        const double cx = y.cart->x;
        y.t.step();
        if (!testing::lives(y.g(), bed) && testing::lives(y.g(), y.cart_id)) bed_went_first = true;
        if (testing::lives(y.g(), bed)) {
            EXPECT_GE(cx - 5 - 40, -400);
        }
    }
    EXPECT_TRUE(bed_went_first);
    EXPECT_FALSE(testing::lives(y.g(), y.cart_id));
    // The pile lies right of the cart and outlives it.
    y.t.step(60);
    for (auto id : ids) EXPECT_FALSE(testing::lives(y.g(), id));
}

TEST(HayCart, LeavingTheRoomFreesTheBalesGrids) {
    Yard y;
    int seen = 0, left = 0;
    auto* probe = y.g().create<obj_test_grid_probe>(0, 0);
    probe->out_seen = &seen;
    probe->out_left = &left;
    y.t.step();
    ASSERT_EQ(y.bales().size(), 9u);
    y.t.key(engine::Key::back);
    y.t.step();
    EXPECT_EQ(y.g().room_name(), "room_menu");
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace pibbleton
