// The tap arbiter, through real candidates in a small room: who acts, and in which frame.
#include <gtest/gtest.h>

#include <vector>

#include "app/obj_global_settings.hpp"
#include "shared/tap_arbiter.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// The part of the frame in which a candidate runs its protocol. It decides who runs first: an
// offer made in update comes before a take-up in end_update of the same frame, and one case in the
// table rests on that.
enum class Phase { begin_update, update, end_update };

// One row of a case. Codes are zero or more, because run() treats a negative code as none.
struct CandidateSetup {
    const char* name;
    double depth;
    double code;
    Phase phase = Phase::end_update;
    bool held_gesture = false;  // offers every frame while the finger is held in its zone
    double second_code = -1;    // a second code offered in the same run
    // The zone includes its edges. Its default surrounds the default point of Step, (200, 200), so
    // a plain press lands on every candidate that keeps the default.
    double x1 = 100, y1 = 100, x2 = 300, y2 = 300;
};

// One take-up as run() records it. Equality covers who, frame and code, so the right candidate
// acting a frame late still fails the test.
struct Action {
    std::string who;
    long frame;
    double code;
    friend bool operator==(const Action&, const Action&) = default;
};
std::ostream& operator<<(std::ostream& os, const Action& a) {
    return os << a.who << "@" << a.frame << " code " << a.code;
}

// Points to a vector local to the running test. It has to be set before a step in which a
// candidate may act, since run() writes through it unchecked.
std::vector<Action>* g_actions = nullptr;

// A candidate that follows the arbiter's protocol in one handler: take-up first, then offers.
class obj_test_candidate : public GameObject<obj_test_candidate> {
public:
    static constexpr std::string_view kName = "test_candidate";
    // Filled in after create returns, so it holds only defaults until then; the test sets it
    // before the first step.
    CandidateSetup setup{};

    void begin_update() override { if (setup.phase == Phase::begin_update) run(); }
    void update() override { if (setup.phase == Phase::update) run(); }
    void end_update() override { if (setup.phase == Phase::end_update) run(); }

private:
    // Take-up has to come before the offers. The other way round, a press would be offered and
    // taken up in the same run and act in frame 1 instead of 2, and a held gesture would clear the
    // offer it had just renewed.
    void run() {
        Game& g = game();
        TapArbiter* arb = tap_arbiter(g);
        for (double code : {setup.code, setup.second_code}) {
            if (code < 0) continue;
            if (arb->touch_id == id() && arb->touch_event == code) {
                // Frees the arbiter, so that this offer acts once and the offers further down in
                // the same run start from a free arbiter.
                clear_touch(g);
                g_actions->push_back({setup.name, g.frame(), code});
            }
        }
        const double px = g.pointer_x(), py = g.pointer_y();
        const bool inside = px >= setup.x1 && px <= setup.x2 && py >= setup.y1 && py <= setup.y2;
        // A press counts only in the frame it begins, giving one offer per tap. A held gesture
        // offers again in every frame the finger stays inside, so it can act in successive frames.
        const bool touching = setup.held_gesture ? g.input().held() : g.input().pressed();
        if (inside && touching) {
            // Uses the object's own depth, which the test copies from the setup. Both codes go in
            // at the same depth, so the second is a tie and the first stays.
            whrite_touch(g, depth, setup.code, id());
            if (setup.second_code >= 0) whrite_touch(g, depth, setup.second_code, id());
        }
    }
};

struct Step {
    enum Kind { press, hold, release, pause, resume, destroy, leave_room, none } kind;
    const char* target = nullptr;  // destroy: which candidate
    double x = 200, y = 200;
};

struct ArbiterCase {
    const char* name;
    std::vector<CandidateSetup> candidates;
    std::vector<Step> steps;  // one a frame, from frame 1 on
    std::vector<Action> expected;
    // Longer than the longest step list in the table, which has five entries, so idle frames
    // follow in which an unwanted late action would show up.
    int frames = 6;
};

void PrintTo(const ArbiterCase& c, std::ostream* os) { *os << c.name; }

class TapArbiterTest : public ::testing::TestWithParam<ArbiterCase> {};

TEST_P(TapArbiterTest, ActsOnTheFrontmostOfferOneFrameLater) {
    const ArbiterCase& c = GetParam();
    std::vector<Action> actions;
    g_actions = &actions;
    testing::TestGame t({.standard_rooms = false});
    Game& g = t.game();
    g.register_object<obj_test_candidate>();
    g.add_room({"room_arbiter", {{"global_settings", 0, 0}}, {}});
    // The second room has its own global_settings, so an arbiter can still be found after a case
    // leaves the first room.
    g.add_room({"room_next", {{"global_settings", 0, 0}}, {}});
    t.start();
    std::vector<obj_test_candidate*> made;
    // Creation order matters for equal depths: of two candidates in the same phase, the one listed
    // first is expected to run first and win the tie.
    for (const auto& setup : c.candidates) {
        auto* cand = g.create<obj_test_candidate>(0, 0);
        cand->setup = setup;
        cand->depth = setup.depth;
        made.push_back(cand);
    }
    for (int f = 0; f < c.frames; ++f) {
        // The step is applied before t.step(), so entry f is what frame f + 1 sees. Past the end
        // of the list nothing is done.
        const Step s = f < static_cast<int>(c.steps.size()) ? c.steps[f] : Step{Step::none};
        switch (s.kind) {
            case Step::press: t.press(s.x, s.y); break;
            case Step::hold: t.move(s.x, s.y); break;
            case Step::release: t.release(); break;
            // The settings object stays active while the candidates stop, so a pending offer waits
            // with nobody to take it up.
            case Step::pause: g.deactivate_all_except(g.first<obj_global_settings>()); break;
            case Step::resume: g.activate_all(); break;
            case Step::destroy:
                for (auto* m : made)
                    if (m->alive() && std::string_view(m->setup.name) == s.target) g.destroy(m);
                break;
            case Step::leave_room: g.room_goto("room_next"); break;
            case Step::none: break;
        }
        t.step();
    }
    EXPECT_EQ(actions, c.expected);
    // Every case ends with the arbiter free: taken up, never kept, or a fresh room.
    ASSERT_NE(tap_arbiter(g), nullptr);
    EXPECT_FALSE(tap_arbiter(g)->held());
    g_actions = nullptr;
}

const Step P{Step::press};
const Step H{Step::hold};
const Step R{Step::release};
const Step N{Step::none};

// An expected frame is normally the offer's frame plus one: pressed in 1, acted in 2. In the pause
// case the candidate is inactive in frames 2 and 3 and is resumed just before frame 4, so it acts
// in 4.
INSTANTIATE_TEST_SUITE_P(
    Offers, TapArbiterTest,
    ::testing::Values(
        ArbiterCase{"smaller_depth_wins",
                    {{"back", 400, 1}, {"front", 150, 7}},
                    {P, R},
                    {{"front", 2, 7}}},
        ArbiterCase{"smaller_depth_wins_whatever_the_order",
                    {{"front", 150, 7}, {"back", 400, 1}},
                    {P, R},
                    {{"front", 2, 7}}},
        ArbiterCase{"tie_goes_to_the_first_that_runs",
                    {{"first", 300, 1}, {"second", 300, 2}},
                    {P, R},
                    {{"first", 2, 1}}},
        ArbiterCase{"depths_within_the_tolerance_are_equal",
                    {{"at_400", 400, 1}, {"at_399_9995", 399.9995, 2}},
                    {P, R},
                    {{"at_400", 2, 1}}},
        ArbiterCase{"depth_9999_and_more_is_never_kept",
                    {{"at_9999", 9999, 1}, {"at_12000", 12000, 2}},
                    {P, R},
                    {}},
        ArbiterCase{"a_press_beside_every_zone_changes_nothing",
                    {{"a", 150, 1}},
                    {Step{Step::press, nullptr, 900, 600}, R},
                    {}},
        ArbiterCase{"two_codes_in_one_run_keep_the_first",
                    {{"both", 200, 3, Phase::end_update, false, 4}},
                    {P, R},
                    {{"both", 2, 3}}},
        ArbiterCase{"a_held_gesture_in_update_takes_over_an_animal_offer",
                    {{"animal", 300, 1, Phase::end_update}, {"bale", 200, 5, Phase::update, true}},
                    {P, H, R},
                    // Frame 1: the bale offers in update, then the animal (behind) is dropped.
                    // Frame 2: the bale takes up, offers again while held; frame 3 takes that.
                    {{"bale", 2, 5}, {"bale", 3, 5}}},
        ArbiterCase{"an_animal_offer_is_lost_to_a_later_held_bale",
                    {{"animal", 300, 1, Phase::end_update},
                     {"bale", 200, 5, Phase::update, true, -1, 500, 100, 700, 300}},
                    {P, Step{Step::hold, nullptr, 600, 200}, R},
                    // The animal won frame 1; in frame 2 the finger has slid onto the bale,
                    // whose update offer comes before the animal's take-up.
                    {{"bale", 3, 5}}},
        ArbiterCase{"an_offer_pending_over_a_pause_acts_after_the_resume",
                    {{"animal", 300, 1}},
                    {P, Step{Step::pause}, N, Step{Step::resume}, N},
                    {{"animal", 4, 1}}},
        ArbiterCase{"a_destroyed_holder_blocks_nothing",
                    {{"holder", 150, 1, Phase::begin_update}, {"behind", 400, 2}},
                    {P, Step{Step::destroy, "holder"}, R, P, R},
                    // Without the holder "behind" wins the second press.
                    {{"behind", 5, 2}}},
        ArbiterCase{"leaving_the_room_drops_a_pending_offer",
                    {{"animal", 300, 1}},
                    {P, Step{Step::leave_room}, N},
                    {}}),
    [](const ::testing::TestParamInfo<ArbiterCase>& info) { return std::string(info.param.name); });

TEST(TapArbiter, ClearTouchOnAFreeArbiterChangesNothingAndNoRoomNoArbiter) {
    testing::TestGame t;
    t.start();  // the first room has no global_settings
    EXPECT_EQ(tap_arbiter(t.game()), nullptr);
    whrite_touch(t.game(), 100, 1, 5);  // nothing to write to: no crash
    clear_touch(t.game());
    t.game().room_goto("room_menu");
    t.step();
    // Looked up again only after the room change has been stepped through, because the first room
    // gave null.
    TapArbiter* arb = tap_arbiter(t.game());
    ASSERT_NE(arb, nullptr);
    clear_touch(t.game());
    EXPECT_EQ(arb->touch_depth, touch_depth_free);
    EXPECT_EQ(arb->touch_event, 0);
    EXPECT_EQ(arb->touch_id, 0);
}

}  // namespace
}  // namespace pibbleton
