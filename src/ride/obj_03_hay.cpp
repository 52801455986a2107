#include "ride/obj_03_hay.hpp"

#include <cmath>

#include "engine/collision.hpp"
#include "engine/numbers.hpp"
#include "ride/obj_03_cart.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_hay::create() {
    Game& g = game();
    auto& rng = g.random();
    hay_startPos_x = x;
    hay_startPos_y = y;
    hay_sprite = kSpriteNumber;
    sprite_ = g.assets().sprite_by_number(kSpriteNumber);
    sprite_index = sprite_;  // its shape, for landing in the cart
    shadow_ = g.assets().sprite("spr_03_hay_shadow");
    image_speed = 0;
    hay_image = rng.irandom_range(0, 1);
    image_index = hay_image;
    hay_texture = hay_image;
    if (sprite_ != engine::kNoSprite) {
        const auto& info = g.assets().sprite_info(sprite_);
        hay_spr_w = info.width;
        hay_spr_h = info.height;
    }
    hay_depth = kDepth;
    depth = hay_depth;
    hay_point_Xampl = hay_point_Yampl = 6;
    hay_event = hay_on_pile;
    hay_Ydeep = rng.choose({2.0, 2.5, 3.0, 4.0, 5.0});
    hay_hit = 1;
    scale_coef = 0;
    image_alpha = 1;
    hay_points_x.create();
    hay_points_y.create();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            hay_points_x.set(c, r, x + (c - 1) * hay_spr_w / 2);
            hay_points_y.set(c, r, y + (r - 1) * hay_spr_h / 2);
        }
}

bool obj_03_hay::in_drop_zone(double cx, double cy, double bx, double by) {
    if (fge(bx, cx - 100) && fle(bx, cx + 50) && fge(by, 0) && fle(by, cy - 130)) return true;
    // The triangle (cx - 100, cy - 130), (cx + 50, cy - 130), (cx + 50, cy - 85): right of its
    // left corner, left of its right edge, below its top edge and above its sloping edge.
    if (flt(bx, cx - 100) || fgt(bx, cx + 50) || flt(by, cy - 130)) return false;
    const double slope_y = cy - 130 + (bx - (cx - 100)) * 45.0 / 150.0;
    return fle(by, slope_y);
}

bool obj_03_hay::at_pile_place() const {
    return feq(x, hay_startPos_x) && feq(y, hay_startPos_y);
}

// The mesh's points swing with fixed amplitudes while the phases run down.
void obj_03_hay::mesh() {
    if (!hay_points_x.exists() || !hay_points_y.exists()) return;
    const double w2 = hay_spr_w / 2, h2 = hay_spr_h / 2;
    const double sx = std::sin(hay_point_Xampl), cx = std::cos(hay_point_Xampl);
    const double sy = std::sin(hay_point_Yampl), cy = std::cos(hay_point_Yampl);
    const double px[3][3] = {{x - w2 + 5 * sx, x - w2 + 5 * sx, x - w2 + 7.5 * cx},
                             {x, x, x},
                             {x + w2 + 5 * cx, x + w2 + 5 * cx, x + w2 + 7.5 * sx}};
    const double py[3][3] = {{y - h2 + 5.5 * sy, y + 5 * sy, y + h2 + 10 * cy},
                             {y - h2 + 5.1 * sy, y, y + h2 + 10 * sy},
                             {y - h2 + 5.5 * sy, y + 5 * sy, y + h2 + 10 * cy}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            hay_points_x.set(c, r, px[c][r]);
            hay_points_y.set(c, r, py[c][r]);
        }
}

void obj_03_hay::grab(obj_03_cart* cart) {
    hay_event = hay_dragged;
    hay_point_Xampl = hay_point_Yampl = 10;
    // In front of the cart; a bale whose cart has gone keeps its own depth.
    if (cart) depth = cart->depth - kGrabbedInFront;
    image_alpha = 1;
    scr_03_snd_cart(game(), cart_hay_tap, x, y);
}

void obj_03_hay::drag() {
    Game& g = game();
    auto& rng = g.random();
    x = g.pointer_x();
    y = g.pointer_y();
    set_hspeed(0);
    set_vspeed(0);
    if (fgt(std::fabs(x - xprevious), kFastDrag)) {
        hay_point_Xampl = hay_point_Yampl = 5;
        const int straws = rng.irandom_range(1, 3);
        for (int k = 0; k < straws; ++k) {
            const double sx = x + rng.irandom_range(-65, 65);
            const double sy = y + rng.irandom_range(25, 30);
            g.create<obj_03_hay_line>(sx, sy)->depth = depth - 1;
        }
    }
}

void obj_03_hay::drop(obj_03_cart* cart) {
    if (cart && in_drop_zone(cart->x, cart->y, x, y)) {
        hay_event = hay_dropping;
        depth = hay_depth;
    } else {
        hay_event = hay_falling_back;
        hay_point_Xampl = hay_point_Yampl = 0;
    }
}

void obj_03_hay::fall_back() {
    if (at_pile_place()) return;  // released where it lies: it stays and can be grabbed at once
    if (flt(y, kGroundY)) {
        set_vspeed(std::min(vspeed() + kGravity, kFastestFall));
    } else {
        set_hspeed(0);
        set_vspeed(0);
    }
    image_alpha -= kFade;
    if (fle(image_alpha, 0)) {
        hay_event = hay_returning;
        x = hay_startPos_x;
        y = hay_startPos_y;
        set_hspeed(0);
        set_vspeed(0);
    }
}

void obj_03_hay::return_to_pile() {
    x = hay_startPos_x;
    y = hay_startPos_y;
    if (flt(image_alpha, 1)) {
        image_alpha += kFadeIn;
    } else {
        hay_event = hay_on_pile;
        image_alpha = 1;
    }
}

void obj_03_hay::squash(obj_03_cart* cart) {
    if (fgt(hay_hit, 0)) {
        hay_hit -= 1;
        cart->cart_squash = obj_03_cart::kSquashed;
    }
}

void obj_03_hay::count_in(obj_03_cart* cart) {
    (void)cart;
    hay_event = hay_in_cart;
    game().glb.GLB_event.add(EventRow::hay_cart, HayCartCell::cart_hay_count, 1);
    scr_03_snd_cart(game(), cart_hay_in, x, y);
}

bool obj_03_hay::meets_loaded_bale(double bx, double by) const {
    const engine::PlacedShape mine = engine::shape_at(*this, bx, by);
    bool met = false;
    game().each<obj_03_hay>([&](const obj_03_hay& other) {
        if (!met && &other != this && feq(other.hay_event, hay_in_cart))
            met = engine::shapes_overlap(mine, engine::shape_of(other));
    });
    return met;
}

// A dropped bale: on the bed it is in; on the loaded bales it sinks in a little, slides toward a
// free lower corner, else settles; falling free below the ground line it has missed. Only bales
// already lying in the cart hold it up: never the one being dragged, nor one falling back.
void obj_03_hay::land(obj_03_cart* cart) {
    if (!cart) {  // its cart has gone: a miss, never counted
        hay_event = hay_falling_back;
        return;
    }
    if (engine::meeting_at<obj_03_cart_collisionMask>(*this, x, y)) {
        count_in(cart);
        squash(cart);
    } else if (meets_loaded_bale(x, y)) {
        squash(cart);
        if (fgt(hay_Ydeep, 0)) {
            hay_Ydeep -= 1;
            y += kSinkStep;
        }
        const double w2 = hay_spr_w / 2, h2 = hay_spr_h / 2;
        if (!meets_loaded_bale(x - w2 + 10, y + h2 - 10)) {
            x -= 2;
            y += 1;
        } else if (!meets_loaded_bale(x + w2 - 10, y + h2 - 10)) {
            x += 2;
            y += 1;
        } else {
            count_in(cart);
        }
    } else {
        set_vspeed(std::min(vspeed() + kGravity, kFastestFall));
        if (fgt(y, kGroundY)) hay_event = hay_falling_back;
    }
}

// Lying in the cart it keeps still, and dips whenever a bale squashes the cart.
void obj_03_hay::lie_in_cart(obj_03_cart* cart) {
    set_hspeed(0);
    set_vspeed(0);
    if (cart && feq(scale_coef, 0) && fle(cart->cart_squash, kSquashed)) scale_coef = kDip;
    if (fgt(scale_coef, 0)) scale_coef -= kDipRecovery;
    if (flt(scale_coef, 0)) scale_coef = 0;
}

// Offers to the tap arbiter: a grab by a press on it, a drag while the finger holds it, and a
// drop whenever it is dragged and the finger is up, until the drop is won: a drop offer that
// loses must not leave the bale hanging in the air. A bale that missed frames while dragged (the
// game was paused) has lost its finger: it is dropped too, so that the press that ends the pause,
// or any later one, never pulls it to the finger.
void obj_03_hay::offer() {
    Game& g = game();
    const bool kept_its_finger = last_run_frame_ == g.frame() - 1;
    const auto& in = g.input();
    const double px = g.pointer_x(), py = g.pointer_y();
    const double w2 = hay_spr_w / 2, h2 = hay_spr_h / 2;
    if (in.pressed() && (feq(hay_event, hay_on_pile) || feq(hay_event, hay_falling_back)) &&
        fge(px, x - w2) && fle(px, x + w2) && fge(py, y - h2) && fle(py, y + h2))
        whrite_touch(g, depth, touch_hay_grab, id());
    if (feq(hay_event, hay_dragged)) {
        if (in.held() && kept_its_finger) whrite_touch(g, depth, touch_hay_drag, id());
        else whrite_touch(g, depth, touch_hay_drop, id());
    }
}

void obj_03_hay::update() {
    Game& g = game();
    obj_03_cart* cart = g.first<obj_03_cart>();
    // 1, 2. The mesh, then the phases run down.
    mesh();
    if (fgt(hay_point_Xampl, 0)) hay_point_Xampl -= 0.18;
    if (fgt(hay_point_Yampl, 0)) hay_point_Yampl -= 0.2;
    if (hay_point_Xampl < 0) hay_point_Xampl = 0;
    if (hay_point_Yampl < 0) hay_point_Yampl = 0;
    // 3 to 5. What it won of the arbiter in the last frame.
    if (const TapArbiter* arb = tap_arbiter(g); arb && feq(arb->touch_id, id())) {
        const double code = arb->touch_event;
        if (feq(code, touch_hay_grab)) {
            clear_touch(g);
            grab(cart);
        } else if (feq(code, touch_hay_drag)) {
            clear_touch(g);
            drag();
        } else if (feq(code, touch_hay_drop)) {
            clear_touch(g);
            drop(cart);
        }
    }
    // 6. Its state.
    if (feq(hay_event, hay_falling_back)) fall_back();
    else if (feq(hay_event, hay_returning)) return_to_pile();
    else if (feq(hay_event, hay_dropping)) land(cart);
    if (feq(hay_event, hay_in_cart)) lie_in_cart(cart);
    // 7. Offers.
    offer();
    last_run_frame_ = g.frame();
    // 8. With the ground; off the left edge it goes with its grids.
    const double s = g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed);
    x -= s / 2;
    hay_startPos_x -= s / 2;
    if (flt(x, kGoneX)) {
        free_grids();
        g.destroy(this);
    }
}

void obj_03_hay::draw() {
    auto& cv = game().canvas();
    if (at_pile_place() && fge(y, 620))
        cv.sprite_ext(shadow_, 0, x, y, 1, 1, 0, engine::kWhite, image_alpha);
    if (feq(hay_event, hay_dropping) || feq(hay_event, hay_in_cart)) {
        cv.sprite_ext(sprite_, hay_image, x, y + scale_coef, 1, 1 - scale_coef / 30, 0, engine::kWhite,
                      image_alpha);
        return;
    }
    if (!hay_points_x.exists() || !hay_points_y.exists()) return;
    // One strip through the four quads of the grid, each point carrying (column / 2, row / 2).
    static constexpr int kOrder[11][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1},
                                          {2, 2}, {1, 1}, {1, 2}, {0, 1}, {0, 2}};
    for (std::size_t k = 0; k < strip_.size(); ++k) {
        const int c = kOrder[k][0], r = kOrder[k][1];
        strip_[k] = {hay_points_x.get(c, r), hay_points_y.get(c, r), c / 2.0, r / 2.0};
    }
    cv.strip(sprite_, hay_texture, strip_, engine::kWhite, image_alpha);
}

void obj_03_hay::members(engine::MemberSink& m) const {
    m("hay_startPos_x", hay_startPos_x);
    m("hay_startPos_y", hay_startPos_y);
    m("hay_sprite", hay_sprite);
    m("hay_image", hay_image);
    m("hay_texture", hay_texture);
    m("hay_spr_w", hay_spr_w);
    m("hay_spr_h", hay_spr_h);
    m("hay_depth", hay_depth);
    m("hay_point_Xampl", hay_point_Xampl);
    m("hay_point_Yampl", hay_point_Yampl);
    m("hay_event", hay_event);
    m("hay_Ydeep", hay_Ydeep);
    m("hay_hit", hay_hit);
    m("scale_coef", scale_coef);
}

void free_hay_grids(Game& game) {
    game.each<obj_03_hay>([](obj_03_hay& h) { h.free_grids(); });
}

void obj_03_hay_line::create() {
    Game& g = game();
    auto& rng = g.random();
    sprite_index = g.assets().sprite("spr_03_hay_line");
    image_speed = 0;
    image_index = rng.irandom_range(0, 3);
    image_xscale = image_yscale = rng.random_range(0.5, 1);
    image_angle = rng.irandom_range(0, 359);
    hay_line_angleCoef = rng.random_range(-10, 10);
    set_vspeed(rng.random_range(2, 5));
    hay_line_stopY = rng.irandom_range(655, 670);
}

void obj_03_hay_line::update() {
    Game& g = game();
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    if (fgt(image_alpha, 0)) {
        image_alpha -= kFade;
        if (flt(y, hay_line_stopY)) {
            set_vspeed(std::min(vspeed() + kGravity, kFastestFall));
            image_angle += hay_line_angleCoef;
        } else {
            set_hspeed(0);
            set_vspeed(0);
        }
    }
    if (fle(image_alpha, 0)) g.destroy(this);
}

}  // namespace pibbleton
