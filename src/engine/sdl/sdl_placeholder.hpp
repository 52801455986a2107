#pragma once
// Placeholder art for sprites without a PNG: each frame is a rectangle of the manifest's size,
// tinted with a colour of the sprite's own (so neighbouring objects are told apart at a glance)
// that turns from frame to frame (so a change of frame shows), with a darker rim and the
// sprite's name and frame number written small in its top-left corner. A sprite the manifest
// calls soft is a see-through round cloud instead; its tints, where given, colour its frames.
#include <cstdint>
#include <iterator>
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

// The fonts a label is written in, one a size, largest first: the largest that fits is used.
// Small enough that a label never covers the text a sprite carries (a gate's numbers, a lock on
// a tile): written in the frame's top-left corner. One font a size keeps each size's glyphs
// ready from one label to the next. A null font (none could be opened) writes nothing.
struct LabelFonts {
    static constexpr int kSizes[] = {9, 7};
    TTF_Font* by_size[std::size(kSizes)] = {};
};

// A plain (not soft) placeholder frame is two fills: the whole frame in its rim's colour,
// opaque, and inside the rim the fill, see-through at kPlaceholderAlpha. A frame too small for
// a rim is all fill (a rim width of 0).
struct PlainLook {
    Color fill = kBlack;
    Color rim = kBlack;
    int rim_width = 0;  // in the frame's pixels
};
PlainLook plain_look(const SpriteInfo& info, int frame);

// The label of a plain frame: one line in the label's ink and where its top-left corner lies in
// the frame. No line when none fits (or no font could be opened).
struct Label {
    SurfacePtr line;
    int left = 0, top = 0;
};
Label make_label(const SpriteInfo& info, int frame, const LabelFonts& fonts);

// One frame of the sprite, info.width x info.height (frames are made one by one as they are
// first drawn: a sprite of many frames often shows only a few of them).
SurfacePtr make_placeholder_frame(const SpriteInfo& info, int frame, const LabelFonts& fonts);
// The same, drawn over the whole of a 32-bit surface of that size (in any byte order).
void draw_placeholder_frame(SDL_Surface* art, const SpriteInfo& info, int frame, const LabelFonts& fonts);

}  // namespace engine::sdl
