// Collision: sprites' shapes placed, scaled and turned by their instances; which shapes overlap
// (touching does not); and the query for an instance of a type at a trial place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/collision.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"

namespace engine {
namespace {

// name, number, frames, width, height, origin, shape
constexpr const char* kSprites =
    "spr_square - 1 20 20 10 10 box 0 0 19 19\n"  // a box from -10 to 10 about its origin
    "spr_corner - 1 20 20  0  0\n"                // the whole frame, origin at its top left
    "spr_bar    - 1 40 10 20  5\n"                // 40 x 10 about its middle
    "spr_ball   - 1 20 20 10 10 circle 10 10 10\n"
    "spr_knob   - 1 40 20  0 10 circle 30 10 5\n";  // a circle 30 px right of the origin

// Where and how a sprite's shape is placed. The defaults give an unscaled, unturned shape at the
// origin, so a table row names just what differs: {"spr_square", 19} is the square moved 19 px to
// the right.
struct Pose {
    const char* sprite;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
};

// One row of the table: two poses and whether their shapes overlap. The text in what is printed
// when the row fails.
struct OverlapCase {
    const char* what;
    Pose a, b;
    bool overlap;
};

// Runs one overlap check per row of the table on bare shapes, without an engine or instances, so a
// failure here points at the geometry and not at the query.
class Shapes : public ::testing::TestWithParam<OverlapCase> {
protected:
    // The sprite table is parsed on the first call and shared by all rows, since the static local
    // is initialized once. Rows look sprites up and do not change them.
    static Assets& assets() {
        static Assets a = [] {
            Assets as;
            as.parse_sprites(kSprites);
            return as;
        }();
        return a;
    }
    // Turns a pose into a shape in room coordinates. The origin is the fixed point of scaling and
    // turning: spr_knob's circle sits 30 px right of it, so at 90 degrees its centre lies at (0,
    // -30), because y grows downwards and angles run counterclockwise.
    static PlacedShape place(const Pose& p) {
        Assets& a = assets();
        return place_shape(a.sprite_info(a.sprite(p.sprite)), p.x, p.y, p.xscale, p.yscale,
                           p.angle);
    }
};

// Both orders are tried because the answer must not depend on which shape comes first, also where
// a circle meets a box.
TEST_P(Shapes, OverlapBothWaysRound) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(shapes_overlap(place(c.a), place(c.b)), c.overlap) << c.what;
    EXPECT_EQ(shapes_overlap(place(c.b), place(c.a)), c.overlap) << c.what << " (swapped)";
}

// Most rows come in pairs on either side of a limit. The square turned by 45 degrees reaches 10 *
// sqrt(2) = 14.14 px, so it meets a square whose left edge is at 14 but not one at 14.2. Two such
// squares 15 px apart on both axes are 21.2 px apart along the diagonal, more than their 20 px,
// though their upright bounds overlap. A circle of radius 10 meets the corner (7, 7) at distance
// 9.9 and misses (8, 8) at 11.3. Depths up to 0.0005 px still count as touching, while 0.0015 px
// overlaps.
INSTANTIATE_TEST_SUITE_P(
    Table, Shapes,
    ::testing::Values(
        // Box against box: bounds included, so a box of pixels 0..19 spans 20 px.
        OverlapCase{"boxes 1 px into each other", {"spr_square"}, {"spr_square", 19}, true},
        OverlapCase{"boxes sharing an edge only touch", {"spr_square"}, {"spr_square", 20}, false},
        OverlapCase{"boxes 0.0015 px deep overlap", {"spr_square"}, {"spr_square", 19.9985}, true},
        OverlapCase{"boxes 0.0005 px deep count as touching", {"spr_square"},
                    {"spr_square", 19.9995}, false},
        OverlapCase{"boxes sharing a corner only touch", {"spr_square"}, {"spr_square", 20, 20},
                    false},
        OverlapCase{"a box turned 45 degrees reaches out with its corner", {"spr_square", 0, 0, 1, 1, 45},
                    {"spr_square", 24}, true},
        OverlapCase{"just beyond the turned corner", {"spr_square", 0, 0, 1, 1, 45},
                    {"spr_square", 24.2}, false},
        OverlapCase{"turned boxes whose upright bounds overlap but which do not",
                    {"spr_square", 0, 0, 1, 1, 45}, {"spr_square", 15, 15, 1, 1, 45}, false},
        OverlapCase{"crossed bars", {"spr_bar", 0, 0, 1, 1, 90}, {"spr_bar"}, true},
        OverlapCase{"a bar turned counterclockwise points up and right",
                    {"spr_bar", 0, 0, 1, 1, 45}, {"spr_square", 22, -22}, true},
        OverlapCase{"the same bar turned clockwise misses it", {"spr_bar", 0, 0, 1, 1, -45},
                    {"spr_square", 22, -22}, false},
        OverlapCase{"a box scaled twice as wide", {"spr_square", 0, 0, 2, 1}, {"spr_square", 29},
                    true},
        OverlapCase{"the scaled box's edge only touches", {"spr_square", 0, 0, 2, 1},
                    {"spr_square", 30}, false},
        OverlapCase{"a mirrored box lies left of its origin", {"spr_corner", 0, 0, -1, 1},
                    {"spr_square", -15}, true},
        OverlapCase{"and no longer right of it", {"spr_corner", 0, 0, -1, 1}, {"spr_square", 15},
                    false},
        OverlapCase{"a box scaled to nothing meets nothing", {"spr_square", 0, 0, 0, 1},
                    {"spr_square"}, false},
        // Circle against box.
        OverlapCase{"circle 0.5 px into a box", {"spr_ball"}, {"spr_square", 19.5}, true},
        OverlapCase{"circle touching a box's edge", {"spr_ball"}, {"spr_square", 20}, false},
        OverlapCase{"circle reaching a box's corner", {"spr_ball"}, {"spr_square", 17, 17}, true},
        OverlapCase{"circle missing a corner inside its own bounds", {"spr_ball"},
                    {"spr_square", 18, 18}, false},
        OverlapCase{"circle wholly inside a box", {"spr_ball", 0, 0, 0.2, 0.2},
                    {"spr_square", 0, 0, 3, 3}, true},
        OverlapCase{"circle beyond the end of a turned bar", {"spr_ball", 20, -20},
                    {"spr_bar", 0, 0, 1, 1, 45}, true},
        OverlapCase{"circle beside the other turn of that bar", {"spr_ball", 20, -20},
                    {"spr_bar", 0, 0, 1, 1, -45}, false},
        // Circle against circle.
        OverlapCase{"circles 0.01 px into each other", {"spr_ball"}, {"spr_ball", 19.99}, true},
        OverlapCase{"circles touching", {"spr_ball"}, {"spr_ball", 0, 20}, false},
        OverlapCase{"a circle at half scale", {"spr_ball", 0, 0, 0.5, 0.5}, {"spr_ball", 14.9},
                    true},
        OverlapCase{"a circle at half scale touching", {"spr_ball", 0, 0, 0.5, 0.5},
                    {"spr_ball", 15}, false},
        OverlapCase{"uneven scale: the radius takes the larger", {"spr_ball", 0, 0, 0.5, 2},
                    {"spr_ball", 29}, true},
        OverlapCase{"an off-centre circle turns about the origin", {"spr_knob", 0, 0, 1, 1, 90},
                    {"spr_ball", 0, -40}, true},
        OverlapCase{"so it is no longer where it stood unturned", {"spr_knob", 0, 0, 1, 1, 90},
                    {"spr_ball", 30, 0}, false}));

// --- The query by type ------------------------------------------------------------------------

class obj_mover : public Object<obj_mover> {
public:
    static constexpr std::string_view kName = "mover";
};
// Has no handlers, like the other two types here, so the type is all that sets a block apart from
// a stone in a query.
class obj_block : public Object<obj_block> {
public:
    static constexpr std::string_view kName = "block";
};
class obj_stone : public Object<obj_stone> {
public:
    static constexpr std::string_view kName = "stone";
};

// A started engine on headless backends with one empty room, so every instance in a test is one
// the test made itself.
struct World {
    std::unique_ptr<Engine> engine;
    World() {
        engine = std::make_unique<Engine>(Engine::Backends{std::make_unique<HeadlessPlatform>(),
                                                           std::make_unique<RecordingRenderer>()});
        // Parsed here so that at() can look sprites up by name as soon as the constructor is done.
        engine->assets().parse_sprites(kSprites);
        engine->register_object<obj_mover>();
        engine->register_object<obj_block>();
        engine->register_object<obj_stone>();
        engine->add_room({"room_a", {}, {}});
        engine->start();
    }
    template <class T>
    T* at(double x, double y, const char* sprite = "spr_square") {
        T* t = engine->create<T>(x, y);
        // create leaves a new instance without a sprite, and so without a shape; it can be met
        // from this line on.
        t->sprite_index = engine->assets().sprite(sprite);
        return t;
    }
};

// The mover reaches 10 px to each side and the block begins at x = 90. Tried at 85 the mover
// reaches 95 and overlaps by 5 px; at 80 it reaches exactly 90 and only touches. At 50 it stands
// on the stone, which a query for blocks must pass over.
TEST(MeetingAt, FindsAnInstanceOfTheTypeAtTheTrialPlaceOnly) {
    World w;
    auto* me = w.at<obj_mover>(0, 0);
    auto* block = w.at<obj_block>(100, 0);
    w.at<obj_stone>(50, 0);
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 0), nullptr);
    EXPECT_EQ(meeting_at<obj_block>(*me, 85, 0), block);
    EXPECT_EQ(meeting_at<obj_block>(*me, 80, 0), nullptr) << "edges touching";
    EXPECT_EQ(meeting_at<obj_block>(*me, 50, 0), nullptr) << "a stone is no block";
    EXPECT_NE(meeting_at<obj_stone>(*me, 50, 0), nullptr);
    EXPECT_DOUBLE_EQ(me->x, 0) << "the trial place does not move the instance";
}

TEST(MeetingAt, TakesTheInstancesOwnScaleAndTurnAtTheTrialPlace) {
    World w;
    auto* me = w.at<obj_mover>(0, 0, "spr_bar");
    auto* block = w.at<obj_block>(0, 40);
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 0), nullptr);
    me->image_angle = 90;  // the bar stands upright, reaching 20 px down
    // Upright, the bar reaches from -20 to 20 about its origin, so at y = 15 it ends at 35, past
    // the block's top edge at 30. Lying flat it would end at 20 and miss.
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 15), block);
    me->image_yscale = 0;
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 15), nullptr) << "scaled to nothing";
}

// Puts several candidates on the same spot, so place cannot be the reason why one is skipped.
TEST(MeetingAt, SkipsItselfTheDestroyedTheDeactivatedAndTheShapeless) {
    World w;
    auto* me = w.at<obj_mover>(0, 0);
    EXPECT_EQ(meeting_at<obj_mover>(*me, 0, 0), nullptr) << "never itself";
    auto* twin = w.at<obj_mover>(0, 0);
    EXPECT_EQ(meeting_at<obj_mover>(*me, 0, 0), twin);

    auto* gone = w.at<obj_block>(0, 0);
    w.engine->destroy(gone);
    auto* asleep = w.at<obj_block>(0, 0);
    // Puts the twin and asleep to sleep. The shapeless block is created after this call and stays
    // active, so it is passed over for its missing shape and for no other reason.
    w.engine->deactivate_all_except(me);
    auto* shapeless = w.engine->create<obj_block>(0, 0);
    EXPECT_EQ(shapeless->sprite_index, kNoSprite);
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 0), nullptr);
    w.engine->activate_all();
    // asleep is found again once active, while the destroyed block, which was created before it,
    // does not come back with activate_all.
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 0), asleep);

    me->sprite_index = kNoSprite;
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 0), nullptr) << "without a shape it meets nothing";
}

// The second block is nearer and overlaps deeper, 15 px against 10, but the one created first is
// returned: the query ranks neither by distance nor by depth.
TEST(MeetingAt, GivesTheFirstInInstanceOrder) {
    World w;
    auto* me = w.at<obj_mover>(0, 0);
    auto* first = w.at<obj_block>(10, 0);
    w.at<obj_block>(5, 0);
    EXPECT_EQ(meeting_at<obj_block>(*me, 0, 0), first);
}

TEST(InstancesOverlap, TwoGivenInstancesWhereTheyStand) {
    World w;
    auto* ball = w.at<obj_mover>(0, 0, "spr_ball");
    auto* block = w.at<obj_block>(19.5, 0);
    EXPECT_TRUE(instances_overlap(*ball, *block));
    // The ball's right side moves from 10 to 9.5, exactly the block's left edge. At scale 1.1 its
    // radius becomes 11 and it reaches 10.5, an overlap of 1 px.
    ball->x = -0.5;
    EXPECT_FALSE(instances_overlap(*ball, *block)) << "touching";
    ball->image_xscale = ball->image_yscale = 1.1;
    EXPECT_TRUE(instances_overlap(*ball, *block));
}

}  // namespace
}  // namespace engine
