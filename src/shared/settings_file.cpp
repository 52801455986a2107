#include "shared/settings_file.hpp"

#include <cmath>

#include "engine/ini.hpp"
#include "engine/numbers.hpp"
#include "shared/game.hpp"

namespace pibbleton {
namespace {
constexpr const char* kSection = "settings";

double volume(double v) { return engine::round_to(engine::clamp(v, 0, 1), 2); }
}  // namespace

SettingsValues sanitise(SettingsValues v) {
    v.music = volume(v.music);
    v.sound = volume(v.sound);
    v.vibration = engine::round_even(engine::clamp(v.vibration, 0, 1));
    return v;
}

void read_or_create_settings(Game& game) {
    const std::string path = game.settings_path();
    engine::IniFile ini;
    SettingsValues v;
    switch (ini.load(path)) {
        case engine::IniFile::Status::missing:
            ini.set_real(kSection, "mv", 1);
            ini.set_real(kSection, "sv", 1);
            ini.set_real(kSection, "vb", 1);
            ini.save(path);
            break;
        case engine::IniFile::Status::ok:
            // A key that is missing, or whose value is not a number, reads as 1.
            v.music = ini.real(kSection, "mv", 1);
            v.sound = ini.real(kSection, "sv", 1);
            v.vibration = ini.real(kSection, "vb", 1);
            break;
        case engine::IniFile::Status::unreadable:
            break;
    }
    v = sanitise(v);
    game.glb.GLB_gmusicvolume = v.music;
    game.glb.GLB_gsoundvolume = v.sound;
    game.glb.GLB_gvibration = v.vibration;
}

bool save_settings(Game& game) {
    const std::string path = game.settings_path();
    engine::IniFile ini;
    // Other sections and keys a file may hold are kept as they are.
    if (ini.load(path) == engine::IniFile::Status::unreadable && engine::file_exists(path))
        return false;
    const SettingsValues v = sanitise(
        {game.glb.GLB_gmusicvolume, game.glb.GLB_gsoundvolume, game.glb.GLB_gvibration});
    ini.set_real(kSection, "mv", v.music);
    ini.set_real(kSection, "sv", v.sound);
    ini.set_real(kSection, "vb", v.vibration);
    return ini.save(path);
}

}  // namespace pibbleton
