#pragma once
// Writes a picture as a PNG file: 8-bit RGBA, rows unfiltered, compressed at zlib's fastest
// level. A screenshot is written once and looked at by a person or a test, so time counts
// more than the last few percent of its size.
#include <cstdint>
#include <string>

namespace engine {

// The order of a pixel's four bytes in memory.
enum class ByteOrder { rgba, bgra };

// Rows of w pixels of four bytes, `pitch` bytes apart (the file keeps R, G, B, A: rows in
// another order are put in that one as they are written). False when the file cannot be
// written; a partly written file is removed.
bool write_png_rgba(const std::string& path, int w, int h, const std::uint8_t* pixels, int pitch,
                    ByteOrder order = ByteOrder::rgba);

}  // namespace engine
