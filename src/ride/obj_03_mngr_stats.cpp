#include "ride/obj_03_mngr_stats.hpp"

#include <charconv>

#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"

namespace pibbleton {

void obj_03_mngr_stats::create() {
    depth = -9500;  // over the ride
    font_ = game().assets().font("fnt_stats");
    line_.reserve(64);
}

void obj_03_mngr_stats::draw() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    const TapArbiter* arb = tap_arbiter(g);
    auto& cv = g.canvas();
    cv.set_font(font_);
    cv.set_color(engine::rgb(255, 255, 160));
    cv.set_alpha(1);
    cv.set_halign(engine::HAlign::left);
    cv.set_valign(engine::VAlign::top);
    double y = 60;
    auto line = [&](std::string_view label, double value) {
        line_.assign(label);
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, value);
        line_.append(buf, res.ptr);
        cv.text(4, y, line_);
        y += 16;
    };
    line("path metr: ", ev(EventRow::train, TrainCell::metr_way));
    line("touch_depth: ", arb ? arb->touch_depth : touch_depth_free);
    line("touch_event: ", arb ? arb->touch_event : 0);
    line("touch_id: ", arb ? arb->touch_id : 0);
    line("game_speed: ", ev(EventRow::boar_game, BoarGameCell::game_speed));
    line("game_status: ", ev(EventRow::boar_game, BoarGameCell::game_status));
    line("boar_game_mngr: ", g.count("03_boar_game_mngr"));
    line("boar_game_oreh: ", g.count("03_boar_game_oreh"));
    line("boar_game_decor_1: ", g.count("03_boar_game_decor_1"));
    line("boar_game_button: ", g.count("03_boar_game_button"));
    line("boar_game_stars: ", g.count("03_boar_game_star"));
    // The boar's pose is printed only while a boar exists (its member is read by name).
    if (const engine::Instance* boar = g.first_named("03_boar")) {
        struct Pose final : engine::MemberSink {
            double pose = 0;
            void member(std::string_view name, double v) override {
                if (name == "object_pose") pose = v;
            }
            void member(std::string_view, std::string_view) override {}
        } sink;
        boar->members(sink);
        line("boar_pose: ", sink.pose);
    }
    line("sobrano_orehov: ", ev(EventRow::boar_game, BoarGameCell::sobrano_orehov));
    line("propush_orehov: ", ev(EventRow::boar_game, BoarGameCell::propush_orehov));
    line("racket_stars: ", g.count("03_racket_star"));
}

}  // namespace pibbleton
