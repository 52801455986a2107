// The storage of instances: a burst of props made in one frame leaves the frames after it
// allocation-free, and the blocks of freed props serve the next burst.
#include <gtest/gtest.h>

#include <vector>

#include "allocation_count.hpp"
#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"

namespace engine {
namespace {

// A prop that lives a number of frames, then destroys itself.
class obj_prop : public Object<obj_prop> {
public:
    static constexpr std::string_view kName = "storage_prop";
    int age = 0;
    int life = 10;
    void update() override {
        if (++age >= life) engine().destroy(this);
    }
};

// A bigger prop: a block of another size.
class obj_big_prop : public Object<obj_big_prop> {
public:
    static constexpr std::string_view kName = "storage_big_prop";
    double cargo[32] = {};
};

// Makes a crowd of props in its update when asked.
class obj_maker : public Object<obj_maker> {
public:
    static constexpr std::string_view kName = "storage_maker";
    int burst = 0;
    void update() override {
        for (; burst > 0; --burst) engine().create<obj_prop>(burst, 0);
    }
};

struct World {
    std::unique_ptr<Engine> engine;
    obj_maker* maker = nullptr;
    World() {
        auto r = std::make_unique<RecordingRenderer>();
        r->set_recording(false);
        engine = std::make_unique<Engine>(Engine::Backends{std::make_unique<HeadlessPlatform>(), std::move(r)});
        engine->register_object<obj_prop>();
        engine->register_object<obj_big_prop>();
        engine->register_object<obj_maker>();
        engine->add_room({"field", {{"storage_maker", 0, 0}}, {}});
        engine->calls().set_enabled(false);
        engine->start();
        maker = engine->first<obj_maker>();
        engine->step();
    }
    // The allocations of the frames, one count per frame.
    std::vector<long> steps(int n) {
        std::vector<long> counts;
        for (int i = 0; i < n; ++i) {
            allocation_count::start();
            engine->step();
            counts.push_back(allocation_count::stop());
        }
        return counts;
    }
};

constexpr int kCrowd = 1500;  // more than the engine's lists hold at the start

TEST(InstanceStorage, ABurstOfPropsLeavesTheFollowingFramesAllocationFree) {
    if (!allocation_count::available()) GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    World w;
    Engine& g = *w.engine;
    w.maker->burst = kCrowd;
    const auto first = w.steps(1);
    EXPECT_GT(first[0], 0);  // the first crowd needs its storage
    EXPECT_EQ(g.count<obj_prop>(), kCrowd);
    // The props live, then all go in one frame; none of these frames allocates.
    EXPECT_EQ(w.steps(12), std::vector<long>(12, 0));
    EXPECT_EQ(g.count<obj_prop>(), 0);

    // The next crowd, of the same size, lives in the blocks the first one left.
    w.maker->burst = kCrowd;
    EXPECT_EQ(w.steps(13), std::vector<long>(13, 0));
    EXPECT_EQ(g.count<obj_prop>(), 0);

    // A prop made in a reused block starts afresh, with an id never seen before.
    w.maker->burst = 1;
    w.steps(1);
    obj_prop* p = g.first<obj_prop>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->age, 0);  // made in the maker's update, it has not run yet
    EXPECT_EQ(p->life, 10);
    EXPECT_GT(p->id(), static_cast<InstanceId>(100000 + 2 * kCrowd));
}

TEST(InstanceStorage, PropsOfEverySizeAreMadeFreedAndMadeAgain) {
    World w;
    Engine& g = *w.engine;
    std::vector<Instance*> made;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (int k = 0; k < 50; ++k) {
            auto* big = g.create<obj_big_prop>(k, 0);
            big->cargo[31] = k;
            made.push_back(big);
            made.push_back(g.create("storage_prop", k, 0));
        }
        EXPECT_EQ(g.count<obj_big_prop>(), 50);
        double sum = 0;
        g.each<obj_big_prop>([&](const obj_big_prop& b) { sum += b.cargo[31] + b.cargo[0]; });
        EXPECT_EQ(sum, 49 * 50 / 2);
        for (Instance* i : made) g.destroy(i);
        made.clear();
        g.step();
        EXPECT_EQ(g.instance_count(), 1);  // the maker
    }
}

}  // namespace
}  // namespace engine
