#pragma once
// Skeletal sprites: a skeleton has a box (its size and origin) and named animations, each with
// a length in frames and whether it loops. An instance that draws a skeleton plays up to five
// animations at once, one on each of its tracks 0 to 4.
//
// Track 0 carries the body: its frame is the instance's image_index, which the game's code sets
// (the engine adds image_speed, 0 for the animals) and which the engine wraps into the current
// animation after every end_update, below 0 too, so a looping walk repeats and a counter that
// runs backwards comes round from the end. Track 0 wraps whether its animation loops or not.
// Tracks 1 to 4 (eyes, arms, shadow ...) advance by themselves, by their own speed a frame,
// looping, or holding at their last frame when the animation does not loop.
//
// Each skeleton is a small text file of its own, assets/skeleton_NAME.txt, compiled in like the
// other manifests; NAME is the skeleton's name (skeleton_spr_03_hippo.txt is "spr_03_hippo"):
//
//   size W H           the box, in pixels
//   origin X Y         the box's point drawn at the instance's (x, y)
//   anim NAME LENGTH loop|once
//
// '#' starts a comment. No art exists: the engine draws a placeholder of the box with the
// track-0 animation's name and frame, mirrored by the instance's horizontal scale.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using SkeletonId = int;  // index into the skeleton table; kNoSkeleton for none
inline constexpr SkeletonId kNoSkeleton = -1;
inline constexpr int kSkeletonTracks = 5;

struct SkeletonAnimation {
    std::string name;
    double length = 1;  // frames, at least 1
    bool loop = true;
};

struct SkeletonInfo {
    std::string name;
    int width = 64, height = 64;
    double xorig = 32, yorig = 32;
    std::vector<SkeletonAnimation> animations;
    bool placeholder = false;  // no file of that name: an empty 64 x 64 box

    // The index of an animation, -1 when the skeleton has none of that name.
    int animation(std::string_view anim) const;
};

// Reads one skeleton file; lines it cannot read are left out, a repeated animation wins.
SkeletonInfo parse_skeleton(std::string_view name, std::string_view text);

// A frame taken into [0, length): past the end it comes round to the start, below 0 from the
// end (-4 of 64 is 60). The end is met within the game's tolerance.
double wrap_frame(double frame, double length);

// What one track of an instance plays.
struct SkeletonTrack {
    int animation = -1;  // index into the skeleton's animations; -1: the track is empty
    double frame = 0;    // tracks 1 to 4 (track 0's frame is the instance's image_index)
    double speed = 1;    // frames a frame, tracks 1 to 4
};

// An instance's skeleton and its tracks.
struct SkeletonState {
    SkeletonId skeleton = kNoSkeleton;
    std::array<SkeletonTrack, kSkeletonTracks> tracks{};
};

// One frame of a track from 1 to 4: its frame moves on by its speed and wraps (a looping
// animation) or holds at the last frame (one that does not loop).
void advance_track(SkeletonTrack& track, const SkeletonInfo& info);

}  // namespace engine
