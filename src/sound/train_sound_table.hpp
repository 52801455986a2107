#pragma once
// The rows of the train room's sound table GLB_sounds: one row per sound cue or cue family,
// named after what it sounds for. Each row's cells play fixed roles whose columns differ from
// one layout to another; the train room's sound set-up gives every row its cells.
#include <vector>

#include "shared/table.hpp"

namespace pibbleton {

enum class SoundRow {
    snd_depot_ambience = 0,
    snd_depot_random = 1,
    snd_country_ambience = 2,
    snd_depot_random_2 = 3,
    snd_coupling = 4,
    snd_steam = 5,
    snd_bell = 6,
    snd_wheel_steam = 7,
    snd_train_run = 8,
    snd_train_run_spare = 9,
    snd_door1_close = 10,
    snd_door2_close = 11,
    snd_door1_open = 12,
    snd_door2_open = 13,
    snd_country_random_1 = 14,
    snd_country_random_2 = 15,
    snd_country_random_3 = 16,
    snd_country_random_4 = 17,
    snd_scenery_p1 = 18,
    snd_scenery_p8 = 19,
    snd_scenery_p6 = 20,
    snd_tractor = 21,
    snd_scenery_p3 = 22,
    snd_chimney = 23,
    snd_traffic_light = 24,
    snd_clock = 25,
    snd_music = 26,
    snd_bigstation = 27,
    snd_run_random = 28,
    snd_rail_click = 29,
    snd_train_run_2 = 30,
    snd_wagon1_spring = 31,
    snd_wagon2_spring = 32,
    snd_wagon_clack = 33,
    snd_parrot_wings = 34,
    snd_parrot_idle = 35,
    snd_parrot_step = 36,
    snd_parrot_feathers = 37,
    snd_rabbit_eat = 38,
    snd_rabbit_carrot = 39,
    snd_footstep = 40,
    snd_hedgehog_ball = 41,
    snd_hedgehog_step = 42,
    snd_hedgehog_bounce = 43,
    snd_elephant_trumpet = 44,
    snd_elephant_step = 45,
    snd_confetti = 46,
    snd_fox_dance = 47,
    snd_fox_step = 48,
    snd_monkey_step = 49,
    snd_soapbubble = 50,
    snd_monkey_blow = 51,
    snd_monkey_scratch = 52,
    snd_dog_step = 53,
    snd_dog_stay2 = 54,
    snd_dog_bone = 55,
    snd_cat_step = 56,
    snd_cat_wash = 57,
    snd_cat_wash_start = 58,
    snd_bees = 59,
    snd_bear_step = 60,
    snd_bear_flap = 61,
    snd_scenery_p10 = 62,
    snd_scenery_p9 = 63,
    snd_scenery_p12 = 64,
    snd_apple_throw = 65,
    snd_apple_bounce = 66,
    snd_pig_apple_bounce = 67,
    snd_pig_step = 68,
    snd_pig_toss = 69,
    snd_pig_chew = 70,
    snd_bee_hit = 71,
    snd_mushrooms = 72,
    snd_owl_step = 73,
    snd_owl_stretch = 74,
    snd_owl_stretch_2 = 75,
    snd_balloon_pop = 76,
    snd_balloons = 77,
    snd_toy_plane = 78,
    snd_cart_hay = 79,
    snd_cart_tap = 80,
    snd_frog_jump = 81,
    snd_frog_croak = 82,
    snd_frog_step = 83,
    snd_hippo_trick = 84,
    snd_crocodile_play = 85,
    snd_racket = 86,
    snd_racket_game = 87,
    snd_cheering = 88,
    snd_fife = 89,
    snd_tree_animals = 90,
    snd_robot = 91,
    snd_robot_servo = 92,
    snd_robot_loops = 93,
    snd_robot_head = 94,
    snd_boar_game = 95,
    snd_boar_game_nuts = 96,
    snd_boar_game_music = 97,
};

inline constexpr int kTrainSoundRows = 98;

// The column roles of each layout, and of the rows whose columns lie in an order of their own.
// A spare cell (one that nothing reads) has no enumerator, but keeps its column, so the cells
// after it keep theirs.

// Layout A, one-shot rows; snd_hedgehog_step and snd_elephant_step have no snd_asset (they play
// the asset of snd_footstep).
enum class OneShotCell { snd_request = 0, snd_gain = 1, snd_asset = 2 };
enum class SndBellCell { snd_request = 0, snd_gain = 1, snd_asset = 2, snd_pitch = 4 };
enum class SndAppleBounceCell { snd_request = 0, snd_gain = 1, snd_asset = 2, snd_cooldown = 4 };

// Layout B, rows with variants: snd_asset is the current choice, set up to the first variant.
// VariantCell names the columns every row of the layout shares (the depot's column 0 is spare,
// the springs keep a snd_state there); each row's variants lie where its own enum says.
enum class VariantCell { snd_request = 0, snd_gain = 1, snd_asset = 2 };
enum class SndDepotRandomCell {
    snd_gain = 1,
    snd_asset = 2,
    snd_variant_1 = 4,
    snd_variant_2 = 5,
    snd_variant_3 = 6,
    snd_variant_4 = 7,
};
// Both wagons' springs: variant 1 when an animal leaves, variant 2 when one lands.
enum class SndWagonSpringCell {
    snd_state = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_variant_1 = 4,
    snd_variant_2 = 5
};
enum class SndWagonClackCell {
    snd_request = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_variant_1 = 4,
    snd_variant_2 = 5,
    snd_variant_3 = 6,
    snd_pitch = 7,
};
// Request 1 plays snd_asset (the carrots thrown), request 2 snd_variant (the rabbit eats).
enum class SndRabbitCarrotCell { snd_request = 0, snd_gain = 1, snd_asset = 2, snd_variant = 3 };
enum class SndAppleThrowCell {
    snd_request = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_variant_1 = 3,
    snd_variant_2 = 4,
    snd_variant_3 = 5,
    snd_variant_4 = 6,
    snd_cooldown = 7,
};
enum class SndBalloonsCell {
    snd_request = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_variant_1 = 3,
    snd_variant_2 = 4,
    snd_variant_3 = 5,
    snd_variant_4 = 6,
    snd_variant_5 = 7,
    snd_variant_6 = 8,
};

// Layout C, placed rows with an emitter of their own: the requester sets snd_x with the
// request. The far-field patterns 1, 3 and 12 add variants (pattern 1 only the first two).
enum class PlacedCell { snd_request = 0, snd_gain = 1, snd_asset = 2, snd_emitter = 3, snd_x = 4 };
enum class PlacedVariantCell {
    snd_request = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_emitter = 3,
    snd_x = 4,
    snd_variant_1 = 5,
    snd_variant_2 = 6,
    snd_variant_3 = 7,
    snd_variant_4 = 8,
};
enum class SndSceneryP8Cell {
    snd_request = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_emitter = 3,
    snd_x = 4,
    snd_count = 5
};
enum class SndTractorCell {
    snd_state = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_emitter = 3,
    snd_x = 4,
    snd_target = 5
};
enum class SndClockCell {
    snd_request = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_emitter = 3,
    snd_x = 4,
    snd_target = 5,
    snd_count = 6,
};
enum class SndSceneryP10Cell {
    snd_state = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_emitter = 3,
    snd_x = 4,
    snd_count = 5,
    snd_delay = 6,
};

// Layout D, rows that own an emitter placed at the thing that sounds. The seven passengers'
// step rows share StepCell; the others lie in orders of their own.
enum class StepCell { snd_request = 0, snd_gain = 1, snd_emitter = 2 };
enum class SndParrotWingsCell {
    snd_state = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_emitter = 3,
    snd_target = 5
};
enum class SndRabbitEatCell {
    snd_request = 0,
    snd_emitter = 1,
    snd_gain = 2,
    snd_asset = 4,
    snd_variant_1 = 6,
    snd_variant_2 = 7,
    snd_variant_3 = 8,
    snd_variant_4 = 9,
    snd_variant_5 = 10,
    snd_variant_6 = 11,
};
enum class SndHedgehogBallCell {
    snd_request = 0,
    snd_emitter = 1,
    snd_gain = 2,
    snd_variant_1 = 4,
    snd_variant_2 = 5
};
enum class SndElephantTrumpetCell { snd_request = 0, snd_emitter = 1, snd_gain = 2, snd_asset = 4 };
// snd_x and snd_y hold the sums of the bees' coordinates, from which the emitter is placed at
// their mean.
enum class SndBeesCell {
    snd_state = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_emitter = 3,
    snd_x = 4,
    snd_y = 5
};
// Request 1 plays one of variants 1 to 4 (a spore), request 2 variant 5 (the mushroom is empty).
enum class SndMushroomsCell {
    snd_request = 0,
    snd_gain = 1,
    snd_emitter = 2,
    snd_asset = 3,
    snd_variant_1 = 4,
    snd_variant_2 = 5,
    snd_variant_3 = 6,
    snd_variant_4 = 7,
    snd_variant_5 = 8,
    snd_x = 9,
};
// A pop plays snd_asset and snd_variant at once.
enum class SndBalloonPopCell {
    snd_request = 0,
    snd_gain = 1,
    snd_emitter = 2,
    snd_x = 3,
    snd_asset = 4,
    snd_variant = 6
};
// snd_asset is the start sound, snd_variant the engine loop.
enum class SndToyPlaneCell {
    snd_state = 0,
    snd_gain = 1,
    snd_emitter = 2,
    snd_instance = 3,
    snd_asset = 4,
    snd_variant = 5
};

// Layout E, loops, fades, series and armed random rows. LoopCell holds the depot and country
// ambiences, the depot's second random one-shot (its columns 0 and 3 spare), and the four armed
// country one-shots and the fox's dance, which end at snd_asset.
enum class LoopCell { snd_state = 0, snd_gain = 1, snd_asset = 2, snd_target = 3 };
// Both running loops of the train.
enum class SndTrainRunCell { snd_gain = 1, snd_asset = 2, snd_target = 3, snd_pitch = 4 };
// snd_asset is the current track; variant 1 plays while both wagons are empty, variant 2 with
// passengers.
enum class SndMusicCell {
    snd_state = 0,
    snd_gain = 1,
    snd_asset = 2,
    snd_target = 3,
    snd_variant_1 = 4,
    snd_variant_2 = 5
};
enum class SndBigstationCell { snd_state = 0, snd_gain = 1, snd_asset = 2, snd_delay = 3 };
enum class SndRailClickCell {
    snd_gain = 1,
    snd_asset = 2,
    snd_pitch = 4,
    snd_delay = 5,
    snd_count = 6
};
enum class SndCatWashCell { snd_request = 0, snd_gain = 1, snd_asset = 2, snd_target = 3 };

// Layout F, script rows: lists of asset numbers that the sound cue scripts read by column.
enum class ScriptCell {
    snd_asset_0 = 0,
    snd_asset_1 = 1,
    snd_asset_2 = 2,
    snd_asset_3 = 3,
    snd_asset_4 = 4,
    snd_asset_5 = 5,
    snd_asset_6 = 6,
    snd_asset_7 = 7,
    snd_asset_8 = 8,
    snd_asset_9 = 9,
    snd_asset_10 = 10,
    snd_asset_11 = 11,
};
// The ball on the racket, the ball on a screen side, the racket game's music loop (kept in
// snd_instance while it plays), the end jingle.
enum class SndRacketGameCell {
    snd_asset_0 = 0,
    snd_asset_1 = 1,
    snd_asset_2 = 2,
    snd_instance = 3,
    snd_asset_4 = 4
};
// The shared emitter of the animals in the trees, then their eleven assets.
enum class SndTreeAnimalsCell {
    snd_emitter = 0,
    snd_asset_1 = 1,
    snd_asset_2 = 2,
    snd_asset_3 = 3,
    snd_asset_4 = 4,
    snd_asset_5 = 5,
    snd_asset_6 = 6,
    snd_asset_7 = 7,
    snd_asset_8 = 8,
    snd_asset_9 = 9,
    snd_asset_10 = 10,
    snd_asset_11 = 11,
};

// The rows with every cell at its set-up value, in row order; the emitter cells hold 0 until
// the train room's sound set-up creates the emitters.
const std::vector<Table::RowDef>& train_sound_rows();

}  // namespace pibbleton
