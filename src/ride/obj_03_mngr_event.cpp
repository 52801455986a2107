#include "ride/obj_03_mngr_event.hpp"

#include "shared/event_table.hpp"

namespace pibbleton {

// Every visit starts from the set-up values, whatever the previous one left.
void obj_03_mngr_event::create() { build_event_table(game().glb.GLB_event); }

}  // namespace pibbleton
