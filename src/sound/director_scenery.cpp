// The sound director's world beside the track: the far fields' sounds, each at the x of its
// landscape pattern, the traffic light, the clocks of the depot and the stations, the big
// station's one-shot, and the apples of the heap. The placed ones play on their row's emitter,
// moved to a point of the room's sound space (a larger z is farther from the listener).
#include <algorithm>
#include <array>
#include <span>

#include "engine/numbers.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_toy_plane.hpp"
#include "sound/director.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {

constexpr int kSceneryPriority = 13;

// Moves a row's emitter to (x, y, z), gives it a gain (unless negative) and plays the sound on it.
void play_placed(DirectorFrame& d, double emitter, double asset, double x, double y, double z,
                 double emitter_gain, int priority, bool loop) {
    if (emitter_gain >= 0) d.audio.set_emitter_gain(emitter, emitter_gain);
    d.audio.set_emitter_position(emitter, x, y, z);
    d.audio.play_on(emitter, DirectorFrame::asset_no(asset), priority, loop);
}

// --- The far fields' single plays ---------------------------------------------------------

// A scenery row that plays once when requested and its last sound is not playing. The far
// fields' own rows wait while the start depot stands, are damped by big_station_snd and carry
// their gain on the emitter; the others carry it on the sound. With a rare chance (1 in n) a
// row plays its rare sounds at their own gains.
struct SceneryOneShot {
    SoundRow row;
    bool far_field;
    double y, z;
    std::span<const PlacedVariantCell> sounds;
    std::span<const double> gains;
    int rare_chance = 0;
    std::span<const PlacedVariantCell> rare_sounds = {};
    std::span<const double> rare_gains = {};
};
using PV = PlacedVariantCell;
constexpr std::array<PV, 1> kOwnSound{PV::snd_asset};
constexpr std::array<PV, 1> kFirstVariant{PV::snd_variant_1};
constexpr std::array<PV, 1> kSecondVariant{PV::snd_variant_2};
constexpr std::array<PV, 4> kFourVariants{PV::snd_variant_1, PV::snd_variant_2,
                                          PV::snd_variant_3, PV::snd_variant_4};
constexpr std::array<double, 1> kGainOne{1};
constexpr std::array<double, 4> kP1RareGains{0.7, 0.75, 0.8, 0.85};
constexpr std::array<double, 5> kP6Gains{0.45, 0.5, 0.55, 0.6, 0.65};
constexpr std::array<double, 7> kP3Gains{0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5};
constexpr std::array<double, 8> kP9Gains{0.02, 0.05, 0.06, 0.08, 0.1, 0.12, 0.14, 0.16};
// The fourth value stands as the room's sound design gives it.
constexpr std::array<double, 11> kP12Gains{0.05, 0.08, 0.1,  0.6,  0.2, 0.24,
                                           0.26, 0.28, 0.3, 0.32, 0.34};

constexpr SceneryOneShot kSceneryP1{SoundRow::snd_scenery_p1, true, 650, 400, kFirstVariant,
                                    kGainOne, 4, kSecondVariant, kP1RareGains};
constexpr SceneryOneShot kSceneryP6{SoundRow::snd_scenery_p6, true, 650, 400, kOwnSound, kP6Gains};
constexpr SceneryOneShot kSceneryP3{SoundRow::snd_scenery_p3, true, 650, 400, kFourVariants,
                                    kP3Gains};
constexpr SceneryOneShot kSceneryP9{SoundRow::snd_scenery_p9, false, 600, 900, kOwnSound, kP9Gains};
constexpr SceneryOneShot kSceneryP12{SoundRow::snd_scenery_p12, false, 600, 700, kFourVariants,
                                     kP12Gains};

void scenery_one_shot(DirectorFrame& d, const SceneryOneShot& s) {
    if (!feq(d.get(s.row, PV::snd_request), 1) || d.playing(d.get(s.row, PV::snd_asset))) return;
    if (s.far_field && d.depot) return;
    d.put(s.row, PV::snd_request, 0);
    const bool rare = s.rare_chance > 0 && d.chance(s.rare_chance);
    const auto sounds = rare ? s.rare_sounds : s.sounds;
    d.put(s.row, PV::snd_asset, d.get(s.row, d.rnd.pick(sounds)));
    d.put(s.row, PV::snd_gain, d.pick(rare ? s.rare_gains : s.gains));
    const double asset = d.get(s.row, PV::snd_asset);
    const double gain = d.get(s.row, PV::snd_gain) * d.sound_volume;
    if (!s.far_field) d.set_gain(asset, gain);
    play_placed(d, d.get(s.row, PV::snd_emitter), asset, d.get(s.row, PV::snd_x), s.y, s.z,
                s.far_field ? d.big_station_snd * gain : -1, kSceneryPriority, false);
}

// --- The far fields' series and the tractor -----------------------------------------------

constexpr std::array<double, 7> kP8Gains{0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9};
constexpr std::array<double, 9> kP8Pitches{0.92, 0.94, 0.96, 0.97, 0.98, 0.99, 1, 1.01, 1.02};
constexpr int kP8MinPlays = 1, kP8MaxPlays = 7;

// A series of 1 to 7 plays back to back, each with its own gain and pitch; a request that
// arrives meanwhile waits for the series' end.
void scenery_p8(DirectorFrame& d) {
    using C = SndSceneryP8Cell;
    constexpr SoundRow row = SoundRow::snd_scenery_p8;
    const double asset = d.get(row, C::snd_asset);
    if (feq(d.get(row, C::snd_request), 1) && !d.playing(asset) && !d.depot &&
        fle(d.get(row, C::snd_count), 0)) {
        d.put(row, C::snd_count, d.rnd.irandom_range(kP8MinPlays, kP8MaxPlays));
        d.put(row, C::snd_request, 0);
    }
    if (fgt(d.get(row, C::snd_count), 0) && !d.playing(asset)) {
        d.put(row, C::snd_count, d.get(row, C::snd_count) - 1);
        d.put(row, C::snd_gain, d.pick(kP8Gains));
        const double emitter = d.get(row, C::snd_emitter);
        d.audio.set_emitter_pitch(emitter, d.pick(kP8Pitches));
        play_placed(d, emitter, asset, d.get(row, C::snd_x), 650, 700,
                    d.big_station_snd * d.get(row, C::snd_gain) * d.sound_volume,
                    kSceneryPriority, false);
    }
}

constexpr double tractor_idle = 0, tractor_requested = 1, tractor_playing = 2;
constexpr double kTractorStartGain = 0.01, kTractorGain = 0.3, kTractorStep = 0.005;

void tractor(DirectorFrame& d) {
    using C = SndTractorCell;
    constexpr SoundRow row = SoundRow::snd_tractor;
    const double asset = d.get(row, C::snd_asset);
    const double emitter = d.get(row, C::snd_emitter);
    const double state = d.get(row, C::snd_state);
    const bool playing = d.playing(asset);
    auto loudness = [&](double g) { return d.big_station_snd * g * d.sound_volume; };
    if (feq(state, tractor_requested) && !playing && !d.depot) {
        d.put(row, C::snd_state, tractor_playing);
        d.put(row, C::snd_gain, kTractorStartGain);
        d.put(row, C::snd_target, kTractorGain);
        play_placed(d, emitter, asset, d.get(row, C::snd_x), 650, 400, loudness(kTractorStartGain),
                    kSceneryPriority, true);
    } else if (feq(state, tractor_playing) && playing && !d.depot) {
        d.audio.set_emitter_position(emitter, d.get(row, C::snd_x), 650, 400);
        double g = d.get(row, C::snd_gain);
        const double target = d.get(row, C::snd_target);
        if (fle(g, 0) && feq(target, 0)) {
            d.stop(asset);
            d.put(row, C::snd_state, tractor_idle);
        } else {
            g = step_toward_loose(g, target, kTractorStep, kTractorStep);
            if (g < 0) g = 0;
            d.put(row, C::snd_gain, g);
            d.audio.set_emitter_gain(emitter, loudness(g));
        }
    } else if (feq(state, tractor_playing) && !playing) {
        // Its loop was refused or lost its voice: idle again, so the far fields ask anew.
        d.put(row, C::snd_state, tractor_idle);
    }
}

constexpr double p10_idle = 0, p10_requested = 1, p10_series = 2;
constexpr int kP10MinPlays = 8, kP10MaxPlays = 21;
constexpr double kP10Pause = 30;
constexpr std::array<double, 7> kP10Gains{0.04, 0.08, 0.09, 0.1, 0.11, 0.12, 0.14};

// A long series, each play after a pause of 30 frames, at one gain for the whole series.
void scenery_p10(DirectorFrame& d) {
    using C = SndSceneryP10Cell;
    constexpr SoundRow row = SoundRow::snd_scenery_p10;
    const double asset = d.get(row, C::snd_asset);
    if (feq(d.get(row, C::snd_state), p10_requested) && !d.playing(asset) &&
        fle(d.get(row, C::snd_count), 0)) {
        d.put(row, C::snd_count, d.rnd.irandom_range(kP10MinPlays, kP10MaxPlays));
        d.put(row, C::snd_gain, d.pick(kP10Gains));
        d.put(row, C::snd_delay, kP10Pause);
        d.put(row, C::snd_state, p10_series);
    }
    const bool in_series = feq(d.get(row, C::snd_state), p10_series) && !d.playing(asset);
    if (in_series && fgt(d.get(row, C::snd_count), 0)) {
        if (fgt(d.get(row, C::snd_delay), 0)) {
            d.put(row, C::snd_delay, d.get(row, C::snd_delay) - 1);
        } else {
            d.put(row, C::snd_count, d.get(row, C::snd_count) - 1);
            d.put(row, C::snd_delay, kP10Pause);
            d.set_gain(asset, d.get(row, C::snd_gain) * d.sound_volume);
            play_placed(d, d.get(row, C::snd_emitter), asset, d.get(row, C::snd_x), 600, 900, -1,
                        kSceneryPriority, false);
        }
    } else if (in_series) {
        d.put(row, C::snd_state, p10_idle);
    }
}

// --- The stops ----------------------------------------------------------------------------

void traffic_light(DirectorFrame& d) {
    using C = PlacedCell;
    constexpr SoundRow row = SoundRow::snd_traffic_light;
    const double asset = d.get(row, C::snd_asset);
    if (!feq(d.get(row, C::snd_request), 1) || d.playing(asset)) return;
    d.put(row, C::snd_request, 0);
    play_placed(d, d.get(row, C::snd_emitter), asset, d.get(row, C::snd_x), 700, 50,
                d.get(row, C::snd_gain) * d.sound_volume, 14, false);
}

// Twenty strikes that swell and fade: the request stays set for the whole series, so the
// clocks, which ask only while it is 0, cannot restart a running one.
constexpr double kClockStrikes = 20;
constexpr double kClockSwell = 0.4, kClockRise = 0.1, kClockFall = 0.05;

void clock(DirectorFrame& d) {
    using C = SndClockCell;
    constexpr SoundRow row = SoundRow::snd_clock;
    const double asset = d.get(row, C::snd_asset);
    double c = d.get(row, C::snd_count);
    if (!feq(d.get(row, C::snd_request), 1) || d.playing(asset) || fle(c, 0)) return;
    c -= 1;
    if (fge(c, 15) && fle(c, 20)) {
        d.put(row, C::snd_target, kClockSwell);
    } else if (fge(c, 1) && fle(c, 5)) {
        d.put(row, C::snd_target, 0);
    } else if (fle(c, 0)) {
        c = kClockStrikes;
        d.put(row, C::snd_request, 0);  // this strike is the series' last
    }
    d.put(row, C::snd_count, c);
    double g = step_toward_loose(d.get(row, C::snd_gain), d.get(row, C::snd_target), kClockRise,
                                 kClockFall);
    if (g < 0) g = 0;
    d.put(row, C::snd_gain, g);
    play_placed(d, d.get(row, C::snd_emitter), asset, d.get(row, C::snd_x), 600, 70,
                g * d.sound_volume, 15, false);
}

constexpr double big_armed = 0, big_triggered = 1, big_waiting = 2, big_played = 3;
constexpr double kBigBandFrom = -190, kBigBandTo = -170;  // the building enters the band
constexpr double kBigWait = 150;

void big_station(DirectorFrame& d) {
    using C = SndBigstationCell;
    constexpr SoundRow row = SoundRow::snd_bigstation;
    double s = d.get(row, C::snd_state);
    if (const auto* b = d.game.first<obj_03_bigstation1_bg>()) {
        if (fgt(b->x, kBigBandFrom) && fle(b->x, kBigBandTo) && feq(s, big_armed)) {
            s = big_triggered;
            d.put(row, C::snd_delay, kBigWait);
        } else if (fle(b->x, kBigBandFrom) && feq(s, big_played)) {
            s = big_armed;
        }
    }
    if (feq(s, big_triggered)) {
        s = big_waiting;
    } else if (feq(s, big_waiting) && fgt(d.get(row, C::snd_delay), 0)) {
        d.put(row, C::snd_delay, d.get(row, C::snd_delay) - 1);
    } else if (feq(s, big_waiting)) {
        s = big_played;
        d.play(d.get(row, C::snd_asset), kSceneryPriority, false,
               d.get(row, C::snd_gain) * d.sound_volume);
    }
    d.put(row, C::snd_state, s);
}

// --- The apples ---------------------------------------------------------------------------

// A thrown or bouncing apple: one sound, then a cooldown of 5 to 15 frames during which new
// requests are dropped (a finger held on the heap asks every frame).
struct AppleSound {
    SoundRow row;
    int cooldown_column;
    std::span<const int> sound_columns;
    std::span<const double> gains;
    std::span<const double> pitches;
    std::span<const double> offsets;  // where its later plays start, in seconds
    int priority;
};
constexpr std::array<double, 4> kAppleCooldowns{5, 10, 12, 15};
constexpr std::array<int, 4> kThrowSounds{
    static_cast<int>(SndAppleThrowCell::snd_variant_1), static_cast<int>(SndAppleThrowCell::snd_variant_2),
    static_cast<int>(SndAppleThrowCell::snd_variant_3), static_cast<int>(SndAppleThrowCell::snd_variant_4)};
constexpr std::array<int, 1> kBounceSound{static_cast<int>(SndAppleBounceCell::snd_asset)};
constexpr std::array<double, 3> kThrowGains{0.8, 0.825, 0.85};
constexpr std::array<double, 10> kThrowPitches{0.9, 0.95, 0.96, 0.97, 0.98,
                                               0.99, 1, 1.01, 1.02, 1.04};
constexpr std::array<double, 4> kBounceGains{0.3, 0.35, 0.4, 0.45};
constexpr std::array<double, 11> kBouncePitches{0.85, 0.9, 0.95, 0.96, 0.97, 0.98,
                                                0.99, 1, 1.01, 1.02, 1.04};
constexpr std::array<double, 4> kBounceOffsets{0, 0.001, 0.0012, 0.0014};
constexpr std::array<AppleSound, 2> kAppleSounds{{
    {SoundRow::snd_apple_throw, static_cast<int>(SndAppleThrowCell::snd_cooldown), kThrowSounds,
     kThrowGains, kThrowPitches, {}, 17},
    {SoundRow::snd_apple_bounce, static_cast<int>(SndAppleBounceCell::snd_cooldown), kBounceSound,
     kBounceGains, kBouncePitches, kBounceOffsets, 18},
}};

void apple_sound(DirectorFrame& d, const AppleSound& a) {
    using C = OneShotCell;  // request, gain and asset lie in columns 0 to 2 in both rows
    const int row = static_cast<int>(a.row);
    double k = d.snd.get(row, a.cooldown_column);
    if (feq(d.get(a.row, C::snd_request), 1) && feq(k, 0)) {
        d.put(a.row, C::snd_request, 0);
        k = d.pick(kAppleCooldowns);
        d.put(a.row, C::snd_gain, d.pick(a.gains));
        d.put(a.row, C::snd_asset, d.snd.get(row, d.rnd.pick(a.sound_columns)));
        const double asset = d.get(a.row, C::snd_asset);
        d.play(asset, a.priority, false, d.get(a.row, C::snd_gain) * d.sound_volume,
               d.pick(a.pitches));
        if (!a.offsets.empty())
            d.audio.set_asset_offset(DirectorFrame::asset_no(asset), d.pick(a.offsets));
    }
    if (fgt(k, 0)) {
        k -= 1;
        d.put(a.row, C::snd_request, 0);  // requests during the cooldown are dropped
    } else {
        k = 0;
    }
    d.snd.set(row, a.cooldown_column, k);
}


// --- The roadside -------------------------------------------------------------------------

constexpr int kRoadsidePriority = 18;
constexpr double mushroom_spore = 1, mushroom_empty = 2;

// A mushroom's sound sounds from the middle of all the mushrooms, not from the tapped one.
void mushrooms(DirectorFrame& d) {
    using C = SndMushroomsCell;
    constexpr SoundRow row = SoundRow::snd_mushrooms;
    const int n = d.game.count<obj_03_mushroom>();
    const double request = d.get(row, C::snd_request);
    if (n == 0 || !(feq(request, mushroom_spore) || feq(request, mushroom_empty))) return;
    d.put(row, C::snd_request, 0);
    double sum = 0;
    d.game.each<obj_03_mushroom>([&](const obj_03_mushroom& m) { sum += m.x; });
    d.put(row, C::snd_x, sum / n);
    constexpr std::array<C, 4> spores{C::snd_variant_1, C::snd_variant_2, C::snd_variant_3,
                                      C::snd_variant_4};
    d.put(row, C::snd_asset,
          d.get(row, feq(request, mushroom_spore) ? d.rnd.pick<C>(spores) : C::snd_variant_5));
    play_placed(d, d.get(row, C::snd_emitter), d.get(row, C::snd_asset), d.get(row, C::snd_x),
                680, 70, d.get(row, C::snd_gain) * d.sound_volume, kRoadsidePriority, false);
}

// A pop plays two sounds at once on the emitter that the squeaks share.
void balloon_pop(DirectorFrame& d) {
    using C = SndBalloonPopCell;
    constexpr SoundRow row = SoundRow::snd_balloon_pop;
    if (!feq(d.get(row, C::snd_request), 1)) return;
    d.put(row, C::snd_request, 0);
    const double emitter = d.get(row, C::snd_emitter);
    const double crack = d.get(row, C::snd_variant);
    play_placed(d, emitter, d.get(row, C::snd_asset), d.get(row, C::snd_x), 680, 100,
                d.get(row, C::snd_gain) * d.sound_volume, kRoadsidePriority, false);
    d.audio.play_on(emitter, DirectorFrame::asset_no(crack), 19, false);
    d.set_gain(crack, d.rnd.random_range(0.15, 0.4));
    d.audio.set_emitter_pitch(emitter, d.rnd.random_range(0.98, 1.1));
}

// A bunch of seven balloons or more squeaks now and then, from their middle, unless the last
// one visited floats in the top band of the view.
constexpr int kSqueakCrowd = 7, kSqueakChance = 31;
constexpr double kSqueakBelowY = 120;

void balloon_squeaks(DirectorFrame& d) {
    using C = SndBalloonsCell;
    constexpr SoundRow row = SoundRow::snd_balloons;
    constexpr SoundRow pop = SoundRow::snd_balloon_pop;
    const int n = d.game.count<obj_03_balloons>();
    if (n >= kSqueakCrowd && d.chance(kSqueakChance)) {
        double sum = 0, last_y = 0;
        d.game.each<obj_03_balloons>([&](const obj_03_balloons& b) {
            sum += b.x;
            last_y = b.y;
        });
        d.put(pop, SndBalloonPopCell::snd_x, sum / n);
        if (fgt(last_y, kSqueakBelowY)) d.put(row, C::snd_request, 1);
    }
    if (!feq(d.get(row, C::snd_request), 1)) return;
    d.put(row, C::snd_request, 0);
    constexpr std::array<C, 6> squeaks{C::snd_variant_1, C::snd_variant_2, C::snd_variant_3,
                                       C::snd_variant_4, C::snd_variant_5, C::snd_variant_6};
    d.put(row, C::snd_asset, d.get(row, d.rnd.pick<C>(squeaks)));
    d.put(row, C::snd_gain, d.rnd.random_range(0.05, 0.15));
    const double emitter = d.get(pop, SndBalloonPopCell::snd_emitter);
    d.audio.set_emitter_pitch(emitter, d.rnd.random_range(1, 1.2));
    play_placed(d, emitter, d.get(row, C::snd_asset), d.get(pop, SndBalloonPopCell::snd_x), 680,
                100, d.get(row, C::snd_gain) * d.sound_volume, kRoadsidePriority, false);
}

// The toy plane's engine: a start sound, then, 0.65 s into it, the engine loop, which follows
// the plane and rises in pitch as its nose dips; once the plane is gone the loop fades out.
constexpr double plane_idle = 0, plane_starting = 1, plane_engine = 2;
constexpr double kPlaneGain = 0.8, kPlaneFade = 0.01, kPlaneZ = 100;
constexpr double kEngineAfter = 0.65;  // seconds of the start sound
constexpr double kEngineFadeInFrom = 0.01, kEngineFadeInMs = 200;
constexpr double kPitchPerDegree = 1.0 / 300;

void toy_plane(DirectorFrame& d) {
    using C = SndToyPlaneCell;
    constexpr SoundRow row = SoundRow::snd_toy_plane;
    const double emitter = d.get(row, C::snd_emitter);
    const double engine = d.get(row, C::snd_variant);
    double s = d.get(row, C::snd_state);
    double g = d.get(row, C::snd_gain);
    const obj_03_toy_plane* plane = d.game.first<obj_03_toy_plane>();
    // A start sound or an engine loop that was refused or lost its voice counts as idle.
    if ((feq(s, plane_starting) && !d.audio.is_playing(d.get(row, C::snd_instance))) ||
        (feq(s, plane_engine) && !d.playing(engine)))
        s = plane_idle;
    if (plane) {
        if (feq(s, plane_idle)) {
            s = plane_starting;
            g = kPlaneGain;
            d.audio.set_emitter_gain(emitter, g * d.sound_volume);
            d.audio.set_emitter_position(emitter, plane->x, plane->y, kPlaneZ);
            d.put(row, C::snd_instance,
                  d.audio.play_on(emitter, DirectorFrame::asset_no(d.get(row, C::snd_asset)), 19,
                                  false));
        }
        if (feq(s, plane_starting) &&
            fge(d.audio.position(d.get(row, C::snd_instance)), kEngineAfter)) {
            s = plane_engine;
            d.audio.set_emitter_gain(emitter, g * d.sound_volume);
            d.audio.set_asset_gain(DirectorFrame::asset_no(engine), kEngineFadeInFrom);
            d.audio.set_asset_gain(DirectorFrame::asset_no(engine), 1, kEngineFadeInMs);
            d.audio.set_emitter_position(emitter, plane->x, plane->y, kPlaneZ);
            d.audio.play_on(emitter, DirectorFrame::asset_no(engine), 20, true);
        }
        if (feq(s, plane_engine)) {
            d.audio.set_emitter_position(emitter, plane->x, plane->y, kPlaneZ);
            d.audio.set_emitter_gain(emitter, g * d.sound_volume);
            if (!feq(plane->image_angle, 0))
                d.audio.set_emitter_pitch(emitter, 1 - plane->image_angle * kPitchPerDegree);
        }
    } else if (feq(s, plane_starting)) {
        s = plane_idle;  // the start sound plays out
    } else if (feq(s, plane_engine)) {
        if (fgt(g, 0)) {
            g -= kPlaneFade;
            d.audio.set_emitter_gain(emitter, std::max(g, 0.0) * d.sound_volume);
        } else {
            d.stop(engine);
            s = plane_idle;
        }
    }
    d.put(row, C::snd_state, s);
    d.put(row, C::snd_gain, g);
}

}  // namespace

void director_scenery(DirectorFrame& d) {
    scenery_one_shot(d, kSceneryP1);
    scenery_p8(d);
    scenery_one_shot(d, kSceneryP6);
    tractor(d);
    scenery_one_shot(d, kSceneryP3);
    traffic_light(d);
    clock(d);
    big_station(d);
}

void director_far_extras_and_apples(DirectorFrame& d) {
    scenery_p10(d);
    scenery_one_shot(d, kSceneryP9);
    scenery_one_shot(d, kSceneryP12);
    for (const AppleSound& a : kAppleSounds) apple_sound(d, a);
}

void director_roadside(DirectorFrame& d) {
    mushrooms(d);
    balloon_pop(d);
    balloon_squeaks(d);
    toy_plane(d);
}

}  // namespace pibbleton
