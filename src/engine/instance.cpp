/*
 * Draws an instance, keeps its polar and component velocities in step, and runs its skeleton's
 * tracks. Each velocity setter writes one form and derives the other through a sync function, so
 * the four fields shouldn't be written singly. Skeleton calls go through track(), which turns a
 * bad track number or an absent skeleton into null.
 */
#include "engine/instance.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/numbers.hpp"

namespace engine {

void Instance::draw() {
    draw_self();
}

void Instance::draw_self() {
    // A skeleton wins over the sprite, and image_angle is not passed on for it.
    if (skeleton_.skeleton != kNoSkeleton) {
        engine_->canvas().skeleton(skeleton_.skeleton, skeleton_animation_get(0), image_index, x, y,
                                   image_xscale, image_yscale, image_blend, image_alpha);
        return;
    }
    if (sprite_index == kNoSprite) return;
    engine_->canvas().sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                                 image_angle, image_blend, image_alpha);
}

void Instance::sync_from_components() {
    speed_ = std::hypot(hspeed_, vspeed_);
    // At rest the last direction is kept, so a later set_speed() moves off along it. The speed
    // from hypot is never negative: components 3 and 4 give 5.
    if (speed_ != 0.0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Instance::sync_from_polar() {
    hspeed_ = speed_ * dcos(direction_);
    // Window y grows downwards, so direction 90 at speed 2 gives a vspeed of -2.
    vspeed_ = -speed_ * dsin(direction_);
}

void Instance::set_hspeed(double v) {
    hspeed_ = v;
    sync_from_components();
}

void Instance::set_vspeed(double v) {
    vspeed_ = v;
    sync_from_components();
}

void Instance::set_speed(double v) {
    speed_ = v;  // a negative speed runs backwards along the direction
    sync_from_polar();
}

void Instance::set_direction(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and the next line makes it 270.
    direction_ = std::fmod(degrees, 360.0);
    if (direction_ < 0) direction_ += 360.0;
    sync_from_polar();
}

}  // namespace engine

namespace engine {

void Instance::skeleton_set(std::string_view name) {
    // The whole state is reset first, as animation numbers on the tracks belong to the old
    // skeleton.
    skeleton_ = SkeletonState{};
    skeleton_.skeleton = engine_->assets().skeleton(name);
}

SkeletonTrack* Instance::track(int t) {
    if (skeleton_.skeleton == kNoSkeleton || t < 0 || t >= kSkeletonTracks) return nullptr;
    return &skeleton_.tracks[static_cast<std::size_t>(t)];
}

const SkeletonTrack* Instance::track(int t) const {
    return const_cast<Instance*>(this)->track(t);
}

const SkeletonAnimation* Instance::track_animation(int t) const {
    const SkeletonTrack* tr = track(t);
    // A negative animation number marks an empty track and must not reach the array index.
    if (!tr || tr->animation < 0) return nullptr;
    return &engine_->assets()
                .skeleton_info(skeleton_.skeleton)
                .animations[static_cast<std::size_t>(tr->animation)];
}

void Instance::skeleton_animation_set(int t, std::string_view anim) {
    SkeletonTrack* tr = track(t);
    if (!tr) return;
    *tr = SkeletonTrack{};
    Assets& assets = engine_->assets();
    tr->animation = assets.skeleton_info(skeleton_.skeleton).animation(anim);
    // The negative number stays on the track, so a name that isn't found leaves it reading as
    // empty.
    if (tr->animation < 0) assets.missing_animation(skeleton_.skeleton, anim);
}

void Instance::skeleton_animation_clear(int t) {
    if (SkeletonTrack* tr = track(t)) *tr = SkeletonTrack{};
}

std::string_view Instance::skeleton_animation_get(int t) const {
    const SkeletonAnimation* a = track_animation(t);
    return a ? std::string_view(a->name) : std::string_view();
}

double Instance::skeleton_track_frame(int t) const {
    if (t == 0) return image_index;
    const SkeletonTrack* tr = track(t);
    return tr ? tr->frame : 0;
}

double Instance::skeleton_wrap(double frame) const {
    const SkeletonAnimation* a = track_animation(0);
    return a ? wrap_frame(frame, a->length) : frame;
}

void Instance::skeleton_track_speed(int t, double speed) {
    if (SkeletonTrack* tr = track(t)) tr->speed = speed;
}

// Once a frame after end_update: track 0 takes image_speed and is wrapped into its animation;
// the other tracks run on by themselves.
void Instance::advance_skeleton() {
    // The counter advances even with track 0 empty; it just isn't wrapped then.
    image_index += image_speed;
    if (const SkeletonAnimation* a = track_animation(0))
        image_index = wrap_frame(image_index, a->length);
    const SkeletonInfo& info = engine_->assets().skeleton_info(skeleton_.skeleton);
    for (std::size_t t = 1; t < skeleton_.tracks.size(); ++t)
        advance_track(skeleton_.tracks[t], info);
}

}  // namespace engine
