// The sound director's props of the station animals that sound whether or not a small station
// stands: the bear's swarm, one buzzing loop for all its bees at their mean position, louder the
// more bees are on screen and higher while they flee from the bear's flap, with the swat of a
// bee on the same emitter; and the knock of the pig's apple when it bounces on the platform.
//
// The bee emitter keeps gain and pitch 1: the buzz and the swat are shaped on their sounds, so a
// gain or pitch given to the buzz reaches the loop that is already playing.
#include <array>

#include "engine/numbers.hpp"
#include "passengers/obj_03_bee.hpp"
#include "sound/director.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {

// --- The swarm ----------------------------------------------------------------------------

constexpr int kBuzzPriority = 17, kSwatPriority = 16;
constexpr double kBeesZ = 70;
// The buzz's gain: a hum of 0.01, and 0.033 for every bee on screen, so that 30 give 1.
constexpr double kHum = 0.01, kPerBeeOnScreen = 0.033, kLoudest = 1;
constexpr double kScreenLeft = -50, kScreenRight = 1300;  // a bee strictly between is on screen
constexpr double kFade = 0.005;  // a frame, once the last bee has gone
// The swarm flees from the flap while the first bee still has this many frames of its flight.
constexpr double kFleeing = 10;
constexpr std::array<double, 12> kFleePitches{1,    1.01, 1.02, 1.03, 1.04, 1.05,
                                              1.06, 1.07, 1.08, 1.09, 1.1,  1.11};
constexpr std::array<double, 8> kCalmPitches{0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.03, 1.04};

}  // namespace

void director_bees(DirectorFrame& d) {
    using C = SndBeesCell;
    constexpr SoundRow row = SoundRow::snd_bees;
    const double asset = d.get(row, C::snd_asset);
    const double emitter = d.get(row, C::snd_emitter);
    const int n = d.game.count<obj_03_bee>();
    if (n == 0) {
        if (!d.playing(asset)) return;
        const double g = d.get(row, C::snd_gain);
        if (fge(g, kHum)) {
            d.put(row, C::snd_gain, g - kFade);
            d.set_gain(asset, (g - kFade) * d.sound_volume);
        } else {
            d.put(row, C::snd_state, 0);
            d.stop(asset);
        }
        return;
    }
    // Bees that come while the buzz still fades take it over as it is.
    if (!d.playing(asset)) {
        d.put(row, C::snd_state, 1);
        d.audio.play_on(emitter, DirectorFrame::asset_no(asset), kBuzzPriority, true);
    }
    double g = kHum, sum_x = 0, sum_y = 0;
    d.game.each<obj_03_bee>([&](const obj_03_bee& b) {
        if (fgt(b.x, kScreenLeft) && flt(b.x, kScreenRight)) g += kPerBeeOnScreen;
        sum_x += b.x;
        sum_y += b.y;
    });
    d.put(row, C::snd_x, sum_x);
    d.put(row, C::snd_y, sum_y);
    d.audio.set_emitter_position(emitter, sum_x / n, sum_y / n, kBeesZ);
    if (fle(g, 0)) g = kHum;
    else if (fgt(g, kLoudest)) g = kLoudest;
    d.put(row, C::snd_gain, g);
    d.set_gain(asset, g * d.sound_volume);
    const bool fleeing = fgt(d.game.first<obj_03_bee>()->bee_run, kFleeing);
    d.set_pitch(asset, fleeing ? d.pick(kFleePitches) : d.pick(kCalmPitches));

    // A swatted bee sounds from the middle of the swarm, not from where it was hit.
    constexpr SoundRow hit = SoundRow::snd_bee_hit;
    if (!feq(d.get(hit, OneShotCell::snd_request), 1)) return;
    d.put(hit, OneShotCell::snd_request, 0);
    const double swat = d.get(hit, OneShotCell::snd_asset);
    d.set_gain(swat, d.get(hit, OneShotCell::snd_gain) * d.sound_volume);
    d.audio.play_on(emitter, DirectorFrame::asset_no(swat), kSwatPriority, false);
}

// --- The pig's apple ----------------------------------------------------------------------

namespace {
constexpr int kAppleBouncePriority = 16;
constexpr std::array<double, 10> kAppleBouncePitches{0.9, 0.95, 0.96, 0.97, 0.98,
                                                     0.99, 1,    1.01, 1.02, 1.04};
}  // namespace

// The apple knocks on the platform wherever it is: not placed in the room's sound space.
void director_pig_apple(DirectorFrame& d) {
    constexpr SoundRow row = SoundRow::snd_pig_apple_bounce;
    if (!feq(d.get(row, OneShotCell::snd_request), 1)) return;
    d.put(row, OneShotCell::snd_request, 0);
    d.play(d.get(row, OneShotCell::snd_asset), kAppleBouncePriority, false,
           d.get(row, OneShotCell::snd_gain) * d.sound_volume, d.pick(kAppleBouncePitches));
}

}  // namespace pibbleton
