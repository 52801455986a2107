#include "ride/obj_03_toy_plane.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
// The two models: a body and the asset number of its propeller.
struct PlaneModel {
    const char* body;
    int vint;
};
constexpr PlaneModel kModels[] = {{"spr_03_plane_1_body", 175}, {"spr_03_plane_2_body", 178}};

}  // namespace

void obj_03_toy_plane::create() {
    Game& g = game();
    auto& rng = g.random();
    depth = depth_toy_plane;
    const PlaneModel& model = kModels[rng.irandom_range(0, 1)];
    body_ = g.assets().sprite(model.body);
    sprite_vint = model.vint;
    vint_ = g.assets().sprite_by_number(model.vint);
    image_index = rng.irandom_range(0, 2);
    toy_plane_speed = rng.choose({6.0, 6.5, 7.0, 7.5, 8.0, 10.0});
    direction_intention = 0;
    toy_plane_timeRun = rng.choose({60.0, 80.0, 100.0, 120.0});
    toy_plane_timeDefolt = 0;
    toy_plane_timePart = 0;
    toy_plane_ampl = kWobbleStart;
    toy_plane_ampl_coef = 0.4;
    plane_vint_anim_kadr = 0;
    image_speed = 0;
    image_xscale = image_yscale = 0;
    image_angle = 0;
    set_direction(0);
    set_speed(kDrift);  // a slow drift backward
}

double obj_03_toy_plane::nose_angle_to(double from_x, double from_y, double to_x, double to_y) {
    const double d = engine::point_direction(from_x, from_y, to_x, to_y);
    return fgt(d, 180) ? d - 360 : d;
}

void obj_03_toy_plane::emit_trail() {
    Game& g = game();
    auto* ev = g.first<obj_03_mngr_event>();
    if (!ev) return;
    auto& rng = g.random();
    auto& p = g.particles();
    const int n = static_cast<int>(std::ceil(toy_plane_timePart / 10)) + 1;
    const double px = x + rng.irandom_range(50, 55);
    const double py = y + rng.irandom_range(-25, 25);
    const int type = static_cast<int>(ev->part_type_toy);
    p.create_particles(static_cast<int>(ev->part_sys), px, py, type, n);
    // Backward, a little faster than the plane: for the puffs of the next frames.
    p.type_direction(type, 165, 195, 0);
    p.type_speed(type, speed() + 2, speed() + 5, -0.002);
}

void obj_03_toy_plane::steer() {
    Game& g = game();
    const double px = g.pointer_x(), py = g.pointer_y();
    if (!g.input().held() || !fge(px, x) || !fle(px, engine::kRoomWidth) || !fge(py, 0) ||
        !fle(py, kSteerBottom))
        return;
    toy_plane_timeDefolt = kLevelOffFrames;
    direction_intention = nose_angle_to(x, y, px, py);
    if (fle(toy_plane_ampl, 0)) toy_plane_ampl = kWobbleStart;
}

void obj_03_toy_plane::update() {
    Game& g = game();
    // 1. It grows out of the balloon.
    if (flt(image_xscale, 1)) {
        image_xscale += kGrowth;
        image_yscale = image_xscale;
    } else {
        image_xscale = 1;
    }
    // 2. It drifts back, then its engine pulls; the trail starts as it gets going.
    if (fgt(toy_plane_timeRun, 0)) {
        toy_plane_timeRun -= 1;
    } else {
        if (flt(speed(), toy_plane_speed)) set_speed(speed() + kPull);
        if (fle(speed(), kTrailFromSpeed)) toy_plane_timePart = kTrailFrames;
    }
    // 3. and 4. The nose turns toward its target, and the plane climbs or dives with it.
    image_angle = engine::approach(image_angle, direction_intention, kNoseTurn);
    y -= image_angle / 2;
    // 5. Back to level a while after the finger has gone.
    if (fgt(toy_plane_timeDefolt, 0)) toy_plane_timeDefolt -= 1;
    if (feq(toy_plane_timeDefolt, 0)) direction_intention = 0;
    // 6. The bob, which dies away.
    if (fgt(toy_plane_ampl, 0)) {
        image_yscale *= 1 + std::sin(toy_plane_ampl) / kWobbleDamp;
        toy_plane_ampl -= toy_plane_ampl_coef;
        if (fgt(toy_plane_ampl_coef, kWobbleCoefFloor)) toy_plane_ampl_coef = toy_plane_ampl / 100;
    }
    // 7. The trail.
    if (fgt(toy_plane_timePart, 0)) {
        toy_plane_timePart -= 1;
        emit_trail();
    }
    // 8. and 9. The finger steers it; the height limits override it.
    steer();
    if (flt(y, kHighest)) direction_intention = -kTurnBack;
    if (fgt(y, kLowest)) direction_intention = kTurnBack;
    // 10.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    if (flt(x, kGoneLeft) || fgt(x, kGoneRight)) g.destroy(this);
}

void obj_03_toy_plane::draw() {
    auto& cv = game().canvas();
    cv.sprite_ext(body_, image_index, x, y, image_xscale, image_yscale, image_angle, engine::kWhite, 1);
    const int step = static_cast<int>(plane_vint_anim_kadr);
    cv.sprite_ext(vint_, kVintFrames[step], x, y, image_xscale, image_yscale, image_angle, engine::kWhite, 1);
    plane_vint_anim_kadr = step + 1 >= kVintSteps ? 0 : step + 1;
}

}  // namespace pibbleton
