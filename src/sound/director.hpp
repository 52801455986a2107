#pragma once
// The train room's sound director, as the blocks that 03_sounds runs in its end_update: what a
// block needs of the frame (the tables, the audio service, the settings, the two gain factors
// and the train's speed as the sounds hear it) and the few ways it plays a sound.
//
// A gain or pitch that a block gives a sound is set on the sound's asset, so it holds for every
// instance of it, playing or started later; on an emitter it holds for everything played on it.
// Every comparison of reals is tolerant (engine/numbers.hpp).
#include <initializer_list>
#include <span>

#include "engine/audio/audio.hpp"
#include "shared/game.hpp"
#include "shared/table.hpp"

namespace pibbleton {

class obj_03_depot_1;

struct DirectorFrame {
    Game& game;
    engine::Audio& audio;
    engine::Random& rnd;
    Table& snd;       // GLB_sounds
    const Table& ev;  // GLB_event
    double music_volume;  // GLB_gmusicvolume
    double sound_volume;  // GLB_gsoundvolume
    bool vibration;       // GLB_gvibration is 1
    // The start depot while it is in the room, else null.
    const obj_03_depot_1* depot;
    // The director's factors, kept in 03_sounds and computed afresh every frame.
    double& train_vol_sound;
    double& big_station_snd;
    // The train's speed as the sounds hear it: the rounded speed without its sign, x 1.7,
    // at most 25. Derived in its place in the frame.
    double train_speed = 0;

    // A cell of GLB_sounds by row and column, read and written.
    template <class Row, class Col>
    double get(Row r, Col c) const {
        return snd(r, c);
    }
    template <class Row, class Col>
    void put(Row r, Col c, double v) {
        snd.set(r, c, v);
    }

    // A chance of 1 in n: a whole number drawn from 0 to n - 1 must be 0.
    bool chance(int n) { return rnd.irandom_range(0, n - 1) == 0; }
    double pick(std::span<const double> list) { return rnd.pick(list); }

    bool playing(double asset) const { return audio.is_asset_playing(asset_no(asset)); }
    // Plays a sound not placed, once or looped, and sets its asset's gain (and pitch, unless it
    // is 0) as a block gives them.
    void play(double asset, int priority, bool loop, double gain, double pitch = 0);
    void set_gain(double asset, double gain) { audio.set_asset_gain(asset_no(asset), gain); }
    void set_pitch(double asset, double pitch) { audio.set_asset_pitch(asset_no(asset), pitch); }
    void stop(double asset) { audio.stop_asset(asset_no(asset)); }
    // A haptic effect, only while vibration is on.
    void haptic(int effect);

    static int asset_no(double asset) { return static_cast<int>(asset); }
};

// Moves a gain one step toward its target: up by `rise` while below, down by `fall` while
// above, and onto the target when it is within the tolerance or when the step would pass it.
double step_toward(double gain, double target, double rise, double fall);
// The same, the target taken only when within the tolerance: a step may pass it.
double step_toward_loose(double gain, double target, double rise, double fall);

// The blocks, in the frame's order (03_sounds runs them).
void director_music(DirectorFrame& d);           // the music, then the two factors
void director_depot(DirectorFrame& d);           // only while the start depot exists
void director_depot_gone(DirectorFrame& d);      // the clean-up once it is gone
void director_country_steam_bell(DirectorFrame& d);
void director_train_speed(DirectorFrame& d);
void director_train_and_doors(DirectorFrame& d);  // wheel steam, running loops, chimney, doors,
                                                  // the country one-shots
void director_scenery(DirectorFrame& d);          // far fields, light, clock, big station
void director_train_beat(DirectorFrame& d);       // running one-shot, clicks, springs, clack
void director_station_animals(DirectorFrame& d);  // only while a small station exists
void director_animals_gone(DirectorFrame& d);     // the animals' loops once their animal is gone
void director_bees(DirectorFrame& d);             // the swarm's buzz and a swatted bee
void director_far_extras_and_apples(DirectorFrame& d);
void director_pig_apple(DirectorFrame& d);        // the knock of the pig's apple
void director_roadside(DirectorFrame& d);  // mushrooms, balloons, the toy plane

}  // namespace pibbleton
