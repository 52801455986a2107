#include "ride/obj_03_tree_animal.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_leaf.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::round_even;

void TreeAnimal::create() {
    depth = depth_tree_animal;
    object_pose = game().random().irandom_range(1, kind().variants);
    object_kill = 0;
    anim_run = 0;
    anim_speed = 4;
    anim_step = 4;
    anim_step_def = 3;
    past_image_index = 0;
    // The animal steps its jump itself: the engine adds nothing to track 0.
    skeleton_set(kind().skeleton);
    skeleton_animation_set(0, variant().animation);
    skeleton_animation_set(1, kEyes);
    image_index = 0;
    image_speed = 0;
}

const TreeAnimalVariant& TreeAnimal::variant() const {
    const int pose = static_cast<int>(round_even(object_pose));
    const int i = pose >= 1 && pose <= kind().variants ? pose - 1 : 0;
    return kind().variant[static_cast<std::size_t>(i)];
}

// Nine leaves burst from above the animal, to the side its branch leans to; each is as much
// smaller as the animal is.
void TreeAnimal::shake_leaves() {
    Game& g = game();
    double dx = 0;
    if (feq(image_angle, 45)) dx = -kLeafLean;
    else if (feq(image_angle, -45)) dx = kLeafLean;
    for (int i = 0; i < kLeavesPerBurst; ++i) {
        auto* leaf = g.create<obj_03_leaf>(x + dx, y - kLeafRise);
        leaf->image_xscale *= image_xscale;
        leaf->image_yscale *= image_xscale;
    }
    scr_03_snd_animals_on_tree(g, tree_leaves, x, y);
}

void TreeAnimal::update() {
    Game& g = game();
    const TreeAnimalVariant& v = variant();
    // 1. Four animation frames every fourth frame once the jump runs: on average one a frame.
    if (feq(anim_run, 1)) {
        if (engine::fle(round_even(anim_step), 0)) {
            anim_step = anim_step_def;
            image_index += round_even(anim_speed);
        } else {
            anim_step -= 1;
        }
    }
    // 2. The jump starts once the tree has brought the animal far enough into the view.
    if (engine::fle(x, kStartX) && feq(anim_run, 0)) anim_run = 1;
    const double frame = round_even(image_index);
    // 3. The end frame.
    if (engine::fge(frame, v.end_frame)) object_kill = 1;
    // 4 and 5. Leaves and calls in the first frame of their animation frame only.
    const bool new_frame = !feq(frame, past_image_index);
    if (new_frame) {
        for (int leaf_frame : v.leaf_frames)
            if (feq(frame, leaf_frame)) shake_leaves();
        for (int c = 0; c < v.cues; ++c)
            if (feq(frame, v.cue_frames[static_cast<std::size_t>(c)]))
                scr_03_snd_animals_on_tree(g, v.cue[static_cast<std::size_t>(c)], x, y);
    }
    // 6. The tree animals' one emitter follows this animal.
    scr_03_snd_animals_on_tree(g, tree_emitter, x, y);
    // 7.
    past_image_index = image_index;
    // 8. With its tree.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    // 9.
    if (engine::flt(x, kGoneX) || feq(object_kill, 1)) {
        skeleton_animation_clear(0);
        skeleton_animation_clear(1);
        g.destroy(this);
    }
}

void TreeAnimal::members(engine::MemberSink& m) const {
    m("object_pose", object_pose);
    m("object_kill", object_kill);
    m("anim_run", anim_run);
    m("anim_speed", anim_speed);
    m("anim_step", anim_step);
    m("anim_step_def", anim_step_def);
    m("past_image_index", past_image_index);
}

}  // namespace pibbleton
