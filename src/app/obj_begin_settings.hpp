#pragma once
// begin_settings: the start-up of the game, placed in the first room; runs once a run.
#include "shared/game.hpp"

namespace pibbleton {

class obj_begin_settings : public GameObject<obj_begin_settings> {
public:
    static constexpr std::string_view kName = "begin_settings";

    void create() override;
    void update() override;
    void draw() override {}
    void members(engine::MemberSink& m) const override { m("display_ratio", display_ratio); }

    // The banner's size class for a window height: 1 below 720, 3 below 800, else 4.
    static int banner_class(double window_height);

    double display_ratio = 0;
};

}  // namespace pibbleton
