#include "engine/skeleton.hpp"

#include <charconv>
#include <cmath>

#include "engine/assets.hpp"
#include "engine/numbers.hpp"

namespace engine {

namespace {
template <class T>
bool parse_number(std::string_view w, T& out) {
    T v{};
    const auto res = std::from_chars(w.data(), w.data() + w.size(), v);
    if (res.ec != std::errc{} || res.ptr != w.data() + w.size()) return false;
    out = v;
    return true;
}
}  // namespace

int SkeletonInfo::animation(std::string_view anim) const {
    for (std::size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name == anim) return static_cast<int>(i);
    return -1;
}

SkeletonInfo parse_skeleton(std::string_view name, std::string_view text) {
    SkeletonInfo s;
    s.name = std::string(name);
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const auto w = manifest_words(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (w.size() == 3 && w[0] == "size") {
            int width = 0, height = 0;
            if (parse_number(w[1], width) && parse_number(w[2], height) && width > 0 &&
                height > 0) {
                s.width = width;
                s.height = height;
            }
        } else if (w.size() == 3 && w[0] == "origin") {
            double x = 0, y = 0;
            if (parse_number(w[1], x) && parse_number(w[2], y)) {
                s.xorig = x;
                s.yorig = y;
            }
        } else if (w.size() == 4 && w[0] == "anim" && (w[3] == "loop" || w[3] == "once")) {
            double length = 0;
            if (!parse_number(w[2], length) || !(length >= 1)) continue;
            SkeletonAnimation a{std::string(w[1]), length, w[3] == "loop"};
            const int known = s.animation(a.name);
            if (known >= 0)
                s.animations[static_cast<std::size_t>(known)] = std::move(a);
            else
                s.animations.push_back(std::move(a));
        }
    }
    return s;
}

// The end is met within the game's tolerance, so a counter stepped by 0.4 that lands a hair
// short of the end comes round all the same.
double wrap_frame(double frame, double length) {
    if (!(length > 0) || !std::isfinite(frame)) return 0;
    if (fge(frame, 0) && flt(frame, length)) return frame;
    const double f = frame - length * std::floor(frame / length);
    return fge(f, length) || feq(f, 0) ? 0 : f;
}

void advance_track(SkeletonTrack& track, const SkeletonInfo& info) {
    if (track.animation < 0 || static_cast<std::size_t>(track.animation) >= info.animations.size())
        return;
    const SkeletonAnimation& a = info.animations[static_cast<std::size_t>(track.animation)];
    track.frame += track.speed;
    if (a.loop)
        track.frame = wrap_frame(track.frame, a.length);
    else
        track.frame = clamp(track.frame, 0, a.length - 1);
}

}  // namespace engine
