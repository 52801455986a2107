#pragma once
// Asset manifests: sprites, fonts, skeletons (and, for the audio service, sounds) by name or
// number.
//
// The manifests are plain text files in assets/ (one asset a line, '#' starts a comment); a
// copy of each is compiled into the game, so it runs with no assets/ folder at all. Art files
// are optional: a sprite whose PNG is missing is drawn as a generated placeholder of the
// manifest's size, so every room runs and looks laid out without art.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton.hpp"

namespace engine {

using SpriteId = int;  // index into the sprite table; kNoSprite for none
using FontId = int;
inline constexpr SpriteId kNoSprite = -1;

// Collision shape of a sprite's frame, in its own pixels relative to the top-left corner.
struct Shape {
    enum class Kind { box, circle } kind = Kind::box;
    double left = 0, top = 0, right = 0, bottom = 0;  // box (bounds included)
    double cx = 0, cy = 0, radius = 0;                // circle
};

struct SpriteInfo {
    std::string name;
    int number = -1;  // asset number, for the sprites that are referred to by number
    int frames = 1;
    int width = 1, height = 1;
    double xorig = 0, yorig = 0;
    Shape shape;
    bool placeholder = true;  // no art file: drawn as a generated placeholder
    std::string file;         // the art file when supplied: frames side by side in one PNG
    // How its placeholder looks: soft for a sprite drawn translucent or additively (smoke,
    // steam, particles, flashes); tints (0xRRGGBB, one a frame) where a frame's colour is what
    // it says, as a traffic light's red, amber and green heads.
    bool soft = false;
    std::vector<unsigned> tints;
};

struct FontInfo {
    std::string name;
    std::string file;  // a TrueType file, looked up in assets/ and then among the system's fonts
    int size = 24;
};

// Lookups by a name's view, without making a string of it.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

class Assets {
public:
    // Reads the manifests from dir when it has them, else the embedded copies.
    void load(const std::string& dir);
    const std::string& dir() const { return dir_; }

    // A sprite by name. A name missing from the manifest is registered as a 64 x 64 placeholder
    // and remembered in missing(), which the tests keep empty.
    SpriteId sprite(std::string_view name);
    SpriteId sprite_by_number(int number) const;
    const SpriteInfo& sprite_info(SpriteId id) const {
        return sprites_[static_cast<std::size_t>(id)];
    }
    std::size_t sprite_count() const { return sprites_.size(); }

    FontId font(std::string_view name);
    const FontInfo& font_info(FontId id) const { return fonts_[static_cast<std::size_t>(id)]; }

    // A skeleton by name, from its file skeleton_NAME.txt. A name without a file is registered
    // as an empty 64 x 64 placeholder and remembered in missing().
    SkeletonId skeleton(std::string_view name);
    const SkeletonInfo& skeleton_info(SkeletonId id) const {
        return skeletons_[static_cast<std::size_t>(id)];
    }
    std::size_t skeleton_count() const { return skeletons_.size(); }
    // Remembers, once, an animation asked of a skeleton that has none of that name
    // ("spr_03_hippo:anim_fly" in missing()).
    void missing_animation(SkeletonId id, std::string_view anim);

    const std::vector<std::string>& missing() const { return missing_; }

    // The text of a manifest: from the assets folder when present, else the embedded copy.
    std::string manifest_text(std::string_view file) const;
    // The manifests named PREFIX*.txt, embedded or in the assets folder, sorted by name.
    std::vector<std::string> manifest_names(std::string_view prefix) const;

    // Parsers, public for the tests.
    void parse_sprites(std::string_view text);
    void parse_fonts(std::string_view text);
    // Adds (or replaces) a skeleton read from its file's text.
    SkeletonId add_skeleton(std::string_view name, std::string_view text);

private:
    std::string dir_;
    std::vector<SpriteInfo> sprites_;
    NameMap<SpriteId> sprite_names_;
    std::unordered_map<int, SpriteId> sprite_numbers_;
    std::vector<FontInfo> fonts_;
    NameMap<FontId> font_names_;
    std::vector<SkeletonInfo> skeletons_;
    NameMap<SkeletonId> skeleton_names_;
    std::vector<std::string> missing_;
};

// Splits a manifest line into words; blank lines and '#' comments give none.
std::vector<std::string_view> manifest_words(std::string_view line);

}  // namespace engine
