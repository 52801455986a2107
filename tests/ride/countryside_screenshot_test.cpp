// Screenshots of the living countryside, each a scene set up in the train room with the train
// standing and drawn by SDL's software renderer: a big station with its fifteen balloons, a toy
// plane in flight, mushrooms blowing their spores, a tree with its owl shaking down leaves, and
// birds in the sky. Each picture is kept as shots/countryside_NAME.png beside the tests, and each
// shows its subjects where they stand: taken out of the view in the next frame, each leaves the
// pixels of its place changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/sdl/sdl_renderer.hpp"
#include "ride/countryside_ride.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_bird_in_sky.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_toy_plane.hpp"
#include "ride/obj_03_tree_animal.hpp"

namespace pibbleton {
namespace {

// One frame drawn offscreen as well as into the recording renderer.
std::unique_ptr<engine::SdlRenderer> draw_offscreen(testing::CountrysideRide& r) {
    std::string error;
    auto shot = engine::SdlRenderer::offscreen(1280, 720, r.g().assets(), error);
    EXPECT_TRUE(shot) << error;
    if (!shot) return nullptr;
    engine::TeeRenderer tee(*r.g().default_renderer(), *shot);
    r.g().set_renderer(&tee);
    r.step();
    r.g().set_renderer(r.g().default_renderer());
    return shot;
}

// The pixels of a box that differ between two pictures.
int changed(const engine::SdlRenderer& a, const engine::SdlRenderer& b, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(0, y1); y < std::min(720, y2); ++y)
        for (int x = std::max(0, x1); x < std::min(1280, x2); ++x) {
            const auto p = a.read_pixel(x, y), q = b.read_pixel(x, y);
            n += p.color.r != q.color.r || p.color.g != q.color.g || p.color.b != q.color.b;
        }
    return n;
}

struct Scene {
    const char* name;
    // Sets the scene up and runs it to the frame of the picture; gives the subjects.
    std::function<std::vector<engine::Instance*>(testing::CountrysideRide&)> set_up;
};

const Scene kScenes[] = {
    {"big_station",
     [](testing::CountrysideRide& r) {
         // The route's own big station at 500 m, with its balloons, brought into the view.
         Game& g = r.g();
         r.ev().set(EventRow::train, TrainCell::metr_way, 500);
         g.create<obj_03_mngr_objects>(0, 0);
         r.step();
         std::vector<engine::Instance*> subjects;
         g.each<obj_03_bigstation1_bg>([](engine::Instance& i) { i.x -= 2100; });
         g.each<obj_03_bigstation1_gr>([](engine::Instance& i) { i.x -= 2850; });
         g.each<obj_03_balloons>([&](obj_03_balloons& b) {
             b.x -= 2850;
             subjects.push_back(&b);
         });
         while (auto* route = g.first<obj_03_mngr_objects>()) g.destroy(route);
         r.step(90);  // the balloons rise into their wobble
         return subjects;
     }},
    {"toy_plane",
     [](testing::CountrysideRide& r) {
         auto* plane = r.make<obj_03_toy_plane>(900, 260);
         r.step(120);  // grown, pulled by its engine, its trail behind it
         return std::vector<engine::Instance*>{plane};
     }},
    {"mushrooms_with_spores",
     [](testing::CountrysideRide& r) {
         std::vector<engine::Instance*> subjects;
         for (double x : {380.0, 640.0, 900.0}) subjects.push_back(r.make<obj_03_mushroom>(x, 0));
         r.step();
         for (int tap = 0; tap < 3; ++tap)
             for (engine::Instance* m : subjects) {
                 r.tap(m->x, m->y - 62);
                 r.step(4);
             }
         return subjects;
     }},
    {"tree_with_owl",
     [](testing::CountrysideRide& r) {
         auto* tree = r.make<obj_03_mdgr_trees>(640, 640);
         tree->image_index = 0;
         tree->image_xscale = tree->image_yscale = 0.9;
         tree->depth = 900;
         r.g().first<obj_03_mngr_trees>()->seat_animal(*tree, 0.9);
         while (r.g().exists<obj_03_squirrel>()) {  // an owl, for the picture
             r.g().destroy(r.g().first<obj_03_squirrel>());
             r.g().first<obj_03_mngr_trees>()->seat_animal(*tree, 0.9);
         }
         engine::Instance* owl = r.g().first<obj_03_owl_2>();
         r.step(24);  // the first burst of leaves is falling
         return std::vector<engine::Instance*>{tree, owl};
     }},
    {"birds",
     [](testing::CountrysideRide& r) {
         std::vector<engine::Instance*> birds;
         for (int i = 0; i < 3; ++i) birds.push_back(r.make<obj_03_bird_in_sky>(-50, 0));
         int i = 0;
         for (engine::Instance* b : birds) b->x = 300 + 330 * i++;
         r.step(30);
         return birds;
     }},
};

TEST(CountrysideScreenshots, EachSceneShowsItsSubjectsWhereTheyStand) {
    std::filesystem::create_directories("shots");
    for (const Scene& s : kScenes) {
        SCOPED_TRACE(s.name);
        testing::CountrysideRide r;
        r.scroll(0);
        const std::vector<engine::Instance*> subjects = s.set_up(r);
        ASSERT_FALSE(subjects.empty());
        for (engine::Instance* i : subjects) ASSERT_NE(i, nullptr);
        auto shown = draw_offscreen(r);
        ASSERT_TRUE(shown);
        const std::string file = std::string("shots/countryside_") + s.name + ".png";
        ASSERT_TRUE(shown->write_png(file));
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
        // Taken far out of the view, each subject leaves its place changed.
        std::vector<std::pair<double, double>> places;
        for (engine::Instance* i : subjects) {
            places.emplace_back(i->x, i->y);
            i->x += 5000;
        }
        auto hidden = draw_offscreen(r);
        ASSERT_TRUE(hidden);
        for (const auto& [x, y] : places) {
            SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
            EXPECT_GT(changed(*shown, *hidden, static_cast<int>(x) - 15, static_cast<int>(y) - 15,
                              static_cast<int>(x) + 15, static_cast<int>(y) + 15),
                      20);
        }
    }
}

}  // namespace
}  // namespace pibbleton
