#pragma once
// 03_hay: a hay bale of the cart's pile. The child drags it with a finger; while it lies on the
// pile or is dragged it is a soft 3 x 3 mesh that wobbles when touched and sheds straws when
// moved fast. Released over the cart it falls, lands on the cart's bed or on the bales already
// loaded, settles and is counted in cart_hay_count; released anywhere else it falls, fades out
// and fades in again at its place on the pile.
//
// The bales are made by the cart (03_cart), nine at a time. A bale whose cart has gone (driven
// past with the arrow keys) keeps its own depth when grabbed and every drop of it is a miss.
#include <array>

#include "engine/render.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_cart;

// hay_event
inline constexpr double hay_on_pile = 0;
inline constexpr double hay_dragged = 10;
inline constexpr double hay_falling_back = 50;
inline constexpr double hay_returning = 60;
inline constexpr double hay_dropping = 100;
inline constexpr double hay_in_cart = 110;

// A bale's grid of mesh points, 3 columns by 3 rows, in storage of its own. Made when the bale
// is made; freed when it leaves the screen, or by the room on its way out. A freed grid holds
// nothing and reads 0.
class HayGrid {
public:
    void create() {
        cells_.fill(0);
        exists_ = true;
    }
    void destroy() {
        cells_.fill(0);
        exists_ = false;
    }
    bool exists() const { return exists_; }
    double get(int column, int row) const { return exists_ ? cells_[index(column, row)] : 0; }
    void set(int column, int row, double v) {
        if (exists_) cells_[index(column, row)] = v;
    }

private:
    static std::size_t index(int column, int row) { return static_cast<std::size_t>(row * 3 + column); }
    std::array<double, 9> cells_{};
    bool exists_ = false;
};

class obj_03_hay : public GameObject<obj_03_hay> {
public:
    static constexpr std::string_view kName = "03_hay";

    // Its codes with the tap arbiter.
    static constexpr double touch_hay_grab = 0;
    static constexpr double touch_hay_drag = 10;
    static constexpr double touch_hay_drop = 20;

    static constexpr int kSpriteNumber = 54;
    static constexpr double kDepth = 470;           // on the pile and in the cart
    static constexpr double kGrabbedInFront = 5;    // a grabbed bale: the cart's depth - this
    static constexpr double kFastDrag = 5;          // px a frame that shed straws
    static constexpr double kGroundY = 660;         // a falling bale below this has missed
    static constexpr double kGravity = 0.5, kFastestFall = 16;
    static constexpr double kFade = 0.025, kFadeIn = 0.05;
    static constexpr double kSinkStep = 4.5;
    static constexpr double kSquashed = 0.96;       // a cart squashed this much dips the bales
    static constexpr double kDip = 6, kDipRecovery = 0.5;
    static constexpr double kGoneX = -200;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    // Whether the bale's centre, released at (bx, by), lies in the cart's drop zone: over the
    // open cart, or in the triangle of its sloping front above the bed.
    static bool in_drop_zone(double cx, double cy, double bx, double by);
    // Frees both grids (the room's clean-up on leaving, and the bale's own end).
    void free_grids() {
        hay_points_x.destroy();
        hay_points_y.destroy();
    }

    double hay_startPos_x = 0, hay_startPos_y = 0;
    double hay_sprite = kSpriteNumber;
    double hay_image = 0;
    double hay_texture = 0;
    double hay_spr_w = 0, hay_spr_h = 0;
    double hay_depth = kDepth;
    HayGrid hay_points_x, hay_points_y;
    double hay_point_Xampl = 6, hay_point_Yampl = 6;
    double hay_event = hay_on_pile;
    double hay_Ydeep = 2;
    double hay_hit = 1;
    double scale_coef = 0;

private:
    void mesh();
    void grab(obj_03_cart* cart);
    void drag();
    void drop(obj_03_cart* cart);
    void fall_back();
    void return_to_pile();
    void land(obj_03_cart* cart);
    void lie_in_cart(obj_03_cart* cart);
    void offer();
    void squash(obj_03_cart* cart);
    void count_in(obj_03_cart* cart);
    bool at_pile_place() const;
    // Whether the bale's shape, with the bale at (bx, by), meets a bale lying in the cart.
    bool meets_loaded_bale(double bx, double by) const;

    engine::SpriteId sprite_ = engine::kNoSprite;
    engine::SpriteId shadow_ = engine::kNoSprite;
    long last_run_frame_ = -1;  // the frame of its last update
    std::array<engine::StripVertex, 11> strip_{};
};

// Step 10 of the train room's clean-up: the grids of every bale still in the room.
void free_hay_grids(Game& game);

// 03_hay_line: a straw shed by a bale dragged fast. It falls and turns to its stop line, lies
// there and fades out over 40 frames.
class obj_03_hay_line : public GameObject<obj_03_hay_line> {
public:
    static constexpr std::string_view kName = "03_hay_line";

    static constexpr double kGravity = 0.12, kFastestFall = 8, kFade = 0.025;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override {
        m("hay_line_angleCoef", hay_line_angleCoef);
        m("hay_line_stopY", hay_line_stopY);
    }

    double hay_line_angleCoef = 0;
    double hay_line_stopY = 660;
};

}  // namespace pibbleton
