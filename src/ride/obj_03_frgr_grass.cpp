#include "ride/obj_03_frgr_grass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_platform.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_frgr_grass::create() {
    Game& g = game();
    auto& rnd = g.random();
    depth = depth_grass;
    sprite_ = g.assets().sprite_by_number(kSpriteNumber);
    // One tuft in eight is one of the twenty flower frames, the others one of five grasses.
    flower_tex = rnd.irandom_range(0, 7) == 6 ? rnd.irandom_range(0, 19) : rnd.irandom_range(20, 24);
    flower_reflection = rnd.choose({-1.0, 1.0});
    flower_duration = 150;
    // A tuft born while the train runs fast swings faster; a train running backwards gives it
    // no speed of its own (a negative speed would make it jitter for its whole life).
    const double velocity = g.glb.GLB_event(EventRow::train, TrainCell::train_velocity);
    flower_swing_speed = 0.1 + std::max(0.0, velocity) / rnd.choose({100.0, 110.0, 120.0, 125.0});
    flower_shuffle = 4;
    flower_deceleration_rate = 0.001;
    flower_swing_y = rnd.choose({1.0, 1.5, 2.0, 2.5});
    if (near_platform()) visible = false;  // for good, even after the platform has gone
}

bool obj_03_frgr_grass::near_platform() const {
    Game& g = game();
    if (auto* p = g.first<obj_03_platform>(); p && fgt(p->x, kDepotPlatformNearX)) return true;
    auto* b = g.first<obj_03_bigstation1_gr>();
    return b && fgt(b->x, kBigPlatformNearFrom) && flt(b->x, kBigPlatformNearTo);
}

void obj_03_frgr_grass::update() {
    Game& g = game();
    // 1. The swing runs down; once the phase has reached 0 it stands still.
    if (fgt(flower_duration, 0)) {
        flower_duration -= flower_swing_speed;
        if (fge(flower_swing_speed, kSlowestSwing)) flower_swing_speed -= flower_deceleration_rate;
    }
    // 2. A finger held on the tuft strokes it, in every frame of the hold, once it is slow.
    auto& rnd = g.random();
    if (g.input().held() && flt(std::fabs(g.pointer_x() - (x + kStrokeHalfW)), kStrokeHalfW) &&
        flt(std::fabs(g.pointer_y() - (y + kStrokeHalfH)), kStrokeHalfH) &&
        fle(flower_swing_speed, kStrokeBelowSpeed)) {
        flower_duration += kStrokePhase;
        flower_swing_speed += rnd.choose({0.1, 0.12, 0.14, 0.16, 0.2, 0.22, 0.24, 0.26, 0.28});
        flower_shuffle = rnd.choose({4.0, 5.0, 6.0, 7.0, 8.0});
    }
    // 3. With the ground.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
}

void obj_03_frgr_grass::end_update() {
    if (fle(x, kGoneX)) game().destroy(this);
}

void obj_03_frgr_grass::draw() {
    // The foot stays; the top edge shifts sideways by the same amount at both corners while its
    // left corner rises and falls with the sine and its right corner with the cosine.
    const double s = std::sin(flower_duration), c = std::cos(flower_duration);
    const double a = flower_shuffle, b = flower_swing_y;
    const bool mirrored = engine::feq(flower_reflection, -1);
    const double u0 = mirrored ? 1 : 0, u1 = mirrored ? 0 : 1;
    quad_[0] = {x + s * a, y + s * b, u0, 0};
    quad_[1] = {x + kWidth + s * a, y + c * b, u1, 0};
    quad_[2] = {x, y + kHeight, u0, 1};
    quad_[3] = {x + kWidth, y + kHeight, u1, 1};
    game().canvas().strip(sprite_, flower_tex, quad_, engine::kWhite, 1);
}

void obj_03_frgr_grass::members(engine::MemberSink& m) const {
    m("flower_tex", flower_tex);
    m("flower_reflection", flower_reflection);
    m("flower_duration", flower_duration);
    m("flower_swing_speed", flower_swing_speed);
    m("flower_shuffle", flower_shuffle);
    m("flower_deceleration_rate", flower_deceleration_rate);
    m("flower_swing_y", flower_swing_y);
}

}  // namespace pibbleton
