#pragma once
// mngr_event: the splash screen. The maker's logo on a dark field with a flickering glow, the
// brand and version at the bottom; after 240 frames a fade to white, then the main menu.
#include <string>

#include "shared/game.hpp"

namespace pibbleton {

class obj_mngr_event : public GameObject<obj_mngr_event> {
public:
    static constexpr std::string_view kName = "mngr_event";

    static constexpr double kShowFrames = 240;
    static constexpr double kFadeStep = 0.01;

    void create() override;
    void end_update() override;
    void draw() override;
    void overlay_end() override;
    void members(engine::MemberSink& m) const override;

    double timegotoroom = 0;
    double xy_scale = 0.9;
    std::string game_build;
    double white_screen_alfa = 0;
    engine::Color bg_color = engine::rgb(24, 22, 38);

private:
    engine::SpriteId logo_ = engine::kNoSprite;
    engine::SpriteId glow_ = engine::kNoSprite;
    engine::FontId font_ = -1;
    std::string label_;
};

}  // namespace pibbleton
