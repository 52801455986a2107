#include "ride/obj_03_ptrn_layer.hpp"

#include <cstdio>

#include "ride/obj_03_mill.hpp"
#include "ride/obj_03_tractor.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
// The three chances the far fields draw once a frame for all their patterns.
enum Chance { r250, r1000, r2000 };

// A far-field pattern's sound: asked for while the pattern's drawing position px lies strictly
// between lo and hi and the frame's chance of its kind comes up at its number. Patterns 9 and
// 11 share a row.
struct SceneryCall {
    int pattern, other_pattern;
    double lo, hi;
    Chance chance;
    int fires_at;
    SoundRow row;
    double x_offset;  // snd_x is px plus this
};
constexpr SceneryCall kSceneryCalls[] = {
    {1, -1, -250, 1163, r1000, 118, SoundRow::snd_scenery_p1, 180},
    {3, -1, -470, 1560, r1000, 518, SoundRow::snd_scenery_p3, 0},
    {6, -1, -45, 1235, r2000, 518, SoundRow::snd_scenery_p6, 45},
    {8, -1, -475, 1520, r2000, 618, SoundRow::snd_scenery_p8, 0},
    {9, 11, -460, 1655, r1000, 718, SoundRow::snd_scenery_p9, 0},
    {10, -1, -490, 1770, r2000, 318, SoundRow::snd_scenery_p10, 0},
    {12, -1, -260, 1360, r250, 127, SoundRow::snd_scenery_p12, 0},
};
// Every one of these rows asks by its column 0 (snd_request, or snd_state for pattern 10) and
// takes the position in snd_x.
constexpr int kAsk = 0;
constexpr int kSndX = static_cast<int>(PlacedCell::snd_x);
static_assert(static_cast<int>(SndSceneryP8Cell::snd_x) == kSndX);
static_assert(static_cast<int>(SndSceneryP10Cell::snd_state) == kAsk);
static_assert(static_cast<int>(SndSceneryP10Cell::snd_x) == kSndX);
static_assert(static_cast<int>(PlacedVariantCell::snd_x) == kSndX);

// The tractor's engine loop, and where the windmill and the tractor stand on pattern 5.
constexpr double kTractorSoundX = 30;
constexpr double kPassedBy = -350;  // px + 350 < 0: the pattern has gone by
constexpr double kMillX = 378, kMillY = -125;
constexpr double kTractorX = 30, kTractorY = -36;
constexpr double kTractorIdle = 0, kTractorRequested = 1, kTractorPlaying = 2;

// The text of a queue for the dump and the debug overlay, head first, without allocating.
std::string_view queue_text(const LandscapeLayer::Queue& q, char (&buf)[64]) {
    if (q.freed()) return "freed";
    int n = 0;
    for (std::size_t k = 0; k < q.size(); ++k)
        n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), k ? " %g" : "%g",
                           q[k]);
    return std::string_view(buf, static_cast<std::size_t>(n));
}
}  // namespace

void LandscapeLayer::create() {
    const LayerKind& k = kind();
    depth = k.depth;
    sheet_ = game().assets().sprite(k.sprite);
    ptrn_sprates.reset();
    ptrn_sprates_xscale.reset();
    last_pattern = 0;
    rail_ptrn = 0;
    for (int i = 0; i < k.entries_at_creation; ++i) append();
}

int LandscapeLayer::entries() const {
    if (kind().entries == LayerEntries::tiles)
        return static_cast<int>(engine::round_even(rail_ptrn));
    return static_cast<int>(ptrn_sprates.size());
}

void LandscapeLayer::append() {
    const LayerKind& k = kind();
    switch (k.entries) {
        case LayerEntries::random_mirrored: {
            auto& rnd = game().random();
            const int frame = rnd.irandom_range(0, k.frames - 1);
            const double flag = rnd.choose({-1.0, 1.0});
            if (ptrn_sprates.push_back(frame)) ptrn_sprates_xscale.push_back(flag);
            break;
        }
        case LayerEntries::sequence:
            if (ptrn_sprates.push_back(last_pattern)) {
                last_pattern += 1;
                if (fle(k.frames, last_pattern)) last_pattern = 0;
            }
            break;
        case LayerEntries::tiles:
            rail_ptrn += 1;
            break;
    }
}

void LandscapeLayer::recycle() {
    const LayerKind& k = kind();
    if (k.entries == LayerEntries::tiles) {
        rail_ptrn -= 1;
    } else {
        ptrn_sprates.pop_front();
        ptrn_sprates_xscale.pop_front();
    }
    x += k.width;
}

// Scroll, then top up at the right end, then recycle at the left; the top-up is tested first,
// so a new entry always lands right of the view and slides in.
void LandscapeLayer::update() {
    const LayerKind& k = kind();
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / k.divisor;
    if (fgt(x, k.recycle_at) && fle(x, k.top_up_at) && entries() < k.most_entries) append();
    if (fle(x, k.recycle_at)) recycle();
}

void LandscapeLayer::draw() {
    const LayerKind& k = kind();
    auto& cv = game().canvas();
    const int n = entries();
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double frame = k.entries == LayerEntries::tiles ? 0 : ptrn_sprates[at];
        const double flag = mirrored() ? ptrn_sprates_xscale[at] : 1;
        cv.sprite_ext(sheet_, frame, x + i * k.width, y, flag, 1, 0, engine::kWhite, 1);
    }
    if (k.entries == LayerEntries::sequence) far_field_sounds();
}

// The far fields' sounds: three chances drawn once for the whole layer, then each pattern in
// queue order asks for its row while that row is free. Pattern 5 runs the tractor's loop and
// plants the windmill and the tractor.
void LandscapeLayer::far_field_sounds() {
    Game& g = game();
    auto& rnd = g.random();
    int chances[3];
    chances[r250] = rnd.irandom_range(0, 250);
    chances[r1000] = rnd.irandom_range(0, 1000);
    chances[r2000] = rnd.irandom_range(0, 2000);
    Table& s = g.glb.GLB_sounds;
    for (std::size_t i = 0; i < ptrn_sprates.size(); ++i) {
        const int p = static_cast<int>(engine::round_even(ptrn_sprates[i]));
        const double px = x + static_cast<double>(i) * kind().width;
        for (const SceneryCall& c : kSceneryCalls) {
            if (p != c.pattern && p != c.other_pattern) continue;
            if (fgt(px, c.lo) && flt(px, c.hi) && chances[c.chance] == c.fires_at &&
                feq(s.get(static_cast<int>(c.row), kAsk), 0)) {
                s.set(static_cast<int>(c.row), kAsk, 1);
                s.set(static_cast<int>(c.row), kSndX, px + c.x_offset);
            }
        }
        if (p == kFarmPattern) farm(px);
    }
}

void LandscapeLayer::farm(double px) {
    Game& g = game();
    Table& s = g.glb.GLB_sounds;
    constexpr SoundRow row = SoundRow::snd_tractor;
    const bool in_view = fgt(px, 0) && flt(px, engine::kRoomWidth);
    const double state = s(row, SndTractorCell::snd_state);
    if (in_view && feq(state, kTractorIdle)) {
        s.set(row, SndTractorCell::snd_state, kTractorRequested);
        s.set(row, SndTractorCell::snd_x, px + kTractorSoundX);
    } else if (in_view && feq(state, kTractorPlaying)) {
        s.set(row, SndTractorCell::snd_x, px + kTractorSoundX);
    } else if (flt(px, kPassedBy)) {
        s.set(row, SndTractorCell::snd_target, 0);
        s.set(row, SndTractorCell::snd_x, px + kTractorSoundX);
    }
    // Planted while the pattern still lies right of the view, as it does in the frame it is
    // appended, and only while none stands: pattern 5 never carries two of either.
    if (fgt(px, engine::kRoomWidth)) {
        if (!g.exists<obj_03_mill>()) g.create<obj_03_mill>(px + kMillX, y + kMillY);
        if (!g.exists<obj_03_tractor>()) g.create<obj_03_tractor>(px + kTractorX, y + kTractorY);
    }
}

void LandscapeLayer::free_queues() {
    ptrn_sprates.free();
    if (mirrored()) ptrn_sprates_xscale.free();
}

void LandscapeLayer::members(engine::MemberSink& m) const {
    const LayerKind& k = kind();
    char buf[64];
    switch (k.entries) {
        case LayerEntries::random_mirrored:
            m(k.queue, queue_text(ptrn_sprates, buf));
            m(k.mirror_queue, queue_text(ptrn_sprates_xscale, buf));
            break;
        case LayerEntries::sequence:
            m(k.queue, queue_text(ptrn_sprates, buf));
            m("last_pattern", last_pattern);
            break;
        case LayerEntries::tiles:
            m("rail_ptrn", rail_ptrn);
            break;
    }
}

}  // namespace pibbleton
