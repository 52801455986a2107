#pragma once
// The sound cue scripts of the train room: what the passengers' games and props, the frog, the
// toy robots, the animals in the trees and the hay bales call to sound at their own place at
// once, without the request protocol of GLB_sounds. Each script takes a cue number (the
// enumerators below; a number a script does not list plays nothing) and a place in the room.
//
// The scripts keep no state of their own: their asset numbers come from the script rows of
// GLB_sounds, the falloff from 03_sounds, the volumes from the settings. While the train room's
// sound table is not built (before the room has set it up, or in the frame in which the room
// is left and the table dropped) every script returns at once: a dropped table reads as 0,
// and asset 0 is the menu's music.
//
// Positional cues play once at (x, y, 70), with the reference distance falloff_x_1, the
// maximum distance falloff_x_2 and factor 1, their gain a value in the cue's range times
// GLB_gsoundvolume, set on the new sound itself, and the pitch likewise.
#include "engine/audio/audio.hpp"
#include "shared/game.hpp"

namespace pibbleton {

// 03_snd_cart, the hay cart (03_hay).
enum CartCue : int { cart_hay_in = 0, cart_hay_tap = 1 };
// 03_snd_frog.
enum FrogCue : int { frog_jump = 0, frog_croak = 1, frog_step = 2, frog_step_ground = 3 };
// 03_snd_hippo, 03_snd_kangaroo, 03_snd_crocodile, 03_snd_boar.
enum HippoCue : int { hippo_step = 0, hippo_trick = 1 };
enum KangarooCue : int { kangaroo_step = 0 };
enum CrocodileCue : int { crocodile_step = 0, crocodile_dance_step = 1, crocodile_play = 2 };
enum BoarCue : int { boar_step = 0, boar_play_start = 1 };
// 03_snd_racket and 03_snd_racket_ball (cues 2 and 3 drive the racket game's music).
enum RacketCue : int { racket_appear = 0 };
enum RacketBallCue : int {
    ball_hit = 0,
    ball_wall = 1,
    racket_music_swell = 2,
    racket_game_over = 3
};
// 03_snd_children_cheering and 03_snd_festive_fife, for both games.
enum CheeringCue : int {
    cheer_main = 0,
    cheer_high = 1,
    cheer_extra = 2,
    cheer_alt = 3,
    cheer_final = 4,
    cheer_nut = 5
};
enum FifeCue : int { fife_toot = 0, fife_win = 1 };
// 03_snd_animals_on_tree: the owl and the squirrel in the trees, on one shared emitter; cue 10
// only moves the emitter.
enum TreeCue : int {
    tree_owl_1 = 0,
    tree_owl_2 = 1,
    tree_owl_3 = 2,
    tree_squirrel_1 = 3,
    tree_squirrel_2 = 4,
    tree_squirrel_3 = 5,
    tree_squirrel_4 = 6,
    tree_leaves = 7,
    tree_emitter = 10
};
// 03_snd_robot and 03_snd_robot_fx, the toy robot's steps and loops.
enum RobotCue : int { robot_step = 0, robot_step_at = 1, robot_appear = 2, robot_step_light = 3 };
enum RobotFxCue : int {
    robot_fx_stop = 0,
    robot_fx_arms = 1,
    robot_fx_run = 2,
    robot_fx_dance = 3,
    robot_fx_head = 4,
    robot_fx_oneshot = 5,
    robot_fx_move = 10
};
// 03_snd_boar_game_fx and the nut game's music 03_msc_boar_game.
enum BoarGameFxCue : int {
    dispenser_open_2 = 0,
    dispenser_close_1 = 1,
    dispenser_open_1 = 2,
    dispenser_close_2 = 3,
    stop_button_tap = 4,
    nut_appear = 5,
    nut_bounce = 6,
    boar_game_lost = 7,
    nut_in_basket = 8
};
enum BoarMusicCommand : int {
    boar_music_stop = 0,
    boar_music_start = 1,
    boar_music_fade = 2,
    boar_music_fade_fast = 3,
    boar_music_duck = 4,
    boar_music_reapply = 5
};

// The robot's ground line: its step on the ground sounds unlike the one on a platform.
inline constexpr double kRobotGroundY = 685;
// The nut game's music: its gain before the music volume.
inline constexpr double kBoarMusicGain = 0.65;

void scr_03_snd_cart(Game& game, int cue, double x, double y);
void scr_03_snd_frog(Game& game, int cue, double x, double y);
void scr_03_snd_hippo(Game& game, int cue, double x, double y);
void scr_03_snd_kangaroo(Game& game, int cue, double x, double y);
void scr_03_snd_crocodile(Game& game, int cue, double x, double y);
void scr_03_snd_boar(Game& game, int cue, double x, double y);
void scr_03_snd_racket(Game& game, int cue, double x, double y);
// energy: the ball's, from which e = energy - 1 raises the hit's and the wall's gain and pitch.
void scr_03_snd_racket_ball(Game& game, int cue, double x, double y, double energy);
void scr_03_snd_children_cheering(Game& game, int cue, double x, double y);
void scr_03_snd_festive_fife(Game& game, int cue, double x, double y);
void scr_03_snd_animals_on_tree(Game& game, int cue, double x, double y);
void scr_03_snd_boar_game_fx(Game& game, int cue, double x, double y);

// The robot's steps: robot_step plays on the robot's own emitter, whose gain it sets to the
// step's volume (that gain also scales the robot's loops); the other cues play at (x, y) and
// leave the emitter alone (the kangaroo passes none).
void scr_03_snd_robot(Game& game, int cue, double x, double y, engine::EmitterId emitter,
                      double volume);
// The robot's loops: takes the sound id of a loop slot (0 for none) and returns what the slot
// holds afterwards. Each loop's gain and pitch are its own, so two robots never change each
// other's loops.
engine::SoundId scr_03_snd_robot_fx(Game& game, int cue, double x, double y,
                                    engine::EmitterId emitter, double volume,
                                    engine::SoundId sound_id);
// The nut game's music loop, not placed: gain and pitch are set on its asset.
void scr_03_msc_boar_game(Game& game, int command, double pitch, double volume);

}  // namespace pibbleton
