/*
 * Prints a column of live numbers over the ride every frame, one label and value per line. Setup
 * loads the font and reserves the text buffer; each draw then reads the event table, the tap
 * arbiter and the instance counts afresh. Drawing writes nothing back to them, so the overlay only
 * observes the game.
 */
#include "ride/obj_03_mngr_stats.hpp"

#include <charconv>

#include "passengers/obj_03_boar.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"

namespace pibbleton {
namespace {
// The nut game's pieces and the racket's stars live with the passengers, above the ride: the
// overlay counts them by their type numbers and needs nothing more of them.
const engine::ObjectType kBoarGameMngr = engine::object_type_of("03_boar_game_mngr");
const engine::ObjectType kBoarGameOreh = engine::object_type_of("03_boar_game_oreh");
const engine::ObjectType kBoarGameDecor1 = engine::object_type_of("03_boar_game_decor_1");
const engine::ObjectType kBoarGameButton = engine::object_type_of("03_boar_game_button");
const engine::ObjectType kBoarGameStar = engine::object_type_of("03_boar_game_star");
const engine::ObjectType kRacketStar = engine::object_type_of("03_racket_star");
}  // namespace

void obj_03_mngr_stats::create() {
    depth = -9500;  // over the ride
    font_ = game().assets().font("fnt_stats");
    // The longest label has 19 characters and a double in its shortest form at most 24, so 43 fit
    // and the buffer never grows.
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
    // Each call moves y down 16, so call order is screen order: the first line sits at 60, the
    // eleventh at 220.
    auto line = [&](std::string_view label, double value) {
        line_.assign(label);
        char buf[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // value, so 3.0 shows as 3. It adds no terminator, hence the append up to res.ptr.
        const auto res = std::to_chars(buf, buf + sizeof buf, value);
        line_.append(buf, res.ptr);
        cv.text(4, y, line_);
        y += 16;
    };
    line("path metr: ", ev(EventRow::train, TrainCell::metr_way));
    // With no arbiter, the free depth and zeros stand in.
    line("touch_depth: ", arb ? arb->touch_depth : touch_depth_free);
    line("touch_event: ", arb ? arb->touch_event : 0);
    line("touch_id: ", arb ? arb->touch_id : 0);
    line("game_speed: ", ev(EventRow::boar_game, BoarGameCell::game_speed));
    line("game_status: ", ev(EventRow::boar_game, BoarGameCell::game_status));
    line("boar_game_mngr: ", g.count(kBoarGameMngr));
    line("boar_game_oreh: ", g.count(kBoarGameOreh));
    line("boar_game_decor_1: ", g.count(kBoarGameDecor1));
    line("boar_game_button: ", g.count(kBoarGameButton));
    line("boar_game_stars: ", g.count(kBoarGameStar));
    // The boar's pose is printed only while a boar exists (its member is read by name).
    if (const engine::Instance* boar = g.first<obj_03_boar>()) {
        struct Pose final : engine::MemberSink {
            double pose = 0;
            void member(std::string_view name, double v) override {
                // If no member has this name, pose stays 0.
                if (name == "object_pose") pose = v;
            }
            void member(std::string_view, std::string_view) override {}
        } sink;
        boar->members(sink);
        line("boar_pose: ", sink.pose);
    }
    // This line sits at 236, or at 252 below a boar's pose.
    line("sobrano_orehov: ", ev(EventRow::boar_game, BoarGameCell::sobrano_orehov));
    line("propush_orehov: ", ev(EventRow::boar_game, BoarGameCell::propush_orehov));
    line("racket_stars: ", g.count(kRacketStar));
}

}  // namespace pibbleton
