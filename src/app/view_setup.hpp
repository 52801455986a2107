#pragma once
#include <string_view>

// Services every room shares: the view set-up and the letterbox bar.
namespace pibbleton {

class Game;

// How far down the room a room's view stands, from 0 (its top) to 1 (its bottom): the part of
// the room left out on a window wider than 16:9 is taken from above and below in that share.
double view_anchor(std::string_view room);

// Sets view 0 up for the window: as wide as the room (1280) and as tall as the window's aspect
// ratio gives, at the room's anchor, drawn over the whole window from the application area's
// top. Switches the
// intermediate surface off. A window with no height yet (minimised) is left for a later
// frame: the surface stays on, so the set-up is tried again.
void setup_view(Game& game, double& display_ratio);

// The black bar under the application area, as high as the area's top offset, in window pixels.
void draw_letterbox(Game& game);

}  // namespace pibbleton
