// The train room's sound set-up: the 98 rows of GLB_sounds at their set-up values, the listener,
// the falloff distances and the 26 emitters, all built afresh on every entry into the room.
#include "sound/train_sound_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sound/obj_03_sounds.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// What a cell holds: a plain set-up value, a sound asset number (which the manifest must know),
// or an emitter handle (a living emitter of its own, whatever its number).
enum class Kind { value, asset, emitter };
// One expected cell. For an emitter the value is a placeholder 0 that is not compared, since the
// handle is only known at run time; for the other two kinds it is the exact number the table must
// hold.
struct Cell {
    int col;
    double value;
    Kind kind;
};
// The three short builders keep each row of the big table on one line. v is for a number that is
// only compared, such as a gain or a state.
Cell v(int col, double x) {
    return {col, x, Kind::value};
}
// Besides the comparison, an asset cell has its number looked up in the manifest and its group and
// looping checked, so a sound number written with v would lose those checks.
Cell a(int col, double asset) {
    return {col, asset, Kind::asset};
}
// Takes no value, because any living handle that no other cell holds is accepted.
Cell em(int col) {
    return {col, 0, Kind::emitter};
}

// One expected row, found in the table by its enum value and not by its place in the list. A
// column that has no cell here is checked through the width alone: snd_depot_random is 8 wide but
// lists six cells, which leaves columns 0 and 3 spare.
struct Row {
    SoundRow row;
    const char* name;
    int width;                // the row's last column + 1; spare cells count, but are not listed
    std::vector<Cell> cells;  // every cell that is not spare
};

// Typed from the train room's row layouts: row, name, width, cells.
// clang-format off
const std::vector<Row>& expected_rows() {
    // Built on the first call and shared by later ones, so the returned reference stays valid for
    // the whole run. To read an entry, take snd_clock: 7 columns, gain cell 0.01 in column 1,
    // sound 31 in column 2, its emitter in column 3 and 20 in column 6. The number of entries must
    // equal kTrainSoundRows, so a new row in the game needs an entry here too.
    static const std::vector<Row> rows = {
        {SoundRow::snd_depot_ambience, "snd_depot_ambience", 4, {v(0, 1), v(1, 1), a(2, 3), v(3, 1)}},
        {SoundRow::snd_depot_random, "snd_depot_random", 8, {v(1, 0.5), a(2, 5), a(4, 5), a(5, 6), a(6, 7), a(7, 8)}},
        {SoundRow::snd_country_ambience, "snd_country_ambience", 4, {v(0, 1), v(1, 0), a(2, 4), v(3, 0.05)}},
        {SoundRow::snd_depot_random_2, "snd_depot_random_2", 4, {v(1, 0.2), a(2, 9)}},
        {SoundRow::snd_coupling, "snd_coupling", 3, {v(0, 0), v(1, 0.25), a(2, 10)}},
        {SoundRow::snd_steam, "snd_steam", 4, {v(0, 0), v(1, 0.05), a(2, 11)}},
        {SoundRow::snd_bell, "snd_bell", 5, {v(0, 0), v(1, 0.3), a(2, 12), v(4, 1)}},
        {SoundRow::snd_wheel_steam, "snd_wheel_steam", 5, {v(0, 0), v(1, 0.4), a(2, 13)}},
        {SoundRow::snd_train_run, "snd_train_run", 5, {v(1, 0.8), a(2, 34), v(3, 0.8), v(4, 1)}},
        {SoundRow::snd_train_run_spare, "snd_train_run_spare", 7, {}},
        {SoundRow::snd_door1_close, "snd_door1_close", 3, {v(0, 0), v(1, 0.2), a(2, 14)}},
        {SoundRow::snd_door2_close, "snd_door2_close", 3, {v(0, 0), v(1, 0.2), a(2, 14)}},
        {SoundRow::snd_door1_open, "snd_door1_open", 3, {v(0, 0), v(1, 0.2), a(2, 15)}},
        {SoundRow::snd_door2_open, "snd_door2_open", 3, {v(0, 0), v(1, 0.2), a(2, 15)}},
        {SoundRow::snd_country_random_1, "snd_country_random_1", 3, {v(0, 1), v(1, 0.6), a(2, 17)}},
        {SoundRow::snd_country_random_2, "snd_country_random_2", 3, {v(0, 1), v(1, 0.6), a(2, 18)}},
        {SoundRow::snd_country_random_3, "snd_country_random_3", 3, {v(0, 1), v(1, 0.6), a(2, 19)}},
        {SoundRow::snd_country_random_4, "snd_country_random_4", 3, {v(0, 1), v(1, 0.6), a(2, 20)}},
        {SoundRow::snd_scenery_p1, "snd_scenery_p1", 7, {v(0, 0), v(1, 1), a(2, 21), em(3), v(4, 0), a(5, 21), a(6, 22)}},
        {SoundRow::snd_scenery_p8, "snd_scenery_p8", 6, {v(0, 0), v(1, 1), a(2, 23), em(3), v(4, 0), v(5, 0)}},
        {SoundRow::snd_scenery_p6, "snd_scenery_p6", 5, {v(0, 0), v(1, 1), a(2, 24), em(3), v(4, 0)}},
        {SoundRow::snd_tractor, "snd_tractor", 6, {v(0, 0), v(1, 1), a(2, 25), em(3), v(4, 0), v(5, 0.3)}},
        {SoundRow::snd_scenery_p3, "snd_scenery_p3", 9, {v(0, 0), v(1, 1), a(2, 26), em(3), v(4, 0), a(5, 26), a(6, 27), a(7, 28), a(8, 29)}},
        {SoundRow::snd_chimney, "snd_chimney", 3, {v(0, 0), v(1, 0.5), a(2, 16)}},
        {SoundRow::snd_traffic_light, "snd_traffic_light", 5, {v(0, 0), v(1, 1), a(2, 30), em(3), v(4, 0)}},
        {SoundRow::snd_clock, "snd_clock", 7, {v(0, 0), v(1, 0.01), a(2, 31), em(3), v(4, 0), v(5, 0.7), v(6, 20)}},
        {SoundRow::snd_music, "snd_music", 6, {v(0, 0), v(1, 0.05), a(2, 173), v(3, 0.8), a(4, 172), a(5, 173)}},
        {SoundRow::snd_bigstation, "snd_bigstation", 4, {v(0, 0), v(1, 0.4), a(2, 32), v(3, 500)}},
        {SoundRow::snd_run_random, "snd_run_random", 3, {v(1, 0.3), a(2, 35)}},
        {SoundRow::snd_rail_click, "snd_rail_click", 7, {v(1, 0.3), a(2, 36), v(4, 1), v(5, 100), v(6, 4)}},
        {SoundRow::snd_train_run_2, "snd_train_run_2", 5, {v(1, 0.1), a(2, 33), v(3, 0.1), v(4, 1)}},
        {SoundRow::snd_wagon1_spring, "snd_wagon1_spring", 6, {v(0, 0), v(1, 0.6), a(2, 37), a(4, 37), a(5, 38)}},
        {SoundRow::snd_wagon2_spring, "snd_wagon2_spring", 6, {v(0, 0), v(1, 0.6), a(2, 37), a(4, 37), a(5, 38)}},
        {SoundRow::snd_wagon_clack, "snd_wagon_clack", 8, {v(0, 0), v(1, 0.3), a(2, 39), a(4, 39), a(5, 40), a(6, 41), v(7, 1)}},
        {SoundRow::snd_parrot_wings, "snd_parrot_wings", 6, {v(0, 0), v(1, 0.6), a(2, 42), em(3), v(5, 0.5)}},
        {SoundRow::snd_parrot_idle, "snd_parrot_idle", 3, {v(0, 0), v(1, 0.25), a(2, 43)}},
        {SoundRow::snd_parrot_step, "snd_parrot_step", 3, {v(0, 0), v(1, 0.45), a(2, 45)}},
        {SoundRow::snd_parrot_feathers, "snd_parrot_feathers", 3, {v(0, 0), v(1, 0.3), a(2, 44)}},
        {SoundRow::snd_rabbit_eat, "snd_rabbit_eat", 12, {v(0, 0), em(1), v(2, 0.45), a(4, 46), a(6, 46), a(7, 47), a(8, 48), a(9, 49), a(10, 50), a(11, 51)}},
        {SoundRow::snd_rabbit_carrot, "snd_rabbit_carrot", 4, {v(0, 0), v(1, 1), a(2, 52), a(3, 53)}},
        {SoundRow::snd_footstep, "snd_footstep", 3, {v(0, 0), v(1, 0.7), a(2, 54)}},
        {SoundRow::snd_hedgehog_ball, "snd_hedgehog_ball", 6, {v(0, 0), em(1), v(2, 0.9), a(4, 55), a(5, 56)}},
        {SoundRow::snd_hedgehog_step, "snd_hedgehog_step", 2, {v(0, 0), v(1, 0.7)}},
        {SoundRow::snd_hedgehog_bounce, "snd_hedgehog_bounce", 3, {v(0, 0), v(1, 1), a(2, 58)}},
        {SoundRow::snd_elephant_trumpet, "snd_elephant_trumpet", 5, {v(0, 0), em(1), v(2, 1), a(4, 59)}},
        {SoundRow::snd_elephant_step, "snd_elephant_step", 2, {v(0, 0), v(1, 0.7)}},
        {SoundRow::snd_confetti, "snd_confetti", 3, {v(0, 0), v(1, 0.5), a(2, 60)}},
        {SoundRow::snd_fox_dance, "snd_fox_dance", 3, {v(0, 0), v(1, 1), a(2, 61)}},
        {SoundRow::snd_fox_step, "snd_fox_step", 3, {v(0, 0), v(1, 0.7), em(2)}},
        {SoundRow::snd_monkey_step, "snd_monkey_step", 3, {v(0, 0), v(1, 0.7), em(2)}},
        {SoundRow::snd_soapbubble, "snd_soapbubble", 3, {v(0, 0), v(1, 1), a(2, 62)}},
        {SoundRow::snd_monkey_blow, "snd_monkey_blow", 3, {v(0, 0), v(1, 1), a(2, 63)}},
        {SoundRow::snd_monkey_scratch, "snd_monkey_scratch", 3, {v(0, 0), v(1, 1), a(2, 64)}},
        {SoundRow::snd_dog_step, "snd_dog_step", 3, {v(0, 0), v(1, 0.7), em(2)}},
        {SoundRow::snd_dog_stay2, "snd_dog_stay2", 3, {v(0, 0), v(1, 1), a(2, 65)}},
        {SoundRow::snd_dog_bone, "snd_dog_bone", 3, {v(0, 0), v(1, 1), a(2, 66)}},
        {SoundRow::snd_cat_step, "snd_cat_step", 3, {v(0, 0), v(1, 0.7), em(2)}},
        {SoundRow::snd_cat_wash, "snd_cat_wash", 4, {v(0, 0), v(1, 0.2), a(2, 67), v(3, 1)}},
        {SoundRow::snd_cat_wash_start, "snd_cat_wash_start", 3, {v(0, 0), v(1, 0.9), a(2, 68)}},
        {SoundRow::snd_bees, "snd_bees", 6, {v(0, 0), v(1, 0.05), a(2, 69), em(3), v(4, 0), v(5, 0)}},
        {SoundRow::snd_bear_step, "snd_bear_step", 3, {v(0, 0), v(1, 0.7), em(2)}},
        {SoundRow::snd_bear_flap, "snd_bear_flap", 3, {v(0, 0), v(1, 0.85), a(2, 71)}},
        {SoundRow::snd_scenery_p10, "snd_scenery_p10", 7, {v(0, 0), v(1, 1), a(2, 72), em(3), v(4, 0), v(5, 0), v(6, 0)}},
        {SoundRow::snd_scenery_p9, "snd_scenery_p9", 5, {v(0, 0), v(1, 1), a(2, 73), em(3), v(4, 0)}},
        {SoundRow::snd_scenery_p12, "snd_scenery_p12", 9, {v(0, 0), v(1, 1), a(2, 74), em(3), v(4, 0), a(5, 74), a(6, 75), a(7, 76), a(8, 77)}},
        {SoundRow::snd_apple_throw, "snd_apple_throw", 8, {v(0, 0), v(1, 0.8), a(2, 78), a(3, 78), a(4, 79), a(5, 80), a(6, 81), v(7, 0)}},
        {SoundRow::snd_apple_bounce, "snd_apple_bounce", 5, {v(0, 0), v(1, 0.8), a(2, 82), v(4, 0)}},
        {SoundRow::snd_pig_apple_bounce, "snd_pig_apple_bounce", 3, {v(0, 0), v(1, 0.7), a(2, 83)}},
        {SoundRow::snd_pig_step, "snd_pig_step", 3, {v(0, 0), v(1, 0.7), em(2)}},
        {SoundRow::snd_pig_toss, "snd_pig_toss", 3, {v(0, 0), v(1, 1), a(2, 53)}},
        {SoundRow::snd_pig_chew, "snd_pig_chew", 3, {v(0, 0), v(1, 1), a(2, 84)}},
        {SoundRow::snd_bee_hit, "snd_bee_hit", 3, {v(0, 0), v(1, 1), a(2, 70)}},
        {SoundRow::snd_mushrooms, "snd_mushrooms", 10, {v(0, 0), v(1, 0.75), em(2), a(3, 85), a(4, 85), a(5, 86), a(6, 87), a(7, 88), a(8, 89), v(9, 0)}},
        {SoundRow::snd_owl_step, "snd_owl_step", 3, {v(0, 0), v(1, 0.95), em(2)}},
        {SoundRow::snd_owl_stretch, "snd_owl_stretch", 3, {v(0, 0), v(1, 0.7), a(2, 90)}},
        {SoundRow::snd_owl_stretch_2, "snd_owl_stretch_2", 3, {v(0, 0), v(1, 0.95), a(2, 91)}},
        {SoundRow::snd_balloon_pop, "snd_balloon_pop", 7, {v(0, 0), v(1, 0.9), em(2), v(3, 0), a(4, 92), a(6, 93)}},
        {SoundRow::snd_balloons, "snd_balloons", 9, {v(0, 0), v(1, 0.5), a(2, 94), a(3, 94), a(4, 95), a(5, 96), a(6, 97), a(7, 98), a(8, 99)}},
        {SoundRow::snd_toy_plane, "snd_toy_plane", 6, {v(0, 0), v(1, 0.8), em(2), v(3, 0), a(4, 100), a(5, 101)}},
        {SoundRow::snd_cart_hay, "snd_cart_hay", 3, {a(1, 102), a(2, 103)}},
        {SoundRow::snd_cart_tap, "snd_cart_tap", 1, {a(0, 104)}},
        {SoundRow::snd_frog_jump, "snd_frog_jump", 3, {a(2, 105)}},
        {SoundRow::snd_frog_croak, "snd_frog_croak", 4, {a(2, 106), a(3, 107)}},
        {SoundRow::snd_frog_step, "snd_frog_step", 5, {a(2, 108), a(3, 109), a(4, 110)}},
        {SoundRow::snd_hippo_trick, "snd_hippo_trick", 2, {a(0, 111), a(1, 112)}},
        {SoundRow::snd_crocodile_play, "snd_crocodile_play", 5, {a(0, 125), a(1, 126), a(2, 127), a(3, 128), a(4, 129)}},
        {SoundRow::snd_racket, "snd_racket", 1, {a(0, 113)}},
        {SoundRow::snd_racket_game, "snd_racket_game", 5, {a(0, 114), a(1, 115), a(2, 123), v(3, 0), a(4, 124)}},
        {SoundRow::snd_cheering, "snd_cheering", 8, {a(0, 116), a(1, 117), a(2, 118), a(3, 119), a(4, 120), a(5, 160), a(6, 161), a(7, 162)}},
        {SoundRow::snd_fife, "snd_fife", 2, {a(0, 121), a(1, 122)}},
        {SoundRow::snd_tree_animals, "snd_tree_animals", 12, {em(0), a(1, 130), a(2, 131), a(3, 132), a(4, 133), a(5, 134), a(6, 135), a(7, 136), a(8, 137), a(9, 138), a(10, 139), a(11, 140)}},
        {SoundRow::snd_robot, "snd_robot", 6, {a(0, 141), a(1, 143), a(2, 144), a(5, 142)}},
        {SoundRow::snd_robot_servo, "snd_robot_servo", 6, {a(0, 145), a(1, 146), a(2, 147), a(3, 148), a(4, 149), a(5, 150)}},
        {SoundRow::snd_robot_loops, "snd_robot_loops", 2, {a(0, 151), a(1, 152)}},
        {SoundRow::snd_robot_head, "snd_robot_head", 2, {a(0, 153), a(1, 154)}},
        {SoundRow::snd_boar_game, "snd_boar_game", 7, {a(0, 155), a(1, 156), a(2, 157), a(3, 158), a(4, 159), a(5, 167), a(6, 170)}},
        {SoundRow::snd_boar_game_nuts, "snd_boar_game_nuts", 6, {a(0, 163), a(1, 164), a(2, 165), a(3, 166), a(4, 168), a(5, 169)}},
        {SoundRow::snd_boar_game_music, "snd_boar_game_music", 1, {a(0, 171)}},
    };
    return rows;
}
// clang-format on

// The train room's loops: the ambiences, the running loops, the tractor, the bees, the cat's
// wash, the fox's dance, the toy plane's engine, both music tracks, the two games' music and the
// robot's loops. Every other sound a row names plays once.
const std::set<int> kLoops = {3,   4,   25,  33,  34,  61,  67,  69, 101,
                              123, 151, 152, 153, 154, 171, 172, 173};

// How far an emitter's sounds are heard: gains at four distances from the listener.
struct Probe {
    // The distance is measured from the listener, not from the room's origin; the gain is the
    // expected result for a sound whose own gain is 1.
    double distance, gain;
};
using Fade = std::vector<Probe>;
// The three numbers are the distance where the fade starts, the distance where it ends, and how
// strongly it acts. The gain is 1 - factor * (distance - start) / (end - start), so at 692.5 it is
// 1 - 52.5 / 210 = 0.75. The probe at 1200 shows that the gain stays at its end value beyond the
// maximum.
const Fade kNear = {{692.5, 0.75}, {745, 0.5}, {850, 0}, {1200, 0}};  // 640, 850, 1
// The fade is 310 long here, so the quarter point lies at 640 + 77.5 = 717.5 and the half at 795.
const Fade kBees = {{717.5, 0.75}, {795, 0.5}, {950, 0}, {1200, 0}};  // 640, 950, 1
// The same distances as kNear with a quarter of the effect: at 850 the gain has dropped by 0.25 to
// 0.75 and goes no lower, so these sounds are never silenced by distance.
const Fade kBalloons = {
    {692.5, 0.9375}, {745, 0.875}, {850, 0.75}, {1200, 0.75}};           // 640, 850, 0.25
// The longest of the four fades, 460 from start to end, which puts the quarter point at 640 + 115
// = 755. The last probe moves out to 1400 to stay well past the maximum of 1100.
const Fade kToyPlane = {{755, 0.75}, {870, 0.5}, {1100, 0}, {1400, 0}};  // 640, 1100, 1
// The distances run past the start of every fade above, so an emitter that was given one of them
// by mistake would drop below 1 at the first probe.
const Fade kDefault = {{692.5, 1}, {745, 1}, {1100, 1}, {3000, 1}};      // none at all

// The fade is held by address, because expect_fades tells the emitters with a falloff of their own
// from the others by comparing it with the address of kDefault. A copy of kDefault with equal
// numbers would be counted as a falloff of its own.
struct Owner {
    SoundRow row;
    const Fade* fade;
};
// The emitter owners in the order their emitters are created.
const Owner kOwners[] = {
    {SoundRow::snd_tree_animals, &kNear},
    {SoundRow::snd_toy_plane, &kToyPlane},
    {SoundRow::snd_balloon_pop, &kBalloons},
    {SoundRow::snd_owl_step, &kNear},
    {SoundRow::snd_mushrooms, &kNear},
    {SoundRow::snd_pig_step, &kNear},
    {SoundRow::snd_scenery_p12, &kDefault},
    {SoundRow::snd_scenery_p9, &kDefault},
    {SoundRow::snd_scenery_p10, &kDefault},
    {SoundRow::snd_bear_step, &kNear},
    {SoundRow::snd_bees, &kBees},
    {SoundRow::snd_cat_step, &kNear},
    {SoundRow::snd_dog_step, &kNear},
    {SoundRow::snd_monkey_step, &kNear},
    {SoundRow::snd_fox_step, &kNear},
    {SoundRow::snd_elephant_trumpet, &kNear},
    {SoundRow::snd_hedgehog_ball, &kNear},
    {SoundRow::snd_rabbit_eat, &kNear},
    {SoundRow::snd_parrot_wings, &kNear},
    {SoundRow::snd_clock, &kDefault},
    {SoundRow::snd_traffic_light, &kDefault},
    {SoundRow::snd_scenery_p3, &kDefault},
    {SoundRow::snd_tractor, &kDefault},
    {SoundRow::snd_scenery_p6, &kDefault},
    {SoundRow::snd_scenery_p8, &kDefault},
    {SoundRow::snd_scenery_p1, &kDefault},
};

// The emitter cell's column of a row, from the expected rows.
int emitter_column(SoundRow row) {
    // Returns the first emitter cell, which is enough because no row lists more than one. The
    // column differs between rows: 0 for snd_tree_animals, 1 for snd_rabbit_eat, 2 for
    // snd_owl_step, 3 for snd_clock.
    for (const Row& r : expected_rows())
        if (r.row == row)
            for (const Cell& c : r.cells)
                if (c.kind == Kind::emitter) return c.col;
    // Reached for a row without an emitter. The callers go through kOwners, whose rows all have
    // one, so this value must not end up as a column.
    return -1;
}

// A game that has just entered the train room. The constructor steps once, which carries out the
// room change, so a test sees the set-up values before further frames can alter them.
struct Train {
    testing::TestGame t;
    Train() {
        t.start();
        t.game().room_goto("room_train");
        t.step();
    }
    // Gives the global table itself and not a copy: what a test writes is what the room's sounds
    // read in the next step, and the same reference later shows the rows of whichever room was
    // entered.
    Table& table() { return t.game().glb.GLB_sounds; }
    engine::Audio& audio() { return t.game().audio(); }
    engine::EmitterId emitter(SoundRow row) {
        // The table stores handles as plain numbers like its other cells, so the handle is read
        // with get and converted on return. Call it only for rows listed in kOwners.
        return table().get(static_cast<int>(row), emitter_column(row));
    }

    // Checks every row against its set-up values; gives the emitters in the order they were
    // created.
    std::vector<engine::EmitterId> expect_set_up() {
        // Uses EXPECT checks throughout, since an ASSERT can only stand in a function that returns
        // void and this one returns the emitters. A wrong cell is therefore reported and the
        // remaining rows are still checked.
        const Table& tb = table();
        EXPECT_EQ(tb.rows(), kTrainSoundRows);
        EXPECT_EQ(expected_rows().size(), static_cast<std::size_t>(kTrainSoundRows));
        // Collects the handles over all rows, so that two rows sharing one emitter are noticed
        // even when both handles are alive.
        std::set<engine::EmitterId> emitters;
        for (const Row& r : expected_rows()) {
            const int row = static_cast<int>(r.row);
            SCOPED_TRACE(r.name);
            EXPECT_EQ(tb.row_name(row), r.name);
            EXPECT_EQ(tb.columns(row), r.width);
            for (const Cell& c : r.cells) {
                SCOPED_TRACE("column " + std::to_string(c.col));
                const double got = tb.get(row, c.col);
                if (c.kind == Kind::emitter) {
                    EXPECT_TRUE(audio().emitter_exists(got));
                    EXPECT_TRUE(emitters.insert(got).second) << "an emitter of its own";
                    // Skips the value comparison below, which would hold the handle against the
                    // placeholder 0.
                    continue;
                }
                // An exact comparison of doubles works because the set-up writes the same literals
                // and no arithmetic lies in between.
                EXPECT_EQ(got, c.value);
                if (c.kind == Kind::asset) {
                    const int asset = static_cast<int>(c.value);
                    const int at = audio().table().index(asset);
                    EXPECT_GE(at, 0) << "the manifest knows sound " << asset;
                    // The index is negative for a sound the manifest doesn't know, and must not be
                    // used to read the table in the next lines.
                    if (at < 0) continue;
                    EXPECT_EQ(audio().table()[at].group, 3);
                    // kLoops is consulted for each asset cell, so a number in it counts only if
                    // some row names that sound. Sound 34 in snd_train_run has to loop; sound 35
                    // in snd_run_random must not.
                    EXPECT_EQ(audio().asset_loops(asset), kLoops.count(asset) == 1) << asset;
                }
            }
        }
        EXPECT_EQ(emitters.size(), 26u);
        std::vector<engine::EmitterId> order;
        // Reads the handles in the order of kOwners, which runs from the highest row with an
        // emitter down to the lowest. Handles grow as emitters are created, so ascending numbers
        // in this order prove the order of creation. Equal neighbours would pass is_sorted, but
        // the set above has already ruled them out.
        for (const Owner& o : kOwners) order.push_back(emitter(o.row));
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "created from the last row up";
        return order;
    }

    // A sound on each emitter, moved away from the listener along the room's x: 16 emitters
    // fade from falloff_x_1 to their own maximum, the other 10 are heard the same at every
    // distance.
    void expect_fades() {
        constexpr int kProbe = 1;  // a sound that is always loaded
        // With the sound's own gain at 1, the effective gain read below is the falloff factor
        // alone.
        audio().set_asset_gain(kProbe, 1);
        int own = 0;
        for (const Owner& o : kOwners) {
            SCOPED_TRACE(static_cast<int>(o.row));
            const engine::EmitterId e = emitter(o.row);
            const engine::SoundId s = audio().play_on(e, kProbe, 0, true);
            // A failure here leaves expect_fades at once, which is allowed because it returns
            // void. Without a playing sound the gains below would mean nothing.
            ASSERT_NE(s, engine::kNoSound);
            for (const Probe& p : *o.fade) {
                SCOPED_TRACE(p.distance);
                // The emitter shares the listener's y of 700 and z of 0, so the x offset is the
                // whole distance: probe 692.5 puts it at x 1332.5. This holds only while the
                // listener stands at 640, 700, 0. The emitters stay where the last probe left
                // them, so checks that depend on their positions belong before this call.
                audio().set_emitter_position(e, 640 + p.distance, 700, 0);
                EXPECT_NEAR(audio().effective_gain(s), p.gain, 1e-9);
            }
            // Ends the probe sound before the next emitter starts its own, so only one plays at a
            // time.
            audio().stop(s);
            // Adds 1 when the owner's fade is anything but kDefault itself. This guards kOwners,
            // where a fade entered for the wrong row would change the total of 16.
            own += o.fade != &kDefault;
        }
        EXPECT_EQ(own, 16);
    }
};

TEST(TrainSoundTable, EveryRowHoldsItsSetUpValuesAndItsOwnEmitter) {
    Train r;
    r.expect_set_up();
}

// Gathers what an object reports about itself, by name, so a test can look at its fields without
// access to them. Numbers are kept and text members are dropped; a name reported twice would keep
// its last value and count once.
struct Members : engine::MemberSink {
    std::map<std::string, double> values;
    void member(std::string_view name, double value) override { values[std::string(name)] = value; }
    void member(std::string_view, std::string_view) override {}
};

TEST(TrainSoundTable, TheListenerTheFalloffDistancesAndTheVisitMark) {
    Train r;
    // A reference into the audio layer, read after the room's set-up has run. The position matters
    // to the other tests as well, because the fades are measured from it.
    const engine::Listener& l = r.audio().listener();
    EXPECT_EQ(l.position.x, 640);
    EXPECT_EQ(l.position.y, 700);
    EXPECT_EQ(l.position.z, 0);
    EXPECT_EQ(l.at.x, 0);
    EXPECT_EQ(l.at.y, 0);
    EXPECT_EQ(l.at.z, 1000);
    EXPECT_EQ(l.up.x, 0);
    EXPECT_EQ(l.up.y, -1);
    EXPECT_EQ(l.up.z, 0);
    // Looks up the object that ran the set-up; the ASSERT stops the test before a null pointer is
    // used to read its members.
    auto* sounds = r.t.game().first<obj_03_sounds>();
    ASSERT_NE(sounds, nullptr);
    Members m;
    sounds->members(m);
    // The dump shows the falloff distances and the director's two factors (their values by
    // case belong to the director's tests).
    ASSERT_EQ(m.values.size(), 4u);
    // Indexing a map inserts a missing name with the value 0, so the size is checked first. For
    // the two factors count() is used instead, which only asks whether the name was reported.
    EXPECT_EQ(m.values["falloff_x_1"], 640);
    EXPECT_EQ(m.values["falloff_x_2"], 850);
    EXPECT_EQ(m.values.count("train_vol_sound"), 1u);
    EXPECT_EQ(m.values.count("big_station_snd"), 1u);
    EXPECT_EQ(r.t.game().glb.GLB_startgame, startgame_train_visited);
}

TEST(TrainSoundTable, SixteenEmittersFadeWithTheirOwnFalloffTheOtherTenNotAtAll) {
    Train r;
    r.expect_fades();
}

// A visit that changed the table and the listener, left by the back key; the menu builds its own
// two rows, and its third tile drops them for the train room's.
TEST(TrainSoundTable, ASecondVisitThroughTheMenuStartsAgainFromTheSetUpValues) {
    Train r;
    // Keeps the handles of the first visit by value, for the comparison at the end; the table
    // cells they came from are replaced on the way through the menu.
    const std::vector<engine::EmitterId> first = r.expect_set_up();
    // What the visit changes, written through the cells' enums and read back by the column
    // the row's layout gives.
    struct Change {
        // The cell comes from the enum the game code writes through, the column from the typed
        // layout. Writing by one and reading by the other shows that the two agree.
        SoundRow row;
        int cell, column;
        double value;
    };
    // Every value differs from the row's set-up value, so a cell that survived into the second
    // visit would fail expect_set_up. The snd_clock entry, for example, turns 20 into 3 in column
    // 6, and snd_music changes from sound 173 to 172.
    const Change changes[] = {
        {SoundRow::snd_music, static_cast<int>(SndMusicCell::snd_state), 0, 1},
        {SoundRow::snd_music, static_cast<int>(SndMusicCell::snd_gain), 1, 0.8},
        {SoundRow::snd_music, static_cast<int>(SndMusicCell::snd_asset), 2, 172},
        {SoundRow::snd_clock, static_cast<int>(SndClockCell::snd_count), 6, 3},
        {SoundRow::snd_racket_game, static_cast<int>(SndRacketGameCell::snd_instance), 3, 12},
        {SoundRow::snd_toy_plane, static_cast<int>(SndToyPlaneCell::snd_state), 0, 2},
        {SoundRow::snd_bell, static_cast<int>(SndBellCell::snd_request), 0, 1},
    };
    Table& tb = r.table();
    for (const Change& c : changes) {
        tb.set(static_cast<int>(c.row), c.cell, c.value);
        // Read back before the next step, while the room's own code has had no chance to change
        // the cell.
        EXPECT_EQ(tb.get(static_cast<int>(c.row), c.column), c.value);
    }
    // Moves the listener away, so that the second visit has to put it back. If it stayed at 0, 0,
    // 0, an emitter meant to be 692.5 away would be about 1505 away and silent where 0.75 is
    // expected.
    r.audio().set_listener_position(0, 0, 0);
    r.t.step();

    r.t.key(engine::Key::back);
    r.t.step();
    ASSERT_EQ(r.t.game().room_name(), "room_menu");
    r.t.step();
    // The reference taken during the first visit still names the global table, which now holds the
    // menu's two rows; this shows the train room's rows were dropped and not merely hidden.
    EXPECT_EQ(tb.rows(), 2);  // the menu's
    EXPECT_EQ(tb.row_name(0), "snd_menu_music");
    r.t.press(1000, 400);  // the third tile
    r.t.step();
    ASSERT_EQ(r.t.game().room_name(), "room_train");

    // Repeats the full check of the first visit, so each changed cell, the row count and the 26
    // emitters are compared with the same expected values.
    const std::vector<engine::EmitterId> second = r.expect_set_up();
    // No handle of the first visit may appear again, which shows the emitters were created anew. A
    // living emitter kept from before would pass the existence check but fail here.
    for (engine::EmitterId e : second) EXPECT_EQ(std::count(first.begin(), first.end(), e), 0) << e;
    // Confirms that the new emitters were given their falloff again and that the listener is back
    // in place, as the distances are only right from there.
    r.expect_fades();
    EXPECT_EQ(r.audio().listener().position.x, 640);
    EXPECT_EQ(r.audio().listener().position.y, 700);
    EXPECT_EQ(r.t.game().glb.GLB_startgame, startgame_train_visited);
}

}  // namespace
}  // namespace pibbleton
