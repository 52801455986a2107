#pragma once
// 03_steam: a short jet of white steam from the steam dome on top of the boiler. The locomotive
// makes one for each steam-dome tap it wins; the jet puffs 15 times, asks for the steam sound
// with its first puff, and ends as a whole once nine of its puffs have died.
//
// All of its work is done in its draw handler, once per drawn frame; its own position is not
// used: it follows the locomotive through the train row of GLB_event.
#include "ride/puff_table.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_steam : public GameObject<obj_03_steam> {
public:
    static constexpr std::string_view kName = "03_steam";

    static constexpr int steam_array_max = 15;  // puffs appended after the invisible first one
    // The locomotive offers its steam-dome tap only while at most this many jets exist, so up
    // to six overlap.
    static constexpr int kMostJetsForATap = 5;
    // The jet ends once this many of its puffs have died: the invisible first one and nine.
    static constexpr double kDeadToEnd = 10;
    // In front of the locomotive, so the jet is seen leaving the dome.
    static constexpr double kDepth = 544;

    // Where the puffs come from, from loco_x and loco_body_y (plus 0 to kEmitSpread px down).
    static constexpr double kEmitDx = -64;
    static constexpr double kEmitDy = -130;
    static constexpr int kEmitSpread = 2;
    static constexpr double kCountStart = 5;  // steam_count at creation
    static constexpr double kCountNext = 1;   // and after each puff

    struct Puff {
        double x = 0, y = 0;
        double angle = 0;  // degrees
        double scale = 0.1;
        double alpha = 0;
        double lift = 1;    // 1 at birth, falling to 0: the puff rises ever slower
        bool alive = true;  // false once the puff has been counted dead
    };

    void create() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("steam_rows", static_cast<double>(steam.size()));
        m("steam_count", steam_count);
        m("steam_del", steam_del);
    }

    PuffTable<Puff, 1 + steam_array_max> steam;
    double steam_count = kCountStart;  // countdown to the next puff
    double steam_del = 0;              // puffs counted dead

    int appended() const { return static_cast<int>(steam.size()) - 1; }

private:
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton
