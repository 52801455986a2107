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
};

void register_objects(Game& game);
void add_rooms(Game& game);
std::unique_ptr<Game> make_game(engine::Engine::Backends backends, const GameConfig& config);

}  // namespace pibbleton
