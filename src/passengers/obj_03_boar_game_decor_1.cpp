#include "passengers/obj_03_boar_game_decor_1.hpp"

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

namespace {
double state(const Game& g) { return g.glb.GLB_event(EventRow::boar_game, BoarGameCell::dispenser_state); }
void set_state(Game& g, double s) { g.glb.GLB_event.set(EventRow::boar_game, BoarGameCell::dispenser_state, s); }
}  // namespace

void obj_03_boar_game_decor_1::create() {
    depth = kDepth;
    image_speed = 0;
    image_index = 0;
    anim_run = 1;
    anim_step = 2;
    anim_step_def = 2;
    anim_speed = 4;
    past_image_index = 0;
    skeleton_set("spr_03_boar_game_decor_1");
    skeleton_animation_set(0, "anim_open");
    set_state(game(), dispenser_opening);
}

// The counter, rounded, has just come to this frame.
bool obj_03_boar_game_decor_1::reaches(double frame) const {
    const double now = engine::round_even(image_index);
    return feq(now, frame) && !feq(now, past_image_index);
}

void obj_03_boar_game_decor_1::set_animation(std::string_view anim) {
    skeleton_animation_clear(0);
    skeleton_animation_set(0, anim);
    image_index = 0;
}

void obj_03_boar_game_decor_1::update() {
    Game& g = game();
    // 1. The frame clock: 4 frames on every third frame.
    if (feq(anim_run, 1)) {
        if (fle(engine::round_even(anim_step), 0)) {
            anim_step = anim_step_def;
            image_index += anim_speed;
        } else {
            anim_step -= 1;
        }
    }
    // 2. and 3.
    if (feq(state(g), dispenser_opening)) open();
    close();
    // 4. With the ground.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    // 5. and 6.
    shield();
    past_image_index = image_index;
}

void obj_03_boar_game_decor_1::open() {
    Game& g = game();
    if (reaches(kOpenSound1)) {
        scr_03_snd_boar_game_fx(g, dispenser_open_1, x, kSoundY);
    } else if (reaches(kOpenSound2)) {
        scr_03_snd_boar_game_fx(g, dispenser_open_2, x, kSoundY);
    } else if (fge(image_index, kOpenAt)) {
        set_state(g, dispenser_open);
        anim_run = 0;
        set_animation("anim_close");  // its first frame shows the dispenser open
        const double level = g.glb.GLB_event(EventRow::boar_game, BoarGameCell::game_speed);
        const double pitch = flt(level, kFullPitchLevel) ? kPitchBase + level / kPitchPerLevel : 1;
        scr_03_msc_boar_game(g, boar_music_start, pitch, 0);
    }
}

void obj_03_boar_game_decor_1::close() {
    Game& g = game();
    if (!feq(state(g), dispenser_closing)) return;
    // The closing runs from the frame after the game asked for it.
    if (feq(anim_run, 0)) {
        anim_run = 1;
        return;
    }
    if (reaches(kCloseSound1)) {
        scr_03_snd_boar_game_fx(g, dispenser_close_1, x, kSoundY);
    } else if (reaches(kCloseSound2)) {
        scr_03_snd_boar_game_fx(g, dispenser_close_2, x, kSoundY);
    } else if (fge(image_index, kClosedAt)) {
        set_state(g, dispenser_closed);
        anim_run = 0;
        set_animation("anim_open");  // its first frame shows the dispenser closed
    }
}

// The shield: its own tap is taken up and does nothing; a finger held over the game's area
// offers it again in every frame of the hold.
void obj_03_boar_game_decor_1::shield() {
    Game& g = game();
    if (const TapArbiter* arb = tap_arbiter(g);
        arb && feq(arb->touch_id, id()) && feq(arb->touch_event, touch_game_shield))
        clear_touch(g);
    if (!g.input().held()) return;
    const double px = g.pointer_x(), py = g.pointer_y();
    if (fge(px, x - kShieldHalf) && fle(px, x + kShieldHalf) && fge(py, kShieldTop) && fle(py, kShieldBottom))
        whrite_touch(g, depth, touch_game_shield, id());
}

void obj_03_boar_game_decor_1::members(engine::MemberSink& m) const {
    m("anim_run", anim_run);
    m("anim_step", anim_step);
    m("anim_step_def", anim_step_def);
    m("anim_speed", anim_speed);
    m("past_image_index", past_image_index);
}

}  // namespace pibbleton
