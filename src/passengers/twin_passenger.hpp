#pragma once
// 03_dog and 03_cat: twin sprite passengers with a second idle loop (pose_idle_extra, started by
// the idle roll 250, during which the roll stays on) and a trick after which they go on in that
// loop: the dog plays with a bone, the cat washes itself. They differ only by their rows of the
// twin table and of the species table.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

struct Twin {
    std::string_view idle_strip;   // the second idle loop
    std::string_view trick_strip;  // the bone, the washing
    double trick_limit;            // the trick's counter grows by 0.125 while at most this
};

class TwinPassenger : public SpritePassenger {
public:
    static constexpr int kRollIdleExtra = 250;
    static constexpr double kTrickStep = 0.125;

    virtual const Twin& twin() const = 0;
    void create() override;

protected:
    void roll_extra(int r) override;
    void idle_block() override;
    void trick_block() override;
    bool draw_own_pose() override;

private:
    engine::SpriteId idle_ = engine::kNoSprite;
    engine::SpriteId trick_ = engine::kNoSprite;
    engine::SpriteId idle_eye_ = engine::kNoSprite;
};

inline constexpr Twin kDogTwin{"spr_03_dog_stay_2", "spr_03_dog_bone", 28.875};
inline constexpr Twin kCatTwin{"spr_03_cat_stay_2", "spr_03_cat_washes", 49.875};

template <SpeciesId S, const Twin& T>
class obj_twin : public engine::Object<obj_twin<S, T>, TwinPassenger> {
public:
    static constexpr std::string_view kName = kSpecies[S].name;
    const SpriteSpecies& species() const override { return kSpriteSpecies[S]; }
    const Twin& twin() const override { return T; }
};

using obj_03_dog = obj_twin<dog, kDogTwin>;
using obj_03_cat = obj_twin<cat, kCatTwin>;

}  // namespace pibbleton
