#include "ride/obj_03_traffic_light.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;

// Only takes its depth and looks its sprites up; its creator gives it x and y and the state.
void obj_03_traffic_light::create() {
    depth = depth_traffic_light;
    auto& a = game().assets();
    post_ = a.sprite("spr_03_tr_light_1_1");
    head_ = a.sprite("spr_03_tr_light_1_2");
}

void obj_03_traffic_light::request_sound() {
    Table& s = game().glb.GLB_sounds;
    s.set(SoundRow::snd_traffic_light, PlacedCell::snd_request, 1);
    s.set(SoundRow::snd_traffic_light, PlacedCell::snd_x, x);
}

void obj_03_traffic_light::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    x -= ev(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    ev.set(EventRow::traffic_light, TrafficLightCell::traffic_light_x, x);
    // A press on the head steps the light on, in the frame of the press and whatever else lies
    // under the pointer: it does not wait for the tap arbiter.
    if (g.input().pressed() && fle(std::fabs(g.pointer_x() - x), kTapHalfW) &&
        fle(std::fabs(g.pointer_y() - (y - kTapAboveY)), kTapHalfH)) {
        double state = ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state) + 1;
        if (fge(state, kStates)) state = light_stop;
        ev.set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, state);
        request_sound();
    }
    // The train has left it behind: back to stop for the next time round.
    if (fle(x, kPassedX) &&
        !feq(ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state), light_stop)) {
        ev.set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_stop);
        request_sound();
    }
    if (fle(x, kGoneX)) g.destroy(this);
}

void obj_03_traffic_light::draw() {
    auto& cv = game().canvas();
    const double state =
        game().glb.GLB_event(EventRow::traffic_light, TrafficLightCell::traffic_light_state);
    // The head's frame is the state; any value but stop and ready shows go.
    const int frame = feq(state, light_stop) ? 0 : feq(state, light_ready) ? 1 : 2;
    cv.sprite_ext(post_, 0, x, kPostY, 1, 1, 0, engine::kWhite, 1);
    cv.sprite_ext(head_, frame, x, kHeadY, 1, 1, 0, engine::kWhite, 1);
}

}  // namespace pibbleton
