#pragma once
// 00_stars and 00_spiral: the decorations that drift over the menu's field from left to right,
// turning slowly clockwise. Both have one shape; what differs between a star and a spiral is in
// the table kDriftKinds. Each one keeps a size habit (z_napr): it shrinks, grows or keeps its
// size; it picks up horizontal speed until it moves right at 4 pixels a frame; and it is
// destroyed once it has drifted well out of the room. The engine moves it by its speeds and
// draws its frame (never animated) at its scale, turn and opacity.
#include <cstddef>
#include <string_view>

#include "shared/game.hpp"

namespace pibbleton {

struct DriftKind {
    std::string_view name;    // the registry's name of the object
    std::string_view sprite;  // its sprite, looked up once per instance in create
    double turn;              // degrees the turn angle falls by every frame (clockwise)
    int last_frame;           // frames 0 to last_frame of the sprite are used
};

enum DriftKindId : std::size_t { drift_stars, drift_spiral };

inline constexpr DriftKind kDriftKinds[] = {
    {"00_stars", "spr_00_stars", 2.5, 3},
    {"00_spiral", "spr_00_spiral", 1.0, 4},
};

// The size habits of z_napr.
inline constexpr double napr_shrink = 0;
inline constexpr double napr_grow = 1;
inline constexpr double napr_keep = 2;

// The behaviour of the family; obj_00_drift below gives each kind its name and numbers.
class MenuDrift : public engine::Instance {
public:
    static constexpr double kSmallest = 0.01;  // a shrinking one stops here
    static constexpr double kShrinkStep = 0.002;
    static constexpr double kLargest = 5;  // a growing one stops here
    static constexpr double kGrowStep = 0.001;
    static constexpr double kTopSpeed = 4;  // horizontal speed picked up toward the right
    static constexpr double kSpeedStep = 0.001;
    // It is destroyed with x below kLeftEdge, x of kRightEdge or more, y below kTopEdge or y
    // above kBottomEdge.
    static constexpr double kLeftEdge = -200;
    static constexpr double kRightEdge = 1500;
    static constexpr double kTopEdge = -200;
    static constexpr double kBottomEdge = 920;

    virtual const DriftKind& kind() const = 0;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    double z_napr = napr_keep;

protected:
    Game& game() const { return static_cast<Game&>(engine()); }
};

template <DriftKindId K>
class obj_00_drift final : public engine::Object<obj_00_drift<K>, MenuDrift> {
public:
    static constexpr std::string_view kName = kDriftKinds[K].name;
    const DriftKind& kind() const override { return kDriftKinds[K]; }
};

using obj_00_stars = obj_00_drift<drift_stars>;
using obj_00_spiral = obj_00_drift<drift_spiral>;

}  // namespace pibbleton
