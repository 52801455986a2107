#include "passengers/sprite_species.hpp"

#include <string>

#include "engine/numbers.hpp"

namespace pibbleton {

bool in_poses(PoseSet set, double pose) {
    const double p = engine::round_even(pose);
    return engine::feq(p, pose) && p >= 0 && p < 32 && (set >> static_cast<unsigned>(p) & 1u) != 0;
}

namespace {
using R = SoundRow;
constexpr PoseSet kGround = poses({0, 1, 2, 3, 5});        // stay, walk, pose 2, board, get off
constexpr PoseSet kGround6 = poses({0, 1, 2, 3, 5, 6});    // ... and the trick of pose 6
constexpr Blink kNone{};

// Each row, in the order of the columns of SpeciesLife (one line a group):
//   ground y, depth | roll, stand limit / step, walk speed, walk limit / step, heavy step |
//   boarding poses, min y, half width, box | trick chance, trick poses |
//   seat offset, jump y / speed, gravity, seat landing | by speed, seat frame, land spring,
//   ride y | rider half width, rider box | off y / speed, off spring, off depth (set at y <=),
//   off landing | step row | leave landing / leave y, leave speed, leave limit / step |
//   ground poses, hidden at | trick pose
// and of SpeciesLook: strips (stay, move, jump, ride) | eyes (stay, move, ride) |
//   k of stay and walk, jump, ride, leave | ride frame | blinks of stay, walk, ride, leave walk.
}  // namespace

const std::array<SpriteSpecies, 11> kSpriteSpecies{{
    {hedgehog, "hedgehog",
     {555, 450,
      600, 3.92, 0.08, 0.5, 3.9, 0.1, false,
      poses({0, 1}), 545, 50, -140, 10,
      3, poses({0, 1}),
      45, 545, -7, 0.35, 550,
      false, 0, 3, -5,
      50, -120, -55,
      545, -7, -1, 450, 500, 550,
      true, R::snd_hedgehog_step,
      553, 553, 0.5, 3.9, 0.1,
      kGround, -250, 1550,
      2},
     {"spr_03_hedgehog_stay", "spr_03_hedgehog_move", "spr_03_hedgehog_jump", "spr_03_hedgehog_jump",
      "spr_03_hedgehog_stay_eye", "spr_03_hedgehog_move_eye", "spr_03_hedgehog_jump_eye",
      1, 1, 0.95, 0.9,
      2,
      {10, {100, 150, 200, 250}}, {10, {100, 150, 200, 250}}, {20, {200, 250, 300, 350}},
      {10, {200, 250, 300, 350}}}},
    // The parrot's idling, flights, blinking and drawing are its own; these are its numbers of
    // the rest (it walks without blinking, and its closed eyes in the seat are the seat strip's
    // second frame).
    {parrot, "parrot",
     {552, 440,
      600, 0, 0, 2, 3.75, 0.25, false,
      poses({0, 1, 2}), 540, 50, -120, 10,
      0, 0,
      45, 535, -8, 0.25, 540,
      false, 0, 2, -10,
      50, -120, -55,
      545, -8, -1, 440, 490, 552,
      false, R::snd_parrot_step,
      550, 550, 1.75, 4, 0.25,
      poses({0, 1, 2, 3, 5, 6, 7, 8}), -200, 1500,
      6},
     {"spr_03_parrot_stay", "spr_03_parrot_move", "spr_03_parrot_flyv", "spr_03_parrot_sid",
      "spr_03_parrot_stay_eye_cl", "spr_03_parrot_stay_eye_cl", "spr_03_parrot_sid",
      1, 1, 0.95, 0.9,
      0,
      kNone, kNone, kNone, kNone}},
    {elephant, "elephant",
     {555, 430,
      600, 5.95, 0.05, 0.65, 3.9, 0.1, true,
      poses({0, 1, 2}), 545, 60, -230, 10,
      2, poses({0, 1}),
      0, 535, -10, 0.5, 550,
      false, 0, 10, -10,
      60, -230, -55,
      535, -10, -6, 430, 500, 550,
      true, R::snd_elephant_step,
      550, 550, 0.65, 3.9, 0.1,
      kGround, -300, 1600,
      2},
     {"spr_03_elephant_stay", "spr_03_elephant_move", "spr_03_elephant_jump", "spr_03_elephant_sit",
      "spr_03_elephant_stay_eye", "spr_03_elephant_move_eye", "spr_03_elephant_sit_eye",
      1, 1, 0.95, 0.9,
      0,
      {10, {50, 100, 150, 200}}, kNone, {10, {50, 100, 150, 200}}, kNone}},
    {rabbit, "rabbit",
     {555, 420,
      700, 5.9, 0.1, 0.625, 3.9, 0.1, false,
      poses({0, 1, 6}), 545, 50, -180, -60,
      0, 0,
      52, 545, -8, 0.4, 555,
      true, 3, 5, 0,
      50, -160, -55,
      545, -8, -3, 420, 500, 550,
      true, R::snd_footstep,
      550, 552, 0.6, 3.9, 0.1,
      kGround6, -250, 1550,
      6},
     {"spr_03_rabbit_stay", "spr_03_rabbit_move", "spr_03_rabbit_jump", "spr_03_rabbit_jump",
      "spr_03_rabbit_stay_eye", "spr_03_rabbit_move_eye", "spr_03_rabbit_jump_eye",
      0.9, 0.9, 0.85, 0.8,
      -1,
      {5, {100, 150, 200, 250}}, {5, {100, 150, 200, 250}}, {5, {100, 150, 200, 250}},
      {5, {100, 150, 200, 250}}}},
    {fox, "fox",
     {555, 410,
      800, 4.88, 0.08, 1.125, 3.9, 0.1, false,
      poses({0, 1, 6}), 545, 50, -195, 10,
      2, poses({0, 1}),
      42, 545, -8, 0.4, 550,
      true, 2, 6, 25,
      50, -195, -85,
      545, -8, -3, 410, 500, 550,
      true, R::snd_fox_step,
      550, 550, 1.1, 3.9, 0.1,
      kGround6, -300, 1600,
      6},
     {"spr_03_fox_stay", "spr_03_fox_move", "spr_03_fox_jump", "spr_03_fox_jump",
      "spr_03_fox_stay_eye", "spr_03_fox_move_eye", "spr_03_fox_jump_eye",
      1, 1, 0.95, 0.9,
      -1,
      {5, {100, 150, 250, 300}}, {5, {100, 150, 250, 300}}, {5, {100, 150, 250, 300}},
      {5, {100, 150, 250, 300}}}},
    {monkey, "monkey",
     {555, 400,
      800, 3.92, 0.07, 1.25, 3.85, 0.125, false,
      poses({0, 1, 2, 6}), 545, 50, -140, 10,
      1, poses({0, 1, 2}),
      52, 545, -8, 0.4, 550,
      true, 2, 5, 15,
      50, -140, -75,
      545, -8, -3, 400, 500, 550,
      true, R::snd_monkey_step,
      552, 552, 1.25, 3.85, 0.125,
      kGround6, -250, 1550,
      6},
     {"spr_03_monkey_stay", "spr_03_monkey_move", "spr_03_monkey_jump", "spr_03_monkey_jump",
      "spr_03_monkey_stay_eye", "spr_03_monkey_move_eye", "spr_03_monkey_sit_eye",
      1, 1, 0.95, 0.9,
      -1,
      {5, {120, 200, 250, 350}}, {5, {120, 200, 250, 350}}, {5, {120, 200, 250, 350}},
      {5, {120, 200, 250, 350}}}},
    {dog, "dog",
     {555, 390,
      800, 7.98, 0.07, 1.05, 3.9, 0.1, false,
      poses({0, 1, 2, 6}), 545, 50, -170, 10,
      2, poses({0, 1, 2}),
      52, 545, -8, 0.4, 550,
      true, 2, 6, 20,
      50, -170, -85,
      545, -8, -3, 390, 500, 550,
      true, R::snd_dog_step,
      550, 550, 1.05, 3.9, 0.1,
      kGround6, -250, 1550,
      6},
     {"spr_03_dog_stay_1", "spr_03_dog_move", "spr_03_dog_jump", "spr_03_dog_jump",
      "spr_03_dog_stay_eye", "spr_03_dog_move_eye", "spr_03_dog_jump_eye",
      1, 1, 0.95, 0.9,
      -1,
      {5, {100, 200, 300, 400}}, {5, {100, 200, 300, 400}}, {5, {100, 200, 300, 400}},
      {5, {100, 200, 300, 400}}}},
    {cat, "cat",
     {555, 380,
      800, 6.92, 0.08, 1.05, 3.9, 0.1, false,
      poses({0, 1, 2, 6}), 545, 50, -170, 10,
      2, poses({0, 1, 2}),
      52, 545, -8, 0.4, 550,
      true, 2, 6, 18,
      50, -170, -85,
      545, -8, -3, 380, 500, 550,
      true, R::snd_cat_step,
      550, 552, 1.05, 3.9, 0.1,
      kGround6, -250, 1550,
      6},
     {"spr_03_cat_stay_1", "spr_03_cat_move", "spr_03_cat_jump", "spr_03_cat_jump",
      "spr_03_cat_stay_eye", "spr_03_cat_move_eye", "spr_03_cat_jump_eye",
      1, 1, 0.95, 0.9,
      -1,
      {5, {100, 200, 250, 300}}, {5, {100, 200, 250, 300}}, {5, {100, 200, 250, 300}},
      {5, {100, 200, 250, 300}}}},
    {bear, "bear",
     {555, 370,
      800, 8.96, 0.08, 0.85, 3.92, 0.08, false,
      poses({0, 1, 6}), 545, 60, -210, 10,
      2, poses({0, 1}),
      0, 535, -10, 0.5, 550,
      false, 2, 10, 25,
      60, -200, -55,
      535, -10, -6, 370, 500, 550,
      true, R::snd_bear_step,
      550, 550, 0.75, 3.92, 0.08,
      kGround6, -300, 1600,
      6},
     {"spr_03_bear_stay", "spr_03_bear_move", "spr_03_bear_jump", "spr_03_bear_jump",
      "spr_03_bear_stay_eye", "spr_03_bear_move_eye", "spr_03_bear_jump_eye",
      1, 1, 0.95, 0.9,
      -1,
      {5, {100, 200, 300, 400}}, {5, {100, 200, 300, 400}}, {5, {100, 200, 300, 400}},
      {5, {100, 200, 300, 400}}}},
    // The pig's and the owl's trick offers come from a head box of their own, not by chance.
    {pig, "pig",
     {555, 360,
      800, 9.94, 0.07, 1, 3.9, 0.1, false,
      poses({0, 1, 6}), 545, 50, -170, 10,
      0, 0,
      48, 545, -8, 0.4, 550,
      true, 2, 6, 20,
      50, -170, -85,
      545, -8, -3, 360, 500, 550,
      true, R::snd_pig_step,
      550, 550, 1, 3.9, 0.1,
      kGround6, -250, 1550,
      6},
     {"spr_03_pig_stay", "spr_03_pig_move", "spr_03_pig_jump", "spr_03_pig_jump",
      "spr_03_pig_stay_eye", "spr_03_pig_move_eye", "spr_03_pig_jump_eye",
      1, 1, 0.95, 0.9,
      -1,
      {5, {100, 200, 300, 400}}, {5, {100, 200, 300, 400}}, {5, {100, 200, 300, 400}},
      {5, {100, 200, 300, 400}}}},
    {owl, "owl",
     {555, 350,
      800, 9.8, 0.1, 2.5, 4.75, 0.25, false,
      poses({0, 1, 2, 6}), 545, 50, -150, 10,
      0, 0,
      55, 545, -8, 0.4, 550,
      true, 2, 6, 20,
      50, -170, -85,
      545, -8, -3, 350, 500, 550,
      true, R::snd_owl_step,
      550, 550, 2.25, 4.75, 0.25,
      kGround6 | poses({9}), -250, 1550,
      6},
     {"spr_03_owl_stay_1", "spr_03_owl_move_1", "spr_03_owl_jump", "spr_03_owl_jump",
      "spr_03_owl_stay_eye", "spr_03_owl_move_eye", "spr_03_owl_jump_eye",
      1, 1, 0.95, 0.9,
      -1,
      {25, {100, 200, 300, 400}}, kNone, {5, {100, 200, 300, 400}}, kNone}},
}};

const MemberNames& member_names(SpeciesId id) {
    // Built once, on the first dump; the views point into strings that stay where they are.
    static const std::array<std::array<std::string, 8>, 11> strings = [] {
        std::array<std::array<std::string, 8>, 11> t{};
        const char* roles[8] = {"_pose", "_xscale", "_yscale", "_animindex",
                                "_random_true", "_eye_time", "_id_wagon", "_wagon_xmesto"};
        for (std::size_t i = 0; i < t.size(); ++i)
            for (std::size_t r = 0; r < 8; ++r) t[i][r] = std::string(kSpriteSpecies[i].prefix) + roles[r];
        return t;
    }();
    static const std::array<MemberNames, 11> names = [] {
        std::array<MemberNames, 11> n{};
        for (std::size_t i = 0; i < n.size(); ++i) {
            const auto& s = strings[i];
            n[i] = {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]};
        }
        return n;
    }();
    return names[id];
}

}  // namespace pibbleton
