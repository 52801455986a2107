#include "ride/obj_03_platform.hpp"

#include "engine/numbers.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {

namespace {
constexpr int kSection = 0, kEndSection = 1;  // frames of spr_03_platform
}  // namespace

// Only takes its depth and looks its sprite up; its creator gives it x.
void obj_03_platform::create() {
    depth = depth_platform;
    section_ = game().assets().sprite("spr_03_platform");
}

void obj_03_platform::update() {
    Game& g = game();
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    if (engine::fle(x, kGoneX)) g.destroy(this);
}

void obj_03_platform::draw() {
    auto& cv = game().canvas();
    for (int i = 0; i < kSections; ++i)
        cv.sprite_ext(section_, kSection, x + i * kSectionStep, kY, 1, 1, 0, engine::kWhite, 1);
    cv.sprite_ext(section_, kEndSection, x + kSections * kSectionStep, kY, 1, 1, 0, engine::kWhite,
                  1);
}

}  // namespace pibbleton
