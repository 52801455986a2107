#pragma once
// 03_mngr_bg_ptrns: the landscape's manager. Placed in the train room, it lays out the six
// landscape layers each time the room starts; then, frame by frame, it drops grass tufts in at
// the right edge as the train runs, and roadside mushrooms (now and then with a frog) and
// balloons while the train carries
// passengers and no station is near.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_bg_ptrns : public GameObject<obj_03_mngr_bg_ptrns> {
  public:
    static constexpr std::string_view kName = "03_mngr_bg_ptrns";

    // Mushrooms and balloons come no nearer than these to a station: a small station keeps
    // them away while its x lies from -500 to 1400, a big station's building from the moment it
    // has passed x 1400 until it is gone.
    static constexpr double kStationNearRight = 1400, kStationNearLeft = -500;
    static constexpr int kMostMushrooms = 5, kMostBalloons = 7;
    static constexpr double kMushroomX = 1345, kBalloonX = 1325, kFrogX = 1350;
    // A tuft comes while at most this many stand (so never more than 26), above this scroll.
    static constexpr int kMostGrassBeforeOneMore = 25;
    static constexpr double kLeastGrassScroll = 1;
    static constexpr double kGrassX = 1280;

    void create() override;
    void update() override;
    void draw() override {}

  private:
    void drop_grass();
    void allow_mushrooms_and_balloons();
    void drop_mushroom();
    void drop_balloon();
};

// Frees the layers' pattern queues as the train room does on its way out, in its order: the
// foreground, the far fields, the middle ground, the clouds, the background.
void free_pattern_queues(Game& g);

}  // namespace pibbleton
