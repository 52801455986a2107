#pragma once
// 03_boar_game_button: the nut game's stop button over the station clock. It grows in once the
// dispenser is open, waits shown while the game goes on, and shrinks away at the game's end.
// It takes no tap itself: the boar takes a press on it as the stop while the button is shown
// and the game still runs (stop_offered); once the game is won, lost or ending a press on it
// does nothing, so that it can never leave a won game without its celebration and its end.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_boar_game_button : public GameObject<obj_03_boar_game_button> {
public:
    static constexpr std::string_view kName = "03_boar_game_button";

    // stop_button_state
    static constexpr double button_hidden = 0, button_growing = 1, button_shown = 2, button_shrinking = 3,
                            button_gone = 4;
    static constexpr double kDepth = 402;  // over the station clock, behind the dispenser
    static constexpr double kStep = 0.05;  // scale and alpha a frame: 20 frames to grow or shrink
    static constexpr double kTapRadius = 25;

    // Whether a press on the button stops the game: only while it is shown and the game runs.
    static bool stop_offered(const Game& g);

    void create() override;
    void update() override;
    void draw() override;

private:
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton
