#include "engine/collision.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"

namespace engine {

namespace {

// Turns a point of the frame (relative to the origin) by `angle` degrees counterclockwise on a
// screen whose y points down, and places it at (x, y).
struct Turn {
    double c = 1, s = 0, x = 0, y = 0;
    void apply(double u, double v, double& ox, double& oy) const {
        ox = x + u * c + v * s;
        oy = y - u * s + v * c;
    }
};

// The extent of a box's corners along an axis of unit length.
void project(const PlacedShape& b, double ax, double ay, double& lo, double& hi) {
    lo = hi = b.px[0] * ax + b.py[0] * ay;
    for (int i = 1; i < 4; ++i) {
        const double p = b.px[i] * ax + b.py[i] * ay;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
}

// Separating axes: two boxes overlap when, along each of the four edge directions, their
// extents share more than the tolerance (the depth compares as greater than 0).
bool boxes_overlap(const PlacedShape& a, const PlacedShape& b) {
    for (const PlacedShape* s : {&a, &b}) {
        for (int e = 0; e < 2; ++e) {
            const double ex = s->px[e + 1] - s->px[e], ey = s->py[e + 1] - s->py[e];
            const double len = std::hypot(ex, ey);
            const double ax = ex / len, ay = ey / len;
            double alo, ahi, blo, bhi;
            project(a, ax, ay, alo, ahi);
            project(b, ax, ay, blo, bhi);
            if (!fgt(std::min(ahi, bhi) - std::max(alo, blo), 0)) return false;
        }
    }
    return true;
}

bool circle_box_overlap(const PlacedShape& c, const PlacedShape& b) {
    // The circle's centre in the box's own frame: along its top edge (u) and its left edge (v).
    const double ux = b.px[1] - b.px[0], uy = b.py[1] - b.py[0];
    const double vx = b.px[3] - b.px[0], vy = b.py[3] - b.py[0];
    const double w = std::hypot(ux, uy), h = std::hypot(vx, vy);
    const double dx = c.cx - b.px[0], dy = c.cy - b.py[0];
    const double u = (dx * ux + dy * uy) / w, v = (dx * vx + dy * vy) / h;
    if (u >= 0 && u <= w && v >= 0 && v <= h) {
        // The centre lies inside: the circle reaches out of the nearest edge by its radius.
        const double inside = std::min({u, w - u, v, h - v});
        return fgt(inside + c.radius, 0);
    }
    const double nu = clamp(u, 0, w), nv = clamp(v, 0, h);
    return fgt(c.radius - std::hypot(u - nu, v - nv), 0);
}

}  // namespace

PlacedShape place_shape(const SpriteInfo& sprite, double x, double y, double xscale,
                        double yscale, double angle) {
    PlacedShape p;
    if (xscale == 0 || yscale == 0) return p;
    const Turn t{dcos(angle), dsin(angle), x, y};
    const Shape& s = sprite.shape;
    if (s.kind == Shape::Kind::circle) {
        if (!(s.radius > 0)) return p;
        p.kind = PlacedShape::Kind::circle;
        t.apply((s.cx - sprite.xorig) * xscale, (s.cy - sprite.yorig) * yscale, p.cx, p.cy);
        p.radius = s.radius * std::max(std::fabs(xscale), std::fabs(yscale));
        return p;
    }
    // The box's pixels L..R and T..B span from L to R + 1 and from T to B + 1.
    const double l = (s.left - sprite.xorig) * xscale, r = (s.right + 1 - sprite.xorig) * xscale;
    const double top = (s.top - sprite.yorig) * yscale,
                 bottom = (s.bottom + 1 - sprite.yorig) * yscale;
    if (l == r || top == bottom) return p;
    p.kind = PlacedShape::Kind::box;
    t.apply(l, top, p.px[0], p.py[0]);
    t.apply(r, top, p.px[1], p.py[1]);
    t.apply(r, bottom, p.px[2], p.py[2]);
    t.apply(l, bottom, p.px[3], p.py[3]);
    return p;
}

PlacedShape shape_at(const Instance& inst, double x, double y) {
    const Assets& assets = inst.engine().assets();
    const SpriteId id = inst.sprite_index;
    if (id < 0 || static_cast<std::size_t>(id) >= assets.sprite_count()) return {};
    return place_shape(assets.sprite_info(id), x, y, inst.image_xscale, inst.image_yscale,
                       inst.image_angle);
}

bool shapes_overlap(const PlacedShape& a, const PlacedShape& b) {
    using K = PlacedShape::Kind;
    if (a.kind == K::none || b.kind == K::none) return false;
    if (a.kind == K::box && b.kind == K::box) return boxes_overlap(a, b);
    if (a.kind == K::circle && b.kind == K::circle)
        return fgt(a.radius + b.radius - point_distance(a.cx, a.cy, b.cx, b.cy), 0);
    return a.kind == K::circle ? circle_box_overlap(a, b) : circle_box_overlap(b, a);
}

}  // namespace engine
