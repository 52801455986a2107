// The props of the boar's nut game driven directly at the rig's station (platform from x 200,
// its strip from 170 to 969 at y 550): the dispenser's opening and closing with their sounds,
// the music and the shield; the stop button's growth, its offer and its shrinking; the nuts'
// growth, fall, catch in the basket and bounce off the platform; the stars' flight to their
// slots, their pulse and their end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/headless/recording_renderer.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_boar_game_button.hpp"
#include "passengers/obj_03_boar_game_decor_1.hpp"
#include "passengers/obj_03_boar_game_oreh.hpp"
#include "passengers/obj_03_boar_game_star.hpp"
#include "passengers/obj_03_racket_star.hpp"

namespace pibbleton {
namespace {

using Dispenser = obj_03_boar_game_decor_1;
using Button = obj_03_boar_game_button;
using Nut = obj_03_boar_game_oreh;
using Star = obj_03_boar_game_star;

// The sounds of the nut game by asset.
constexpr int kOpen2 = 155, kClose1 = 156, kOpen1 = 157, kClose2 = 158;
constexpr int kNutAppear = 163, kNutBounce[] = {164, 165, 166}, kNutInBasket[] = {168, 169};
constexpr int kCheerNut[] = {160, 161, 162};
constexpr int kMusic = 171;

constexpr double kM = testing::Stop::kStationX;  // the game's x: the station's
constexpr double kColumns[] = {kM + 102, kM + 283, kM + 465, kM + 646};

// A nut game's row as the game sets it at its start, at a level.
struct Pitch {
    testing::Stop s;
    explicit Pitch(double level = 3) {
        set(BoarGameCell::game_speed, level);
        set(BoarGameCell::game_status, game_running);
    }
    Game& g() { return s.game(); }
    double cell(BoarGameCell c) { return s.ev()(EventRow::boar_game, c); }
    void set(BoarGameCell c, double v) { s.ev().set(EventRow::boar_game, c, v); }
    int bounces() { return plays(kNutBounce); }
    int catches() { return plays(kNutInBasket); }
    template <std::size_t N>
    int plays(const int (&assets)[N]) {
        int n = 0;
        for (int a : assets) n += static_cast<int>(s.t.plays(a));
        return n;
    }
    // A column nut as the game releases it.
    Nut* nut(double x) {
        Nut* n = g().create<Nut>(x, Nut::kStartY);
        n->vert_speed = 2 + cell(BoarGameCell::game_speed);
        return n;
    }
};

// --- The dispenser ---------------------------------------------------------------------------

// It opens in 195 frames from its creation (its counter 4 frames on every third frame), with
// its two mechanism sounds at frames 36 and 48, and starts the music at that moment; asked to
// close, it waits a frame, then closes in 160 counter frames with its sounds at 20 and 108.
TEST(NutGameProps, TheDispenserOpensStartsTheMusicAndCloses) {
    Pitch p;
    Game& g = p.g();
    auto* d = g.create<Dispenser>(kM + 373, 22);
    EXPECT_EQ(p.cell(BoarGameCell::dispenser_state), Dispenser::dispenser_opening);
    EXPECT_EQ(d->skeleton_animation_get(0), "anim_open");
    std::vector<long> open1, open2, ticks;
    int frames = 0;
    double counter = 0;
    while (p.cell(BoarGameCell::dispenser_state) == Dispenser::dispenser_opening && frames < 400) {
        p.s.t.step();
        ++frames;
        if (p.s.t.plays(kOpen1)) open1.push_back(frames);
        if (p.s.t.plays(kOpen2)) open2.push_back(frames);
        if (d->image_index != counter && d->image_index != 0) ticks.push_back(frames);
        counter = d->image_index;
        if (p.cell(BoarGameCell::dispenser_state) == Dispenser::dispenser_opening) {
            EXPECT_FALSE(g.audio().is_asset_playing(kMusic)) << "no music before the dispenser is open";
        }
    }
    EXPECT_EQ(frames, 195);
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks[0], 3) << "the first tick in the third frame";
    EXPECT_EQ(ticks[1], 6);
    EXPECT_EQ(open1, std::vector<long>{27}) << "counter 36 after 9 ticks";
    EXPECT_EQ(open2, std::vector<long>{36}) << "counter 48 after 12 ticks";
    EXPECT_EQ(p.cell(BoarGameCell::dispenser_state), Dispenser::dispenser_open);
    EXPECT_EQ(d->anim_run, 0);
    EXPECT_EQ(d->image_index, 0);
    EXPECT_EQ(d->skeleton_animation_get(0), "anim_close");
    EXPECT_TRUE(g.audio().is_asset_playing(kMusic)) << "the music starts as it opens";
    EXPECT_NEAR(g.audio().asset_pitch(kMusic), 0.92, 1e-9);

    // Open, it waits.
    p.s.t.step(50);
    EXPECT_EQ(d->image_index, 0);
    EXPECT_EQ(p.cell(BoarGameCell::dispenser_state), Dispenser::dispenser_open);

    p.set(BoarGameCell::dispenser_state, Dispenser::dispenser_closing);
    p.s.t.step();
    EXPECT_EQ(d->anim_run, 1);
    EXPECT_EQ(d->image_index, 0) << "the closing runs from the next frame";
    std::vector<long> close1, close2;
    frames = 1;
    while (p.cell(BoarGameCell::dispenser_state) == Dispenser::dispenser_closing && frames < 400) {
        p.s.t.step();
        ++frames;
        if (p.s.t.plays(kClose1)) close1.push_back(frames);
        if (p.s.t.plays(kClose2)) close2.push_back(frames);
    }
    EXPECT_EQ(frames, 121) << "a frame of waiting, then 40 ticks";
    EXPECT_EQ(close1, std::vector<long>{16});
    EXPECT_EQ(close2, std::vector<long>{82});
    EXPECT_EQ(p.cell(BoarGameCell::dispenser_state), Dispenser::dispenser_closed);
    EXPECT_EQ(d->anim_run, 0);
    EXPECT_EQ(d->image_index, 0);
    EXPECT_EQ(d->skeleton_animation_get(0), "anim_open");
    p.s.t.step(30);
    EXPECT_EQ(d->image_index, 0) << "closed, it waits for the game to end";
}

// The music's pitch by the level, taken when the dispenser opens; the dispenser moves with the
// ground.
TEST(NutGameProps, TheMusicPlaysAtTheLevelsPitch) {
    struct Case {
        double level, pitch;
    };
    for (const Case k : {Case{3, 0.92}, Case{4, 0.94}, Case{6, 0.98}, Case{7, 1}, Case{10, 1}}) {
        SCOPED_TRACE(k.level);
        Pitch p(k.level);
        auto* d = p.g().create<Dispenser>(kM + 373, 22);
        p.s.ev().set(EventRow::train, TrainCell::scroll_speed, 2);
        p.s.t.step(195);
        ASSERT_EQ(p.cell(BoarGameCell::dispenser_state), Dispenser::dispenser_open);
        EXPECT_NEAR(p.g().audio().asset_pitch(kMusic), k.pitch, 1e-9);
        EXPECT_NEAR(d->x, kM + 373 - 195, 1e-9);
    }
}

// A finger held over the game's area keeps every tap behind the dispenser from its owner for
// the whole hold, in front of it the boar's depth still wins; outside the area, or once the
// finger is up, the others get their taps again.
TEST(NutGameProps, TheShieldTakesTheTapsBehindItWhileAFingerIsHeld) {
    constexpr double kBehind = 500, kBoarDepth = 400;
    const double other = 777001;
    struct Case {
        const char* name;
        double px, py;
        bool shielded;
    };
    for (const Case k : {Case{"over the platform", kM + 300, 500, true},
                         Case{"the area's left edge", kM + 373 - 400, 50, true},
                         Case{"the area's right edge", kM + 373 + 400, 720, true},
                         Case{"left of the area", kM + 373 - 401, 500, false},
                         Case{"above the area", kM + 300, 49, false}}) {
        SCOPED_TRACE(k.name);
        Pitch p;
        Game& g = p.g();
        auto* d = g.create<Dispenser>(kM + 373, 22);
        p.s.t.press(k.px, k.py);
        for (int f = 0; f < 5; ++f) {
            // Another object behind the game offers in every frame of the hold, after the
            // dispenser's update.
            p.s.t.step();
            whrite_touch(g, kBehind, 3, other);
            EXPECT_EQ(p.s.arbiter().touch_id, k.shielded ? d->id() : other) << "frame " << f;
            if (k.shielded) {
                EXPECT_EQ(p.s.arbiter().touch_event, Dispenser::touch_game_shield);
            }
            // The boar, in front, wins over the shield.
            whrite_touch(g, kBoarDepth, 32, other + 1);
            EXPECT_EQ(p.s.arbiter().touch_id, other + 1);
            // Leave the shield's offer alone for the next frame, if it was made.
            p.s.arbiter().free();
            if (k.shielded) whrite_touch(g, d->depth, Dispenser::touch_game_shield, d->id());
        }
        // The finger is lifted: the shield takes up its last offer and offers no more.
        p.s.t.release();
        p.s.t.step();
        EXPECT_FALSE(p.s.arbiter().held());
        whrite_touch(g, kBehind, 3, other);
        EXPECT_EQ(p.s.arbiter().touch_id, other);
    }
}

// A prop whose offer is pending when the game takes it away (the dispenser, destroyed at the
// game's end under a held finger) must not hold the arbiter: the next offer of any depth wins.
TEST(NutGameProps, ADispenserRemovedBeforeItTakesItsTapDoesNotHoldTheArbiter) {
    Pitch p;
    Game& g = p.g();
    auto* d = g.create<Dispenser>(kM + 373, 22);
    const double id = d->id();
    p.s.t.press(kM + 300, 400);
    p.s.t.step();
    ASSERT_EQ(p.s.arbiter().touch_id, id);
    g.destroy(d);
    p.s.t.step();
    // An object behind where the dispenser stood offers on a new press.
    p.s.t.release();
    p.s.t.step();
    whrite_touch(g, 900, 5, 424242);
    EXPECT_EQ(p.s.arbiter().touch_id, 424242);
    EXPECT_EQ(p.s.arbiter().touch_event, 5);
}

// --- The stop button -------------------------------------------------------------------------

// Hidden until the game asks, it grows in over 20 frames and is shown from the 21st; asked to
// go, it shrinks away likewise; it moves with the ground in every state.
TEST(NutGameProps, TheStopButtonGrowsInAndShrinksAway) {
    Pitch p;
    Game& g = p.g();
    auto* b = g.create<Button>(kM - 5, 260);
    EXPECT_EQ(p.cell(BoarGameCell::stop_button_state), Button::button_hidden);
    EXPECT_EQ(b->image_xscale, 0);
    EXPECT_EQ(b->image_alpha, 0);
    p.s.ev().set(EventRow::train, TrainCell::scroll_speed, 1);
    p.s.t.step(10);
    EXPECT_EQ(b->image_xscale, 0) << "hidden, it waits";
    EXPECT_NEAR(b->x, kM - 5 - 5, 1e-9);
    struct Phase {
        double from, to;
        double end_scale;
    };
    for (const Phase k : {Phase{Button::button_growing, Button::button_shown, 1},
                          Phase{Button::button_shrinking, Button::button_gone, 0}}) {
        SCOPED_TRACE(k.from);
        p.set(BoarGameCell::stop_button_state, k.from);
        int frames = 0;
        while (p.cell(BoarGameCell::stop_button_state) == k.from && frames < 100) {
            p.s.t.step();
            ++frames;
            EXPECT_EQ(b->image_xscale, b->image_yscale);
            EXPECT_NEAR(b->image_alpha, b->image_xscale, 1e-9);
        }
        EXPECT_EQ(frames, 21);
        EXPECT_EQ(p.cell(BoarGameCell::stop_button_state), k.to);
        EXPECT_EQ(b->image_xscale, k.end_scale) << "exactly";
        EXPECT_EQ(b->image_alpha, k.end_scale);
        p.s.t.step(5);
        EXPECT_EQ(p.cell(BoarGameCell::stop_button_state), k.to);
    }
    EXPECT_NEAR(b->x, kM - 5 - (10 + 21 + 5 + 21 + 5) * 0.5, 1e-9);
}

// The stop is offered only while the button is fully shown and the game runs. A stop taken
// after the third star (the boar still walking to its column) left the game won for the rest
// of the visit, without its celebration or its end.
TEST(NutGameProps, TheStopIsOfferedOnlyWhileTheButtonIsShownAndTheGameRuns) {
    constexpr double kStatuses[] = {game_off, game_running, 2, 10, 11, 12};
    for (double button = Button::button_hidden; button <= Button::button_gone; ++button) {
        for (double status : kStatuses) {
            Pitch p;
            p.set(BoarGameCell::stop_button_state, button);
            p.set(BoarGameCell::game_status, status);
            EXPECT_EQ(Button::stop_offered(p.g()), button == Button::button_shown && status == game_running)
                << "button " << button << ", game " << status;
        }
    }
}

// --- The nuts --------------------------------------------------------------------------------

// A nut grows in at the top of its column (40 frames, a shower nut 5), glowing while it grows,
// then falls at its speed, spinning by a sixth of the level a frame, with its sound.
TEST(NutGameProps, ANutGrowsInThenFalls) {
    struct Case {
        const char* name;
        double level, shower, vert_speed;
        int growing;
    };
    for (const Case k : {Case{"level 3", 3, 0, 5, 40}, Case{"level 10", 10, 0, 12, 40},
                         Case{"a shower nut", 3, 1, 12, 5}}) {
        SCOPED_TRACE(k.name);
        Pitch p(k.level);
        p.set(BoarGameCell::oreh_shower, k.shower);
        Nut* n = p.g().create<Nut>(kColumns[1], Nut::kStartY);
        n->vert_speed = k.vert_speed;
        EXPECT_EQ(n->image_xscale, 0);
        EXPECT_EQ(n->image_alpha, 0);
        EXPECT_EQ(n->vspeed(), 0);
        const double coef = n->angle_free_coef - k.level;
        EXPECT_TRUE(coef == 5 || coef == 6 || coef == 8 || coef == 10) << coef;
        EXPECT_TRUE(n->angle_free_napr == 1 || n->angle_free_napr == -1);
        int frames = 0;
        int appear_frame = -1;
        while (n->object_status == Nut::oreh_growing && frames < 100) {
            p.s.t.step();
            ++frames;
            if (p.s.t.plays(kNutAppear)) appear_frame = frames;
            if (n->object_status == Nut::oreh_growing) {
                EXPECT_EQ(n->y, Nut::kStartY);
                EXPECT_NEAR(n->image_alpha, n->image_xscale, 1e-9);
            }
        }
        EXPECT_EQ(frames, k.growing);
        EXPECT_EQ(appear_frame, k.growing);
        EXPECT_EQ(n->image_xscale, 1);
        EXPECT_EQ(n->image_alpha, 1);
        EXPECT_EQ(n->vspeed(), k.vert_speed);
        EXPECT_NEAR(n->image_angle, k.level / 6, 1e-9) << "it falls from the frame it has grown";
        EXPECT_NEAR(n->y, Nut::kStartY + k.vert_speed, 1e-9);
        p.s.t.step(3);
        EXPECT_NEAR(n->image_angle, 4 * k.level / 6, 1e-9);
        EXPECT_NEAR(n->y, Nut::kStartY + 4 * k.vert_speed, 1e-9);
    }
}

// A growing nut is drawn twice: its additive glow, larger and whole, then itself; a falling
// one only itself.
TEST(NutGameProps, AGrowingNutGlows) {
    Pitch p;
    Nut* n = p.nut(kColumns[0]);
    const engine::SpriteId nut = p.g().assets().sprite("spr_03_boar_game_oreh");
    auto draws = [&] {
        std::vector<engine::DrawCall> mine;
        for (const auto& c : p.s.t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == nut) mine.push_back(c);
        return mine;
    };
    p.s.t.step(10);
    auto growing = draws();
    ASSERT_EQ(growing.size(), 2u);
    EXPECT_EQ(growing[0].blend, engine::Blend::add);
    EXPECT_NEAR(growing[0].xscale, n->image_xscale + 0.2, 1e-9);
    EXPECT_EQ(growing[0].alpha, 1);
    EXPECT_EQ(growing[1].blend, engine::Blend::normal);
    EXPECT_NEAR(growing[1].xscale, n->image_xscale, 1e-9);
    EXPECT_NEAR(growing[1].alpha, n->image_alpha, 1e-9);
    while (n->object_status == Nut::oreh_growing) p.s.t.step();
    p.s.t.step();
    auto falling = draws();
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_EQ(falling[0].blend, engine::Blend::normal);
    EXPECT_EQ(falling[0].xscale, 1);
}

// Where a nut ends, by the basket's place and the game's state: in the basket (once, the boar
// then counts it) or off the platform as a miss; a shower nut counts no miss and is never
// caught. Column 2 (x 483); the band at level 3 from y 387 to 430.
TEST(NutGameProps, ANutIsCaughtInTheBasketOrBouncesOffThePlatform) {
    struct Case {
        const char* name;
        double level;
        double basket_dx;  // from the nut's column
        double status;
        double missed;     // propush_orehov before
        double shower;
        bool boar;
        bool caught;
    };
    const Case cases[] = {
        {"under the basket", 3, 0, game_running, 0, 0, true, true},
        {"at the basket's rim", 3, 44.9, game_running, 0, 0, true, true},
        {"just beside the basket", 3, -45, game_running, 0, 0, true, false},
        {"far from the basket", 3, 181, game_running, 0, 0, true, false},
        {"a fast level", 10, 30, game_running, 0, 0, true, true},
        {"the game already won", 3, 0, 10, 0, 0, true, false},
        {"the game ending", 3, 0, 2, 0, 0, true, false},
        {"the fifth miss counted", 3, 0, game_running, 5, 0, true, false},
        {"a shower nut", 3, 0, game_running, 5, 1, true, false},
        {"no boar", 3, 0, game_running, 0, 0, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Pitch p(k.level);
        Game& g = p.g();
        if (k.boar) g.create<obj_03_boar>(1200, 555);
        p.set(BoarGameCell::game_status, k.status);
        p.set(BoarGameCell::propush_orehov, k.missed);
        p.set(BoarGameCell::oreh_shower, k.shower);
        p.set(BoarGameCell::basket_x, kColumns[1] + k.basket_dx);
        Nut* n = p.nut(kColumns[1]);
        if (k.shower) n->vert_speed = 12;
        const engine::InstanceId id = n->id();
        int catches = 0, bounces = 0, frames = 0;
        double caught_at = -1, bounce_y = -1, speed_before = 0;
        while (testing::lives(g, id) && frames++ < 600) {
            const double y = n->y, v = n->vspeed();
            p.s.t.step();
            catches += p.catches();
            if (p.bounces()) {
                ++bounces;
                bounce_y = y;
                speed_before = v;
                ASSERT_TRUE(testing::lives(g, id));
                EXPECT_EQ(n->object_status, Nut::oreh_bounced);
                EXPECT_LT(n->vspeed(), 0) << "off the platform, upward";
                EXPECT_LE(std::fabs(n->hspeed()), 8);
            }
            if (!testing::lives(g, id) && caught_at < 0 && p.cell(BoarGameCell::oreh_caught) == 1) caught_at = y;
        }
        EXPECT_FALSE(testing::lives(g, id));
        if (k.caught) {
            EXPECT_EQ(catches, 1);
            EXPECT_EQ(bounces, 0);
            EXPECT_EQ(p.cell(BoarGameCell::oreh_caught), 1);
            EXPECT_GE(caught_at, 390 - k.level);
            EXPECT_LE(caught_at, 430);
            EXPECT_EQ(p.cell(BoarGameCell::propush_orehov), k.missed);
        } else {
            EXPECT_EQ(catches, 0);
            EXPECT_EQ(bounces, 1) << "one bounce, then it falls through the platform";
            EXPECT_EQ(p.cell(BoarGameCell::oreh_caught), 0);
            EXPECT_NEAR(bounce_y, 550 - 20, 2 + k.level + (k.shower ? 10 : 0)) << "on the strip";
            EXPECT_GT(speed_before, 0);
            EXPECT_EQ(p.cell(BoarGameCell::propush_orehov), k.missed + (k.shower ? 0 : 1));
        }
        EXPECT_EQ(p.cell(BoarGameCell::sobrano_orehov), 0) << "the boar counts the catch, not the nut";
    }
}

// A bounced nut tumbles: its spin slows by 0.05 a frame, it falls faster by 0.75 a frame up to
// 16, its drift dies away by 0.025 a frame, and it is gone below y 750.
TEST(NutGameProps, ABouncedNutTumblesThroughThePlatform) {
    Pitch p(5);
    Game& g = p.g();
    Nut* n = p.nut(kColumns[3]);
    const engine::InstanceId id = n->id();
    while (n->object_status != Nut::oreh_bounced) ASSERT_TRUE(p.s.t.step());
    const double coef = n->angle_free_coef;
    double angle = n->image_angle, h = n->hspeed(), v = n->vspeed();
    p.s.t.step();
    EXPECT_NEAR(n->angle_free_coef, coef - 0.05, 1e-9);
    EXPECT_NEAR(n->image_angle, angle + (coef - 0.05) * n->angle_free_napr, 1e-9);
    EXPECT_NEAR(n->vspeed(), v + 0.75, 1e-9);
    if (std::fabs(h) > 0.045) {
        EXPECT_NEAR(std::fabs(n->hspeed()), std::fabs(h) - 0.025, 1e-9);
    }
    double last_y = n->y;
    int frames = 0;
    while (testing::lives(g, id) && frames++ < 400) {
        EXPECT_LE(n->vspeed(), 16 + 0.75);
        EXPECT_GE(n->angle_free_coef, -0.05);
        last_y = n->y;
        p.s.t.step();
    }
    EXPECT_FALSE(testing::lives(g, id));
    EXPECT_GT(last_y, 750 - 17);
    EXPECT_EQ(p.bounces(), 0) << "it is not tested against the strip again";
    EXPECT_EQ(p.cell(BoarGameCell::propush_orehov), 1);
}

// From the fourteenth catch of a game on a fast level the children cheer too.
TEST(NutGameProps, FastCatchesAreCheered) {
    struct Case {
        double level, caught_before;
        bool cheer;
    };
    for (const Case k : {Case{7, 13, true}, Case{7, 12, false}, Case{6, 20, false}, Case{10, 30, true}}) {
        SCOPED_TRACE(::testing::Message() << "level " << k.level << ", caught " << k.caught_before);
        Pitch p(k.level);
        p.g().create<obj_03_boar>(1200, 555);
        p.set(BoarGameCell::sobrano_orehov, k.caught_before);
        p.set(BoarGameCell::basket_x, kColumns[0]);
        const engine::InstanceId id = p.nut(kColumns[0])->id();
        int cheers = 0, catches = 0;
        while (testing::lives(p.g(), id)) {
            ASSERT_TRUE(p.s.t.step());
            cheers += p.plays(kCheerNut);
            catches += p.catches();
        }
        EXPECT_EQ(catches, 1);
        EXPECT_EQ(cheers, k.cheer ? 1 : 0);
    }
}

// Once the third star is won every nut fades out within 20 frames, and still falls, bounces,
// sounds and raises the misses.
TEST(NutGameProps, AfterTheThirdStarTheNutsFadeButStillFallAndBounce) {
    Pitch p;
    Game& g = p.g();
    p.set(BoarGameCell::basket_x, 0);
    Nut* n = p.nut(kColumns[2]);
    p.s.t.step(60);
    ASSERT_EQ(n->object_status, Nut::oreh_falling);
    const double y = n->y;
    p.set(BoarGameCell::boar_star_count, 3);
    p.set(BoarGameCell::game_status, 10);
    p.s.t.step(19);
    EXPECT_GT(n->image_alpha, 0);
    p.s.t.step();
    EXPECT_EQ(n->image_alpha, 0);
    EXPECT_GT(n->y, y);
    int bounces = 0;
    const engine::InstanceId id = n->id();
    while (testing::lives(g, id)) {
        ASSERT_TRUE(p.s.t.step());
        bounces += p.bounces();
    }
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(p.cell(BoarGameCell::propush_orehov), 1);
}

// --- The stars -------------------------------------------------------------------------------

// Each star finds its slot by the stars earned so far and the game's x, flies there and rests
// at scale 0.6 while the game runs or is won; from the game's end (and in the celebration) the
// resting stars pulse together on the game's phase; once the game is off they shrink and fade
// in 20 frames and go.
TEST(NutGameProps, StarsFlyToTheirSlotsPulseWithTheGameAndVanish) {
    Pitch p;
    Game& g = p.g();
    constexpr double kGameX = 150;
    std::vector<Star*> stars;
    for (int n = 1; n <= 3; ++n) {
        p.set(BoarGameCell::boar_star_count, n);
        stars.push_back(Star::award(g, kGameX));
        EXPECT_EQ(stars.back()->x, 640);
        EXPECT_EQ(stars.back()->y, 228);
        EXPECT_EQ(stars.back()->object_place_x, kGameX + Star::kSlotDx[n - 1]);
        EXPECT_EQ(stars.back()->object_place_y, 70);
        EXPECT_EQ(stars.back()->image_xscale, 0.1);
        EXPECT_EQ(stars.back()->image_alpha, 0.5);
    }
    EXPECT_EQ(stars[0]->object_place_x, 344);
    EXPECT_EQ(stars[2]->object_place_x, 706);
    // Running, then won: they fly to their slots (moving with the ground) and rest unpulsed.
    p.s.ev().set(EventRow::train, TrainCell::scroll_speed, 1);
    p.s.t.step(60);
    p.set(BoarGameCell::game_status, 10);
    p.s.t.step(60);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(stars[n]->object_status, Star::star_in_slot);
        EXPECT_NEAR(stars[n]->x, kGameX + Star::kSlotDx[n] - 60, 1e-9);
        EXPECT_EQ(stars[n]->y, 70);
        EXPECT_NEAR(stars[n]->image_xscale, 0.6, 1e-9);
    }
    // The game ends: the phase (the game's) drives one pulse for all three.
    p.set(BoarGameCell::game_status, 2);
    double scale_min = 1, scale_max = 0;
    for (int f = 1; f <= 60; ++f) {
        const double phase = 0.25 * f;
        p.set(BoarGameCell::boar_star_phase, phase);
        p.s.t.step();
        for (Star* s : stars) EXPECT_EQ(s->image_xscale, stars[0]->image_xscale);
        EXPECT_EQ(stars[0]->image_yscale, stars[0]->image_xscale);
        scale_min = std::min(scale_min, stars[0]->image_xscale);
        scale_max = std::max(scale_max, stars[0]->image_xscale);
    }
    EXPECT_LT(scale_min, 0.6 - 0.06);
    EXPECT_GT(scale_max, 0.6 + 0.06);
    EXPECT_EQ(p.cell(BoarGameCell::boar_star_phase), 0.25 * 60) << "the stars never write the phase";
    // Off: they vanish together in 20 frames and go in the next.
    p.set(BoarGameCell::game_status, game_off);
    p.s.t.step();
    for (Star* s : stars) EXPECT_EQ(s->object_status, Star::star_vanish);
    p.s.t.step(19);
    for (Star* s : stars) {
        EXPECT_EQ(s->image_xscale, 0);
        EXPECT_EQ(s->image_alpha, 0);
        EXPECT_EQ(s->object_status, Star::star_done);
    }
    p.s.t.step();
    EXPECT_EQ(g.count<Star>(), 0);
}

// A star still on its way when the game is off vanishes where it is, drifting on with the
// velocity it had.
TEST(NutGameProps, AStarEndedOnItsWayVanishesAsItDrifts) {
    struct Case {
        const char* name;
        int frames;
        double status;
    };
    for (const Case k : {Case{"appearing", 5, Star::star_appear}, Case{"flying", 32, Star::star_fly}}) {
        SCOPED_TRACE(k.name);
        Pitch p;
        p.set(BoarGameCell::boar_star_count, 2);
        Star* s = Star::award(p.g(), kM);
        p.s.t.step(k.frames);
        ASSERT_EQ(s->object_status, k.status);
        const double hs = s->hspeed(), vs = s->vspeed(), x = s->x, y = s->y;
        p.set(BoarGameCell::game_status, game_off);
        p.s.t.step();
        EXPECT_EQ(s->object_status, Star::star_vanish);
        EXPECT_NEAR(s->hspeed(), hs, 1e-9);
        EXPECT_NEAR(s->vspeed(), vs, 1e-9);
        EXPECT_NEAR(s->x, x + hs, 1e-9);
        EXPECT_NEAR(s->y, y + vs, 1e-9);
        const engine::InstanceId id = s->id();
        p.s.t.step(25);
        EXPECT_FALSE(testing::lives(p.g(), id));
    }
}

}  // namespace
}  // namespace pibbleton
