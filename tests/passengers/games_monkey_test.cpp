// A monkey with the two mini-games in the train room: a small station stands under the train
// with a crocodile and a boar on its platform, and seeded random presses, holds and drags land
// on the crocodile, the racket, the boar (its head, the spot in front of it that accepts its
// invitation), the nut game's columns and stop button, and anywhere over the platform; now and
// then a helpful finger keeps the racket under the ball for a while, or sends the boar to the
// column of the lowest nut, so that stars, dances and confetti come. The arrows drive the train
// away, also in the middle of a game, the back key leaves the room and pause pulses come.
// Whenever the station has gone and the train stands, a new one is put under it. Nothing may
// crash; neither game's status is left on once its pieces are gone (the racket game's racket,
// ball, or crocodile in the trick that brings the racket; the nut game's manager); the two games
// never run at once, and the banner stays away while either runs; at most one racket, one ball
// and one nut game live; the instances and particles stay bounded.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/obj_global_advert.hpp"
#include "engine/numbers.hpp"
#include "engine/random.hpp"
#include "passengers/obj_03_ball.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_boar_game_mngr.hpp"
#include "passengers/obj_03_boar_game_oreh.hpp"
#include "passengers/obj_03_boar_game_star.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_racket.hpp"
#include "passengers/obj_03_racket_star.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"
#include "train_monkey.hpp"

namespace pibbleton {
namespace {

using Croc = obj_03_crocodile;
using Boar = obj_03_boar;
using Mngr = obj_03_boar_game_mngr;
using Nut = obj_03_boar_game_oreh;

// 200,000 frames; the sanitizer build, many times slower per frame, runs a quarter of them.
constexpr long kFrames = testing::kSanitized ? 50000 : 200000;

class GamesMonkey {
public:
    GamesMonkey() {
        t.renderer().set_recording(false);
        t.game().calls().set_enabled(false);
        t.start();
        t.game().room_goto("room_train");
        t.step();
        start_visit();
    }

    // A visit starts with the train coupled and standing, with no route of its own: the
    // stations are the monkey's.
    void start_visit() {
        t.without_route();
        Table& ev = g().glb.GLB_event;
        ev.set(EventRow::train, TrainCell::train_coupled, 1);
        ev.set(EventRow::train, TrainCell::scroll_anchor_target, anchor_cruise);
    }
    // A station under the standing train, with the crocodile and the boar on its platform (not
    // while the game is paused: a paused instance counts for no query).
    void stock() {
        if (!engine::feq(g().glb.GLB_gamepause, 0)) return;
        Table& ev = g().glb.GLB_event;
        const bool stands = std::fabs(ev(EventRow::train, TrainCell::scroll_speed)) < 0.01 &&
                            std::fabs(ev(EventRow::train, TrainCell::train_velocity)) < 0.01;
        if (!g().exists<obj_03_station>() && stands) {
            const double sx = ev(EventRow::train, TrainCell::loco_x) - 800;
            g().create<obj_03_station>(sx, 720);
            ev.set(EventRow::station, StationCell::station_x, sx);
            ++stations;
        }
        if (g().exists<obj_03_station>() && !g().exists<Croc>()) {
            const double sx = ev(EventRow::station, StationCell::station_x);
            g().create<Croc>(sx + monkey.random_range(120, 620), 555);
        }
        if (g().exists<obj_03_station>() && !g().exists<Boar>()) {
            const double sx = ev(EventRow::station, StationCell::station_x);
            g().create<Boar>(sx + monkey.random_range(120, 620), 555);
        }
    }
    Game& g() { return t.game(); }

    testing::TestGame t{{.seed = 13}};
    engine::Random monkey{8181};
    long stations = 0;
};

TEST(GamesMonkey, TheTwoGamesStaySound) {
    GamesMonkey m;
    testing::TestGame& t = m.t;
    engine::Random& monkey = m.monkey;
    testing::TrainRoomMonkey room(t, 700, 20000);
    testing::MonkeyFinger finger;
    long games = 0, stars = 0, driven_mid_game = 0, helpful_frames = 0, stuck = 0, nut_stuck = 0;
    long nut_games = 0, nut_stars = 0, most_stars = 0, banner_shown_in_game = 0;
    int helping = 0;  // frames the helpful finger still follows the ball
    double last_star = 0, last_nut_star = 0;
    for (long f = 0; f < kFrames; ++f) {
        if (room.back_in(finger)) {
            m.start_visit();
            helping = 0;
            continue;
        }
        Game& g = t.game();
        m.stock();
        Table& ev = g.glb.GLB_event;
        const bool racket_on = !engine::feq(ev(EventRow::racket_game, RacketGameCell::racket_game_status), game_off);
        const bool nut_on = !engine::feq(ev(EventRow::boar_game, BoarGameCell::game_status), game_off);
        const Croc* croc = g.first<Croc>();
        const Boar* boar = g.first<Boar>();
        const Mngr* nut_game = g.first<Mngr>();
        const obj_03_racket* racket = g.first<obj_03_racket>();
        const obj_03_ball* ball = g.first<obj_03_ball>();
        if (helping > 0 && racket && ball && finger.held && engine::feq(racket->racket_event, obj_03_racket::kHeld)) {
            // The helpful finger: the racket under the ball.
            --helping;
            ++helpful_frames;
            finger.hold_left = 2;
            finger.x = ball->x + ball->hspeed() - racket->racket_click_x;
            finger.y = 500 - racket->racket_click_y;
            t.move(finger.x, finger.y);
        } else if (finger.free(t) && monkey.irandom_range(0, 4) == 0) {
            helping = 0;
            double x = monkey.random_range(-20, 1300), y = monkey.random_range(-20, 740);
            int hold = monkey.choose({1, 1, 2, 4, 8, 15, 30, 70});
            double dx = monkey.choose({0.0, 0.0, 12.0, -12.0, 25.0, -25.0}), dy = 0;
            // During a nut game the finger mostly sends the boar under the lowest falling nut
            // (any press over the columns moves the boar).
            const Nut* lowest = nullptr;
            g.each<Nut>([&](const Nut& n) {
                if (engine::feq(n.object_status, Nut::oreh_falling) && (!lowest || n.y > lowest->y)) lowest = &n;
            });
            const int where = lowest && monkey.irandom_range(0, 7) > 0 ? -1 : monkey.irandom_range(0, 11);
            if (where < 0) {
                x = lowest->x;
                y = monkey.random_range(100, 600);
                hold = 1;
                dx = 0;
            }
            switch (where) {
                case 0:
                case 1:  // the crocodile's head or body
                    if (croc) {
                        x = croc->x + monkey.random_range(-60, 60);
                        y = croc->y - monkey.random_range(0, 160);
                        dx = 0;
                    }
                    break;
                case 2:
                case 3:  // the racket, dragged about
                    if (racket) {
                        x = racket->x + monkey.random_range(-80, 180);
                        y = racket->y + monkey.random_range(-40, 180);
                        dy = monkey.choose({-15.0, -5.0, 0.0, 5.0, 15.0});
                        if (ball && monkey.irandom_range(0, 3) > 0) {
                            x = racket->x;
                            y = racket->y;
                            helping = monkey.irandom_range(60, 1500);
                            hold = 2;
                            dx = dy = 0;
                        }
                    }
                    break;
                case 4:  // the boar's head, or the spot in front of it
                    if (boar) {
                        const bool front = monkey.irandom_range(0, 1) == 0;
                        const double ahead = boar->image_xscale > 0 ? -86 : 86;
                        x = boar->x + (front ? ahead : 0) + monkey.random_range(-30, 30);
                        y = boar->y - (front ? 80 : 170) + monkey.random_range(-30, 30);
                        dx = 0;
                    }
                    break;
                case 5:
                case 6:  // a column of the nut game
                    if (nut_game) {
                        x = nut_game->x + monkey.random_range(9, 730);
                        y = monkey.random_range(50, 720);
                    }
                    break;
                case 7:  // the stop button, now and then
                    if (nut_game && monkey.irandom_range(0, 9) == 0) {
                        x = nut_game->x + Mngr::kButtonDx + monkey.random_range(-20, 20);
                        y = Mngr::kButtonY + monkey.random_range(-20, 20);
                        dx = 0;
                    }
                    break;
                case 8:  // over the platform
                    x = ev(EventRow::station, StationCell::station_x) + monkey.random_range(-30, 770);
                    y = monkey.random_range(350, 600);
                    break;
                default: break;  // anywhere
            }
            // Not on the pause overlay's exit, which ends the game when held.
            if (x > 1100 && y < 180) x -= 400;
            finger.press(t, x, y, hold, dx, dy);
        }
        // The arrows: now and then the train drives away, in the middle of a game too (less
        // often during a nut game, whose nuts come one every three seconds).
        const int k = monkey.irandom_range(0, 599);
        if (k < 2 && (!nut_on || monkey.irandom_range(0, 9) == 0)) {
            t.key(engine::Key::right);
            driven_mid_game += racket_on || nut_on;
        } else if (k < 3) {
            t.key(engine::Key::left);
        } else if (k == 3 && monkey.irandom_range(0, 49) == 0) {
            t.key(engine::Key::back);
        }
        if (monkey.irandom_range(0, 5000) == 0) t.os_pause();
        ASSERT_TRUE(room.step(f));

        Game& h = t.game();
        if (h.room_name() != "room_train") continue;
        const Table& after = h.glb.GLB_event;
        const bool on = !engine::feq(after(EventRow::racket_game, RacketGameCell::racket_game_status), game_off);
        ASSERT_LE(h.count<obj_03_racket>(), 1) << f;
        ASSERT_LE(h.count<obj_03_ball>(), 1) << f;
        most_stars = std::max<long>(most_stars, h.count<obj_03_racket_star>());
        ASSERT_LE(h.count<obj_03_racket_star>(), 6) << "three of a game, three still fading, frame " << f;
        // The pieces that hold a game: the racket, the ball, or the crocodile whose trick
        // brings the racket.
        bool playing = false;
        h.each<Croc>([&](const Croc& c) { playing |= engine::feq(c.pose, Croc::pose_trick); });
        const bool pieces = h.exists<obj_03_racket>() || h.exists<obj_03_ball>() || playing;
        // (While the game is paused every instance is out of the queries.)
        stuck = on && !pieces && engine::feq(h.glb.GLB_gamepause, 0) ? stuck + 1 : 0;
        ASSERT_EQ(stuck, 0) << "the racket game is on with none of its pieces, frame " << f;
        if (on && !racket_on) ++games;
        // The nut game: on only while its manager is there; never beside a racket game.
        const bool nut_now = !engine::feq(after(EventRow::boar_game, BoarGameCell::game_status), game_off);
        ASSERT_LE(h.count<Mngr>(), 1) << f;
        nut_stuck = nut_now && !h.exists<Mngr>() && engine::feq(h.glb.GLB_gamepause, 0) ? nut_stuck + 1 : 0;
        ASSERT_EQ(nut_stuck, 0) << "the nut game is on without its game, frame " << f;
        ASSERT_FALSE(on && nut_now) << "both games at once, frame " << f;
        if (nut_now && !nut_on) ++nut_games;
        h.each<obj_03_boar_game_star>([&](const obj_03_boar_game_star& s) {
            if (s.id() > last_nut_star) {
                last_nut_star = s.id();
                ++nut_stars;
            }
        });
        h.each<obj_03_racket_star>([&](const obj_03_racket_star& s) {
            if (s.id() > last_star) {
                last_star = s.id();
                ++stars;
            }
        });
        if (((on && racket_on) || (nut_now && nut_on)) && engine::feq(h.glb.GLB_gamepause, 0))
            if (const auto* ad = h.first<obj_global_advert>(); ad && engine::feq(ad->banner_y, 0)) ++banner_shown_in_game;
    }
    // The monkey did play both games, and won stars in both: a racket game in every 10,000
    // frames or more, a nut game in every 40,000 (the two share the platform's time).
    EXPECT_GT(games, kFrames / 10000);
    EXPECT_GT(stars, kFrames / 100000);
    EXPECT_GT(nut_games, kFrames / 40000);
    EXPECT_GT(nut_stars, 0);
    EXPECT_GT(driven_mid_game, 0);
    EXPECT_EQ(banner_shown_in_game, 0) << "the banner stays away while a game runs";
    std::printf("games monkey: %ld frames, %ld visits, %ld stations, %ld racket games, %ld stars (at most %ld at "
                "once), %ld nut games, %ld nut stars, %ld drives away mid-game, %ld frames of a helpful finger, "
                "most instances %ld, most particles %ld\n",
                kFrames, room.visits, m.stations, games, stars, most_stars, nut_games, nut_stars, driven_mid_game,
                helpful_frames, room.most_instances, room.most_particles);
}

}  // namespace
}  // namespace pibbleton
