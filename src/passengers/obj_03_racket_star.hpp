#pragma once
// 03_racket_star: a goal of the racket game. It grows in while rising over the platform,
// shrinks a little, flies to its slot at the top of the screen and rests there while the game
// goes on; once the game is over it pulses for a while with the other stars, fades and goes.
#include "passengers/game_star.hpp"

namespace pibbleton {

class obj_03_racket_star : public GameStarObject<obj_03_racket_star> {
public:
    static constexpr std::string_view kName = "03_racket_star";

    static constexpr double star_pulse = 4, star_vanish = 5, star_done = 6;
    static constexpr double kSlotX[3] = {459, 640, 821};

    static constexpr GameStarKind kKind{EventRow::racket_game,
                                        static_cast<int>(RacketGameCell::racket_game_status),
                                        static_cast<int>(RacketGameCell::racket_star_count),
                                        static_cast<int>(RacketGameCell::racket_star_phase),
                                        static_cast<int>(RacketGameCell::racket_star_phase_step),
                                        {kSlotX[0], kSlotX[1], kSlotX[2]},
                                        true,
                                        static_cast<int>(RacketGameCell::racket_star_puls_time)};
};

}  // namespace pibbleton
