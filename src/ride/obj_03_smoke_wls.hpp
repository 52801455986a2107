#pragma once
// 03_smoke_wls: the cloud of low steam blown out at the wheels (ride/steam_puffs.hpp).
#include "ride/steam_puffs.hpp"

namespace pibbleton {

using obj_03_smoke_wls = obj_steam_puffs<wheel_cloud>;

}  // namespace pibbleton
