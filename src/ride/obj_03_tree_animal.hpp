#pragma once
// The animals in the trees: an owl (03_owl_2) or a squirrel (03_squirrel) that the tree planter
// puts on a branch of a new middle-ground tree. It waits there, only its eyes moving, until its
// tree has come well into the view (x 950); then it plays its jump once, calls out at fixed
// frames of it, shakes down bursts of leaves, and vanishes at the jump's end frame. Both are one
// class shape; what differs (their jumps, cue frames, leaf frames and end frames) is in the
// table kTreeAnimalKinds. Each is a skeleton whose track 0 the animal steps itself, four frames
// at a time, and whose track 1 plays "anim_eye".
#include <array>
#include <cstddef>
#include <string_view>

#include "shared/game.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {

// One jump of a tree animal: its animation on track 0, the frames at which it calls (and the
// cue of each), the frames at which it shakes down leaves, and the frame it ends at. The
// skeleton's animation must be longer than the end frame, or track 0 would wrap before the end
// is met and the animal would jump again and again.
struct TreeAnimalVariant {
    std::string_view animation;
    int cues = 0;  // how many of the two cue frames are used
    std::array<int, 2> cue_frames{};
    std::array<TreeCue, 2> cue{};
    std::array<int, 2> leaf_frames{};
    int end_frame = 0;
};

struct TreeAnimalKind {
    std::string_view name;      // the registry's name
    std::string_view skeleton;  // its skeleton's name
    int variants = 0;           // object_pose is 1..variants
    std::array<TreeAnimalVariant, 3> variant{};
};

enum TreeAnimalKindId : std::size_t { tree_owl, tree_squirrel };

inline constexpr TreeAnimalKind kTreeAnimalKinds[] = {
    {"03_owl_2",
     "spr_03_owl_2",
     2,
     {{{"anim_jump_1", 1, {28, 0}, {tree_owl_1, tree_owl_1}, {16, 256}, 272},
       {"anim_jump_2", 2, {48, 152}, {tree_owl_2, tree_owl_3}, {16, 256}, 260},
       {}}}},
    {"03_squirrel",
     "spr_03_squirrel",
     3,
     {{{"anim_jump_01", 1, {24, 0}, {tree_squirrel_3, tree_squirrel_3}, {16, 128}, 140},
       {"anim_jump_02", 2, {16, 60}, {tree_squirrel_1, tree_squirrel_2}, {16, 208}, 220},
       {"anim_jump_03", 2, {16, 92}, {tree_squirrel_1, tree_squirrel_4}, {16, 236}, 244}}}},
};

// The behaviour of the family; obj_03_tree_animal below gives each kind its name and numbers.
class TreeAnimal : public engine::Instance {
  public:
    static constexpr std::string_view kEyes = "anim_eye";  // track 1, in every variant
    static constexpr double kStartX = 950;  // the jump starts once the animal has come this far
    static constexpr double kGoneX = -200;  // it goes, mid-jump if need be, left of this
    static constexpr double kLayerDivisor = 3.5;  // with its tree
    static constexpr int kLeavesPerBurst = 9;
    static constexpr double kLeafRise = 40;  // a burst comes 40 px above the animal,
    static constexpr double kLeafLean = 40;  // and 40 px to the side its branch leans to

    virtual const TreeAnimalKind& kind() const = 0;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    // The jump that object_pose chooses (the first one for a pose out of range).
    const TreeAnimalVariant& variant() const;

    double object_pose = 1;
    double object_kill = 0;
    double anim_run = 0;
    double anim_speed = 4;
    double anim_step = 4;
    double anim_step_def = 3;
    double past_image_index = 0;

  protected:
    Game& game() const { return static_cast<Game&>(engine()); }

  private:
    void shake_leaves();
};

template <TreeAnimalKindId K>
class obj_03_tree_animal final : public engine::Object<obj_03_tree_animal<K>, TreeAnimal> {
  public:
    static constexpr std::string_view kName = kTreeAnimalKinds[K].name;
    const TreeAnimalKind& kind() const override { return kTreeAnimalKinds[K]; }
};

using obj_03_owl_2 = obj_03_tree_animal<tree_owl>;
using obj_03_squirrel = obj_03_tree_animal<tree_squirrel>;

}  // namespace pibbleton
