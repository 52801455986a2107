#pragma once
// The settings file "settings.ini": section "settings", keys "mv" (music volume), "sv" (sound
// volume) and "vb" (vibration), each 1 by default.
#include <string>

namespace pibbleton {

class Game;

struct SettingsValues {
    double music = 1, sound = 1, vibration = 1;
};

// Volumes are kept from 0 to 1 with two decimals and vibration at 0 or 1, whatever a file holds:
// a hand-edited "sv" of 50 must not play a children's game fifty times louder.
SettingsValues sanitise(SettingsValues v);

// Reads the file into the settings globals; a missing file is created holding 1, 1, 1. A file
// that cannot be read (garbage, a folder, no permission) gives the defaults for what it lacks.
// Once the file could not be read or written, the globals stay as they are for the session
// (a missing file is then created holding them).
void read_or_create_settings(Game& game);
// Writes the three settings globals, creating the file when it has gone missing. False when the
// file could not be written (it then stays as it was, and the globals are held in memory).
bool save_settings(Game& game);

}  // namespace pibbleton
