/*
 * Creation fixes the mushroom's row, size, cap and stock of spores. Each update then works out the
 * vertical stretch from a running sine, handles a press, lets the sway calm and scrolls the
 * mushroom left until it is destroyed. A press changes only the sway's divisor, the flash fields,
 * the stock and the sound request, and may create a spore; later updates and draws play out the
 * effect.
 */
#include "ride/obj_03_mushroom.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_mushroom_elem.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
constexpr MushroomRow kRows[] = {
    {660, depth_mushroom_row_660},
    {665, depth_mushroom_row_665},
    {670, depth_mushroom_row_670},
};
}  // namespace

// Created at (x, 0): it chooses its own row.
void obj_03_mushroom::create() {
    Game& g = game();
    auto& rng = g.random();
    const MushroomRow& row = kRows[rng.irandom_range(0, 2)];
    y = row.y;
    depth = row.depth;
    elem_number = rng.choose({5.0, 7.0, 9.0, 11.0, 13.0, 15.0});
    scale_modul = rng.choose({0.5, 0.6, 0.7, 0.8, 0.9});
    spring = 100000;
    spring_coef = 0.15;
    yscale_aim = kAimAtRest;
    pileus = rng.choose({1.0, 2.0});
    // The cap's kind limits its frames here and also decides the spore's frame in tap.
    pileus_img = feq(pileus, 1) ? rng.choose({1.0, 3.0, 4.0}) : rng.choose({2.0, 5.0, 6.0});
    flash_enabl = 0;
    flash_size = 0;
    flash_alfa = 1;
    image_speed = 0;
    sprite_ = g.assets().sprite("spr_03_mushroom");
    flash_ = g.assets().sprite("spr_03_mushroom_flash");
}

void obj_03_mushroom::tap() {
    Game& g = game();
    Table& snd = g.glb.GLB_sounds;
    if (fgt(elem_number, 0)) {
        // The smaller the divisor, the wider the sway. Growing back from 2 to 20 by 0.05 takes
        // about 360 updates.
        yscale_aim = kAimSpore;
        elem_number -= 1;
        auto* spore = g.create<obj_03_mushroom_elem>(x, 0);
        spore->image_index = feq(pileus, 1) ? 1 : 0;
        // The spore's create sets its y to 0, so its height has to be set after that.
        spore->y = y - kSporeAboveY;
        // Resetting size and alpha as well restarts a flash that is still running.
        flash_enabl = 1;
        flash_size = 0;
        flash_alfa = 1;
        snd.set(SoundRow::snd_mushrooms, SndMushroomsCell::snd_request, kSoundSpore);
    } else {
        yscale_aim = kAimEmpty;
        snd.set(SoundRow::snd_mushrooms, SndMushroomsCell::snd_request, kSoundEmpty);
    }
}

void obj_03_mushroom::update() {
    Game& g = game();
    // 1. The sway.
    image_yscale = kSwayCentre + std::sin(spring) / yscale_aim;
    // One swing takes about 42 updates (2 pi / 0.15). With divisor 20 the stretch stays within
    // 0.85 to 0.95; with 2 it could span 0.4 to 1.4.
    spring -= spring_coef;
    // 2. A press on its cap, whatever else lies under the finger.
    if (g.input().pressed() && fle(std::fabs(g.pointer_x() - x), kTapHalfW) &&
        fle(std::fabs(g.pointer_y() - (y - kTapAboveY)), kTapHalfH))
        tap();
    // 3. It calms down again.
    if (fle(yscale_aim, kCalmFrom)) yscale_aim += kCalming;
    // 4.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    if (fle(x, kGoneLeft)) g.destroy(this);
}

// The stem and the cap, then the tap's flash, which grows and fades as it is drawn.
void obj_03_mushroom::draw() {
    auto& cv = game().canvas();
    const double ys = image_yscale * scale_modul;
    cv.sprite_ext(sprite_, 0, x, y, scale_modul, ys, 0, engine::kWhite, 1);
    cv.sprite_ext(sprite_, pileus_img, x, y, scale_modul, ys, 0, engine::kWhite, 1);
    if (!feq(flash_enabl, 1)) return;
    if (flt(flash_size, kFlashLargest)) {
        // Size 5 is reached after 20 draws. Fading starts at size 1, so the flash is gone at about
        // 3.25 and grows on unseen until the reset below.
        flash_size += kFlashGrowth;
        if (fge(flash_size, kFlashFadeFrom) && fge(flash_alfa, kFlashFade)) flash_alfa -= kFlashFade;
    }
    cv.sprite_ext(flash_, 0, x, y - kFlashAboveY, flash_size, flash_size, 0, engine::kWhite, flash_alfa);
    if (fge(flash_size, kFlashLargest)) {
        flash_enabl = 0;
        flash_size = 0;
        flash_alfa = 1;
    }
}

}  // namespace pibbleton
