#pragma once
// 03_boar_game_mngr: one nut game, from the boar's acceptance to the game's end. It stands at
// the small station's x (M) and moves with the ground; every place of the game is relative to
// it: the dispenser above the platform, the stop button over the station clock, the four nut
// columns, the three star slots and the confetti strip.
//
// It sets the boar_game row up for the game, releases nuts into the columns at the level's
// pace once the dispenser is open and the stop button shown, awards a star with cheers at 5,
// 12 and 25 caught nuts (the third wins and raises the level for the next game), answers the
// boar's win dance with confetti, rains nuts while the boar loses, keeps the game's music in
// step with the music volume and with the station leaving the screen, and ends the game once
// the dispenser has closed and the button gone, or the station has scrolled away.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_boar_game_mngr : public GameObject<obj_03_boar_game_mngr> {
public:
    static constexpr std::string_view kName = "03_boar_game_mngr";

    // Places from M.
    static constexpr double kDispenserDx = 373, kDispenserY = 22;
    static constexpr double kButtonDx = -5, kButtonY = 260;
    static constexpr double kColumnDx[4] = {102, 283, 465, 646};
    static constexpr double kNutY = 62;
    static constexpr double kSlotDx[3] = {194, 375, 556};
    static constexpr double kConfettiLeft = -30, kConfettiRight = 770, kConfettiTop = 550, kConfettiBottom = 560;
    static constexpr double kFifeSpread = 500, kCheerX = 640, kCheerY = 550, kCheerSpread = 250;
    // The nuts.
    static constexpr double kPaceFrames = 220, kPaceLevels = 2.5;  // 220 / (level / 2.5) frames
    static constexpr double kShowerPause = 4, kShowerSpeed = 12;
    static constexpr double kLosingMisses = 5;
    static constexpr double kDuckWidth = 800;  // the music gone at M -520, the game at -810
    static constexpr double kGone = -810;
    static constexpr int kConfetti = 250;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    // The frames from one nut to the next at a level, and a column nut's fall speed.
    static double pace(double level);
    static double fall_speed(double level) { return 2 + level; }

    double game_oreh_timer = 0;  // frames until the next nut
    double object_kill = 0;      // 1: the game ends in this frame

private:
    void release_nuts();
    void award_star();
    void end_game();
    void fife(int cue);
};

}  // namespace pibbleton
