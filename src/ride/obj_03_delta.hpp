#pragma once
// 03_delta: holds the train room's per-frame rate factor. Amounts written as "n x delta" in the
// train room are per-frame amounts scaled by it.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_delta : public GameObject<obj_03_delta> {
public:
    static constexpr std::string_view kName = "03_delta";
    static constexpr double kDelta = 0.5;

    void create() override { delta = kDelta; }
    void draw() override {}
    void members(engine::MemberSink& m) const override { m("delta", delta); }

    double delta = kDelta;
};

// The rate factor of the room's 03_delta (0.5 when, against the room's layout, there is none).
inline double room_delta(const Game& game) {
    const auto* d = game.first<obj_03_delta>();
    return d ? d->delta : obj_03_delta::kDelta;
}

}  // namespace pibbleton
