#include "engine/assets.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace engine {

std::span<const std::pair<std::string_view, std::string_view>> embedded_manifests();

namespace {
// Only the leading number has to parse, so "12px" gives 12; a word with no number in front, or one
// out of range, gives the fallback.
double to_real(std::string_view w, double fallback) {
    double v = fallback;
    auto res = std::from_chars(w.data(), w.data() + w.size(), v);
    return res.ec == std::errc{} ? v : fallback;
}
int to_int(std::string_view w, int fallback) {
    int v = fallback;
    auto res = std::from_chars(w.data(), w.data() + w.size(), v);
    return res.ec == std::errc{} ? v : fallback;
}
template <class F>
void each_line(std::string_view text, F&& f) {
    while (!text.empty()) {
        const auto nl = text.find('\n');
        f(text.substr(0, nl));
        // A newline at the very end leaves text empty and ends the loop, so no extra empty line is
        // passed on.
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}
}  // namespace

// The words are views into the caller's text, which must outlive them. A '#' cuts the line even
// inside a word, and a carriage return counts as a blank, so files with Windows line ends read the
// same.
std::vector<std::string_view> manifest_words(std::string_view line) {
    std::vector<std::string_view> words;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

std::string Assets::manifest_text(std::string_view file) const {
    // A file in the folder hides the embedded one of the same name, even when it is empty.
    if (!dir_.empty()) {
        std::ifstream in(std::filesystem::path(dir_) / file, std::ios::binary);
        if (in) {
            std::ostringstream ss;
            ss << in.rdbuf();
            return ss.str();
        }
    }
    for (const auto& [name, text] : embedded_manifests())
        if (name == file) return std::string(text);
    // An unknown manifest reads as empty text, from which the parsers add nothing.
    return {};
}

std::vector<std::string> Assets::manifest_names(std::string_view prefix) const {
    std::vector<std::string> names;
    const auto matches = [&](std::string_view n) {
        // The 4 is the length of ".txt"; the strict comparison demands at least one character
        // between prefix and ending, so "sprites_.txt" is refused.
        return n.size() > prefix.size() + 4 && n.substr(0, prefix.size()) == prefix &&
               n.substr(n.size() - 4) == ".txt";
    };
    for (const auto& entry : embedded_manifests())
        if (matches(entry.first)) names.emplace_back(entry.first);
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing.
    if (!dir_.empty())
        for (const auto& f : std::filesystem::directory_iterator(dir_, ec))
            if (const std::string n = f.path().filename().string(); matches(n)) names.push_back(n);
    // A name may be both embedded and in the folder. Sorting fixes the order of loading and puts
    // such pairs side by side, which unique needs to drop one.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void Assets::load(const std::string& dir) {
    // Set first, because finding manifests and sprite images below depends on it.
    dir_ = dir;
    // sprites.txt first, then each subsystem's own sprites_NAME.txt in the order of their names.
    parse_sprites(manifest_text("sprites.txt"));
    for (const std::string& name : manifest_names("sprites_")) parse_sprites(manifest_text(name));
    parse_fonts(manifest_text("fonts.txt"));
    // One file a skeleton: skeleton_NAME.txt holds the skeleton NAME.
    constexpr std::string_view prefix = "skeleton_", suffix = ".txt";
    for (const std::string& file : manifest_names(prefix)) {
        const std::string_view f(file);
        // For "skeleton_cat.txt" this takes 16 - 9 - 4 = 3 characters after the prefix: "cat".
        add_skeleton(f.substr(prefix.size(), f.size() - prefix.size() - suffix.size()),
                     manifest_text(file));
    }
}

SkeletonId Assets::add_skeleton(std::string_view name, std::string_view text) {
    SkeletonInfo s = parse_skeleton(name, text);
    if (auto it = skeleton_names_.find(name); it != skeleton_names_.end()) {
        // Replacing in place keeps ids already handed out valid; they now lead to the new data.
        skeletons_[static_cast<std::size_t>(it->second)] = std::move(s);
        return it->second;
    }
    const SkeletonId id = static_cast<SkeletonId>(skeletons_.size());
    // The name is copied into the map before the move on the next line empties s.
    skeleton_names_.emplace(s.name, id);
    skeletons_.push_back(std::move(s));
    return id;
}

SkeletonId Assets::skeleton(std::string_view name) {
    if (auto it = skeleton_names_.find(name); it != skeleton_names_.end()) return it->second;
    // The empty skeleton is registered under the name, so a second request finds it above and
    // missing_ gets the name once.
    const SkeletonId id = add_skeleton(name, {});
    skeletons_[static_cast<std::size_t>(id)].placeholder = true;
    missing_.emplace_back(name);
    return id;
}

void Assets::missing_animation(SkeletonId id, std::string_view anim) {
    std::string what = skeleton_info(id).name;
    what += ':';
    what += anim;
    // Nothing is registered for a missing animation, so the list itself is searched to keep
    // repeats out.
    if (std::find(missing_.begin(), missing_.end(), what) == missing_.end())
        missing_.push_back(std::move(what));
}

// sprites.txt: name number frames width height xorig yorig [box L T R B | circle CX CY R]
//              [soft] [tints RRGGBB ...]
// The number is '-' for sprites known only by name. Without a shape the whole frame collides.
// The last two say how the placeholder looks when there is no art.
void Assets::parse_sprites(std::string_view text) {
    each_line(text, [&](std::string_view line) {
        const auto w = manifest_words(line);
        // Blank and comment lines have no words and end here too, as does a line short of its
        // seven fixed fields.
        if (w.size() < 7) return;
        SpriteInfo s;
        s.name = std::string(w[0]);
        s.number = w[1] == "-" ? -1 : to_int(w[1], -1);
        s.frames = std::max(1, to_int(w[2], 1));
        s.width = std::max(1, to_int(w[3], 1));
        s.height = std::max(1, to_int(w[4], 1));
        s.xorig = to_real(w[5], 0);
        s.yorig = to_real(w[6], 0);
        // The edges are inclusive: a sprite 64 wide collides from 0 to 63.
        s.shape.right = s.width - 1;
        s.shape.bottom = s.height - 1;
        std::size_t next = 7;
        // A shape with too few numbers is not taken; next stays at 7 and the loop below passes
        // over its words.
        if (w.size() >= 12 && w[7] == "box") {
            s.shape.left = to_real(w[8], 0);
            s.shape.top = to_real(w[9], 0);
            s.shape.right = to_real(w[10], s.width - 1);
            s.shape.bottom = to_real(w[11], s.height - 1);
            next = 12;
        } else if (w.size() >= 11 && w[7] == "circle") {
            s.shape.kind = Shape::Kind::circle;
            s.shape.cx = to_real(w[8], s.width / 2.0);
            s.shape.cy = to_real(w[9], s.height / 2.0);
            s.shape.radius = to_real(w[10], s.width / 2.0);
            next = 11;
        }
        for (bool in_tints = false; next < w.size(); ++next) {
            unsigned tint = 0;
            const std::string_view word = w[next];
            // Each word is tried as hexadecimal, but counts only inside a tint list and when all
            // six characters were used. After "tints FF8800 12AB" the first is kept and the second
            // ends the list.
            const auto res = std::from_chars(word.data(), word.data() + word.size(), tint, 16);
            if (word == "soft") s.soft = true;
            else if (word == "tints") in_tints = true;
            else if (in_tints && word.size() == 6 && res.ec == std::errc{} && res.ptr == word.data() + 6)
                s.tints.push_back(tint);
            else in_tints = false;
        }
        const auto png = std::filesystem::path(dir_) / "sprites" / (s.name + ".png");
        if (!dir_.empty() && std::filesystem::exists(png)) {
            s.file = png.string();
            s.placeholder = false;
        }
        // A repeated name keeps its id but the whole record is replaced, so what the later line
        // leaves out returns to its default, not to the earlier line's value.
        if (auto it = sprite_names_.find(s.name); it != sprite_names_.end()) {
            sprites_[static_cast<std::size_t>(it->second)] = s;  // a later line wins
            return;
        }
        const SpriteId id = static_cast<SpriteId>(sprites_.size());
        sprite_names_.emplace(s.name, id);
        // Sprites without a number stay out of this map; when two names share a number, emplace
        // keeps the first.
        if (s.number >= 0) sprite_numbers_.emplace(s.number, id);
        sprites_.push_back(std::move(s));
    });
}

// fonts.txt: name file size
void Assets::parse_fonts(std::string_view text) {
    each_line(text, [&](std::string_view line) {
        const auto w = manifest_words(line);
        if (w.size() < 3) return;
        FontInfo f{std::string(w[0]), std::string(w[1]), std::max(4, to_int(w[2], 24))};
        // Unlike sprites, the first line for a font wins.
        if (font_names_.count(f.name)) return;
        font_names_.emplace(f.name, static_cast<FontId>(fonts_.size()));
        fonts_.push_back(std::move(f));
    });
}

// An unknown name gets a 64 by 64 entry with its origin in the middle, registered so that later
// requests return the same id.
SpriteId Assets::sprite(std::string_view name) {
    if (auto it = sprite_names_.find(name); it != sprite_names_.end()) return it->second;
    SpriteInfo s;
    s.name = std::string(name);
    s.width = s.height = 64;
    s.xorig = s.yorig = 32;
    s.shape.right = s.shape.bottom = 63;
    const SpriteId id = static_cast<SpriteId>(sprites_.size());
    sprite_names_.emplace(s.name, id);
    sprites_.push_back(std::move(s));
    missing_.emplace_back(name);
    return id;
}

// Unlike the lookup by name, this adds nothing for an unknown number, so callers must be ready for
// kNoSprite.
SpriteId Assets::sprite_by_number(int number) const {
    auto it = sprite_numbers_.find(number);
    return it == sprite_numbers_.end() ? kNoSprite : it->second;
}

FontId Assets::font(std::string_view name) {
    if (auto it = font_names_.find(name); it != font_names_.end()) return it->second;
    // The id is the size before the push, which is the new entry's index.
    font_names_.emplace(std::string(name), static_cast<FontId>(fonts_.size()));
    fonts_.push_back(FontInfo{std::string(name), "DejaVuSans.ttf", 24});
    missing_.emplace_back(name);
    return static_cast<FontId>(fonts_.size() - 1);
}

}  // namespace engine
