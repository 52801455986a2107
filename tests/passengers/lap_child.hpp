#pragma once
// A whole lap of the route (tests/fixtures/train/lap.script, seed 1) with a child who plays with
// the animals at three small stations: the elephant at the seventh until it trumpets, the dog
// and the fox at the ninth until they ride in a wagon each, the hedgehog at the tenth until it
// curls up. The child presses where the animals are at that moment (so the lap does not depend
// on where the random stream has walked them) and never presses at a big station: whoever rides
// leaves there by itself. While it plays, and while a big station holds the train for its riders,
// the lap's script waits. Every input of the lap is kept, so that the command line can replay it
// as a script.
#include <cmath>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/script.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/twin_passenger.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton::testing {

class LapChild {
public:
    // Frames of what the lap shows, 0 until it has happened.
    struct Moments {
        long waiting = 0;     // the dog and the fox wait on the platform, the train standing
        long mid_jump = 0;    // the first of them in the air, above the wagon's side
        long both_riding = 0; // one in each wagon
        long confetti = 0;    // the elephant's confetti in the air
        long curled = 0;      // the hedgehog's ball
        long lap_end = 0;
    };
    // Called after every frame, with the frame just run.
    using Watch = std::function<void(TestGame&, long)>;

    explicit LapChild(TestGame& t) : t_(&t) {}

    // Plays the lap up to its end, or up to `last` frames.
    bool play(const Watch& watch, long last = 40000) {
        TestGame& t = *t_;
        engine::Script lap;
        std::string error;
        if (!engine::load_script(PIBBLETON_FIXTURES_DIR "/train/lap.script", lap, error)) return false;
        std::map<long, std::vector<engine::ScriptEvent>> by_frame;
        for (const auto& e : lap.events) by_frame[e.frame].push_back(e);
        t.start();
        double last_m = 0;
        long script_frame = 0;  // the lap's own clock: it stands while the child plays or a big
                                // station holds the train, so that what the lap does later (the
                                // apple heap's sweeps) comes when the train is there for it
        for (long f = 1; f <= last && !moments.lap_end; ++f) {
            const bool busy = plays(t.game(), f) || held_at_big_station(t.game());
            if (!busy) {
                ++script_frame;
                for (const auto& e : by_frame[script_frame]) send(t, e);
            }
            if (!t.step()) return false;
            record(t.game(), f);
            watch(t, f);
            if (t.game().room_name() == "room_train") {
                const double m = t.game().glb.GLB_event(EventRow::train, TrainCell::metr_way);
                if (m < last_m - 1000) moments.lap_end = f;
                last_m = m;
            }
        }
        return true;
    }

    // The lap's input as a script for the command line.
    std::string script() const { return text_.str(); }

    Moments moments;
    long presses = 0;

private:
    static constexpr long kPressEvery = 15;
    // Long enough to wait for one of the dog and the fox to walk over to the other wagon's side.
    static constexpr long kPlayAtMost = 6000;

    void send(TestGame& t, const engine::ScriptEvent& e) {
        engine::ScriptEvent s = e;
        s.frame = t.frame() + 1;
        t.platform().push(s);
        text_ << engine::script_line(s) << '\n';
    }
    void press(TestGame& t, double x, double y) {
        engine::ScriptEvent e;
        e.kind = engine::ScriptEvent::Kind::press;
        e.a = x;
        e.b = y;
        send(t, e);
        release_next_ = true;
        ++presses;
    }

    // Presses on a waiting animal's body, or on it in its seat to make it get off again.
    static bool waits(const SpritePassenger& p) {
        return p.pose == pose_stay || p.pose == pose_walk || p.pose == pose_idle_extra || p.pose == pose_trick;
    }
    void press_body(TestGame& t, const SpritePassenger& p) {
        const SpeciesLife& l = p.species().life;
        press(t, p.x, p.y + (l.box_top + l.box_bottom) / 2);
    }
    void press_rider(TestGame& t, const SpritePassenger& p) {
        const SpeciesLife& l = p.species().life;
        press(t, p.x, p.y + (l.rider_box_top + l.rider_box_bottom) / 2);
    }

    static bool held_at_big_station(Game& g) {
        return g.room_name() == "room_train" &&
               g.glb.GLB_event(EventRow::big_station, BigStationCell::train_at_big_station) == 1;
    }
    // Whether the child is playing at a station in frame f (and so keeps off the arrow keys); it
    // queues its press for that frame.
    bool plays(Game& g, long f);
    void record(Game& g, long f);

    TestGame* t_ = nullptr;
    std::ostringstream text_;
    bool release_next_ = false;
    long playing_since_ = 0;
    bool elephant_done_ = false, pair_done_ = false, hedgehog_done_ = false;
};

inline void LapChild::record(Game& g, long f) {
    if (g.room_name() != "room_train") return;
    const Table& ev = g.glb.GLB_event;
    const auto* fox = g.first<obj_03_fox>();
    const auto* dog = g.first<obj_03_dog>();
    const auto* hedgehog = g.first<obj_03_hedgehog>();
    Moments& m = moments;
    if (fox && dog && !pair_done_) {
        const bool ground = fox->y == 555 && dog->y == 555 && waits(*fox) && waits(*dog);
        if (!m.waiting && ground && ev(EventRow::station, StationCell::train_at_station) == 1) m.waiting = f;
        for (const SpritePassenger* p : {static_cast<const SpritePassenger*>(fox), static_cast<const SpritePassenger*>(dog)})
            if (!m.mid_jump && p->pose == pose_board && p->y < 500) m.mid_jump = f;
    }
    if (fox && dog && !m.both_riding && fox->pose == pose_ride && dog->pose == pose_ride && fox->id_wagon != dog->id_wagon)
        m.both_riding = f;
    if (!m.confetti && g.count<obj_03_elephant_confetti>() >= 80) m.confetti = f;
    if (!m.curled && hedgehog && hedgehog->pose == obj_03_hedgehog::pose_trick &&
        hedgehog->animindex > obj_03_hedgehog::kCurled)
        m.curled = f;
}

inline bool LapChild::plays(Game& g, long f) {
    TestGame& t = *t_;
    if (release_next_) {
        engine::ScriptEvent e;
        e.kind = engine::ScriptEvent::Kind::release;
        send(t, e);
        release_next_ = false;
    }
    if (g.room_name() != "room_train") return false;
    const Table& ev = g.glb.GLB_event;
    const bool at_station = ev(EventRow::station, StationCell::train_at_station) == 1;
    auto* elephant = g.first<obj_03_elephant>();
    auto* hedgehog = g.first<obj_03_hedgehog>();
    auto* fox = g.first<obj_03_fox>();
    auto* dog = g.first<obj_03_dog>();
    // What is still to play for at this station.
    const bool for_elephant = elephant && !elephant_done_;
    const bool for_pair = fox && dog && !pair_done_;
    const bool for_hedgehog = hedgehog && !hedgehog_done_;
    if (!at_station || !(for_elephant || for_pair || for_hedgehog)) {
        playing_since_ = 0;
        return false;
    }
    if (!playing_since_) playing_since_ = f;
    if (f - playing_since_ > kPlayAtMost) return false;  // the child gives up
    const bool turn = (f - playing_since_) % kPressEvery == kPressEvery - 1;

    if (for_elephant) {
        if (elephant->pose == obj_03_elephant::pose_trick || g.count<obj_03_elephant_confetti>() > 0) {
            // Trumpeting: watched to its end, then done.
            elephant_done_ = elephant->pose != obj_03_elephant::pose_trick;
        } else if (turn && waits(*elephant)) {
            press_body(t, *elephant);
        } else if (turn && elephant->pose == pose_ride) {
            press_rider(t, *elephant);  // it took a seat instead: off again, and once more
        }
        return true;
    }
    if (for_hedgehog) {
        if (hedgehog->pose == obj_03_hedgehog::pose_trick) {
            hedgehog_done_ = hedgehog->animindex > obj_03_hedgehog::kCurled;
        } else if (turn && waits(*hedgehog)) {
            press_body(t, *hedgehog);
        } else if (turn && hedgehog->pose == pose_ride) {
            press_rider(t, *hedgehog);
        }
        return true;
    }
    // The dog and the fox: the first to board takes its nearer wagon; the other is pressed only
    // while the other wagon is the nearer one to it.
    if (f - playing_since_ < 10) return true;  // a look at them first
    const double w1 = ev(EventRow::wagon_1, WagonCell::wagon_x), w2 = ev(EventRow::wagon_2, WagonCell::wagon_x);
    auto nearer = [&](const SpritePassenger& p) { return std::fabs(p.x - w1) < std::fabs(p.x - w2) ? 1 : 2; };
    SpritePassenger* pair[] = {dog, fox};
    int riding_in[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (pair[i]->pose == pose_ride || pair[i]->pose == pose_board) riding_in[i] = static_cast<int>(pair[i]->id_wagon);
    if (riding_in[0] && riding_in[1] && riding_in[0] != riding_in[1]) {
        pair_done_ = pair[0]->pose == pose_ride && pair[1]->pose == pose_ride;
        return true;
    }
    if (!turn) return true;
    if (riding_in[0] && riding_in[0] == riding_in[1]) {
        press_rider(t, *pair[1]);  // both in one wagon: one gets off again
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        SpritePassenger& p = *pair[i];
        const int other = riding_in[1 - i];
        if (!riding_in[i] && waits(p) && p.y >= 545 && (!other || nearer(p) != other)) {
            press_body(t, p);
            break;
        }
    }
    return true;
}

}  // namespace pibbleton::testing
