#include "sound/cue_scripts.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "sound/obj_03_sounds.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {

namespace {

using engine::EmitterId;
using engine::SoundId;

constexpr double kCueZ = 70;    // the height of every positional cue
constexpr double kTreeZ = 150;  // the animals in the trees sound from higher up
constexpr double kFalloffFactor = 1;

// One sound of the common shape: one of `choices` assets in the cells of `row` from `column`
// on, played once at the caller's place; its gain a value in gain_lo..gain_hi times the sound
// volume, its pitch one in pitch_lo..pitch_hi (both 0: left at 1).
struct PositionalCue {
    SoundRow row;
    int column;
    int choices;  // 0: the cue does not have the common shape
    double gain_lo, gain_hi;
    double pitch_lo, pitch_hi;
    double priority;
};
constexpr PositionalCue kNotShaped{SoundRow::snd_depot_ambience, 0, 0, 0, 0, 0, 0, 0};

// What a cue has chosen to play.
struct Shot {
    int asset;
    double gain;  // before the sound volume
    double pitch;
    bool pitched;
    double priority;
};

// The train room's sound falloff, while its sound table is built; else nothing may play.
const obj_03_sounds* ready(Game& g) {
    const Table& t = g.glb.GLB_sounds;
    if (!t.built() || t.rows() != kTrainSoundRows) return nullptr;
    return g.first<obj_03_sounds>();
}

int asset_in(Game& g, SoundRow row, int column) {
    return static_cast<int>(
        engine::round_even(g.glb.GLB_sounds.get(static_cast<int>(row), column)));
}

// A real drawn in lo..hi; a range of one value draws nothing.
double in_range(Game& g, double lo, double hi) {
    return lo == hi ? lo : g.random().random_range(lo, hi);
}

// A chance of 1 in n: a whole number 0..n-1 that hits 0.
bool chance(Game& g, int n) {
    return g.random().irandom_range(0, n - 1) == 0;
}

Shot shape(Game& g, const PositionalCue& c) {
    const int pick = c.choices > 1 ? g.random().irandom_range(0, c.choices - 1) : 0;
    Shot s{asset_in(g, c.row, c.column + pick), 0, 1, false, c.priority};
    s.gain = in_range(g, c.gain_lo, c.gain_hi);
    if (c.pitch_lo != 0 || c.pitch_hi != 0) {
        s.pitch = in_range(g, c.pitch_lo, c.pitch_hi);
        s.pitched = true;
    }
    return s;
}

// Plays once at (x, y, 70) with the room's falloff; gain and pitch on the sound itself.
SoundId play_placed(Game& g, const obj_03_sounds& snd, const Shot& s, double x, double y) {
    engine::Audio& a = g.audio();
    const SoundId id = a.play_at(s.asset, x, y, kCueZ, snd.falloff_x_1, snd.falloff_x_2,
                                 kFalloffFactor, s.priority, false);
    a.set_gain(id, s.gain * g.glb.GLB_gsoundvolume);
    if (s.pitched) a.set_pitch(id, s.pitch);
    return id;
}

// The cue of a script whose cues all have the common shape; other numbers play nothing.
void play_cue(Game& g, std::span<const PositionalCue> cues, int cue, double x, double y) {
    const obj_03_sounds* snd = ready(g);
    if (!snd || cue < 0 || cue >= static_cast<int>(cues.size())) return;
    const PositionalCue& c = cues[static_cast<std::size_t>(cue)];
    if (c.choices > 0) play_placed(g, *snd, shape(g, c), x, y);
}

// The cues of the common shape, by script, in cue order.
constexpr PositionalCue kCartCues[] = {
    {SoundRow::snd_cart_hay, 1, 2, 0.9, 1, 0.92, 1.04, 20},  // cart_hay_in
    {SoundRow::snd_cart_tap, 0, 1, 0.75, 1, 0.9, 1.02, 20},  // cart_hay_tap
};
// A bale settling in the cart knocks the cart's boards one time in two.
constexpr PositionalCue kCartClack{SoundRow::snd_wagon_clack, 4, 2, 1, 1, 0.95, 1, 21};

constexpr PositionalCue kFrogCues[] = {
    {SoundRow::snd_frog_jump, 2, 1, 0.5, 0.75, 0.85, 1.1, 20},    // frog_jump
    {SoundRow::snd_frog_croak, 2, 2, 0.5, 0.75, 0.94, 1.12, 20},  // frog_croak
    {SoundRow::snd_frog_step, 2, 2, 0.55, 0.8, 0.94, 1, 20},      // frog_step
    {SoundRow::snd_frog_step, 4, 1, 0.55, 0.75, 0.94, 1.04, 20},  // frog_step_ground
};
constexpr PositionalCue kHippoCues[] = {
    {SoundRow::snd_footstep, 2, 1, 0.55, 0.7, 0.98, 1.02, 16},     // hippo_step
    {SoundRow::snd_hippo_trick, 0, 2, 0.88, 0.95, 1.02, 1.1, 16},  // hippo_trick
};
constexpr PositionalCue kKangarooCues[] = {
    {SoundRow::snd_footstep, 2, 1, 0.6, 0.7, 0.98, 1.02, 18},  // kangaroo_step
};
constexpr PositionalCue kCrocodileCues[] = {
    {SoundRow::snd_footstep, 2, 1, 0.55, 0.7, 0.98, 1.02, 16},     // crocodile_step
    {SoundRow::snd_footstep, 2, 1, 0.35, 0.45, 1.01, 1.04, 16},    // crocodile_dance_step
    {SoundRow::snd_crocodile_play, 0, 5, 0.4, 0.45, 1, 1.02, 16},  // crocodile_play
};
constexpr PositionalCue kBoarCues[] = {
    {SoundRow::snd_footstep, 2, 1, 0.6, 0.7, 0.98, 1.02, 21},  // boar_step
    {SoundRow::snd_boar_game, 6, 1, 0.35, 0.4, 0.98, 1, 21},   // boar_play_start
};
constexpr PositionalCue kRacketCues[] = {
    {SoundRow::snd_racket, 0, 1, 0.35, 0.35, 0.9, 1.1, 5},  // racket_appear
};
constexpr PositionalCue kCheeringCues[] = {
    {SoundRow::snd_cheering, 0, 1, 0.8, 0.85, 0.99, 1.03, 10},  // cheer_main
    {SoundRow::snd_cheering, 1, 1, 0.5, 0.55, 1.1, 1.15, 10},   // cheer_high
    {SoundRow::snd_cheering, 2, 1, 0.6, 0.65, 1, 1.05, 11},     // cheer_extra
    {SoundRow::snd_cheering, 3, 1, 0.62, 0.64, 1, 1.05, 10},    // cheer_alt
    {SoundRow::snd_cheering, 4, 1, 0.75, 0.8, 1, 1.05, 10},     // cheer_final
    {SoundRow::snd_cheering, 5, 3, 0.85, 0.85, 1.04, 1.1, 11},  // cheer_nut, plus the nuts caught
};
constexpr PositionalCue kFifeFirst{SoundRow::snd_fife, 0, 1, 0.1, 0.12, 1.05, 1.15, 10};
constexpr PositionalCue kFifeSecond{SoundRow::snd_fife, 1, 1, 0.05, 0.1, 1.05, 1.15, 11};
constexpr PositionalCue kFifeWin{SoundRow::snd_fife, 0, 1, 0.1, 0.18, 1.05, 1.12, 10};
constexpr int kFifeSpread = 150;  // the second fife sound, up to this far to either side

constexpr PositionalCue kBoarGameFxCues[] = {
    {SoundRow::snd_boar_game, 0, 1, 0.26, 0.28, 0, 0, 10},           // dispenser_open_2
    {SoundRow::snd_boar_game, 1, 1, 0.3, 0.32, 0, 0, 10},            // dispenser_close_1
    {SoundRow::snd_boar_game, 2, 1, 0.38, 0.4, 0, 0, 10},            // dispenser_open_1
    {SoundRow::snd_boar_game, 3, 1, 0.36, 0.38, 0, 0, 10},           // dispenser_close_2
    {SoundRow::snd_boar_game, 4, 1, 0.95, 0.95, 0.98, 1.02, 10},     // stop_button_tap
    {SoundRow::snd_boar_game_nuts, 0, 1, 0.94, 1, 0.92, 1.06, 10},   // nut_appear
    {SoundRow::snd_boar_game_nuts, 1, 3, 0.7, 0.95, 0.8, 1.25, 12},  // nut_bounce
    kNotShaped,                                                      // boar_game_lost
    {SoundRow::snd_boar_game_nuts, 4, 2, 0.9, 0.9, 0.94, 1.1, 12},   // nut_in_basket
};
// The loss jingle: not placed, at a share of the music volume.
constexpr int kBoarGameLostColumn = 5;
constexpr double kBoarGameLostGain = 0.8, kBoarGameLostPriority = 12;

// The animals in the trees: their sounds' gain and pitch go on the asset, the shared emitter
// carries the place.
constexpr PositionalCue kTreeCues[] = {
    {SoundRow::snd_tree_animals, 1, 3, 0.85, 0.9, 1, 1.04, 15},      // tree_owl_1
    {SoundRow::snd_tree_animals, 4, 2, 0.85, 0.9, 1, 1.04, 15},      // tree_owl_2
    {SoundRow::snd_tree_animals, 6, 1, 0.8, 0.85, 1, 1.04, 15},      // tree_owl_3
    {SoundRow::snd_tree_animals, 7, 1, 0.7, 0.75, 1, 1.04, 15},      // tree_squirrel_1
    {SoundRow::snd_tree_animals, 8, 1, 0.75, 0.85, 1.01, 1.04, 15},  // tree_squirrel_2
    {SoundRow::snd_tree_animals, 9, 1, 0.75, 0.8, 1.02, 1.08, 15},   // tree_squirrel_3
    {SoundRow::snd_tree_animals, 10, 1, 0.96, 1, 1.02, 1.08, 15},    // tree_squirrel_4
    {SoundRow::snd_tree_animals, 11, 1, 1, 1, 1, 1.02, 15},          // tree_leaves
};

// The robot's steps (snd_robot) and loops.
constexpr int kRobotStepColumn = 0, kRobotGroundStepColumn = 1, kRobotAppearColumn = 2,
              kRobotLightStepColumn = 5;
constexpr double kRobotStepPriority = 18;
constexpr double kRobotPitchLo = 0.98, kRobotPitchHi = 1.1;
constexpr int kRobotLoopPriorityLo = 5, kRobotLoopPriorityHi = 20;
// The loops of robot_fx_arms .. robot_fx_head, by cue; pitch range 0..0 leaves the pitch at 1.
constexpr PositionalCue kRobotLoops[] = {
    kNotShaped,                                             // robot_fx_stop
    {SoundRow::snd_robot_servo, 0, 6, 0, 0, 0.98, 1.1, 0},  // robot_fx_arms
    {SoundRow::snd_robot_loops, 0, 1, 0, 0, 0.98, 1.1, 0},  // robot_fx_run
    {SoundRow::snd_robot_loops, 1, 1, 0, 0, 0, 0, 0},       // robot_fx_dance
    {SoundRow::snd_robot_head, 0, 1, 0, 0, 1, 1.1, 0},      // robot_fx_head
    {SoundRow::snd_robot_head, 1, 1, 0, 0, 1, 1.04, 0},     // robot_fx_oneshot
};

// The racket game's music (snd_racket_game): the loop, kept in snd_instance while it plays,
// and the closing jingle.
constexpr int kRacketHitColumn = 0, kRacketWallColumn = 1, kRacketMusicColumn = 2,
              kRacketJingleColumn = 4;
constexpr double kRacketPriority = 6, kSporePriority = 7, kRacketMusicPriority = 7;
constexpr double kRacketMusicStart = 0.65, kRacketMusicRest = 0.25, kRacketMusicGlideMs = 900;
constexpr double kRacketJingleGain = 0.75;
constexpr int kSporeColumn = 4, kSporeChoices = 4;  // the spore sounds of snd_mushrooms

// The nut game's music: fades and its start's rise, in milliseconds.
constexpr double kBoarMusicRiseMs = 1600, kBoarMusicFadeMs = 600, kBoarMusicFastFadeMs = 300;
constexpr double kBoarMusicPriority = 1;

}  // namespace

void scr_03_snd_cart(Game& game, int cue, double x, double y) {
    play_cue(game, kCartCues, cue, x, y);
    if (cue == cart_hay_in && ready(game) && chance(game, 2))
        play_placed(game, *ready(game), shape(game, kCartClack), x, y);
}

void scr_03_snd_frog(Game& game, int cue, double x, double y) {
    play_cue(game, kFrogCues, cue, x, y);
}

void scr_03_snd_hippo(Game& game, int cue, double x, double y) {
    play_cue(game, kHippoCues, cue, x, y);
}

void scr_03_snd_kangaroo(Game& game, int cue, double x, double y) {
    play_cue(game, kKangarooCues, cue, x, y);
}

void scr_03_snd_crocodile(Game& game, int cue, double x, double y) {
    play_cue(game, kCrocodileCues, cue, x, y);
}

void scr_03_snd_boar(Game& game, int cue, double x, double y) {
    play_cue(game, kBoarCues, cue, x, y);
}

void scr_03_snd_racket(Game& game, int cue, double x, double y) {
    play_cue(game, kRacketCues, cue, x, y);
}

void scr_03_snd_racket_ball(Game& game, int cue, double x, double y, double energy) {
    const obj_03_sounds* snd = ready(game);
    if (!snd) return;
    engine::Audio& a = game.audio();
    const double e = energy - 1;
    constexpr SoundRow row = SoundRow::snd_racket_game;
    switch (cue) {
        case ball_hit: {
            const double gain = 0.65 + e;
            play_placed(
                game, *snd,
                {asset_in(game, row, kRacketHitColumn), gain, 1.1 + e / 6, true, kRacketPriority},
                x, y);
            if (chance(game, 4)) {
                const int pick = game.random().irandom_range(0, kSporeChoices - 1);
                play_placed(game, *snd,
                            {asset_in(game, SoundRow::snd_mushrooms, kSporeColumn + pick),
                             gain / 50, 1 + e / 6, true, kSporePriority},
                            x, y);
            }
            break;
        }
        case ball_wall:
            play_placed(game, *snd,
                        {asset_in(game, row, kRacketWallColumn), 1.25 + e, 1 + e / 3, true,
                         kRacketPriority},
                        x, y);
            break;
        case racket_music_swell: {
            Table& t = game.glb.GLB_sounds;
            SoundId loop = t(row, SndRacketGameCell::snd_instance);
            if (!a.is_playing(loop)) {
                loop = a.play(asset_in(game, row, kRacketMusicColumn), kRacketMusicPriority, true);
                t.set(row, SndRacketGameCell::snd_instance, loop);
            }
            const double music = game.glb.GLB_gmusicvolume;
            a.set_gain(loop, kRacketMusicStart * music);
            a.set_gain(loop, kRacketMusicRest * music, kRacketMusicGlideMs);
            break;
        }
        case racket_game_over: {
            const SoundId loop = game.glb.GLB_sounds(row, SndRacketGameCell::snd_instance);
            if (a.is_playing(loop)) a.stop(loop);
            const SoundId id =
                a.play(asset_in(game, row, kRacketJingleColumn), kRacketMusicPriority, false);
            a.set_gain(id, kRacketJingleGain * game.glb.GLB_gsoundvolume);
            break;
        }
        default:
            break;
    }
}

void scr_03_snd_children_cheering(Game& game, int cue, double x, double y) {
    const obj_03_sounds* snd = ready(game);
    if (!snd || cue < 0 || cue >= static_cast<int>(std::size(kCheeringCues))) return;
    Shot s = shape(game, kCheeringCues[cue]);
    if (cue == cheer_nut)
        s.gain += game.glb.GLB_event(EventRow::boar_game, BoarGameCell::sobrano_orehov) / 100;
    play_placed(game, *snd, s, x, y);
}

void scr_03_snd_festive_fife(Game& game, int cue, double x, double y) {
    const obj_03_sounds* snd = ready(game);
    if (!snd) return;
    if (cue == fife_win) {
        play_placed(game, *snd, shape(game, kFifeWin), x, y);
    } else if (cue == fife_toot) {
        const int first = asset_in(game, kFifeFirst.row, kFifeFirst.column);
        if (!game.audio().is_asset_playing(first)) {
            play_placed(game, *snd, shape(game, kFifeFirst), x, y);
        } else if (chance(game, 2)) {
            const double d = game.random().irandom_range(-kFifeSpread, kFifeSpread);
            play_placed(game, *snd, shape(game, kFifeSecond), x + d, y);
        }
    }
}

void scr_03_snd_animals_on_tree(Game& game, int cue, double x, double y) {
    if (!ready(game)) return;
    engine::Audio& a = game.audio();
    const EmitterId emitter =
        game.glb.GLB_sounds(SoundRow::snd_tree_animals, SndTreeAnimalsCell::snd_emitter);
    if (cue == tree_emitter) {
        a.set_emitter_position(emitter, x, y, kTreeZ);
        return;
    }
    if (cue < 0 || cue >= static_cast<int>(std::size(kTreeCues))) return;
    const Shot s = shape(game, kTreeCues[cue]);
    a.set_asset_gain(s.asset, s.gain * game.glb.GLB_gsoundvolume);
    a.set_asset_pitch(s.asset, s.pitch);
    a.set_emitter_position(emitter, x, y, kTreeZ);
    a.play_on(emitter, s.asset, s.priority, false);
}

// The step on the robot's emitter carries the step's volume in the emitter's gain, which also
// scales the robot's loops; the sound volume goes on each sound once, never on the emitter,
// so that no sound on it hears the volume twice.
void scr_03_snd_robot(Game& game, int cue, double x, double y, EmitterId emitter, double volume) {
    const obj_03_sounds* snd = ready(game);
    if (!snd) return;
    engine::Audio& a = game.audio();
    const double sound_volume = game.glb.GLB_gsoundvolume;
    constexpr SoundRow row = SoundRow::snd_robot;
    switch (cue) {
        case robot_step: {
            const int column =
                engine::feq(y, kRobotGroundY) ? kRobotGroundStepColumn : kRobotStepColumn;
            a.set_emitter_gain(emitter, volume);
            a.set_emitter_position(emitter, x, y, kCueZ);
            const double pitch = game.random().random_range(kRobotPitchLo, kRobotPitchHi);
            const SoundId id =
                a.play_on(emitter, asset_in(game, row, column), kRobotStepPriority, false);
            a.set_gain(id, sound_volume);
            a.set_pitch(id, pitch);
            break;
        }
        case robot_step_at:
        case robot_appear:
            play_placed(
                game, *snd,
                {asset_in(game, row, cue == robot_step_at ? kRobotStepColumn : kRobotAppearColumn),
                 volume, 1, false, kRobotStepPriority},
                x, y);
            break;
        case robot_step_light:
            play_placed(game, *snd,
                        {asset_in(game, row, kRobotLightStepColumn), volume,
                         game.random().random_range(kRobotPitchLo, kRobotPitchHi), true,
                         kRobotStepPriority},
                        x, y);
            break;
        default:
            break;
    }
}

// Each loop's gain and pitch are set on the loop itself, never on its asset, which other
// robots play too.
SoundId scr_03_snd_robot_fx(Game& game, int cue, double x, double y, EmitterId emitter,
                            double volume, SoundId sound_id) {
    if (!ready(game)) return sound_id;
    engine::Audio& a = game.audio();
    switch (cue) {
        case robot_fx_stop:
            if (a.is_playing(sound_id)) a.stop(sound_id);
            return sound_id;
        case robot_fx_move:
            a.set_emitter_position(emitter, x, y, kCueZ);
            return sound_id;
        case robot_fx_arms:
        case robot_fx_run:
        case robot_fx_dance:
        case robot_fx_head:
        case robot_fx_oneshot: {
            const bool loop = cue != robot_fx_oneshot;
            if (loop && a.is_playing(sound_id)) a.stop(sound_id);
            const Shot s = shape(game, kRobotLoops[cue]);
            a.set_emitter_position(emitter, x, y, kCueZ);
            const double priority =
                game.random().irandom_range(kRobotLoopPriorityLo, kRobotLoopPriorityHi);
            const SoundId id = a.play_on(emitter, s.asset, priority, loop);
            a.set_gain(id, volume * game.glb.GLB_gsoundvolume);
            if (s.pitched) a.set_pitch(id, s.pitch);
            return loop ? id : sound_id;
        }
        default:
            return sound_id;
    }
}

void scr_03_snd_boar_game_fx(Game& game, int cue, double x, double y) {
    if (cue == boar_game_lost) {
        if (!ready(game)) return;
        engine::Audio& a = game.audio();
        const SoundId id = a.play(asset_in(game, SoundRow::snd_boar_game, kBoarGameLostColumn),
                                  kBoarGameLostPriority, false);
        a.set_gain(id, kBoarGameLostGain * game.glb.GLB_gmusicvolume);
        return;
    }
    play_cue(game, kBoarGameFxCues, cue, x, y);
}

void scr_03_msc_boar_game(Game& game, int command, double pitch, double volume) {
    if (!ready(game)) return;
    engine::Audio& a = game.audio();
    const int music = asset_in(game, SoundRow::snd_boar_game_music, 0);
    const double music_volume = game.glb.GLB_gmusicvolume;
    const bool playing = a.is_asset_playing(music);
    switch (command) {
        case boar_music_stop:
            if (playing) a.stop_asset(music);
            break;
        case boar_music_start:
            if (playing) break;
            a.play(music, kBoarMusicPriority, true);
            a.set_asset_gain(music, 0);
            a.set_asset_gain(music, kBoarMusicGain * music_volume, kBoarMusicRiseMs);
            a.set_asset_pitch(music, pitch);
            break;
        case boar_music_fade:
        case boar_music_fade_fast:
            if (playing)
                a.set_asset_gain(
                    music, 0, command == boar_music_fade ? kBoarMusicFadeMs : kBoarMusicFastFadeMs);
            break;
        case boar_music_duck:
            if (playing)
                a.set_asset_gain(
                    music,
                    (kBoarMusicGain - std::min(std::abs(volume), kBoarMusicGain)) * music_volume);
            break;
        case boar_music_reapply:
            // No command sets the music's own gain above its base, so the raise to the base
            // always gives the base; an asset never set yet stands at 1, which would make the
            // music louder than its base.
            a.set_asset_gain(music, kBoarMusicGain * music_volume);
            break;
        default:
            break;
    }
}

}  // namespace pibbleton
