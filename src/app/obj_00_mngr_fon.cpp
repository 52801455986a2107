/*
 * Paints the menu's backdrop and keeps it filled with drifting decorations. create scatters the
 * opening set, update gives each kind one chance a frame to send in another, and both pass the new
 * instance to dress, which picks its look and speeds. The choices come from the game's shared
 * random stream, so changing the order of the draws changes the scene that a given seed yields.
 */
#include "app/obj_00_mngr_fon.hpp"

#include "app/menu_depths.hpp"

namespace pibbleton {
namespace {
// A scale listed twice is picked twice as often.
constexpr double kOpeningScales[] = {0.4, 0.6, 0.8, 0.8, 1, 1.2, 1.4, 1.6};
constexpr double kEntryScales[] = {0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8};
constexpr double kVerticalSpeeds[] = {-0.2, 0, 0.2, 0.4, 0.6, 0.8, 1};
constexpr double kOpacities[] = {0.2, 0.3, 0.4, 0.5, 0.6};
}  // namespace

void obj_00_mngr_fon::create() {
    depth = depth_menu_field;
    badge_ = game().assets().sprite("spr_00_free");
    scatter<obj_00_stars>(kOpeningStars);
    scatter<obj_00_spiral>(kOpeningSpirals);
}

void obj_00_mngr_fon::update() {
    maybe_enter<obj_00_stars>();
    maybe_enter<obj_00_spiral>();
}

void obj_00_mngr_fon::draw() {
    auto& c = game().canvas();
    c.set_alpha(1);
    c.set_color(kFieldColor);
    c.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);
    c.set_color(engine::kWhite);
    c.sprite_ext(badge_, 0, kBadgeX, kBadgeY, 1, 1, kBadgeAngle, engine::kWhite, 1);
}

template <class T>
void obj_00_mngr_fon::scatter(int count) {
    auto& rng = game().random();
    for (int i = 0; i < count; ++i) {
        // The position is drawn before the new one's own create draws its size habit.
        const double px = rng.irandom_range(0, 1200);
        const double py = rng.irandom_range(0, 720);
        dress(*game().create<T>(px, py), kOpeningScales, kOpeningSpeedPerScale);
    }
}

template <class T>
void obj_00_mngr_fon::maybe_enter() {
    auto& rng = game().random();
    if (game().count<T>() >= kMostOfAKind) return;  // no draw from the stream when full
    // One value in sixteen matches, so below the limit a kind gains a new one every 16 frames on
    // average.
    if (rng.irandom_range(0, kEntryDie) != kEntryFace) return;
    const double py = rng.irandom_range(0, 720);
    dress(*game().create<T>(kEntryX, py), kEntryScales, kEntrySpeedPerScale);
}

void obj_00_mngr_fon::dress(MenuDrift& d, std::span<const double> scales, double per_scale) {
    auto& rng = game().random();
    d.image_index = rng.irandom_range(0, d.kind().last_frame);
    d.image_speed = 0;
    const double s = rng.pick(scales);
    d.image_xscale = d.image_yscale = s;
    // Ties speed to size, so bigger ones start faster: scale 0.4 gives 1.6 pixels a frame at the
    // opening but 0.8 on entry.
    d.set_hspeed(per_scale * s);
    d.set_vspeed(rng.pick<double>(kVerticalSpeeds));
    d.image_alpha = rng.pick<double>(kOpacities);
}

}  // namespace pibbleton
