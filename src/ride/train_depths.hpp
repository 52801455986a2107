#pragma once
// The depth layers of the train room, back to front (a larger depth is drawn first and loses the
// tap arbiter to a smaller one).
namespace pibbleton {

// The landscape, farthest first. The clouds and the hills lie behind everything; the far fields
// carry the windmill and the tractor in front of their pictures and behind the far birds (1200);
// the middle ground lies behind its trees (900) and the orchard (690).
inline constexpr double depth_clouds = 1500;
inline constexpr double depth_background = 1400;
inline constexpr double depth_far_fields = 1300;
inline constexpr double depth_mill = 1290;
inline constexpr double depth_tractor = 1280;
inline constexpr double depth_middle_ground = 1000;
// The rail: in front of the orchard (690) and the back-plane apples (680), behind the apple heap
// on the track (600), the balloons (590), the toys' particles (585) and the whole train.
inline constexpr double depth_rail = 620;
// The grass tufts beside the track: in front of the rail and the platforms (610, 800), behind the
// apple heap, the small station and the traffic light (600) and the whole train.
inline constexpr double depth_grass = 605;
// The hay cart on the track, behind the train it stops; its bales lie on the pile and in the
// cart at 470, in front of its three layers, and a grabbed bale is carried at the cart's depth - 5
// (469), in front of every other bale.
inline constexpr double depth_cart = 474;
// The foreground strip at the bottom edge: in front of the train and the passengers on the
// platforms (350 to 450), behind the roadside mushrooms (280 to 300) and the frog (275).
inline constexpr double depth_foreground = 320;

// The trees of the middle ground in front of their layer, and the orchard's apple trees in front
// of the far birds and the depot (900), behind the rail (620).
inline constexpr double depth_middle_ground_trees = 900;
inline constexpr double depth_orchard = 690;
// An animal on a branch is drawn over its tree, and the leaves it shakes down over the animal;
// both behind the near birds (850).
inline constexpr double depth_tree_animal = 895;
inline constexpr double depth_tree_leaf = 894;

// The birds in the sky, by their distance: the far ones behind the middle ground and its trees,
// the middle ones in front of the middle ground and behind its trees (900), the near ones in
// front of the trees.
inline constexpr double depth_bird_far = 1200;
inline constexpr double depth_bird_middle = 950;
inline constexpr double depth_bird_near = 850;

// The roadside toys. The balloons of a big station stand at 590 and their confetti falls through
// the ground; the balloons along the way, and the confetti of theirs that comes to lie on the
// ground, stand just behind and in front of them, in front of the apple heap (600) and behind
// the toys' particles (585), which the flash of a pop and the toy plane shine over.
inline constexpr double depth_big_station_balloons = 590;
inline constexpr double depth_roadside_balloons = 592;
inline constexpr double depth_balloon_confetti = 589;
inline constexpr double depth_balloon_flash = 584;
inline constexpr double depth_toy_plane = 583;
// The roadside mushrooms by their row (the lower, the nearer): in front of the foreground strip
// (320) and behind the roadside frog (275); their spores rise in front of them all.
inline constexpr double depth_mushroom_row_660 = 300;
inline constexpr double depth_mushroom_row_665 = 290;
inline constexpr double depth_mushroom_row_670 = 280;
inline constexpr double depth_mushroom_spore = 270;

// The start depot's building and its clock, on the far ground layer behind everything on the
// track.
inline constexpr double depth_depot = 900;
// The depot's platform, on the ground in front of the building and behind the train.
inline constexpr double depth_platform = 800;
// The traffic light beside the track: in front of the depot and its platform, behind the
// wagons and the locomotive, which never run past it while it stops them.
inline constexpr double depth_traffic_light = 600;
// The big station's building, which scrolls with the far layer: behind its own platform.
inline constexpr double depth_big_station = 620;
// The big station's platform, on the ground under the waiting animals.
inline constexpr double depth_big_station_platform = 610;
// The small station (platform, pillars, roof and clock), behind the train, the toys' particles
// (585) and every animal; its clock tap is offered at this depth, so any animal or part of the
// train over the clock takes the tap first.
inline constexpr double depth_station = 600;

// Passengers who leave the train at a big station walk off behind the wagons.
inline constexpr double depth_leaving_big_station = 580;
// The back walls of the doorways, behind the riders and in front of those leaving at a big
// station.
inline constexpr double depth_wagon_back_wall = 570;
// The riders sitting in a wagon.
inline constexpr double depth_wagon_riders = 560;
// The wagons themselves (undercarriage, wheels, doors, bodies): in front of the riders, behind
// the passengers getting off at a small station (350 to 450), who step down in front of them.
inline constexpr double depth_wagon = 500;

}  // namespace pibbleton
