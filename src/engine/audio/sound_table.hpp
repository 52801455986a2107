#pragma once
// The sound manifest, assets/sounds.txt: one sound a line,
//
//   number name length_ms loop group [file]
//
// number    the asset number the game plays it by (0 or more)
// name      a name for the dump and the tests, '-' for none
// length_ms its length in milliseconds; the frame clock ends a sound after it
// loop      1 when the sound loops unless a play says otherwise (music), else 0
// group     the audio group that holds it, 0 to kMaxAudioGroups - 1; group 0 is always loaded
// file      an Ogg Vorbis or WAV file under assets/sounds/, '-' or nothing for none
//
// A sound with no file, or whose file is not there, plays as silence of its length, so every
// room runs and can be tested without audio files.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Assets;

inline constexpr int kMaxAudioGroups = 64;

struct SoundInfo {
    int number = -1;
    std::string name;  // empty when the manifest gives none
    double length_ms = 0;
    bool loop = false;
    int group = 0;
    std::string file;      // as the manifest names it; empty for none
    std::string path;      // where the file was found; empty when there is none to read
    bool missing = false;  // a file is named but is not in the sounds folder
};

class SoundTable {
public:
    // Reads sounds.txt through the assets (their folder, else the embedded copy) and looks the
    // files up in the assets folder's sounds/ subfolder.
    static SoundTable load(const Assets& assets);

    // Adds the rows of a manifest; files are looked up in sounds_dir (none when it is empty).
    // A later row with the same number replaces the earlier one.
    void parse(std::string_view text, const std::string& sounds_dir);

    // The table index of an asset number or name; -1 when there is none.
    int index(int number) const;
    int index_by_name(std::string_view name) const;

    int size() const { return static_cast<int>(sounds_.size()); }
    const SoundInfo& operator[](int index) const {
        return sounds_[static_cast<std::size_t>(index)];
    }

    // The lines that could not be read, for the tests to keep empty.
    const std::vector<std::string>& rejected() const { return rejected_; }

private:
    std::vector<SoundInfo> sounds_;
    std::unordered_map<int, int> by_number_;
    std::unordered_map<std::string, int> by_name_;
    std::vector<std::string> rejected_;
};

}  // namespace engine
