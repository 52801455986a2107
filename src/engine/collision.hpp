#pragma once
// Collision of instances by the shapes of their sprites.
//
// Each sprite carries one shape in its manifest: a box (bounds in the frame's pixels, both
// included, so a box from 0 to 9 covers ten pixels) or a circle. An instance's shape is its
// sprite's, taken about the sprite's origin, scaled by image_xscale and image_yscale, turned by
// image_angle (degrees, counterclockwise) and placed at the instance. A box stays a box under
// any turn; a circle stays a circle, its radius scaled by the larger of the two scales. An
// instance without a sprite, or scaled to nothing, has no shape and meets nothing.
//
// Touching is not overlapping: two shapes overlap only when the depth by which they go into each
// other compares as greater than 0 under the tolerant comparisons (fgt, tolerance 0.001 px).
// Shapes that share an edge, a corner or a point of their rims, or that go into each other by
// less than the tolerance, do not.
#include "engine/engine.hpp"

namespace engine {

struct PlacedShape {
    enum class Kind { none, box, circle } kind = Kind::none;
    // A box: its corners in order around it (the frame's top left, top right, bottom right,
    // bottom left, wherever the turn has taken them).
    double px[4]{}, py[4]{};
    // A circle.
    double cx = 0, cy = 0, radius = 0;
};

// A sprite's shape with the sprite's origin placed at (x, y), scaled and turned.
PlacedShape place_shape(const SpriteInfo& sprite, double x, double y, double xscale,
                        double yscale, double angle);
// The instance's shape as it would be with the instance at (x, y).
PlacedShape shape_at(const Instance& inst, double x, double y);
inline PlacedShape shape_of(const Instance& inst) { return shape_at(inst, inst.x, inst.y); }

bool shapes_overlap(const PlacedShape& a, const PlacedShape& b);
// Whether the shapes of two instances, where they stand, overlap.
inline bool instances_overlap(const Instance& a, const Instance& b) {
    return shapes_overlap(shape_of(a), shape_of(b));
}

// The first living, active instance of T, other than `self`, that `self` would overlap if it
// stood at (x, y); null if there is none. It asks the engine for the instances of T only.
template <class T>
T* meeting_at(const Instance& self, double x, double y) {
    const PlacedShape mine = shape_at(self, x, y);
    if (mine.kind == PlacedShape::Kind::none) return nullptr;
    T* met = nullptr;
    self.engine().each<T>([&](T& other) {
        if (met == nullptr && &other != &self && shapes_overlap(mine, shape_of(other)))
            met = &other;
    });
    return met;
}

}  // namespace engine
