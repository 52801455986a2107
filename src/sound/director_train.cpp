// The sound director's ambiences and the train's voice: the start depot's ambience with its
// random one-shots and the coupling, the country ambience and its four random one-shots, the
// locomotive's steam, bell, wheel steam and chimney with their haptic effects, the wagon doors,
// the two running loops by speed, the rail clicks, a random running one-shot, the wagons' spring
// creaks and clack. None of these sounds is placed.
#include <array>
#include <cmath>
#include <span>

#include "engine/numbers.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "shared/event_table.hpp"
#include "sound/director.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {

// Haptic effects of the platform's library.
constexpr int haptic_coupling = 2;
constexpr int haptic_wheel_steam = 29;
constexpr int haptic_puff = 32;  // the steam and the chimney
// Compared in one_shot, so a row holding this value skips the haptic call altogether.
constexpr int no_haptic = 0;

// --- The depot and the country ------------------------------------------------------------

constexpr double kDepotDamp = 0.125, kDepotDampFromX = -1000;
constexpr double kDepotWay = 1550;  // the depot goes at x -1550
constexpr double kDepotAmbienceStep = 0.01;
constexpr double kCountryNearDepot = 0.25;  // the country target as the depot leaves
constexpr double kCountryAfterDepot = 0.2;  // its target once the depot has gone
constexpr double kCountryStep = 0.005;
constexpr std::array<double, 3> kDepotRandomDivisors{10, 15, 20};
constexpr std::array<double, 3> kDepotRandom2Divisors{15, 20, 25};
constexpr int kDepotRandomChance = 701, kDepotRandom2Chance = 901;
constexpr int kAmbiencePriority = 1, kDepotRandomPriority = 2, kCouplingPriority = 3;
constexpr double loop_off = 0, loop_on = 1;

// --- One-shots on request -----------------------------------------------------------------

// A row that plays its sound once when requested, with the gain (a pick, written into the
// row; none: the row's own) and pitch (a pick; none: not set) set on the sound. A pitch kept in
// the row goes into its snd_pitch column.
struct OneShot {
    SoundRow row;
    // The spans own nothing and only point at arrays, so an array named in a row needs static
    // storage, as the constants below have. An empty span is how a row says that it has no pick.
    std::span<const double> gains;
    std::span<const double> pitches;
    // A plain int, since the rows have different column enums; a row that keeps its pitch casts
    // its own enum, as kBellPitchColumn does.
    int pitch_column;  // -1: the pitch is not kept
    int priority;
    int haptic;
};
constexpr std::array<double, 1> kSteamGain{0.6};
// Repeating 1 weights the pick: four of the six entries leave the bell at its normal pitch.
constexpr std::array<double, 6> kBellPitches{0.99, 1, 1, 1, 1, 1.01};
constexpr std::array<double, 3> kWheelSteamGains{0.2, 0.25, 0.3};
constexpr std::array<double, 5> kChimneyGains{0.6, 0.62, 0.64, 0.68, 0.7};
constexpr std::array<double, 1> kDoorGain{0.2};
constexpr std::array<double, 1> kFrontDoorPitch{1};
constexpr std::array<double, 1> kRearDoorPitch{0.98};
constexpr std::array<double, 1> kPitchOne{1};
constexpr std::span<const double> kNone{};
constexpr int kBellPitchColumn = static_cast<int>(SndBellCell::snd_pitch);

// Kept apart from the other one-shots because these two run in the country block, before the
// train's speed is worked out for the frame.
constexpr std::array<OneShot, 2> kSteamAndBell{{
    {SoundRow::snd_steam, kSteamGain, kNone, -1, 3, haptic_puff},
    {SoundRow::snd_bell, kNone, kBellPitches, kBellPitchColumn, 4, no_haptic},
}};
constexpr OneShot kWheelSteam{SoundRow::snd_wheel_steam, kWheelSteamGains, kNone, -1, 6,
                              haptic_wheel_steam};
constexpr std::array<OneShot, 5> kChimneyAndDoors{{
    {SoundRow::snd_chimney, kChimneyGains, kPitchOne, -1, 4, haptic_puff},
    {SoundRow::snd_door1_close, kDoorGain, kFrontDoorPitch, -1, 11, no_haptic},
    {SoundRow::snd_door1_open, kDoorGain, kFrontDoorPitch, -1, 11, no_haptic},
    {SoundRow::snd_door2_close, kDoorGain, kRearDoorPitch, -1, 12, no_haptic},
    {SoundRow::snd_door2_open, kDoorGain, kRearDoorPitch, -1, 12, no_haptic},
}};

// The request column works as a latch: whoever wants the sound writes 1, and this clears it before
// playing. Two requests made before the next call therefore give one sound.
void one_shot(DirectorFrame& d, const OneShot& o) {
    if (!feq(d.get(o.row, OneShotCell::snd_request), 1)) return;
    d.put(o.row, OneShotCell::snd_request, 0);
    // The pick goes into the row first and play reads it back from there, so rows with and without
    // picks share one path. The bell has no gains and plays at whatever its row holds.
    if (!o.gains.empty()) d.put(o.row, OneShotCell::snd_gain, d.pick(o.gains));
    double pitch = 0;
    if (!o.pitches.empty()) {
        pitch = d.pick(o.pitches);
        if (o.pitch_column >= 0) d.snd.set(static_cast<int>(o.row), o.pitch_column, pitch);
    }
    // Scaled by sound_volume alone; train_vol_sound, which the running loops and rail clicks also
    // apply, has no effect on these sounds.
    d.play(d.get(o.row, OneShotCell::snd_asset), o.priority, false,
           d.get(o.row, OneShotCell::snd_gain) * d.sound_volume, pitch);
    if (o.haptic != no_haptic) d.haptic(o.haptic);
}

// --- The country's random one-shots -------------------------------------------------------

struct CountryRandom {
    SoundRow row;
    int chance;                   // 1 in this many, per frame
    std::span<const double> add;  // added to the country ambience's gain
};
constexpr std::array<double, 9> kCountryAdd1{0.01, 0.012, 0.013, 0.015, 0.018,
                                             0.02, 0.021, 0.022, 0.023};
constexpr std::array<double, 8> kCountryAdd2{0.05, 0.06, 0.07, 0.08, 0.1, 0.12, 0.14, 0.2};
constexpr std::array<double, 7> kCountryAdd3{0.05, 0.06, 0.07, 0.08, 0.1, 0.12, 0.14};
constexpr std::array<double, 9> kCountryAdd4{0.01, 0.012, 0.014, 0.016, 0.018,
                                             0.02, 0.022, 0.024, 0.026};
constexpr std::array<CountryRandom, 4> kCountryRandoms{{
    {SoundRow::snd_country_random_1, 3001, kCountryAdd1},
    {SoundRow::snd_country_random_2, 1301, kCountryAdd2},
    {SoundRow::snd_country_random_3, 701, kCountryAdd3},
    {SoundRow::snd_country_random_4, 3001, kCountryAdd4},
}};
constexpr std::array<double, 5> kCountryPitches{0.98, 0.99, 1, 1.01, 1.02};
constexpr int kCountryRandomPriority = 13;

// --- The running loops --------------------------------------------------------------------

// A running loop of the train: it starts from its start speed, its target gain and its pitch
// follow the speed, and it fades to a stop while the train stands.
struct RunningLoop {
    SoundRow row;
    int priority;
    // On the scale of train_speed, not of the raw velocity. A start speed of 7 is first met at a
    // rounded velocity of 5 (8.5), since 4 gives 6.8; a start speed of 3 is met at 2 (3.4).
    double start_speed;
    // For the first loop at speed 8.5 the target is 0.05 + 0.0125 * 8.5 = 0.15625; at the speed
    // cap of 25 it is 0.3625.
    double target_base, target_per_speed;
    double pitch_base, pitch_per_speed;
    double rise, fall;    // the gain's steps toward its target
    double fall_standing;  // its step down while the train stands (target 0)
};
// A loop comes in nearly silent and climbs by its rise. Toward a target of 0.15625 at 0.005 a
// frame, that takes about 31 frames.
constexpr double kLoopStartGain = 0.005;
constexpr std::array<RunningLoop, 2> kRunningLoops{{
    {SoundRow::snd_train_run, 6, 7, 0.05, 0.0125, 0.4, 0.025, 0.005, 0.01, 0.002},
    {SoundRow::snd_train_run_2, 0, 3, 0.05, 0.005, 0.8, 0.01, 0.005, 0.001, 0.001},
}};

void running_loop(DirectorFrame& d, const RunningLoop& l) {
    const double asset = d.get(l.row, SndTrainRunCell::snd_asset);
    const double speed = d.train_speed;
    const double loudness = d.sound_volume * d.train_vol_sound;
    // Gain, target and pitch are worked on as local copies and written back at the end, whether or
    // not the loop plays.
    double g = d.get(l.row, SndTrainRunCell::snd_gain);
    double t = d.get(l.row, SndTrainRunCell::snd_target);
    double p = d.get(l.row, SndTrainRunCell::snd_pitch);
    // The start speed matters for starting only. A loop that already plays carries on below it,
    // and fades out once the train stands, so a speed wavering around 7 does not cut the first
    // loop in and out.
    if (fge(speed, l.start_speed) && !d.playing(asset)) {
        p = l.pitch_base + l.pitch_per_speed * speed;
        g = kLoopStartGain;
        t = l.target_base + l.target_per_speed * speed;
        d.play(asset, l.priority, true, g * loudness, p);
    }
    // Asked again instead of using an else, so a loop that play has just started can take its
    // first gain step in the same frame.
    if (d.playing(asset)) {
        // train_speed is 0 or at least 1.7: below 1 the train stands.
        if (fge(speed, 1)) {
            t = l.target_base + l.target_per_speed * speed;
            g = step_toward(g, t, l.rise, l.fall);
        } else {
            t = 0;
            // The rise is 0 because the gain can only go down here. The first loop at 0.3 needs
            // about 150 frames at 0.002 to fall silent.
            g = step_toward(g, t, 0, l.fall_standing);
        }
        // Stopping at zero is what lets the start test above begin the loop afresh later, from
        // kLoopStartGain. Without it a silent loop would keep playing.
        if (fle(g, 0)) {
            g = 0;
            d.stop(asset);
        } else {
            // The row keeps the gain without the volumes, so a changed volume is heard at once and
            // does not disturb the fade.
            d.set_gain(asset, g * loudness);
            d.set_pitch(asset, p);
        }
        p = l.pitch_base + l.pitch_per_speed * speed;  // applied in the next frame
    }
    d.put(l.row, SndTrainRunCell::snd_gain, g);
    d.put(l.row, SndTrainRunCell::snd_target, t);
    d.put(l.row, SndTrainRunCell::snd_pitch, p);
}

// --- The beat of the train ----------------------------------------------------------------

constexpr double kRunRandomFrom = 3, kRunRandomTo = 17;
constexpr int kRunRandomChance = 1301, kRunRandomPriority = 14;
constexpr std::array<double, 3> kRunRandomGains{0.35, 0.4, 0.45};

// The clicks of a rail joint come in groups of four: 24, 36 and 24 units apart, the next
// group 200 units after the group's reset. A unit passes per frame at a countdown step of 1.
constexpr int kClicksInGroup = 4;
constexpr double kGroupGap = 200;
constexpr double kClickGapAfter(double clicks_left) {
    return clicks_left == 3 ? 24 : clicks_left == 2 ? 36 : 24;
}
// Rounded velocities of 4 and up reach this: 4 gives 6.8, while 3 gives 5.1.
constexpr double kClickAudibleSpeed = 6;
constexpr int kClickPriority = 14;
constexpr std::array<double, 4> kClickGains{0.5, 0.51, 0.52, 0.53};
constexpr double kBeatPitchBase = 0.68, kBeatPitchPerSpeed = 0.0125;  // clicks and clack

// The wagons' springs: one creak per dip of a wagon's body.
struct WagonSpring {
    SoundRow row;
    EventRow wagon;
};
constexpr std::array<WagonSpring, 2> kWagonSprings{{
    {SoundRow::snd_wagon1_spring, EventRow::wagon_1},
    {SoundRow::snd_wagon2_spring, EventRow::wagon_2},
}};
constexpr double spring_armed = 0, spring_played = 1;
constexpr std::array<double, 4> kSpringLeaveGains{0.3, 0.35, 0.4, 0.45};
constexpr std::array<double, 5> kSpringLandGains{0.35, 0.4, 0.45, 0.5, 0.55};
constexpr std::array<double, 12> kSpringPitches{0.84, 0.86, 0.88, 0.9, 0.92, 0.94,
                                                0.96, 1,    1.01, 1.02, 1.03, 1.04};
constexpr int kSpringPriority = 15;

// The clack goes with the wheel beat: a body near the lowest point of its bob.
constexpr double kClackBodyFrom = 554.7, kClackBodyTo = 554.8;
// With train_speed in steps of 1.7, this range takes in rounded velocities 1 to 7 (1.7 to 11.9); 8
// gives 13.6 and is out.
constexpr double kClackSpeedAbove = 1, kClackSpeedTo = 12;
constexpr int kClackChance = 9, kClackPriority = 15;
constexpr std::array<double, 11> kClackGains{0.1,  0.14, 0.16, 0.18, 0.2, 0.22,
                                             0.24, 0.28, 0.3,  0.32, 0.34};

void run_random(DirectorFrame& d) {
    constexpr SoundRow row = SoundRow::snd_run_random;
    const double v = d.ev(EventRow::train, TrainCell::train_velocity);  // signed
    const double asset = d.get(row, OneShotCell::snd_asset);
    // The velocity keeps its sign, so a train running backwards never passes this test. The chance
    // comes last, so no draw is made while the other conditions fail.
    if (fge(v, kRunRandomFrom) && fle(v, kRunRandomTo) && !d.playing(asset) &&
        d.chance(kRunRandomChance)) {
        d.put(row, OneShotCell::snd_gain, d.pick(kRunRandomGains));
        d.play(asset, kRunRandomPriority, false, d.get(row, OneShotCell::snd_gain) * d.sound_volume);
    }
}

// A countdown with two values kept in the row. From delay 200 and count 4, the clicks fall due as
// the delay runs out: count 3 with delay 24, count 2 with 36, count 1 with 24, then count 0, after
// which the group is set up again.
void rail_click(DirectorFrame& d) {
    constexpr SoundRow row = SoundRow::snd_rail_click;
    double delay = d.get(row, SndRailClickCell::snd_delay);
    double count = d.get(row, SndRailClickCell::snd_count);
    if (fle(delay, 0) && fgt(count, 0)) {
        count -= 1;
        // The last click sets no new delay. It stays at or below zero, and the step at the end
        // takes it under zero, which opens the reset branch in a later frame.
        if (fgt(count, 0)) delay = kClickGapAfter(engine::round_even(count));
        const double asset = d.get(row, SndRailClickCell::snd_asset);
        const double pitch = kBeatPitchBase + kBeatPitchPerSpeed * d.train_speed;
        d.put(row, SndRailClickCell::snd_gain, d.pick(kClickGains));
        d.put(row, SndRailClickCell::snd_pitch, pitch);
        const double gain = d.get(row, SndRailClickCell::snd_gain) * d.sound_volume * d.train_vol_sound;
        // Below the audible speed the group is still counted through, but no new click starts;
        // just the gain and pitch of the click's asset are updated.
        if (fge(d.train_speed, kClickAudibleSpeed)) d.play(asset, kClickPriority, false, gain, pitch);
        else {
            d.set_gain(asset, gain);
            d.set_pitch(asset, pitch);
        }
    } else if (flt(delay, 0) && fle(count, 0)) {
        delay = kGroupGap;
        count = kClicksInGroup;
    }
    // The step is 0 for speeds up to 3.4, so the countdown halts with a slow or standing train. It
    // is 1 from 5.1 to 13.6 and 2 from 15.3 up; the cap of 25 gives 2.5, which rounds to the even
    // 2.
    delay -= engine::round_even(d.train_speed / 10);
    d.put(row, SndRailClickCell::snd_delay, delay);
    d.put(row, SndRailClickCell::snd_count, count);
}

void wagon_spring(DirectorFrame& d, const WagonSpring& w) {
    const double spring = d.ev(w.wagon, WagonCell::wagon_spring);
    const double state = d.get(w.row, SndWagonSpringCell::snd_state);
    // A spring value below zero takes the first variant and the leave gains, one above zero the
    // second variant and the land gains. If the value swaps sign without being seen at zero, there
    // is no second creak.
    if (feq(state, spring_armed) && (flt(spring, 0) || fgt(spring, 0))) {
        const bool leaving = flt(spring, 0);
        d.put(w.row, SndWagonSpringCell::snd_state, spring_played);
        d.put(w.row, SndWagonSpringCell::snd_asset,
              d.get(w.row, leaving ? SndWagonSpringCell::snd_variant_1
                                   : SndWagonSpringCell::snd_variant_2));
        // The two gain arrays differ in length and so in type; the explicit span gives both arms
        // of the choice a common type.
        d.put(w.row, SndWagonSpringCell::snd_gain,
              d.pick(leaving ? std::span<const double>(kSpringLeaveGains) : kSpringLandGains));
        d.play(d.get(w.row, SndWagonSpringCell::snd_asset), kSpringPriority, false,
               d.get(w.row, SndWagonSpringCell::snd_gain) * d.sound_volume, d.pick(kSpringPitches));
    } else if (feq(state, spring_played) && feq(spring, 0)) {
        // Armed again only with the spring back at zero. Otherwise a spring held off zero for
        // several frames would creak in each of them.
        d.put(w.row, SndWagonSpringCell::snd_state, spring_armed);
    }
}

bool body_at_beat(const Table& ev, EventRow wagon) {
    const double y = ev(wagon, WagonCell::wagon_body_y);
    return fge(y, kClackBodyFrom) && fle(y, kClackBodyTo);
}

void wagon_clack(DirectorFrame& d) {
    constexpr SoundRow row = SoundRow::snd_wagon_clack;
    // These tests guard the raising of the request, not the playing: a request already in the row
    // is played below even if they fail. The body can stay in its narrow window for several
    // frames, and the chance thins out the hits.
    if (!d.playing(d.get(row, SndWagonClackCell::snd_asset)) &&
        (body_at_beat(d.ev, EventRow::wagon_1) || body_at_beat(d.ev, EventRow::wagon_2)) &&
        fgt(d.train_speed, kClackSpeedAbove) && fle(d.train_speed, kClackSpeedTo) &&
        d.chance(kClackChance))
        d.put(row, SndWagonClackCell::snd_request, 1);
    if (!feq(d.get(row, SndWagonClackCell::snd_request), 1)) return;
    d.put(row, SndWagonClackCell::snd_request, 0);
    constexpr std::array<SndWagonClackCell, 3> variants{SndWagonClackCell::snd_variant_1,
                                                         SndWagonClackCell::snd_variant_2,
                                                         SndWagonClackCell::snd_variant_3};
    d.put(row, SndWagonClackCell::snd_asset, d.get(row, d.rnd.pick<decltype(variants)::value_type>(variants)));
    d.put(row, SndWagonClackCell::snd_gain, d.pick(kClackGains));
    d.put(row, SndWagonClackCell::snd_pitch, kBeatPitchBase + kBeatPitchPerSpeed * d.train_speed);
    d.play(d.get(row, SndWagonClackCell::snd_asset), kClackPriority, false,
           d.get(row, SndWagonClackCell::snd_gain) * d.sound_volume * d.train_vol_sound,
           d.get(row, SndWagonClackCell::snd_pitch));
}

}  // namespace

// --- The blocks ---------------------------------------------------------------------------

void director_depot(DirectorFrame& d) {
    // The depot is dereferenced without a test, so this block may run only while there is one;
    // director_depot_gone handles the time after.
    const double depot_x = d.depot->x;
    // The factor scales the country ambience and its one-shots, so those blocks must run after
    // this one to get the damping in the same frame. At x -1000 and below, this block leaves the
    // factor as it is.
    if (fgt(depot_x, kDepotDampFromX)) d.big_station_snd = kDepotDamp;

    constexpr SoundRow amb = SoundRow::snd_depot_ambience;
    const double amb_asset = d.get(amb, LoopCell::snd_asset);
    if (feq(d.get(amb, LoopCell::snd_state), loop_on)) {
        double g = d.get(amb, LoopCell::snd_gain);
        if (!d.playing(amb_asset)) {
            d.play(amb_asset, kAmbiencePriority, true, g * d.sound_volume);
        } else {
            // The state goes off together with the stop; left on, the branch above would start the
            // silent loop again in the next frame.
            if (fle(g, 0)) {
                g = 0;
                d.stop(amb_asset);
                d.put(amb, LoopCell::snd_state, loop_off);
            } else {
                d.set_gain(amb_asset, g * d.sound_volume);
            }
            // The target read here was written in an earlier frame, since this frame's comes
            // further down.
            g = step_toward_loose(g, d.get(amb, LoopCell::snd_target), kDepotAmbienceStep,
                                  kDepotAmbienceStep);
            d.put(amb, LoopCell::snd_gain, g);
        }
    }

    // The depot's distance from where it goes sets the ambiences' targets and its one-shots'
    // gains, drawn anew every frame.
    const double f = std::fabs(-kDepotWay - depot_x) / kDepotWay;
    // With the depot at x 0 this is 1, at -775 it is 0.5 and at -1550 it is 0, so the ambience
    // fades as the depot moves off. At 0.5, a divisor of 10 gives the first one-shot a gain of
    // 0.05.
    d.put(amb, LoopCell::snd_target, f);
    d.put(SoundRow::snd_depot_random, SndDepotRandomCell::snd_gain,
          f / d.pick(kDepotRandomDivisors));
    d.put(SoundRow::snd_depot_random_2, LoopCell::snd_gain, f / d.pick(kDepotRandom2Divisors));
    // Runs the opposite way to the depot's own target: 0 at x 0, 0.125 at -775 and 0.25 at -1550.
    d.put(SoundRow::snd_country_ambience, LoopCell::snd_target,
          std::fabs(depot_x) / kDepotWay * kCountryNearDepot);

    // Read anew because the fade above may just have switched the ambience off, which also
    // silences its one-shots.
    if (feq(d.get(amb, LoopCell::snd_state), loop_on)) {
        constexpr SoundRow r1 = SoundRow::snd_depot_random;
        if (d.chance(kDepotRandomChance)) {
            constexpr std::array<SndDepotRandomCell, 4> variants{
                SndDepotRandomCell::snd_variant_1, SndDepotRandomCell::snd_variant_2,
                SndDepotRandomCell::snd_variant_3, SndDepotRandomCell::snd_variant_4};
            d.put(r1, SndDepotRandomCell::snd_asset, d.get(r1, d.rnd.pick<decltype(variants)::value_type>(variants)));
            d.play(d.get(r1, SndDepotRandomCell::snd_asset), kDepotRandomPriority, false,
                   d.get(r1, SndDepotRandomCell::snd_gain) * d.sound_volume);
        }
        constexpr SoundRow r2 = SoundRow::snd_depot_random_2;
        if (d.chance(kDepotRandom2Chance))
            d.play(d.get(r2, LoopCell::snd_asset), kDepotRandomPriority, false,
                   d.get(r2, LoopCell::snd_gain) * d.sound_volume);
    }

    constexpr SoundRow coupling = SoundRow::snd_coupling;
    // The same latch as in one_shot, but served in this block alone, so a request waits in the row
    // until the block runs.
    if (feq(d.get(coupling, OneShotCell::snd_request), 1)) {
        d.put(coupling, OneShotCell::snd_request, 0);
        d.play(d.get(coupling, OneShotCell::snd_asset), kCouplingPriority, false,
               d.get(coupling, OneShotCell::snd_gain) * d.sound_volume);
        d.haptic(haptic_coupling);
    }
}

void director_depot_gone(DirectorFrame& d) {
    if (d.depot) return;
    constexpr SoundRow amb = SoundRow::snd_depot_ambience;
    const double asset = d.get(amb, LoopCell::snd_asset);
    // Also makes this a one-time step: once the stop below has taken effect, later frames return
    // here and leave the country's target alone.
    if (!d.playing(asset)) return;
    d.put(amb, LoopCell::snd_gain, 0);
    d.stop(asset);
    d.put(amb, LoopCell::snd_state, loop_off);
    d.put(amb, LoopCell::snd_target, 0);
    d.put(SoundRow::snd_depot_random, SndDepotRandomCell::snd_gain, 0);
    d.put(SoundRow::snd_depot_random_2, LoopCell::snd_gain, 0);
    // Down from about 0.25, which at kCountryStep takes some 10 frames, so the change is not heard
    // as a jump.
    d.put(SoundRow::snd_country_ambience, LoopCell::snd_target, kCountryAfterDepot);
}

void director_country_steam_bell(DirectorFrame& d) {
    constexpr SoundRow row = SoundRow::snd_country_ambience;
    const double asset = d.get(row, LoopCell::snd_asset);
    double g = d.get(row, LoopCell::snd_gain);
    if (!d.playing(asset)) {
        d.play(asset, kAmbiencePriority, true, d.big_station_snd * g * d.sound_volume);
    } else {
        // The clamped gain is what the step below starts from, so a row value out of range is also
        // put right in the table. The stepped gain is heard in the next frame.
        g = engine::clamp(g, 0, 1);
        d.set_gain(asset, d.big_station_snd * g * d.sound_volume);
        g = step_toward_loose(g, d.get(row, LoopCell::snd_target), kCountryStep, kCountryStep);
        d.put(row, LoopCell::snd_gain, g);
    }
    for (const OneShot& o : kSteamAndBell) one_shot(d, o);
}

// Must run before the train and beat blocks, which read train_speed for their gains, pitches and
// thresholds.
void director_train_speed(DirectorFrame& d) {
    constexpr double kSpeedScale = 1.7, kSpeedCap = 25;
    const double k = std::fabs(engine::round_even(d.ev(EventRow::train, TrainCell::train_velocity)));
    // A velocity of -3.4 rounds to -3 and gives 5.1; 15 would give 25.5 and is held at 25. The
    // smallest speed of a moving train is thus 1.7.
    d.train_speed = std::fmin(k * kSpeedScale, kSpeedCap);
}

void director_train_and_doors(DirectorFrame& d) {
    one_shot(d, kWheelSteam);
    for (const RunningLoop& l : kRunningLoops) running_loop(d, l);
    for (const OneShot& o : kChimneyAndDoors) one_shot(d, o);
    const double country_gain = d.get(SoundRow::snd_country_ambience, LoopCell::snd_gain);
    for (const CountryRandom& c : kCountryRandoms) {
        const double asset = d.get(c.row, LoopCell::snd_asset);
        // A sound still playing is left to end, and no chance is drawn for it.
        if (d.playing(asset) || !d.chance(c.chance)) continue;
        // Built from the ambience's gain each time, not from the row's old value, so the additions
        // do not pile up: 0.2 with a pick of 0.07 gives 0.27.
        d.put(c.row, LoopCell::snd_gain, country_gain + d.pick(c.add));
        d.play(asset, kCountryRandomPriority, false,
               d.big_station_snd * d.get(c.row, LoopCell::snd_gain) * d.sound_volume *
                   d.train_vol_sound,
               d.pick(kCountryPitches));
    }
}

void director_train_beat(DirectorFrame& d) {
    run_random(d);
    rail_click(d);
    for (const WagonSpring& w : kWagonSprings) wagon_spring(d, w);
    wagon_clack(d);
}

}  // namespace pibbleton
