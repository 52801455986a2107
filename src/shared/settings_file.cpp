#include "shared/settings_file.hpp"

#include <cmath>

#include "engine/ini.hpp"
#include "engine/numbers.hpp"
#include "shared/game.hpp"

namespace pibbleton {
namespace {
constexpr const char* kSection = "settings";

double volume(double v) { return engine::round_to(engine::clamp(v, 0, 1), 2); }

// The three settings globals into the file; other sections and keys it holds are kept.
bool write_settings(Game& game) {
    const std::string path = game.settings_path();
    engine::IniFile ini;
    if (ini.load(path) == engine::IniFile::Status::unreadable && engine::file_exists(path))
        return false;
    const SettingsValues v = sanitise(
        {game.glb.GLB_gmusicvolume, game.glb.GLB_gsoundvolume, game.glb.GLB_gvibration});
    ini.set_real(kSection, "mv", v.music);
    ini.set_real(kSection, "sv", v.sound);
    ini.set_real(kSection, "vb", v.vibration);
    return ini.save(path);
}
}  // namespace

SettingsValues sanitise(SettingsValues v) {
    v.music = volume(v.music);
    v.sound = volume(v.sound);
    v.vibration = engine::round_even(engine::clamp(v.vibration, 0, 1));
    return v;
}

void read_or_create_settings(Game& game) {
    using Source = Game::SettingsSource;
    Globals& glb = game.glb;
    if (game.settings_source == Source::memory) return;
    const bool first = game.settings_source == Source::unread;
    engine::IniFile ini;
    SettingsValues v;
    if (!first) v = {glb.GLB_gmusicvolume, glb.GLB_gsoundvolume, glb.GLB_gvibration};
    switch (ini.load(game.settings_path())) {
        case engine::IniFile::Status::missing:
            // Created holding the defaults at the first start, and what the session plays
            // with when it has gone missing since.
            v = sanitise(v);
            glb.GLB_gmusicvolume = v.music;
            glb.GLB_gsoundvolume = v.sound;
            glb.GLB_gvibration = v.vibration;
            save_settings(game);
            return;
        case engine::IniFile::Status::ok:
            // A key that is missing, or whose value is not a number, reads as 1.
            v.music = ini.real(kSection, "mv", 1);
            v.sound = ini.real(kSection, "sv", 1);
            v.vibration = ini.real(kSection, "vb", 1);
            game.settings_source = Source::file;
            break;
        case engine::IniFile::Status::unreadable:
            game.settings_source = Source::memory;
            break;
    }
    v = sanitise(v);
    glb.GLB_gmusicvolume = v.music;
    glb.GLB_gsoundvolume = v.sound;
    glb.GLB_gvibration = v.vibration;
}

bool save_settings(Game& game) {
    const bool saved = write_settings(game);
    game.settings_source = saved ? Game::SettingsSource::file : Game::SettingsSource::memory;
    return saved;
}

}  // namespace pibbleton
