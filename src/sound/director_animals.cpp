// The station animals' block: its guard and order, the emitter play, the footsteps of the
// eleven species, and the sounds of the parrot, the rabbit, the hedgehog, the elephant and the
// fox; then, station or not, the fox's dance tune stopped once the fox has gone.
#include "sound/director_animals.hpp"

#include <array>
#include <span>

#include "engine/numbers.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/obj_03_monkey.hpp"
#include "passengers/obj_03_owl.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/twin_passenger.hpp"
#include "ride/obj_03_station.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::flt;

namespace {

constexpr double kAnimalZ = 70;  // the animals sound from this far into the screen

template <class Cell>
constexpr int col(Cell c) {
    return static_cast<int>(c);
}

// --- The footsteps --------------------------------------------------------------------------

// A species' footstep: the counter values of its walks on which it steps (none for the parrot,
// whose drawing asks for its steps), the row that holds the step's sound, the random factor of
// the row's gain, where the random pitch is set and the play's priority.
struct StepSound {
    SoundRow row;  // its request and its own gain (0.7; the owl's 0.95)
    std::span<const double> walk_values;    // in pose_walk
    std::span<const double> walk_2_values;  // in the owl's second walk
    SoundRow sound;                         // snd_asset of this row is the step's sound
    std::span<const double> gain_factors;
    PitchOn pitch_on;
    std::span<const double> pitches;
    int priority;
};

constexpr std::array<double, 2> kStepAt{1, 3};
constexpr std::array<double, 2> kBearStepAt{1.2, 3.04};  // its counter passes 0.96, 1.04, 2.96
constexpr std::array<double, 1> kOwlStepAt{0};
constexpr std::array<double, 2> kOwlSlowStepAt{0, 2};
constexpr std::array<double, 4> kStepGains{0.85, 0.9, 0.95, 1};
constexpr std::array<double, 9> kStepPitches{0.88, 0.9, 0.92, 0.94, 0.96, 0.98, 1, 1, 1};
constexpr std::array<double, 1> kOne{1};
constexpr std::array<double, 11> kParrotStepGains{0.8,  0.82, 0.84, 0.86, 0.88, 0.9,
                                                  0.92, 0.94, 0.96, 0.98, 1};
constexpr std::array<double, 9> kParrotPitches{0.96, 0.97, 0.98, 0.99, 1,
                                               1.01, 1.02, 1.03, 1.04};

using R = SoundRow;
constexpr PitchOn kOnSound = PitchOn::asset, kOnEmitter = PitchOn::emitter;
constexpr StepSound kParrotStep{R::snd_parrot_step, {}, {}, R::snd_parrot_step, kParrotStepGains,
                                kOnSound, kParrotPitches, 17};
constexpr StepSound kRabbitStep{R::snd_footstep, kStepAt, {}, R::snd_footstep, kStepGains,
                                kOnSound, kStepPitches, 16};
constexpr StepSound kHedgehogStep{R::snd_hedgehog_step, kStepAt, {}, R::snd_footstep, kStepGains,
                                  kOnSound, kStepPitches, 16};
constexpr StepSound kElephantStep{R::snd_elephant_step, kStepAt, {}, R::snd_footstep, kStepGains,
                                  kOnSound, kStepPitches, 16};
constexpr StepSound kFoxStep{R::snd_fox_step, kStepAt, {}, R::snd_footstep, kStepGains,
                             kOnEmitter, kStepPitches, 16};
constexpr StepSound kMonkeyStep{R::snd_monkey_step, kStepAt, {}, R::snd_footstep, kStepGains,
                                kOnEmitter, kStepPitches, 16};
constexpr StepSound kDogStep{R::snd_dog_step, kStepAt, {}, R::snd_footstep, kStepGains,
                             kOnEmitter, kStepPitches, 16};
constexpr StepSound kCatStep{R::snd_cat_step, kStepAt, {}, R::snd_footstep, kStepGains,
                             kOnEmitter, kStepPitches, 16};
constexpr StepSound kBearStep{R::snd_bear_step, kBearStepAt, {}, R::snd_footstep, kStepGains,
                              kOnEmitter, kStepPitches, 16};
constexpr StepSound kPigStep{R::snd_pig_step, kStepAt, {}, R::snd_footstep, kStepGains,
                             kOnEmitter, kStepPitches, 16};
// The owl steps with the parrot's step sound, at its own gain and at pitch 1 on its emitter.
constexpr StepSound kOwlStep{R::snd_owl_step, kOwlStepAt, kOwlSlowStepAt, R::snd_parrot_step, kOne,
                             kOnEmitter, kOne, 16};

bool met(double counter, std::span<const double> values) {
    for (double v : values)
        if (feq(counter, v)) return true;
    return false;
}

}  // namespace

// --- The block's species ------------------------------------------------------------------------

struct AnimalSpecies {
    StationAnimal (*find)(const Game&);
    SoundRow emitter_row;  // the row whose snd_emitter cell holds the species' emitter
    int emitter_column;
    const StepSound& step;
    AnimalSoundsFn sounds;
};

namespace {

template <class T>
StationAnimal find_animal(const Game& g) {
    const T* a = g.first<T>();
    if (!a) return {};
    return {a, a->pose, a->animindex, a->x, a->y, 0, nullptr};
}

void parrot_sounds(DirectorFrame& d, const StationAnimal& a);
void rabbit_sounds(DirectorFrame& d, const StationAnimal& a);
void hedgehog_sounds(DirectorFrame& d, const StationAnimal& a);
void elephant_sounds(DirectorFrame& d, const StationAnimal& a);
void fox_sounds(DirectorFrame& d, const StationAnimal& a);

constexpr int kStepEmitter = col(StepCell::snd_emitter);

// The species in the block's order.
const std::array<AnimalSpecies, 11> kAnimals{{
    {find_animal<obj_03_parrot>, R::snd_parrot_wings, col(SndParrotWingsCell::snd_emitter),
     kParrotStep, parrot_sounds},
    {find_animal<obj_03_rabbit>, R::snd_rabbit_eat, col(SndRabbitEatCell::snd_emitter), kRabbitStep,
     rabbit_sounds},
    {find_animal<obj_03_hedgehog>, R::snd_hedgehog_ball, col(SndHedgehogBallCell::snd_emitter),
     kHedgehogStep, hedgehog_sounds},
    {find_animal<obj_03_elephant>, R::snd_elephant_trumpet,
     col(SndElephantTrumpetCell::snd_emitter), kElephantStep, elephant_sounds},
    {find_animal<obj_03_fox>, R::snd_fox_step, kStepEmitter, kFoxStep, fox_sounds},
    {find_animal<obj_03_monkey>, R::snd_monkey_step, kStepEmitter, kMonkeyStep, monkey_sounds},
    {find_animal<obj_03_dog>, R::snd_dog_step, kStepEmitter, kDogStep, dog_sounds},
    {find_animal<obj_03_cat>, R::snd_cat_step, kStepEmitter, kCatStep, cat_sounds},
    {find_animal<obj_03_bear>, R::snd_bear_step, kStepEmitter, kBearStep, bear_sounds},
    {find_animal<obj_03_pig>, R::snd_pig_step, kStepEmitter, kPigStep, pig_sounds},
    {find_animal<obj_03_owl>, R::snd_owl_step, kStepEmitter, kOwlStep, owl_sounds},
}};

}  // namespace

// --- The emitter play and the requests ----------------------------------------------------------

void emitter_play(DirectorFrame& d, const StationAnimal& a, const AnimalPlay& p) {
    if (p.pitch_on == PitchOn::asset) d.set_pitch(p.asset, p.pitch);
    if (p.pitch_on == PitchOn::emitter) d.audio.set_emitter_pitch(a.emitter, p.pitch);
    if (p.gain >= 0) d.audio.set_emitter_gain(a.emitter, p.gain * d.sound_volume);
    d.audio.set_emitter_position(a.emitter, a.x, a.y, kAnimalZ);
    d.audio.play_on(a.emitter, DirectorFrame::asset_no(p.asset), p.priority, false);
}

bool take_request(DirectorFrame& d, SoundRow row, double value) {
    constexpr int request = col(OneShotCell::snd_request);
    if (!feq(d.snd(row, request), value)) return false;
    d.snd.set(row, request, 0);
    return true;
}

void raise_request(DirectorFrame& d, SoundRow row, double value) {
    d.snd.set(row, col(OneShotCell::snd_request), value);
}

void footstep(DirectorFrame& d, const StationAnimal& a) {
    const StepSound& s = a.species->step;
    if ((feq(a.pose, pose_walk) && met(a.counter, s.walk_values)) ||
        (feq(a.pose, obj_03_owl::pose_walk_2) && met(a.counter, s.walk_2_values)))
        raise_request(d, s.row);
    if (!take_request(d, s.row)) return;
    const double gain = d.snd(s.row, col(OneShotCell::snd_gain)) * d.pick(s.gain_factors);
    emitter_play(d, a,
                 {d.snd(s.sound, col(OneShotCell::snd_asset)), s.priority, gain, s.pitch_on,
                  d.pick(s.pitches)});
}

namespace {

// --- The parrot -------------------------------------------------------------------------------

constexpr std::array<double, 7> kWingOffsets{0, 0, 0, 0.01, 0.02, 0.03, 0.04};
constexpr double kWingStep = 0.025;
constexpr std::array<double, 9> kParrotIdleGains{0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1};

// The parrot tells its flight through the wings' state: while it is up, every frame on which its
// counter is 0 (the first of each wing-beat cycle, and its landing on the platform) beats once,
// each beat a step closer to the flight's gain.
void wing_beat(DirectorFrame& d, const StationAnimal& a) {
    using C = SndParrotWingsCell;
    constexpr SoundRow row = SoundRow::snd_parrot_wings;
    if (!feq(d.get(row, C::snd_state), 1) || !feq(a.counter, 0)) return;
    double g = step_toward(d.get(row, C::snd_gain), d.get(row, C::snd_target), kWingStep, kWingStep);
    if (g < 0) g = 0;
    d.put(row, C::snd_gain, g);
    const double asset = d.get(row, C::snd_asset);
    d.audio.set_asset_offset(DirectorFrame::asset_no(asset), d.pick(kWingOffsets));
    emitter_play(d, a, {asset, 16, g, PitchOn::asset, d.pick(kParrotPitches)});
}

void parrot_sounds(DirectorFrame& d, const StationAnimal& a) {
    wing_beat(d, a);
    if (take_request(d, R::snd_parrot_idle)) {
        using C = OneShotCell;
        const double gain = d.get(R::snd_parrot_idle, C::snd_gain) * d.pick(kParrotIdleGains);
        emitter_play(d, a, {d.get(R::snd_parrot_idle, C::snd_asset), 16, gain, PitchOn::asset,
                            d.pick(kParrotPitches)});
    }
    footstep(d, a);
    if (take_request(d, R::snd_parrot_feathers)) {
        // The emitter keeps the gain, and with it the sound volume, of the parrot's last sound;
        // the feathers' own gain goes on their sound alone, so the volume counts once.
        using C = OneShotCell;
        const double asset = d.get(R::snd_parrot_feathers, C::snd_asset);
        d.set_gain(asset, d.get(R::snd_parrot_feathers, C::snd_gain));
        emitter_play(d, a, {asset, 16, kKeepEmitterGain});
    }
}

// --- The rabbit -------------------------------------------------------------------------------

constexpr double kMealStartAt = 1;
constexpr std::array<double, 3> kBiteAt{8, 14, 21};
constexpr std::array<double, 6> kChewAt{10, 12, 16, 18, 23, 25};
constexpr double kSwallowAt = 27;
constexpr double kBiteGain = 0.3, kChewGain = 0.2, kSwallowGain = 0.2;
constexpr std::array<double, 11> kChewGains{0.8,  0.82, 0.84, 0.86, 0.88, 0.9,
                                            0.92, 0.94, 0.96, 0.98, 1};
constexpr std::array<double, 10> kMealPitches{0.94, 0.96, 0.98, 1,    1.02,
                                              1.04, 1.06, 1.08, 1.1, 1.2};
using Eat = SndRabbitEatCell;
constexpr std::array<Eat, 4> kChews{Eat::snd_variant_2, Eat::snd_variant_3, Eat::snd_variant_4,
                                    Eat::snd_variant_5};
constexpr double carrot_thrown = 1, carrot_meal = 2;

// The meal: a bite, chewing and a last swallow at fixed counters; each picks its sound and
// gain into the eating row and plays at once.
void rabbit_meal(DirectorFrame& d, const StationAnimal& a) {
    constexpr SoundRow row = SoundRow::snd_rabbit_eat;
    double pitch = 1;
    if (met(a.counter, kBiteAt)) {
        d.put(row, Eat::snd_asset, d.get(row, Eat::snd_variant_1));
        d.put(row, Eat::snd_gain, kBiteGain);
        pitch = d.pick(kMealPitches);
    } else if (met(a.counter, kChewAt)) {
        d.put(row, Eat::snd_asset, d.get(row, d.rnd.pick<Eat>(kChews)));
        d.put(row, Eat::snd_gain, kChewGain * d.pick(kChewGains));
        pitch = d.pick(kMealPitches);
    } else if (feq(a.counter, kSwallowAt)) {
        d.put(row, Eat::snd_asset, d.get(row, Eat::snd_variant_6));
        d.put(row, Eat::snd_gain, kSwallowGain);
    } else {
        return;
    }
    emitter_play(d, a, {d.get(row, Eat::snd_asset), 16, d.get(row, Eat::snd_gain), PitchOn::asset,
                        pitch});
}

void rabbit_sounds(DirectorFrame& d, const StationAnimal& a) {
    const bool eating = feq(a.pose, pose_trick);
    if (eating && feq(a.counter, kMealStartAt)) raise_request(d, R::snd_rabbit_carrot, carrot_meal);
    if (eating) rabbit_meal(d, a);
    using C = SndRabbitCarrotCell;
    constexpr SoundRow carrot = SoundRow::snd_rabbit_carrot;
    const double request = d.get(carrot, C::snd_request);
    if (feq(request, carrot_thrown) || feq(request, carrot_meal)) {
        d.put(carrot, C::snd_request, 0);
        const double asset = d.get(carrot, feq(request, carrot_meal) ? C::snd_variant : C::snd_asset);
        emitter_play(d, a, {asset, 16, d.get(carrot, C::snd_gain)});
    }
    footstep(d, a);
}

// --- The hedgehog -----------------------------------------------------------------------------

constexpr double kCurlAt = 3;
using Ball = SndHedgehogBallCell;
constexpr std::array<Ball, 2> kCurls{Ball::snd_variant_1, Ball::snd_variant_2};

// The ball's first touchdown after a kick: it rests at 515 with one bounce left. That lasts only
// from the hedgehog's end_update to the next frame's motion; the director's end_update runs
// after the passengers' and sees it.
bool first_touchdown(const StationAnimal& a) {
    return feq(a.y, obj_03_hedgehog::kRestY) && feq(a.pose, obj_03_hedgehog::pose_trick) &&
           feq(a.as<obj_03_hedgehog>().hedgehog_ball_spring, 1);
}

void hedgehog_sounds(DirectorFrame& d, const StationAnimal& a) {
    footstep(d, a);
    const bool ball = feq(a.pose, obj_03_hedgehog::pose_trick);
    // Curling up, not uncurling: the ball's time is used up when it uncurls.
    if (ball && feq(a.counter, kCurlAt) && fgt(a.as<obj_03_hedgehog>().hedgehog_ball_time, 0))
        raise_request(d, R::snd_hedgehog_ball);
    if (take_request(d, R::snd_hedgehog_ball))
        emitter_play(d, a, {d.get(R::snd_hedgehog_ball, d.rnd.pick<Ball>(kCurls)), 16,
                            d.get(R::snd_hedgehog_ball, Ball::snd_gain)});
    if (first_touchdown(a)) raise_request(d, R::snd_hedgehog_bounce);
    if (take_request(d, R::snd_hedgehog_bounce)) {
        using C = OneShotCell;
        emitter_play(d, a, {d.get(R::snd_hedgehog_bounce, C::snd_asset), 16,
                            d.get(R::snd_hedgehog_bounce, C::snd_gain)});
    }
}

// --- The elephant -----------------------------------------------------------------------------

constexpr double kTrumpetAt = 1;
constexpr std::array<double, 8> kConfettiGains{0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.9};
constexpr std::array<double, 12> kConfettiPitches{0.9,  0.91, 0.92, 0.93, 0.94, 0.95,
                                                  0.96, 0.97, 0.98, 0.99, 1,    1.01};

void elephant_sounds(DirectorFrame& d, const StationAnimal& a) {
    if (feq(a.pose, obj_03_elephant::pose_trick) && feq(a.counter, kTrumpetAt))
        raise_request(d, R::snd_elephant_trumpet);
    if (take_request(d, R::snd_elephant_trumpet)) {
        using C = SndElephantTrumpetCell;
        emitter_play(d, a, {d.get(R::snd_elephant_trumpet, C::snd_asset), 16,
                            d.get(R::snd_elephant_trumpet, C::snd_gain)});
    }
    footstep(d, a);
    // A flicked piece of confetti sounds unplaced; its gain and pitch go on the sound, so a
    // second piece's also hold for the first while both sound.
    if (take_request(d, R::snd_confetti)) {
        using C = OneShotCell;
        d.put(R::snd_confetti, C::snd_gain, d.pick(kConfettiGains));
        d.play(d.get(R::snd_confetti, C::snd_asset), 17, false,
               d.get(R::snd_confetti, C::snd_gain) * d.sound_volume, d.pick(kConfettiPitches));
    }
}

// --- The fox ----------------------------------------------------------------------------------

constexpr double kDanceStartAt = 1.05;
constexpr double kTuneStart = 0.2, kTuneFull = 0.8, kTuneRise = 0.015, kTuneFall = 0.01;
constexpr double kTuneSilent = 0.04;
constexpr double tune_off = 0, tune_on = 1;

// The dance tune climbs while the fox dances and fades while it does anything else; the gain
// applied is the one kept before this frame's step.
void fox_sounds(DirectorFrame& d, const StationAnimal& a) {
    using C = LoopCell;
    constexpr SoundRow row = SoundRow::snd_fox_dance;
    const double asset = d.get(row, C::snd_asset);
    const bool dancing = feq(a.pose, pose_trick);
    if (feq(d.get(row, C::snd_state), tune_off) && dancing && !d.playing(asset) &&
        feq(a.counter, kDanceStartAt)) {
        d.put(row, C::snd_state, tune_on);
        d.put(row, C::snd_gain, kTuneStart);
        d.play(asset, 16, true, kTuneStart * d.sound_volume);
    }
    if (feq(d.get(row, C::snd_state), tune_on) && d.playing(asset)) {
        const double g = d.get(row, C::snd_gain);
        d.set_gain(asset, g * d.sound_volume);
        if (dancing) {
            if (flt(g, kTuneFull)) d.put(row, C::snd_gain, g + kTuneRise);
        } else if (fge(g, kTuneSilent)) {
            d.put(row, C::snd_gain, g - kTuneFall);
        } else {
            d.stop(asset);
            d.put(row, C::snd_gain, 0);
            d.put(row, C::snd_state, tune_off);
        }
    }
    footstep(d, a);
}

}  // namespace

// While no small station is in the room the block does nothing: requests wait, loops hold.
void director_station_animals(DirectorFrame& d) {
    if (!d.game.exists<obj_03_station>()) return;
    for (const AnimalSpecies& s : kAnimals) {
        StationAnimal a = s.find(d.game);
        if (!a) continue;
        a.emitter = d.snd(s.emitter_row, s.emitter_column);
        a.species = &s;
        s.sounds(d, a);
    }
}

void director_animals_gone(DirectorFrame& d) {
    using C = LoopCell;
    constexpr SoundRow fox_dance = SoundRow::snd_fox_dance;
    if (!d.game.exists<obj_03_fox>() && d.playing(d.get(fox_dance, C::snd_asset))) {
        d.stop(d.get(fox_dance, C::snd_asset));
        d.put(fox_dance, C::snd_gain, 0);
        d.put(fox_dance, C::snd_state, tune_off);
    }
    cat_wash_gone(d);
}

}  // namespace pibbleton
