/*
 * Keeps particle systems, types and emitters, and moves and draws the particles. A birth copies
 * its type's settings into the particle, so advance() and drawing work from the particle alone.
 * Velocity is what moves a particle; speed and direction are worked out from it late, when a stale
 * flag is set and something needs them. Systems, types and emitters take their ids from one shared
 * counter, and a call with an id that is not found changes nothing. The engine holds plain
 * pointers to the systems for drawing, so a system is unregistered before it is freed.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/numbers.hpp"

namespace engine {

namespace {
// An angle taken into [0, 360).
double wrap_degrees(double d) {
    // fmod keeps the sign of its input: 450 becomes 90, while -90 stays -90 and needs the turn
    // added below to become 270.
    d = std::fmod(d, 360.0);
    if (flt(d, 0)) d += 360.0;
    return d;
}

// Speed and heading from the velocity; a particle at rest keeps the heading it had.
void settle_speed(Particle& p) {
    // A velocity of (3, 4) gives speed 5 and heading (0.6, 0.8). Below the tolerance there is no
    // division, and the old heading stays for a later acceleration to use.
    const double s = std::sqrt(p.hspeed * p.hspeed + p.vspeed * p.vspeed);
    p.speed = s;
    if (fgt(s, 0)) {
        p.heading_x = p.hspeed / s;
        p.heading_y = p.vspeed / s;
        p.direction_stale = true;
    }
    p.speed_stale = false;
}

// The heading is a unit vector with y down, and point_direction turns y round: heading (0, -1)
// gives 90 degrees.
void settle_direction(Particle& p) {
    p.direction = point_direction(0, 0, p.heading_x, p.heading_y);
    p.direction_stale = false;
}

// Speed goes first, because settling it can replace the heading and so mark the direction stale.
void settle(Particle& p) {
    if (p.speed_stale) settle_speed(p);
    if (p.direction_stale) settle_direction(p);
}
}  // namespace

// A system's particles and its depth. It is drawn by the engine among the instances, so it
// lives at a fixed address (owned through a unique_ptr) for as long as it is registered.
class ParticleSystem final : public DepthDrawable {
public:
    ParticleSystem(ParticleSystemId id, double depth, int capacity, Canvas& canvas)
        : id_(id), depth_(depth), capacity_(capacity), canvas_(canvas) {
        // All the room is taken at once. Since birth() refuses a full system, push_back does not
        // have to move the particles.
        particles_.reserve(static_cast<std::size_t>(capacity));
    }

    ParticleSystemId id() const { return id_; }
    void set_depth(double d) { depth_ = d; }
    bool full() const { return static_cast<int>(particles_.size()) >= capacity_; }
    std::vector<Particle>& particles() { return particles_; }
    const std::vector<Particle>& particles() const { return particles_; }

    double draw_depth() const override { return depth_; }

    // Oldest first, so newer particles are drawn over older ones. Each particle is drawn with
    // its own blend; the canvas is left on normal blending for whatever draws next.
    void draw_at_depth() override {
        // An empty system leaves the canvas's blend as it found it, unlike one with particles.
        if (particles_.empty()) return;
        if (!canvas_.drawing()) {
            canvas_.set_blend(Blend::normal);  // as a drawn system leaves it
            return;
        }
        for (const Particle& p : particles_) {
            // The blend is set only where it differs from the canvas's current one, so a run of
            // particles with the same blend sets it once at most.
            if (canvas_.blend() != p.blend) canvas_.set_blend(p.blend);
            canvas_.sprite_ext(p.sprite, p.frame, p.x, p.y, p.size * p.xscale, p.size * p.yscale,
                               p.orientation, p.color, p.alpha);
        }
        canvas_.set_blend(Blend::normal);
    }

private:
    ParticleSystemId id_;
    double depth_;
    int capacity_;
    Canvas& canvas_;
    std::vector<Particle> particles_;
};

Particles::Particles(Engine& engine) : engine_(engine) {}

Particles::~Particles() {
    // The destructor still calls the engine, so the engine must outlive this object. The systems
    // themselves are freed after this body, once they are unregistered.
    for (auto& s : systems_) engine_.remove_depth_drawable(s.get());
}

// --- Systems ------------------------------------------------------------------------------------

ParticleSystem* Particles::find_system(ParticleSystemId s) const {
    // Const, yet it gives a changeable system: the unique_ptr does not pass its constness on.
    // particles() relies on this to settle values.
    for (const auto& sys : systems_)
        if (sys->id() == s) return sys.get();
    return nullptr;
}

ParticleSystemId Particles::create_system(double depth, int capacity) {
    // A negative capacity becomes 0, which makes a valid system that stays empty. The clamp also
    // keeps the cast to an unsigned size in the constructor in range.
    capacity = std::clamp(capacity, 0, kParticleCapacity);
    const ParticleSystemId id = next_id_++;
    systems_.push_back(std::make_unique<ParticleSystem>(id, depth, capacity, engine_.canvas()));
    engine_.add_depth_drawable(systems_.back().get());
    return id;
}

void Particles::destroy_system(ParticleSystemId s) {
    ParticleSystem* sys = find_system(s);
    if (!sys) return;
    // The system's emitters go with it. The pointer stays good until the last line, which frees
    // the system after the engine has let go of it.
    std::erase_if(emitters_, [s](const Emitter& e) { return e.system == s; });
    engine_.remove_depth_drawable(sys);
    std::erase_if(systems_, [sys](const auto& p) { return p.get() == sys; });
}

bool Particles::system_exists(ParticleSystemId s) const { return find_system(s) != nullptr; }

void Particles::set_depth(ParticleSystemId s, double depth) {
    if (ParticleSystem* sys = find_system(s)) sys->set_depth(depth);
}

double Particles::depth(ParticleSystemId s) const {
    const ParticleSystem* sys = find_system(s);
    // An unknown system reads as depth 0, the same as a real one at depth 0; system_exists() tells
    // them apart.
    return sys ? sys->draw_depth() : 0;
}

void Particles::clear(ParticleSystemId s) {
    if (ParticleSystem* sys = find_system(s)) sys->particles().clear();
}

int Particles::count(ParticleSystemId s) const {
    const ParticleSystem* sys = find_system(s);
    return sys ? static_cast<int>(sys->particles().size()) : 0;
}

int Particles::total_count() const {
    int n = 0;
    for (const auto& sys : systems_) n += static_cast<int>(sys->particles().size());
    return n;
}

std::span<const Particle> Particles::particles(ParticleSystemId s) const {
    ParticleSystem* sys = find_system(s);
    if (!sys) return {};
    // Gravity leaves speed and direction behind the velocity, so they are brought up to date
    // before a caller sees them. The span looks straight into the system's storage: advance()
    // rewrites it in place, and destroying the system ends it.
    for (Particle& p : sys->particles()) settle(p);  // speed and direction as they are now
    return std::span<const Particle>(sys->particles());
}

// --- Types --------------------------------------------------------------------------------------

ParticleType* Particles::find_type(ParticleTypeId t) {
    // The pointer goes into the type table itself, so it is for use at once; destroying a type can
    // move the entries behind it.
    for (auto& e : types_)
        if (e.id == t) return &e.settings;
    return nullptr;
}

ParticleTypeId Particles::create_type() {
    const ParticleTypeId id = next_id_++;
    types_.push_back({id, ParticleType{}});
    return id;
}

void Particles::destroy_type(ParticleTypeId t) {
    if (!find_type(t)) return;
    // Living particles of the type vanish from all the systems at once, and the others keep their
    // birth order.
    for (auto& sys : systems_)
        std::erase_if(sys->particles(), [t](const Particle& p) { return p.type == t; });
    std::erase_if(types_, [t](const TypeEntry& e) { return e.id == t; });
}

const ParticleType* Particles::type(ParticleTypeId t) const {
    for (const auto& e : types_)
        if (e.id == t) return &e.settings;
    return nullptr;
}

// As with the other type setters, a change reaches later births only, since living particles carry
// their own copies. The frame given here is used when random_frame is off or there is no sprite.
void Particles::type_sprite(ParticleTypeId t, SpriteId sprite, bool random_frame, int frame) {
    if (ParticleType* p = find_type(t)) {
        p->sprite = sprite;
        p->random_frame = random_frame;
        p->frame = frame;
    }
}

void Particles::type_size(ParticleTypeId t, double min, double max, double incr, double wiggle) {
    if (ParticleType* p = find_type(t)) {
        p->size_min = min;
        p->size_max = max;
        p->size_incr = incr;
        // The sign has no meaning, because advance() draws from -wiggle to +wiggle; the range
        // needs its lower end first.
        p->size_wiggle = std::abs(wiggle);
    }
}

void Particles::type_scale(ParticleTypeId t, double xscale, double yscale) {
    if (ParticleType* p = find_type(t)) {
        p->xscale = xscale;
        p->yscale = yscale;
    }
}

void Particles::type_orientation(ParticleTypeId t, double min, double max, double incr,
                                 double wiggle) {
    if (ParticleType* p = find_type(t)) {
        p->orientation_min = min;
        p->orientation_max = max;
        p->orientation_incr = incr;
        p->orientation_wiggle = std::abs(wiggle);
    }
}

void Particles::type_life(ParticleTypeId t, int min, int max) {
    if (ParticleType* p = find_type(t)) {
        // Swapped first, then raised to 1, so the range stays in order: (5, -3) becomes -3 to 5
        // and then 1 to 5.
        if (min > max) std::swap(min, max);
        p->life_min = std::max(1, min);
        p->life_max = std::max(1, max);
    }
}

void Particles::type_alpha(ParticleTypeId t, double start, double end) {
    if (ParticleType* p = find_type(t)) {
        p->alpha_start = start;
        p->alpha_end = end;
    }
}

void Particles::type_color(ParticleTypeId t, Color color) {
    if (ParticleType* p = find_type(t)) p->color = color;
}

void Particles::type_direction(ParticleTypeId t, double min, double max, double incr) {
    if (ParticleType* p = find_type(t)) {
        p->direction_min = min;
        p->direction_max = max;
        p->direction_incr = incr;
    }
}

void Particles::type_speed(ParticleTypeId t, double min, double max, double incr) {
    if (ParticleType* p = find_type(t)) {
        p->speed_min = min;
        p->speed_max = max;
        p->speed_incr = incr;
    }
}

void Particles::type_gravity(ParticleTypeId t, double amount, double direction) {
    if (ParticleType* p = find_type(t)) {
        p->gravity = amount;
        p->gravity_direction = direction;
    }
}

void Particles::type_blend(ParticleTypeId t, Blend blend) {
    if (ParticleType* p = find_type(t)) p->blend = blend;
}

// --- Births -------------------------------------------------------------------------------------

// The random draws of a birth, in this order: life, frame, size, orientation, direction, speed.
void Particles::birth(ParticleSystem& sys, ParticleTypeId t, const ParticleType& pt, double x,
                      double y) {
    // Returning before the first draw means that a dropped birth leaves the random sequence
    // untouched.
    if (sys.full()) return;  // dropped: storage never grows past its capacity
    Random& rng = engine_.random();
    Particle p;
    p.type = t;
    p.life = rng.irandom_range(pt.life_min, pt.life_max);
    p.sprite = pt.sprite;
    // Without a sprite there is no frame count to look up. A sprite of 4 frames draws from 0 to 3;
    // a fixed frame makes no draw, so switching this setting shifts the draws that follow.
    if (pt.random_frame && pt.sprite != kNoSprite)
        p.frame = rng.irandom_range(0, engine_.assets().sprite_info(pt.sprite).frames - 1);
    else
        p.frame = pt.frame;
    p.x = x;
    p.y = y;
    p.size = rng.random_range(pt.size_min, pt.size_max);
    p.orientation = rng.random_range(pt.orientation_min, pt.orientation_max);
    p.direction = wrap_degrees(rng.random_range(pt.direction_min, pt.direction_max));
    p.speed = rng.random_range(pt.speed_min, pt.speed_max);
    // Speed -2 at direction 30 becomes speed 2 at direction 210. advance() counts on this, since
    // it treats a speed below 0 as 0.
    if (flt(p.speed, 0)) {
        // A negative speed runs backwards: the same motion with the direction turned round.
        p.speed = -p.speed;
        p.direction = wrap_degrees(p.direction + 180.0);
    }
    p.heading_x = dcos(p.direction);
    // Directions run counterclockwise but y grows downward, hence the minus: direction 90 has a
    // heading_y of -1, which is up the screen.
    p.heading_y = -dsin(p.direction);
    p.hspeed = p.speed * p.heading_x;
    p.vspeed = p.speed * p.heading_y;
    p.alpha = pt.alpha_start;
    p.speed_incr = pt.speed_incr;
    p.direction_incr = pt.direction_incr;
    // Gravity is turned into a vector once, so a step just adds it. An amount of 0.5 at direction
    // 270 gives a gravity_y of +0.5, which is downward.
    p.gravity_x = pt.gravity * dcos(pt.gravity_direction);
    p.gravity_y = -pt.gravity * dsin(pt.gravity_direction);
    // Exactly none of a change leaves the velocity alone; any other amount changes it.
    p.motion = static_cast<unsigned char>((pt.direction_incr != 0 ? Particle::turns : 0) |
                                          (pt.speed_incr != 0 ? Particle::accelerates : 0) |
                                          (pt.gravity != 0 ? Particle::falls : 0));
    p.size_incr = pt.size_incr;
    p.size_wiggle = pt.size_wiggle;
    p.orientation_incr = pt.orientation_incr;
    p.orientation_wiggle = pt.orientation_wiggle;
    p.alpha_start = pt.alpha_start;
    p.alpha_end = pt.alpha_end;
    p.xscale = pt.xscale;
    p.yscale = pt.yscale;
    p.color = pt.color;
    p.blend = pt.blend;
    sys.particles().push_back(p);
}

void Particles::create_particles(ParticleSystemId s, double x, double y, ParticleTypeId t, int n) {
    ParticleSystem* sys = find_system(s);
    const ParticleType* pt = find_type(t);
    if (!sys || !pt) return;
    // A count of 0 or less makes nothing, and the loop ends as soon as the system is full.
    for (int i = 0; i < n && !sys->full(); ++i) birth(*sys, t, *pt, x, y);
}

Particles::Emitter* Particles::find_emitter(ParticleEmitterId e) {
    for (auto& em : emitters_)
        if (em.id == e) return &em;
    return nullptr;
}

ParticleEmitterId Particles::create_emitter(ParticleSystemId s) {
    // An emitter belongs to one system from the start, so none is made for a system that does not
    // exist.
    if (!find_system(s)) return kNoParticles;
    const ParticleEmitterId id = next_id_++;
    emitters_.push_back({id, s});
    return id;
}

// The arguments come as both x values and then both y values, not as two corner points.
void Particles::emitter_region(ParticleEmitterId e, double x1, double x2, double y1, double y2) {
    if (Emitter* em = find_emitter(e)) {
        em->x1 = x1;
        em->x2 = x2;
        em->y1 = y1;
        em->y2 = y2;
    }
}

// Each particle's point is drawn (x, then y) just before its own birth draws.
void Particles::burst(ParticleEmitterId e, ParticleTypeId t, int n) {
    const Emitter* em = find_emitter(e);
    if (!em) return;
    ParticleSystem* sys = find_system(em->system);
    const ParticleType* pt = find_type(t);
    if (!sys || !pt) return;
    Random& rng = engine_.random();
    // The check for a full system has to be here as well as in birth(): the two position draws
    // come before that call and would be spent on a particle that is then dropped.
    for (int i = 0; i < n && !sys->full(); ++i) {
        const double x = rng.random_range(em->x1, em->x2);
        const double y = rng.random_range(em->y1, em->y2);
        birth(*sys, t, *pt, x, y);
    }
}

void Particles::destroy_emitter(ParticleEmitterId e) {
    // Particles already born from the emitter live on; they keep no link to it.
    std::erase_if(emitters_, [e](const Emitter& em) { return em.id == e; });
}

bool Particles::emitter_exists(ParticleEmitterId e) const {
    return std::any_of(emitters_.begin(), emitters_.end(),
                       [e](const Emitter& em) { return em.id == e; });
}

// --- The frame ----------------------------------------------------------------------------------

// Per particle: it ages and dies when its age reaches its life; then its speed and direction
// change (those that change), gravity joins its velocity, the velocity moves it, its size and orientation change
// (each with its wiggle) and its alpha follows its age. Dead particles are squeezed out in
// place, keeping the others in birth order.
void Particles::advance() {
    Random& rng = engine_.random();
    // A wiggle within 0.001 of zero makes no draw, so a particle without wiggle does not move the
    // random sequence on.
    auto wiggle = [&rng](double w) { return fne(w, 0) ? rng.random_range(-w, w) : 0.0; };
    for (auto& sys : systems_) {
        std::vector<Particle>& ps = sys->particles();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            Particle& p = ps[i];
            // A dead particle is skipped without counting it in kept, so a later survivor takes
            // its place.
            if (++p.age >= p.life) continue;
            if (p.motion & (Particle::turns | Particle::accelerates)) {
                // Gravity in an earlier step may have changed the velocity since speed was last
                // worked out. Both changes below build on the speed and heading, so these must
                // match the velocity first.
                if (p.speed_stale) settle_speed(p);
                if (p.motion & Particle::accelerates) {
                    p.speed += p.speed_incr;
                    // Slowing down ends in a stop and does not turn into backward motion: speed 1
                    // with a change of -0.4 goes 0.6, 0.2, 0. The heading is kept.
                    if (fle(p.speed, 0)) p.speed = 0;
                }
                if (p.motion & Particle::turns) {
                    // Needed before the turn is added, since settle_speed may just have replaced
                    // the heading. A particle that only accelerates uses the heading as it is and
                    // leaves its direction stale.
                    if (p.direction_stale) settle_direction(p);
                    p.direction = wrap_degrees(p.direction + p.direction_incr);
                    p.heading_x = dcos(p.direction);
                    p.heading_y = -dsin(p.direction);
                }
                // The velocity is rebuilt from speed and heading, with this step's gravity on top.
                // Speed 3 along (1, 0) with gravity (0, 4) gives (3, 4), which the next step
                // settles to speed 5.
                p.hspeed = p.speed * p.heading_x + p.gravity_x;
                p.vspeed = p.speed * p.heading_y + p.gravity_y;
                if (p.motion & Particle::falls) p.speed_stale = true;
            } else if (p.motion & Particle::falls) {
                // With gravity alone the velocity just grows, with no square root or angle to work
                // out. The stale flag leaves that work to particles(), if it is called.
                p.hspeed += p.gravity_x;
                p.vspeed += p.gravity_y;
                p.speed_stale = true;
            }
            p.x += p.hspeed;
            p.y += p.vspeed;
            p.size += p.size_incr + wiggle(p.size_wiggle);
            // A particle that has shrunk to nothing stays in the system until its life is over,
            // and a positive change can make it grow again.
            if (fle(p.size, 0)) p.size = 0;
            p.orientation += p.orientation_incr + wiggle(p.orientation_wiggle);
            // The difference is multiplied by the age before the division, so the sum is done in
            // reals. From 1 to 0 over a life of 4, age 3 gives 0.25; the end value itself is not
            // reached, because the particle is removed at age 4.
            p.alpha = p.alpha_start + (p.alpha_end - p.alpha_start) * p.age / p.life;
            // With A, B, C where B dies, C is copied from place 2 to place 1 and the resize below
            // leaves two. Until the first death both places are the same and nothing is copied.
            if (kept != i) ps[kept] = p;
            ++kept;
        }
        // This can only shrink the list, and a vector keeps its reserved room when it shrinks, so
        // later births still fit.
        ps.resize(kept);
    }
}

}  // namespace engine
