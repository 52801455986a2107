#pragma once
// The six landscape layers of the train room: clouds, background hills, far fields, middle
// ground, rail and foreground. Each is an endless strip of wide pictures (its patterns) that
// slides left by scroll_speed divided by the layer's own divisor, the farther the slower, and is
// topped up at its right end and recycled at its left, so that the 1280-px view is always
// covered. All six have one shape; what differs is in the table kLayerKinds. Five keep a queue of
// pattern frames with a parallel queue of mirror flags (the far fields' patterns are never
// mirrored, so that layer has none); the rail is a row of identical tiles, counted in rail_ptrn.
// The far fields also ask for the sounds of their patterns and plant the windmill and the
// tractor on pattern 5.
#include <cstddef>
#include <string_view>

#include "engine/numbers.hpp"
#include "ride/pattern_queue.hpp"
#include "ride/train_depths.hpp"
#include "shared/game.hpp"

namespace pibbleton {

// How a layer makes a new entry.
enum class LayerEntries {
    random_mirrored,  // a uniform frame 0..frames-1, then a uniform mirror flag -1 or 1
    sequence,         // the frame last_pattern, which then advances, after the last back to 0
    tiles,            // one more rail tile, always frame 0
};

struct LayerKind {
    std::string_view name;    // the registry's name of the object
    std::string_view sprite;  // its pattern sheet
    double divisor;           // it moves scroll_speed / divisor px a frame
    double width;             // px between two neighbouring patterns
    double x, y;              // where the manager creates it; it draws at this y
    int entries_at_creation;
    int most_entries;
    // A new entry is appended while recycle_at < x <= top_up_at and there are fewer than the
    // most entries; the head goes, and x moves on by the width, once x <= recycle_at.
    double top_up_at;
    double recycle_at;
    LayerEntries entries;
    int frames;                     // the sheet's pattern frames
    std::string_view queue;         // the game's names of the frame queue and the mirror queue,
    std::string_view mirror_queue;  // empty where the layer has none
    double depth;
};

enum LayerKindId : std::size_t {
    layer_clouds,
    layer_background,
    layer_far_fields,
    layer_middle_ground,
    layer_rail,
    layer_foreground,
};

inline constexpr LayerKind kLayerKinds[] = {
    {"03_bggr_clouds", "spr_03_bg_clouds", 256, 1000, 500, 375, 2, 3, -220, -500,
     LayerEntries::random_mirrored, 2, "clouds_ptrn_sprates", "clouds_ptrn_sprates_xscale",
     depth_clouds},
    {"03_bggr_ptrn", "spr_03_bg_patterns", 64, 1000, 500, 415, 2, 3, -220, -500,
     LayerEntries::random_mirrored, 4, "bggr_ptrn_sprates", "bggr_ptrn_sprates_xscale",
     depth_background},
    {"03_mdgr2_ptrn", "spr_03_mdgr2_patterns", 24, 1000, 500, 565, 2, 3, -220, -500,
     LayerEntries::sequence, 13, "mdgr2_ptrn_sprates", "", depth_far_fields},
    {"03_mdgr_ptrn", "spr_03_mdgr_patterns", 3, 1000, 500, 625, 2, 3, -220, -500,
     LayerEntries::random_mirrored, 5, "mdgr_ptrn_sprates", "mdgr_ptrn_sprates_xscale",
     depth_middle_ground},
    {"03_rail", "spr_03_rail", 2, 480, 0, 625, 3, 4, -160, -480, LayerEntries::tiles, 1, "", "",
     depth_rail},
    {"03_frgr_ptrn", "spr_03_frgr_patterns", 2, 500, 250, 720, 3, 4, 30, -250,
     LayerEntries::random_mirrored, 5, "frgr_ptrn_sprates", "frgr_ptrn_sprates_xscale",
     depth_foreground},
};

// The far-field pattern that carries the windmill and the tractor.
inline constexpr int kFarmPattern = 5;

// The behaviour of the family; obj_03_ptrn_layer below gives each kind its name and numbers.
class LandscapeLayer : public engine::Instance {
  public:
    static constexpr std::size_t kMostEntries = 4;
    using Queue = PatternQueue<kMostEntries>;

    virtual const LayerKind& kind() const = 0;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    // The patterns in the strip now: the queue's length, or the rail's tile count.
    int entries() const;
    // The pattern queues, as the train room frees them when it is left.
    void free_queues();

    Queue ptrn_sprates;         // frame of each pattern, head first
    Queue ptrn_sprates_xscale;  // -1 mirrors that pattern, 1 does not (not on the far fields)
    double last_pattern = 0;    // far fields: the next pattern to append, 0..12
    double rail_ptrn = 0;       // rail: the tiles drawn, 3 or 4

  protected:
    Game& game() const { return static_cast<Game&>(engine()); }

  private:
    bool mirrored() const { return kind().entries == LayerEntries::random_mirrored; }
    void append();
    void recycle();
    void far_field_sounds();
    void farm(double px);

    engine::SpriteId sheet_ = engine::kNoSprite;
};

template <LayerKindId K>
class obj_03_ptrn_layer final : public engine::Object<obj_03_ptrn_layer<K>, LandscapeLayer> {
  public:
    static constexpr std::string_view kName = kLayerKinds[K].name;
    static_assert(kLayerKinds[K].most_entries <= static_cast<int>(LandscapeLayer::kMostEntries));
    const LayerKind& kind() const override { return kLayerKinds[K]; }
};

using obj_03_bggr_clouds = obj_03_ptrn_layer<layer_clouds>;
using obj_03_bggr_ptrn = obj_03_ptrn_layer<layer_background>;
using obj_03_mdgr2_ptrn = obj_03_ptrn_layer<layer_far_fields>;
using obj_03_mdgr_ptrn = obj_03_ptrn_layer<layer_middle_ground>;
using obj_03_rail = obj_03_ptrn_layer<layer_rail>;
using obj_03_frgr_ptrn = obj_03_ptrn_layer<layer_foreground>;

}  // namespace pibbleton
