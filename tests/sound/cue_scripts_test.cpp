// The sound cue scripts in the train room: each cue's assets, place, priority, gain and pitch
// (times the volumes), the cues that differ from the common shape, the two music loops, the
// robot's loops on their own emitters, and nothing at all while the room's sound table is not
// built.
#include "sound/cue_scripts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "sound/obj_03_sounds.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// The two volumes differ, so a script that scales by the wrong one misses its expected gain: the
// lost-game music at .8 must come out as .8 x 0.8 = .64, where the sound volume would give .40.
constexpr double kSv = 0.5;  // the sound volume of these tests
constexpr double kMv = 0.8;  // the music volume
// Near enough to the listener (640, 700, 0) that the room's falloff keeps the whole gain.
constexpr double kX = 900, kY = 600;

// Looks for the key with its quotes and colon, so asking for x does not match a longer key that
// merely contains an x.
bool has(const std::string& e, const char* key) {
    return e.find(std::string("\"") + key + "\":") != std::string::npos;
}
// Reads the number that follows the key's colon. A missing key gives -999, which is a marker and
// not a value, so code that must know whether a key is there asks has() instead.
double num(const std::string& e, const char* key) {
    const std::string k = std::string("\"") + key + "\":";
    const auto at = e.find(k);
    return at == std::string::npos ? -999 : std::strtod(e.c_str() + at + k.size(), nullptr);
}

// One sound as a call started it. The asset, id and place come from the logged play entry, while
// gain, pitch and priority are asked of the audio service under that id. When placed is false, x,
// y and z hold num()'s -999 and mean nothing.
struct Play {
    int asset;
    double id, gain, pitch, priority;
    bool placed;
    double x, y, z;
};

// The train room with its sounds loaded and no route (nothing else sounds).
class Room {
  public:
    // The game lives as long as the Room, so references taken through g() must not outlast it.
    testing::TestGame t;
    Room() {
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        // Loading takes frames, so the game is stepped until the group is there. The count of 600
        // bounds the wait, so a group that never loads cannot hang the test.
        for (int i = 0; i < 600 && !g().audio().group_loaded(kTrainAudioGroup); ++i) t.step();
        g().glb.GLB_gsoundvolume = kSv;
        g().glb.GLB_gmusicvolume = kMv;
    }
    Game& g() { return t.game(); }
    // Runs the call; what it started, as the audio service hears it. Then a frame runs.
    std::vector<Play> run(const std::function<void(Game&)>& call) {
        // Drops what earlier calls and frames logged, so that only plays started by this call are
        // returned.
        g().calls().clear();
        call(g());
        std::vector<Play> plays;
        const engine::Audio& a = g().audio();
        for (const std::string& e : g().calls().entries()) {
            if (e.find("\"service\":\"audio\",\"op\":\"play\"") == std::string::npos) continue;
            const double id = num(e, "id");
            // Gain, pitch and priority are read before the frame below runs, so a glide that the
            // call began still stands at its starting value here. An unplaced sound has no x key,
            // which is what sets placed.
            plays.push_back({static_cast<int>(num(e, "asset")), id, a.effective_gain(id),
                             a.effective_pitch(id), a.priority(id), has(e, "x"), num(e, "x"),
                             num(e, "y"), num(e, "z")});
        }
        // This frame counts toward timings: a test that calls run() and then steps 26 frames has
        // advanced 27.
        t.step();
        return plays;
    }
};

// What one sound of a cue must be: gain and pitch ranges are what is heard, volumes included.
struct Heard {
    // The sound may be one of these assets; which one is left to the script's choice.
    std::vector<int> assets;
    double gain_lo, gain_hi, pitch_lo, pitch_hi, priority;
};
// Cases are filled by position, so one that needs another z or y must spell out the members before
// it, including an empty sometimes and placed. The main sound is due exactly once per call.
struct CueCase {
    const char* name;
    std::function<void(Game&)> call;
    Heard main;
    std::optional<Heard> sometimes = std::nullopt;  // an extra sound, by chance
    bool placed = true;
    double z = 70;
    double y = kY;
};

// Bounds are inclusive and go through the engine's own comparisons instead of bare operators,
// because the expected values are products such as (.65 + e) / 50 * s that need not match to the
// last bit.
bool fits(const Play& p, const Heard& h) {
    return std::find(h.assets.begin(), h.assets.end(), p.asset) != h.assets.end() &&
           engine::fge(p.gain, h.gain_lo) && engine::fle(p.gain, h.gain_hi) &&
           engine::fge(p.pitch, h.pitch_lo) && engine::fle(p.pitch, h.pitch_hi) &&
           engine::feq(p.priority, h.priority);
}

// (cue, x, y) scripts, called at the test's place.
template <void (*Script)(Game&, int, double, double)>
std::function<void(Game&)> at(int cue, double y = kY) {
    // The cue and y are captured by value, so the returned function stays valid after at() has
    // returned. The script itself is a template argument, which lets scripts of the same signature
    // share this one wrapper.
    return [cue, y](Game& g) { Script(g, cue, kX, y); };
}

// Builds the table without a game at hand: whatever depends on one is looked up when a case's call
// runs. Each Heard lists assets, gain low and high, pitch low and high, then priority, with the
// volume already multiplied in: cart_hay_in at .9 * s to s means .45 to .5.
std::vector<CueCase> cases() {
    const double s = kSv;
    // The ball's sounds grow with how far its energy lies above 1. With e = 0.3 a hit is expected
    // at gain (.65 + .3) x .5 = .475 and pitch 1.1 + .05 = 1.15, its extra sound at a fiftieth of
    // that gain, .0095, and a wall bounce at 1.55 x .5 = .775 and pitch 1.1.
    const double e = 0.3;  // energy 1.3
    auto ball = [](int cue) {
        return [cue](Game& g) { scr_03_snd_racket_ball(g, cue, kX, kY, 1.3); };
    };
    auto robot = [](int cue, double y = kY) {
        return [cue, y](Game& g) {
            // The emitter is looked up inside the call because the sound table belongs to the
            // running game, and each test makes its own after or apart from this list.
            const auto em = g.glb.GLB_sounds(SoundRow::snd_owl_step, StepCell::snd_emitter);
            scr_03_snd_robot(g, cue, kX, y, em, 0.5);
        };
    };
    auto boar_fx = [](int cue) { return at<scr_03_snd_boar_game_fx>(cue); };
    auto tree = [](int cue) { return at<scr_03_snd_animals_on_tree>(cue); };
    return {
        {"cart_hay_in",
         at<scr_03_snd_cart>(cart_hay_in),
         {{102, 103}, .9 * s, s, .92, 1.04, 20},
         Heard{{39, 40}, s, s, .95, 1, 21}},
        {"cart_hay_tap", at<scr_03_snd_cart>(cart_hay_tap), {{104}, .75 * s, s, .9, 1.02, 20}},
        {"frog_jump", at<scr_03_snd_frog>(frog_jump), {{105}, .5 * s, .75 * s, .85, 1.1, 20}},
        {"frog_croak",
         at<scr_03_snd_frog>(frog_croak),
         {{106, 107}, .5 * s, .75 * s, .94, 1.12, 20}},
        {"frog_step", at<scr_03_snd_frog>(frog_step), {{108, 109}, .55 * s, .8 * s, .94, 1, 20}},
        {"frog_step_ground",
         at<scr_03_snd_frog>(frog_step_ground),
         {{110}, .55 * s, .75 * s, .94, 1.04, 20}},
        {"hippo_step", at<scr_03_snd_hippo>(hippo_step), {{54}, .55 * s, .7 * s, .98, 1.02, 16}},
        {"hippo_trick",
         at<scr_03_snd_hippo>(hippo_trick),
         {{111, 112}, .88 * s, .95 * s, 1.02, 1.1, 16}},
        {"kangaroo_step",
         at<scr_03_snd_kangaroo>(kangaroo_step),
         {{54}, .6 * s, .7 * s, .98, 1.02, 18}},
        {"crocodile_step",
         at<scr_03_snd_crocodile>(crocodile_step),
         {{54}, .55 * s, .7 * s, .98, 1.02, 16}},
        {"crocodile_dance_step",
         at<scr_03_snd_crocodile>(crocodile_dance_step),
         {{54}, .35 * s, .45 * s, 1.01, 1.04, 16}},
        {"crocodile_play",
         at<scr_03_snd_crocodile>(crocodile_play),
         {{125, 126, 127, 128, 129}, .4 * s, .45 * s, 1, 1.02, 16}},
        {"boar_step", at<scr_03_snd_boar>(boar_step), {{54}, .6 * s, .7 * s, .98, 1.02, 21}},
        {"boar_play_start",
         at<scr_03_snd_boar>(boar_play_start),
         {{170}, .35 * s, .4 * s, .98, 1, 21}},
        {"racket_appear",
         at<scr_03_snd_racket>(racket_appear),
         {{113}, .35 * s, .35 * s, .9, 1.1, 5}},
        {"ball_hit",
         ball(ball_hit),
         {{114}, (.65 + e) * s, (.65 + e) * s, 1.1 + e / 6, 1.1 + e / 6, 6},
         Heard{{85, 86, 87, 88}, (.65 + e) / 50 * s, (.65 + e) / 50 * s, 1 + e / 6, 1 + e / 6, 7}},
        {"ball_wall",
         ball(ball_wall),
         {{115}, (1.25 + e) * s, (1.25 + e) * s, 1 + e / 3, 1 + e / 3, 6}},
        {"cheer_main",
         at<scr_03_snd_children_cheering>(cheer_main),
         {{116}, .8 * s, .85 * s, .99, 1.03, 10}},
        {"cheer_high",
         at<scr_03_snd_children_cheering>(cheer_high),
         {{117}, .5 * s, .55 * s, 1.1, 1.15, 10}},
        {"cheer_extra",
         at<scr_03_snd_children_cheering>(cheer_extra),
         {{118}, .6 * s, .65 * s, 1, 1.05, 11}},
        {"cheer_alt",
         at<scr_03_snd_children_cheering>(cheer_alt),
         {{119}, .62 * s, .64 * s, 1, 1.05, 10}},
        {"cheer_final",
         at<scr_03_snd_children_cheering>(cheer_final),
         {{120}, .75 * s, .8 * s, 1, 1.05, 10}},
        // 13 nuts caught (set by the test): (0.85 + 0.13) x 0.5.
        {"cheer_nut",
         at<scr_03_snd_children_cheering>(cheer_nut),
         {{160, 161, 162}, .49, .49, 1.04, 1.1, 11}},
        {"fife_win",
         at<scr_03_snd_festive_fife>(fife_win),
         {{121}, .1 * s, .18 * s, 1.05, 1.12, 10}},
        {"dispenser_open_2", boar_fx(dispenser_open_2), {{155}, .26 * s, .28 * s, 1, 1, 10}},
        {"dispenser_close_1", boar_fx(dispenser_close_1), {{156}, .3 * s, .32 * s, 1, 1, 10}},
        {"dispenser_open_1", boar_fx(dispenser_open_1), {{157}, .38 * s, .4 * s, 1, 1, 10}},
        {"dispenser_close_2", boar_fx(dispenser_close_2), {{158}, .36 * s, .38 * s, 1, 1, 10}},
        {"stop_button_tap", boar_fx(stop_button_tap), {{159}, .95 * s, .95 * s, .98, 1.02, 10}},
        {"nut_appear", boar_fx(nut_appear), {{163}, .94 * s, s, .92, 1.06, 10}},
        {"nut_bounce", boar_fx(nut_bounce), {{164, 165, 166}, .7 * s, .95 * s, .8, 1.25, 12}},
        {"nut_in_basket", boar_fx(nut_in_basket), {{168, 169}, .9 * s, .9 * s, .94, 1.1, 12}},
        {"boar_game_lost",
         boar_fx(boar_game_lost),
         {{167}, .8 * kMv, .8 * kMv, 1, 1, 12},
         std::nullopt,
         false},
        {"tree_owl_1",
         tree(tree_owl_1),
         {{130, 131, 132}, .85 * s, .9 * s, 1, 1.04, 15},
         std::nullopt,
         true,
         150},
        {"tree_owl_2",
         tree(tree_owl_2),
         {{133, 134}, .85 * s, .9 * s, 1, 1.04, 15},
         std::nullopt,
         true,
         150},
        {"tree_owl_3",
         tree(tree_owl_3),
         {{135}, .8 * s, .85 * s, 1, 1.04, 15},
         std::nullopt,
         true,
         150},
        {"tree_squirrel_1",
         tree(tree_squirrel_1),
         {{136}, .7 * s, .75 * s, 1, 1.04, 15},
         std::nullopt,
         true,
         150},
        {"tree_squirrel_2",
         tree(tree_squirrel_2),
         {{137}, .75 * s, .85 * s, 1.01, 1.04, 15},
         std::nullopt,
         true,
         150},
        {"tree_squirrel_3",
         tree(tree_squirrel_3),
         {{138}, .75 * s, .8 * s, 1.02, 1.08, 15},
         std::nullopt,
         true,
         150},
        {"tree_squirrel_4",
         tree(tree_squirrel_4),
         {{139}, .96 * s, s, 1.02, 1.08, 15},
         std::nullopt,
         true,
         150},
        {"tree_leaves", tree(tree_leaves), {{140}, s, s, 1, 1.02, 15}, std::nullopt, true, 150},
        // The robot's steps at volume 0.5: the sound volume once.
        {"robot_step", robot(robot_step), {{141}, .5 * s, .5 * s, .98, 1.1, 18}},
        {"robot_step on the ground",
         robot(robot_step, 685.0004),
         {{143}, .5 * s, .5 * s, .98, 1.1, 18},
         std::nullopt,
         true,
         70,
         685.0004},
        {"robot_step_at", robot(robot_step_at), {{141}, .5 * s, .5 * s, 1, 1, 18}},
        {"robot_appear", robot(robot_appear), {{144}, .5 * s, .5 * s, 1, 1, 18}},
        {"robot_step_light", robot(robot_step_light), {{142}, .5 * s, .5 * s, .98, 1.1, 18}},
    };
}

// Gives each case a fresh Room, so no emitter setting or still-playing sound carries over from one
// cue to the next. Each call's plays are sorted into main sounds and chance extras, and whatever
// fits neither is a failure.
TEST(CueScripts, EachCuePlaysItsAssetsAtItsPlaceWithItsPriorityGainAndPitch) {
    for (const CueCase& c : cases()) {
        SCOPED_TRACE(c.name);
        Room r;
        // Set for all cases alike, although it is cheer_nut whose expected gain depends on it.
        r.g().glb.GLB_event.set(EventRow::boar_game, BoarGameCell::sobrano_orehov, 13);
        std::set<int> assets_heard;
        int extras = 0;
        // Enough calls for random choices to show. If five assets were equally likely, a given one
        // would stay unheard in 40 calls with a chance of 0.8^40, about 0.00013.
        constexpr int kCalls = 40;
        for (int i = 0; i < kCalls; ++i) {
            const std::vector<Play> plays = r.run(c.call);
            // Stopping here cannot disturb the checks below, since the plays were copied with
            // their gains and pitches before.
            r.g().audio().stop_all();  // voices for the next call
            int mains = 0;
            for (const Play& p : plays) {
                SCOPED_TRACE(::testing::Message()
                             << "asset " << p.asset << " gain " << p.gain << " pitch " << p.pitch
                             << " priority " << p.priority);
                // The main sound is tried first. A cue's extra uses other assets than its main
                // one, so a play cannot fit both.
                if (fits(p, c.main)) {
                    ++mains;
                    assets_heard.insert(p.asset);
                } else if (c.sometimes && fits(p, *c.sometimes)) {
                    ++extras;
                } else {
                    ADD_FAILURE() << "a sound the cue does not make";
                }
                // A failed ASSERT leaves the whole test, so the remaining cues are then not run;
                // the EXPECT checks let it go on.
                ASSERT_EQ(p.placed, c.placed);
                if (c.placed) {
                    EXPECT_DOUBLE_EQ(p.x, kX);
                    EXPECT_DOUBLE_EQ(p.y, c.y);
                    EXPECT_DOUBLE_EQ(p.z, c.z);
                }
            }
            // Counted per call and not over the whole run, so a silent call cannot be made up for
            // by another that plays twice.
            EXPECT_EQ(mains, 1) << "call " << i;
        }
        EXPECT_EQ(assets_heard, std::set<int>(c.main.assets.begin(),
                                              c.main.assets.end()));  // every choice comes up
        if (c.sometimes) {
            // The extra must come in some calls but not come out at one per call, which is what
            // separates chance from a fixed second sound.
            EXPECT_GT(extras, 0);
            EXPECT_LT(extras, kCalls);
        }
    }
}

TEST(CueScripts, NumbersOutsideAScriptsListPlayNothing) {
    Room r;
    // Taken while the room's table is built; the lambdas below keep this id by value.
    const auto em = r.g().glb.GLB_sounds(SoundRow::snd_owl_step, StepCell::snd_emitter);
    const std::function<void(Game&)> calls[] = {
        at<scr_03_snd_cart>(2),
        at<scr_03_snd_frog>(4),
        at<scr_03_snd_frog>(-1),
        at<scr_03_snd_hippo>(2),
        at<scr_03_snd_kangaroo>(1),
        at<scr_03_snd_crocodile>(3),
        at<scr_03_snd_boar>(2),
        at<scr_03_snd_racket>(1),
        at<scr_03_snd_children_cheering>(6),
        at<scr_03_snd_festive_fife>(2),
        at<scr_03_snd_boar_game_fx>(9),
        at<scr_03_snd_animals_on_tree>(8),
        at<scr_03_snd_animals_on_tree>(9),
        [](Game& g) { scr_03_snd_racket_ball(g, 4, kX, kY, 1); },
        [em](Game& g) { scr_03_snd_robot(g, 4, kX, kY, em, 1); },
        [](Game& g) { scr_03_msc_boar_game(g, 6, 1, 0); },
    };
    // The position is noted before the calls because the tree script can also move its emitter,
    // and a number it does not list must leave it where it was.
    const engine::Vec3 tree_at = r.g().audio().emitter_position(
        r.g().glb.GLB_sounds(SoundRow::snd_tree_animals, SndTreeAnimalsCell::snd_emitter));
    for (std::size_t i = 0; i < std::size(calls); ++i) EXPECT_TRUE(r.run(calls[i]).empty()) << i;
    // The tree emitter has not moved either.
    const engine::Vec3 now = r.g().audio().emitter_position(
        r.g().glb.GLB_sounds(SoundRow::snd_tree_animals, SndTreeAnimalsCell::snd_emitter));
    EXPECT_EQ(now.x, tree_at.x);
    EXPECT_EQ(now.y, tree_at.y);
    // robot_fx returns the slot unchanged for a number it does not list.
    EXPECT_EQ(scr_03_snd_robot_fx(r.g(), 7, kX, kY, em, 1, 42), 42);
    // tree_emitter only moves the emitter.
    EXPECT_TRUE(r.run(at<scr_03_snd_animals_on_tree>(tree_emitter)).empty());
    // The cue puts the emitter at the call's x and y, with the height 150 that the placed tree
    // cues also expect.
    const engine::Vec3 moved = r.g().audio().emitter_position(
        r.g().glb.GLB_sounds(SoundRow::snd_tree_animals, SndTreeAnimalsCell::snd_emitter));
    EXPECT_EQ(moved.x, kX);
    EXPECT_EQ(moved.y, kY);
    EXPECT_EQ(moved.z, 150);
}

TEST(CueScripts, AtSoundVolumeZeroEveryCueIsSilentButTheGamesMusicFollowsTheMusicVolume) {
    Room r;
    // Must come before the calls, since the expected gains are those of sounds started at volume
    // zero.
    r.g().glb.GLB_gsoundvolume = 0;
    for (const CueCase& c : cases()) {
        SCOPED_TRACE(c.name);
        for (const Play& p : r.run(c.call)) {
            // The name is a char pointer, so one side is made a std::string to compare the text
            // and not the addresses.
            if (c.name == std::string("boar_game_lost"))
                EXPECT_DOUBLE_EQ(p.gain, .8 * kMv);
            else
                EXPECT_EQ(p.gain, 0);
        }
    }
}

// The first toot starts asset 121 alone. While that still sounds, a further toot either adds one
// play of 122 or does nothing, and the loop counts both outcomes.
TEST(CueScripts, FifeTootPlaysItsSecondSoundBesideTheFirstHalfTheTime) {
    Room r;
    const std::vector<Play> first = r.run(at<scr_03_snd_festive_fife>(fife_toot));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].asset, 121);
    EXPECT_TRUE(fits(first[0], {{121}, .1 * kSv, .12 * kSv, 1.05, 1.15, 10}));
    int seconds = 0, nothing = 0;
    for (int i = 0; i < 40; ++i) {
        // The choice between the two sounds hangs on 121 still playing, so this is asserted before
        // each toot; otherwise a toot could start 121 again and the counts would mean something
        // else.
        ASSERT_TRUE(r.g().audio().is_asset_playing(121)) << i;
        const std::vector<Play> plays = r.run(at<scr_03_snd_festive_fife>(fife_toot));
        if (plays.empty()) {
            ++nothing;
            continue;
        }
        ASSERT_EQ(plays.size(), 1u);
        ++seconds;
        EXPECT_TRUE(fits(plays[0], {{122}, .05 * kSv, .1 * kSv, 1.05, 1.15, 11}));
        // With kX = 900 the second sound must lie between 750 and 1050.
        EXPECT_LE(std::abs(plays[0].x - kX), 150);
        EXPECT_EQ(plays[0].x, std::round(plays[0].x));  // a whole number of pixels aside
    }
    // Of 40 even draws about 20 fall on each side; ten or fewer on a given side has a chance of
    // roughly 0.1 percent.
    EXPECT_GT(seconds, 10);
    EXPECT_GT(nothing, 10);
}

// Follows one music loop through its life: no loop yet, started by a swell, swelled again under
// the same id, then stopped by the game over. The id kept in the sound table is what ties these
// calls together.
TEST(CueScripts, RacketMusicSwellsAtEveryHitAndTheGameOverStopsIt) {
    Room r;
    engine::Audio& a = r.g().audio();
    auto swell = [](Game& g) { scr_03_snd_racket_ball(g, racket_music_swell, 0, 0, 0); };
    auto over = [](Game& g) { scr_03_snd_racket_ball(g, racket_game_over, 0, 0, 0); };
    // Reads the table anew each time, so it shows the id the script has stored by then.
    const auto loop_id = [&] {
        return r.g().glb.GLB_sounds(SoundRow::snd_racket_game, SndRacketGameCell::snd_instance);
    };

    // Without a loop the game's end plays only the jingle.
    std::vector<Play> p = r.run(over);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].asset, 124);
    EXPECT_DOUBLE_EQ(p[0].gain, .75 * kSv);
    EXPECT_FALSE(p[0].placed);

    p = r.run(swell);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].asset, 123);
    // The script must store the id of the very sound it started, or later swells and the game over
    // could not reach the loop.
    EXPECT_EQ(p[0].id, loop_id());
    EXPECT_FALSE(p[0].placed);
    EXPECT_EQ(a.priority(loop_id()), 7);
    r.t.step(60);  // 900 ms glide done
    // The glide ends at .25 x .8 = .2 and the loop goes on at that level.
    EXPECT_NEAR(a.gain(loop_id()), .25 * kMv, 1e-9);
    // A second swell keeps the one loop, back at 0.65 at once, gliding down again.
    const double first = loop_id();
    r.g().calls().clear();
    // Called directly and not through run(), whose frame would already have moved the glide before
    // the gain could be read. The gain must stand at .65 x .8 = .52 at once.
    swell(r.g());
    EXPECT_NEAR(a.gain(first), .65 * kMv, 1e-9);
    EXPECT_TRUE(r.run([](Game&) {}).empty());
    EXPECT_EQ(loop_id(), first);
    r.t.step(26);  // 27 of the 54 frames
    // Halfway from .65 to .25 is .45, so the gain is .36. One frame moves it by .4 x .8 / 54,
    // about .006, so the tolerance covers less than two frames.
    EXPECT_NEAR(a.gain(first), .45 * kMv, .01);

    p = r.run(over);
    EXPECT_FALSE(a.is_playing(first));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].asset, 124);
}

// This music is steered through its asset's gain and pitch and not through a sound id, so the
// level stays set even while nothing plays. The steps build on each other and their order matters.
TEST(CueScripts, NutGameMusicStartsFadesDucksAndStops) {
    Room r;
    engine::Audio& a = r.g().audio();
    constexpr int kMusic = 171;
    auto cmd = [&](int command, double pitch = 1, double volume = 0) {
        scr_03_msc_boar_game(r.g(), command, pitch, volume);
    };
    // Reapplied before the music ever played, it sets 0.65 of the music volume too (the asset
    // stands at gain 1 until then).
    cmd(boar_music_reapply);
    EXPECT_NEAR(a.asset_gain(kMusic), .65 * kMv, 1e-9);

    cmd(boar_music_start, 0.92);
    r.t.step();
    ASSERT_TRUE(a.is_asset_playing(kMusic));
    EXPECT_EQ(a.asset_pitch(kMusic), 0.92);
    // The step above counts too: 1 + 47 = 48 frames, half of the 96 that 1600 ms last at 60 frames
    // a second. The gain is then near .52 / 2 = .26.
    r.t.step(47);  // half of 1600 ms
    EXPECT_NEAR(a.asset_gain(kMusic), .65 * kMv / 2, .01);
    r.t.step(60);
    EXPECT_NEAR(a.asset_gain(kMusic), .65 * kMv, 1e-9);

    // A start while it plays changes neither gain nor pitch.
    cmd(boar_music_duck, 1, -0.26);
    // The duck's volume is added to .65 before the music volume applies: (.65 - .26) x .8 = .312.
    EXPECT_NEAR(a.asset_gain(kMusic), .39 * kMv, 1e-9);
    cmd(boar_music_start, 1.2);
    EXPECT_NEAR(a.asset_gain(kMusic), .39 * kMv, 1e-9);
    EXPECT_EQ(a.asset_pitch(kMusic), 0.92);
    cmd(boar_music_duck, 1, -0.8);
    // .65 - .8 would be below zero; the gain stops at exactly 0.
    EXPECT_EQ(a.asset_gain(kMusic), 0);
    cmd(boar_music_reapply);
    EXPECT_NEAR(a.asset_gain(kMusic), .65 * kMv, 1e-9);

    const struct {
        int command;
        // At 60 frames a second, 36 frames are 600 ms and 18 are 300 ms.
        int frames;  // of the glide to 0
    } fades[] = {{boar_music_fade, 36}, {boar_music_fade_fast, 18}};
    for (const auto& f : fades) {
        SCOPED_TRACE(f.command);
        // Lifts the gain back to .52 first, because the previous pass ended at 0 and a fade from
        // there would show nothing.
        cmd(boar_music_reapply);
        cmd(f.command);
        r.t.step(f.frames / 2);
        EXPECT_NEAR(a.asset_gain(kMusic), .65 * kMv / 2, .02);
        // One frame more than the second half, so the glide is past its end and the gain can be
        // compared with exactly 0.
        r.t.step(f.frames / 2 + 1);
        EXPECT_EQ(a.asset_gain(kMusic), 0);
        EXPECT_TRUE(a.is_asset_playing(kMusic));  // it plays on, silent
    }
    cmd(boar_music_stop);
    r.t.step();
    EXPECT_FALSE(a.is_asset_playing(kMusic));
    // Fades and ducks of a music that does not play do nothing.
    cmd(boar_music_reapply);
    cmd(boar_music_fade);
    // Had this duck acted, the gain would read (.65 - .5) x .8 = .12 and not .52.
    cmd(boar_music_duck, 1, -0.5);
    EXPECT_NEAR(a.asset_gain(kMusic), .65 * kMv, 1e-9);
}

// Two robots, each with its own emitter: a loop's gain and pitch are its own, so one robot's
// loop never changes another's, and every robot sound hears the sound volume once.
TEST(CueScripts, RobotLoopsAreEachTheirOwnAndHearTheSoundVolumeOnce) {
    Room r;
    engine::Audio& a = r.g().audio();
    // The test's own emitters take the room's falloff distances, so at kX, kY they too keep the
    // whole gain.
    const double ref = r.g().first<obj_03_sounds>()->falloff_x_1;
    const double max = r.g().first<obj_03_sounds>()->falloff_x_2;
    engine::EmitterId em[2];
    for (auto& e : em) {
        e = a.create_emitter();
        a.set_emitter_falloff(e, ref, max, 1);
    }
    // Robot 0 steps at volume 0.5, which its emitter keeps.
    std::vector<Play> p =
        r.run([&](Game& g) { scr_03_snd_robot(g, robot_step, kX, kY, em[0], 0.5); });
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].gain, .5 * kSv);

    engine::SoundId run0 = 0, run1 = 0;
    r.run([&](Game& g) { run0 = scr_03_snd_robot_fx(g, robot_fx_run, kX, kY, em[0], 0.8, 0); });
    ASSERT_TRUE(a.is_playing(run0));
    // Noted before robot 1 starts its loop, to be compared exactly afterwards.
    const double gain0 = a.effective_gain(run0), pitch0 = a.effective_pitch(run0);
    // Worked out: .8 x .5 x .5 = .2. The last .5 is the emitter's gain left by the step, so the
    // order of the two calls matters.
    EXPECT_NEAR(gain0, .8 * kSv * .5, 1e-9);  // its volume, the sound volume once, the step's
    r.run([&](Game& g) { run1 = scr_03_snd_robot_fx(g, robot_fx_run, kX, kY, em[1], 0.4, 0); });
    ASSERT_TRUE(a.is_playing(run1));
    // No step has been played on this emitter, so only the loop's .4 and the sound volume count,
    // giving .2.
    EXPECT_NEAR(a.effective_gain(run1), .4 * kSv, 1e-9);
    EXPECT_EQ(a.effective_gain(run0), gain0);
    EXPECT_EQ(a.effective_pitch(run0), pitch0);

    // A slot holds one loop: arms on robot 0's slot replaces its run loop.
    engine::SoundId arms0 = 0;
    // The old loop's id goes in as the slot and the new loop's id comes back. The caller has to
    // keep the returned id, since the script is told of the loop to replace only through this
    // argument.
    r.run(
        [&](Game& g) { arms0 = scr_03_snd_robot_fx(g, robot_fx_arms, kX, kY, em[0], 0.8, run0); });
    EXPECT_FALSE(a.is_playing(run0));
    EXPECT_TRUE(a.is_playing(arms0));
    EXPECT_TRUE(a.is_playing(run1));
    // The one-shot leaves the slot alone; a stop on slot 0 does nothing and gives 0 back.
    EXPECT_EQ(scr_03_snd_robot_fx(r.g(), robot_fx_oneshot, kX, kY, em[0], 0.8, arms0), arms0);
    EXPECT_EQ(scr_03_snd_robot_fx(r.g(), robot_fx_stop, kX, kY, em[0], 0.5, 0), 0);
    EXPECT_TRUE(a.is_playing(arms0));
    // A stop gives back the id it was handed, so a returned id does not mean that the loop still
    // plays.
    EXPECT_EQ(scr_03_snd_robot_fx(r.g(), robot_fx_stop, kX, kY, em[0], 0.5, arms0), arms0);
    EXPECT_FALSE(a.is_playing(arms0));
    // robot_fx_move only moves the emitter.
    EXPECT_TRUE(r.run([&](Game& g) {
                     // The running loop's id is passed along, and the empty result shows that
                     // moving does not start the loop again.
                     scr_03_snd_robot_fx(g, robot_fx_move, 700, 650, em[1], 1, run1);
                 }).empty());
    EXPECT_EQ(a.emitter_position(em[1]).x, 700);
    EXPECT_EQ(a.emitter_position(em[1]).y, 650);
    // These emitters were created by the test, so it frees them itself, after the last check that
    // uses them.
    for (auto e : em) a.free_emitter(e);
}

// In the frame in which the room is left the sound table is dropped and reads 0; asset 0 is the
// menu's music. No cue may play then, nor in the menu, whose table has two rows.
TEST(CueScripts, NothingPlaysWhileTheTrainRoomsSoundTableIsNotBuilt) {
    Room r;
    // Fetched before the table is dropped, because afterwards the same lookup would read 0.
    const auto em = r.g().glb.GLB_sounds(SoundRow::snd_owl_step, StepCell::snd_emitter);
    std::vector<std::function<void(Game&)>> calls;
    for (const CueCase& c : cases()) calls.push_back(c.call);
    calls.push_back([](Game& g) { scr_03_snd_festive_fife(g, fife_toot, kX, kY); });
    calls.push_back([](Game& g) { scr_03_snd_racket_ball(g, racket_music_swell, 0, 0, 0); });
    calls.push_back([](Game& g) { scr_03_snd_racket_ball(g, racket_game_over, 0, 0, 0); });
    calls.push_back([](Game& g) { scr_03_msc_boar_game(g, boar_music_start, 1, 0); });
    calls.push_back([](Game& g) { scr_03_msc_boar_game(g, boar_music_reapply, 1, 0); });
    // These calls check their own result as well: the slot value 5 must come back unchanged, both
    // with the table dropped and in the menu.
    for (int cue : {robot_fx_arms, robot_fx_run, robot_fx_dance, robot_fx_head, robot_fx_oneshot})
        calls.push_back(
            [cue, em](Game& g) { EXPECT_EQ(scr_03_snd_robot_fx(g, cue, kX, kY, em, 1, 5), 5); });

    r.g().glb.GLB_sounds.drop();
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_TRUE(r.run(calls[i]).empty()) << i;
    // The list includes a reapply, which would have set .65 x .8 = .52; a gain of 1 shows that it
    // stopped before touching the asset.
    EXPECT_EQ(r.g().audio().asset_gain(171), 1);  // the nut music's gain untouched

    testing::TestGame menu;
    menu.start();
    menu.game().room_goto("room_menu");
    menu.step(2);
    // Here a table does exist, so a script cannot rely on built() alone to know that the train
    // room's rows are there.
    ASSERT_TRUE(menu.game().glb.GLB_sounds.built());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        calls[i](menu.game());
        menu.step();
        // The counts are summed over the first three assets and stay 0 only while none of them has
        // been played by the calls so far.
        EXPECT_EQ(menu.plays(0) + menu.plays(1) + menu.plays(2), 0u) << i;
    }
}

}  // namespace
}  // namespace pibbleton
