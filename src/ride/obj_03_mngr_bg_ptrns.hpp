#pragma once
// 03_mngr_bg_ptrns: the landscape's manager. Placed in the train room, it lays out the six
// landscape layers each time the room starts.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_bg_ptrns : public GameObject<obj_03_mngr_bg_ptrns> {
  public:
    static constexpr std::string_view kName = "03_mngr_bg_ptrns";

    void create() override;
    void draw() override {}
};

// Frees the layers' pattern queues as the train room does on its way out, in its order: the
// foreground, the far fields, the middle ground, the clouds, the background.
void free_pattern_queues(Game& g);

}  // namespace pibbleton
