#pragma once
// The station animals' block of the sound director. The eleven sprite passengers play no sound
// themselves: while a small station is in the room, the block turns each one's pose and frame
// counter into footsteps, trick and idle sounds, and plays those and the requests the animal or
// its props have raised, species by species in a fixed order, on the species' own emitter
// moved to the animal (the elephant's confetti and the monkey's soap bubbles unplaced).
//
// A species takes part through its row of the block's table (director_animals.cpp): how it is
// found, which cell holds its emitter, its footstep, and the function that runs its own sounds
// in their order, calling footstep() at the place its step comes in.
#include "passengers/passenger.hpp"
#include "sound/director.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {

struct AnimalSpecies;

// One station animal as the block reads it this frame.
struct StationAnimal {
    const engine::Instance* self = nullptr;  // null: none of the species is in the room
    double pose = 0;
    double counter = 0;  // its frame counter (hedgehog_animindex and its like)
    double x = 0, y = 0;
    double emitter = 0;  // the species' emitter
    const AnimalSpecies* species = nullptr;

    explicit operator bool() const { return self != nullptr; }
    // The animal as its own object type (the block found it by that type).
    template <class T>
    const T& as() const {
        return static_cast<const T&>(*self);
    }
};

// Where a play sets its pitch: nowhere, on the sound's asset (for every play of that sound) or
// on the species' emitter (for everything on it).
enum class PitchOn { none, asset, emitter };

// Leaves the emitter's gain as the species' last sound left it.
inline constexpr double kKeepEmitterGain = -1;

// What one play of the block sets. The gain is the row's own, before the sound volume: the play
// gives the emitter gain x the sound volume, so that the volume scales every sound once.
struct AnimalPlay {
    double asset;
    int priority;
    double gain;  // kKeepEmitterGain: the emitter's gain is not set
    PitchOn pitch_on = PitchOn::none;
    double pitch = 1;
};

// The emitter play: the pitch where the play names it, the emitter's gain, the emitter moved to
// (animal x, animal y, 70), then the sound once on it.
void emitter_play(DirectorFrame& d, const StationAnimal& a, const AnimalPlay& p);

// Whether a row's request (column 0) has the value; it is cleared when it has.
bool take_request(DirectorFrame& d, SoundRow row, double value = 1);
void raise_request(DirectorFrame& d, SoundRow row, double value = 1);

// The animal's footstep: raised on the walk's step values of its species, then played with the
// landing requests the animal raised itself.
void footstep(DirectorFrame& d, const StationAnimal& a);

// The sounds of one species in their order, footstep included.
using AnimalSoundsFn = void (*)(DirectorFrame&, const StationAnimal&);

// The six species after the fox, in the block's order (director_animals_late.cpp).
void monkey_sounds(DirectorFrame& d, const StationAnimal& a);
void dog_sounds(DirectorFrame& d, const StationAnimal& a);
void cat_sounds(DirectorFrame& d, const StationAnimal& a);
void bear_sounds(DirectorFrame& d, const StationAnimal& a);
void pig_sounds(DirectorFrame& d, const StationAnimal& a);
void owl_sounds(DirectorFrame& d, const StationAnimal& a);

// After the block, station or not: the cat's washing loop stops once no cat is in the room.
void cat_wash_gone(DirectorFrame& d);

}  // namespace pibbleton
