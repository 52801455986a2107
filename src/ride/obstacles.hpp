#pragma once
// The obstacles on the track and the grass beside it, made by the route schedule and the
// landscape's spawner, never placed: the grass tufts, the apple heap with its apples, the hay
// cart with its bed, bales and straws.
namespace pibbleton {

class Game;
void register_obstacles(Game& game);

}  // namespace pibbleton
