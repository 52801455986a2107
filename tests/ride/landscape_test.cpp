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

#include "engine/allocation_count.hpp"
#include "engine/numbers.hpp"
#include "ride/obj_03_mill.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "ride/obj_03_ptrn_layer.hpp"
#include "ride/obj_03_tractor.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

constexpr LayerKindId kAllLayers[] = {layer_clouds,        layer_background, layer_far_fields,
                                      layer_middle_ground, layer_rail,       layer_foreground};

// What each layer must be, by the ride's own numbers, in the order of LayerKindId.
struct Expected {
    double divisor, width;
    double x, y;  // where it is created and drawn
    int at_creation, least, most;
    int frames;  // frames of its sheet that it shows
};
constexpr Expected kExpected[] = {
    {256, 1000, 500, 375, 2, 2, 3, 2},  // clouds
    {64, 1000, 500, 415, 2, 2, 3, 4},   // background
    {24, 1000, 500, 565, 2, 2, 3, 13},  // far fields
    {3, 1000, 500, 625, 2, 2, 3, 5},    // middle ground
    {2, 480, 0, 625, 3, 3, 4, 1},       // rail
    {2, 500, 250, 720, 3, 3, 4, 5},     // foreground
};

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
        t.without_sound_director();  // the tests answer the far fields' requests themselves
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
        ASSERT_TRUE(covers_width(w.t, w.g().assets().sprite(kind.sprite), kExpected[k].y, drawn))
            << "x " << l.x;
        ASSERT_EQ(drawn, l.entries());
        ASSERT_GE(l.entries(), kExpected[k].least);
        ASSERT_LE(l.entries(), kExpected[k].most);
        if (kind.entries == LayerEntries::tiles) continue;
        ASSERT_EQ(static_cast<int>(l.ptrn_sprates.size()), l.entries());
        for (std::size_t i = 0; i < l.ptrn_sprates.size(); ++i) {
            const double f = l.ptrn_sprates[i];
            ASSERT_TRUE(engine::fge(f, 0) && engine::flt(f, kExpected[k].frames) &&
                        engine::feq(f, std::floor(f)))
                << f;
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

TEST(Landscape, TheManagerLaysOutTheSixLayersNearestFirstWithTheirFirstPatterns) {
    World w;
    std::vector<std::string> order;
    for (const engine::Instance* i : w.g().instances()) {
        for (LayerKindId k : kAllLayers)
            if (i->object_name() == kLayerKinds[k].name)
                order.push_back(std::string(i->object_name()));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"03_frgr_ptrn", "03_rail", "03_mdgr_ptrn",
                                               "03_mdgr2_ptrn", "03_bggr_ptrn", "03_bggr_clouds"}));
    // The manager comes after the sound table, whose rows the far fields write, and before the
    // locomotive.
    std::vector<std::string> placed;
    for (const auto& p : w.g().room_def(w.g().room()).placed) placed.push_back(p.object);
    const auto at = [&](const char* name) {
        return std::find(placed.begin(), placed.end(), name) - placed.begin();
    };
    EXPECT_EQ(at("03_mngr_bg_ptrns"), at("03_sounds") + 1);
    EXPECT_EQ(at("03_mngr_train"), at("03_mngr_bg_ptrns") + 1);
    // The room's first frame has not scrolled them: they stand where they were created, with
    // the patterns they were created with.
    for (LayerKindId k : kAllLayers) {
        SCOPED_TRACE(kLayerKinds[k].name);
        const LandscapeLayer& l = w.at(k);
        EXPECT_EQ(l.x, kExpected[k].x);
        EXPECT_EQ(l.y, kExpected[k].y);
        EXPECT_EQ(l.entries(), kExpected[k].at_creation);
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
            if (engine::flt(moved, 0)) moved += kExpected[k].width;
            EXPECT_NEAR(moved, speed / kExpected[k].divisor, 1e-9);
        }
        EXPECT_NEAR(mill - w.g().first<obj_03_mill>()->x, speed / 24, 1e-9);
        EXPECT_NEAR(tractor - w.g().first<obj_03_tractor>()->x, speed / 24, 1e-9);
    }
}

// The tractor is a skeleton: its wheels on track 0 and its engine on track 1 both play at 0.4
// animation frames a frame, looping; the dump shows both tracks.
TEST(Landscape, TheTractorDrivesOnTheSpotWithItsEngineRunning) {
    World w;
    while (!w.g().exists<obj_03_tractor>()) w.step(16);
    const obj_03_tractor& t = *w.g().first<obj_03_tractor>();
    EXPECT_EQ(t.sprite_index, engine::kNoSprite);
    EXPECT_EQ(w.g().assets().skeleton_info(t.skeleton_index()).name, "spr_03_tractor");
    EXPECT_EQ(t.skeleton_animation_get(0), "anim_move");
    EXPECT_EQ(t.skeleton_animation_get(1), "anim_motor");
    for (int t_ = 2; t_ < engine::kSkeletonTracks; ++t_) EXPECT_EQ(t.skeleton_animation_get(t_), "");
    // Planted while drawing, it first moves on in the next frame.
    EXPECT_EQ(t.image_index, 0);
    EXPECT_EQ(t.skeleton_track_frame(1), 0);
    w.step(16);
    std::string line;
    w.g().dump_frame(line);
    EXPECT_NE(line.find("\"object\":\"03_tractor\""), std::string::npos);
    EXPECT_NE(line.find("\"sprite\":null,\"image_index\":0.4,\"hspeed\":0,\"vspeed\":0,"
                        "\"image_xscale\":1,\"image_yscale\":1,\"image_angle\":0,"
                        "\"image_alpha\":1,\"skeleton\":\"spr_03_tractor\","
                        "\"tracks\":[{\"animation\":\"anim_move\",\"frame\":0.4},"
                        "{\"animation\":\"anim_motor\",\"frame\":0.4},null,null,null]"),
              std::string::npos)
        << line;
    // 50 frames on: the wheels' 40 frames come round to 20, the engine's 20 to 0.
    w.step(16);  // frame 0.8
    for (int f = 0; f < 48; ++f) w.step(16);
    EXPECT_NEAR(t.image_index, 20, 1e-6);
    EXPECT_NEAR(t.skeleton_track_frame(1), 0, 1e-6);
    // Drawn as its skeleton's placeholder, labelled with its wheels' animation and frame.
    bool labelled = false;
    for (const engine::DrawCall& c : w.t.renderer().calls())
        if (c.kind == engine::DrawCall::Kind::text && c.text == "anim_move 20") labelled = true;
    EXPECT_TRUE(labelled);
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
        EXPECT_EQ(static_cast<int>(frames.size()), kExpected[k].frames);
        EXPECT_EQ(flags, (std::set<double>{-1, 1}));
    }
}

TEST(Landscape, EachPatternIsDrawnAtItsPlaceWithItsFrameAndMirrorAndTheWindmillTurnsItsRotor) {
    World w;
    while (!w.g().exists<obj_03_mill>()) w.step(16);
    w.step(9.5);
    const auto& calls = w.t.renderer().calls();
    for (LayerKindId k : kAllLayers) {
        const LayerKind& kind = kLayerKinds[k];
        SCOPED_TRACE(kind.name);
        const LandscapeLayer& l = w.at(k);
        const engine::SpriteId sheet = w.g().assets().sprite(kind.sprite);
        int i = 0;
        for (const auto& c : calls) {
            if (c.kind != engine::DrawCall::Kind::sprite || c.sprite != sheet) continue;
            const auto at = static_cast<std::size_t>(i);
            const bool tiles = kind.entries == LayerEntries::tiles;
            const bool mirrored = kind.entries == LayerEntries::random_mirrored;
            EXPECT_EQ(c.frame, tiles ? 0 : l.ptrn_sprates[at]);
            EXPECT_EQ(c.xscale, mirrored ? l.ptrn_sprates_xscale[at] : 1);
            EXPECT_EQ(c.x, l.x + i * kExpected[k].width);
            EXPECT_EQ(c.y, kExpected[k].y);
            EXPECT_EQ(c.yscale, 1);
            EXPECT_EQ(c.angle, 0);
            EXPECT_EQ(c.alpha, 1);
            EXPECT_EQ(c.color, engine::kWhite);
            ++i;
        }
        EXPECT_EQ(i, l.entries());
    }
    const obj_03_mill& mill = *w.g().first<obj_03_mill>();
    const engine::SpriteId body = w.g().assets().sprite("spr_03_mill_body");
    const engine::SpriteId rotor = w.g().assets().sprite("spr_03_mill_vint");
    std::vector<engine::DrawCall> parts;
    for (const auto& c : calls)
        if (c.kind == engine::DrawCall::Kind::sprite && (c.sprite == body || c.sprite == rotor))
            parts.push_back(c);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].sprite, body);
    EXPECT_EQ(parts[0].x, mill.x);
    EXPECT_EQ(parts[0].y, 440);
    EXPECT_EQ(parts[1].sprite, rotor);
    EXPECT_EQ(parts[1].x, mill.x);
    EXPECT_EQ(parts[1].y, 440 - 104);
    EXPECT_EQ(parts[1].angle, mill.mill_vint_angle);
}

// Where a far-field pattern is drawn now, or nothing if it is not in the queue.
std::vector<double> pattern_positions(const LandscapeLayer& far, int pattern) {
    std::vector<double> px;
    for (std::size_t i = 0; i < far.ptrn_sprates.size(); ++i)
        if (far.ptrn_sprates[i] == pattern) px.push_back(far.x + static_cast<double>(i) * 1000);
    return px;
}

TEST(Landscape, PatternFivePlantsOneWindmillAndOneTractorAndRunsTheTractorsLoop) {
    World w;
    LandscapeLayer& far = w.at(layer_far_fields);
    while (far.ptrn_sprates.size() < 3 || far.ptrn_sprates[2] != kFarmPattern) {
        ASSERT_FALSE(w.g().exists<obj_03_mill>());
        ASSERT_FALSE(w.g().exists<obj_03_tractor>());
        w.step(16);
    }
    // Planted in the frame the pattern is appended, right of the view, on the pattern.
    const double px = far.x + 2000;
    ASSERT_GT(px, 1500);
    ASSERT_EQ(w.g().count<obj_03_mill>(), 1);
    ASSERT_EQ(w.g().count<obj_03_tractor>(), 1);
    const obj_03_mill& mill = *w.g().first<obj_03_mill>();
    const obj_03_tractor& tractor = *w.g().first<obj_03_tractor>();
    EXPECT_EQ(mill.x, px + 378);
    EXPECT_EQ(mill.y, 440);
    EXPECT_EQ(tractor.x, px + 30);
    EXPECT_EQ(tractor.y, 529);
    const double angle0 = mill.mill_vint_angle;
    EXPECT_TRUE(angle0 == 0 || angle0 == 45 || angle0 == 65 || angle0 == 120 || angle0 == 245);

    // The sound director's work, done here: a requested loop starts playing 10 frames later.
    constexpr SoundRow row = SoundRow::snd_tractor;
    Table& s = w.sounds();
    int requests = 0, followed = 0, fading = 0, requested_for = 0;
    for (int f = 1; w.g().exists<obj_03_mill>() || w.g().exists<obj_03_tractor>(); ++f) {
        ASSERT_LT(f, 4000);
        const double state = s(row, SndTractorCell::snd_state);
        const double before_x = s(row, SndTractorCell::snd_x);
        const double before_target = s(row, SndTractorCell::snd_target);
        w.step(16);
        ASSERT_LE(w.g().count<obj_03_mill>(), 1);
        ASSERT_LE(w.g().count<obj_03_tractor>(), 1);
        if (const obj_03_mill* m = w.g().first<obj_03_mill>()) {
            EXPECT_TRUE(engine::fge(m->x, -200)) << m->x;
            EXPECT_NEAR(m->mill_vint_angle, angle0 - 0.1 * f, 1e-6);
        }
        if (const obj_03_tractor* t = w.g().first<obj_03_tractor>()) {
            EXPECT_TRUE(engine::fge(t->x, -400)) << t->x;
        }
        const std::vector<double> at = pattern_positions(far, kFarmPattern);
        const bool in_view = at.size() == 1 && engine::fgt(at[0], 0) && engine::flt(at[0], 1280);
        const bool passed = at.size() == 1 && engine::flt(at[0] + 350, 0);
        const double now_state = s(row, SndTractorCell::snd_state);
        const double now_x = s(row, SndTractorCell::snd_x);
        const double now_target = s(row, SndTractorCell::snd_target);
        if (in_view && state == 0) {
            ++requests;
            EXPECT_EQ(now_state, 1);
            EXPECT_EQ(now_x, at[0] + 30);
        } else if (in_view && state == 2) {
            ++followed;
            EXPECT_EQ(now_x, at[0] + 30);
        } else if (passed) {
            ++fading;
            EXPECT_EQ(now_target, 0);
            EXPECT_EQ(now_x, at[0] + 30);
        } else {
            EXPECT_EQ(now_state, state);
            EXPECT_EQ(now_x, before_x);
            EXPECT_EQ(now_target, before_target);
        }
        if (now_state == 1 && ++requested_for == 10) s.set(row, SndTractorCell::snd_state, 2);
    }
    EXPECT_EQ(requests, 1);
    EXPECT_GT(followed, 1000);
    EXPECT_GT(fading, 10);
}

TEST(Landscape, TheFarFieldsAskForTheirPatternsSoundsByChanceWhileInReachAndTheRowIsFree) {
    struct Row {
        SoundRow row;
        int pattern, other_pattern;
        double lo, hi, x_offset;
    };
    const Row rows[] = {
        {SoundRow::snd_scenery_p1, 1, -1, -250, 1163, 180},
        {SoundRow::snd_scenery_p3, 3, -1, -470, 1560, 0},
        {SoundRow::snd_scenery_p6, 6, -1, -45, 1235, 45},
        {SoundRow::snd_scenery_p8, 8, -1, -475, 1520, 0},
        {SoundRow::snd_scenery_p9, 9, 11, -460, 1655, 0},
        {SoundRow::snd_scenery_p10, 10, -1, -490, 1770, 0},
        {SoundRow::snd_scenery_p12, 12, -1, -260, 1360, 0},
    };
    World w(3);
    LandscapeLayer& far = w.at(layer_far_fields);
    Table& s = w.sounds();
    int asked[7] = {}, busy_frames[7] = {};
    int standing_requests = 0, standing_from = -1;
    auto in_reach = [](double px, const Row& c) {
        return engine::fgt(px, c.lo) && engine::flt(px, c.hi);
    };
    // The sound director's work, done here: a request is answered 30 frames after it was made.
    for (int f = 0; f < 100000; ++f) {
        // Once, with pattern 12 in reach, the train stands for 3000 frames.
        if (standing_from < 0 && f >= 50000) {
            const auto at = pattern_positions(far, 12);
            if (!at.empty() && in_reach(at[0], rows[6])) standing_from = f;
        }
        const bool standing = standing_from >= 0 && f < standing_from + 3000;
        const double x_before = far.x;
        double held_x[7];
        for (int r = 0; r < 7; ++r) held_x[r] = s.get(static_cast<int>(rows[r].row), 4);
        w.step(standing ? 0 : 16);
        if (standing) {
            ASSERT_EQ(far.x, x_before);
        }
        for (int r = 0; r < 7; ++r) {
            const Row& c = rows[r];
            const int row = static_cast<int>(c.row);
            if (s.get(row, 0) != 1) continue;
            if (busy_frames[r] > 0) {
                // A busy row is not asked again: its position stays.
                EXPECT_EQ(s.get(row, 4), held_x[r]);
                if (++busy_frames[r] > 30) {
                    s.set(row, 0, 0);
                    busy_frames[r] = 0;
                }
                continue;
            }
            // Asked in this frame: by the first pattern in queue order that is in reach.
            busy_frames[r] = 1;
            ++asked[r];
            if (standing && c.row == SoundRow::snd_scenery_p12) ++standing_requests;
            double expected = 0;
            bool found = false;
            for (std::size_t i = 0; i < far.ptrn_sprates.size() && !found; ++i) {
                const double p = far.ptrn_sprates[i], px = far.x + static_cast<double>(i) * 1000;
                if ((p == c.pattern || p == c.other_pattern) && in_reach(px, c)) {
                    expected = px + c.x_offset;
                    found = true;
                }
            }
            ASSERT_TRUE(found) << "row " << row << " asked for in frame " << f;
            EXPECT_EQ(s.get(row, 4), expected) << "row " << row;
        }
    }
    for (int r = 0; r < 7; ++r) EXPECT_GT(asked[r], 0) << "row " << static_cast<int>(rows[r].row);
    EXPECT_GE(standing_from, 0);
    EXPECT_GT(standing_requests, 0);
}

TEST(Landscape, PatternsNineAndElevenBothInReachAskOnceForTheFirstInQueueOrder) {
    struct Case {
        double head, tail;
    };
    for (const Case c : {Case{9, 11}, Case{11, 9}}) {
        SCOPED_TRACE(c.head);
        World w;
        LandscapeLayer& far = w.at(layer_far_fields);
        // The strip standing with the head at -400 and the tail at 1600: both in reach.
        far.ptrn_sprates.reset();
        for (double p : {c.head, 10.0, c.tail}) far.ptrn_sprates.push_back(p);
        far.x = -400;
        constexpr int row = static_cast<int>(SoundRow::snd_scenery_p9);
        int asked = 0;
        for (int f = 0; f < 20000 && asked < 3; ++f) {
            w.step(0);
            if (w.sounds().get(row, 0) != 1) continue;
            ++asked;
            EXPECT_EQ(w.sounds().get(row, 4), -400);
            w.sounds().set(row, 0, 0);
        }
        EXPECT_EQ(asked, 3);
    }
}

// Placed last in the train room: in the frame of the leave, after the way out has run, it notes
// what became of the layers' queues.
class obj_test_queue_probe : public GameObject<obj_test_queue_probe> {
  public:
    static constexpr std::string_view kName = "test_queue_probe";
    static inline std::vector<std::string>* log = nullptr;
    void end_update() override {
        Game& g = game();
        if (g.glb.GLB_event.built()) return;
        for (LayerKindId k : kAllLayers) {
            const LandscapeLayer* l = layer(g, k);
            std::string line(kLayerKinds[k].name);
            line += l->ptrn_sprates.freed() ? " freed" : " kept";
            line += l->ptrn_sprates_xscale.freed() ? " freed" : " kept";
            line += " " + std::to_string(l->entries());
            log->push_back(line);
        }
    }
    void draw() override {}
};

TEST(Landscape, LeavingTheRoomFreesThePatternQueuesAndANewVisitBuildsThemAgain) {
    std::vector<std::string> log;
    obj_test_queue_probe::log = &log;
    testing::TestGame t({.standard_rooms = false});
    t.game().register_object<obj_test_queue_probe>();
    add_rooms(t.game());
    t.start();
    t.game()
        .room_def(t.game().room_index("room_train"))
        .placed.push_back({"test_queue_probe", 0, 0});
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        log.clear();
        t.game().room_goto("room_train");
        t.step(200);
        for (LayerKindId k : kAllLayers) {
            const LandscapeLayer* l = layer(t.game(), k);
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(l->ptrn_sprates.freed());
            EXPECT_GE(l->entries(), kExpected[k].least);
        }
        EXPECT_EQ(layer(t.game(), layer_far_fields)->ptrn_sprates[0], 0);  // each visit starts anew
        t.key(engine::Key::back);
        t.step();
        ASSERT_EQ(t.game().room_name(), "room_menu");
        // The queues are freed and empty; the far fields never had a mirror queue, the rail
        // has no queue at all and keeps its tiles.
        EXPECT_EQ(log, (std::vector<std::string>{
                           "03_bggr_clouds freed freed 0", "03_bggr_ptrn freed freed 0",
                           "03_mdgr2_ptrn freed kept 0", "03_mdgr_ptrn freed freed 0",
                           "03_rail kept kept 3", "03_frgr_ptrn freed freed 0"}));
    }
    obj_test_queue_probe::log = nullptr;
}

TEST(Landscape, ScrollingToppingUpAndRecyclingAllocateNothing) {
    if (!allocation_count::available())
        GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    World w;
    w.t.renderer().set_recording(false);  // the recording renderer's own list is not the game's
    // The trees planted along the way and the birds the route launches are new instances: these
    // frames are the layers' alone.
    w.g().destroy(w.g().first<obj_03_mngr_trees>());
    w.g().destroy(w.g().first<obj_03_mngr_objects>());
    // So are the grass tufts: their countdown is put beyond this ride.
    w.g().glb.GLB_event.set(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown, 1e9);
    w.step(16);
    const LandscapeLayer& near = w.at(layer_foreground);
    int recycled = 0;
    allocation_count::start();
    // 2000 frames: the near layers top up and recycle dozens of times; pattern 5, which plants
    // the windmill and the tractor, is not appended yet.
    for (int f = 0; f < 2000; ++f) {
        const double x = near.x;
        w.step(16);
        recycled += engine::fgt(near.x, x);
    }
    const long allocations = allocation_count::stop();
    EXPECT_FALSE(w.g().exists<obj_03_mill>());
    EXPECT_EQ(recycled, 32);  // 16000 px of ground over 500-px patterns
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace pibbleton
