#include "ride/obj_03_bigstation1.hpp"

#include <array>
#include <cmath>
#include <span>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
constexpr double kAtRest = 0.5;  // the train's speed over the screen at most this: standing

// The building's pieces, from its x and y.
constexpr double kMiddleDx = 225, kMiddleStep = 408;
constexpr int kMiddles = 3;
// The mirrored end piece: one more 408-px step after the third middle piece, plus 225.
constexpr double kEndMirrorDx = kMiddleDx + kMiddles * kMiddleStep + kMiddleDx;  // 1674
constexpr double kLogoDx[2] = {85, 1587};
constexpr double kLogoDy = -217;
constexpr double kStandDx = 250, kStandDy = -80;
constexpr double kBoardDx = 230, kBoardDy = -332;
constexpr int kBoardLights = 1;
// The board's two top frames flicker, drawn each frame with one of these alphas.
constexpr std::array<double, 6> kFlicker = {0.75, 0.8, 0.85, 0.9, 0.95, 1};

// The platform's pieces.
constexpr double kPlatformY = 720, kPatternStep = 350;
constexpr int kPatterns = 8;

// Looks 1..3 as a whole number.
int look(double style) { return static_cast<int>(engine::round_even(style)); }
}  // namespace

int obj_03_bigstation1_bg::board_frame(double bx) {
    if (fgt(bx, kBoardFirstChange)) return 2;
    if (fgt(bx, kBoardSecondChange)) return 3;
    return 4;
}

void obj_03_bigstation1_bg::load_sprites() {
    auto& a = game().assets();
    spr_.end = a.sprite("spr_03_stbig1_ptrn_cl");
    spr_.middle = a.sprite("spr_03_stbig1_ptrn");
    spr_.exit_logo = a.sprite("spr_03_stbig1_exitlogo");
    spr_.board_stand = a.sprite("spr_03_stbig1_tablo_st");
    spr_.board = a.sprite("spr_03_stbig1_tablo");
    loaded_ = true;
}

void obj_03_bigstation1_bg::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double scroll = ev(EventRow::train, TrainCell::scroll_speed);
    const double velocity = ev(EventRow::train, TrainCell::train_velocity);
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);

    // 1. The building goes left with the far layer.
    x -= scroll / kScrollDivisor;
    ev.set(EventRow::big_station, BigStationCell::big_station_x, x);
    const double d = x - loco_x;

    // 2. The scroll anchor as the building passes.
    if (flt(d, kPassed) && fgt(d, kLeftBehind))
        ev.set(EventRow::train, TrainCell::scroll_anchor_target, anchor_station);
    else if (fle(d, kLeftBehind))
        ev.set(EventRow::train, TrainCell::scroll_anchor_target, anchor_cruise);

    // 3. The train stands in front of the building while the stop is pending: it is held.
    const bool pending = feq(ev(EventRow::big_station, BigStationCell::big_station_stop_pending), 1);
    const double gap = loco_x - x;
    if (fle(std::fabs(scroll + velocity), kAtRest) && fge(gap, kHoldNear) && fle(gap, kHoldFar) &&
        pending)
        ev.set(EventRow::big_station, BigStationCell::train_at_big_station, 1);

    // 4. Released once both wagons are empty; a released station never holds the train again.
    if (fle(velocity + scroll, kAtRest) && pending &&
        feq(ev(EventRow::big_station, BigStationCell::train_at_big_station), 1) &&
        feq(ev(EventRow::wagon_1, WagonCell::wagon_seats), seats_free) &&
        feq(ev(EventRow::wagon_2, WagonCell::wagon_seats), seats_free)) {
        ev.set(EventRow::big_station, BigStationCell::big_station_stop_pending, 0);
        ev.set(EventRow::big_station, BigStationCell::train_at_big_station, 0);
    }

    // 5. Gone off the left edge.
    if (fle(x, kGone)) g.destroy(this);
}

void obj_03_bigstation1_bg::draw() {
    if (!flt(x, kDrawnBelow)) return;
    if (!loaded_) load_sprites();
    Game& g = game();
    auto& cv = g.canvas();
    auto part = [&cv](engine::SpriteId s, int f, double px, double py, double xs = 1, double alpha = 1) {
        cv.sprite_ext(s, f, px, py, xs, 1, 0, engine::kWhite, alpha);
    };
    const int k = look(g.glb.GLB_event(EventRow::big_station, BigStationCell::big_station_style));
    part(spr_.end, 2 * (k - 1), x, y);
    for (int i = 0; i < kMiddles; ++i) part(spr_.middle, k - 1, x + kMiddleDx + i * kMiddleStep, y);
    part(spr_.end, 2 * (k - 1) + 1, x + kEndMirrorDx, y, -1);
    for (double dx : kLogoDx) part(spr_.exit_logo, k - 1, x + dx, y + kLogoDy);
    part(spr_.board_stand, 0, x + kStandDx, y + kStandDy);
    part(spr_.board, 0, x + kBoardDx, y + kBoardDy);
    const double a = g.random().pick(std::span<const double>(kFlicker));
    part(spr_.board, kBoardLights, x + kBoardDx, y + kBoardDy, 1, a);
    part(spr_.board, board_frame(x), x + kBoardDx, y + kBoardDy, 1, a);
}

void obj_03_bigstation1_gr::update() {
    Game& g = game();
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    if (fle(x, kGone)) g.destroy(this);
}

void obj_03_bigstation1_gr::draw() {
    Game& g = game();
    if (pattern_ == engine::kNoSprite) {
        pattern_ = g.assets().sprite("spr_03_stbig1_gr_ptrn");
        closing_ = g.assets().sprite("spr_03_stbig1_gr_ptrn_cl");
    }
    auto& cv = g.canvas();
    for (int i = 0; i < kPatterns; ++i) {
        cv.sprite_ext(pattern_, 0, x + i * kPatternStep, kPlatformY, 1, 1, 0, engine::kWhite, 1);
        if (i == 0) cv.sprite_ext(closing_, 0, x, kPlatformY, 1, 1, 0, engine::kWhite, 1);
    }
    cv.sprite_ext(closing_, 0, x + kPatterns * kPatternStep, kPlatformY, 1, 1, 0, engine::kWhite, 1);
}

}  // namespace pibbleton
