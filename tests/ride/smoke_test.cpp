// The locomotive's chimney smoke, steam jets and wheel steam, in the train room: their puff
// tables, the chimney tap, and that all of it stands still in a frame that is not drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/numbers.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_smoke.hpp"
#include "ride/obj_03_smoke_wls.hpp"
#include "ride/obj_03_steam.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

bool within(double v, double lo, double hi) {
    return fge(v, lo) && fle(v, hi);
}
bool whole(double v) {
    return feq(v, engine::round_even(v));
}
// A whole number from lo to hi.
bool whole_within(double v, double lo, double hi) {
    return whole(v) && within(v, lo, hi);
}

// Skips the drawing of every frame while it is told to, from its begin_update, as the frame
// thinning does.
class obj_test_skip_drawing : public GameObject<obj_test_skip_drawing> {
public:
    static constexpr std::string_view kName = "test_skip_drawing";
    bool skip = false;
    void begin_update() override {
        if (skip) game().skip_drawing();
    }
    void draw() override {}
};

// Another candidate for a press: in the frames it is told to, it offers the chimney's own code
// at its depth in update, and never takes its tap up.
class obj_test_rival : public GameObject<obj_test_rival> {
public:
    static constexpr std::string_view kName = "test_rival";
    bool offer = false;
    void update() override {
        if (offer) whrite_touch(game(), depth, obj_03_smoke::touch_chimney, id());
    }
    void draw() override {}
};

// The train room's sound rows in the one-shot layout, where nothing else has built the room's
// table: the smoke and the steam only set the request of theirs.
const std::vector<Table::RowDef>& one_shot_rows() {
    static const std::vector<Table::RowDef> rows = [] {
        std::vector<Table::RowDef> r(
            kTrainSoundRows,
            Table::RowDef{"snd_other", {{"snd_request", 0}, {"snd_gain", 1}, {"snd_asset", 0}}});
        r[static_cast<std::size_t>(SoundRow::snd_steam)].name = "snd_steam";
        r[static_cast<std::size_t>(SoundRow::snd_chimney)].name = "snd_chimney";
        return r;
    }();
    return rows;
}

constexpr double kBodyY = 516;  // the locomotive's body at rest; no locomotive draws it here

struct Ride {
    testing::TestGame t;
    obj_test_skip_drawing* skipper = nullptr;

    Ride() {
        t.game().register_object<obj_test_skip_drawing>();
        t.game().register_object<obj_test_rival>();
        t.start();
        t.game().room_goto("room_train");
        t.step();
        // Without the locomotive and the smoke it made: the tests set the train's cells and
        // make the smoke and steam themselves.
        t.game().destroy(t.game().first<obj_03_mngr_train>());
        t.game().destroy(t.game().first<obj_03_smoke>());
        Table& snd = t.game().glb.GLB_sounds;
        if (snd.rows() != kTrainSoundRows) snd.build(one_shot_rows());
        set(TrainCell::loco_body_y, kBodyY);
        skipper = t.game().create<obj_test_skip_drawing>(0, 0);
    }
    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    double get(TrainCell c) { return ev()(EventRow::train, c); }
    void set(TrainCell c, double v) { ev().set(EventRow::train, c, v); }
    double countdown() {
        return ev()(EventRow::chimney_smoke, ChimneySmokeCell::smoke_puff_countdown);
    }
    double puff_index() {
        return ev()(EventRow::chimney_smoke, ChimneySmokeCell::smoke_puff_index);
    }
    double request(SoundRow r) { return g().glb.GLB_sounds(r, OneShotCell::snd_request); }
    void clear_request(SoundRow r) { g().glb.GLB_sounds.set(r, OneShotCell::snd_request, 0); }
    const TapArbiter& arbiter() { return *tap_arbiter(g()); }
    bool exists(double id) { return g().find(id) != nullptr; }
    // The sprite calls of the last drawn frame for one sprite.
    std::vector<engine::DrawCall> drawn(std::string_view sprite) {
        const engine::SpriteId id = g().assets().sprite(sprite);
        std::vector<engine::DrawCall> out;
        for (const auto& c : t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == id) out.push_back(c);
        return out;
    }
    // Steps until the chimney countdown reads this after a frame (at most a few frames).
    void step_until_countdown(double value) {
        for (int i = 0; i < 20 && !feq(countdown(), value); ++i) t.step();
        ASSERT_PRED2(feq, countdown(), value);
    }
};

// --- Chimney smoke ---------------------------------------------------------------------------

bool dead(const obj_03_smoke::Puff& p) {
    return fle(p.alpha, 0) || fle(p.x, -50) || fle(p.y, -50);
}

// A frame only thins a puff out; a restarted puff is thick again.
bool restarted_now(const obj_03_smoke::Puff& before, const obj_03_smoke::Puff& after) {
    return engine::fgt(after.alpha, before.alpha + 0.05);
}

// A puff that has just been (re)started at the chimney's mouth, near black.
void expect_at_the_chimney(Ride& r, const obj_03_smoke::Puff& p) {
    const double lx = r.get(TrainCell::loco_x), by = r.get(TrainCell::loco_base_y);
    EXPECT_PRED3(whole_within, p.x - lx, 65, 75);
    EXPECT_PRED3(whole_within, p.y - by, -235, -225);
    EXPECT_PRED3(whole_within, p.angle, 0, 359);
    EXPECT_PRED3(whole_within, p.frame, 0, 2);
    EXPECT_PRED2(feq, p.grey, 0);
}

TEST(ChimneySmoke, StartsWithOneDeadPuffAboveTheChimney) {
    Ride r;
    r.set(TrainCell::loco_x, 800);
    auto* smoke = r.g().create<obj_03_smoke>(0, 0);
    ASSERT_EQ(smoke->train_smoke.size(), 1u);
    const auto& p = smoke->train_smoke[0];
    EXPECT_PRED2(feq, p.x, 870);
    EXPECT_PRED2(feq, p.y, 392);  // loco_base_y 592 - 200
    EXPECT_PRED2(feq, p.angle, 0);
    EXPECT_PRED2(feq, p.scale, 1);
    EXPECT_PRED2(feq, p.alpha, 0);
    EXPECT_PRED2(feq, p.grey, 0);
    EXPECT_PRED3(whole_within, p.frame, 0, 2);
    EXPECT_EQ(smoke->smoke_color, engine::rgb(13, 13, 13));
    EXPECT_PRED2(feq, smoke->depth, obj_03_smoke::kDepth);
    // The emitter's state is the chimney_smoke row's, as the room set it up.
    EXPECT_PRED2(feq, r.countdown(), 5);
    EXPECT_PRED2(feq, r.puff_index(), 0);
}

struct EmitCase {
    const char* name;
    double velocity;
    std::vector<int> first_puffs;  // frames after the smoke's creation
};

TEST(ChimneySmoke, TheCountdownFallsByHalfPlusTheSpeedAndEachNewPuffSetsItTo3) {
    const EmitCase cases[] = {
        {"standing: the first puff after 10 frames, then every 6", 0, {10, 16, 22, 28, 34}},
        {"at speed 1: every 2 frames", 1, {4, 6, 8, 10, 12}},
        {"backward at speed 1, the same", -1, {4, 6, 8, 10, 12}},
        {"at speed 2.5: every frame", 2.5, {2, 3, 4, 5, 6}},
        {"at speed 20", 20, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        r.set(TrainCell::train_velocity, c.velocity);
        auto* smoke = r.g().create<obj_03_smoke>(0, 0);
        const double v = std::fabs(c.velocity);
        std::vector<int> puffs;
        for (int frame = 1; puffs.size() < c.first_puffs.size() && frame <= 60; ++frame) {
            const std::size_t rows = smoke->train_smoke.size();
            const double before = r.countdown();
            r.t.step();
            if (smoke->train_smoke.size() == rows) {
                EXPECT_PRED2(feq, r.countdown(), before - (0.5 + v));
                continue;
            }
            ASSERT_EQ(smoke->train_smoke.size(), rows + 1);
            puffs.push_back(frame);
            EXPECT_PRED2(feq, r.countdown(), 3);
            EXPECT_PRED2(feq, r.puff_index(), static_cast<double>(rows));
            // An appended puff is bigger and thicker than a restarted one, thicker at speed.
            const auto& p = smoke->train_smoke[rows];
            expect_at_the_chimney(r, p);
            EXPECT_PRED2(feq, p.scale, 2);
            EXPECT_PRED2(feq, p.alpha, 0.16 + v / 80);
        }
        EXPECT_EQ(puffs, c.first_puffs);
    }
}

struct MotionCase {
    const char* name;
    double velocity, scroll;
    double rise;  // px up per frame
};

TEST(ChimneySmoke, PuffsDriftWithTheGroundRiseTurnGrowAndFadeFasterAtSpeed) {
    const MotionCase cases[] = {
        {"standing", 0, 0, 1},
        {"running, the ground scrolling", 8, 6, 0.6},
        {"backward", -8, 6, 0.6},
        {"at speed 20 the smoke hangs", 20, 0, 0},
        {"above 20 it sinks", 30, 2, -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        auto* smoke = r.g().create<obj_03_smoke>(0, 0);
        r.t.step(10);  // the first real puff
        ASSERT_EQ(smoke->train_smoke.size(), 2u);
        r.set(TrainCell::train_velocity, c.velocity);
        r.set(TrainCell::scroll_speed, c.scroll);
        for (int frame = 0; frame < 3; ++frame) {
            const auto before = smoke->train_smoke[1];
            r.t.step();
            const auto& p = smoke->train_smoke[1];
            const double v = std::fabs(c.velocity);
            EXPECT_PRED2(feq, p.x, before.x - c.scroll / 2);
            EXPECT_PRED2(feq, p.y, before.y - c.rise);
            EXPECT_PRED2(feq, p.angle, before.angle + 0.5);
            EXPECT_PRED2(feq, p.scale, before.scale + 0.015);
            EXPECT_PRED2(feq, p.alpha, before.alpha - (0.001 + v / 5000));
            EXPECT_PRED2(feq, p.grey, before.grey + 1);
            // Drawn where it now is and as big (no younger puff is as big), tinted with the
            // grey it had.
            bool seen = false;
            for (const auto& d : r.drawn("spr_03_smoke")) {
                if (!feq(d.x, p.x) || !feq(d.y, p.y) || !feq(d.xscale, p.scale)) continue;
                EXPECT_FALSE(seen);
                seen = true;
                EXPECT_EQ(d.frame, static_cast<int>(p.frame));
                EXPECT_PRED2(feq, d.yscale, p.scale);
                EXPECT_PRED2(feq, d.angle, p.angle);
                EXPECT_PRED2(feq, d.alpha, p.alpha);
                const int grey = 13 + static_cast<int>(before.grey);
                EXPECT_EQ(d.color, engine::rgb(grey, grey, grey));
            }
            EXPECT_TRUE(seen);
        }
    }
}

TEST(ChimneySmoke, APuffLightensByOneAFrameUpTo230) {
    Ride r;
    auto* smoke = r.g().create<obj_03_smoke>(0, 0);
    const struct {
        int frames;
        double grey;
    } checks[] = {{100, 100}, {129, 229}, {1, 230}, {70, 230}};
    for (const auto& c : checks) {
        r.t.step(c.frames);
        EXPECT_PRED2(feq, smoke->train_smoke[0].grey, c.grey) << "after " << r.t.frame();
    }
}

struct RestartCase {
    const char* name;
    double velocity;  // once the table is full
    int period;       // frames between restarts
};

TEST(ChimneySmoke, FillsTo90PuffsIn538FramesThenRestartsDeadPuffsInPlace) {
    const RestartCase cases[] = {
        {"standing: every 6 frames", 0, 6},
        {"at speed 2: every 2 frames", 2, 2},
        {"at speed 3: every frame", 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        auto* smoke = r.g().create<obj_03_smoke>(0, 0);
        r.t.step(537);
        EXPECT_EQ(smoke->train_smoke.size(), 89u);
        r.t.step();
        ASSERT_EQ(smoke->train_smoke.size(), 90u);
        EXPECT_PRED2(feq, r.puff_index(), 89);

        // Long enough for the fast cases to use up the dead puffs and wait for new ones.
        r.set(TrainCell::train_velocity, c.velocity);
        std::vector<int> restarts;
        for (int frame = 1; frame <= 150; ++frame) {
            const auto before = smoke->train_smoke;
            const double countdown = r.countdown();
            r.t.step();
            ASSERT_EQ(smoke->train_smoke.size(), 90u);
            EXPECT_PRED2(feq, r.puff_index(), 89);
            std::vector<std::size_t> restarted;
            for (std::size_t i = 0; i < 90; ++i)
                if (restarted_now(before[i], smoke->train_smoke[i])) restarted.push_back(i);
            // A puff is restarted only once the countdown has run out, one in a frame, and
            // then whenever one is dead.
            if (flt(0, countdown)) {
                ASSERT_TRUE(restarted.empty()) << "frame " << frame;
                continue;
            }
            ASSERT_LE(restarted.size(), 1u) << "frame " << frame;
            if (restarted.empty()) {
                for (const auto& p : smoke->train_smoke) EXPECT_FALSE(dead(p)) << "frame " << frame;
                continue;
            }
            restarts.push_back(frame);
            const std::size_t row = restarted[0];
            // It was dead, and the first dead one in the table.
            const auto& was = before[row];
            EXPECT_TRUE(fle(was.alpha - (0.001 + c.velocity / 5000), 0) || fle(was.x, -50) ||
                        fle(was.y, -50))
                << "frame " << frame << ", alpha " << was.alpha;
            for (std::size_t i = 0; i < row; ++i) EXPECT_FALSE(dead(smoke->train_smoke[i])) << i;
            const auto& p = smoke->train_smoke[row];
            expect_at_the_chimney(r, p);
            EXPECT_PRED2(feq, p.scale, 1 + c.velocity / 20);
            EXPECT_PRED2(feq, p.alpha, 0.15 + c.velocity / 80);
            EXPECT_PRED2(feq, r.countdown(), 3 - (0.5 + c.velocity));
        }
        // While dead puffs are many, at the rate of the countdown.
        ASSERT_GE(restarts.size(), 10u);
        for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(restarts[i] - restarts[i - 1], c.period);
    }
}

struct DeadCase {
    double x, y, alpha;  // before the frame, which lifts a puff by 1 and thins it by 0.001
    bool restarted;
};

TEST(ChimneySmoke, APuffIsDeadOnceFadedOutOrOffTheScreenAtTheLeftOrTheTop) {
    const DeadCase cases[] = {
        {500, 300, 0.001, true}, {500, 300, 0.003, false}, {-50, 300, 0.5, true},
        {-49, 300, 0.5, false},  {500, -49, 0.5, true},    {500, -48, 0.5, false},
        {1400, 800, 0.5, false},  // beyond the right and the bottom edges it lives on
    };
    Ride r;
    auto* smoke = r.g().create<obj_03_smoke>(0, 0);
    r.t.step(538);
    ASSERT_TRUE(smoke->train_smoke.full());
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", alpha " << c.alpha);
        // Every puff thick and on the screen but one, with the countdown run out.
        for (auto& p : smoke->train_smoke) {
            p.x = 500;
            p.y = 300;
            p.alpha = 0.5;
        }
        auto& p = smoke->train_smoke[40];
        p.x = c.x;
        p.y = c.y;
        p.alpha = c.alpha;
        r.ev().set(EventRow::chimney_smoke, ChimneySmokeCell::smoke_puff_countdown, 0);
        r.t.step();
        const auto& now = smoke->train_smoke[40];
        const bool at_the_chimney = within(now.x - 1000, 65, 75) && within(now.y - 592, -235, -225);
        EXPECT_EQ(at_the_chimney, c.restarted);
        EXPECT_PRED2(feq, r.countdown(), c.restarted ? 2.5 : -0.5);
    }
}

// --- The chimney tap ---------------------------------------------------------------------------

constexpr double kChimneyX = 80, kChimneyY = -112;  // the middle of the chimney's zone

struct ZoneCase {
    double dx, dy;  // from loco_x and loco_body_y
    bool offered;
};

TEST(ChimneyTap, APressOnTheChimneyIsOfferedAtTheSmokesDepth) {
    const ZoneCase cases[] = {
        {50, -145, true},    {110, -80, true},     {kChimneyX, kChimneyY, true},
        {49.5, -112, false}, {110.5, -112, false}, {80, -145.5, false},
        {80, -79.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.dx << ", " << c.dy);
        Ride r;
        r.set(TrainCell::loco_x, 700);
        r.set(TrainCell::loco_body_y, 510);
        auto* smoke = r.g().create<obj_03_smoke>(0, 0);
        r.t.press(700 + c.dx, 510 + c.dy);
        r.t.step();
        const TapArbiter& arb = r.arbiter();
        if (c.offered) {
            EXPECT_PRED2(feq, arb.touch_id, smoke->id());
            EXPECT_PRED2(feq, arb.touch_event, obj_03_smoke::touch_chimney);
            EXPECT_PRED2(feq, arb.touch_depth, obj_03_smoke::kDepth);
        } else {
            EXPECT_PRED2(feq, arb.touch_depth, touch_depth_free);
        }
        EXPECT_PRED2(feq, r.request(SoundRow::snd_chimney), 0);  // not in the frame of the press
    }
}

struct TapCase {
    const char* name;
    bool full;                  // the table has filled before the tap
    double velocity;            // from the tap's set-up on
    double countdown_at_press;  // the chimney countdown after the frame before the press; -1 any
    bool big_puff;
};

// The rows restarted by a frame.
std::vector<std::size_t> restarted_rows(const PuffTable<obj_03_smoke::Puff, 90>& before,
                                        const PuffTable<obj_03_smoke::Puff, 90>& after) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (restarted_now(before[i], after[i])) rows.push_back(i);
    return rows;
}

bool one_of(double v, std::initializer_list<double> values) {
    for (double x : values)
        if (feq(v, x)) return true;
    return false;
}

TEST(ChimneyTap, TakenUpInTheNextDrawnFrameItSoundsAndMeetingARestartMakesABigPuff) {
    const TapCase cases[] = {
        // Taken up in a frame that appends a puff: the new puff is an ordinary one.
        {"while the table fills: the sound alone", false, 0, 1.0, false},
        {"full, standing, taken up as a puff restarts", true, 0, 0.5, true},
        {"full, standing, taken up between restarts", true, 0, 1.5, false},
        {"full, at speed 3: every frame restarts", true, 3, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        auto* smoke = r.g().create<obj_03_smoke>(0, 0);
        r.t.step(c.full ? 538 : 100);
        ASSERT_EQ(smoke->train_smoke.full(), c.full);
        r.set(TrainCell::train_velocity, c.velocity);
        r.t.step(2);
        if (fge(c.countdown_at_press, 0)) r.step_until_countdown(c.countdown_at_press);
        const double v = c.velocity;

        // The frame of the press: offered, nothing more.
        auto before = smoke->train_smoke;
        r.t.press(1000 + kChimneyX, kBodyY + kChimneyY);
        r.t.step();
        EXPECT_PRED2(feq, r.arbiter().touch_id, smoke->id());
        EXPECT_PRED2(feq, r.request(SoundRow::snd_chimney), 0);
        for (std::size_t row : restarted_rows(before, smoke->train_smoke))
            EXPECT_PRED2(feq, smoke->train_smoke[row].alpha, 0.15 + v / 80);

        // The next frame: taken up.
        before = smoke->train_smoke;
        r.t.step();
        EXPECT_PRED2(feq, r.arbiter().touch_depth, touch_depth_free);
        EXPECT_PRED2(feq, r.arbiter().touch_id, 0);
        EXPECT_PRED2(feq, r.request(SoundRow::snd_chimney), 1);
        const auto rows = restarted_rows(before, smoke->train_smoke);
        if (c.big_puff) {
            ASSERT_EQ(rows.size(), 1u);
            const auto& p = smoke->train_smoke[rows[0]];
            expect_at_the_chimney(r, p);
            EXPECT_TRUE(one_of(p.scale - v / 20, {2, 2.25, 2.5, 3, 3.25, 3.5})) << p.scale;
            EXPECT_TRUE(one_of(p.alpha - v / 80, {0.25, 0.35, 0.4, 0.45, 0.5})) << p.alpha;
        } else {
            EXPECT_TRUE(rows.empty());
        }
        if (!c.full) {
            ASSERT_EQ(smoke->train_smoke.size(), before.size() + 1);
            const auto& p = smoke->train_smoke[before.size()];
            EXPECT_PRED2(feq, p.scale, 2);
            EXPECT_PRED2(feq, p.alpha, 0.16 + v / 80);
        }
    }
}

struct RivalCase {
    const char* name;
    double rival_depth;
    bool smoke_sounds;
};

TEST(ChimneyTap, AnOfferInFrontMadeBeforeTheNextDrawTakesTheTapAway) {
    const RivalCase cases[] = {
        {"a rival in front", obj_03_smoke::kDepth - 100, false},
        {"a rival behind", obj_03_smoke::kDepth + 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        auto* smoke = r.g().create<obj_03_smoke>(0, 0);
        auto* rival = r.g().create<obj_test_rival>(0, 0);
        rival->depth = c.rival_depth;
        r.t.step();
        r.t.press(1000 + kChimneyX, kBodyY + kChimneyY);
        r.t.step();
        ASSERT_PRED2(feq, r.arbiter().touch_id, smoke->id());
        rival->offer = true;  // in the next frame's update, with the chimney's own code
        r.t.step();
        rival->offer = false;
        EXPECT_PRED2(feq, r.request(SoundRow::snd_chimney), c.smoke_sounds ? 1 : 0);
        EXPECT_PRED2(feq, r.arbiter().touch_id, c.smoke_sounds ? 0 : rival->id());
    }
}

// --- Steam jet ---------------------------------------------------------------------------------

TEST(SteamJet, Puffs15TimesFromTheDomeEvery2FramesAndAsksForItsSoundWithTheFirst) {
    for (double v : {0.0, 8.0, -8.0}) {
        SCOPED_TRACE(::testing::Message() << "train velocity " << v);
        Ride r;
        r.set(TrainCell::loco_x, 900);
        r.set(TrainCell::train_velocity, v);
        auto* jet = r.g().create<obj_03_steam>(0, 0);
        ASSERT_EQ(jet->puffs.size(), 1u);
        EXPECT_PRED2(feq, jet->puffs[0].alpha, 0);  // the invisible first puff
        EXPECT_PRED2(feq, jet->puff_count, 5);
        EXPECT_PRED2(feq, jet->depth, obj_03_steam::kDepth);

        std::vector<int> puffs;
        for (int frame = 1; frame <= 45; ++frame) {
            const std::size_t rows = jet->puffs.size();
            const double count = jet->puff_count;
            r.t.step();
            ASSERT_TRUE(r.exists(jet->id()));
            // The invisible first puff is counted dead once, in the first frame.
            EXPECT_PRED2(feq, jet->puffs_dead, 1) << "frame " << frame;
            const bool first = puffs.empty();
            if (jet->puffs.size() == rows) {
                EXPECT_PRED2(feq, jet->puff_count, count - 0.5);
                EXPECT_PRED2(feq, r.request(SoundRow::snd_steam), 0) << "frame " << frame;
                continue;
            }
            puffs.push_back(frame);
            EXPECT_PRED2(feq, jet->puff_count, 1);
            EXPECT_PRED2(feq, r.request(SoundRow::snd_steam), first ? 1 : 0) << "frame " << frame;
            r.clear_request(SoundRow::snd_steam);
            const auto& p = jet->puffs[rows];
            EXPECT_PRED2(feq, p.x, 836);
            EXPECT_PRED3(whole_within, p.y - kBodyY, -130, -128);
            EXPECT_PRED3(whole_within, p.angle, 0, 359);
            EXPECT_PRED2(feq, p.scale, 0.1);
            EXPECT_PRED2(feq, p.alpha, 0.9 + std::fabs(v) / 80);
            EXPECT_PRED2(feq, p.fade, 1);
            EXPECT_TRUE(p.alive);
        }
        std::vector<int> expected;
        for (int k = 0; k < obj_03_steam::kAppendedMax; ++k) expected.push_back(10 + 2 * k);
        EXPECT_EQ(puffs, expected);
    }
}

TEST(SteamJet, PuffsRiseOnAFadingLiftDriftWithTheGroundGrowAndFade) {
    for (double s : {0.0, 6.0}) {
        SCOPED_TRACE(::testing::Message() << "scroll speed " << s);
        Ride r;
        r.set(TrainCell::scroll_speed, s);
        auto* jet = r.g().create<obj_03_steam>(0, 0);
        r.t.step(10);
        int seen = 0;
        for (int frame = 0; frame < 40; ++frame) {
            const auto before = jet->puffs;
            r.t.step();
            for (std::size_t i = 1; i < before.size(); ++i) {
                const auto &was = before[i], &p = jet->puffs[i];
                const double rise = was.y - p.y;
                EXPECT_PRED2(feq, p.x, was.x - s / 2);
                EXPECT_PRED3(within, rise, 0.75 * was.fade, 4.25 * was.fade);
                EXPECT_PRED2(feq, p.angle, was.angle + 0.5);
                EXPECT_PRED3(within, p.scale - was.scale, 0.01, 0.02);
                EXPECT_PRED3(within, was.alpha - p.alpha, 0.013, 0.0175);
                EXPECT_PRED2(feq, p.fade, was.fade - 0.005);
                ++seen;
            }
        }
        EXPECT_GT(seen, 300);
        // Every visible puff is drawn white from frame 0 of the steam sprite.
        const auto draws = r.drawn("spr_03_steam");
        EXPECT_EQ(draws.size(), 15u);  // the invisible first puff is not drawn
        for (const auto& d : draws) {
            EXPECT_EQ(d.frame, 0);
            EXPECT_EQ(d.color, engine::kWhite);
        }
    }
}

struct EndCase {
    const char* name;
    double scroll;
    double loco_y;     // loco_body_y for the jet, loco_base_y for the wheel steam
    long first, last;  // the frame, after creation, in which the puffs end
    bool faint_left;   // puffs still to be seen vanish with it
};

TEST(SteamJet, EndsAsAWholeOnceNineOfItsPuffsHaveDied) {
    const EndCase cases[] = {
        // The ninth puff, born 26 frames in, fades out 52 to 70 frames later.
        {"its puffs fade out", 0, kBodyY, 78, 96, true},
        // Drifting 200 px a frame, each puff leaves the screen 5 frames after its birth.
        {"its puffs drift off to the left", 400, kBodyY, 31, 31, false},
        // Born 30 px above the screen, each puff rises 20 px more in 5 to 30 frames.
        {"its puffs rise off the top", 0, 100, 31, 56, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        r.set(TrainCell::scroll_speed, c.scroll);
        r.set(TrainCell::loco_body_y, c.loco_y);
        auto* jet = r.g().create<obj_03_steam>(0, 0);
        const double id = jet->id();
        long frame = 0;
        double last_dead = 0;
        bool faint_left = false;
        while (r.exists(id) && frame < 200) {
            last_dead = jet->puffs_dead;
            faint_left = false;
            for (const auto& p : jet->puffs) faint_left |= p.alive && flt(0.02, p.alpha);
            r.t.step();
            ++frame;
        }
        EXPECT_FALSE(r.exists(id));
        EXPECT_PRED3(within, frame, c.first, c.last);
        EXPECT_PRED2(flt, last_dead, 10);
        if (c.faint_left) {
            EXPECT_TRUE(faint_left);
        }
        r.t.step();
        EXPECT_TRUE(r.drawn("spr_03_steam").empty());
    }
}

// --- Wheel steam -------------------------------------------------------------------------------

TEST(WheelSteam, Puffs40TimesAtTheWheelsEvery2Frames) {
    for (double v : {0.0, 6.0}) {
        SCOPED_TRACE(::testing::Message() << "train velocity " << v);
        Ride r;
        r.set(TrainCell::loco_x, 900);
        r.set(TrainCell::train_velocity, v);
        auto* cloud = r.g().create<obj_03_smoke_wls>(0, 0);
        ASSERT_EQ(cloud->puffs.size(), 1u);
        EXPECT_PRED2(feq, cloud->puffs[0].alpha, 0);
        EXPECT_PRED2(feq, cloud->puff_count, 5);
        EXPECT_PRED2(feq, cloud->depth, obj_03_smoke_wls::kDepth);

        std::vector<int> puffs;
        for (int frame = 1; frame <= 100; ++frame) {
            const std::size_t rows = cloud->puffs.size();
            const double count = cloud->puff_count;
            r.t.step();
            // The invisible first puff is counted dead once; no real puff fades out in less
            // than 40 frames.
            if (frame < 50) {
                EXPECT_PRED2(feq, cloud->puffs_dead, 1) << "frame " << frame;
            }
            if (cloud->puffs.size() == rows) {
                EXPECT_PRED2(feq, cloud->puff_count, count - 0.5);
                continue;
            }
            puffs.push_back(frame);
            EXPECT_PRED2(feq, cloud->puff_count, 1);
            const auto& p = cloud->puffs[rows];
            EXPECT_PRED3(whole_within, p.x - 900, 65, 75);
            EXPECT_PRED3(whole_within, p.y - 592, -22, -18);
            EXPECT_PRED3(whole_within, p.angle, 0, 359);
            EXPECT_PRED3(whole_within, p.frame, 0, 2);
            EXPECT_PRED2(feq, p.scale, 0.5);
            EXPECT_PRED2(feq, p.alpha, 0.5 + v / 80);
            EXPECT_PRED2(feq, p.fade, 1);
            EXPECT_PRED2(feq, p.sink, 1);
            EXPECT_TRUE(p.alive);
        }
        std::vector<int> expected;
        for (int k = 0; k < obj_03_smoke_wls::kAppendedMax; ++k) expected.push_back(10 + 2 * k);
        EXPECT_EQ(puffs, expected);
        // The wheel-steam sound is the locomotive's to ask for.
        EXPECT_PRED2(feq, r.request(SoundRow::snd_wheel_steam), 0);
    }
}

TEST(WheelSteam, CreepsBackwardDriftsAtAQuarterOfTheScrollAndSinksEverFaster) {
    for (double s : {0.0, 8.0}) {
        SCOPED_TRACE(::testing::Message() << "scroll speed " << s);
        Ride r;
        r.set(TrainCell::scroll_speed, s);
        auto* cloud = r.g().create<obj_03_smoke_wls>(0, 0);
        r.t.step(10);
        double first_sink = 0, last_sink = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const auto before = cloud->puffs;
            r.t.step();
            for (std::size_t i = 1; i < before.size(); ++i) {
                const auto &was = before[i], &p = cloud->puffs[i];
                // A faded puff never shows again: it is left where it is.
                if (!was.alive && fle(was.alpha, 0)) {
                    EXPECT_PRED2(feq, p.x, was.x);
                    EXPECT_PRED2(feq, p.y, was.y);
                    EXPECT_PRED2(feq, p.alpha, was.alpha);
                    continue;
                }
                const double sink_lo = 1.5 * (was.fade / 10) * was.sink * 0.5;
                EXPECT_PRED2(feq, p.x, was.x - (1.5 * was.fade + s / 4));
                EXPECT_PRED3(within, p.y - was.y, sink_lo, sink_lo * 2 / 1.5);
                EXPECT_PRED2(feq, p.angle, was.angle + 1);
                EXPECT_PRED3(within, p.scale - was.scale, 0.02, 0.03);
                EXPECT_PRED3(within, was.alpha - p.alpha, 0.003, 0.0125);
                EXPECT_PRED2(feq, p.fade, was.fade - 0.005);
                EXPECT_PRED2(feq, p.sink, was.sink + 0.05);
                if (i == 1 && frame == 0) first_sink = p.y - was.y;
                if (i == 1) last_sink = p.y - was.y;
            }
        }
        EXPECT_GT(last_sink, 1.5 * first_sink);
        for (const auto& d : r.drawn("spr_03_smoke")) EXPECT_EQ(d.color, engine::kWhite);
    }
}

TEST(WheelSteam, EndsAsAWholeOnce39OfItsPuffsHaveDied) {
    const EndCase cases[] = {
        // The 39th puff, born 86 frames in, fades out 40 to 167 frames later.
        {"its puffs fade out", 0, 592, 126, 253, true},
        // Born 4 px above the ground line at most, each puff sinks to it within 30 frames.
        {"its puffs sink to the ground", 0, 718, 87, 125, true},
        // Drifting 500 px a frame, each puff leaves the screen 3 frames after its birth.
        {"its puffs drift off to the left", 2000, 592, 89, 89, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        r.set(TrainCell::scroll_speed, c.scroll);
        r.set(TrainCell::loco_base_y, c.loco_y);
        auto* cloud = r.g().create<obj_03_smoke_wls>(0, 0);
        const double id = cloud->id();
        long frame = 0;
        double last_dead = 0;
        while (r.exists(id) && frame < 400) {
            last_dead = cloud->puffs_dead;
            r.t.step();
            ++frame;
        }
        EXPECT_FALSE(r.exists(id));
        EXPECT_PRED3(within, frame, c.first, c.last);
        EXPECT_PRED2(flt, last_dead, 40);
    }
}

// --- Frames that are not drawn -----------------------------------------------------------------

template <class Puff, std::size_t N>
bool same(const PuffTable<Puff, N>& a, const PuffTable<Puff, N>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Puff &p = a[i], &q = b[i];
        if (!feq(p.x, q.x) || !feq(p.y, q.y) || !feq(p.angle, q.angle) || !feq(p.scale, q.scale) ||
            !feq(p.alpha, q.alpha))
            return false;
    }
    return true;
}

TEST(SmokeAndSteam, AFrameWhoseDrawingIsSkippedLeavesEveryPuffWhereItWas) {
    Ride r;
    r.set(TrainCell::train_velocity, 2);
    r.set(TrainCell::scroll_speed, 4);
    auto* smoke = r.g().create<obj_03_smoke>(0, 0);
    auto* jet = r.g().create<obj_03_steam>(0, 0);
    auto* cloud = r.g().create<obj_03_smoke_wls>(0, 0);
    r.t.step(20);

    for (int frame = 0; frame < 3; ++frame) {
        const auto smoke_before = smoke->train_smoke;
        const auto jet_before = jet->puffs;
        const auto cloud_before = cloud->puffs;
        const double countdown = r.countdown(), index = r.puff_index();
        const double steam_count = jet->puff_count, steam_del = jet->puffs_dead;
        const double wls_count = cloud->puff_count, wls_del = cloud->puffs_dead;
        const long drawn = r.t.renderer().frames_drawn();
        r.skipper->skip = true;
        r.t.press(1000 + kChimneyX, kBodyY + kChimneyY);  // no offer from a frame not drawn
        r.t.step();
        ASSERT_EQ(r.t.renderer().frames_drawn(), drawn);
        EXPECT_TRUE(same(smoke->train_smoke, smoke_before));
        EXPECT_TRUE(same(jet->puffs, jet_before));
        EXPECT_TRUE(same(cloud->puffs, cloud_before));
        EXPECT_PRED2(feq, r.countdown(), countdown);
        EXPECT_PRED2(feq, r.puff_index(), index);
        EXPECT_PRED2(feq, jet->puff_count, steam_count);
        EXPECT_PRED2(feq, jet->puffs_dead, steam_del);
        EXPECT_PRED2(feq, cloud->puff_count, wls_count);
        EXPECT_PRED2(feq, cloud->puffs_dead, wls_del);
        EXPECT_PRED2(feq, r.arbiter().touch_depth, touch_depth_free);
        r.t.release();
        r.skipper->skip = false;
        r.t.step();
        EXPECT_FALSE(same(smoke->train_smoke, smoke_before));
        EXPECT_FALSE(same(jet->puffs, jet_before));
        EXPECT_FALSE(same(cloud->puffs, cloud_before));
    }

    // A tap offered before a frame that is not drawn waits for the next drawn frame.
    r.t.press(1000 + kChimneyX, kBodyY + kChimneyY);
    r.t.step();
    ASSERT_PRED2(feq, r.arbiter().touch_id, smoke->id());
    r.skipper->skip = true;
    r.t.step();
    EXPECT_PRED2(feq, r.arbiter().touch_id, smoke->id());
    EXPECT_PRED2(feq, r.request(SoundRow::snd_chimney), 0);
    r.skipper->skip = false;
    r.t.step();
    EXPECT_PRED2(feq, r.arbiter().touch_depth, touch_depth_free);
    EXPECT_PRED2(feq, r.request(SoundRow::snd_chimney), 1);
}

}  // namespace
}  // namespace pibbleton
