// The station animals' block, the six species after the fox in its order: the monkey, the dog,
// the cat, the bear, the pig and the owl. Each runs its sounds in their order on its own
// emitter; the footstep comes at its place among them. After the block, station or not, the
// cat's washing loop stops once the cat has gone.
#include <array>
#include <span>

#include "engine/numbers.hpp"
#include "passengers/twin_passenger.hpp"
#include "sound/director_animals.hpp"

namespace pibbleton {
using engine::feq;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
using R = SoundRow;
using C = OneShotCell;

constexpr int kPriority = 16;

bool met(double counter, std::span<const double> values) {
    for (double v : values)
        if (feq(counter, v)) return true;
    return false;
}

// --- The one-shots of a pose --------------------------------------------------------------

// A sound the block raises when the animal holds a pose with its counter at one of the values,
// and plays at once on the species' emitter: at the row's own gain, or at a gain picked into
// the row; at the pitch the emitter already has, or at one picked for the emitter.
struct PoseOneShot {
    SoundRow row;
    double pose;
    std::span<const double> at;
    std::span<const double> gains;    // empty: the row's own gain
    std::span<const double> pitches;  // empty: the emitter keeps its pitch
    int priority = kPriority;
};

void pose_one_shot(DirectorFrame& d, const StationAnimal& a, const PoseOneShot& s) {
    if (feq(a.pose, s.pose) && met(a.counter, s.at)) raise_request(d, s.row);
    if (!take_request(d, s.row)) return;
    if (!s.gains.empty()) d.put(s.row, C::snd_gain, d.pick(s.gains));
    AnimalPlay play{d.get(s.row, C::snd_asset), s.priority, d.get(s.row, C::snd_gain)};
    if (!s.pitches.empty()) {
        play.pitch_on = PitchOn::emitter;
        play.pitch = d.pick(s.pitches);
    }
    emitter_play(d, a, play);
}

constexpr std::array<double, 1> kBlowAt{5};  // the first frame that blows bubbles
constexpr std::array<double, 3> kScratchAt{4, 6, 8};
constexpr std::array<double, 5> kScratchGains{0.9, 0.92, 0.94, 0.95, 0.96};
constexpr std::array<double, 5> kFivePitches{0.96, 0.98, 1, 1.02, 1.04};
constexpr std::array<double, 1> kBoneAt{8};
constexpr std::array<double, 2> kBoneGains{0.98, 1};
constexpr std::array<double, 5> kDogPitches{0.98, 0.99, 1, 1.01, 1.02};
constexpr std::array<double, 1> kFlapAt{0.25};  // the flap's second frame; its peak comes later
constexpr std::array<double, 1> kStretchAt{1};
constexpr std::array<double, 1> kStretch2At{6};
constexpr std::array<double, 1> kStretchPitch{1};
constexpr std::array<double, 1> kStretch2Pitch{1.02};

constexpr PoseOneShot kMonkeyBlow{R::snd_monkey_blow, pose_trick, kBlowAt, {}, {}};
constexpr PoseOneShot kMonkeyScratch{R::snd_monkey_scratch, pose_idle_extra, kScratchAt,
                                     kScratchGains, kFivePitches};
constexpr PoseOneShot kDogBone{R::snd_dog_bone, pose_trick, kBoneAt, kBoneGains, kDogPitches};
constexpr PoseOneShot kBearFlap{R::snd_bear_flap, pose_trick, kFlapAt, {}, {}};
constexpr PoseOneShot kOwlStretch{R::snd_owl_stretch, pose_trick, kStretchAt, {}, kStretchPitch};
constexpr PoseOneShot kOwlStretch2{R::snd_owl_stretch_2, pose_trick, kStretch2At, {},
                                   kStretch2Pitch, 17};

// --- The monkey ---------------------------------------------------------------------------

constexpr std::array<double, 10> kBubbleGains{0.65, 0.67, 0.7,  0.72, 0.75,
                                              0.78, 0.8,  0.82, 0.85, 0.9};
constexpr std::array<double, 14> kBubblePitches{0.88, 0.9,  0.92, 0.94, 0.96, 0.98, 1,
                                                1.02, 1.04, 1.06, 1.08, 1.1,  1.12, 1.14};

// A burst bubble sounds unplaced; its gain and pitch go on the sound, so a second bubble's also
// hold for the first while both sound.
void soap_bubble(DirectorFrame& d) {
    constexpr SoundRow row = R::snd_soapbubble;
    if (!take_request(d, row)) return;
    d.put(row, C::snd_gain, d.pick(kBubbleGains));
    d.play(d.get(row, C::snd_asset), 17, false, d.get(row, C::snd_gain) * d.sound_volume,
           d.pick(kBubblePitches));
}

// --- The dog ------------------------------------------------------------------------------

constexpr std::array<double, 4> kStay2Gains{0.2, 0.21, 0.22, 0.23};
constexpr double kDogHeardFrom = -25, kDogHeardTo = 1300;  // strictly between

// The dog's second idle sounds again each time it has ended, for as long as the pose lasts
// with the dog on screen, and is cut off when the pose ends.
void dog_stay2(DirectorFrame& d, const StationAnimal& a) {
    constexpr SoundRow row = R::snd_dog_stay2;
    const double asset = d.get(row, C::snd_asset);
    const bool idle = feq(a.pose, pose_idle_extra);
    if (idle && !d.playing(asset) && fgt(a.x, kDogHeardFrom) && flt(a.x, kDogHeardTo)) {
        raise_request(d, row);
    } else if (!idle && d.playing(asset)) {
        d.stop(asset);
        d.put(row, C::snd_request, 0);
    }
    if (!take_request(d, row)) return;
    d.put(row, C::snd_gain, d.pick(kStay2Gains));
    emitter_play(d, a, {asset, kPriority, d.get(row, C::snd_gain), PitchOn::emitter,
                        d.pick(kDogPitches)});
}

// --- The cat ------------------------------------------------------------------------------

constexpr double kWashStartAt = 1;
constexpr double kWashFrom = 0.1, kWashFull = 0.9, kWashOut = 0.05;
constexpr double kWashRise = 0.05, kWashFall = 0.025;

// The washing loop: asked for when a wash begins and no loop sounds (a wash that begins while
// the last one still fades gets none: the fade runs on), it climbs from 0.1 to 0.9 while the
// cat washes, fades toward 0.05 and stops once the cat does anything else, and stops at once
// when the cat walks. It stays where the cat was when the washing began.
//
// The loop's start puts the sound volume on the cat's emitter; the loop's own gain and the
// washing one-shot's go on their sounds without it, so the volume counts once.
void cat_wash(DirectorFrame& d, const StationAnimal& a) {
    using W = SndCatWashCell;
    constexpr SoundRow row = R::snd_cat_wash;
    const double asset = d.get(row, W::snd_asset);
    const bool washing = feq(a.pose, pose_trick);
    const bool walking = feq(a.pose, pose_walk);
    if (washing && feq(a.counter, kWashStartAt) && !d.playing(asset)) {
        d.put(row, W::snd_request, 1);
        d.put(row, W::snd_gain, kWashFrom);
        d.put(row, W::snd_target, kWashFull);
    }
    if (walking && d.playing(asset)) {
        d.stop(asset);
    } else if (!walking && !washing && d.playing(asset)) {
        d.put(row, W::snd_target, kWashOut);
    }
    if (feq(d.get(row, W::snd_request), 1) && !d.playing(asset)) {
        d.put(row, W::snd_request, 0);
        d.audio.set_emitter_gain(a.emitter, d.get(row, W::snd_gain) * d.sound_volume);
        d.audio.set_emitter_pitch(a.emitter, 1);
        d.audio.set_emitter_position(a.emitter, a.x, a.y, 70);
        d.audio.play_on(a.emitter, DirectorFrame::asset_no(asset), kPriority, true);
    }
    if (d.playing(asset)) {
        double g = d.get(row, W::snd_gain);
        const double target = d.get(row, W::snd_target);
        if (flt(g, target)) {
            g += kWashRise;
            d.set_gain(asset, g);
        } else if (fgt(g, target)) {
            g -= kWashFall;
            d.set_gain(asset, g);
            if (fle(g, kWashOut)) d.stop(asset);
        }
        d.put(row, W::snd_gain, g);
    }
    // The washing's first sound, whether or not the loop started with it.
    constexpr SoundRow start = R::snd_cat_wash_start;
    if (washing && feq(a.counter, kWashStartAt)) raise_request(d, start);
    if (take_request(d, start)) {
        d.set_gain(d.get(start, C::snd_asset), d.get(start, C::snd_gain));
        emitter_play(d, a, {d.get(start, C::snd_asset), kPriority, kKeepEmitterGain});
    }
}

// --- The bear -----------------------------------------------------------------------------

// A bear sent to board in the middle of its flap cuts the flap's sound off.
void bear_flap_stop(DirectorFrame& d, const StationAnimal& a) {
    const double asset = d.get(R::snd_bear_flap, C::snd_asset);
    if (d.playing(asset) && !feq(a.pose, pose_trick)) d.stop(asset);
}

// --- The pig ------------------------------------------------------------------------------

constexpr double kCatchAt = 6.25;  // held on the one frame the pig catches its apple

// The pig chews once it has caught its apple, on while it stands again after the trick, and is
// cut off when it walks, boards or gets off.
void pig_chew(DirectorFrame& d, const StationAnimal& a) {
    constexpr SoundRow row = R::snd_pig_chew;
    const double asset = d.get(row, C::snd_asset);
    const bool trick = feq(a.pose, pose_trick);
    if (trick && feq(a.counter, kCatchAt) && !d.playing(asset)) raise_request(d, row);
    if (!trick && !feq(a.pose, pose_stay) && d.playing(asset)) {
        d.stop(asset);
        d.put(row, C::snd_request, 0);
    }
    if (d.playing(asset) || !take_request(d, row)) return;
    emitter_play(d, a, {asset, kPriority, d.get(row, C::snd_gain)});
}

}  // namespace

void monkey_sounds(DirectorFrame& d, const StationAnimal& a) {
    footstep(d, a);
    soap_bubble(d);
    pose_one_shot(d, a, kMonkeyBlow);
    pose_one_shot(d, a, kMonkeyScratch);
}

void dog_sounds(DirectorFrame& d, const StationAnimal& a) {
    footstep(d, a);
    dog_stay2(d, a);
    pose_one_shot(d, a, kDogBone);
}

void cat_sounds(DirectorFrame& d, const StationAnimal& a) {
    footstep(d, a);
    cat_wash(d, a);
}

void bear_sounds(DirectorFrame& d, const StationAnimal& a) {
    footstep(d, a);
    pose_one_shot(d, a, kBearFlap);
    bear_flap_stop(d, a);
}

// The toss sounds when the pig offers its head tap, even if another object wins the tap.
void pig_sounds(DirectorFrame& d, const StationAnimal& a) {
    footstep(d, a);
    if (take_request(d, R::snd_pig_toss))
        emitter_play(d, a, {d.get(R::snd_pig_toss, C::snd_asset), kPriority,
                            d.get(R::snd_pig_toss, C::snd_gain)});
    pig_chew(d, a);
}

void owl_sounds(DirectorFrame& d, const StationAnimal& a) {
    footstep(d, a);
    pose_one_shot(d, a, kOwlStretch);
    pose_one_shot(d, a, kOwlStretch2);
}

// Its cells are left as they are.
void cat_wash_gone(DirectorFrame& d) {
    const double asset = d.get(R::snd_cat_wash, SndCatWashCell::snd_asset);
    if (!d.game.exists<obj_03_cat>() && d.playing(asset)) d.stop(asset);
}

}  // namespace pibbleton
