// The skeletal layer: skeleton files, tracks set, cleared and read back, track 0 wrapped at the
// end of its animation (below 0 too), the other tracks looping or holding, the dump and the
// placeholder drawing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "engine/numbers.hpp"

namespace engine {
namespace {

// Each length here feeds the expected numbers below, so a change to one moves them. The repeated
// wave keeps its first place, index 3, and takes the later length 7; the two lines left out use up
// no index.
constexpr std::string_view kTestSkeleton = R"(# a small test skeleton
size 120 200
origin 60 190
anim walk 16 loop
anim jump 50 once
anim blink 10 loop
anim wave 6 once
anim bad x loop      # not a length: left out
anim short 0 loop    # shorter than a frame: left out
anim wave 7 once     # a repeated animation wins
)";

class obj_skel : public Object<obj_skel> {
  public:
    static constexpr std::string_view kName = "skel";
    void create() override {
        // With the speed at 0 the engine leaves image_index where it is, so each number a test
        // expects comes from what that test sets or adds itself.
        image_speed = 0;
        skeleton_set("spr_test");
    }
    void end_update() override {
        // The hook is empty until a test fills it, and calling an empty std::function throws,
        // hence the check.
        if (on_end) on_end(*this);
    }
    std::function<void(obj_skel&)> on_end;
};

// A fresh engine with one empty room, built anew for each case so that no track, frame or
// missing-asset entry carries over.
struct World {
    RecordingRenderer* renderer;
    std::unique_ptr<Engine> engine;
    World() {
        auto p = std::make_unique<HeadlessPlatform>();
        auto r = std::make_unique<RecordingRenderer>();
        // The plain pointer is taken before the renderer is moved into the engine; it owns nothing
        // and is good only while the engine lives.
        renderer = r.get();
        engine = std::make_unique<Engine>(Engine::Backends{std::move(p), std::move(r)});
        // The skeleton must be known before an instance is created, because create() already asks
        // for it by name; a name without a file becomes a placeholder.
        engine->assets().add_skeleton("spr_test", kTestSkeleton);
        engine->register_object<obj_skel>();
        engine->add_room({"room", {}, {}});
        engine->start();
    }
    obj_skel* skel() { return engine->create<obj_skel>(400, 500); }
};

TEST(Skeleton, FileGivesBoxOriginAndAnimations) {
    const SkeletonInfo s = parse_skeleton("spr_test", kTestSkeleton);
    EXPECT_EQ(s.name, "spr_test");
    EXPECT_EQ(s.width, 120);
    EXPECT_EQ(s.height, 200);
    EXPECT_EQ(s.xorig, 60);
    EXPECT_EQ(s.yorig, 190);
    ASSERT_EQ(s.animations.size(), 4u);
    // The rows stand in file order, so a row's position is also the index the lookup must return.
    const struct {
        const char* name;
        double length;
        bool loop;
    } want[] = {{"walk", 16, true}, {"jump", 50, false}, {"blink", 10, true}, {"wave", 7, false}};
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(s.animation(want[i].name), static_cast<int>(i));
        EXPECT_EQ(s.animations[i].length, want[i].length);
        EXPECT_EQ(s.animations[i].loop, want[i].loop);
    }
    EXPECT_EQ(s.animation("bad"), -1);
    EXPECT_EQ(s.animation("short"), -1);
}

// The result lies from 0 up to, but not including, the length. Whole lengths are added or taken
// off as often as needed: -68 of 64 becomes -68 + 128 = 60, and 32.4 of 16 becomes 32.4 - 32 =
// 0.4.
TEST(Skeleton, WrapTakesAFrameIntoTheAnimation) {
    const struct {
        double frame, length, want;
    } cases[] = {
        {0, 16, 0},        {12, 16, 12},    {15.5, 16, 15.5}, {16, 16, 0},
        {18, 16, 2},       {32.4, 16, 0.4}, {-4, 64, 60},     {-64, 64, 0},
        {-0.5, 16, 15.5},  {-68, 64, 60},   {15.9995, 16, 0},  // the end is met within the
                                                               // tolerance
        {-64.0004, 64, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " of " << c.length);
        EXPECT_NEAR(wrap_frame(c.frame, c.length), c.want, 1e-9);
    }
}

// The steps run one after another on the same instance, so each row also carries what earlier rows
// left behind. Clearing an empty track changes nothing, and neither does setting track 5 or -1.
TEST(Skeleton, TracksAreSetClearedAndReadBackEachOnItsOwn) {
    World w;
    obj_skel* s = w.skel();
    for (int t = 0; t < kSkeletonTracks; ++t) EXPECT_EQ(s->skeleton_animation_get(t), "") << t;

    // Each step: what is done, then what the five tracks read back.
    const struct {
        std::function<void(obj_skel&)> act;
        std::vector<std::string_view> tracks;
    } steps[] = {
        {[](obj_skel& o) { o.skeleton_animation_set(0, "walk"); }, {"walk", "", "", "", ""}},
        {[](obj_skel& o) { o.skeleton_animation_set(1, "blink"); }, {"walk", "blink", "", "", ""}},
        {[](obj_skel& o) { o.skeleton_animation_set(4, "wave"); },
         {"walk", "blink", "", "", "wave"}},
        {[](obj_skel& o) { o.skeleton_animation_set(0, "jump"); },
         {"jump", "blink", "", "", "wave"}},
        {[](obj_skel& o) { o.skeleton_animation_clear(1); }, {"jump", "", "", "", "wave"}},
        {[](obj_skel& o) { o.skeleton_animation_clear(1); }, {"jump", "", "", "", "wave"}},
        {[](obj_skel& o) { o.skeleton_animation_set(5, "walk"); }, {"jump", "", "", "", "wave"}},
        {[](obj_skel& o) { o.skeleton_animation_set(-1, "walk"); }, {"jump", "", "", "", "wave"}},
        // An animation the skeleton lacks empties the track.
        {[](obj_skel& o) { o.skeleton_animation_set(4, "fly"); }, {"jump", "", "", "", ""}},
        {[](obj_skel& o) { o.skeleton_animation_clear(0); }, {"", "", "", "", ""}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].act(*s);
        for (int t = 0; t < kSkeletonTracks; ++t)
            EXPECT_EQ(s->skeleton_animation_get(t), steps[i].tracks[t]) << t;
    }
    EXPECT_EQ(s->skeleton_animation_get(7), "");
    // The whole list is compared, so the sets on tracks 5 and -1 must add no entry: only the
    // unknown animation is reported, as skeleton name, colon, animation.
    EXPECT_EQ(w.engine->assets().missing(), std::vector<std::string>{"spr_test:fly"});

    // A skeleton without a file is a placeholder and is missing too.
    s->skeleton_set("spr_none");
    EXPECT_TRUE(w.engine->assets().skeleton_info(s->skeleton_index()).placeholder);
    EXPECT_EQ(w.engine->assets().missing().back(), "spr_none");
}

// Track 0's frame is image_index: the code moves it in end_update, the engine wraps it after.
TEST(Skeleton, TrackZeroIsWrappedAfterEndUpdateBothWays) {
    // Two values are checked per frame, before and after the wrap. Walking by 4, end_update sees
    // 16, the engine then turns it into 0, and the next frame sees 4, not 20. Walking by -4 from
    // 0, it sees -4, which becomes 12, so the next frame sees 8.
    const struct {
        const char* anim;
        double start, step;
        std::vector<double> seen_in_end_update, after;
    } cases[] = {
        {"walk", 0, 4, {4, 8, 12, 16, 4, 8}, {4, 8, 12, 0, 4, 8}},
        {"walk", 0, -4, {-4, 8, 4, 0, -4, 8}, {12, 8, 4, 0, 12, 8}},
        {"walk", 14, 1.5, {15.5, 17, 2.5}, {15.5, 1, 2.5}},
        // A track-0 animation that does not loop wraps all the same.
        {"jump", 44, 4, {48, 52, 6}, {48, 2, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << " by " << c.step);
        World w;
        obj_skel* s = w.skel();
        s->skeleton_animation_set(0, c.anim);
        s->image_index = c.start;
        std::vector<double> seen, drawn;
        s->on_end = [&](obj_skel& o) {
            o.image_index += c.step;
            seen.push_back(o.image_index);
            // Inside end_update image_index may still be out of range, yet skeleton_frame() must
            // already give the wrapped value: with image_index at 16 of walk it reads 0. That is
            // why it is compared with the after column.
            drawn.push_back(o.skeleton_frame());  // what the code can read before the wrap
        };
        for (std::size_t f = 0; f < c.after.size(); ++f) {
            w.engine->step();
            EXPECT_NEAR(seen[f], c.seen_in_end_update[f], 1e-9) << "frame " << f;
            EXPECT_NEAR(s->image_index, c.after[f], 1e-9) << "frame " << f;
            EXPECT_NEAR(drawn[f], c.after[f], 1e-9) << "frame " << f;
        }
    }
}

TEST(Skeleton, EmptyTrackZeroLeavesTheFrameAloneAndImageSpeedMovesIt) {
    World w;
    obj_skel* s = w.skel();
    // Forty lies past the end of walk and would wrap to 8 there, so a stray wrap on the empty
    // track would show.
    s->image_index = 40;
    w.engine->step();
    EXPECT_EQ(s->image_index, 40);  // no animation: nothing to wrap into

    s->skeleton_animation_set(0, "walk");
    s->image_index = 15;
    s->image_speed = 0.4;
    w.engine->step();  // 15.4
    w.engine->step();  // 15.8
    w.engine->step();  // 16.2 -> 0.2
    EXPECT_NEAR(s->image_index, 0.2, 1e-9);
}

// Looping tracks wrap: blink after 23 frames is at 23 - 20 = 3. The others stop at length - 1:
// wave holds at 6, and jump at speed 2 would reach 60 after 30 frames but holds at 49.
TEST(Skeleton, OtherTracksRunByThemselvesLoopingOrHolding) {
    const struct {
        int track;
        const char* anim;
        double speed;
        int frames;
        double want;
    } cases[] = {
        {1, "blink", 1, 9, 9},    {1, "blink", 1, 10, 0},
        {1, "blink", 1, 23, 3},   {2, "wave", 1, 5, 5},
        {2, "wave", 1, 6, 6},     {2, "wave", 1, 40, 6},  // holds at its last
        {3, "blink", 0.4, 25, 0}, {3, "blink", 0.4, 26, 0.4},
        {4, "jump", 2, 30, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << " on " << c.track << " for " << c.frames);
        World w;
        obj_skel* s = w.skel();
        s->skeleton_animation_set(0, "walk");
        s->skeleton_animation_set(c.track, c.anim);
        // The speed has to be set after the animation, because setting an animation puts the track
        // back to speed 1.
        if (c.speed != 1) s->skeleton_track_speed(c.track, c.speed);
        for (int f = 0; f < c.frames; ++f) w.engine->step();
        EXPECT_NEAR(s->skeleton_track_frame(c.track), c.want, 1e-9);
        EXPECT_EQ(s->image_index, 0);  // track 0 does not run by itself
        // Setting the animation again starts it over, at speed 1.
        s->skeleton_animation_set(c.track, c.anim);
        EXPECT_EQ(s->skeleton_track_frame(c.track), 0);
        w.engine->step();
        // One step gives exactly 1 even in the cases that ran at 0.4 or 2, which shows that the
        // old speed is gone.
        EXPECT_EQ(s->skeleton_track_frame(c.track), 1);
    }
}

TEST(Skeleton, DumpShowsEachTrackWithItsFrame) {
    World w;
    obj_skel* s = w.skel();
    s->skeleton_animation_set(0, "walk");
    s->skeleton_animation_set(1, "blink");
    s->skeleton_animation_set(3, "wave");
    // Track 0 moves by 4 a frame through the hook and reaches 8 in two steps, while the other
    // tracks advance by 1 and reach 2, so the dump must take each frame from its own track.
    s->on_end = [](obj_skel& o) { o.image_index += 4; };
    w.engine->step();
    w.engine->step();
    std::string line;
    w.engine->dump_frame(line);
    // The text is matched as one piece, so key order and number format count too. Tracks 2 and 4
    // have no animation and must appear as null, which keeps a track's place in the list equal to
    // its number.
    EXPECT_NE(
        line.find("\"image_index\":8,\"hspeed\":0,\"vspeed\":0,\"image_xscale\":1,"
                  "\"image_yscale\":1,\"image_angle\":0,\"image_alpha\":1,"
                  "\"skeleton\":\"spr_test\",\"tracks\":["
                  "{\"animation\":\"walk\",\"frame\":8},{\"animation\":\"blink\",\"frame\":2},"
                  "null,{\"animation\":\"wave\",\"frame\":2},null]"),
        std::string::npos)
        << line;
}

TEST(Skeleton, PlaceholderShowsTheBoxTheAnimationAndTheFacing) {
    for (double xscale : {1.0, -1.0}) {
        SCOPED_TRACE(xscale);
        World w;
        obj_skel* s = w.skel();
        s->skeleton_animation_set(0, "walk");
        s->image_index = 12;
        s->image_xscale = xscale;
        w.engine->step();
        const DrawCall* box = nullptr;
        const DrawCall* wedge = nullptr;
        const DrawCall* label = nullptr;
        // The loop does not stop at a match, so the last call of each kind is kept; filled
        // rectangles are passed over. The pointers refer to the recorded calls and are read before
        // any further step.
        for (const DrawCall& c : w.renderer->calls()) {
            if (c.kind == DrawCall::Kind::rect && c.outline) box = &c;
            if (c.kind == DrawCall::Kind::triangle) wedge = &c;
            if (c.kind == DrawCall::Kind::text) label = &c;
        }
        ASSERT_TRUE(box && wedge && label);
        // The box: 120 x 200 with its origin (60, 190) at the instance's (400, 500).
        EXPECT_DOUBLE_EQ(std::min(box->x, box->x2), 340);
        // The left edge is 400 - 60 = 340 and the right 340 + 120 = 460; the top is 500 - 190 =
        // 310 and the bottom 310 + 200 = 510. The origin is at half the width, so mirroring leaves
        // the same box, and min and max make the order of the corners irrelevant.
        EXPECT_DOUBLE_EQ(std::max(box->x, box->x2), 460);
        EXPECT_DOUBLE_EQ(std::min(box->y, box->y2), 310);
        EXPECT_DOUBLE_EQ(std::max(box->y, box->y2), 510);
        // The art's front is its left side; mirrored, it is on the right.
        EXPECT_DOUBLE_EQ(wedge->x, xscale > 0 ? 340 : 460);
        EXPECT_EQ(label->text, "walk 12");
    }
}

}  // namespace
}  // namespace engine
