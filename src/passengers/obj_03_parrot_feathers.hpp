#pragma once
// 03_parrot_feathers: one feather of the cloud a tapped parrot bursts into. It drifts sideways,
// sinks ever faster up to 5 px a frame, now and then drifts more to one side or starts or stops
// turning, keeps its place over the ground and goes once it has left the screen at the bottom
// or on the left. It draws its sprite frame (one of four looks) at its angle and scale, in front
// of the passengers or among them on the platform.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_parrot_feathers : public GameObject<obj_03_parrot_feathers> {
public:
    static constexpr std::string_view kName = "03_parrot_feathers";

    static constexpr double kFront = 150, kPlatform = 440;
    static constexpr double kSink = 0.1, kTopSink = 5;  // per frame times delta, up to 5 px
    static constexpr double kDrift = 0.5;
    static constexpr double kTurn = 2;  // degrees a frame times delta
    static constexpr double kGoneBelow = 740, kGoneLeft = -50;
    static constexpr double kTurnsLeft = 0, kTurnsRight = 1, kStill = 2;  // feathers_rotat

    void create() override;
    void update() override;
    void end_update() override;
    void members(engine::MemberSink& m) const override { m("feathers_rotat", feathers_rotat); }

    double feathers_rotat = kStill;
};

}  // namespace pibbleton
