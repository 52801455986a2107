// The sound director's music and its two gain factors: the music starts with one of its two
// tracks once the locomotive has coupled and cruises, rises to its gain, ducks while the train
// must wait for a light, the apple heap or the hay cart, and fades out and stops at a station.
#include <array>
#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "shared/event_table.hpp"
#include "sound/director.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;
using engine::fne;

namespace {

constexpr SoundRow kMusic = SoundRow::snd_music;
constexpr int kMusicPriority = 0;
constexpr double music_off = 0, music_on = 1;
constexpr double kMusicGain = 0.8;    // the music's own gain while nothing holds the train
constexpr double kDuckGain = 0.2;     // while the train waits for a light, the heap or the cart
constexpr double kStartGain = 0.05;   // a start at a stop begins here
constexpr double kTanDivisor = 45;    // the step is tan(g) / 45: it grows with the gain
constexpr double kEarlyStartVelocity = 2;
constexpr double kEarlyStartDepotX = -500;  // the depot has scrolled this far left
constexpr double kLightAhead = 300;   // the locomotive halts this far before a light
constexpr double kObstacleAhead = 210;  // and this far before the heap and the cart's stop
constexpr double kObstacleFarX = 1300;
constexpr double kCartFull = 9;
// The big-station platform damps the country sounds while big_station_x lies in this band.
constexpr double kBigStationDamp = 0.25, kBigStationFrom = -1200, kBigStationTo = 300;

// How the music may start: with or without passengers aboard, early (the train runs and the
// depot has scrolled off far enough) or at a stop that exists (a station or a big station). The
// first that holds picks the track; a start at a stop begins from the start gain.
enum class StartWhen { early, at_stop };
struct MusicStart {
    bool passengers;
    StartWhen when;
    SndMusicCell track;
    bool from_start_gain;
};
constexpr std::array<MusicStart, 4> kMusicStarts{{
    {false, StartWhen::early, SndMusicCell::snd_variant_1, false},
    {false, StartWhen::at_stop, SndMusicCell::snd_variant_1, true},
    {true, StartWhen::early, SndMusicCell::snd_variant_2, false},
    {true, StartWhen::at_stop, SndMusicCell::snd_variant_2, true},
}};

bool stop_building_exists(const Game& g) {
    return g.exists<obj_03_station>() || g.exists<obj_03_bigstation1_bg>();
}

void start_music(DirectorFrame& d) {
    const Table& ev = d.ev;
    if (fne(ev(EventRow::train, TrainCell::scroll_anchor_target), anchor_cruise)) return;
    const double seats1 = ev(EventRow::wagon_1, WagonCell::wagon_seats);
    const double seats2 = ev(EventRow::wagon_2, WagonCell::wagon_seats);
    const bool empty = feq(seats1, seats_free) && feq(seats2, seats_free);
    const bool occupied = fgt(seats1, seats_free) || fgt(seats2, seats_free);
    const bool early = fge(ev(EventRow::train, TrainCell::train_velocity), kEarlyStartVelocity) &&
                       d.depot && fle(d.depot->x, kEarlyStartDepotX);
    const bool at_stop = stop_building_exists(d.game);
    for (const MusicStart& s : kMusicStarts) {
        if (!(s.passengers ? occupied : empty)) continue;
        if (!(s.when == StartWhen::early ? early : at_stop)) continue;
        d.put(kMusic, SndMusicCell::snd_state, music_on);
        d.put(kMusic, SndMusicCell::snd_target, kMusicGain);
        d.put(kMusic, SndMusicCell::snd_asset, d.get(kMusic, s.track));
        if (s.from_start_gain) d.put(kMusic, SndMusicCell::snd_gain, kStartGain);
        return;
    }
}

void play_music(DirectorFrame& d) {
    const double track = d.get(kMusic, SndMusicCell::snd_asset);
    double g = d.get(kMusic, SndMusicCell::snd_gain);
    if (!d.playing(track)) {
        d.play(track, kMusicPriority, true, g * d.music_volume);
        return;
    }
    const double target = d.get(kMusic, SndMusicCell::snd_target);
    if (flt(g, target)) g += std::tan(g) / kTanDivisor;
    else if (fgt(g, target)) g -= std::tan(g) / kTanDivisor;
    else g = target;
    if (g < 0) g = 0;
    d.put(kMusic, SndMusicCell::snd_gain, g);
    if (feq(g, 0)) {
        d.put(kMusic, SndMusicCell::snd_state, music_off);
        d.stop(track);
    } else {
        d.set_gain(track, g * d.music_volume);
    }
}

// Later tests override earlier ones; the targets take effect in the next frame's step.
void music_targets(DirectorFrame& d) {
    const Game& g = d.game;
    const Table& ev = d.ev;
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);
    auto target = [&](double t) { d.put(kMusic, SndMusicCell::snd_target, t); };
    auto ahead_in_reach = [&](double x) {
        return fle(loco_x + kObstacleAhead, x) && fle(x, kObstacleFarX);
    };

    if (feq(ev(EventRow::train, TrainCell::scroll_anchor_target), anchor_station) &&
        stop_building_exists(g))
        target(0);

    const double light = ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state);
    if (g.exists<obj_03_traffic_light>() &&
        fge(ev(EventRow::traffic_light, TrafficLightCell::traffic_light_x), loco_x + kLightAhead) &&
        fne(light, light_go))
        target(kDuckGain);
    else if (feq(light, light_go))
        target(kMusicGain);

    if (feq(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_active), 1) &&
        ahead_in_reach(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_x)))
        target(kDuckGain);

    const double hay = ev(EventRow::hay_cart, HayCartCell::cart_hay_count);
    const bool cart_ahead = ahead_in_reach(ev(EventRow::hay_cart, HayCartCell::cart_stop_x));
    if (flt(hay, kCartFull) && cart_ahead) target(kDuckGain);
    else if (feq(hay, kCartFull) && cart_ahead) target(kMusicGain);
}

}  // namespace

void director_music(DirectorFrame& d) {
    if (feq(d.get(kMusic, SndMusicCell::snd_state), music_off)) start_music(d);
    if (feq(d.get(kMusic, SndMusicCell::snd_state), music_on)) play_music(d);
    if (feq(d.get(kMusic, SndMusicCell::snd_state), music_on)) music_targets(d);

    // The train's noises duck under the music; with the music silent they are louder than
    // their own gain.
    d.train_vol_sound =
        (1 - d.get(kMusic, SndMusicCell::snd_gain) + (1 - d.music_volume)) / 1.5;
    const double big_x = d.ev(EventRow::big_station, BigStationCell::big_station_x);
    d.big_station_snd = d.game.exists<obj_03_bigstation1_gr>() && fgt(big_x, kBigStationFrom) &&
                                flt(big_x, kBigStationTo)
                            ? kBigStationDamp
                            : 1;
}

}  // namespace pibbleton
