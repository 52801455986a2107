// Textured triangle strips through the canvas: what the recording renderer keeps of them, and
// that keeping them allocates nothing in a steady frame.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "allocation_count.hpp"
#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"

namespace engine {
namespace {

// The frame cases below rely on this sprite having four frames.
constexpr const char* kSprites = "spr_cloth - 4 32 32 0 0\n";

// Draws the strips it is given, one after another, each frame.
class obj_painter : public Object<obj_painter> {
public:
    static constexpr std::string_view kName = "painter";
    struct Strip {
        double frame = 0;
        std::vector<StripVertex> v;
        Color tint = kWhite;
        double alpha = 1;
    };
    std::vector<Strip> strips;
    // Holds no sprite until World fills it in after create(), and a test can set it back to none
    // to check that nothing is drawn.
    SpriteId sprite = kNoSprite;
    void draw() override {
        for (const Strip& s : strips) engine().canvas().strip(sprite, s.frame, s.v, s.tint, s.alpha);
    }
};

struct World {
    RecordingRenderer* renderer;
    std::unique_ptr<Engine> engine;
    obj_painter* painter;
    World() {
        auto r = std::make_unique<RecordingRenderer>();
        // Taken before the move below hands the renderer to the engine; the pointer does not own
        // it.
        renderer = r.get();
        engine = std::make_unique<Engine>(
            Engine::Backends{std::make_unique<HeadlessPlatform>(), std::move(r)});
        engine->assets().parse_sprites(kSprites);
        engine->register_object<obj_painter>();
        engine->add_room({"room_a", {}, {}});
        engine->start();
        painter = engine->create<obj_painter>(0, 0);
        painter->sprite = engine->assets().sprite("spr_cloth");
    }
    // The pointers lead into the renderer's recorded calls, so fetch them again after each step.
    // Building the list allocates, so it must stay outside a counted stretch.
    std::vector<const DrawCall*> strips() const {
        std::vector<const DrawCall*> out;
        for (const DrawCall& c : renderer->calls())
            if (c.kind == DrawCall::Kind::strip) out.push_back(&c);
        return out;
    }
};

// The sizes are compared first, which keeps the loop inside both lists. Equality is exact because
// the recording must hand back the coordinates unchanged.
bool same(std::span<const StripVertex> got, const std::vector<StripVertex>& want) {
    if (got.size() != want.size()) return false;
    for (std::size_t i = 0; i < want.size(); ++i)
        if (got[i].x != want[i].x || got[i].y != want[i].y || got[i].u != want[i].u ||
            got[i].v != want[i].v)
            return false;
    return true;
}

TEST(Strip, TheRecordingKeepsEachStripsVerticesFrameTintAndAlpha) {
    // A quad, the same quad with u mirrored, a strip with a degenerate triangle in the middle,
    // and strips that draw nothing.
    const std::vector<StripVertex> quad = {{0, 0, 0, 0}, {0, 32, 0, 1}, {32, 0, 1, 0}, {32, 32, 1, 1}};
    const std::vector<StripVertex> mirrored = {
        {100, 0, 1, 0}, {100, 32, 1, 1}, {132, 0, 0, 0}, {132, 32, 0, 1}};
    const std::vector<StripVertex> with_seam = {{0, 50, 0, 0},   {0, 60, 0, 1},  {10, 50, 1, 0},
                                                {10, 60, 1, 1},  {10, 60, 1, 1}, {20, 50, 0, 0},
                                                {20, 50, 0, 0},  {20, 60, 0, 1}};
    struct Case {
        const char* what;
        obj_painter::Strip strip;
        bool drawn;
        int frame;  // as recorded
    };
    // Frame 2.7 is recorded as 2, 6 wraps to 6 - 4 = 2, and -1 to 3. The mirrored quad has its own
    // tint and alpha, so a recording that kept only the defaults would fail. The seam repeats two
    // vertices, and all eight must come back.
    const Case cases[] = {
        {"a plain quad", {0, quad}, true, 0},
        {"u mirrored", {1, mirrored, rgb(200, 10, 10), 0.5}, true, 1},
        {"degenerate triangles in the strip", {2.7, with_seam}, true, 2},
        {"frames wrap like an animation", {6, quad}, true, 2},
        {"frames wrap below zero too", {-1, quad}, true, 3},
        {"two vertices are no triangle", {0, {quad[0], quad[1]}}, false, 0},
        {"no vertices at all", {0, {}}, false, 0},
    };
    World w;
    // All strips go into one frame, so each recorded call must find its own vertices among those
    // of the others.
    for (const Case& c : cases) w.painter->strips.push_back(c.strip);
    w.engine->step();
    const auto got = w.strips();
    std::size_t k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.drawn) continue;
        ASSERT_LT(k, got.size());
        // The counter moves only for cases that draw, which pairs the recorded strips with them in
        // order; the size check after the loop then catches any extra strip.
        const DrawCall& d = *got[k++];
        EXPECT_EQ(d.sprite, w.painter->sprite);
        EXPECT_EQ(d.frame, c.frame);
        EXPECT_EQ(d.color, c.strip.tint);
        EXPECT_DOUBLE_EQ(d.alpha, c.strip.alpha);
        EXPECT_TRUE(same(w.renderer->strip_vertices(d), c.strip.v));
    }
    EXPECT_EQ(got.size(), k) << "strips of fewer than three vertices draw nothing";

    // A missing sprite draws nothing either.
    w.painter->sprite = kNoSprite;
    w.engine->step();
    EXPECT_TRUE(w.strips().empty());
}

TEST(Strip, RecordingStripsAllocatesNothingInASteadyFrame) {
    if (!allocation_count::available())
        GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    World w;
    // Eleven points, as a bale's mesh has, drawn by twenty instances' worth of strips.
    std::vector<StripVertex> mesh;
    for (int i = 0; i < 11; ++i) mesh.push_back({i * 3.0, (i % 2) * 5.0, (i % 3) / 2.0, (i % 2) / 1.0});
    for (int i = 0; i < 20; ++i) w.painter->strips.push_back({double(i), mesh});
    // Three uncounted frames let the buffers reach their full size first; their growth would
    // otherwise be counted.
    for (int i = 0; i < 3; ++i) w.engine->step();
    allocation_count::start();
    for (int i = 0; i < 60; ++i) {
        // Changing a coordinate in place never resizes the vector, so the test itself adds no
        // allocation to the count.
        for (auto& s : w.painter->strips) s.v[0].x += 1;  // the mesh moves: still no allocation
        w.engine->step();
    }
    // Counting ends before the checks, since strips() allocates its list.
    const long allocations = allocation_count::stop();
    EXPECT_EQ(allocations, 0);
    ASSERT_EQ(w.strips().size(), 20u);
    // The first vertex starts at x 0 and moves by 1 in each of 60 frames, so 60 shows that the
    // last frame's mesh was recorded, not an earlier one.
    EXPECT_DOUBLE_EQ(w.renderer->strip_vertices(*w.strips().back())[0].x, 60);
}

}  // namespace
}  // namespace engine
