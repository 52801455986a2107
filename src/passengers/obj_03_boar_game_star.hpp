#pragma once
// 03_boar_game_star: a goal of the nut game (5, 12 and 25 nuts caught). Like the racket's star
// it grows in while rising, shrinks, flies to its slot and rests there; its three slots lie
// above the gaps between the four nut columns and move with the game. While the game ends (and
// while the boar celebrates a win) the resting stars pulse together on the game's phase; once
// the game is off they shrink, fade and go.
#include "passengers/game_star.hpp"

namespace pibbleton {

class obj_03_boar_game_star : public GameStarObject<obj_03_boar_game_star> {
public:
    static constexpr std::string_view kName = "03_boar_game_star";

    static constexpr double star_vanish = 4, star_done = 5;
    // The slots from the game's x.
    static constexpr double kSlotDx[3] = {194, 375, 556};

    static constexpr GameStarKind kKind{EventRow::boar_game,
                                        static_cast<int>(BoarGameCell::game_status),
                                        static_cast<int>(BoarGameCell::boar_star_count),
                                        static_cast<int>(BoarGameCell::boar_star_phase),
                                        static_cast<int>(BoarGameCell::boar_star_phase_step),
                                        {kSlotDx[0], kSlotDx[1], kSlotDx[2]},
                                        false,
                                        0};

    // A star for the goal just met: created at (640, 228) once the game has raised
    // boar_star_count, its slot fixed by that count and the game's x.
    static obj_03_boar_game_star* award(Game& g, double game_x);
};

}  // namespace pibbleton
