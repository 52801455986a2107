#include "passengers/obj_03_hedgehog.hpp"

#include <cmath>

#include "shared/tap_arbiter.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
constexpr double kBallBlinkShut = 2;    // eyes shut while the ball rolls at least this fast
constexpr double kBallBlinkFrom = 5;    // ... or blinking once curled this far
constexpr double kBallBlinkLength = 10;
constexpr double kAngleLow = -10, kAngleHigh = 370, kTurn = 360;
constexpr double kUpright = 10, kTiltedRight = 180, kTiltedLeft = 350;
}  // namespace

void obj_03_hedgehog::create() {
    SpritePassenger::create();
    hedgehog_ball_time = 0;
    hedgehog_ball_angle = 0;
    hedgehog_ball_spring = 0;
    ball_ = game().assets().sprite("spr_03_hedgehog_ball");
    ball_eye_ = game().assets().sprite("spr_03_hedgehog_ball_eye");
}

void obj_03_hedgehog::species_members(engine::MemberSink& m) const {
    m("hedgehog_ball_time", hedgehog_ball_time);
    m("hedgehog_ball_angle", hedgehog_ball_angle);
    m("hedgehog_ball_spring", hedgehog_ball_spring);
}

void obj_03_hedgehog::trick_started() {
    hedgehog_ball_time = game().random().choose({100.0, 200.0, 300.0});
    y -= kRise;
}

void obj_03_hedgehog::trick_block() {
    if (!feq(pose, pose_trick)) return;
    if (fle(hedgehog_ball_time, 0)) {
        uncurl();
        return;
    }
    if (fle(animindex, kCurled)) {
        animindex += kCurlStep;  // curling: nothing else of the ball runs yet
        return;
    }
    roll_ball();
}

// Steps 2 to 9 of a curled ball: the kick, spin, friction, gravity and bounces, the angle's
// wrap, rolling back upright, the walls and the next kick's offer.
void obj_03_hedgehog::roll_ball() {
    Game& g = game();
    auto& rng = g.random();
    if (take_tap(touch_ball_kick)) {
        if (flt(hedgehog_ball_time, kLongestTime)) hedgehog_ball_time += kKickTime;
        set_hspeed(rng.choose({-5.0, -4.0, -3.0, 3.0, 4.0, 5.0}));
        if (feq(vspeed(), 0)) set_vspeed(rng.choose({-6.0, -7.0, -8.0}));
        y -= kKickY;
        hedgehog_ball_spring = kKickBounces;
    }
    const double h = hspeed();
    const double turn = std::fabs((flt(vspeed(), 0) ? 2.5 : 2.0) * h);
    if (flt(h, 0)) hedgehog_ball_angle += turn;
    else if (fgt(h, 0)) hedgehog_ball_angle -= turn;

    if (fge(h, kFriction)) set_hspeed(h - kFriction);
    else if (fle(h, -kFriction)) set_hspeed(h + kFriction);
    else set_hspeed(0);

    if (flt(y, kRestY)) {
        set_vspeed(vspeed() + kGravity);
    } else {
        const double v = -vspeed() / kBounce;
        if (fgt(hedgehog_ball_spring, 0) && !feq(v, 0)) {
            hedgehog_ball_spring -= 1;
            set_vspeed(v);
        } else {
            hedgehog_ball_spring = 0;
            set_vspeed(0);
        }
        y = kRestY;
    }

    if (fle(hedgehog_ball_angle, kAngleLow)) hedgehog_ball_angle += kTurn;
    else if (fge(hedgehog_ball_angle, kAngleHigh)) hedgehog_ball_angle -= kTurn;

    if (feq(hspeed(), 0)) {
        const double a = hedgehog_ball_angle;
        if (fge(a, kUpright) && flt(a, kTiltedRight)) {
            x += kRollBack;
            hedgehog_ball_angle -= kRollBackTurn;
            hedgehog_ball_time = 1;
        } else if (fge(a, kTiltedRight) && fle(a, kTiltedLeft)) {
            x -= kRollBack;
            hedgehog_ball_angle += kRollBackTurn;
            hedgehog_ball_time = 1;
        } else {
            hedgehog_ball_time -= 1;
            hedgehog_ball_angle = 0;
        }
    }

    walls();

    if (pressed_in(kKickHalfW, kKickTop, kKickBottom) && train_at_station())
        whrite_touch(g, depth, touch_ball_kick, id());
}

// The platform's two walls, only while the ball's own station is there: station_x of a station
// that has gone, or of the next one, would throw the ball onto another platform.
void obj_03_hedgehog::walls() {
    if (!at_own_station()) return;
    const double sx = station_x();
    if (fle(x, sx + kWallLeft)) {
        set_hspeed(-hspeed() * kWallKeep);
        x = sx + kWallLeft + kWallIn;
    } else if (fge(x, sx + kWallRight)) {
        set_hspeed(-hspeed() * kWallKeep);
        x = sx + kWallRight - kWallIn;
    }
}

// The ball's time is used up: it uncurls into the standing hedgehog. A kick offered in the very
// frame in which the time ran out is never taken up; the arbiter is freed of it, or it would
// keep every tap behind the hedgehog's depth (the locomotive's pushes, the riders, the doors).
void obj_03_hedgehog::uncurl() {
    if (holds_own_offer(touch_ball_kick)) clear_touch(game());
    if (fge(animindex, kCurlStep)) {
        animindex -= kCurlStep;
        return;
    }
    animindex = 0;
    pose = pose_stay;
    random_true = 1;
    hedgehog_ball_angle = 0;
    set_hspeed(0);
    y += kRise;
}

bool obj_03_hedgehog::draw_own_pose() {
    if (!feq(pose, pose_trick)) return false;
    draw_body(ball_, animindex, 1, hedgehog_ball_angle);
    const bool shut = (fle(eye_time, 0) && fge(eye_time, -(kBallBlinkLength - 1)) && fge(animindex, kBallBlinkFrom)) ||
                      fge(std::fabs(hspeed()), kBallBlinkShut);
    if (shut) draw_body(ball_eye_, 0, 1, hedgehog_ball_angle);
    else if (fle(eye_time, -kBallBlinkLength)) eye_time = game().random().choose({100.0, 150.0, 200.0, 250.0});
    eye_time -= 1;
    return true;
}

}  // namespace pibbleton
