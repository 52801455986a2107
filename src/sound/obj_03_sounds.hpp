#pragma once
// 03_sounds: the train room's sound set-up. When the room starts it places the listener, keeps
// the two falloff distances that almost every placed sound of the room uses, builds the sound
// table GLB_sounds with its 98 rows and creates the 26 emitters that the rows own.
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

    void create() override;
    void draw() override {}
    void members(engine::MemberSink& m) const override {
        m("falloff_x_1", falloff_x_1);
        m("falloff_x_2", falloff_x_2);
    }

    // The reference and the maximum distance of the room's placed sounds; the cue scripts and
    // the toy robot read them from here.
    double falloff_x_1 = 0;
    double falloff_x_2 = 0;
};

// The audio group that holds the train room's sounds.
inline constexpr int kTrainAudioGroup = 3;

// Frees the 26 emitters held in the sound table, in the order they were made, each once.
void free_sound_table_emitters(Game& game);

}  // namespace pibbleton
