// The crocodile's racket game as a child plays it on the train ride, kept as a script
// (tests/fixtures/train/racket_game.script, seed 5) and replayed through the command line: from
// the dump of every frame, the start, the racket, the serve, every hit, the two stars and their
// flights, the confetti, the loss of the ball and the banner.
//
// The script is what a finger that follows the ball plays. RacketChild plays the game in the
// test's own game and writes each of its presses, moves and releases as a script line; the
// first test checks that the committed script is still what it plays (set
// PIBBLETON_RECORD_DIR to a folder to have it written there, when the game has changed).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/obj_global_advert.hpp"
#include "dump_reader.hpp"
#include "engine/assets.hpp"
#include "engine/headless/script.hpp"
#include "engine/numbers.hpp"
#include "engine/sdl/sdl_placeholder.hpp"
#include "passengers/obj_03_ball.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_racket.hpp"
#include "passengers/obj_03_racket_star.hpp"
#include "shared/event_table.hpp"
#include "png_shot.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

using Croc = obj_03_crocodile;
using Star = obj_03_racket_star;

constexpr std::uint64_t kSeed = 5;
constexpr long kAfterGame = 200;  // frames the script runs on after its last line: the stars go
constexpr long kShot = 3830;      // the picture: both stars in their slots, the ball in play
constexpr long kShotBefore = 3200;  // and one of the game in play before the first star
const char* const kScript = PIBBLETON_FIXTURES_DIR "/train/racket_game.script";

// The child: the lap's own input (tests/fixtures/train/lap.script) up to the first small
// station where the train stands with the crocodile waiting on the platform; there it keeps
// off the arrows (the train stands), presses on the crocodile's head, grabs the racket once the
// ball is served and keeps it under the ball until the third goal (25 hits) is set; then it
// moves the racket into the far bottom corner, away from the ball, and lets the ball fall out.
class RacketChild {
public:
    explicit RacketChild(testing::TestGame& t) : t_(t) {}

    // Plays up to kAfterGame frames after the racket has gone; false if it never got there.
    bool play() {
        engine::Script lap;
        std::string error;
        if (!engine::load_script(PIBBLETON_FIXTURES_DIR "/train/lap.script", lap, error)) return false;
        std::map<long, std::vector<engine::ScriptEvent>> by_frame;
        for (const auto& e : lap.events) by_frame[e.frame].push_back(e);
        t_.start();
        long done = 0;
        for (long n = 0; n < 40000 && (!done || t_.frame() < done + kAfterGame); ++n) {
            const long next = t_.frame() + 1;
            if (!at_game_) {
                for (const auto& e : by_frame[next]) send(e);
                at_game_ = croc_waits_at_station();
            }
            if (at_game_ && !done) done = play_frame() ? t_.frame() + 1 : 0;
            if (!t_.step()) return false;
        }
        return done != 0;
    }
    std::string script() const { return text_.str(); }
    long hits() const { return static_cast<long>(t_.game().glb.GLB_event(EventRow::racket_game, RacketGameCell::racket_hits)); }

private:
    Game& g() { return t_.game(); }
    bool croc_waits_at_station() {
        const Croc* c = g().first<Croc>();
        return g().room_name() == "room_train" && c &&
               g().glb.GLB_event(EventRow::station, StationCell::train_at_station) == 1 &&
               (c->pose == pose_stay || c->pose == pose_walk) && c->y == 555;
    }
    // One frame of the game's input; true once the racket has gone (the game is over).
    bool play_frame() {
        if (release_next_) {
            send(kind(engine::ScriptEvent::Kind::release));
            release_next_ = false;
            return false;
        }
        Croc* c = g().first<Croc>();
        obj_03_racket* racket = g().first<obj_03_racket>();
        obj_03_ball* ball = g().first<obj_03_ball>();
        const Table& ev = g().glb.GLB_event;
        if (!started_) {
            if (c && c->pose == Croc::pose_trick) {
                started_ = true;
            } else if (c && t_.frame() % 15 == 0) {  // on its head, once in a while until it plays
                send(kind(engine::ScriptEvent::Kind::press, std::round(c->x), std::round(c->y - 130)));
                release_next_ = true;
            }
            return false;
        }
        if (!holding_) {
            if (!racket) return seen_racket_;
            seen_racket_ = true;
            if (!ball) return false;
            send(kind(engine::ScriptEvent::Kind::press, std::round(racket->x), std::round(racket->y)));
            holding_ = true;
            return false;
        }
        if (!racket) {
            send(kind(engine::ScriptEvent::Kind::release));
            holding_ = false;
            return true;
        }
        if (!ball || racket->racket_event != obj_03_racket::kHeld) return false;
        const bool away = ev(EventRow::racket_game, RacketGameCell::racket_star_goal) == 25 && c &&
                          c->pose != Croc::pose_happy;
        const double aim_x = away ? (ball->x < 640 ? 1180 : 100) : ball->x + ball->hspeed();
        const double aim_y = away ? 715 : 500;
        send(kind(engine::ScriptEvent::Kind::move, std::round(aim_x - racket->racket_click_x),
                  std::round(aim_y - racket->racket_click_y)));
        return false;
    }
    static engine::ScriptEvent kind(engine::ScriptEvent::Kind k, double a = 0, double b = 0) {
        engine::ScriptEvent e;
        e.kind = k;
        e.a = a;
        e.b = b;
        return e;
    }
    void send(const engine::ScriptEvent& e) {
        engine::ScriptEvent s = e;
        s.frame = t_.frame() + 1;
        t_.platform().push(s);
        text_ << engine::script_line(s) << '\n';
    }

    testing::TestGame& t_;
    std::ostringstream text_;
    bool at_game_ = false, started_ = false, seen_racket_ = false, holding_ = false, release_next_ = false;
};

const char* const kHeader =
    "# The crocodile's racket game on the train ride, seed 5 (tests/passengers/racket_game_script_test.cpp\n"
    "# plays and checks it). The lap's own input (lap.script) drives the train to the second small\n"
    "# station, where it stands with the crocodile on the platform; then no arrow is pressed, so the\n"
    "# train stands. A press on the crocodile's head starts the game; once the ball is served the\n"
    "# finger grabs the racket and follows the ball; after the second star it moves the racket into\n"
    "# the far bottom corner and the ball falls out. Written by RacketChild in that test.\n";

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RacketGameScript, TheCommittedScriptIsWhatTheFingerThatFollowsTheBallPlays) {
    testing::TestGame t({.seed = kSeed});
    RacketChild child(t);
    ASSERT_TRUE(child.play()) << "the game was not played to its end";
    EXPECT_GE(child.hits(), 12);
    const std::string recorded = kHeader + child.script();
    if (const char* dir = std::getenv("PIBBLETON_RECORD_DIR"))
        std::ofstream(std::filesystem::path(dir) / "racket_game.script") << recorded;
    EXPECT_TRUE(recorded == slurp(kScript)) << "the game has changed: record the script again with "
                                               "PIBBLETON_RECORD_DIR set";
}

// What one dumped frame shows of the game.
struct Seen {
    struct Star {
        double id, x, y, status, place_x;
    };
    long frame = 0;
    double status = 0, hits = 0, goal = 0, stars = 0, at_station = 0, scroll = 0;
    double croc_pose = -1, croc_frame = 0, croc_x = 0, croc_y = 0, croc_facing = 0;
    bool racket = false, ball = false;
    double racket_x = 0, racket_y = 0, racket_scale = 0, racket_folding = 0;
    double ball_id = 0, ball_x = 0, ball_y = 0, ball_hspeed = 0, ball_vspeed = 0, ball_collision = 0;
    std::vector<Star> star;
    double particles = 0, banner_y = 0;
};

Seen read(const std::string& line) {
    using namespace testing;
    Seen s;
    s.frame = static_cast<long>(dumped_number(line, "frame"));
    auto cell = [&](const char* name) { return dumped_cell(line, "racket_game", name); };
    s.status = cell("racket_game_status");
    s.hits = cell("racket_hits");
    s.goal = cell("racket_star_goal");
    s.stars = cell("racket_star_count");
    s.at_station = dumped_cell(line, "station", "train_at_station");
    s.scroll = dumped_cell(line, "train", "scroll_speed");
    for (std::string_view c : dumped_instances(line, "03_crocodile")) {
        s.croc_pose = dumped_number(c, "object_pose");
        s.croc_frame = dumped_number(c, "image_index");
        s.croc_x = dumped_number(c, "x");
        s.croc_y = dumped_number(c, "y");
        s.croc_facing = dumped_number(c, "image_xscale");
    }
    for (std::string_view r : dumped_instances(line, "03_racket")) {
        s.racket = true;
        s.racket_x = dumped_number(r, "x");
        s.racket_y = dumped_number(r, "y");
        s.racket_scale = dumped_number(r, "image_xscale");
        s.racket_folding = dumped_number(r, "racket_collaps");
    }
    for (std::string_view b : dumped_instances(line, "03_ball")) {
        s.ball = true;
        s.ball_id = dumped_number(b, "id");
        s.ball_x = dumped_number(b, "x");
        s.ball_y = dumped_number(b, "y");
        s.ball_hspeed = dumped_number(b, "hspeed");
        s.ball_vspeed = dumped_number(b, "vspeed");
        s.ball_collision = dumped_number(b, "ball_collision");
    }
    for (std::string_view st : dumped_instances(line, "03_racket_star"))
        s.star.push_back({dumped_number(st, "id"), dumped_number(st, "x"), dumped_number(st, "y"),
                          dumped_number(st, "object_status"), dumped_number(st, "object_place_x")});
    s.particles = dumped_number(line, "particles");
    for (std::string_view a : dumped_instances(line, "global_advert")) s.banner_y = dumped_number(a, "banner_y");
    return s;
}

// The share of the pixels of a square round (x, y) in which two pictures differ.
double differing(const testing::PngShot& a, const testing::PngShot& b, double x, double y, int half) {
    int n = 0, all = 0;
    for (int py = static_cast<int>(y) - half; py < static_cast<int>(y) + half; ++py)
        for (int px = static_cast<int>(x) - half; px < static_cast<int>(x) + half; ++px, ++all) n += a.at(px, py) != b.at(px, py);
    return static_cast<double>(n) / all;
}

// Whether the picture shows a sprite's placeholder at (x, y) (a placeholder covers 200 / 255 of
// what lies beneath it).
bool shows(const testing::PngShot& shot, const char* sprite, double x, double y) {
    const engine::Color want = engine::sdl::placeholder_color(sprite, 0);
    const testing::Rgb c = shot.at(static_cast<int>(x), static_cast<int>(y));
    return std::abs(c[0] - want.r) <= 60 && std::abs(c[1] - want.g) <= 60 && std::abs(c[2] - want.b) <= 60;
}

// The game replayed by the command line, which also writes a picture of the game in play with
// both stars in their slots (kept in the folder PIBBLETON_SHOTS_DIR names, if set).
TEST(RacketGameScript, ReplayedThroughTheCommandLine) {
    engine::Script script;
    std::string error;
    ASSERT_TRUE(engine::load_script(kScript, script, error)) << error;
    const long frames = script.events.back().frame + kAfterGame;
    testing::TempDir d;
    const std::string cmd = "'" PIBBLETON_EXE "' --headless --seed " + std::to_string(kSeed) + " --frames " +
                            std::to_string(frames) + " --data-dir '" + d.str() + "' --script '" + kScript +
                            "' --dump-every 1 --dump '" + d.file("dump") + "' --screenshot '" +
                            d.file("racket_game.png") + "' --at " + std::to_string(kShot) +
                            " --screenshot '" + d.file("before.png") + "' --at " + std::to_string(kShotBefore);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<Seen> f(1);  // f[n]: after frame n
    {
        std::ifstream in(d.file("dump"));
        for (std::string line; std::getline(in, line);) f.push_back(read(line));
    }
    ASSERT_EQ(static_cast<long>(f.size()) - 1, frames);
    for (long n = 1; n <= frames; ++n) ASSERT_EQ(f[n].frame, n);

    // The start: the press on the crocodile's head, taken up in the next frame, sets the row.
    long start = 0;
    for (long n = 1; n <= frames && !start; ++n)
        if (f[n].status == game_running) start = n;
    ASSERT_GT(start, 1);
    EXPECT_TRUE(f[start - 1].croc_pose == pose_stay || f[start - 1].croc_pose == pose_walk) << f[start - 1].croc_pose;
    EXPECT_EQ(f[start].croc_pose, Croc::pose_trick);
    EXPECT_EQ(f[start].hits, 0);
    EXPECT_EQ(f[start].goal, 5);
    EXPECT_EQ(f[start].stars, 0);
    EXPECT_EQ(f[start].at_station, 1);
    EXPECT_EQ(f[start - 1].banner_y, 0) << "the banner is shown before the game";

    // The racket unfolds at frame 72 of the trick, on the side the crocodile faces; the ball is
    // served at 116 from beside its snout, up and toward the middle, at speed 16.
    long racket_at = 0, ball_at = 0;
    for (long n = start; n <= frames && !(racket_at && ball_at); ++n) {
        if (!racket_at && f[n].racket) racket_at = n;
        if (!ball_at && f[n].ball) ball_at = n;
    }
    ASSERT_GT(racket_at, 0);
    ASSERT_GT(ball_at, racket_at);
    const bool faces_left = f[racket_at].croc_facing == 1;
    EXPECT_EQ(f[racket_at].croc_frame, 72);
    EXPECT_EQ(f[racket_at].racket_x, faces_left ? 1000 : 280);
    EXPECT_EQ(f[racket_at].racket_y, 500);
    EXPECT_EQ(f[racket_at].racket_scale, 0);
    EXPECT_DOUBLE_EQ(f[racket_at + 30].racket_scale, 1);
    const Seen& serve = f[ball_at];
    EXPECT_EQ(serve.croc_frame, 116);
    EXPECT_DOUBLE_EQ(serve.ball_x, serve.croc_x + (serve.croc_facing == 1 ? 5 : -5));
    EXPECT_DOUBLE_EQ(serve.ball_y, serve.croc_y - 220);
    EXPECT_NEAR(std::hypot(serve.ball_hspeed, serve.ball_vspeed), 16, 1e-9);
    EXPECT_NEAR(std::atan2(-serve.ball_vspeed, serve.ball_hspeed) * 180 / M_PI, serve.croc_facing == 1 ? 55 : 125, 1e-9);

    // The game: every hit counted once, on the first frame of a contact; a star at 5 and at 12
    // hits, each rising at (640, 228) and flying to its slot; confetti with each celebration.
    long hits_seen = 0, contacts = 0, end = 0;
    std::vector<long> bursts;
    std::map<double, long> star_born;  // by id: the frame it came
    std::map<double, double> star_status;
    for (long n = ball_at + 1; n <= frames && !end; ++n) {
        SCOPED_TRACE(n);
        const Seen &now = f[n], &was = f[n - 1];
        if (!now.racket) {
            end = n;
            break;
        }
        EXPECT_EQ(now.status, game_running);
        EXPECT_GT(now.banner_y, 0) << "the banner is away during the game";
        EXPECT_EQ(now.at_station, 1) << "the train stands at the station";
        if (now.ball && was.ball && now.ball_collision == 1 && was.ball_collision == 0) ++contacts;
        if (now.hits != was.hits) {
            EXPECT_EQ(now.hits, was.hits + 1);
            ASSERT_TRUE(now.ball);
            EXPECT_EQ(now.ball_collision, 1);
            EXPECT_EQ(was.ball_collision, 0);
            ++hits_seen;
        }
        // A burst: 200 confetti at once (less the racket's sparkles that die in that frame).
        if (now.particles - was.particles >= Croc::kConfetti - 5) bursts.push_back(n);
        for (const Seen::Star& s : now.star) {
            if (!star_born.count(s.id)) {
                star_born[s.id] = n;
                EXPECT_EQ(s.status, Star::star_appear);
                EXPECT_EQ(s.place_x, Star::kSlotX[star_born.size() - 1]);
                EXPECT_EQ(now.hits, star_born.size() == 1 ? 5 : 12);
                EXPECT_EQ(now.goal, star_born.size() == 1 ? 12 : 25) << "the goal table 5 -> 12 -> 25";
                EXPECT_EQ(now.stars, static_cast<double>(star_born.size()));
                EXPECT_EQ(now.croc_pose, Croc::pose_happy);
                EXPECT_NEAR(s.x, 640, 1e-9);
            }
            EXPECT_GE(s.status, star_status[s.id]) << "appear, shrink, fly, rest, in this order";
            star_status[s.id] = s.status;
        }
    }
    ASSERT_GT(end, 0) << "the game ended";
    EXPECT_EQ(hits_seen, f[end].hits);
    EXPECT_EQ(contacts, hits_seen) << "one hit per contact";
    EXPECT_GE(f[end].hits, 12);
    ASSERT_EQ(star_born.size(), 2u);
    EXPECT_EQ(bursts.size(), 2u) << "a burst of confetti with each star";
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        long dance_4 = std::next(star_born.begin(), static_cast<long>(i))->second;
        while (dance_4 < end && f[dance_4].croc_frame != Croc::kConfettiFrame) ++dance_4;
        EXPECT_EQ(bursts[i], dance_4) << "at frame 4 of the dance";
    }
    // Both stars rested in their slots before the end.
    ASSERT_EQ(f[end - 1].star.size(), 2u);
    for (const Seen::Star& s : f[end - 1].star) {
        EXPECT_EQ(s.status, Star::star_in_slot);
        EXPECT_EQ(s.x, s.place_x);
        EXPECT_EQ(s.y, Star::kSlotY);
    }

    // The loss of the ball: at y 720 the racket folds, and once folded the game is off.
    long folding = 0;
    for (long n = ball_at; n < end && !folding; ++n)
        if (f[n].racket_folding == 1) folding = n;
    ASSERT_GT(folding, 0);
    EXPECT_GE(f[folding - 1].ball_y, 720) << "the racket sees where the ball was at the frame's start";
    EXPECT_LT(f[folding - 2].ball_y, 720);
    EXPECT_NEAR(end - folding, 20, 1);
    EXPECT_EQ(f[end].status, game_off);
    EXPECT_FALSE(f[end].ball) << "the ball fell out before the racket had folded";
    // The stars pulse, fade and go; the banner comes back.
    EXPECT_EQ(f[end + 1].star.size(), 2u);
    for (const Seen::Star& s : f[end + 1].star) EXPECT_EQ(s.status, Star::star_pulse);
    EXPECT_TRUE(f[frames].star.empty());
    EXPECT_GT(f[end].banner_y, 0);
    long banner_back = 0;
    for (long n = end; n <= frames && !banner_back; ++n)
        if (f[n].banner_y == 0) banner_back = n;
    EXPECT_GT(banner_back, 0) << "the banner is back after the game";
    EXPECT_LE(banner_back, end + 60);
    for (long n = end; n <= frames; ++n) EXPECT_EQ(f[n].status, game_off) << n;

    // The picture: the game in play, the stars in their slots, the racket under the ball. The
    // train stands, so the top of the screen is as it was before the first star, but for the
    // stars (66 px across at their resting scale) and the confetti flying about.
    const Seen& at = f[kShot];
    ASSERT_TRUE(at.ball && at.racket && at.racket_folding == 0) << "the picture is of the game in play";
    ASSERT_EQ(at.star.size(), 2u);
    ASSERT_TRUE(f[kShotBefore].ball && f[kShotBefore].star.empty());
    const testing::PngShot shot(d.file("racket_game.png")), before(d.file("before.png"));
    ASSERT_TRUE(shot.loaded() && before.loaded());
    EXPECT_EQ(shot.w(), 1280);
    EXPECT_EQ(shot.h(), 720);
    for (const Seen::Star& s : at.star) {
        SCOPED_TRACE(s.x);
        EXPECT_EQ(s.status, Star::star_in_slot);
        EXPECT_GT(differing(shot, before, s.x, s.y, 25), 0.8) << "a star in its slot";
        EXPECT_TRUE(shows(shot, "spr_03_boar_game_star", s.x, s.y));
    }
    EXPECT_LT(differing(shot, before, Star::kSlotX[2], Star::kSlotY, 25), 0.3) << "the third slot is empty";
    EXPECT_TRUE(shows(shot, "spr_03_ball", at.ball_x, at.ball_y)) << "the ball";
    EXPECT_TRUE(shows(shot, "spr_03_racket", at.racket_x + 40, at.racket_y)) << "the racket";
    if (const char* keep = std::getenv("PIBBLETON_SHOTS_DIR"))
        std::filesystem::copy_file(d.file("racket_game.png"), std::filesystem::path(keep) / "racket_game.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace pibbleton
