/*
 * Starts unplaced sounds, gates haptics on the vibration setting, and computes single gain steps
 * that the caller must store.
 */
#include "sound/director.hpp"

#include "engine/numbers.hpp"

namespace pibbleton {
using engine::fgt;
using engine::flt;

void DirectorFrame::play(double asset, int priority, bool loop, double gain, double pitch) {
    const int a = asset_no(asset);
    audio.play(a, priority, loop);
    audio.set_asset_gain(a, gain);
    // Pitch 0 leaves the asset at whatever pitch it had before.
    if (pitch > 0) audio.set_asset_pitch(a, pitch);
}

void DirectorFrame::haptic(int effect) {
    if (vibration) game.play_haptic(effect);
}

double step_toward(double gain, double target, double rise, double fall) {
    if (flt(gain, target)) return gain + rise < target ? gain + rise : target;
    if (fgt(gain, target)) return gain - fall > target ? gain - fall : target;
    return target;
}

double step_toward_loose(double gain, double target, double rise, double fall) {
    // With both steps 0.025 and target 0.8, 0.79 becomes 0.815, then 0.79 again, so the gain can
    // swing around its target.
    if (flt(gain, target)) return gain + rise;
    if (fgt(gain, target)) return gain - fall;
    return target;
}

}  // namespace pibbleton
