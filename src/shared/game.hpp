#pragma once
// The running game: the engine with the game's globals, its settings file and the rooms.
#include <string>

#include "engine/engine.hpp"
#include "shared/globals.hpp"
#include "shared/tap_arbiter.hpp"

namespace pibbleton {

class Game : public engine::Engine {
public:
    Game(engine::Engine::Backends backends, std::string data_dir);

    Globals glb;

    const std::string& data_dir() const { return data_dir_; }
    std::string settings_path() const { return data_dir_ + "/settings.ini"; }
    // Where the settings globals stand against the file: not read yet, as the file holds them,
    // or held in memory for the rest of the session because the file could not be read or
    // written (a child's volume must not jump back at the next room).
    enum class SettingsSource { unread, file, memory };
    SettingsSource settings_source = SettingsSource::unread;

    // The train room and any room after the menu in the room order (the banner shows there and
    // the pause overlay offers its credits and settings buttons there).
    bool in_room_after_menu() const { return room() > room_index("room_menu"); }

    // The arbiter of the current room's global_settings, set by its create.
    TapArbiter* arbiter() const { return arbiter_; }
    void set_arbiter(TapArbiter* a) { arbiter_ = a; }

protected:
    void dump_game(engine::JsonWriter& w) override;
    void room_left() override { arbiter_ = nullptr; }

private:
    std::string data_dir_;
    TapArbiter* arbiter_ = nullptr;
};

// The base of every object of the game: its plain name and the running game.
template <class Derived>
class GameObject : public engine::Object<Derived> {
public:
    Game& game() const { return static_cast<Game&>(this->engine()); }
};

}  // namespace pibbleton
