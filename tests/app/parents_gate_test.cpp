// The parents' gate: it rises, takes one press in its strip, opens the store page only for the
// right answer, and sinks away.
#include <gtest/gtest.h>

#include "app/obj_00_just_parents.hpp"
#include "app/obj_00_mngr_menu.hpp"
#include "shared/build_settings.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// Puts a fresh gate in the menu room of a running game. The fixed seed makes its sum and slots
// repeatable; gate must not be read once the game has removed the object.
struct Gate {
    testing::TestGame t;
    explicit Gate(std::uint64_t seed = 7) : t({.seed = seed}) {
        t.start();
        t.game().room_goto("room_menu");
        t.step();
        gate = t.game().create<obj_00_just_parents>(0, 0);
    }
    obj_00_just_parents* gate;
    // The cap of 200 ends the loop if the gate never leaves gate_rising, so a stuck gate fails a
    // check instead of hanging the test.
    int rise() {
        int frames = 0;
        while (gate->justFP_create == gate_rising && frames < 200) {
            t.step();
            ++frames;
        }
        return frames;
    }
    std::size_t urls_after_tap(double x, double y) {
        t.press(x, y);
        t.step();
        // Read before the release and its extra step: the count covers the latest step, which is
        // why a second tap can expect 0 after a first gave 1.
        const std::size_t opened = t.game().calls().count("url", "open");
        t.release();
        t.step();
        return opened;
    }
    // Slots count from 1 while math_result counts from 0. The lowest match wins, and 0 means that
    // no slot holds the answer.
    int answer_slot() const {
        for (int i = 1; i <= obj_00_just_parents::kSlots; ++i)
            if (gate->math_result[static_cast<std::size_t>(i - 1)] == gate->math_abc) return i;
        return 0;
    }
};

TEST(ParentsGate, TheSumAndTheSlots) {
    Gate g;
    EXPECT_GE(g.gate->math_a, 4);
    EXPECT_LE(g.gate->math_a, 9);
    EXPECT_GE(g.gate->math_b, 7);
    EXPECT_LE(g.gate->math_b, 9);
    EXPECT_GE(g.gate->math_c, 2);
    EXPECT_LE(g.gate->math_c, 9);
    // With these ranges the answer runs from 4 + 7 - 9 = 2 to 9 + 9 - 2 = 16.
    EXPECT_EQ(g.gate->math_abc, g.gate->math_a + g.gate->math_b - g.gate->math_c);
    EXPECT_EQ(g.gate->y, 836);
    EXPECT_EQ(obj_00_just_parents::slot_x(1), 550);
    EXPECT_EQ(obj_00_just_parents::slot_x(7), 970);
}

TEST(ParentsGate, RisesIn50FramesIgnoringPressesAndSinksIn37) {
    Gate g;
    g.t.press(obj_00_just_parents::slot_x(g.answer_slot()), 673);  // on the way up: ignored
    g.t.step();
    g.t.release();
    // The ignored press already used one rising frame, so rise() itself has to return 49.
    EXPECT_EQ(g.rise() + 1, 50);
    EXPECT_EQ(g.gate->y, 663);
    EXPECT_EQ(g.t.game().calls().count("url", "open"), 0u);
    g.t.press(700, 700);
    g.t.step();
    EXPECT_EQ(g.gate->justFP_create, gate_sinking);
    g.t.release();
    int frames = 0;
    while (g.gate->justFP_create == gate_sinking && frames < 200) {
        g.t.step();
        ++frames;
    }
    EXPECT_EQ(frames, 37);
    // The gate outlives its sinking state by one step, so the loop above can still read it; after
    // this step only the game may be asked about it.
    g.t.step();
    EXPECT_FALSE(g.t.game().exists<obj_00_just_parents>());
    EXPECT_EQ(g.t.game().first<obj_00_mngr_menu>()->button_buy_create, buy_hidden);
}

TEST(ParentsGate, OnlyTheAnswerOpensTheStorePageAndOnlyOnce) {
    struct Case {
        const char* name;
        double dx, dy;  // from the answer slot's centre
        std::size_t opened;
    };
    const Case cases[] = {{"on the centre", 0, 0, 1},
                          {"32 px off, within reach", 0, 32, 1},
                          {"between two slots", 35, 0, 0},
                          {"33 px off", 0, 33, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gate g;
        g.rise();
        g.t.step();
        const int slot = g.answer_slot();
        // Rules out 0, no answer found, and 1, a chance match outside the slots where the answer
        // is placed.
        ASSERT_GT(slot, 1);
        // 35 px off lies between two slots, beyond the reach of both.
        const double x = obj_00_just_parents::slot_x(slot) + c.dx, y = g.gate->y + 10 + c.dy;
        EXPECT_EQ(g.urls_after_tap(x, std::min(y, 710.0)), c.opened);
        // A miss inside the strip sends the gate down as well, so this holds for the cases that
        // open nothing.
        EXPECT_EQ(g.gate->justFP_create, gate_sinking);
        // The press that answers is the only one taken: the sinking gate opens nothing more.
        EXPECT_EQ(g.urls_after_tap(x, std::min(y, 710.0)), 0u);
    }
}

TEST(ParentsGate, APressOutsideTheStripIsIgnored) {
    Gate g;
    g.rise();
    // Each press breaks one bound only: x 514 is too far left at a good height, and y 639 is too
    // high at a good x.
    g.urls_after_tap(514, 690);
    g.urls_after_tap(700, 639);
    EXPECT_EQ(g.gate->justFP_create, gate_open);
}

TEST(ParentsGate, WithAPanelOpenOverItTheGateTakesNoPress) {
    Gate g;
    g.rise();
    auto* menu = g.t.game().first<obj_00_mngr_menu>();
    menu->game_menu_set = menu_credits;
    EXPECT_EQ(g.urls_after_tap(obj_00_just_parents::slot_x(g.answer_slot()), 673), 0u);
    EXPECT_EQ(g.gate->justFP_create, gate_open);
    menu->game_menu_set = menu_main;
    // The same tap now works, so the panel alone blocked it and the gate was left ready for
    // another press.
    EXPECT_EQ(g.urls_after_tap(obj_00_just_parents::slot_x(g.answer_slot()), 673), 1u);
}

TEST(ParentsGate, OverManyGatesSlotOneNeverHoldsThePlacedAnswer) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_menu");
    t.step();
    int slot1_equal = 0, placed_elsewhere = 0;
    for (int i = 0; i < 2000; ++i) {
        auto* gate = t.game().create<obj_00_just_parents>(0, 0);
        bool found = false;
        for (int s = 2; s <= 7; ++s) found = found || gate->math_result[static_cast<std::size_t>(s - 1)] == gate->math_abc;
        placed_elsewhere += found;
        slot1_equal += gate->math_result[0] == gate->math_abc;
        t.game().destroy(gate);
    }
    EXPECT_EQ(placed_elsewhere, 2000);
    // Chance gives about 2000 / 99, or 20 matches, so 60 leaves room for luck yet catches answers
    // being placed in slot 1.
    EXPECT_LT(slot1_equal, 60);  // only by chance, about 1 in 99
}

}  // namespace
}  // namespace pibbleton
