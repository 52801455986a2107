#pragma once
// Particle systems: many small, short-lived sprites (smoke, sparks, stars) that the engine
// moves once a frame and draws at each system's depth among the instances.
//
// Game objects create systems, types and emitters through Engine::particles() and keep their
// ids. Ids are never 0 and never reused, and the three kinds share one counter, so an id of
// something destroyed, or of the wrong kind, matches nothing: every call with it does nothing
// and every query answers "none". An object may therefore tidy up in any order.
//
// A particle takes its type's settings when it is born and keeps them: setting a type again
// (as an object does before each emission, aiming its puffs) shapes only later particles.
// Destroying a type removes its living particles with it.
#include <memory>
#include <span>
#include <vector>

#include "engine/assets.hpp"
#include "engine/render.hpp"

namespace engine {

class Engine;

using ParticleSystemId = int;
using ParticleTypeId = int;
using ParticleEmitterId = int;
inline constexpr int kNoParticles = 0;  // the id of nothing

// The most particles one system holds; its storage is this size from its creation on, so a
// steady frame allocates nothing. Particles beyond it are not born.
inline constexpr int kParticleCapacity = 4096;

// How a type's particles are born and how they change each frame. Ranges are drawn uniformly
// at birth; "incr" is added every frame; a wiggle adds a random amount in [-|w|, |w|] every
// frame. Angles are degrees, counterclockwise, y down (270 points down).
struct ParticleType {
    SpriteId sprite = kNoSprite;  // none: the particle lives but draws nothing
    bool random_frame = false;    // a random frame per particle, else `frame`; never animated
    int frame = 0;
    double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
    double xscale = 1, yscale = 1;  // multiplied by the size when drawn
    // The drawn angle, absolute (it does not follow the motion).
    double orientation_min = 0, orientation_max = 0, orientation_incr = 0, orientation_wiggle = 0;
    int life_min = 100, life_max = 100;  // frames, both included
    double alpha_start = 1, alpha_end = 1;  // linear from birth to death
    Color color = kWhite;
    double direction_min = 0, direction_max = 0, direction_incr = 0;
    double speed_min = 0, speed_max = 0, speed_incr = 0;  // a slowing particle stops at 0
    double gravity = 0, gravity_direction = 270;          // added to the velocity every frame
    Blend blend = Blend::normal;
};

// One living particle, as tests and the debug overlay read it (through Particles::particles,
// which brings its speed and direction up to date).
//
// A particle moves by its velocity (hspeed, vspeed). Its speed and direction are worked out
// from the velocity only when something needs them: a particle that neither speeds up nor turns
// keeps its velocity as it is, and gravity just adds to it, so a frame does no trigonometry
// unless the particle's direction turns.
struct Particle {
    ParticleTypeId type = kNoParticles;
    int age = 0, life = 1;
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double x = 0, y = 0;
    double speed = 0, direction = 0;  // speed is never below 0
    double hspeed = 0, vspeed = 0;    // the velocity that moved it in its last frame
    // Its direction as a unit vector (y down); kept while it comes to rest.
    double heading_x = 1, heading_y = 0;
    // What changes its velocity each frame, from its type at birth (the Motion bits).
    unsigned char motion = 0;
    // Speed and heading are behind the velocity (gravity has changed it since).
    bool speed_stale = false;
    // Direction is behind the heading.
    bool direction_stale = false;
    double size = 1, orientation = 0, alpha = 1;
    // Kept from the type at birth.
    double speed_incr = 0, direction_incr = 0, gravity_x = 0, gravity_y = 0;
    double size_incr = 0, size_wiggle = 0, orientation_incr = 0, orientation_wiggle = 0;
    double alpha_start = 1, alpha_end = 1, xscale = 1, yscale = 1;
    Color color = kWhite;
    Blend blend = Blend::normal;

    enum Motion : unsigned char { turns = 1, accelerates = 2, falls = 4 };
};

class ParticleSystem;

class Particles {
public:
    explicit Particles(Engine& engine);
    ~Particles();
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;

    // --- Systems: drawn at their depth, like an instance of that depth -----------------------
    // Capacity is the most particles it holds, at most kParticleCapacity.
    ParticleSystemId create_system(double depth, int capacity = kParticleCapacity);
    // Its particles and emitters go with it.
    void destroy_system(ParticleSystemId s);
    bool system_exists(ParticleSystemId s) const;
    void set_depth(ParticleSystemId s, double depth);
    double depth(ParticleSystemId s) const;  // 0 for none
    void clear(ParticleSystemId s);          // removes its particles, keeps its emitters
    int count(ParticleSystemId s) const;     // its living particles; 0 for none
    int total_count() const;                 // living particles of every system
    int system_count() const { return static_cast<int>(systems_.size()); }
    // The living particles of a system, oldest first (the order they are drawn in).
    std::span<const Particle> particles(ParticleSystemId s) const;

    // --- Types --------------------------------------------------------------------------------
    ParticleTypeId create_type();
    void destroy_type(ParticleTypeId t);  // its living particles go too
    const ParticleType* type(ParticleTypeId t) const;  // nullptr for none
    void type_sprite(ParticleTypeId t, SpriteId sprite, bool random_frame, int frame = 0);
    void type_size(ParticleTypeId t, double min, double max, double incr, double wiggle);
    void type_scale(ParticleTypeId t, double xscale, double yscale);
    void type_orientation(ParticleTypeId t, double min, double max, double incr, double wiggle);
    void type_life(ParticleTypeId t, int min, int max);  // at least 1 frame
    void type_alpha(ParticleTypeId t, double start, double end);
    void type_color(ParticleTypeId t, Color color);
    void type_direction(ParticleTypeId t, double min, double max, double incr);
    void type_speed(ParticleTypeId t, double min, double max, double incr);
    void type_gravity(ParticleTypeId t, double amount, double direction);
    void type_blend(ParticleTypeId t, Blend blend);

    // --- Births -------------------------------------------------------------------------------
    // n particles of a type at a point.
    void create_particles(ParticleSystemId s, double x, double y, ParticleTypeId t, int n = 1);
    // An emitter of a system: a rectangle that particles are spread evenly over.
    ParticleEmitterId create_emitter(ParticleSystemId s);
    // The rectangle from x1 to x2 and from y1 to y2 (either order).
    void emitter_region(ParticleEmitterId e, double x1, double x2, double y1, double y2);
    // n particles of a type, each at a uniform random point of the emitter's rectangle.
    void burst(ParticleEmitterId e, ParticleTypeId t, int n);
    void destroy_emitter(ParticleEmitterId e);
    bool emitter_exists(ParticleEmitterId e) const;

    // --- The frame: the engine calls this once a frame, after end_update ------------------------
    void advance();

private:
    struct TypeEntry {
        ParticleTypeId id;
        ParticleType settings;
    };
    struct Emitter {
        ParticleEmitterId id;
        ParticleSystemId system;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    ParticleSystem* find_system(ParticleSystemId s) const;
    ParticleType* find_type(ParticleTypeId t);
    Emitter* find_emitter(ParticleEmitterId e);
    // Adds one particle of a type at a point, unless the system is full.
    void birth(ParticleSystem& sys, ParticleTypeId t, const ParticleType& pt, double x, double y);

    Engine& engine_;
    int next_id_ = 1;
    std::vector<std::unique_ptr<ParticleSystem>> systems_;
    std::vector<TypeEntry> types_;
    std::vector<Emitter> emitters_;
};

}  // namespace engine
