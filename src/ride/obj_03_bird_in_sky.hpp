#pragma once
// 03_bird_in_sky: a bird that crosses the sky from one edge of the view to the other, beating its
// wings, gliding now and then and drifting up and down. Its size stands for its distance: the
// smaller, the farther, so it flies slower, keeps higher, scrolls less and is drawn a little
// blurred. It chooses its side, size, height and speed itself and goes once it has left the view.
#include "ride/train_depths.hpp"
#include "shared/game.hpp"

namespace pibbleton {

// What a bird's distance class changes: how much of the world's scroll it follows, the band of
// heights it starts in, its depth and whether it is drawn blurred.
struct BirdDistance {
    double largest_size;  // the class holds the sizes up to this one
    double divisor;       // the bird moves by scroll_speed / divisor a frame
    int y_min, y_max;     // its height at creation
    double depth;
    bool blurred;
};
inline constexpr BirdDistance kBirdDistances[] = {
    {0.25, 12, 5, 220, depth_bird_far, true},  // far: behind the middle-ground trees
    {0.35, 8, 10, 300, depth_bird_middle, true},
    {0.5, 3, 10, 300, depth_bird_near, false},  // near: sharp
};

class obj_03_bird_in_sky : public GameObject<obj_03_bird_in_sky> {
  public:
    static constexpr std::string_view kName = "03_bird_in_sky";

    static constexpr double kLeftStart = -50, kRightStart = 1350;
    static constexpr double kOwnSpeed = 10;  // px a frame per unit of size
    static constexpr double kFrames = 4;     // the wing beat runs through frames 0 to 4
    static constexpr double kBeatStep = 0.5;
    static constexpr double kGlideFrame = 2;   // a glide may start at this wing frame
    static constexpr double kTiltPerSpeed = 3;  // degrees per px a frame of climb or dive
    static constexpr double kEaseRight = 0.02, kEaseLeft = 0.01;
    static constexpr double kBlurOpacity = 0.25;
    // Gone once outside these bounds.
    static constexpr double kTop = -50, kBottom = 800, kLeft = -60, kRight = 1500;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("animindex", animindex);
        m("anim_vector", anim_vector);
        m("wing_stop", wing_stop);
    }

    double animindex = 0;
    double anim_vector = 1;
    double wing_stop = 0;

    double size() const { return size_; }
    bool flies_right() const { return image_xscale < 0; }
    const BirdDistance& distance() const { return kBirdDistances[distance_]; }

  private:
    void beat_wings();

    double size_ = 0;
    int distance_ = 0;
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton
