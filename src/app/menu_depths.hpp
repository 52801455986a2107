#pragma once
// The depth layers of the main menu, back to front (a larger depth is drawn first). The gaps
// leave room for layers that come later.
namespace pibbleton {

// The plain field and the free-edition badge: behind everything else in the menu.
inline constexpr double depth_menu_field = 1000;
// The drifting stars and spirals and the butterflies of the bursts.
inline constexpr double depth_menu_decoration = 100;
// The game's title, over the decorations that drift past it.
inline constexpr double depth_menu_title = 50;
// The menu's tiles and buttons (the menu manager), in front of all the scenery.
inline constexpr double depth_menu_manager = 0;

}  // namespace pibbleton
