#pragma once
// The stars of the two mini-games: a star marks a goal of its game. It grows in while rising
// over the platform, shrinks a little, flies to its slot at the top of the screen and rests
// there while the game goes on. Its slot moves with the ground, and so does the star.
//
// What happens once the game is over differs by game, and is its kind's: a racket star pulses
// for a while on the racket game's shared phase, then fades and goes; a nut-game star pulses
// while it rests, on a phase that the nut game drives, and fades and goes once the game is off.
// Both kinds are drawn from the one sprite spr_03_boar_game_star.
#include "shared/event_table.hpp"
#include "shared/game.hpp"

namespace pibbleton {

struct GameStarKind {
    EventRow row;       // the game's row of GLB_event
    int status_cell;    // the game's status: game_off ends the rest in the slot
    int count_cell;     // the stars earned so far in this game: which slot a new star takes
    int phase_cell;     // the shared pulse phase
    int phase_step_cell;
    double slot_dx[3];  // the slots of the first, second and third star from the game's origin
    // The racket's kind: after the game a pulse of its own (object_puls_time frames), each
    // star advancing the shared phase. Otherwise the star pulses in its slot on the phase that
    // its game advances, by kRestPulse of its sine, and vanishes straight after the game.
    bool pulse_after_game;
    int puls_time_cell;  // frames of the pulse after the game (the racket's kind)
};

class GameStar : public engine::Instance {
public:
    // The states shared by both kinds; the later ones are the kind's own.
    static constexpr double star_appear = 0, star_shrink = 1, star_fly = 2, star_in_slot = 3;
    static constexpr double kDepth = 151;  // in front of the games' confetti
    static constexpr double kSlotY = 70;
    static constexpr double kStartX = 640, kStartY = 228;  // where a game creates its stars
    static constexpr double kStartScale = 0.1, kStartAlpha = 0.5;
    static constexpr double kRestScale = 0.6;
    static constexpr double kFlySpeed = 15, kFlySlowest = 5, kFlySlowing = 0.25;
    static constexpr double kNearSlot = 8;
    static constexpr double kPulseAfterGame = 10;  // the racket's pulse: sine / 10
    static constexpr double kRestPulse = 15;       // the nut game's pulse in the slot: sine / 15

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    Game& game() const { return static_cast<Game&>(engine()); }

    double object_status = star_appear;
    double object_place_x = 0, object_place_y = kSlotY;
    double object_puls_time = 0;  // the racket's kind only

    // The slot by the stars earned so far, from the game's origin (its x).
    void fix_slot(double origin_x);

protected:
    virtual const GameStarKind& kind() const = 0;
    // The states after the rest in the slot, by kind.
    double pulse_state() const;   // the racket's pulse after the game; -1 for none
    double vanish_state() const;
    double done_state() const;

private:
    void act();
    engine::SpriteId sprite_ = engine::kNoSprite;
};

// One object type of the family: its name and its kind.
template <class Derived>
class GameStarObject : public engine::Object<Derived, GameStar> {
protected:
    const GameStarKind& kind() const override { return Derived::kKind; }
};

}  // namespace pibbleton
