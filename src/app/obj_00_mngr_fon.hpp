#pragma once
// 00_mngr_fon: the menu's scenery manager. It draws the plain field and the free-edition badge
// behind everything else, scatters 20 stars and 10 spirals over the field when the menu opens,
// and then lets new ones enter at the left edge now and then, as long as there are fewer than
// 80 of a kind (the menu's bursts count too).
#include <span>

#include "app/obj_00_drift.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_00_mngr_fon : public GameObject<obj_00_mngr_fon> {
public:
    static constexpr std::string_view kName = "00_mngr_fon";

    static constexpr int kOpeningStars = 20;
    static constexpr int kOpeningSpirals = 10;
    static constexpr int kMostOfAKind = 80;  // no new one enters while this many exist
    // A new one of each kind enters when a whole number from 0 to kEntryDie is kEntryFace.
    static constexpr int kEntryDie = 15;
    static constexpr int kEntryFace = 10;
    static constexpr double kEntryX = -80;
    static constexpr double kOpeningSpeedPerScale = 4;
    static constexpr double kEntrySpeedPerScale = 2;

    static constexpr engine::Color kFieldColor = engine::rgb(186, 226, 242);  // a soft sky blue
    // The free-edition badge, beside the right end of the title, a little askew.
    static constexpr double kBadgeX = 1092;
    static constexpr double kBadgeY = 150;
    static constexpr double kBadgeAngle = 1;

    void create() override;
    void update() override;
    void draw() override;

private:
    template <class T>
    void scatter(int count);
    template <class T>
    void maybe_enter();
    // The look and drift of a new one: frame, scale s, horizontal speed per_scale x s, vertical
    // speed and opacity, drawn in that order.
    void dress(MenuDrift& d, std::span<const double> scales, double per_scale);

    engine::SpriteId badge_ = engine::kNoSprite;
};

}  // namespace pibbleton
