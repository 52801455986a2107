#pragma once
// 03_mngr_event: builds the train room's state table GLB_event and the room's two particle
// systems each time the room starts, before anything reads them. The room's shell frees them
// before the room is left.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_event : public GameObject<obj_03_mngr_event> {
public:
    static constexpr std::string_view kName = "03_mngr_event";

    static constexpr double kToyDepth = 585;     // the landscape toys' particles
    static constexpr double kRacketDepth = 152;  // the two games' sparkles and confetti

    void create() override;
    void draw() override {}
    void members(engine::MemberSink& m) const override;

    // Frees the particle types, the confetti emitter and both systems, in that order.
    void free_particles();

    double part_sys = 0;
    double part_type_toy = 0;
    double part_type_balloon = 0;
    double part_sys_racket = 0;
    double part_type_racket = 0;
    double part_type_racket_conf = 0;
    double part_sysEm_conf = 0;
};

}  // namespace pibbleton
