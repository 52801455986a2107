#pragma once
// An instance of an object type: built-in state that the engine moves and draws, and the
// handlers of the frame phases that the object's own class overrides.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets.hpp"
#include "engine/instance_pool.hpp"
#include "engine/object_type.hpp"
#include "engine/platform.hpp"
#include "engine/render.hpp"

namespace engine {

class Engine;

// Instance ids are unique for the whole run, never 0 and never reused; they stay exact when
// kept in a real, as the game's members keep them.
using InstanceId = double;
inline constexpr InstanceId kNoInstance = 0;

// Receives an object's own members by name, for the state dump and the debug overlay.
class MemberSink {
public:
    virtual ~MemberSink() = default;
    virtual void member(std::string_view name, double value) = 0;
    virtual void member(std::string_view name, std::string_view value) = 0;
    void operator()(std::string_view name, double value) { member(name, value); }
    void operator()(std::string_view name, std::string_view value) { member(name, value); }
    void operator()(std::string_view name, const std::string& value) {
        member(name, std::string_view(value));
    }
    void operator()(std::string_view name, const char* value) {
        member(name, std::string_view(value));
    }
};

// The phases whose handlers run in instance order, and in which an instance may take a rank.
enum class UpdatePhase { begin_update, update, end_update };

class Instance {
public:
    virtual ~Instance() = default;

    // The object's plain name, as the registry, the dump and the debug overlay know it.
    virtual std::string_view object_name() const = 0;
    // The object's type for queries; worked out from the name unless the class knows it.
    virtual ObjectType object_type() const { return object_type_of(object_name()); }

    // Handlers of the frame, in the order the frame runs them.
    virtual void create() {}
    virtual void begin_update() {}
    virtual void update() {}
    virtual void end_update() {}
    virtual void draw_begin() {}
    virtual void draw();  // without a handler of its own an object draws its sprite
    virtual void draw_end() {}
    virtual void overlay_end() {}
    virtual void room_end() {}
    virtual void async_ad(const AdReport&) {}

    // The object's own members, in one place for the dump and the debug overlay.
    virtual void members(MemberSink&) const {}

    InstanceId id() const { return id_; }
    bool active() const { return active_; }
    bool alive() const { return !destroyed_; }
    Engine& engine() const { return *engine_; }

    // Within an update phase the instances run by rank, a lower rank first, and those of one
    // rank in instance order. Every instance starts at rank 0; one that must see this frame's
    // values of others in the same phase, whatever their instance order (the sound director
    // after the passengers), takes a later rank.
    void set_rank(UpdatePhase phase, int rank) { rank_[static_cast<int>(phase)] = rank; }
    int rank(UpdatePhase phase) const { return rank_[static_cast<int>(phase)]; }

    // Draws the instance's skeleton, or else its sprite, at its position with its image state.
    void draw_self();

    // Skeletal animation (engine/skeleton.hpp). A skeleton chosen by name replaces the sprite
    // in the drawing and empties all five tracks. Track 0's frame is image_index; tracks 1 to
    // 4 run by themselves. A track outside 0..4 is ignored and reads as empty.
    void skeleton_set(std::string_view name);
    SkeletonId skeleton_index() const { return skeleton_.skeleton; }
    // Clears the track, then puts the animation on it from its frame 0 (track 0 keeps
    // image_index, which the code sets). An animation the skeleton lacks leaves the track empty
    // and is remembered among the assets' missing names.
    void skeleton_animation_set(int track, std::string_view anim);
    void skeleton_animation_clear(int track);
    // The name of the animation on a track, "" for an empty track.
    std::string_view skeleton_animation_get(int track) const;
    // A track's frame (track 0: image_index) and its speed in frames a frame (tracks 1 to 4;
    // 1 whenever the track is set).
    double skeleton_track_frame(int track) const;
    // Track 0's frame as it is drawn: image_index taken into the current animation, as the
    // engine wraps it at the frame's end. Code that tests the frame a counter has reached reads
    // this, so that a counter just past the end of a loop already counts as its start.
    double skeleton_frame() const { return skeleton_wrap(image_index); }
    // Any frame taken into track 0's current animation (unchanged while the track is empty).
    double skeleton_wrap(double frame) const;
    void skeleton_track_speed(int track, double speed);
    const SkeletonState& skeleton_state() const { return skeleton_; }

    // Motion: speed and direction are kept in step with the horizontal and vertical speed.
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    void set_hspeed(double v);
    void set_vspeed(double v);
    void set_speed(double v);
    void set_direction(double degrees);
    // Gravity is added to the velocity once a frame, before the velocity moves the position.
    double gravity = 0;
    double gravity_direction = 270;

    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;
    double depth = 0;
    bool visible = true;
    SpriteId sprite_index = kNoSprite;
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    Color image_blend = kWhite;

private:
    friend class Engine;
    friend class InstancePool;
    void sync_from_components();
    void sync_from_polar();
    void advance_skeleton();
    SkeletonTrack* track(int t);
    const SkeletonTrack* track(int t) const;
    const SkeletonAnimation* track_animation(int t) const;

    InstanceId id_ = kNoInstance;
    Engine* engine_ = nullptr;
    std::uint64_t order_ = 0;  // instance order: placement, then creation
    ObjectType type_ = 0;
    std::size_t storage_size_ = 0;  // the size of the block it lives in
    bool active_ = true;
    bool destroyed_ = false;
    int rank_[3] = {0, 0, 0};  // by UpdatePhase
    double hspeed_ = 0, vspeed_ = 0, speed_ = 0, direction_ = 0;
    SkeletonState skeleton_;
};

template <class T>
T* InstancePool::make() {
    static_assert(alignof(T) <= kGrain, "an instance's block is aligned for any plain type");
    void* block = take(sizeof(T));
    T* obj = nullptr;
    try {
        obj = new (block) T();
    } catch (...) {
        give(block, sizeof(T));
        throw;
    }
    static_cast<Instance*>(obj)->storage_size_ = sizeof(T);
    return obj;
}

// The base of every object class: gives the class its registry name and its type for queries.
//   class obj_splash : public Object<obj_splash> { static constexpr std::string_view kName = "...";
//   };
template <class Derived, class Base = Instance>
class Object : public Base {
public:
    std::string_view object_name() const override { return Derived::kName; }
    ObjectType object_type() const override { return engine::object_type<Derived>(); }
};

}  // namespace engine
