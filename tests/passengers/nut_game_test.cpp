// The boar's nut game through the real code: three games played with a finger (a won game, a
// lost one at the next level, a stopped one), as a child would play them and again from the
// script of that play under tests/fixtures/; the invitation's ends; the music as the station
// leaves the screen; the two games' exclusion; and the faults of the game's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/obj_global_advert.hpp"
#include "engine/particles.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_boar_game_button.hpp"
#include "passengers/obj_03_boar_game_decor_1.hpp"
#include "passengers/obj_03_boar_game_mngr.hpp"
#include "passengers/obj_03_boar_game_oreh.hpp"
#include "passengers/obj_03_boar_game_star.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_racket.hpp"
#include "ride/obj_03_mngr_event.hpp"

namespace pibbleton {
namespace {

using Boar = obj_03_boar;
using Mngr = obj_03_boar_game_mngr;
using Nut = obj_03_boar_game_oreh;
using Dispenser = obj_03_boar_game_decor_1;
using Button = obj_03_boar_game_button;
using Star = obj_03_boar_game_star;
using C = BoarGameCell;

// Sound assets of the game, as the train room's sound table names them.
constexpr int kMusic = 171;       // the game's music loop
constexpr int kBoarCall = 170;    // the boar's invitation call
constexpr int kStopSound = 159;   // the stop button
constexpr int kLostJingle = 167;  // the loss jingle
constexpr int kStep = 54;         // the shared footstep, the boar's step

constexpr double kM = testing::Stop::kStationX;  // the game stands at the rig's station
const std::string kFixture = std::string(PIBBLETON_FIXTURES_DIR) + "/nutgame/nut_games.script";

double cell(testing::Stop& s, C c) { return s.ev()(EventRow::boar_game, c); }

// What one game showed, frame by frame.
struct GameLog {
    struct NutSeen {
        long frame;
        double dx, y, vert_speed, angle;
    };
    struct StarSeen {
        long frame;
        double caught, slot_dx, x, y;
        double goal_after;
    };
    double level = 0;
    long started = 0, opened = -1, shown = -1, first_nut = -1, ended = -1;
    double dispenser_dx = 0, dispenser_y = 0, button_dx = 0, button_y = 0;
    std::vector<NutSeen> nuts, shower;
    std::vector<StarSeen> stars;
    std::vector<double> statuses;  // game_status as it changed
    int confetti_bursts = 0;
    bool music_at_open = false, music_before_open = false;
    double music_pitch = 0;
    bool music_after_end = true;
    double caught = 0, missed = 0, missed_at_loss = -1;
    bool banner_away = true;
    int stop_sounds = 0, lost_jingles = 0;
    bool stars_pulsed_while_running = false;
    double level_after = 0;
};

// A child's finger on the nut game, and what it sees. Live, it plays: it invites the boar,
// accepts once both calls have sounded, and then presses the band of the column in which the
// lowest nut falls (a game to win), of another column (a game to lose), or, after two catches,
// holds a finger beside the columns and presses the stop button (a game to stop); every press,
// move and release is written down as a script line. Replaying, the script does the pressing.
struct Table3 {
    testing::Stop s;
    Boar* boar = nullptr;
    obj_global_advert* advert = nullptr;
    std::vector<std::string> script;
    std::vector<GameLog> games;
    std::vector<long> boar_calls;
    std::vector<int> shield_held;  // frames the shield held a deeper object's tap off
    std::set<engine::InstanceId> seen_nuts;
    double last_dispenser = 0, last_button = 0, last_status = 0, last_stars = 0;
    bool was_running = false;

    Table3() {
        boar = s.animal<Boar>(500);
        boar->random_true = 1;  // its own life between the games
        advert = s.game().create<obj_global_advert>(0, 0);
        s.t.step();
    }
    Game& g() { return s.game(); }
    long next() { return s.t.frame() + 1; }
    void line(const char* what, double x = -1, double y = -1) {
        char buf[96];
        if (x < 0) std::snprintf(buf, sizeof buf, "%ld %s", next(), what);
        else std::snprintf(buf, sizeof buf, "%ld %s %.0f %.0f", next(), what, x, y);
        script.push_back(buf);
    }
    void press(double x, double y) {
        x = std::round(x), y = std::round(y);
        line("press", x, y);
        s.t.press(x, y);
    }
    void move(double x, double y) {
        line("move", x, y);
        s.t.move(x, y);
    }
    void release() {
        line("release");
        s.t.release();
    }
    void tap(double x, double y) {
        press(x, y);
        step();
        release();
        step();
    }
    bool faces_left() const { return boar->image_xscale > 0; }

    void step() {
        const auto* me = g().first<obj_03_mngr_event>();
        const int conf_before = g().particles().count(static_cast<int>(me->part_sys_racket));
        s.t.step();
        observe(g().particles().count(static_cast<int>(me->part_sys_racket)) - conf_before);
    }

    void observe(int new_confetti) {
        Game& gm = g();
        const long f = s.t.frame();
        if (s.t.plays(kBoarCall) > 0) boar_calls.push_back(f);
        const Mngr* m = gm.first<Mngr>();
        if (m && !was_running) {
            games.push_back({});
            games.back().level = cell(s, C::game_speed);
            games.back().started = f;
            if (const Dispenser* d = gm.first<Dispenser>()) {
                games.back().dispenser_dx = d->x - m->x;
                games.back().dispenser_y = d->y;
            }
            if (const Button* b = gm.first<Button>()) {
                games.back().button_dx = b->x - m->x;
                games.back().button_y = b->y;
            }
            last_stars = 0;
        }
        if (games.empty()) return;
        GameLog& gl = games.back();
        const bool running = m != nullptr;
        const double status = cell(s, C::game_status);
        if (running || was_running) {
            if (gl.statuses.empty() || status != last_status) gl.statuses.push_back(status);
            last_status = status;
            const double disp = cell(s, C::dispenser_state), button = cell(s, C::stop_button_state);
            const bool music = gm.audio().is_asset_playing(kMusic);
            if (disp == 2 && last_dispenser == 1) {
                gl.opened = f;
                gl.music_at_open = music;
                gl.music_pitch = gm.audio().asset_pitch(kMusic);
            }
            if (gl.opened < 0 && music) gl.music_before_open = true;
            if (button == 2 && last_button == 1) gl.shown = f;
            last_dispenser = disp, last_button = button;
            gm.each<Nut>([&](Nut& n) {
                if (!seen_nuts.insert(n.id()).second) return;
                const GameLog::NutSeen seen{f, n.x - (m ? m->x : 0), n.y, n.vert_speed, n.image_angle};
                (n.vert_speed == Mngr::kShowerSpeed ? gl.shower : gl.nuts).push_back(seen);
                if (gl.first_nut < 0) gl.first_nut = f;
            });
            const double stars = cell(s, C::boar_star_count);
            if (stars != last_stars && m) {
                const Star* st = gm.nth<Star>(gm.count<Star>() - 1);
                gl.stars.push_back({f, cell(s, C::sobrano_orehov), st->object_place_x - m->x, st->x, st->y,
                                    cell(s, C::boar_star_goal)});
            }
            last_stars = stars;
            if (new_confetti >= Mngr::kConfetti) ++gl.confetti_bursts;
            if ((status == game_running || status == game_won) && cell(s, C::boar_star_phase) != 0)
                gl.stars_pulsed_while_running = true;
            gl.caught = cell(s, C::sobrano_orehov);
            gl.missed = cell(s, C::propush_orehov);
            if (boar->pose == Boar::pose_play_lost && gl.missed_at_loss < 0) gl.missed_at_loss = gl.missed;
            if (running && advert->banner_y == 0 && f > gl.started) gl.banner_away = false;
            gl.stop_sounds += static_cast<int>(s.t.plays(kStopSound));
            gl.lost_jingles += static_cast<int>(s.t.plays(kLostJingle));
        }
        if (!running && was_running) {
            gl.ended = f;
            gl.music_after_end = gm.audio().is_asset_playing(kMusic);
            gl.level_after = cell(s, C::game_speed);
        }
        was_running = running;
    }

    // Steps until the boar stands on the platform with no game on, ready to be invited.
    void wait_for_the_boar() {
        for (int f = 0; f < 2000; ++f) {
            if ((boar->pose == pose_stay || boar->pose == pose_walk) && !g().exists<Mngr>() &&
                cell(s, C::game_status) == game_off)
                return;
            step();
        }
        ADD_FAILURE() << "the boar never came back";
    }

    // The band whose column the lowest falling nut is over, from 0; -1 for none.
    int nut_column() {
        const Nut* low = nullptr;
        g().each<Nut>([&](Nut& n) {
            if (n.object_status < Nut::oreh_bounced && n.vert_speed != Mngr::kShowerSpeed && (!low || n.y > low->y))
                low = &n;
        });
        if (!low) return -1;
        const double m = g().first<Mngr>()->x;
        for (int c = 0; c < 4; ++c)
            if (std::abs(low->x - m - Mngr::kColumnDx[c]) < 1) return c;
        return -1;
    }
    double target_of(int band) const {
        const Boar::Band& b = Boar::kBands[band];
        return kM + (faces_left() ? b.target_facing_left : b.target_facing_right);
    }
    // Sends the boar to the band, with a press in its middle, unless it goes there already.
    // False if it does already.
    bool send(int band) {
        if (cell(s, C::boar_target_x) == target_of(band) &&
            (boar->pose != Boar::pose_play_stay || boar->x == target_of(band)))
            return false;
        const Boar::Band& b = Boar::kBands[band];
        tap(kM + (b.left + b.right) / 2, 600);
        return true;
    }

    enum class Aim { win, lose, stop };
    void play_live(Aim aim) {
        wait_for_the_boar();
        tap(boar->x, boar->y - 170);  // the head
        for (int f = 0; f < 260; ++f) step();
        tap(boar->x + (faces_left() ? -86 : 86), boar->y - 80);  // the spot in front
        EXPECT_TRUE(g().exists<Mngr>());
        bool stopped = false;
        for (int f = 0; f < 12000 && g().exists<Mngr>(); ++f) {
            const int col = nut_column();
            if (aim == Aim::stop && !stopped && cell(s, C::sobrano_orehov) >= 2 && boar->pose == Boar::pose_play_stay) {
                hold_beside_the_columns();
                tap(kM + Mngr::kButtonDx, Mngr::kButtonY);
                stopped = true;
                continue;
            }
            if (col >= 0 && (boar->pose == Boar::pose_play_stay || boar->pose == Boar::pose_play_move ||
                             boar->pose == Boar::pose_play_oreh) &&
                send(aim == Aim::lose ? (col + 2) % 4 : col))
                continue;
            step();
        }
        EXPECT_FALSE(g().exists<Mngr>());
    }

    // A finger held over the game's area beside the columns: the dispenser takes the taps that
    // an object behind it offers (at depth 450) through the whole hold.
    void hold_beside_the_columns() {
        press(kM - 20, 600);
        for (int f = 0; f < 12; ++f) {
            whrite_touch(g(), 450, 77, 4242);
            step();
            const TapArbiter& a = s.arbiter();
            shield_held.push_back(a.touch_id == g().first<Dispenser>()->id() &&
                                  a.touch_event == Dispenser::touch_game_shield);
            move(kM - 20 + (f % 2), 600 + (f % 2));
        }
        release();
        step();
    }

    // The script's input through the same game; the shield's hold is found by its press.
    void replay(const std::string& file) {
        std::string error;
        ASSERT_TRUE(s.t.play_script(file, error)) << error;
        std::ifstream in(file);
        long last = 0;
        std::vector<long> held_press;
        for (std::string l; std::getline(in, l);) {
            long fr = 0;
            double x = 0, y = 0;
            char what[16] = {};
            if (std::sscanf(l.c_str(), "%ld %15s %lf %lf", &fr, what, &x, &y) >= 2) {
                last = fr;
                if (std::string(what) == "press" && x == kM - 20) held_press.push_back(fr);
            }
        }
        while (s.t.frame() < last + kTail) {
            const long f = next();
            const bool in_hold = std::any_of(held_press.begin(), held_press.end(),
                                             [&](long p) { return f >= p && f < p + 12; });
            if (in_hold) whrite_touch(g(), 450, 77, 4242);
            step();
            if (in_hold) {
                const TapArbiter& a = s.arbiter();
                const Dispenser* d = g().first<Dispenser>();
                shield_held.push_back(d && a.touch_id == d->id() && a.touch_event == Dispenser::touch_game_shield);
            }
        }
    }
    static constexpr long kTail = 300;  // frames after the last input
    void finish_live() {
        const long last = s.t.frame();
        while (s.t.frame() < last + kTail) step();
    }
};

// Everything the three games must show, live or replayed.
void check_three_games(Table3& t) {
    ASSERT_EQ(t.games.size(), 3u);
    std::set<double> columns;
    // The invitation: the boar calls at frames 72 and 160 of it, 108 and 240 frames in.
    ASSERT_GE(t.boar_calls.size(), 6u);
    EXPECT_EQ(t.boar_calls[1] - t.boar_calls[0], 132);
    for (std::size_t k = 0; k < t.games.size(); ++k) {
        SCOPED_TRACE("game " + std::to_string(k + 1));
        const GameLog& gl = t.games[k];
        const double level = gl.level;
        EXPECT_EQ(level, k == 0 ? 3 : 4) << "a won game raises the level; a lost one does not";
        // The furniture over the station's platform.
        EXPECT_EQ(gl.dispenser_dx, 373);
        EXPECT_EQ(gl.dispenser_y, 22);
        EXPECT_EQ(gl.button_dx, -5);
        EXPECT_EQ(gl.button_y, 260);
        // The dispenser opens in 195 frames and starts the music; the button grows in over 20
        // frames after that and is shown in the 21st; then the first nut comes at once.
        EXPECT_EQ(gl.opened - gl.started, 195);
        EXPECT_TRUE(gl.music_at_open);
        EXPECT_FALSE(gl.music_before_open);
        EXPECT_NEAR(gl.music_pitch, 0.86 + level / 50, 1e-9);
        EXPECT_EQ(gl.shown - gl.opened, 21);
        EXPECT_EQ(gl.first_nut, gl.shown + 1) << "the manager sees the shown button in its next update";
        // Nuts in the four columns at the top, at the level's pace and speed.
        ASSERT_GE(gl.nuts.size(), 2u);
        for (std::size_t n = 0; n < gl.nuts.size(); ++n) {
            const GameLog::NutSeen& nut = gl.nuts[n];
            columns.insert(nut.dx);
            EXPECT_TRUE(nut.dx == 102 || nut.dx == 283 || nut.dx == 465 || nut.dx == 646) << nut.dx;
            EXPECT_EQ(nut.y, 62);
            EXPECT_EQ(nut.vert_speed, 2 + level);
            EXPECT_EQ(nut.angle, 0);
            if (n > 0) {
                EXPECT_EQ(nut.frame - gl.nuts[n - 1].frame, Mngr::pace(level) + 1);
            }
        }
        EXPECT_TRUE(gl.banner_away) << "the banner stays away while the game runs";
        EXPECT_FALSE(gl.stars_pulsed_while_running) << "no pulse while the game runs or is just won";
        EXPECT_FALSE(gl.music_after_end) << "the music stops with the game";
        ASSERT_FALSE(gl.statuses.empty());
        EXPECT_EQ(gl.statuses.front(), game_running);
        EXPECT_EQ(gl.statuses.back(), game_off);
    }
    EXPECT_EQ(columns.size(), 4u) << "nuts in all four columns";
    EXPECT_EQ(Mngr::pace(3) + 1, 184);
    EXPECT_EQ(Mngr::pace(4) + 1, 139);

    // 1. Won: every nut caught, stars at 5, 12 and 25 flying to their slots above the gaps, the
    // dance's two confetti bursts, then the end; the next game is one level up.
    const GameLog& won = t.games[0];
    EXPECT_EQ(won.caught, 25);
    EXPECT_EQ(won.missed, 0);
    ASSERT_EQ(won.stars.size(), 3u);
    const double goals_after[3] = {12, 25, 25};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(won.stars[k].caught, k == 0 ? 5 : k == 1 ? 12 : 25);
        EXPECT_EQ(won.stars[k].slot_dx, Mngr::kSlotDx[k]);
        EXPECT_EQ(won.stars[k].x, 640);
        EXPECT_NEAR(won.stars[k].y, 228, 2) << "made at (640, 228), seen after its first frame";
        EXPECT_EQ(won.stars[k].goal_after, goals_after[k]);
    }
    EXPECT_EQ(won.nuts.size(), 25u) << "no nut after the third star";
    EXPECT_EQ(won.confetti_bursts, 2);
    EXPECT_EQ(won.statuses, (std::vector<double>{game_running, game_won, game_confetti, game_celebrating, game_confetti,
                                                 game_celebrating, game_ending, game_off}));
    EXPECT_EQ(won.level_after, 4);
    EXPECT_EQ(won.stop_sounds, 0);
    EXPECT_TRUE(won.shower.empty());

    // 2. Lost: five misses, the boar's loss with its jingle and a shower of nuts that counts
    // nothing; no column nut after the fifth miss; the level stays.
    const GameLog& lost = t.games[1];
    EXPECT_EQ(lost.caught, 0);
    EXPECT_EQ(lost.missed_at_loss, 5) << "the fifth miss starts the loss";
    EXPECT_GE(lost.missed, 5) << "shower nuts that land after the shower count, and no longer matter";
    EXPECT_EQ(lost.nuts.size(), 5u) << "no nut after the fifth miss";
    EXPECT_TRUE(lost.stars.empty());
    EXPECT_EQ(lost.lost_jingles, 1);
    ASSERT_GE(lost.shower.size(), 30u);
    for (std::size_t n = 0; n < lost.shower.size(); ++n) {
        EXPECT_GE(lost.shower[n].dx, 102);
        EXPECT_LE(lost.shower[n].dx, 646);
        EXPECT_EQ(lost.shower[n].dx, std::round(lost.shower[n].dx));
        EXPECT_EQ(lost.shower[n].y, 62);
        if (n > 0) {
            EXPECT_EQ(lost.shower[n].frame - lost.shower[n - 1].frame, 5);
        }
    }
    EXPECT_EQ(lost.statuses, (std::vector<double>{game_running, game_ending, game_off}));
    EXPECT_EQ(lost.level_after, 4);

    // 3. Stopped after two catches: the button's sound, the end, the level unchanged; the
    // finger held beside the columns kept every frame's tap of the object behind away.
    const GameLog& stopped = t.games[2];
    EXPECT_EQ(stopped.caught, 2);
    EXPECT_EQ(stopped.stop_sounds, 1);
    EXPECT_EQ(stopped.statuses, (std::vector<double>{game_running, game_ending, game_off}));
    EXPECT_EQ(stopped.level_after, 4);
    ASSERT_EQ(t.shield_held.size(), 12u);
    for (int held : t.shield_held) EXPECT_TRUE(held);
}

TEST(NutGame, ThreeGamesPlayedWithAFinger) {
    Table3 t;
    t.play_live(Table3::Aim::win);
    t.play_live(Table3::Aim::lose);
    t.play_live(Table3::Aim::stop);
    t.finish_live();
    check_three_games(t);
    // The committed script is this play, unless the game has changed under it: then
    // PIBBLETON_WRITE_FIXTURES=1 writes the play afresh as the replay's script.
    std::vector<std::string> committed;
    std::ifstream in(kFixture);
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') committed.push_back(l);
    EXPECT_EQ(committed, t.script) << "the play differs from " << kFixture;
    if (std::getenv("PIBBLETON_WRITE_FIXTURES")) {
        std::ofstream out(kFixture);
        out << "# Three nut games in the passengers' test rig (seed 3, a boar at x 500 on the platform of\n"
               "# a station at x 200): won at level 3, lost at level 4, stopped after two catches.\n"
               "# Written by NutGame.ThreeGamesPlayedWithAFinger, replayed by NutGame.ThreeGamesReplayedFromTheirScript.\n";
        for (const std::string& l : t.script) out << l << '\n';
    }
}

TEST(NutGame, ThreeGamesReplayedFromTheirScript) {
    Table3 t;
    t.replay(kFixture);
    check_three_games(t);
}

// A boar facing left at x 500 on the rig's platform, and the child's taps on it.
struct Field {
    testing::Stop s;
    Boar* boar = nullptr;
    engine::InstanceId boar_id = 0;
    Field() {
        boar = s.animal<Boar>(500);
        boar_id = boar->id();
    }
    Game& g() { return s.game(); }
    // A tap, and the frame in which the boar takes it up.
    void tap(double x, double y) {
        s.tap(x, y);
        s.t.step();
    }
    void invite() { tap(boar->x, boar->y - 170); }
    void accept() { tap(boar->x - 86, boar->y - 80); }
    // Invited, accepted, and on until the stop button is shown.
    void start_and_open() {
        invite();
        accept();
        ASSERT_TRUE(g().exists<Mngr>());
        for (int f = 0; f < 400 && cell(s, C::stop_button_state) != 2; ++f) s.t.step();
        ASSERT_EQ(cell(s, C::stop_button_state), 2);
    }
    // Steps until the test holds or the frames run out; the frames stepped.
    template <class F>
    int until(F done, int frames) {
        int f = 0;
        while (!done() && f < frames) {
            s.t.step();
            ++f;
        }
        return f;
    }
    // The third star, as the manager awards it when the 25th nut is counted.
    void third_star() {
        s.ev().set(EventRow::boar_game, C::boar_star_count, 2);
        s.ev().set(EventRow::boar_game, C::boar_star_goal, 25);
        s.ev().set(EventRow::boar_game, C::sobrano_orehov, 25);
    }
};

// The invitation: nobody answers and it runs out; a tap on the boar declines it; an acceptance
// in the very frame in which it runs out still starts the game; inviting needs the train at
// the station, accepting does not.
TEST(NutGame, TheInvitationsEnds) {
    {
        SCOPED_TRACE("unanswered");
        Field f;
        f.invite();
        ASSERT_EQ(f.boar->pose, Boar::pose_play_start);
        EXPECT_EQ(f.boar->skeleton_animation_get(0), "anim_play_start");
        int calls = 0;
        const int frames = f.until(
            [&] {
                calls += static_cast<int>(f.s.t.plays(kBoarCall));
                return f.boar->pose != Boar::pose_play_start;
            },
            1000);
        EXPECT_EQ(f.boar->pose, Boar::pose_reset);
        EXPECT_EQ(calls, 2) << "the boar calls at frames 72 and 160";
        EXPECT_NEAR(frames, 340 / 4 * 6, 6);
        f.s.t.step();
        EXPECT_EQ(f.boar->pose, pose_stay);
        EXPECT_FALSE(f.g().exists<Mngr>());
    }
    {
        SCOPED_TRACE("declined");
        Field f;
        f.invite();
        f.s.t.step(30);
        f.tap(f.boar->x, f.boar->y - 50);  // its body
        EXPECT_EQ(f.boar->pose, Boar::pose_play_close);
        EXPECT_EQ(cell(f.s, C::game_status), game_off);
        EXPECT_FALSE(f.g().exists<Mngr>());
        f.until([&] { return f.boar->pose == pose_stay; }, 100);
        EXPECT_EQ(f.boar->pose, pose_stay);
        EXPECT_EQ(cell(f.s, C::game_status), game_off);
    }
    {
        SCOPED_TRACE("accepted as it runs out");
        Field f;
        f.invite();
        // The frame before the tick that takes the counter to 340: the press is offered in it
        // and taken in the frame of the tick.
        f.until([&] { return f.boar->frame() == 336 && f.boar->anim_step == 1; }, 1000);
        ASSERT_EQ(f.boar->frame(), 336);
        f.s.tap(f.boar->x - 86, f.boar->y - 80);
        EXPECT_EQ(f.boar->pose, Boar::pose_play_start);
        f.s.t.step();
        EXPECT_EQ(f.boar->frame(), 0) << "the tick came, and the acceptance with it";
        EXPECT_EQ(f.boar->pose, Boar::pose_play_stay);
        EXPECT_TRUE(f.g().exists<Mngr>());
        EXPECT_EQ(cell(f.s, C::game_status), game_running);
    }
    {
        SCOPED_TRACE("the train away");
        Field f;
        // The train rolling: the station no longer has it standing at the platform.
        auto train_rolls = [&](double v) {
            f.s.ev().set(EventRow::train, TrainCell::train_velocity, v);
            f.s.t.step();
        };
        train_rolls(5);
        ASSERT_EQ(f.s.ev()(EventRow::station, StationCell::train_at_station), 0);
        f.invite();
        EXPECT_EQ(f.boar->pose, pose_stay) << "no invitation without the train";
        train_rolls(0);
        f.invite();
        ASSERT_EQ(f.boar->pose, Boar::pose_play_start);
        train_rolls(5);
        f.accept();
        EXPECT_TRUE(f.g().exists<Mngr>()) << "accepting needs no train";
    }
}

// In the game: a press on a band sends the boar to its column, a level-sized step a frame,
// playing its walk backwards when the column lies behind it, and it snaps onto the target
// with a step's sound; a slide into another band turns it there, a purely sideways one does
// not; a press on the stop button where it reaches into band 1 stops the game and still
// moves the target.
TEST(NutGame, TheBoarWalksToTheColumnsAndStops) {
    Field f;
    f.start_and_open();
    Boar& b = *f.boar;
    EXPECT_EQ(cell(f.s, C::basket_x), 500 - 75);
    // Band 4, behind the boar that faces left: backwards, 16 px a frame at level 3.
    f.tap(kM + 640, 600);
    ASSERT_EQ(b.pose, Boar::pose_play_move);
    EXPECT_EQ(cell(f.s, C::boar_target_x), kM + 710);
    EXPECT_EQ(b.x, 516);
    EXPECT_EQ(cell(f.s, C::basket_x), 516 - 75);
    const double counter = b.image_index;
    int steps = 0, frames = 1;
    bool backwards = false;
    while (b.pose == Boar::pose_play_move && frames < 100) {
        const double before = b.x;
        f.s.t.step();
        ++frames;
        steps += static_cast<int>(f.s.t.plays(kStep));
        if (b.pose == Boar::pose_play_move) {
            EXPECT_EQ(b.x - before, 16);
        }
        if (b.image_index != counter && !backwards) {
            EXPECT_EQ(b.frame(), engine::round_even(b.skeleton_wrap(counter - 4))) << "the walk plays backwards";
            backwards = true;
        }
    }
    EXPECT_TRUE(backwards);
    EXPECT_EQ(b.x, kM + 710) << "snapped onto the target";
    EXPECT_EQ(b.pose, Boar::pose_play_stay);
    EXPECT_EQ(frames, 26) << "410 px: 25 steps of 16 px, then the snap";
    EXPECT_EQ(steps, 1) << "the step as it arrives";
    EXPECT_EQ(cell(f.s, C::basket_x), kM + 710 - 75);
    // A slide: sideways only is not examined, into band 2 with both coordinates moving is.
    f.s.t.press(kM + 700, 600);
    f.s.t.step(3);
    f.s.t.move(kM + 300, 600);
    f.s.t.step(2);
    EXPECT_EQ(cell(f.s, C::boar_target_x), kM + 710);
    f.s.t.move(kM + 290, 610);
    f.s.t.step(2);
    EXPECT_EQ(cell(f.s, C::boar_target_x), kM + 350);
    EXPECT_EQ(b.latest_button_region, 2);
    EXPECT_EQ(b.pose, Boar::pose_play_move);
    f.s.t.release();
    // A nut in the basket on the way: counted, and the walk ends where the boar caught it.
    f.s.t.step(3);
    f.s.ev().set(EventRow::boar_game, C::oreh_caught, 1);
    f.s.t.step();
    EXPECT_EQ(b.pose, Boar::pose_play_oreh);
    EXPECT_EQ(cell(f.s, C::oreh_caught), 0);
    EXPECT_EQ(cell(f.s, C::sobrano_orehov), 1);
    const double caught_at = b.x;
    f.until([&] { return b.pose != Boar::pose_play_oreh; }, 100);
    EXPECT_EQ(b.pose, Boar::pose_play_stay);
    EXPECT_EQ(b.x, caught_at);
    EXPECT_NE(b.x, kM + 350);
    // The next press on a column sends it on.
    f.tap(kM + 280, 600);
    EXPECT_EQ(b.pose, Boar::pose_play_move);
    f.until([&] { return b.pose == Boar::pose_play_stay; }, 100);
    EXPECT_EQ(b.x, kM + 350);
    // The stop button reaching into band 1: both offered, the stop stays with the arbiter.
    f.s.t.press(kM + 12, Mngr::kButtonY);
    f.s.t.step();
    EXPECT_EQ(f.s.t.plays(kStopSound), 1u);
    EXPECT_EQ(f.s.arbiter().touch_event, Boar::touch_play_close);
    EXPECT_EQ(cell(f.s, C::boar_target_x), kM + 170) << "the target moved all the same";
    f.s.t.release();
    f.s.t.step();
    EXPECT_EQ(b.pose, Boar::pose_play_close);
    EXPECT_EQ(cell(f.s, C::game_status), game_ending);
}

// Neither game starts while the other runs: a running nut game keeps the crocodile's game
// and the boar's seat away; a running racket game keeps the boar's invitation away, and an
// invitation made before it ends unanswered.
TEST(NutGame, TheTwoGamesExcludeEachOther) {
    {
        SCOPED_TRACE("the nut game runs");
        Field f;
        auto* croc = f.s.animal<obj_03_crocodile>(950);
        f.start_and_open();
        f.tap(950, 555 - 130);  // the crocodile's head
        EXPECT_NE(croc->pose, obj_03_crocodile::pose_trick);
        EXPECT_EQ(f.s.ev()(EventRow::racket_game, RacketGameCell::racket_game_status), game_off);
        EXPECT_EQ(f.g().count<obj_03_racket>(), 0);
    }
    {
        SCOPED_TRACE("the racket game runs");
        Field f;
        f.s.animal<obj_03_crocodile>(950);
        f.tap(950, 555 - 130);
        ASSERT_EQ(f.s.ev()(EventRow::racket_game, RacketGameCell::racket_game_status), game_running);
        f.invite();
        EXPECT_EQ(f.boar->pose, pose_stay) << "no invitation";
        f.tap(f.boar->x, f.boar->y - 50);
        EXPECT_EQ(f.boar->pose, pose_stay) << "no seat either";
        EXPECT_EQ(f.s.seats(EventRow::wagon_1), seats_free);
        EXPECT_EQ(f.s.seats(EventRow::wagon_2), seats_free);
    }
    {
        SCOPED_TRACE("the racket game starts during the invitation");
        Field f;
        f.s.animal<obj_03_crocodile>(950);
        f.invite();
        ASSERT_EQ(f.boar->pose, Boar::pose_play_start);
        f.tap(950, 555 - 130);
        ASSERT_EQ(f.s.ev()(EventRow::racket_game, RacketGameCell::racket_game_status), game_running);
        f.accept();
        EXPECT_FALSE(f.g().exists<Mngr>()) << "the invitation is no longer answered";
        EXPECT_EQ(cell(f.s, C::game_status), game_off);
        f.until([&] { return f.boar->pose != Boar::pose_play_start; }, 1000);
        EXPECT_EQ(f.boar->pose, Boar::pose_reset) << "it runs out";
    }
}

// The boar's dance and its sulk wrote the game's status at fixed frames whatever had become
// of the game. When the game had already ended (its station gone by), the late confetti or
// ending stuck for the visit: the banner away and neither game able to start. Now the boar
// moves the status on only while the game's manager is there.
TEST(NutGame, TheBoarMovesTheStatusOnOnlyWhileTheGameIsThere) {
    struct Case {
        const char* name;
        bool win;
    };
    for (const Case k : {Case{"the dance", true}, Case{"the sulk", false}}) {
        SCOPED_TRACE(k.name);
        Field f;
        f.start_and_open();
        if (k.win) f.third_star();
        else f.s.ev().set(EventRow::boar_game, C::propush_orehov, 5);
        const double pose = k.win ? Boar::pose_play_win : Boar::pose_play_lost;
        f.until([&] { return f.boar->pose == pose; }, 5);
        ASSERT_EQ(f.boar->pose, pose);
        // The game ends under the boar: its manager has gone by.
        f.g().first<Mngr>()->x = -900;
        f.s.t.step();
        ASSERT_FALSE(f.g().exists<Mngr>());
        ASSERT_EQ(cell(f.s, C::game_status), game_off);
        for (int n = 0; n < 400 && f.boar->pose != pose_stay; ++n) {
            f.s.t.step();
            ASSERT_EQ(cell(f.s, C::game_status), game_off) << "frame " << f.boar->frame();
        }
        EXPECT_EQ(f.boar->pose, pose_stay);
        f.invite();
        EXPECT_EQ(f.boar->pose, Boar::pose_play_start) << "a new game may start";
    }
}

// A press on the stop button while the boar walked after the third star stopped it, and the
// won game stayed won for the visit (the dance comes only from standing). The stop is now
// offered only while the game runs: the boar walks on, dances, and the game ends one level up.
TEST(NutGame, NoStopOnceTheGameIsWon) {
    Field f;
    f.start_and_open();
    f.tap(kM + 640, 600);
    ASSERT_EQ(f.boar->pose, Boar::pose_play_move);
    f.third_star();
    f.s.t.step();
    ASSERT_EQ(cell(f.s, C::game_status), game_won);
    f.s.t.press(kM + Mngr::kButtonDx, Mngr::kButtonY);
    f.s.t.step();
    EXPECT_EQ(f.s.t.plays(kStopSound), 0u);
    f.s.t.release();
    f.s.t.step();
    EXPECT_EQ(f.boar->pose, Boar::pose_play_move);
    f.until([&] { return !f.g().exists<Mngr>(); }, 1000);
    EXPECT_EQ(cell(f.s, C::game_status), game_off);
    EXPECT_EQ(cell(f.s, C::game_speed), 4);
}

// The music: started as the dispenser opens, re-applied when the music volume changes, ducked
// as the station leaves the screen to the left (silent from M -520 on) and stopped when the
// game ends at M -810, with the furniture gone.
TEST(NutGame, TheMusicFollowsTheVolumeAndTheStation) {
    Field f;
    f.start_and_open();
    Game& g = f.g();
    ASSERT_TRUE(g.audio().is_asset_playing(kMusic));
    f.s.t.step(120);  // the music's rise is over
    EXPECT_NEAR(g.audio().asset_gain(kMusic), 0.65 * g.glb.GLB_gmusicvolume, 1e-6);
    g.glb.GLB_gmusicvolume = 0.5;
    f.s.t.step();
    EXPECT_EQ(cell(f.s, C::game_music_volume), 0.5);
    EXPECT_NEAR(g.audio().asset_gain(kMusic), 0.65 * 0.5, 1e-6);
    // The train drives on: the ground and the game move by 4 px a frame.
    bool ducked = false, silent = false;
    for (int n = 0; n < 400 && g.exists<Mngr>(); ++n) {
        f.s.ev().set(EventRow::train, TrainCell::scroll_speed, 8);
        f.s.t.step();
        const Mngr* m = g.first<Mngr>();
        if (!m) break;
        if (m->x < 0) {
            const double want = (0.65 - std::min(std::abs(m->x) / 800, 0.65)) * 0.5;
            EXPECT_NEAR(g.audio().asset_gain(kMusic), want, 1e-6) << "M " << m->x;
            ducked = true;
            if (m->x <= -520) silent = true;
        }
        EXPECT_EQ(cell(f.s, C::game_status), game_running);
    }
    EXPECT_TRUE(ducked);
    EXPECT_TRUE(silent);
    EXPECT_FALSE(g.exists<Mngr>());
    EXPECT_EQ(cell(f.s, C::game_status), game_off);
    EXPECT_FALSE(g.audio().is_asset_playing(kMusic));
    EXPECT_EQ(g.count<Dispenser>(), 0);
    EXPECT_EQ(g.count<Button>(), 0);
}

}  // namespace
}  // namespace pibbleton
