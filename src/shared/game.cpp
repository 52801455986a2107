/*
 * Constructs the game on top of the engine and writes its globals and both tables to JSON, for
 * which the engine calls back through an override.
 */
#include "shared/game.hpp"

namespace pibbleton {

Game::Game(engine::Engine::Backends backends, std::string data_dir)
    : engine::Engine(std::move(backends)), data_dir_(std::move(data_dir)) {}

// Adds keys to an object the caller has already opened: globals, GLB_event and GLB_sounds become
// siblings. Each table's dump follows its key directly, because it supplies that key's value.
void Game::dump_game(engine::JsonWriter& w) {
    w.key("globals").begin_object();
    w.key("GLB_apg_position").begin_array();
    for (double v : glb.GLB_apg_position) w.value(v);
    w.end_array();
    w.field("GLB_startgame", glb.GLB_startgame);
    w.field("GLB_banner_w", glb.GLB_banner_w);
    w.field("GLB_banner_h", glb.GLB_banner_h);
    w.field("GLB_banner_click", glb.GLB_banner_click);
    w.field("GLB_banner_id", std::string_view(glb.GLB_banner_id));
    w.field("GLB_gmusicvolume", glb.GLB_gmusicvolume);
    w.field("GLB_gsoundvolume", glb.GLB_gsoundvolume);
    w.field("GLB_gvibration", glb.GLB_gvibration);
    w.field("GLB_gamepause", glb.GLB_gamepause);
    w.end_object();
    w.key("GLB_event");
    glb.GLB_event.dump(w);
    w.key("GLB_sounds");
    glb.GLB_sounds.dump(w);
}

}  // namespace pibbleton
