// The frame loop: phases in order, instance order, creation and destruction, room changes,
// motion, depth order and deactivation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "engine/headless/script.hpp"

namespace engine {
namespace {

// Drives a headless engine one step at a time and checks what each step did, mostly through a log
// of the handlers that ran. Probe instances write their tag and the handler's name to the log that
// this pointer names, and a test can hang a function on three of the handlers to create, destroy
// or change rooms in the middle of a frame. World sets the pointer before it starts the engine and
// clears it at the end, so one World at a time can be in use. The later tests cover the text dump
// and the input scripts, which feed the headless platform with events by frame number.
std::vector<std::string>* g_log = nullptr;

// Records the order in which the engine calls its handlers. The line is logged before the test's
// function runs, so whatever that function causes, such as a child's create, appears after it.
class obj_probe : public Object<obj_probe> {
public:
    static constexpr std::string_view kName = "probe";
    // create runs before a test can set the tag, so its line reads "p:create" for every probe.
    std::string tag = "p";
    // Needs a living World, since g_log is null outside of one.
    void log(const char* what) { g_log->push_back(tag + ":" + what); }
    void create() override { log("create"); }
    void begin_update() override { log("begin"); if (on_begin) on_begin(*this); }
    void update() override { log("update"); if (on_update) on_update(*this); }
    void end_update() override { log("end"); if (on_end) on_end(*this); }
    void draw_begin() override { log("draw_begin"); }
    void draw() override { log("draw"); }
    void draw_end() override { log("draw_end"); }
    void overlay_end() override { log("overlay"); }
    void room_end() override { log("room_end"); }
    // Empty unless a test sets them, and checked before each call because calling an empty
    // std::function throws.
    std::function<void(obj_probe&)> on_begin, on_update, on_end;
};

// Has no handlers and so adds nothing to the log. It serves as a second type that a count of
// probes must leave out, and as a plain instance for the dump.
class obj_other : public Object<obj_other> {
public:
    static constexpr std::string_view kName = "other";
};

struct World {
    // This and the renderer are borrowed: the engine owns both objects, and the pointers hold as
    // long as it lives.
    HeadlessPlatform* platform;
    RecordingRenderer* renderer;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> log;
    World() {
        auto p = std::make_unique<HeadlessPlatform>();
        auto r = std::make_unique<RecordingRenderer>();
        // The raw pointers are taken before the moves below, which leave p and r null.
        platform = p.get();
        renderer = r.get();
        engine = std::make_unique<Engine>(Engine::Backends{std::move(p), std::move(r)});
        engine->register_object<obj_probe>();
        engine->register_object<obj_other>();
        engine->add_room({"room_a", {}, {}});
        // Entered when a test asks for it; the engine starts in room_a. It holds one placed probe
        // and a piece of room code that logs a line, so that the order of the two can be checked.
        engine->add_room({"room_b", {{"probe", 10, 20}}, [this] { log.push_back("room_b:code"); }});
        // Set before start, so a handler that runs while the engine starts has a log to write to.
        g_log = &log;
        engine->start();
    }
    ~World() { g_log = nullptr; }
    // Creates the probe first and names it afterwards, so its "p:create" line is already in the
    // log on return. Tests that compare the whole log clear it before they step.
    obj_probe* probe(const char* tag, double depth = 0) {
        auto* p = engine->create<obj_probe>(0, 0);
        p->tag = tag;
        p->depth = depth;
        return p;
    }
};

// Each phase goes through all instances before the next phase begins. Update phases follow the
// order of creation; drawing sorts by depth, so back and tie at 100 come before front at -5, and
// back stays ahead of tie because it was created first.
TEST(FrameLoop, PhasesRunInOrderAndDrawingInDepthOrder) {
    World w;
    w.probe("back", 100);
    w.probe("front", -5);
    w.probe("tie", 100);
    w.log.clear();
    w.engine->step();
    const std::vector<std::string> want = {
        "back:begin", "front:begin", "tie:begin",           // instance order
        "back:update", "front:update", "tie:update",
        "back:end", "front:end", "tie:end",
        "back:draw_begin", "tie:draw_begin", "front:draw_begin",  // larger depth first, ties by order
        "back:draw", "tie:draw", "front:draw",
        "back:draw_end", "tie:draw_end", "front:draw_end",
        "back:overlay", "tie:overlay", "front:overlay"};
    EXPECT_EQ(w.log, want);
}

TEST(FrameLoop, ANewInstanceRunsCreateAtOnceAndTakesPartFromTheNextPhase) {
    World w;
    auto* maker = w.probe("maker");
    maker->on_update = [&](obj_probe&) {
        auto* child = w.engine->create<obj_probe>(5, 5);
        child->tag = "child";  // set after create, as a creator does
        // Clears the hook so that the maker makes one child and not one per frame.
        maker->on_update = nullptr;
    };
    w.log.clear();
    w.engine->step();
    // The child is created during the update phase: its create line follows at once, but it has no
    // begin or update line in this frame. Its first phase is end_update, and with equal depth it
    // draws after its maker.
    const std::vector<std::string> want = {"maker:begin", "maker:update", "p:create", "maker:end",
                                           "child:end", "maker:draw_begin", "child:draw_begin",
                                           "maker:draw", "child:draw", "maker:draw_end",
                                           "child:draw_end", "maker:overlay", "child:overlay"};
    EXPECT_EQ(w.log, want);
}

// A rank moves an instance within one update phase only; one rank keeps instance order; the
// listener that reads others sees this frame's values even when it was placed first.
TEST(FrameLoop, RanksOrderAnUpdatePhaseStablyByInstanceOrder) {
    World w;
    auto* late1 = w.probe("late1");
    auto* a = w.probe("a");
    auto* late2 = w.probe("late2");
    auto* early = w.probe("early");
    w.probe("b");
    // Ranks belong to one phase and the lower rank runs first; a probe without one behaves as rank
    // 0. In end_update this gives early at -1, then a and b, then late1 and late2 at 1, each group
    // in order of creation.
    late1->set_rank(UpdatePhase::end_update, 1);
    late2->set_rank(UpdatePhase::end_update, 1);
    early->set_rank(UpdatePhase::end_update, -1);
    // Moves a to the end of the update phase and leaves its place in end_update alone, as the two
    // expected lists show.
    a->set_rank(UpdatePhase::update, 2);
    // Neither the old value of a->x, 0, nor the new one, 1, so a listener that did not run is
    // noticed too.
    double seen_by_listener = -1;
    a->x = 0;
    a->on_end = [](obj_probe& self) { self.x += 1; };
    late1->on_end = [&](obj_probe&) { seen_by_listener = a->x; };
    w.log.clear();
    w.engine->step();
    std::vector<std::string> ends, updates;
    for (const std::string& line : w.log) {
        // The colon matters: ":end" matches end_update's line but not "draw_end".
        if (line.ends_with(":end")) ends.push_back(line);
        if (line.ends_with(":update")) updates.push_back(line);
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"early:end", "a:end", "b:end", "late1:end",
                                              "late2:end"}));
    EXPECT_EQ(updates, (std::vector<std::string>{"late1:update", "late2:update", "early:update",
                                                 "b:update", "a:update"}));
    EXPECT_EQ(seen_by_listener, 1);  // this frame's value, not the last frame's
    // A child made during a ranked phase takes part from the next phase on, in its own rank.
    auto* maker = w.probe("maker");
    // The second step checks that a newcomer is sorted in by rank: the child of rank 0 ends after
    // its maker but ahead of late1 and late2, which are older and have rank 1.
    maker->on_update = [&](obj_probe&) {
        w.probe("child");
        maker->on_update = nullptr;
    };
    w.log.clear();
    w.engine->step();
    ends.clear();
    for (const std::string& line : w.log)
        if (line.ends_with(":end")) ends.push_back(line);
    EXPECT_EQ(ends, (std::vector<std::string>{"early:end", "a:end", "b:end", "maker:end",
                                              "child:end", "late1:end", "late2:end"}));
}

TEST(FrameLoop, DestroyedInstancesLeaveEveryQueryAtOnce) {
    World w;
    auto* a = w.probe("a");
    auto* b = w.probe("b");
    w.engine->create<obj_other>(0, 0);
    EXPECT_EQ(w.engine->count<obj_probe>(), 2);
    // Copied while a is still alive, so the checks after the step need not touch the destroyed
    // instance.
    const InstanceId a_id = a->id();
    // Destroys itself in the first phase of the frame, so a missing "a:update" shows that the rest
    // of that same frame already skips it.
    a->on_begin = [&](obj_probe& self) { w.engine->destroy(&self); };
    w.log.clear();
    w.engine->step();
    EXPECT_EQ(w.engine->count<obj_probe>(), 1);
    EXPECT_EQ(w.engine->first<obj_probe>(), b);
    EXPECT_EQ(w.engine->find(a_id), nullptr);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "a:update"), 0);
    // Ids are never reused.
    auto* c = w.probe("c");
    EXPECT_GT(c->id(), b->id());
    EXPECT_NE(c->id(), a_id);
}

// The change is asked for by a, yet b still gets its update, because the running phase is finished
// first. Then both get room_end, the new room's probe is created and the room's code runs.
// End_update and drawing are dropped for this frame, hence no frame drawn.
TEST(FrameLoop, ARoomChangeEndsTheFrameAfterThePhaseThatAskedForIt) {
    World w;
    auto* a = w.probe("a");
    w.probe("b");
    a->on_update = [&](obj_probe&) { w.engine->room_goto("room_b"); };
    w.log.clear();
    w.engine->step();
    const std::vector<std::string> want = {"a:begin", "b:begin", "a:update", "b:update",
                                           "a:room_end", "b:room_end", "p:create", "room_b:code"};
    EXPECT_EQ(w.log, want);
    EXPECT_EQ(w.engine->room_name(), "room_b");
    ASSERT_EQ(w.engine->count<obj_probe>(), 1);
    EXPECT_EQ(w.engine->first<obj_probe>()->x, 10);
    EXPECT_EQ(w.renderer->frames_drawn(), 0);
}

// Gravity changes the speed first and the new speed then moves the instance: y goes 100, 100.5,
// 101.5 as vspeed goes 0, 0.5, 1. With the two swapped, y would still be 100 after the first step.
TEST(FrameLoop, MotionAddsGravityThenVelocityAfterUpdate) {
    World w;
    auto* p = w.probe("m");
    p->x = 100;
    p->y = 100;
    p->set_hspeed(3);
    p->gravity = 0.5;
    double x_in_end = 0, y_in_end = 0;
    // Read inside end_update to show that the move is done by then, and not just by the end of the
    // step.
    p->on_end = [&](obj_probe& self) {
        x_in_end = self.x;
        y_in_end = self.y;
    };
    w.engine->step();
    EXPECT_DOUBLE_EQ(x_in_end, 103);
    EXPECT_NEAR(y_in_end, 100.5, 1e-12);
    EXPECT_NEAR(p->vspeed(), 0.5, 1e-12);
    EXPECT_NEAR(p->xprevious, 100, 1e-12);
    w.engine->step();
    EXPECT_NEAR(p->y, 101.5, 1e-12);
    // xprevious is the x from before the latest step's move: 100 after the first step, 103 after
    // the second.
    EXPECT_NEAR(p->xprevious, 103, 1e-12);
}

TEST(FrameLoop, TheAnimationWrapsIntoTheStripForAnySpeed) {
    // A bee at speed 4 on a two-frame strip must cycle, not grow.
    struct Case { double speed; int frames; double start; std::vector<double> want; };
    // The index advances by the speed and wraps into 0 up to, but not including, the number of
    // frames. With speed 9.5 on three frames, 9.5 - 9 = 0.5 and then 10 - 9 = 1. With -3 on four
    // frames, 0 - 3 + 4 = 1, so a negative speed also lands inside the strip.
    const Case cases[] = {
        {4, 2, 0, {0, 0, 0}},
        {0.5, 2, 0, {0.5, 1, 1.5, 0, 0.5}},
        {3, 2, 1, {0, 1, 0}},
        {-3, 4, 0, {1, 2, 3, 0}},
        {9.5, 3, 0, {0.5, 1, 1.5}},
    };
    for (const Case& c : cases) {
        World w;
        w.engine->assets().parse_sprites("spr_two - 2 8 8 0 0\nspr_three - 3 8 8 0 0\n"
                                         "spr_four - 4 8 8 0 0\n");
        // Indexed by the number of frames; the first two entries just fill the places 0 and 1,
        // which no case uses.
        const char* names[] = {"", "", "spr_two", "spr_three", "spr_four"};
        auto* p = w.probe("a");
        p->sprite_index = w.engine->assets().sprite(names[c.frames]);
        p->image_speed = c.speed;
        p->image_index = c.start;
        for (std::size_t f = 0; f < c.want.size(); ++f) {
            w.engine->step();
            EXPECT_NEAR(p->image_index, c.want[f], 1e-9) << "speed " << c.speed << " frame " << f;
            EXPECT_GE(p->image_index, 0);
            EXPECT_LT(p->image_index, c.frames);
        }
    }
}

TEST(FrameLoop, SpeedAndDirectionStayInStepWithTheComponents) {
    World w;
    auto* p = w.probe("m");
    p->set_speed(2);
    p->set_direction(90);  // up, y grows downwards
    EXPECT_NEAR(p->vspeed(), -2, 1e-12);
    EXPECT_NEAR(p->hspeed(), 0, 1e-12);
    // With speed 0 both components are 0 and no longer hold an angle, so the direction has to be
    // remembered apart from them.
    p->set_speed(0);
    EXPECT_EQ(p->direction(), 90);  // a direction survives speed 0
    // Set while the speed is 0, and brought into the range from 0 to 360: -90 reads back as 270.
    p->set_direction(-90);
    EXPECT_EQ(p->direction(), 270);
    // Here the components are set and the pair follows: (-1, 0) points left, which is 180 degrees
    // at speed 1.
    p->set_hspeed(-1);
    p->set_vspeed(0);
    EXPECT_NEAR(p->direction(), 180, 1e-12);
    EXPECT_NEAR(p->speed(), 1, 1e-12);
}

// A deactivated instance drops out of counts and phases but can still be found by its id, and
// activate_all brings it back with its values.
TEST(FrameLoop, DeactivatedInstancesKeepStateAndNeitherRunNorDraw) {
    World w;
    auto* keep = w.probe("keep");
    auto* frozen = w.probe("frozen");
    frozen->x = 42;
    w.engine->deactivate_all_except(keep);
    EXPECT_EQ(w.engine->count<obj_probe>(), 1);
    EXPECT_NE(w.engine->find(frozen->id()), nullptr);  // still living
    w.log.clear();
    w.engine->step();
    // rfind with position 0 matches at the start of the line only, so this asks that no line
    // begins with the tag.
    for (const auto& l : w.log) EXPECT_EQ(l.rfind("frozen", 0), std::string::npos) << l;
    w.engine->activate_all();
    EXPECT_EQ(frozen->x, 42);
    EXPECT_EQ(w.engine->count<obj_probe>(), 2);
}

TEST(FrameLoop, SkippingTheDrawingRunsNoDrawingHandler) {
    World w;
    auto* p = w.probe("p");
    // Asked for in the first phase: update and end_update of that frame still run, and just its
    // drawing is left out.
    p->on_begin = [&](obj_probe&) { w.engine->skip_drawing(); };
    w.log.clear();
    w.engine->step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"p:begin", "p:update", "p:end"}));
    p->on_begin = nullptr;
    w.engine->step();
    // One frame drawn after two steps: the request held for a single frame and has to be made
    // again for the next.
    EXPECT_EQ(w.renderer->frames_drawn(), 1);
}

// The view shows a region of 1280 x 720 in a port of 640 x 360, so one window pixel is two room
// units: (320, 90) becomes (640, 180). The window position stays available unscaled.
TEST(FrameLoop, ThePointerIsMappedThroughView0) {
    World w;
    w.platform->set_window({640, 360});
    w.engine->set_views_enabled(true);
    View& v = w.engine->view(0);
    v.visible = true;
    v.region = {0, 0, 1280, 720};
    v.port = {0, 0, 640, 360};
    ScriptEvent e;
    // Frames count from 1, so the first step delivers this event.
    e.frame = 1;
    e.kind = ScriptEvent::Kind::press;
    e.a = 320;
    e.b = 90;
    w.platform->push(e);
    w.engine->step();
    EXPECT_TRUE(w.engine->input().pressed());
    EXPECT_EQ(w.engine->pointer_x(), 640);
    EXPECT_EQ(w.engine->pointer_y(), 180);
    EXPECT_EQ(w.engine->input().window_x(), 320);
}

TEST(Dump, EachInstanceShowsItsMotionAndImageAfterItsImageIndex) {
    World w;
    auto* o = w.engine->create<obj_other>(5, 6);
    o->set_hspeed(3);
    o->set_vspeed(-2);
    o->image_xscale = -1;
    o->image_yscale = 2.5;
    o->image_angle = 45;
    o->image_alpha = 0.25;
    std::string line;
    // Dumped without a step, so the speeds have not moved the instance and x and y are still 5 and
    // 6.
    w.engine->dump_frame(line);
    EXPECT_NE(line.find("\"object\":\"other\",\"x\":5,\"y\":6,"), std::string::npos) << line;
    // The closing brace is part of the text, so image_alpha must be the last field. Numbers appear
    // in their short form, 3 and not 3.0.
    EXPECT_NE(line.find("\"image_index\":0,\"hspeed\":3,\"vspeed\":-2,\"image_xscale\":-1,"
                        "\"image_yscale\":2.5,\"image_angle\":45,\"image_alpha\":0.25}"),
              std::string::npos)
        << line;
}

// error_part is a piece of the expected message and is compared only where ok is false.
struct ScriptCase {
    const char* text;
    bool ok;
    const char* error_part;
};

TEST(Script, ParsesEveryEventAndNamesTheLineOfAFault) {
    const ScriptCase cases[] = {
        {"1 press 10 20\n2 move 11 21\n3 release\n4 key back\n5 keydown left\n6 keyup left\n"
         "7 pause\n8 resume\n9 window 800 600\n10 banner_load 320 50\n# comment\n\n",
         true, ""},
        {"1 press 10\n", false, "line 1"},
        {"0 release\n", false, "whole number from 1"},
        {"1.5 release\n", false, "whole number from 1"},
        // Too large for the frame counter: refused before any conversion.
        {"99999999999999999999 release\n", false, "whole number from 1"},
        {"1e300 release\n", false, "whole number from 1"},
        {"nan release\n", false, "whole number from 1"},
        {"1 release\n2 jump\n", false, "line 2: unknown event 'jump'"},
        {"1 key up\n", false, "back, left or right"},
        {"x press 1 2\n", false, "line 1"},
        {"3 window -5 10\n", false, "window size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Script s;
        std::string error;
        EXPECT_EQ(parse_script(c.text, s, error), c.ok);
        if (!c.ok) EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
        else EXPECT_EQ(s.events.size(), 10u);
    }
}

// A recorded play is written with script_line: every kind of event reads back as it was, with
// its frame, its numbers (halves and negatives included) and its key.
TEST(Script, EveryEventWrittenAsALineReadsBackAsItWas) {
    using K = ScriptEvent::Kind;
    // Fields that an event does not use hold 0 and Key::back, the values the parser leaves there,
    // so every field can be compared for every kind.
    const ScriptEvent events[] = {
        {1, K::press, 10, 20.5, Key::back},  {2, K::move, -3.25, 719.0001234567, Key::back},
        {3, K::release, 0, 0, Key::back},    {4, K::key, 0, 0, Key::left},
        {5, K::key, 0, 0, Key::right},       {6, K::key, 0, 0, Key::back},
        {7, K::keydown, 0, 0, Key::left},    {8, K::keyup, 0, 0, Key::right},
        {9, K::pause, 0, 0, Key::back},      {10, K::resume, 0, 0, Key::back},
        {11, K::window, 2340, 1080, Key::back}, {123456, K::banner_load, 320, 50, Key::back},
    };
    std::string text;
    // script_line gives no line end of its own, so it is added here.
    for (const ScriptEvent& e : events) text += script_line(e) + "\n";
    EXPECT_EQ(script_line(events[0]), "1 press 10 20.5");
    Script s;
    std::string error;
    ASSERT_TRUE(parse_script(text, s, error)) << error << "\n" << text;
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(s.events.size(), std::size(events));
    for (std::size_t i = 0; i < std::size(events); ++i) {
        SCOPED_TRACE(script_line(events[i]));
        const ScriptEvent& got = s.events[i];
        EXPECT_EQ(got.frame, events[i].frame);
        EXPECT_EQ(got.kind, events[i].kind);
        // Compared exactly: 719.0001234567 comes back equal only if the line was written with
        // enough digits.
        EXPECT_EQ(got.a, events[i].a);
        EXPECT_EQ(got.b, events[i].b);
        EXPECT_EQ(got.key, events[i].key);
    }
}

// A key event counts as held for its one frame, while keydown holds until the keyup: back is held
// in frames 4 and 5 and free again in 6. The press and release of frame 3 are both reported, and
// held is false because the release is applied last.
TEST(Script, KeyHoldsForOneFrameAndEventsOfAFrameApplyInOrder) {
    World w;
    Script s;
    std::string error;
    ASSERT_TRUE(parse_script("2 key right\n3 press 5 5\n3 release\n4 keydown back\n6 keyup back\n", s, error));
    w.platform->set_script(s);
    struct Seen { bool right, pressed, released, held, back; };
    std::vector<Seen> seen;
    for (int i = 0; i < 6; ++i) {
        w.engine->step();
        const Input& in = w.engine->input();
        // Copied after each step, since the input is read anew for every frame; seen[i] belongs to
        // frame i + 1.
        seen.push_back({in.key_held(Key::right), in.pressed(), in.released(), in.held(), in.key_held(Key::back)});
    }
    EXPECT_FALSE(seen[0].right);
    EXPECT_TRUE(seen[1].right);
    EXPECT_FALSE(seen[2].right);
    EXPECT_TRUE(seen[2].pressed && seen[2].released && !seen[2].held);
    EXPECT_TRUE(seen[3].back && seen[4].back && !seen[5].back);
}

}  // namespace
}  // namespace engine
