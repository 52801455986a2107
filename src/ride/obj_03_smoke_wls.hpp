#pragma once
// 03_smoke_wls: a cloud of low steam blown out at the wheels. It creeps backward along the
// wheels, drifts with the ground at a quarter of the scroll and sinks ever faster; after 40
// puffs it ends as a whole once 39 of them have died. The locomotive makes one for each wheel
// tap it wins, only while none exists, and asks for the wheel-steam sound itself.
//
// All of its work is done in its draw handler, once per drawn frame; its own position is not
// used: it follows the locomotive through the train row of GLB_event.
#include "ride/puff_table.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_smoke_wls : public GameObject<obj_03_smoke_wls> {
public:
    static constexpr std::string_view kName = "03_smoke_wls";

    static constexpr int kAppendedMax = 40;  // puffs appended after the invisible first one
    // The locomotive offers its wheel tap only while this many clouds exist: none.
    static constexpr int kMostCloudsForATap = 0;
    // The cloud ends once this many of its puffs have died: the invisible first one and 39.
    static constexpr double kDeadToEnd = 40;
    // In front of the locomotive's wheels.
    static constexpr double kDepth = 543;

    // Where the puffs come from, from loco_x and loco_base_y (give or take the spreads).
    static constexpr double kEmitDx = 70;
    static constexpr double kEmitDy = -20;
    static constexpr int kEmitSpreadX = 5, kEmitSpreadY = 2;
    static constexpr double kCountStart = 5;  // smoke_wls_count at creation
    static constexpr double kCountNext = 1;   // and after each puff
    static constexpr double kGroundY = 700;   // a puff that sinks to here is dead

    struct Puff {
        double x = 0, y = 0;
        double angle = 0;  // degrees
        double scale = 0.5;
        double alpha = 0;
        double frame = 0;   // 0, 1 or 2 of spr_03_smoke
        double fade = 1;    // 1 at birth, falling to 0: the backward creep dies away
        double sink = 1;    // 1 at birth, growing: the puff sinks ever faster
        bool alive = true;  // false once the puff has been counted dead
    };

    void create() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("wls_smoke_rows", static_cast<double>(wls_smoke.size()));
        m("smoke_wls_count", smoke_wls_count);
        m("smoke_wls_del", smoke_wls_del);
    }

    PuffTable<Puff, 1 + kAppendedMax> wls_smoke;
    double smoke_wls_count = kCountStart;  // countdown to the next puff
    double smoke_wls_del = 0;              // puffs counted dead

    int appended() const { return static_cast<int>(wls_smoke.size()) - 1; }

private:
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton
