#pragma once
// The station animals and the sound director together: the passengers' small station (its
// platform from x 200, the train standing at it) with 03_sounds, and what the director played
// in the frame that has just run, read from the recording backend's calls.
#include <cstdlib>
#include <string>
#include <vector>

#include "../passengers/passenger_rig.hpp"
#include "engine/numbers.hpp"
#include "shared/tap_arbiter.hpp"

namespace pibbleton::testing {

// A play as the recording backend was told of it.
struct Heard {
    double id = 0, asset = 0, gain = 0, pitch = 0, offset = 0;
    bool loop = false, placed = false;
    double x = 0, y = 0, z = 0;
};

inline double number_after(const std::string& e, const std::string& key) {
    const std::string k = "\"" + key + "\":";
    const auto at = e.find(k);
    return at == std::string::npos ? -999 : std::strtod(e.c_str() + at + k.size(), nullptr);
}

// The plays of the frame that has just run, of one asset or (asset < 0) of all.
inline std::vector<Heard> heard(Game& g, int asset = -1) {
    std::vector<Heard> out;
    for (const std::string& e : g.calls().entries()) {
        if (e.find("\"service\":\"audio\",\"op\":\"play\"") == std::string::npos) continue;
        Heard h;
        h.asset = number_after(e, "asset");
        if (asset >= 0 && !engine::feq(h.asset, asset)) continue;
        h.id = number_after(e, "id");
        h.gain = number_after(e, "gain");
        h.pitch = number_after(e, "pitch");
        h.offset = number_after(e, "offset");
        h.loop = e.find("\"loop\":true") != std::string::npos;
        h.placed = e.find("\"x\":") != std::string::npos;
        if (h.placed) {
            h.x = number_after(e, "x");
            h.y = number_after(e, "y");
            h.z = number_after(e, "z");
        }
        out.push_back(h);
    }
    return out;
}

inline bool one_of(double v, std::initializer_list<double> list) {
    for (double l : list)
        if (std::fabs(v - l) < 1e-9) return true;
    return false;
}

// Taps the animal until its trick is offered (a press offers the trick or boarding by chance;
// a boarding offer is let go, as a child's press that missed), then runs the frame in which
// the animal takes its trick up. False if no press in `limit` offered it.
inline bool tap_trick(Stop& s, SpritePassenger& p, double x, double y, int limit = 60) {
    for (int i = 0; i < limit; ++i) {
        s.tap(x, y);
        if (s.arbiter().touch_id == p.id() && engine::feq(s.arbiter().touch_event, touch_trick)) {
            s.t.step();
            return true;
        }
        s.arbiter().free();
        s.t.step();
    }
    return false;
}

}  // namespace pibbleton::testing
