#pragma once
// Writes a picture as a PNG file: 8-bit RGBA, rows unfiltered, compressed at zlib's fastest
// level. A screenshot is written once and looked at by a person or a test, so time counts
// more than the last few percent of its size.
#include <cstdint>
#include <string>

namespace engine {

// Rows of w RGBA pixels (bytes R, G, B, A), `pitch` bytes apart. False when the file cannot
// be written; a partly written file is removed.
bool write_png_rgba(const std::string& path, int w, int h, const std::uint8_t* pixels, int pitch);

}  // namespace engine
