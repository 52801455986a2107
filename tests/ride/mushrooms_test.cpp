// Mushrooms and their spores: the press box, a spore per press while spores are left, the sixth
// press of a five-spore mushroom, the sway and its recovery, the flash drawn over the cap, two
// mushrooms under one press; a spore's flight, spin, fade and end.
#include <gtest/gtest.h>

#include <cmath>

#include "ride/countryside_ride.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_mushroom_elem.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
namespace {
using engine::feq;

double mushroom_request(testing::CountrysideRide& r) {
    const double v = r.snd()(SoundRow::snd_mushrooms, SndMushroomsCell::snd_request);
    r.snd().set(SoundRow::snd_mushrooms, SndMushroomsCell::snd_request, 0);  // as the director would
    return v;
}

// Its box is 60 px either side of x and 65 px about y - 62, bounds included, whatever its size.
TEST(Mushrooms, PressBox) {
    struct Case {
        double dx, dy;  // from (x, y - 62)
        bool hit;
    };
    const Case cases[] = {{0, 0, true},    {60, 65, true},   {-60, -65, true},
                          {61, 0, false},  {0, 66, false},   {-61, -66, false}};
    testing::CountrysideRide r;
    r.scroll(0);
    auto* m = r.make<obj_03_mushroom>(640, 0);
    m->scale_modul = 0.5;
    for (const Case& c : cases) {
        const double before = m->elem_number;
        r.tap(640 + c.dx, m->y - 62 + c.dy);
        EXPECT_EQ(feq(m->elem_number, before - 1), c.hit) << c.dx << ", " << c.dy;
        EXPECT_EQ(mushroom_request(r), c.hit ? 1 : 0);
    }
}

// Five spores on five presses, each with the squash, the flash and the spore's request; the
// sixth gives the empty sound and the small wobble, and no spore and no flash.
TEST(Mushrooms, FiveSporesThenEmpty) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* m = r.make<obj_03_mushroom>(640, 0);
    m->elem_number = 5;
    const double spore_frame = feq(m->pileus, 1) ? 1 : 0;
    for (int press = 1; press <= 6; ++press) {
        SCOPED_TRACE(press);
        const int spores = r.count<obj_03_mushroom_elem>();
        r.tap(m->x, m->y - 62);
        const bool full = press <= 5;
        EXPECT_EQ(mushroom_request(r), full ? 1 : 2);
        EXPECT_EQ(m->elem_number, full ? 5 - press : 0);
        EXPECT_NEAR(m->yscale_aim, (full ? 2 : 6) + 0.05, 1e-9);  // recovering from this frame on
        EXPECT_EQ(m->flash_enabl, full ? 1 : 0);
        EXPECT_EQ(r.count<obj_03_mushroom_elem>(), spores + (full ? 1 : 0));
        if (full) {
            // The newest spore, from 75 px above the mushroom's foot, with its cap family's look.
            obj_03_mushroom_elem* s = r.g().nth<obj_03_mushroom_elem>(spores);
            EXPECT_EQ(s->image_index, spore_frame);
            EXPECT_EQ(s->y, m->y - 75 - 10);  // and its first 10 px up
            EXPECT_EQ(s->x, m->x);
        }
        r.step(25);  // the flash is over
        m->flash_enabl = 0;
    }
}

// The sway swings by 1 / yscale_aim about 0.9; after a press the divisor grows back by 0.05 a
// frame to 20: 360 frames from the squash of a spore, 280 from the wobble of an empty mushroom.
TEST(Mushrooms, SwayAndRecovery) {
    for (double aim : {2.0, 6.0}) {
        SCOPED_TRACE(aim);
        testing::CountrysideRide r;
        r.scroll(0);
        auto* m = r.make<obj_03_mushroom>(640, 0);
        m->yscale_aim = aim;
        int frames = 0;
        while (m->yscale_aim < 20 - 1e-6 && frames < 1000) {
            const double phase = m->spring, divisor = m->yscale_aim;
            r.step();
            ++frames;
            ASSERT_NEAR(m->image_yscale, 0.9 + std::sin(phase) / divisor, 1e-9);
            ASSERT_NEAR(m->spring, phase - 0.15, 1e-6);
        }
        EXPECT_EQ(frames, feq(aim, 2) ? 360 : 280);
        r.step(10);
        EXPECT_NEAR(m->yscale_aim, 20, 1e-6);
    }
}

// The tap's flash grows by 0.25 a drawn frame for 20 frames, over the cap (y - 60), fading by 0.1
// from its fourth frame to nothing by its thirteenth; a press before it is over starts it again.
TEST(Mushrooms, FlashOverTheCap) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* m = r.make<obj_03_mushroom>(640, 0);
    r.tap(640, m->y - 62);  // the flash's first frame is drawn in the frame of the press
    for (int f = 1; f <= 22; ++f) {
        const auto calls = r.drawn("spr_03_mushroom_flash");
        if (f <= 20) {
            ASSERT_EQ(calls.size(), 1u) << f;
            EXPECT_NEAR(calls[0].xscale, 0.25 * f, 1e-9) << f;
            EXPECT_NEAR(calls[0].alpha, f < 4 ? 1 : std::max(0.0, 1 - 0.1 * (f - 3)), 1e-9) << f;
            EXPECT_EQ(calls[0].y, m->y - 60);
        } else {
            EXPECT_TRUE(calls.empty()) << f;
        }
        r.step();
    }
    EXPECT_EQ(m->flash_enabl, 0);
    // A press half way starts it over.
    r.tap(640, m->y - 62);
    r.step(9);
    r.tap(640, m->y - 62);
    const auto calls = r.drawn("spr_03_mushroom_flash");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].xscale, 0.25, 1e-9);
    EXPECT_EQ(calls[0].alpha, 1);
}

// A press reaches every mushroom under it, whatever else takes the tap.
TEST(Mushrooms, TwoUnderOnePressBothAnswer) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* a = r.make<obj_03_mushroom>(600, 0);
    auto* b = r.make<obj_03_mushroom>(660, 0);
    a->y = b->y = 665;
    const double ea = a->elem_number, eb = b->elem_number;
    r.tap(630, 600);
    EXPECT_EQ(a->elem_number, ea - 1);
    EXPECT_EQ(b->elem_number, eb - 1);
    EXPECT_EQ(r.count<obj_03_mushroom_elem>(), 2);
}

// A spore slows from 10 px a frame by 0.2 a frame, fades from its 36th update, spins 5 degrees
// and shrinks 0.005 a frame, and goes after 45 updates about 245 px up; one whose y was not set
// starts at the top of the room. Mushrooms and spores scroll with the ground.
TEST(Mushrooms, SporeFlight) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* top = r.make<obj_03_mushroom_elem>(300, 0);
    EXPECT_EQ(top->y, 0);
    auto* s = r.make<obj_03_mushroom_elem>(640, 0);
    s->y = 590;
    const engine::InstanceId spore = s->id();
    int updates = 0;
    double highest = s->y;
    while (updates < 100) {
        r.step();
        ++updates;
        if (!testing::lives(r.g(), spore)) break;
        EXPECT_NEAR(s->vspeed(), std::min(-10 + 0.2 * updates, -0.2 + 1e-9), 1e-6);
        EXPECT_NEAR(s->image_alpha, updates < 36 ? 1 : 1 - 0.1 * (updates - 35), 1e-6) << updates;
        EXPECT_NEAR(s->image_angle, -5 * updates, 1e-9);
        EXPECT_NEAR(s->image_xscale, 1 - 0.005 * updates, 1e-9);
        highest = s->y;
        const auto calls = r.drawn("spr_03_mushroom_elem");
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().blend, engine::Blend::add);
    }
    EXPECT_EQ(updates, 45);
    EXPECT_NEAR(590 - highest, 245, 10);

    r.scroll(10);
    auto* m = r.make<obj_03_mushroom>(640, 0);
    auto* e = r.make<obj_03_mushroom_elem>(640, 0);
    r.step();
    EXPECT_EQ(m->x, 635);
    EXPECT_EQ(e->x, 635);
    m->x = -62;
    const engine::InstanceId mushroom = m->id();
    r.step();
    EXPECT_FALSE(testing::lives(r.g(), mushroom));  // at -67, past -63
}

}  // namespace
}  // namespace pibbleton
