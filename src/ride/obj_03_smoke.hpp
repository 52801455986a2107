#pragma once
// 03_smoke: the chimney smoke. It rises from the front of the locomotive for as long as the
// train room lives, thicker and faster while the train runs, and answers a tap on the chimney
// with the chimney sound and, when the tap meets a puff being restarted, a big puff.
//
// All of its work (moving, fading, emitting and drawing the puffs, and its tap) is done in its
// draw handler, once per drawn frame; a frame whose drawing is skipped leaves it standing still.
// Its own position is not used: it follows the locomotive through the train row of GLB_event.
// The emitter's countdown and the newest puff's row live in the chimney_smoke row.
#include "engine/render.hpp"
#include "ride/puff_table.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_smoke : public GameObject<obj_03_smoke> {
public:
    static constexpr std::string_view kName = "03_smoke";

    static constexpr int smoke_array_max = 90;  // puffs, the starting one included
    static constexpr double touch_chimney = 10;
    // Drawn in front of the locomotive and behind the animals on the platforms; the chimney tap
    // is offered at this depth.
    static constexpr double kDepth = 545;

    // Where puffs come from, from loco_x and loco_base_y: the starting puff, then every new one
    // (give or take kEmitSpread px both ways).
    static constexpr double kEmitDx = 70;
    static constexpr double kStartDy = -200;
    static constexpr double kEmitDy = -230;
    static constexpr int kEmitSpread = 5;
    // The countdown to the next puff starts again from here after each puff.
    static constexpr double kCountdownRestart = 3;
    // The chimney's tap zone, from loco_x and loco_body_y, bounds included.
    static constexpr double kChimneyLeft = 50, kChimneyRight = 110;
    static constexpr double kChimneyTop = -145, kChimneyBottom = -80;
    // A puff is tinted RGB(13 + grey) on all three channels, grey going from 0 to 230.
    static constexpr double kGreyBase = 13;
    static constexpr double kGreyTop = 230;

    struct Puff {
        double x = 0, y = 0;
        double angle = 0;  // degrees
        double scale = 1;  // both axes
        double alpha = 0;
        double frame = 0;  // 0, 1 or 2 of spr_03_smoke
        double grey = 0;   // 0 to 230
    };

    void create() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("train_smoke_rows", static_cast<double>(train_smoke.size()));
        m("smoke_color", smoke_color.r);  // a grey: the three channels are alike
    }

    PuffTable<Puff, smoke_array_max> train_smoke;
    engine::Color smoke_color = engine::rgb(13, 13, 13);  // the tint of the puff being drawn

    // A puff that has faded out or left the screen at the top or the left.
    static bool dead(const Puff& p);
    static engine::Color tint(double grey);

private:
    Puff fresh_puff();
    bool chimney_pressed();
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton
