#pragma once
// 03_steam: the short jet of white steam from the steam dome (ride/steam_puffs.hpp).
#include "ride/steam_puffs.hpp"

namespace pibbleton {

using obj_03_steam = obj_steam_puffs<dome_jet>;

}  // namespace pibbleton
