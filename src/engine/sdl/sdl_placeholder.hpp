#pragma once
// Placeholder art for sprites without a PNG: each frame is a rectangle of the manifest's size,
// tinted with a colour of the sprite's own (so neighbouring objects are told apart at a glance),
// with a darker rim and the sprite's name and frame number written small in the middle.
#include <string_view>

#include "engine/render.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace engine::sdl {

// The fill of a placeholder: a pleasant, mid-saturated colour picked by a hash of the name.
Color placeholder_color(std::string_view name);
inline constexpr std::uint8_t kPlaceholderAlpha = 200;

// A sheet with the sprite's frames laid out `columns` to a row, each info.width x info.height.
// `label_font` may be null: the frames are then only filled.
SurfacePtr make_placeholder_sheet(const SpriteInfo& info, int columns, TTF_Font* label_font);

}  // namespace engine::sdl
