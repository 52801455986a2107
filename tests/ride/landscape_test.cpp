// The landscape: six layers sliding left at their own parallax rates, always covering the
// 1280-px view; the far fields' fixed sequence of patterns, their sound requests and the
// windmill and the tractor they plant; the clean-up of the pattern queues on the way out.
//
// The locomotive is not in the room: the tests set scroll_speed of the train row each frame, as
// it would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/numbers.hpp"
#include "ride/obj_03_mill.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_ptrn_layer.hpp"
#include "ride/obj_03_tractor.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

constexpr LayerKindId kAllLayers[] = {layer_clouds,        layer_background, layer_far_fields,
                                      layer_middle_ground, layer_rail,       layer_foreground};

LandscapeLayer* layer(Game& g, LayerKindId k) {
    return static_cast<LandscapeLayer*>(g.first_named(kLayerKinds[k].name));
}

// The train room entered, without the locomotive.
class World {
  public:
    testing::TestGame t;
    explicit World(std::uint64_t seed = 7) : t({.seed = seed}) {
        t.start();
        g().room_goto("room_train");
        t.step();
        g().destroy(g().first<obj_03_mngr_train>());
    }
    Game& g() { return t.game(); }
    LandscapeLayer& at(LayerKindId k) { return *layer(g(), k); }
    // One frame with the world scrolling at this speed.
    void step(double speed) {
        g().glb.GLB_event.set(EventRow::train, TrainCell::scroll_speed, speed);
        t.step();
    }
    Table& sounds() { return g().glb.GLB_sounds; }
};

// Whether the sprites of one layer drawn at its height in the last frame cover the room's width
// without a gap, each by its manifest's width and origin under its horizontal scale. (The
// room's first drawing also preloads a far-field frame, at the room's origin.)
bool covers_width(testing::TestGame& t, engine::SpriteId sheet, double y, int& drawn) {
    const engine::SpriteInfo& info = t.game().assets().sprite_info(sheet);
    std::vector<std::pair<double, double>> spans;
    for (const auto& c : t.renderer().calls()) {
        if (c.kind != engine::DrawCall::Kind::sprite || c.sprite != sheet || !engine::feq(c.y, y))
            continue;
        const double left = c.xscale > 0 ? c.x - info.xorig : c.x - (info.width - info.xorig);
        spans.emplace_back(left, left + info.width);
    }
    drawn = static_cast<int>(spans.size());
    std::sort(spans.begin(), spans.end());
    double reach = 0;
    for (const auto& [l, r] : spans) {
        if (engine::fgt(l, reach)) return false;
        reach = std::max(reach, r);
    }
    return engine::fge(reach, engine::kRoomWidth);
}

// Checks one frame of every layer: the view covered, the queue within its bounds and drawn
// whole, the mirror queue alongside it, the entries made as the layer's kind makes them.
void check_layers(World& w, long frame) {
    for (LayerKindId k : kAllLayers) {
        const LayerKind& kind = kLayerKinds[k];
        SCOPED_TRACE(std::string(kind.name) + " in frame " + std::to_string(frame));
        LandscapeLayer& l = w.at(k);
        int drawn = 0;
        ASSERT_TRUE(covers_width(w.t, w.g().assets().sprite(kind.sprite), kind.y, drawn))
            << "x " << l.x;
        ASSERT_EQ(drawn, l.entries());
        ASSERT_GE(l.entries(), kind.most_entries - 1);
        ASSERT_LE(l.entries(), kind.most_entries);
        if (kind.entries == LayerEntries::tiles) continue;
        ASSERT_EQ(static_cast<int>(l.ptrn_sprates.size()), l.entries());
        for (std::size_t i = 0; i < l.ptrn_sprates.size(); ++i) {
            const double f = l.ptrn_sprates[i];
            ASSERT_TRUE(f >= 0 && f < kind.frames && f == std::floor(f)) << f;
        }
        if (kind.entries == LayerEntries::random_mirrored) {
            ASSERT_EQ(l.ptrn_sprates_xscale.size(), l.ptrn_sprates.size());
            for (std::size_t i = 0; i < l.ptrn_sprates_xscale.size(); ++i)
                ASSERT_EQ(std::fabs(l.ptrn_sprates_xscale[i]), 1);
        } else {
            ASSERT_TRUE(l.ptrn_sprates_xscale.empty());
        }
    }
}

TEST(Landscape, CoversTheViewAtEverySpeedTheTrainReachesWithEachQueueInItsBounds) {
    struct Case {
        const char* name;
        double low, high;  // the speed of each frame is drawn from low to high
        int frames;
    };
    const Case cases[] = {
        {"standing", 0, 0, 300},
        {"creeping", 0.5, 0.5, 4000},
        {"cruising", 7.3, 7.3, 4000},
        {"top speed", 15, 15, 4000},
        {"past the top speed", 16, 16, 40000},  // long enough to recycle the clouds
        {"changing every frame", 0, 16, 8000},
    };
    for (std::uint64_t seed : {1u, 7u, 2026u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            World w(seed);
            std::mt19937 speeds(static_cast<unsigned>(seed));
            std::uniform_real_distribution<double> speed(c.low, c.high);
            for (int f = 0; f < c.frames; ++f) {
                w.step(c.low == c.high ? c.low : speed(speeds));
                check_layers(w, w.t.frame());
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

TEST(Landscape, EachLayerTheWindmillAndTheTractorMoveByTheScrollOverTheirDivisor) {
    World w;
    // Far enough that pattern 5 has been appended and planted the windmill and the tractor.
    while (!w.g().exists<obj_03_tractor>()) w.step(16);
    ASSERT_TRUE(w.g().exists<obj_03_mill>());
    for (double speed : {0.0, 3.0, 12.5}) {
        SCOPED_TRACE(speed);
        double before[6];
        for (LayerKindId k : kAllLayers) before[k] = w.at(k).x;
        const double mill = w.g().first<obj_03_mill>()->x;
        const double tractor = w.g().first<obj_03_tractor>()->x;
        w.step(speed);
        for (LayerKindId k : kAllLayers) {
            SCOPED_TRACE(kLayerKinds[k].name);
            double moved = before[k] - w.at(k).x;
            // A recycled head moves the strip's x on by one pattern.
            if (moved < 0) moved += kLayerKinds[k].width;
            EXPECT_NEAR(moved, speed / kLayerKinds[k].divisor, 1e-9);
        }
        EXPECT_NEAR(mill - w.g().first<obj_03_mill>()->x, speed / 24, 1e-9);
        EXPECT_NEAR(tractor - w.g().first<obj_03_tractor>()->x, speed / 24, 1e-9);
    }
}

// What a layer appended in a frame: the new tail of its queues, seen as the queue grew.
struct Appended {
    double frame, flag;
};

TEST(Landscape, TheFarFieldsFollowTheirSequenceAndTheOtherLayersPickEveryFrameAndMirror) {
    World w;
    LandscapeLayer& far = w.at(layer_far_fields);
    ASSERT_EQ(far.ptrn_sprates.size(), 2u);
    EXPECT_EQ(far.ptrn_sprates[0], 0);
    EXPECT_EQ(far.ptrn_sprates[1], 1);
    EXPECT_EQ(far.last_pattern, 2);

    std::vector<Appended> appended[6];
    std::size_t size_before[6];
    for (LayerKindId k : kAllLayers) size_before[k] = w.at(k).ptrn_sprates.size();
    // 14 far-field patterns go by: 2 to 12, then 0 again, at 1000 px each.
    while (appended[layer_far_fields].size() < 14) {
        w.step(16);
        for (LayerKindId k : kAllLayers) {
            const LandscapeLayer& l = w.at(k);
            const std::size_t n = l.ptrn_sprates.size();
            if (n > size_before[k]) {
                const double flag =
                    l.ptrn_sprates_xscale.empty() ? 1 : l.ptrn_sprates_xscale[n - 1];
                appended[k].push_back({l.ptrn_sprates[n - 1], flag});
            }
            size_before[k] = n;
        }
    }
    std::vector<double> sequence;
    for (const Appended& a : appended[layer_far_fields]) sequence.push_back(a.frame);
    EXPECT_EQ(sequence, (std::vector<double>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2}));
    EXPECT_EQ(far.last_pattern, 3);

    // The near layers have appended hundreds of patterns by now: every frame of their sheets
    // and both mirror flags came up.
    for (LayerKindId k : {layer_middle_ground, layer_foreground}) {
        SCOPED_TRACE(kLayerKinds[k].name);
        std::set<double> frames, flags;
        for (const Appended& a : appended[k]) {
            frames.insert(a.frame);
            flags.insert(a.flag);
        }
        EXPECT_EQ(static_cast<int>(frames.size()), kLayerKinds[k].frames);
        EXPECT_EQ(flags, (std::set<double>{-1, 1}));
    }
}

}  // namespace
}  // namespace pibbleton
