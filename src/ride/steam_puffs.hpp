#pragma once
// The locomotive's low steam, one family: 03_steam, a short jet of white steam from the steam
// dome, and 03_smoke_wls, a cloud of low steam blown out at the wheels. Each starts with one
// invisible puff, appends a puff each time its countdown runs out up to its most, moves, fades
// and draws its puffs, and ends as a whole once enough of them have died. What differs between
// the two is in kSteamKinds.
//
// 03_steam: the locomotive makes one for each steam-dome tap it wins; the jet puffs 15 times,
// asks for the steam sound with its first puff, rises on a lift that fades and ends once nine of
// its puffs have died. 03_smoke_wls: the locomotive makes one for each wheel tap it wins, only
// while none exists, and asks for the wheel-steam sound itself; the cloud creeps backward along
// the wheels, drifts with the ground at a quarter of the scroll, sinks ever faster, and after 40
// puffs ends once 39 of them have died.
//
// All of their work is done in their draw handler, once per drawn frame; their own position is
// not used: they follow the locomotive through the train row of GLB_event.
#include <array>
#include <string_view>

#include "ride/puff_table.hpp"
#include "shared/event_table.hpp"
#include "shared/game.hpp"

namespace pibbleton {

// How a kind's puffs move each frame.
enum class SteamLaw {
    // Drifts with the ground at half the scroll and rises on a lift that fades, a little
    // unevenly; dies above the screen.
    rise,
    // Creeps backward while its fade lasts and drifts with the ground at a quarter of the scroll;
    // sinks a little unevenly, faster and faster; dies on the ground.
    creep,
};

struct SteamKind {
    std::string_view name;    // the object's name
    std::string_view sprite;
    double depth;             // just in front of the locomotive
    int appended_max;         // puffs appended after the invisible first one
    double dead_to_end;       // it ends once this many puffs have died, the first one included
    TrainCell emit_y_from;    // where the puffs come from: loco_x and this cell, plus
    double emit_dx, emit_dy;  //   these,
    int spread_x;             //   give or take this in x (0: not drawn),
    int spread_y_min, spread_y_max;  // and this range in y
    double start_scale;
    double start_alpha;       // plus the train's speed / 80
    bool random_frame;        // frame 0, 1 or 2 of the sprite at birth, else frame 0
    bool sound_on_first;      // asks for the steam sound with its first appended puff
    SteamLaw law;
    // The names its members are dumped under.
    std::string_view rows_member, count_member, dead_member;
};

enum SteamKindId : std::size_t { dome_jet, wheel_cloud };

inline constexpr std::array<SteamKind, 2> kSteamKinds{{
    {"03_steam", "spr_03_steam", 544, 15, 10, TrainCell::loco_body_y, -64, -130, 0, 0, 2, 0.1,
     0.9, false, true, SteamLaw::rise, "steam_rows", "steam_count", "steam_del"},
    {"03_smoke_wls", "spr_03_smoke", 543, 40, 40, TrainCell::loco_base_y, 70, -20, 5, -2, 2, 0.5,
     0.5, true, false, SteamLaw::creep, "wls_smoke_rows", "smoke_wls_count", "smoke_wls_del"},
}};

// The behaviour both kinds share; a kind's class below gives it its row of kSteamKinds.
class SteamPuffs : public engine::Instance {
public:
    static constexpr int kMostAppended = 40;  // the most of any kind
    static constexpr double kCountStart = 5;  // the countdown to the next puff at creation
    static constexpr double kCountNext = 1;   // and after each puff
    static constexpr double kGroundY = 700;   // a sinking puff that reaches it is dead

    struct Puff {
        double x = 0, y = 0;
        double angle = 0;  // degrees
        double scale = 0.1;
        double alpha = 0;
        double frame = 0;   // of the kind's sprite
        double fade = 1;    // 1 at birth, falling to 0: the rise slows, the creep dies away
        double sink = 1;    // 1 at birth, growing: a creeping puff sinks ever faster
        bool alive = true;  // false once the puff has been counted dead
    };

    virtual const SteamKind& kind() const = 0;

    void create() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        const SteamKind& k = kind();
        m(k.rows_member, static_cast<double>(puffs.size()));
        m(k.count_member, puff_count);
        m(k.dead_member, puffs_dead);
    }

    PuffTable<Puff, 1 + kMostAppended> puffs;
    double puff_count = kCountStart;  // countdown to the next puff
    double puffs_dead = 0;            // puffs counted dead

    int appended() const { return static_cast<int>(puffs.size()) - 1; }

protected:
    Game& game() const { return static_cast<Game&>(engine()); }

private:
    engine::SpriteId sprite_ = engine::kNoSprite;
};

template <SteamKindId K>
class obj_steam_puffs final : public engine::Object<obj_steam_puffs<K>, SteamPuffs> {
public:
    static constexpr std::string_view kName = kSteamKinds[K].name;
    static constexpr double kDepth = kSteamKinds[K].depth;
    static constexpr int kAppendedMax = kSteamKinds[K].appended_max;
    static_assert(kAppendedMax <= SteamPuffs::kMostAppended);
    const SteamKind& kind() const override { return kSteamKinds[K]; }
};

}  // namespace pibbleton
