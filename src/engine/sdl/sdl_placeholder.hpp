#pragma once
// Placeholder art for sprites without a PNG: each frame is a rectangle of the manifest's size,
// tinted with a colour of the sprite's own (so neighbouring objects are told apart at a glance)
// that turns from frame to frame (so a change of frame shows), with a darker rim and the
// sprite's name and frame number written small in its top-left corner. A sprite the manifest
// calls soft is a see-through round cloud instead; its tints, where given, colour its frames.
#include <string_view>

#include "engine/render.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace engine::sdl {

// The fill of a placeholder's frame: a pleasant, mid-saturated colour picked by a hash of the
// name, its hue turned and its shade alternated from one frame to the next.
Color placeholder_color(std::string_view name, int frame = 0);
// The same, or the manifest's tint for the frame where it gives tints.
Color placeholder_color(const SpriteInfo& info, int frame);
inline constexpr std::uint8_t kPlaceholderAlpha = 200;

// One frame of the sprite, info.width x info.height (frames are made one by one as they are
// first drawn: a sprite of many frames often shows only a few of them). `label_font` may be
// null: the frame is then only filled.
SurfacePtr make_placeholder_frame(const SpriteInfo& info, int frame, TTF_Font* label_font);
// The same, drawn over the whole of a 32-bit surface of that size (in any byte order).
void draw_placeholder_frame(SDL_Surface* art, const SpriteInfo& info, int frame, TTF_Font* label_font);

}  // namespace engine::sdl
