/*
 * Lets the finger carry the racket and ends the racket game by folding it away. Each update drifts
 * it with the ground, takes a touch from the shared arbiter, relaxes dip and tilt, offers a new
 * touch and then steps the unfolding or folding. As taking comes before offering, a touch offered
 * in one update is acted on in a later one. The racket_game row of GLB_event carries the results
 * out: the swing while dragged, and game_off once folded.
 */
#include "passengers/obj_03_racket.hpp"

#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "passengers/obj_03_ball.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_racket::create() {
    Game& g = game();
    depth = kDepth;
    sprite_ = g.assets().sprite("spr_03_racket");
    light_ = g.assets().sprite("spr_03_racket_light");
    sprite_index = sprite_;
    image_xscale = image_yscale = 0;
    image_angle = 0;
    racket_last_y = y;
    scr_03_snd_racket(g, racket_appear, x, y);
}

// Both the id and the code must match, so a touch meant for another object stays pending. A match
// is cleared at once and acts only once.
bool obj_03_racket::take_tap(double code) {
    const TapArbiter* arb = tap_arbiter(game());
    if (!arb || !feq(arb->touch_id, id()) || !feq(arb->touch_event, code)) return false;
    clear_touch(game());
    return true;
}

void obj_03_racket::offer_tap() {
    Game& g = game();
    const auto& in = g.input();
    const double dx = g.pointer_x() - x, dy = g.pointer_y() - y;
    // Drag and release are offered only while racket_event is kHeld, so a finger pressed elsewhere
    // and slid over the racket does not pick it up.
    if (in.pressed() && fge(dx, kGrabLeft) && fle(dx, kGrabRight) && fge(dy, kGrabTop) && fle(dy, kGrabBottom))
        whrite_touch(g, depth, touch_racket_grab, id());
    else if (in.held() && feq(racket_event, kHeld))
        whrite_touch(g, depth, touch_racket_drag, id());
    else if (in.released() && feq(racket_event, kHeld))
        whrite_touch(g, depth, touch_racket_release, id());
}

void obj_03_racket::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    // 1. With the ground.
    x -= ev(EventRow::train, TrainCell::scroll_speed) / 2;
    // 2. Its own tap.
    if (take_tap(touch_racket_grab)) {
        racket_event = kHeld;
        // The offset from finger to racket is kept so that the racket does not jump to the finger.
        // Grabbed at 340 with x at 300, it stores -40, and a finger at 360 then puts x at 320.
        racket_click_x = x - g.pointer_x();
        racket_click_y = y - g.pointer_y();
    } else if (take_tap(touch_racket_drag)) {
        racket_event = kHeld;
        x = g.pointer_x() + racket_click_x;
        y = g.pointer_y() + racket_click_y + racket_shuffle_y;
        // Screen y grows downward, so an upward stroke is positive: from 400 to 380 gives 20.
        ev.set(EventRow::racket_game, RacketGameCell::racket_swing, racket_last_y - y);
    } else if (take_tap(touch_racket_release)) {
        racket_event = 0;
    }
    // 3. and 4. The dip and the tilt relax.
    if (fgt(racket_shuffle_y, 0)) racket_shuffle_y = std::max(0.0, racket_shuffle_y - kDipRelax);
    if (fgt(image_angle, 0)) image_angle = std::max(0.0, image_angle - kTiltRelax);
    else if (flt(image_angle, 0)) image_angle = std::min(0.0, image_angle + kTiltRelax);
    // 5. and 6.
    offer_tap();
    racket_last_y = y;
    // 7.
    unfold_or_fold();
}

// Unfolding reaches scale 0.5 at count 15 and 1 at count 30. Folding takes 0.05 off the current
// scale, so a racket caught half open needs about 10 updates, not 20. Only image_xscale shrinks,
// which is enough because draw() uses it for both axes.
void obj_03_racket::unfold_or_fold() {
    Game& g = game();
    if (feq(racket_collaps, 0)) {
        if (flt(racket_razvorot, kUnfoldFrames)) {
            racket_razvorot += 1;
            image_xscale = image_yscale = racket_razvorot / kUnfoldFrames;
        }
        const obj_03_ball* ball = g.first<obj_03_ball>();
        const bool ball_out = ball && fge(ball->y, kBallOut);
        // Nobody left to play: the crocodile has gone before it served.
        const bool abandoned = !ball && g.count<obj_03_crocodile>() == 0;
        // racket_collaps is not reset here, so the folding runs to its end even if the ball
        // disappears meanwhile.
        if (ball_out || abandoned) racket_collaps = 1;
        return;
    }
    if (fgt(image_xscale, 0)) {
        image_xscale = std::max(0.0, image_xscale - kFoldStep);
        if (fgt(image_xscale, 0)) return;
    }
    // Folded: only its own offer goes, a pending tap of another object stays.
    const TapArbiter* arb = tap_arbiter(g);
    // offer_tap() has already run in this update, so a touch in this racket's name may still be
    // waiting.
    if (arb && feq(arb->touch_id, id())) clear_touch(g);
    g.glb.GLB_event.set(EventRow::racket_game, RacketGameCell::racket_game_status, game_off);
    g.destroy(this);
}

void obj_03_racket::draw() {
    Game& g = game();
    auto& cv = g.canvas();
    auto& r = g.random();
    const engine::Blend before = cv.blend();
    cv.set_blend(engine::Blend::add);
    cv.sprite_ext(light_, 0, x, y, image_xscale + r.random_range(-0.05, 0), image_xscale, r.random_range(-1, 1),
                  engine::kWhite, 1 + r.random_range(-0.2, 0));
    if (const auto* ev = g.first<obj_03_mngr_event>()) {
        const int n = r.choose({1, 2});
        for (int i = 0; i < n; ++i) {
            // The spread across shrinks with the scale, so a folding racket sheds its sparkles
            // from a narrower strip.
            const double px = x + image_xscale * r.irandom_range(-90, 90);
            const double py = y + r.irandom_range(25, 70);
            g.particles().create_particles(static_cast<int>(ev->part_sys_racket), px, py,
                                           static_cast<int>(ev->part_type_racket));
        }
    }
    cv.set_blend(engine::Blend::normal);
    cv.sprite_ext(sprite_, 0, x, y, image_xscale, image_xscale, image_angle, engine::kWhite, 1);
    cv.set_blend(before);
}

void obj_03_racket::members(engine::MemberSink& m) const {
    m("racket_event", racket_event);
    m("racket_click_x", racket_click_x);
    m("racket_click_y", racket_click_y);
    m("racket_last_y", racket_last_y);
    m("racket_shuffle_y", racket_shuffle_y);
    m("racket_razvorot", racket_razvorot);
    m("racket_collaps", racket_collaps);
}

}  // namespace pibbleton
