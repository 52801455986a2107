#pragma once
// Makes the game: registers every object type and lays out the rooms in their order.
#include <memory>
#include <string>

#include "shared/game.hpp"

namespace pibbleton {

struct GameConfig {
    std::string data_dir;
    std::string assets_dir;
    bool seeded = true;
    std::uint64_t seed = 1;
    bool debug_overlay = false;  // --debug-overlay: the train room's debug overlay
};

void register_objects(Game& game);
void add_rooms(Game& game, bool debug_overlay = false);
std::unique_ptr<Game> make_game(engine::Engine::Backends backends, const GameConfig& config);

}  // namespace pibbleton
