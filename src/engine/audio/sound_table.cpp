/*
 * Builds the table of sounds from the manifest text, one row at a time. A row is checked in full
 * before it touches the table, and a bad one goes to the rejected list without stopping the rest.
 * The sounds sit in a vector, and two maps lead from number and name to an index in it, so parse
 * must keep all three in step. Indexes stay valid when later rows are added or replace earlier
 * ones.
 */
#include "engine/audio/sound_table.hpp"

#include <charconv>
#include <filesystem>

#include "engine/assets.hpp"

namespace engine {

namespace {
// A whole word as a number; false when the word is not all number.
template <class T>
bool read_number(std::string_view w, T& out) {
    auto res = std::from_chars(w.data(), w.data() + w.size(), out);
    // from_chars stops at the first character that does not fit, so "12x" reads 12 but leaves the
    // end short of the word and is refused.
    return res.ec == std::errc{} && res.ptr == w.data() + w.size();
}
}  // namespace

SoundTable SoundTable::load(const Assets& assets) {
    SoundTable table;
    const std::string dir = assets.dir().empty()
                                ? std::string()
                                : (std::filesystem::path(assets.dir()) / "sounds").string();
    table.parse(assets.manifest_text("sounds.txt"), dir);
    return table;
}

void SoundTable::parse(std::string_view text, const std::string& sounds_dir) {
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);

        const auto w = manifest_words(line);
        if (w.empty()) continue;
        SoundInfo s;
        int loop = -1;
        // The word count is tested first, which makes the indexing after it valid. A failed read
        // leaves loop at -1, which is neither 0 nor 1.
        const bool ok = (w.size() == 5 || w.size() == 6) && read_number(w[0], s.number) &&
                        s.number >= 0 && read_number(w[2], s.length_ms) && s.length_ms >= 0 &&
                        read_number(w[3], loop) && (loop == 0 || loop == 1) &&
                        read_number(w[4], s.group) && s.group >= 0 && s.group < kMaxAudioGroups;
        if (!ok) {
            rejected_.emplace_back(line);
            continue;
        }
        s.loop = loop == 1;
        if (w[1] != "-") s.name = std::string(w[1]);
        if (w.size() == 6 && w[5] != "-") {
            s.file = std::string(w[5]);
            const auto path = std::filesystem::path(sounds_dir) / s.file;
            // With an error code, a path that cannot be examined counts as missing instead of
            // throwing.
            std::error_code ec;
            if (!sounds_dir.empty() && std::filesystem::is_regular_file(path, ec))
                s.path = path.string();
            else
                s.missing = true;
        }

        int at = static_cast<int>(sounds_.size());
        // A repeated number keeps its slot: after rows 7, 9 and 7 again, the last row overwrites
        // index 0 and 9 stays at index 1. The old name is erased before the new one is entered, so
        // a row that keeps its name is still found.
        if (auto it = by_number_.find(s.number); it != by_number_.end()) {
            at = it->second;
            if (!sounds_[static_cast<std::size_t>(at)].name.empty())
                by_name_.erase(sounds_[static_cast<std::size_t>(at)].name);
        } else {
            by_number_.emplace(s.number, at);
            sounds_.emplace_back();
        }
        if (!s.name.empty()) by_name_[s.name] = at;
        // The move comes last because the lines above still read the number and name from s.
        sounds_[static_cast<std::size_t>(at)] = std::move(s);
    }
}

int SoundTable::index(int number) const {
    auto it = by_number_.find(number);
    return it == by_number_.end() ? -1 : it->second;
}

int SoundTable::index_by_name(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? -1 : it->second;
}

}  // namespace engine
