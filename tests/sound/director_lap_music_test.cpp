// The music's life over the recorded ride and lap (tests/fixtures/train), as the recording
// backend hears it: it starts with the track for the passengers aboard, rises step by step to
// 0.8, ducks to 0.2 before the red light and comes back after green, fades to nothing and stops
// at a station, and starts again after it; leaving the room stops it and the next visit starts
// from the room's own levels. The dump shows the director's two factors as the frame left them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/headless/script.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "shared/event_table.hpp"
#include "sound/obj_03_sounds.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// A number field of a call log entry; NaN when it has none.
double field(const std::string& entry, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const std::size_t at = entry.find(key);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(entry.c_str() + at + key.size(), nullptr);
}

bool is_op(const std::string& entry, const char* op) {
    return entry.find(std::string("\"service\":\"audio\",\"op\":\"") + op + "\"") !=
           std::string::npos;
}

// The music as the backend hears it, frame by frame: the track's voice, what it was last told.
struct MusicEar {
    double id = 0;  // 0: no track plays
    double track = 0;
    double gain = 0;
    int starts = 0, stops = 0;
    bool started_now = false, stopped_now = false;

    void hear(Game& g) {
        started_now = stopped_now = false;
        for (const std::string& e : g.calls().entries()) {
            if (is_op(e, "play")) {
                const double asset = field(e, "asset");
                if (asset != 172 && asset != 173) continue;
                EXPECT_NE(e.find("\"loop\":true"), std::string::npos);
                id = field(e, "id");
                track = asset;
                gain = field(e, "gain");
                ++starts;
                started_now = true;
            } else if (id != 0 && field(e, "id") == id) {
                if (is_op(e, "gain")) gain = field(e, "gain");
                if (is_op(e, "stop")) {
                    id = 0;
                    ++stops;
                    stopped_now = true;
                }
            }
        }
    }
};

engine::Script load(const char* name) {
    engine::Script script;
    std::string error;
    EXPECT_TRUE(engine::load_script(std::string(PIBBLETON_FIXTURES_DIR "/train/") + name, script,
                                    error))
        << error;
    return script;
}

// One step of the music's gain toward its target, as the frame makes it.
double music_step(double g, double target) {
    if (g < target - 0.001) return g + std::tan(g) / 45;
    if (g > target + 0.001) return std::max(0.0, g - std::tan(g) / 45);
    return target;
}

TEST(SoundDirectorLap, TheMusicsLifeOverALap) {
    testing::TestGame t({.seed = 1});
    t.platform().set_script(load("lap.script"));
    t.start();
    MusicEar ear;
    double last_heard = 0, last_target = 0;
    long first_start = 0, first_settled = 0, duck_asked = 0, ducked = 0, back_asked = 0,
         back_settled = 0, first_stop = 0, restart = 0, big_fade = 0, big_stop = 0;
    double restart_track = 0;
    bool taken_for_restart = false;
    long frames_in = 0;  // in the train room
    for (long f = 1; f <= 16000; ++f) {
        ASSERT_TRUE(t.step());
        Game& g = t.game();
        if (g.room_name() != "room_train") continue;
        ++frames_in;
        Table& ev = g.glb.GLB_event;
        const Table& snd = g.glb.GLB_sounds;
        ear.hear(g);
        const double target = snd(SoundRow::snd_music, SndMusicCell::snd_target);
        const double anchor = ev(EventRow::train, TrainCell::scroll_anchor_target);
        if (ear.started_now) {
            EXPECT_EQ(anchor, anchor_cruise) << f;
            const bool occupied = ev(EventRow::wagon_1, WagonCell::wagon_seats) > seats_free ||
                                  ev(EventRow::wagon_2, WagonCell::wagon_seats) > seats_free;
            EXPECT_EQ(ear.track, occupied ? 173 : 172) << f;
            if (!first_start) {
                // Past the depot at speed: the set-up gain 0.05 is kept.
                first_start = f;
                const auto* depot = g.first<obj_03_depot_1>();
                ASSERT_NE(depot, nullptr);
                EXPECT_LE(depot->x, -500);
                EXPECT_GE(ev(EventRow::train, TrainCell::train_velocity), 2);
            } else {
                // After a stop, at 0.05, with a stop's building still in the room.
                EXPECT_TRUE(g.exists<obj_03_station>() || g.exists<obj_03_bigstation1_bg>());
                if (!restart) {
                    restart = f;
                    restart_track = ear.track;
                }
            }
            EXPECT_DOUBLE_EQ(ear.gain, 0.05) << f;
        } else if (ear.id != 0) {
            // Playing: one step toward the target the previous frame set, heard at once.
            EXPECT_NEAR(ear.gain, music_step(last_heard, last_target), 1e-9) << f;
        }
        if (ear.stopped_now) {
            EXPECT_LT(last_heard, 0.05) << "faded out before it stopped, frame " << f;
            EXPECT_EQ(last_target, 0);
            EXPECT_EQ(anchor, anchor_station);
            if (!first_stop) first_stop = f;
            else if (!big_stop && g.exists<obj_03_bigstation1_bg>()) big_stop = f;
        }
        if (first_start && !first_settled && ear.gain == 0.8) first_settled = f;
        // The red light ahead ducks it; green brings it back.
        const bool light_red_ahead =
            g.exists<obj_03_traffic_light>() &&
            ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state) < light_go &&
            ev(EventRow::traffic_light, TrafficLightCell::traffic_light_x) >=
                ev(EventRow::train, TrainCell::loco_x) + 300;
        if (ear.id != 0 && light_red_ahead && target == 0.2 && !duck_asked) duck_asked = f;
        if (duck_asked && !ducked && ear.gain == 0.2) ducked = f;
        if (ducked && !back_asked && target == 0.8) back_asked = f;
        if (back_asked && !back_settled && ear.gain == 0.8) back_settled = f;
        if (back_settled && !big_fade && g.exists<obj_03_bigstation1_bg>() && target == 0)
            big_fade = f;
        // A passenger boards while the music is off at the first station: the next start picks
        // the track with passengers. Off again once it plays: the track stays.
        if (first_stop && !restart && !taken_for_restart) {
            ev.set(EventRow::wagon_1, WagonCell::wagon_seats, 21);
            taken_for_restart = true;
        }
        if (restart == f) ev.set(EventRow::wagon_1, WagonCell::wagon_seats, seats_free);
        // The big station holds the train while a seat is taken: a stand-in passenger leaves
        // the wagon once it stands there.
        if (ev(EventRow::big_station, BigStationCell::train_at_big_station) == 1)
            ev.set(EventRow::wagon_2, WagonCell::wagon_seats, seats_free);
        last_heard = ear.id != 0 ? ear.gain : 0;
        last_target = target;
        // The director's factors: the train's noises duck under the music heard now. In the
        // room's first frame the director has not yet run.
        const auto* director = g.first<obj_03_sounds>();
        ASSERT_NE(director, nullptr);
        if (frames_in > 1) {
            EXPECT_NEAR(director->train_vol_sound,
                        (1 - snd(SoundRow::snd_music, SndMusicCell::snd_gain)) / 1.5, 1e-12)
                << f;
        }
    }
    EXPECT_GT(first_start, 0);
    // From 0.05 to 0.8 exactly in 149 steps.
    EXPECT_EQ(first_settled - first_start, 149);
    EXPECT_GT(first_stop, first_settled);
    EXPECT_GT(restart, first_stop);
    EXPECT_EQ(restart_track, 173);
    EXPECT_GT(duck_asked, restart);
    EXPECT_GT(ducked, duck_asked);
    EXPECT_GT(back_asked, ducked);
    EXPECT_GT(back_settled, back_asked);
    EXPECT_GT(big_fade, back_settled);
    EXPECT_GT(big_stop, big_fade);
    EXPECT_GE(ear.starts, 3);
}

// The ride leaves the room twice and comes back: leaving stops the music, and each visit
// starts with the music off, the room's sounds at their own levels and the factors shown in
// the dump.
TEST(SoundDirectorLap, EachVisitStartsTheMusicAfreshAndTheDumpShowsTheFactors) {
    testing::TestGame t({.seed = 1});
    t.platform().set_script(load("ride.script"));
    t.start();
    MusicEar ear;
    int visits = 0;
    bool was_in = false;
    for (long f = 1; f <= 1400; ++f) {
        ASSERT_TRUE(t.step());
        Game& g = t.game();
        ear.hear(g);
        const bool in = g.room_name() == "room_train";
        if (!in && was_in) {
            EXPECT_EQ(ear.id, 0) << "leaving stops the music, frame " << f;
            // What this visit left on the music's asset must not carry into the next one.
            g.audio().set_asset_gain(172, 0.3, 10000);
            g.audio().set_asset_pitch(172, 1.4);
        }
        if (in && !was_in) {
            ++visits;
            EXPECT_EQ(g.glb.GLB_sounds(SoundRow::snd_music, SndMusicCell::snd_state), 0);
            EXPECT_EQ(g.audio().asset_gain(172), 1) << "visit " << visits;
            EXPECT_EQ(g.audio().asset_pitch(172), 1) << "visit " << visits;
        }
        was_in = in;
        if (in && f % 97 == 0) {
            const auto* director = g.first<obj_03_sounds>();
            ASSERT_NE(director, nullptr);
            std::string line;
            g.dump_frame(line);
            auto shown = [&](const char* name, double v) {
                char text[64];
                std::snprintf(text, sizeof text, "\"%s\":", name);
                const std::size_t at = line.find(text);
                ASSERT_NE(at, std::string::npos) << name;
                EXPECT_NEAR(std::strtod(line.c_str() + at + std::strlen(text), nullptr), v, 1e-9)
                    << name << " in frame " << f;
            };
            shown("train_vol_sound", director->train_vol_sound);
            shown("big_station_snd", director->big_station_snd);
        }
    }
    EXPECT_EQ(visits, 3);
    EXPECT_GE(ear.starts, 1);  // the first visit's drive past the depot
}

}  // namespace
}  // namespace pibbleton
