/*
 * Plays sounds through a fixed set of voices: a play call claims a voice, and tick moves the
 * running voices on and tells the backend what changed. Plays, stops, pauses and resumes reach the
 * backend at once, while levels, pitches and listener or emitter positions are only stored and go
 * out at the next tick. Sounds and emitters are known outside by id and found by a scan of the
 * slots, so an id whose slot was freed or reused matches nothing. Group loading advances inside
 * tick too, and a sound is refused until its group has loaded. Time is counted in fixed frame
 * steps, so tick has to run once a frame.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Straight-line distance, which output turns into a falloff gain for placed voices.
double distance(const Vec3& a, const Vec3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// A play position taken back into a looping sound's length.
double wrap(double position_ms, double length_ms) {
    // A length of 0 has no inside to wrap into, and fmod by 0 would give NaN, which would then
    // stick in the play position.
    if (fle(length_ms, 0)) return 0;
    // fmod rather than one subtraction, since a start offset can be several lengths long: 2510 ms
    // in a 1000 ms sound gives 510.
    const double p = std::fmod(position_ms, length_ms);
    // A remainder that compares equal to the length is the end of the sound, which for a loop is
    // its start.
    return feq(p, length_ms) ? 0 : p;
}

// Whether a number the backend was told is no longer the engine's. Any change, however small,
// is handed on, so that the backend always ends on exactly the engine's number (a glide's last
// step included). It decides only what to send, nothing that the game sees.
bool differs(double sent, double now) {
    // Plain != on purpose: a comparison that forgave small differences could swallow the last
    // small step of a glide.
    return sent != now;
}

}  // namespace

// The backend hears of the listener and of group 0's files here, so sounds of group 0 can be
// played before the first tick.
Audio::Audio(std::unique_ptr<AudioBackend> backend, SoundTable table, CallLog& log)
    : backend_(std::move(backend)), table_(std::move(table)), log_(log) {
    // One state for each table entry, at the same index. The size comes from table_, because the
    // table parameter has already been moved from.
    assets_.resize(static_cast<std::size_t>(table_.size()));
    // Sorts the sounds into their groups by table index. The group number indexes the array
    // directly, so the table may hold only groups from 0 to kMaxAudioGroups - 1.
    for (int s = 0; s < table_.size(); ++s)
        groups_[static_cast<std::size_t>(table_[s].group)].sounds.push_back(s);

    // listener_moved_ starts out false, so tick would not send the starting listener by itself.
    backend_->set_listener(listener_);
    // Group 0 is always there: its files are decoded now, at set-up.
    Group& always = groups_[0];
    // Marked as asked for, so that a later load_group(0) does nothing; finish_group then marks it
    // loaded, which keeps load_step off it.
    always.asked = true;
    for (int s : always.sounds) load_sound(s, always);
    finish_group(always);
}

Audio::~Audio() = default;

// --- The frame ----------------------------------------------------------------------------

void Audio::tick() {
    // While the game is paused, the glides of assets and emitters hold as a paused sound's do.
    if (!all_paused_) {
        // Shared levels advance before any voice is sent, so all the sounds on one asset or
        // emitter get the same step of its glide in the same frame.
        for (AssetState& a : assets_) a.gain.advance(kAudioFrameMs);
        for (Emitter& e : emitters_)
            if (in_use(e)) e.gain.advance(kAudioFrameMs);
    }

    // Play positions move on by the frame's time at the pitch the sound is heard at, as the
    // sound itself does; a paused sound holds still, its own gain glide included.
    for (int i = 0; i < kAudioVoices; ++i) {
        // A reference, since the steps below write to the voice itself.
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (!in_use(v) || v.paused) continue;
        v.gain.advance(kAudioFrameMs);
        // At pitch 2 a frame of about 16.7 ms moves the position on by about 33.3 ms, so a
        // one-second sound ends after half a second.
        v.position_ms += kAudioFrameMs * output(v).pitch;
        const double length = table_[v.sound].length_ms;
        if (fge(v.position_ms, length)) {
            if (!v.loop) {
                // The voice is reset here, so the sending loop below skips it and the backend gets
                // no levels for a sound it was just told to stop.
                end(i, StopReason::ended);
                continue;
            }
            // Wrapping keeps what ran past the end: 1005 ms in a 1000 ms loop goes on from 5 ms,
            // so the loop doesn't drift.
            v.position_ms = wrap(v.position_ms, length);
        }
    }

    // Runs after the voices have moved, so a group that finishes now can be played from as soon as
    // tick returns.
    load_step();

    if (listener_moved_) {
        // Sent at most once a frame, however often the listener was moved or turned since the last
        // tick.
        backend_->set_listener(listener_);
        listener_moved_ = false;
    }
    // Paused voices are sent as well, so a level or position changed during a pause is already in
    // place when the sound resumes.
    for (int i = 0; i < kAudioVoices; ++i)
        if (in_use(voices_[static_cast<std::size_t>(i)])) send(i);
    backend_->frame_done();
}

// --- Playing ------------------------------------------------------------------------------

SoundId Audio::play(int asset, double priority, bool loop) {
    // The position, falloff and emitter slot are fillers here: output reads none of them for a
    // voice in the middle.
    return start(asset, priority, loop, Place::middle, Vec3{}, Falloff{}, -1);
}

SoundId Audio::play(int asset, double priority) {
    // An unknown asset reads as not looping and is then refused inside start, so it needs no check
    // here.
    return play(asset, priority, asset_loops(asset));
}

SoundId Audio::play_at(int asset, double x, double y, double z, double ref, double max,
                       double factor, double priority, bool loop) {
    return start(asset, priority, loop, Place::at, Vec3{x, y, z}, sane_falloff(ref, max, factor),
                 -1);
}

SoundId Audio::play_at(int asset, double x, double y, double z, double ref, double max,
                       double factor, double priority) {
    return play_at(asset, x, y, z, ref, max, factor, priority, asset_loops(asset));
}

SoundId Audio::play_on(EmitterId emitter, int asset, double priority, bool loop) {
    const Emitter* e = find_emitter(emitter);
    if (!e) {
        // Refused here because start is given a slot, not an id, and could not tell that the
        // emitter is gone.
        refuse(asset, "emitter");
        return kNoSound;
    }
    // The voice keeps the emitter's slot number, so output can reach the emitter without a search.
    // That is why free_emitter must stop these voices before the slot is used again.
    return start(asset, priority, loop, Place::on, Vec3{}, Falloff{},
                 static_cast<int>(e - emitters_.data()));
}

SoundId Audio::play_on(EmitterId emitter, int asset, double priority) {
    return play_on(emitter, asset, priority, asset_loops(asset));
}

// The one way into a voice for every play call. The checks that can refuse the sound come before
// take_voice, because take_voice may end another sound to make room.
SoundId Audio::start(int asset, double priority, bool loop, Place place, const Vec3& at,
                     const Falloff& falloff, int emitter) {
    const int s = sound_index(asset);
    if (s < 0) {
        refuse(asset, "unknown");
        return kNoSound;
    }
    if (!groups_[static_cast<std::size_t>(table_[s].group)].loaded) {
        refuse(asset, "group");
        return kNoSound;
    }
    const int i = take_voice(priority);
    if (i < 0) {
        refuse(asset, "voices");
        return kNoSound;
    }
    Voice& v = voices_[static_cast<std::size_t>(i)];
    // Starts from a clean voice, so gain, pitch and the paused flag are at their defaults whatever
    // played here before.
    v = Voice{};
    v.id = next_sound_id_;
    // Counts up only when a sound really starts. A later sound thus has a higher id, which
    // take_voice uses to find the oldest.
    next_sound_id_ += 1;
    v.sound = s;
    v.priority = priority;
    v.loop = loop;
    v.place = place;
    v.at = at;
    v.falloff = falloff;
    v.emitter = emitter;
    const double length = table_[s].length_ms;
    const double offset = assets_[static_cast<std::size_t>(s)].offset_s * 1000.0;
    // With an offset of 5 s and a length of 2 s, a loop starts at 1 s, while a sound that plays
    // once is held at 2 s, its end, and is over at the next tick.
    v.position_ms = loop ? wrap(offset, length) : clamp(offset, 0, length);
    // Remembers exactly what the backend is given at the start, so send later passes on only the
    // changes from it.
    v.sent = output(v);
    backend_->play(i, VoiceStart{v.id, s, asset, loop, v.position_ms / 1000.0, v.sent});
    return v.id;
}

// A free voice; else the voice of the lowest priority (the oldest of equals), when the new
// sound's priority is higher; else none.
int Audio::take_voice(double priority) {
    int lowest = -1;
    for (int i = 0; i < kAudioVoices; ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        // A free voice wins at once, so the search for the lowest priority matters only when all
        // the voices are taken.
        if (!in_use(v)) return i;
        if (lowest < 0) {
            lowest = i;
            continue;
        }
        const Voice& l = voices_[static_cast<std::size_t>(lowest)];
        // Ids grow with each play, so between equal priorities the smaller id is the older sound.
        if (flt(v.priority, l.priority) || (feq(v.priority, l.priority) && flt(v.id, l.id)))
            lowest = i;
    }
    // The new sound must be strictly higher. With the lowest playing at 3, a new 3 is refused and
    // a new 4 takes the older of the 3s.
    if (lowest < 0 || !fgt(priority, voices_[static_cast<std::size_t>(lowest)].priority)) return -1;
    end(lowest, StopReason::stolen);
    return lowest;
}

// Every stop passes through here, whatever its reason, so the backend and the voice table stay in
// step. Resetting the voice frees it and makes its id stale.
void Audio::end(int voice, StopReason why) {
    backend_->stop(voice, why);
    voices_[static_cast<std::size_t>(voice)] = Voice{};
}

// True exactly while a voice holds the id, paused or not; a sound that ended, was stopped or lost
// its voice reads false.
bool Audio::is_playing(SoundId id) const {
    return find(id) != nullptr;
}

bool Audio::is_paused(SoundId id) const {
    const Voice* v = find(id);
    return v && v->paused;
}

// 0 can also be a real priority, so is_playing is the way to tell a stale id.
double Audio::priority(SoundId id) const {
    const Voice* v = find(id);
    return v ? v->priority : 0;
}

bool Audio::is_asset_playing(int asset) const {
    const int s = sound_index(asset);
    if (s < 0) return false;
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return in_use(v) && v.sound == s; });
}

int Audio::voices_in_use() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return in_use(v); }));
}

void Audio::stop(SoundId id) {
    // The distance from the start of the array is the voice number that the backend knows the
    // sound by.
    if (Voice* v = find(id)) end(static_cast<int>(v - voices_.data()), StopReason::asked);
}

void Audio::stop_asset(int asset) {
    const int s = sound_index(asset);
    if (s < 0) return;
    for (int i = 0; i < kAudioVoices; ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        if (in_use(v) && v.sound == s) end(i, StopReason::asked);
    }
}

void Audio::stop_all() {
    for (int i = 0; i < kAudioVoices; ++i)
        if (in_use(voices_[static_cast<std::size_t>(i)])) end(i, StopReason::asked);
}

void Audio::pause(SoundId id) {
    Voice* v = find(id);
    // The backend is told only of a real change, so pausing twice sends one pause.
    if (!v || v->paused) return;
    v->paused = true;
    backend_->pause(static_cast<int>(v - voices_.data()));
}

void Audio::resume(SoundId id) {
    Voice* v = find(id);
    if (!v || !v->paused) return;
    v->paused = false;
    backend_->resume(static_cast<int>(v - voices_.data()));
}

void Audio::pause_all() {
    // Set even when nothing is playing, because tick also reads it to hold the glides of assets
    // and emitters. Sounds started from here on still run, their own gain glides included.
    all_paused_ = true;
    for (const Voice& v : voices_)
        if (in_use(v)) pause(v.id);
}

void Audio::resume_all() {
    all_paused_ = false;
    for (const Voice& v : voices_)
        if (in_use(v)) resume(v.id);
}

double Audio::position(SoundId id) const {
    const Voice* v = find(id);
    return v ? v->position_ms / 1000.0 : 0.0;
}

// --- Gain and pitch -----------------------------------------------------------------------

void Audio::set_gain(SoundId id, double gain, double time_ms) {
    if (Voice* v = find(id)) v->gain.set(std::max(0.0, gain), time_ms);
}

double Audio::gain(SoundId id) const {
    const Voice* v = find(id);
    return v ? v->gain.value() : 0.0;
}

// Worked out on the spot from the current state, so it can be ahead of what the backend was last
// sent.
double Audio::effective_gain(SoundId id) const {
    const Voice* v = find(id);
    return v ? output(*v).gain : 0.0;
}

void Audio::set_pitch(SoundId id, double pitch) {
    // The floor keeps the play position moving; without it a sound at pitch 0 would never reach
    // its end and would keep its voice.
    if (Voice* v = find(id)) v->pitch = std::max(kMinPitch, pitch);
}

double Audio::pitch(SoundId id) const {
    const Voice* v = find(id);
    return v ? v->pitch : 0.0;
}

double Audio::effective_pitch(SoundId id) const {
    const Voice* v = find(id);
    return v ? output(*v).pitch : 0.0;
}

void Audio::set_asset_gain(int asset, double gain, double time_ms) {
    const int s = sound_index(asset);
    // Nothing is copied into the voices: output multiplies this in each time, so sounds already
    // playing follow the change.
    if (s >= 0) assets_[static_cast<std::size_t>(s)].gain.set(std::max(0.0, gain), time_ms);
}

double Audio::asset_gain(int asset) const {
    const int s = sound_index(asset);
    return s >= 0 ? assets_[static_cast<std::size_t>(s)].gain.value() : 0.0;
}

void Audio::set_asset_pitch(int asset, double pitch) {
    const int s = sound_index(asset);
    if (s >= 0) assets_[static_cast<std::size_t>(s)].pitch = std::max(kMinPitch, pitch);
}

double Audio::asset_pitch(int asset) const {
    const int s = sound_index(asset);
    return s >= 0 ? assets_[static_cast<std::size_t>(s)].pitch : 0.0;
}

void Audio::set_asset_offset(int asset, double seconds) {
    const int s = sound_index(asset);
    // Read only when a sound starts, so sounds already playing stay where they are.
    if (s >= 0) assets_[static_cast<std::size_t>(s)].offset_s = std::max(0.0, seconds);
}

double Audio::asset_offset(int asset) const {
    const int s = sound_index(asset);
    return s >= 0 ? assets_[static_cast<std::size_t>(s)].offset_s : 0.0;
}

void Audio::reset_group_levels(int group) {
    if (!valid_group(group)) return;
    for (int s : groups_[static_cast<std::size_t>(group)].sounds) {
        AssetState& a = assets_[static_cast<std::size_t>(s)];
        // A fresh Glide also drops a glide still under way, which would otherwise go on moving the
        // gain after the reset. The load state is left alone, so the group stays loaded.
        a.gain = Glide{1};
        a.pitch = 1;
        a.offset_s = 0;
    }
}

double Audio::asset_length(int asset) const {
    const int s = sound_index(asset);
    return s >= 0 ? table_[s].length_ms / 1000.0 : 0.0;
}

bool Audio::asset_loops(int asset) const {
    const int s = sound_index(asset);
    return s >= 0 && table_[s].loop;
}

int Audio::asset_by_name(std::string_view name) const {
    const int s = table_.index_by_name(name);
    // The table finds an index, while callers deal in asset numbers, so the index is turned back
    // into a number.
    return s >= 0 ? table_[s].number : -1;
}

SoundLoad Audio::asset_load(int asset) const {
    const int s = sound_index(asset);
    return s >= 0 ? assets_[static_cast<std::size_t>(s)].load : SoundLoad::not_loaded;
}

// What a voice is heard like now: its own gain and pitch times its asset's and emitter's,
// and a placed voice's gain times the falloff of its distance from the listener.
VoiceOutput Audio::output(const Voice& v) const {
    const AssetState& a = assets_[static_cast<std::size_t>(v.sound)];
    // The levels are multiplied unclamped and held to 1 only at the end. A gain of 2 on an asset
    // at 0.5 with a falloff of 0.25 gives 0.25; clamping the 2 first would give 0.125.
    double gain = v.gain.value() * a.gain.value();
    double pitch = v.pitch * a.pitch;
    VoiceOutput out;
    if (v.place == Place::on) {
        const Emitter& e = emitters_[static_cast<std::size_t>(v.emitter)];
        gain *= e.gain.value() * falloff_gain(distance(listener_.position, e.position), e.falloff);
        pitch *= e.pitch;
        out.placed = true;
        out.position = e.position;
    } else if (v.place == Place::at) {
        gain *= falloff_gain(distance(listener_.position, v.at), v.falloff);
        out.placed = true;
        out.position = v.at;
    }
    // Every backend is handed at most 1, as OpenAL would hold it, so that all of them agree.
    out.gain = clamp(gain, 0, 1);
    // Each pitch has its own floor, but a product can still fall below it: 0.01 times 0.01 is
    // 0.0001, raised here to 0.01.
    out.pitch = std::max(kMinPitch, pitch);
    return out;
}

// Compares the voice's output now with what was last sent, so a voice that holds steady costs the
// backend no calls.
void Audio::send(int voice) {
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    const VoiceOutput now = output(v);
    if (differs(v.sent.gain, now.gain)) backend_->set_gain(voice, now.gain);
    if (differs(v.sent.pitch, now.pitch)) backend_->set_pitch(voice, now.pitch);
    if (now.placed &&
        (differs(v.sent.position.x, now.position.x) || differs(v.sent.position.y, now.position.y) ||
         differs(v.sent.position.z, now.position.z)))
        backend_->set_position(voice, now.position);
    // Must come after the comparisons; it is what the next frame is measured against.
    v.sent = now;
}

// --- The listener -------------------------------------------------------------------------

void Audio::set_listener_position(double x, double y, double z) {
    // effective_gain hears the new position at once, the backend at the next tick.
    listener_.position = Vec3{x, y, z};
    listener_moved_ = true;
}

void Audio::set_listener_orientation(double at_x, double at_y, double at_z, double up_x,
                                     double up_y, double up_z) {
    listener_.at = Vec3{at_x, at_y, at_z};
    listener_.up = Vec3{up_x, up_y, up_z};
    listener_moved_ = true;
}

// --- Emitters -----------------------------------------------------------------------------

EmitterId Audio::create_emitter() {
    for (Emitter& e : emitters_) {
        // The first free slot is taken. Its new id differs from the one it had before, so an old
        // id cannot reach the new emitter.
        if (in_use(e)) continue;
        e = Emitter{};
        e.id = next_emitter_id_;
        next_emitter_id_ += 1;
        return e.id;
    }
    return kNoEmitter;
}

void Audio::free_emitter(EmitterId id) {
    Emitter* e = find_emitter(id);
    if (!e) return;
    const int slot = static_cast<int>(e - emitters_.data());
    for (int i = 0; i < kAudioVoices; ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        // Voices point at the slot, not the id, so any left running would jump to the next emitter
        // created there. They are stopped before the slot is cleared, too, while it still holds
        // this emitter.
        if (in_use(v) && v.place == Place::on && v.emitter == slot) end(i, StopReason::asked);
    }
    *e = Emitter{};
}

bool Audio::emitter_exists(EmitterId id) const {
    return find_emitter(id) != nullptr;
}

void Audio::set_emitter_position(EmitterId id, double x, double y, double z) {
    if (Emitter* e = find_emitter(id)) e->position = Vec3{x, y, z};
}

Vec3 Audio::emitter_position(EmitterId id) const {
    const Emitter* e = find_emitter(id);
    return e ? e->position : Vec3{};
}

void Audio::set_emitter_falloff(EmitterId id, double ref, double max, double factor) {
    if (Emitter* e = find_emitter(id)) e->falloff = sane_falloff(ref, max, factor);
}

void Audio::set_emitter_gain(EmitterId id, double gain, double time_ms) {
    if (Emitter* e = find_emitter(id)) e->gain.set(std::max(0.0, gain), time_ms);
}

double Audio::emitter_gain(EmitterId id) const {
    const Emitter* e = find_emitter(id);
    return e ? e->gain.value() : 0.0;
}

void Audio::set_emitter_pitch(EmitterId id, double pitch) {
    if (Emitter* e = find_emitter(id)) e->pitch = std::max(kMinPitch, pitch);
}

double Audio::emitter_pitch(EmitterId id) const {
    const Emitter* e = find_emitter(id);
    return e ? e->pitch : 0.0;
}

// --- Audio groups -------------------------------------------------------------------------

void Audio::load_group(int group) {
    if (!valid_group(group)) return;
    Group& g = groups_[static_cast<std::size_t>(group)];
    // A second request keeps the group's first place in the queue.
    if (g.asked) return;
    g.asked = true;
    // Only joins the queue here; the files are read by load_step in later ticks.
    g.asked_order = next_group_order_++;
}

void Audio::unload_group(int group) {
    if (!valid_group(group) || group == 0) return;
    Group& g = groups_[static_cast<std::size_t>(group)];
    for (int i = 0; i < kAudioVoices; ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        // The sounds are stopped before their files are let go below, so no voice is left playing
        // data that the backend has been told to unload.
        if (in_use(v) && table_[v.sound].group == group) end(i, StopReason::asked);
    }
    for (int s : g.sounds) {
        AssetState& a = assets_[static_cast<std::size_t>(s)];
        // Only a sound that was decoded has something to let go; a group dropped halfway through
        // loading also holds sounds not reached yet.
        if (a.load == SoundLoad::loaded) backend_->unload(s, table_[s]);
        a.load = SoundLoad::not_loaded;
    }
    g.done = 0;
    // Clearing asked takes a half-loaded group out of load_step's queue and lets load_group ask
    // for it again from the start.
    g.asked = g.loaded = g.failed = false;
}

bool Audio::group_loaded(int group) const {
    return !valid_group(group) || groups_[static_cast<std::size_t>(group)].loaded;
}

bool Audio::group_failed(int group) const {
    return !valid_group(group) || groups_[static_cast<std::size_t>(group)].failed;
}

double Audio::group_progress(int group) const {
    if (!valid_group(group)) return 1;
    const Group& g = groups_[static_cast<std::size_t>(group)];
    if (g.loaded) return 1;
    // An empty group has nothing to divide by. It reads 0 until the tick that finishes it, then 1.
    if (g.sounds.empty()) return 0;
    // Counts sounds, not bytes or time: 3 of 4 done gives 0.75. Sounds without a file and failed
    // ones count as done.
    return static_cast<double>(g.done) / static_cast<double>(g.sounds.size());
}

// Leaves the sound in some state other than not_loaded, whatever happens. load_step relies on that
// to move on and never try the same sound twice.
void Audio::load_sound(int sound, Group& group) {
    const SoundInfo& info = table_[sound];
    SoundLoad result = SoundLoad::no_file;
    if (info.missing)
        result = SoundLoad::missing;
    else if (!info.path.empty())
        result = backend_->load(sound, info) ? SoundLoad::loaded : SoundLoad::failed;
    assets_[static_cast<std::size_t>(sound)].load = result;
    // A failure only marks the group. The sound still counts as done below, so one bad file cannot
    // keep its group from finishing.
    if (result == SoundLoad::failed) group.failed = true;
    ++group.done;
}

// One file is decoded a frame, so that loading never holds a frame up for long; sounds with
// no file to read cost nothing. Groups load in the order they were asked for.
void Audio::load_step() {
    int decodes = 1;
    // Each pass either returns or finishes a group, so the loop ends. Several groups can finish in
    // one tick when they need no decoding.
    for (;;) {
        Group* next = nullptr;
        for (Group& g : groups_)
            if (g.asked && !g.loaded && (!next || g.asked_order < next->asked_order)) next = &g;
        if (!next) return;
        for (int s : next->sounds) {
            // Done in an earlier tick: the scan restarts from the front each time and picks up
            // where it stopped.
            if (assets_[static_cast<std::size_t>(s)].load != SoundLoad::not_loaded) continue;
            const bool decodes_file = !table_[s].path.empty();
            // Stops only at the next sound with a path. For a file, a silent sound and another
            // file, the first tick does two sounds and the second tick does the last and finishes
            // the group.
            if (decodes_file && decodes == 0) return;
            load_sound(s, *next);
            if (decodes_file) --decodes;
        }
        finish_group(*next);
    }
}

void Audio::finish_group(Group& group) {
    // From here on start accepts the group's sounds, even when some of its files failed.
    group.loaded = true;
    if (log_.enabled())
        log_.begin("audio", "group_loaded")
            .field("group", static_cast<double>(&group - groups_.data()))
            .field("failed", group.failed);
}

// Only writes to the log; the caller itself returns kNoSound.
void Audio::refuse(int asset, std::string_view why) {
    if (log_.enabled())
        log_.begin("audio", "refused")
            .field("asset", static_cast<double>(asset))
            .field("reason", why);
}

// --- Look-ups -----------------------------------------------------------------------------

Audio::Voice* Audio::find(SoundId id) {
    // Shares the const search; casting const away is allowed because this object is not const
    // here.
    return const_cast<Voice*>(static_cast<const Audio*>(this)->find(id));
}

const Audio::Voice* Audio::find(SoundId id) const {
    for (const Voice& v : voices_)
        if (in_use(v) && feq(v.id, id)) return &v;
    return nullptr;
}

Audio::Emitter* Audio::find_emitter(EmitterId id) {
    return const_cast<Emitter*>(static_cast<const Audio*>(this)->find_emitter(id));
}

const Audio::Emitter* Audio::find_emitter(EmitterId id) const {
    for (const Emitter& e : emitters_)
        if (in_use(e) && feq(e.id, id)) return &e;
    return nullptr;
}

}  // namespace engine
