#include "ride/obj_03_mngr_event.hpp"

#include "engine/particles.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
namespace {
int handle(double v) { return static_cast<int>(v); }
}  // namespace

void obj_03_mngr_event::create() {
    Game& g = game();
    engine::Particles& p = g.particles();
    auto& assets = g.assets();

    part_sys = p.create_system(kToyDepth);
    // The toy plane's trail: its direction and speed are set by the plane at each emission.
    const int toy = p.create_type();
    part_type_toy = toy;
    p.type_sprite(toy, assets.sprite_by_number(179), false, 0);
    p.type_size(toy, 0.01, 0.45, 0.01, 0);
    p.type_orientation(toy, 0, 360, -5, 5);
    p.type_life(toy, 25, 35);
    p.type_alpha(toy, 0.5, 0);
    // A balloon's burst.
    const int balloon = p.create_type();
    part_type_balloon = balloon;
    p.type_sprite(balloon, assets.sprite_by_number(179), false, 0);
    p.type_size(balloon, 0.25, 0.55, -0.02, 0);
    p.type_orientation(balloon, 0, 360, -5, 5);
    p.type_life(balloon, 20, 30);
    p.type_alpha(balloon, 1, 0);
    p.type_direction(balloon, 0, 359, 0);
    p.type_speed(balloon, 5, 10, -0.002);
    p.type_gravity(balloon, 0.01, 270);

    part_sys_racket = p.create_system(kRacketDepth);
    // The sparkles under the racket.
    const int racket = p.create_type();
    part_type_racket = racket;
    p.type_sprite(racket, assets.sprite_by_number(190), false, 0);
    p.type_size(racket, 0.25, 0.95, -0.005, -0.01);
    p.type_orientation(racket, 0, 359, -7, 7);
    p.type_life(racket, 15, 50);
    p.type_alpha(racket, 0.4, 0);
    p.type_direction(racket, 240, 300, 0);
    p.type_speed(racket, 0.15, 0.85, 0);
    p.type_gravity(racket, 0, 270);
    p.type_blend(racket, engine::Blend::add);
    // The confetti of both games, at a random frame each.
    const int conf = p.create_type();
    part_type_racket_conf = conf;
    p.type_sprite(conf, assets.sprite_by_number(95), true, 0);
    p.type_size(conf, 0.75, 1.25, -0.005, 0.01);
    p.type_orientation(conf, 0, 359, -7, 7);
    p.type_life(conf, 60, 250);
    p.type_alpha(conf, 1, 1);
    p.type_direction(conf, 70, 110, 0);
    p.type_speed(conf, 3, 16, 0);
    p.type_gravity(conf, 0.17, 270);
    // The confetti emitter along the bottom edge; the games move it under the station.
    part_sysEm_conf = p.create_emitter(handle(part_sys_racket));
    p.emitter_region(handle(part_sysEm_conf), 0, 1280, 700, 720);

    // Every visit starts from the set-up values, whatever the previous one left.
    build_event_table(g.glb.GLB_event);
}

void obj_03_mngr_event::free_particles() {
    engine::Particles& p = game().particles();
    for (double* type : {&part_type_toy, &part_type_balloon, &part_type_racket, &part_type_racket_conf}) {
        p.destroy_type(handle(*type));
        *type = 0;
    }
    p.destroy_emitter(handle(part_sysEm_conf));
    part_sysEm_conf = 0;
    for (double* sys : {&part_sys, &part_sys_racket}) {
        p.clear(handle(*sys));
        p.destroy_system(handle(*sys));
        *sys = 0;
    }
}

void obj_03_mngr_event::members(engine::MemberSink& m) const {
    m("part_sys", part_sys);
    m("part_type_toy", part_type_toy);
    m("part_type_balloon", part_type_balloon);
    m("part_sys_racket", part_sys_racket);
    m("part_type_racket", part_type_racket);
    m("part_type_racket_conf", part_type_racket_conf);
    m("part_sysEm_conf", part_sysEm_conf);
}

}  // namespace pibbleton
