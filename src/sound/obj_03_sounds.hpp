#pragma once
// 03_sounds: the train room's sound set-up and its sound director. When the room starts it
// places the listener, keeps the two falloff distances that almost every placed sound of the
// room uses, builds the sound table GLB_sounds with its 98 rows and creates the 26 emitters that
// the rows own. Every frame its end_update, ranked after every other end_update so that it
// hears this frame's requests and values whatever the instance order, plays what the room has
// asked for and keeps the room's music, ambiences and loops going.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_sounds : public GameObject<obj_03_sounds> {
  public:
    static constexpr std::string_view kName = "03_sounds";

    // The listener stands at the bottom middle of the room, looks into the screen, screen-up up.
    static constexpr double kListenerX = 640, kListenerY = 700, kListenerZ = 0;
    static constexpr double kFacingX = 0, kFacingY = 0, kFacingZ = 1000;
    static constexpr double kUpX = 0, kUpY = -1, kUpZ = 0;
    static constexpr double kFalloffX1 = 640;
    static constexpr double kFalloffX2 = 850;

    // The director's end_update runs after the others' (the passengers', the props').
    static constexpr int kDirectorRank = 1;

    void create() override;
    void end_update() override;
    void draw() override {}
    void members(engine::MemberSink& m) const override {
        m("falloff_x_1", falloff_x_1);
        m("falloff_x_2", falloff_x_2);
        m("train_vol_sound", train_vol_sound);
        m("big_station_snd", big_station_snd);
    }

    // The reference and the maximum distance of the room's placed sounds; the cue scripts and
    // the toy robot read them from here.
    double falloff_x_1 = 0;
    double falloff_x_2 = 0;
    // The factor by which the train's noises duck under the music, and the one that damps the
    // country sounds near the start depot (0.125) and a big station (0.25); 1 elsewhere. Both
    // are computed afresh every frame.
    double train_vol_sound = 0;
    double big_station_snd = 1;
};

// The audio group that holds the train room's sounds.
inline constexpr int kTrainAudioGroup = 3;

// Frees the 26 emitters held in the sound table, in the order they were made, each once.
void free_sound_table_emitters(Game& game);

}  // namespace pibbleton
