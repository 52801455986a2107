#include "sound/obj_03_sounds.hpp"

#include <array>

#include "engine/numbers.hpp"

#include "ride/obj_03_depot_1.hpp"
#include "sound/director.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {

namespace {

// How an emitter fades with its distance from the listener: the audio service's default (no
// falloff at all), or from falloff_x_1 to falloff_x_2 plus `beyond`, losing `factor` of its gain.
struct EmitterFalloff {
    bool own;
    double beyond;
    double factor;
};
constexpr EmitterFalloff kDefault{false, 0, 0};
constexpr EmitterFalloff kNear{true, 0, 1};
constexpr EmitterFalloff kBees{true, 100, 1};       // the swarm is heard farther off
constexpr EmitterFalloff kBalloons{true, 0, 0.25};  // balloons keep 3/4 of their gain far off
constexpr EmitterFalloff kToyPlane{true, 250, 1};   // the plane is heard farthest off

struct EmitterOwner {
    SoundRow row;
    int column;  // the row's snd_emitter cell
    EmitterFalloff falloff;
};

template <class Cell>
constexpr int col(Cell c) {
    return static_cast<int>(c);
}

// The 26 rows that own an emitter, in the order their emitters are created (the table is
// filled from its last row up); the room's leave frees them in the same order.
constexpr std::array<EmitterOwner, 26> kEmitterOwners{{
    {SoundRow::snd_tree_animals, col(SndTreeAnimalsCell::snd_emitter), kNear},
    {SoundRow::snd_toy_plane, col(SndToyPlaneCell::snd_emitter), kToyPlane},
    {SoundRow::snd_balloon_pop, col(SndBalloonPopCell::snd_emitter), kBalloons},
    {SoundRow::snd_owl_step, col(StepCell::snd_emitter), kNear},
    {SoundRow::snd_mushrooms, col(SndMushroomsCell::snd_emitter), kNear},
    {SoundRow::snd_pig_step, col(StepCell::snd_emitter), kNear},
    {SoundRow::snd_scenery_p12, col(PlacedVariantCell::snd_emitter), kDefault},
    {SoundRow::snd_scenery_p9, col(PlacedCell::snd_emitter), kDefault},
    {SoundRow::snd_scenery_p10, col(SndSceneryP10Cell::snd_emitter), kDefault},
    {SoundRow::snd_bear_step, col(StepCell::snd_emitter), kNear},
    {SoundRow::snd_bees, col(SndBeesCell::snd_emitter), kBees},
    {SoundRow::snd_cat_step, col(StepCell::snd_emitter), kNear},
    {SoundRow::snd_dog_step, col(StepCell::snd_emitter), kNear},
    {SoundRow::snd_monkey_step, col(StepCell::snd_emitter), kNear},
    {SoundRow::snd_fox_step, col(StepCell::snd_emitter), kNear},
    {SoundRow::snd_elephant_trumpet, col(SndElephantTrumpetCell::snd_emitter), kNear},
    {SoundRow::snd_hedgehog_ball, col(SndHedgehogBallCell::snd_emitter), kNear},
    {SoundRow::snd_rabbit_eat, col(SndRabbitEatCell::snd_emitter), kNear},
    {SoundRow::snd_parrot_wings, col(SndParrotWingsCell::snd_emitter), kNear},
    {SoundRow::snd_clock, col(SndClockCell::snd_emitter), kDefault},
    {SoundRow::snd_traffic_light, col(PlacedCell::snd_emitter), kDefault},
    {SoundRow::snd_scenery_p3, col(PlacedVariantCell::snd_emitter), kDefault},
    {SoundRow::snd_tractor, col(SndTractorCell::snd_emitter), kDefault},
    {SoundRow::snd_scenery_p6, col(PlacedCell::snd_emitter), kDefault},
    {SoundRow::snd_scenery_p8, col(SndSceneryP8Cell::snd_emitter), kDefault},
    {SoundRow::snd_scenery_p1, col(PlacedVariantCell::snd_emitter), kDefault},
}};

}  // namespace

// Every visit starts from the set-up values: the table is built afresh, with new emitters,
// whatever the previous visit or the menu left in the global, and the room's sounds are back at
// their own gains and pitches, whatever glide an earlier visit left on them.
void obj_03_sounds::create() {
    set_rank(engine::UpdatePhase::end_update, kDirectorRank);
    Game& g = game();
    engine::Audio& audio = g.audio();
    audio.reset_group_levels(kTrainAudioGroup);
    audio.set_listener_position(kListenerX, kListenerY, kListenerZ);
    audio.set_listener_orientation(kFacingX, kFacingY, kFacingZ, kUpX, kUpY, kUpZ);
    // The linear distance falloff is the audio service's only model: there is none to select.
    falloff_x_1 = kFalloffX1;
    falloff_x_2 = kFalloffX2;

    Table& table = g.glb.GLB_sounds;
    table.build(train_sound_rows());
    for (const EmitterOwner& o : kEmitterOwners) {
        const engine::EmitterId e = audio.create_emitter();
        table.set(o.row, o.column, e);
        if (o.falloff.own)
            audio.set_emitter_falloff(e, falloff_x_1, falloff_x_2 + o.falloff.beyond,
                                      o.falloff.factor);
    }

    g.glb.GLB_startgame = startgame_train_visited;
    // The room's sounds start loading now; the room's shell covers the screen until they have.
    audio.load_group(kTrainAudioGroup);
}

// The director's frame, block by block in its fixed order; a block that needs an object does
// nothing while it is missing, and the requests of its rows wait.
void obj_03_sounds::end_update() {
    Game& g = game();
    engine::Audio& audio = g.audio();
    if (!audio.group_loaded(kTrainAudioGroup)) audio.load_group(kTrainAudioGroup);
    DirectorFrame d{g,
                    audio,
                    g.random(),
                    g.glb.GLB_sounds,
                    g.glb.GLB_event,
                    g.glb.GLB_gmusicvolume,
                    g.glb.GLB_gsoundvolume,
                    engine::feq(g.glb.GLB_gvibration, 1),
                    g.first<obj_03_depot_1>(),
                    train_vol_sound,
                    big_station_snd};
    director_music(d);
    if (d.depot) director_depot(d);
    director_depot_gone(d);
    director_country_steam_bell(d);
    director_train_speed(d);
    director_train_and_doors(d);
    director_scenery(d);
    director_train_beat(d);
    director_station_animals(d);
    director_animals_gone(d);
    director_bees(d);
    director_far_extras_and_apples(d);
    director_pig_apple(d);
    director_roadside(d);
}

void free_sound_table_emitters(Game& game) {
    Table& table = game.glb.GLB_sounds;
    for (const EmitterOwner& owner : kEmitterOwners) {
        const int row = static_cast<int>(owner.row);
        game.audio().free_emitter(table.get(row, owner.column));
        table.set(row, owner.column, 0);
    }
}

}  // namespace pibbleton
