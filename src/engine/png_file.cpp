#include "engine/png_file.hpp"

#include <zlib.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
           std::size_t n) {
    put32(out, static_cast<std::uint32_t>(n));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + n);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(n + 4));
    put32(out, static_cast<std::uint32_t>(crc));
}

// The image data: each row a filter byte (none) and its pixels, deflated at the fastest level.
bool deflate_rows(int w, int h, const std::uint8_t* pixels, int pitch, ByteOrder order,
                  std::vector<std::uint8_t>& out) {
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    out.resize(deflateBound(&z, static_cast<uLong>((row + 1) * static_cast<std::size_t>(h))) + 64);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    static const std::uint8_t kNoFilter = 0;
    std::vector<std::uint8_t> swapped(order == ByteOrder::rgba ? 0 : row);
    bool ok = true;
    for (int y = 0; y < h && ok; ++y) {
        z.next_in = const_cast<Bytef*>(&kNoFilter);
        z.avail_in = 1;
        ok = deflate(&z, Z_NO_FLUSH) == Z_OK;
        const std::uint8_t* p = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
        if (order == ByteOrder::bgra) {
            // Blue and red change places, a pixel at a time: the first and the third byte of
            // the pixel are the low and the third byte of its word on a little-endian machine,
            // the top and the third from the bottom on a big-endian one.
            constexpr bool little = std::endian::native == std::endian::little;
            constexpr std::uint32_t kept = little ? 0xff00ff00u : 0x00ff00ffu;
            constexpr std::uint32_t low = little ? 0xffu : 0xff00u;
            for (std::size_t i = 0; i < row; i += 4) {
                std::uint32_t v;
                std::memcpy(&v, p + i, 4);
                v = (v & kept) | ((v >> 16) & low) | ((v & low) << 16);
                std::memcpy(swapped.data() + i, &v, 4);
            }
            p = swapped.data();
        }
        z.next_in = const_cast<Bytef*>(p);
        z.avail_in = static_cast<uInt>(row);
        ok = ok && deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
    }
    ok = ok && deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(z.total_out);
    deflateEnd(&z);
    return ok;
}

}  // namespace

bool write_png_rgba(const std::string& path, int w, int h, const std::uint8_t* pixels, int pitch,
                    ByteOrder order) {
    if (w <= 0 || h <= 0 || !pixels) return false;
    std::vector<std::uint8_t> data;
    if (!deflate_rows(w, h, pixels, pitch, order, data)) return false;

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.reserve(data.size() + 64);
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));
    // 8 bits a channel, RGBA, deflate, adaptive filtering (each row says its own), no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(file, "IHDR", header.data(), header.size());
    chunk(file, "IDAT", data.data(), data.size());
    chunk(file, "IEND", nullptr, 0);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    const bool closed = std::fclose(f) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace engine
