#pragma once
// Services every room shares: the view set-up and the letterbox bar.
namespace pibbleton {

class Game;

// Sets view 0 up for the window: as wide as the room (1280) and as tall as the window's aspect
// ratio gives, drawn over the whole window from the application area's top. Switches the
// intermediate surface off. A window with no height yet (minimised) is left for a later
// frame: the surface stays on, so the set-up is tried again.
void setup_view(Game& game, double& display_ratio);

// The black bar under the application area, as high as the area's top offset, in window pixels.
void draw_letterbox(Game& game);

}  // namespace pibbleton
