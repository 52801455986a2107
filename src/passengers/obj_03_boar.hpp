#pragma once
// 03_boar: the skeletal passenger on one seat that hosts the nut game. It has no trick; a
// press on its body asks for a seat unless both wagons are full, and it makes its passenger's
// offers only while neither game runs. Track 2 holds "anim_play_oreh_none" from its creation on.
//
// The nut game: a press on its head while the train stands at the station invites the child
// (pose_play_start); a press on the spot in front of it accepts and creates the game's manager,
// a press on its head or body declines. During the game the boar walks between the four nut
// columns at the child's presses and slides, holds its basket 75 px in front of itself, counts
// the nuts that fall into it, dances when the game is won (asking twice for confetti) and
// sulks when five nuts were missed; the ends of both, and a press on the stop button while the
// game runs, end the game. It never turns during a game, and its play poses move with the
// ground.
#include "passengers/skeletal_passenger.hpp"

namespace pibbleton {

class obj_03_boar_game_mngr;

class obj_03_boar : public SkeletalSpeciesObject<obj_03_boar, boar> {
public:
    // The play poses.
    static constexpr double pose_play_start = 20, pose_play_stay = 21, pose_play_move = 22,
                            pose_play_close = 23, pose_play_oreh = 24, pose_play_win = 25,
                            pose_play_lost = 26;
    // Its tap codes.
    static constexpr double touch_play_invite = 30, touch_play_start = 31, touch_play_column = 32,
                            touch_play_close = 33;
    static constexpr double kBasketAhead = 75;
    static constexpr double kBandTop = 50, kBandBottom = 720;
    // The four columns' bands from M, and the targets that bring the basket over each column.
    struct Band {
        double left, right, target_facing_left, target_facing_right;
    };
    static constexpr Band kBands[4] = {
        {9, 190, 170, 30}, {191, 370, 350, 210}, {371, 550, 530, 390}, {551, 730, 710, 570}};
    // Frames of the play animations.
    static constexpr double kInviteCalls[2] = {72, 160}, kInviteOver = 340;
    static constexpr double kCloseOver = 40;
    static constexpr double kCatchFirstFrame = 2, kCatchOver = 38;
    static constexpr double kWinConfetti[2] = {60, 144}, kWinOver = 204;
    static constexpr double kLostJingle = 24, kLostShowerOver = 140, kLostOver = 200;
    static constexpr double kLosingMisses = 5;

    void create() override;

    double latest_mouse_x = 0, latest_mouse_y = 0;  // the pointer at the end of the last frame
    double latest_button_region = 0;                // the band the last slide went into

protected:
    void species_members(engine::MemberSink& m) const override;
    double tick_step() const override;
    double body_offer(bool both_full) override { return both_full ? 0 : touch_board; }
    double head_offer() override { return train_at_station() ? touch_play_invite : 0; }
    void species_block() override;
    void offer_taps() override;

private:
    bool games_off() const;
    bool walking_backwards() const;
    void invitation();
    void accept();
    void walk();
    void basket();
    void stop();
    void catch_nut();
    void win();
    void lose();
    void game_offers(const obj_03_boar_game_mngr& m);
    // The game's status moved on by the boar; only while the game's manager is there to answer.
    void set_status(double status);
    // The band (1 to 4) under the pointer, 0 for none; skip: a band not to be taken.
    int band_at(double m, double skip) const;
    void offer_column(double m, int band);
};

}  // namespace pibbleton
