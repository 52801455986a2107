#include "ride/obj_03_depot_1.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fle;

namespace {
constexpr int kSection = 0, kEndSection = 1;  // frames of spr_03_depot_01
}  // namespace

// Only takes its depth and looks its sprites up: the depot has no state to set up, its creator
// gives it x.
void obj_03_depot_1::create() {
    depth = depth_depot;
    auto& a = game().assets();
    building_ = a.sprite("spr_03_depot_01");
    face_ = a.sprite("spr_03_clock_1_1");
    hand_ = a.sprite("spr_03_clock_1_2");
    cover_ = a.sprite("spr_03_clock_1_3");
}

void obj_03_depot_1::update() {
    Game& g = game();
    Table& sounds = g.glb.GLB_sounds;
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    clock_x = x + kClockX;
    clock_y = kClockTapY;
    // The chime sounds where the clock is, and follows it while the series plays.
    sounds.set(SoundRow::snd_clock, SndClockCell::snd_x, clock_x);
    // A press on the clock rings it, unless its chime is still running; it does not wait for
    // the tap arbiter.
    if (g.input().pressed() && fle(std::fabs(clock_x - g.pointer_x()), kTapHalf) &&
        fle(std::fabs(clock_y - g.pointer_y()), kTapHalf) &&
        feq(sounds(SoundRow::snd_clock, SndClockCell::snd_request), 0))
        sounds.set(SoundRow::snd_clock, SndClockCell::snd_request, 1);
    if (fle(x, kGoneX)) g.destroy(this);
}

void obj_03_depot_1::draw() {
    Game& g = game();
    auto& cv = g.canvas();
    const Table& ev = g.glb.GLB_event;
    auto put = [&cv](engine::SpriteId s, int frame, double px, double py, double xscale,
                     double yscale, double angle) {
        cv.sprite_ext(s, frame, px, py, xscale, yscale, angle, engine::kWhite, 1);
    };
    // The building: its sections mirrored in turn, so that the front does not repeat too plainly.
    for (int i = 0; i < kSections; ++i)
        put(building_, kSection, x + i * kSectionStep, kY, i % 2 == 0 ? 1 : -1, 1, 0);
    put(building_, kEndSection, x + kSections * kSectionStep, kY, -1, 1, 0);
    // The clock: face, hour hand, minute hand, cover, at the time that 03_clocks keeps.
    const double cx = x + kClockX;
    put(face_, 0, cx, kClockFaceY, 1, 1, 0);
    const double hour = ev(EventRow::clock, ClockCell::clock_hour_angle);
    const double minute = ev(EventRow::clock, ClockCell::clock_minute_angle);
    put(hand_, 0, cx, kHandsY, kHourScale, kHourScale, hour);
    put(hand_, 0, cx, kHandsY, kMinuteScale, kMinuteScale, minute);
    put(cover_, 0, cx, kClockFaceY, 1, 1, 0);
}

}  // namespace pibbleton
