#pragma once
// 00_just_parents: the parents' gate. A strip slides up from the bottom with a small sum (two
// numbers added, one taken away) and seven numbers to answer with; only the right answer opens
// the store page of the full edition. Any press on the strip sends it away again.
#include <array>

#include "shared/game.hpp"

namespace pibbleton {

// justFP_create
inline constexpr double gate_rising = 1;
inline constexpr double gate_open = 2;
inline constexpr double gate_sinking = 3;
inline constexpr double gate_gone = 4;

class obj_00_just_parents : public GameObject<obj_00_just_parents> {
public:
    static constexpr std::string_view kName = "00_just_parents";

    static constexpr double kLowY = 836;    // below the visible area
    static constexpr double kOpenY = 663;
    static constexpr int kSlots = 7;
    static constexpr double kSlotRadius = 32;
    // The x of slot i (1 to 7).
    static constexpr double slot_x(int i) { return 550 + 70.0 * (i - 1); }

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double justFP_create = gate_rising;
    double move_tg = 10;
    double math_a = 0, math_b = 0, math_c = 0, math_abc = 0;
    // The numbers shown in slots 1 to 7 (index 0 is slot 1).
    std::array<double, kSlots> math_result{};

private:
    void take_press();
    engine::SpriteId strip_ = engine::kNoSprite;
};

}  // namespace pibbleton
