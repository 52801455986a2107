// Queries of instances by object type: in instance order, only living and active instances,
// without looking at other types' instances or at any name.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"

namespace engine {
namespace {

class obj_hen : public Object<obj_hen> {
public:
    static constexpr std::string_view kName = "query_hen";
    int tag = 0;
};

// Counts how often anything asks its name: a query by another type must never do.
int g_name_asked = 0;
class obj_duck : public Object<obj_duck> {
public:
    static constexpr std::string_view kName = "query_duck";
    std::string_view object_name() const override {
        ++g_name_asked;
        return kName;
    }
};

struct World {
    std::unique_ptr<Engine> engine;
    World() {
        engine = std::make_unique<Engine>(
            Engine::Backends{std::make_unique<HeadlessPlatform>(), std::make_unique<RecordingRenderer>()});
        engine->register_object<obj_hen>();
        engine->register_object<obj_duck>();
        engine->add_room({"yard", {}, {}});
        engine->add_room({"barn", {{"query_hen", 1, 2}, {"query_duck", 3, 4}, {"query_hen", 5, 6}}, {}});
        engine->start();
    }
    obj_hen* hen(int tag) {
        auto* h = engine->create<obj_hen>(0, 0);
        h->tag = tag;
        return h;
    }
    std::vector<int> tags() const {
        std::vector<int> seen;
        engine->each<obj_hen>([&](obj_hen& h) { seen.push_back(h.tag); });
        return seen;
    }
};

TEST(InstanceQuery, ByTypeSeesLivingActiveInstancesInInstanceOrder) {
    World w;
    Engine& g = *w.engine;
    EXPECT_FALSE(g.exists<obj_hen>());
    EXPECT_EQ(g.first<obj_hen>(), nullptr);
    EXPECT_EQ(g.nth<obj_hen>(0), nullptr);
    obj_hen* h[5];
    for (int k = 0; k < 5; ++k) {
        h[k] = w.hen(k);
        g.create<obj_duck>(0, 0);
    }
    EXPECT_EQ(g.count<obj_hen>(), 5);
    EXPECT_EQ(g.count<obj_duck>(), 5);
    EXPECT_EQ(w.tags(), (std::vector<int>{0, 1, 2, 3, 4}));

    g.destroy(h[0]);  // gone at once, before the frame ends
    g.destroy(h[0]);  // a second destroy changes nothing
    g.destroy(h[3]);
    EXPECT_EQ(g.count<obj_hen>(), 3);
    EXPECT_EQ(g.first<obj_hen>(), h[1]);
    EXPECT_EQ(g.nth<obj_hen>(1), h[2]);
    EXPECT_EQ(g.nth<obj_hen>(2), h[4]);
    EXPECT_EQ(g.nth<obj_hen>(3), nullptr);
    EXPECT_EQ(g.nth<obj_hen>(-1), nullptr);
    EXPECT_EQ(w.tags(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(g.find(h[3]->id()), nullptr);
    EXPECT_EQ(g.find(h[4]->id()), h[4]);

    // Deactivated instances are left out until activated again, by name or all at once.
    g.deactivate_all_except(h[2]);
    EXPECT_EQ(g.count<obj_hen>(), 1);
    EXPECT_EQ(g.count<obj_duck>(), 0);
    EXPECT_EQ(g.first<obj_hen>(), h[2]);
    EXPECT_EQ(g.find(h[1]->id()), h[1]);  // still living
    g.activate_object("query_duck");
    EXPECT_EQ(g.count<obj_duck>(), 5);
    EXPECT_EQ(g.count<obj_hen>(), 1);
    g.activate_all();
    EXPECT_EQ(g.count<obj_hen>(), 3);

    // The frame's end frees the destroyed ones; the queries stay the same.
    g.step();
    EXPECT_EQ(w.tags(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(g.count<obj_hen>(), 3);
    EXPECT_EQ(g.instance_count(), 8);

    // The names, for the dump and the scripts, give the same answers.
    EXPECT_EQ(g.count("query_hen"), 3);
    EXPECT_EQ(g.first_named("query_hen"), h[1]);
    EXPECT_EQ(g.count("query_nobody"), 0);
    EXPECT_EQ(g.first_named("query_nobody"), nullptr);
    EXPECT_EQ(g.count(object_type<obj_duck>()), 5);
}

TEST(InstanceQuery, EachSurvivesDestroyingAndCreatingOnTheWay) {
    World w;
    Engine& g = *w.engine;
    for (int k = 0; k < 6; ++k) w.hen(k);
    std::vector<int> seen;
    g.each<obj_hen>([&](obj_hen& h) {
        seen.push_back(h.tag);
        if (h.tag == 1) g.destroy(g.nth<obj_hen>(2));  // the hen after this one
        if (h.tag == 3) g.destroy(&h);                  // itself
        if (h.tag < 3) w.hen(10 + h.tag);               // not visited in this walk
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(w.tags(), (std::vector<int>{0, 1, 4, 5, 10, 11}));
    g.step();
    EXPECT_EQ(w.tags(), (std::vector<int>{0, 1, 4, 5, 10, 11}));
}

TEST(InstanceQuery, ARoomChangeEmptiesEveryTypeAndPlacedInstancesCountAgain) {
    World w;
    Engine& g = *w.engine;
    w.hen(7);
    g.room_goto("barn");
    g.step();
    ASSERT_EQ(g.room_name(), "barn");
    EXPECT_EQ(g.count<obj_hen>(), 2);
    EXPECT_EQ(g.first<obj_hen>()->x, 1);
    EXPECT_EQ(g.nth<obj_hen>(1)->x, 5);
    EXPECT_EQ(g.count<obj_duck>(), 1);
    g.step();
    EXPECT_EQ(g.count<obj_hen>(), 2);
}

TEST(InstanceQuery, AQueryByTypeLooksAtNoOtherTypeAndNoName) {
    World w;
    Engine& g = *w.engine;
    for (int k = 0; k < 200; ++k) g.create<obj_duck>(0, 0);
    w.hen(1);
    w.hen(2);
    g_name_asked = 0;
    int total = 0;
    for (int k = 0; k < 100; ++k) {
        total += g.count<obj_hen>() + g.exists<obj_hen>() + (g.first<obj_hen>() != nullptr) +
                 (g.nth<obj_hen>(1) != nullptr) + g.count<obj_duck>() + (g.first<obj_duck>() != nullptr);
        g.each<obj_hen>([&](obj_hen&) { ++total; });
    }
    EXPECT_EQ(total, 100 * (2 + 1 + 1 + 1 + 200 + 1 + 2));
    EXPECT_EQ(g_name_asked, 0);
}

// A stand-in registered under the hen's name is a hen by name only: a query for the hen's
// class that finds it stops the run in a build with checks, instead of handing it out as a hen.
class obj_painted_hen : public Object<obj_painted_hen> {
public:
    static constexpr std::string_view kName = "query_hen";
};

TEST(InstanceQueryDeathTest, AStandInUnderAnotherClassesNameIsNotHandedOutAsThatClass) {
#ifdef NDEBUG
    GTEST_SKIP() << "the class is checked in builds with checks only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World w;
    Engine& g = *w.engine;
    g.create<obj_painted_hen>(0, 0);
    // Asked by its own class, it is found.
    EXPECT_NE(g.first<obj_painted_hen>(), nullptr);
    EXPECT_EQ(g.count<obj_hen>(), 1);  // the count is by name
    EXPECT_DEATH(g.first<obj_hen>(), "two classes are registered under one object name");
    EXPECT_DEATH(g.nth<obj_hen>(0), "query_hen");
    EXPECT_DEATH(w.tags(), "query_hen");
#endif
}

}  // namespace
}  // namespace engine
