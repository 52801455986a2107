#pragma once
// 03_apple: one apple of the heap or of the ground around it. A resting apple stays where it was
// put, even on top of other apples; a finger held over it throws it, unless another apple lies on
// it. A loose apple falls, bounces once and rolls to a stop; a finger throws it again. While the
// heap blocks the track every resting apple thrown takes one off the heap's count.
//
// An apple lives in one of three planes, told by its depth: the heap on the rails, in front of
// the track, or behind it (smaller, slower). A heap apple thrown high may fall into either of the
// other two. Apples answer the finger directly, without the tap arbiter.
//
// Whether another apple lies on this one is asked of the apples' shapes: a circle well inside
// the picture (see the apples' sprite in the obstacles' manifest), so that two neighbours in one
// row never hold each other down and the top of every row is always free.
#include "shared/game.hpp"

namespace pibbleton {

// The apples' planes.
inline constexpr double apple_depth_heap = 600;
inline constexpr double apple_depth_front = 460;
inline constexpr double apple_depth_back = 680;

class obj_03_apple : public GameObject<obj_03_apple> {
public:
    static constexpr std::string_view kName = "03_apple";

    static constexpr double kHeapGround = 630;
    static constexpr double kFrontGround = 640;
    static constexpr double kBackGroundFrom = 590;  // + a whole number 0..20
    static constexpr double kGravity = 0.25;
    static constexpr double kFastestFall = 12;
    static constexpr double kPlaneChangeY = 450;  // a heap apple flown this high changes plane
    static constexpr double kAirFriction = 0.01, kGroundFriction = 0.05;
    static constexpr double kReach = 30;          // a finger this near (on each axis) acts
    static constexpr double kCoverLift = 25;      // apples lying on it overlap it moved this high
    static constexpr double kThrowLift = 1.4;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    // Whether another living apple, in any plane, lies on this one.
    bool covered() const;
    // A back-plane ground and size.
    void to_back_plane();

    double apple_image = 0;
    double apple_pruj = 1;       // bounces left
    double apple_collision = 0;  // 0 resting, 1 loose
    double ground = kHeapGround;

private:
    void throw_up();
};

}  // namespace pibbleton
