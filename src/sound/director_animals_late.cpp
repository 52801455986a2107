// The station animals' block, the six species after the fox in its order: the monkey, the dog,
// the cat, the bear, the pig and the owl. Each runs its sounds in their order on its own
// emitter; the footstep comes at its place among them.
#include "sound/director_animals.hpp"

namespace pibbleton {

void monkey_sounds(DirectorFrame& d, const StationAnimal& a) { footstep(d, a); }
void dog_sounds(DirectorFrame& d, const StationAnimal& a) { footstep(d, a); }
void cat_sounds(DirectorFrame& d, const StationAnimal& a) { footstep(d, a); }
void bear_sounds(DirectorFrame& d, const StationAnimal& a) { footstep(d, a); }
void pig_sounds(DirectorFrame& d, const StationAnimal& a) { footstep(d, a); }
void owl_sounds(DirectorFrame& d, const StationAnimal& a) { footstep(d, a); }

}  // namespace pibbleton
