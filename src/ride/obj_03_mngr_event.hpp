#pragma once
// 03_mngr_event: builds the train room's state table GLB_event (and the room's particle
// systems) each time the room starts, before anything reads them.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_event : public GameObject<obj_03_mngr_event> {
public:
    static constexpr std::string_view kName = "03_mngr_event";

    void create() override;
    void draw() override {}
};

}  // namespace pibbleton
