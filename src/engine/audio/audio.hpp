#pragma once
// The audio service: everything the game hears, decided frame by frame on the frame clock, so
// that a test can drive it one tick at a time and read what it decided. The backend only
// plays what it is told.
//
// - Sounds are assets by number (sounds.txt). Playing one gives a sound instance with an id
//   (never 0, never reused); 0 when it could not play. A stale id does nothing.
// - A sound plays unplaced (in the middle), at a position with its own falloff, or on an
//   emitter, which carries a position, falloff, gain and pitch for every sound on it.
// - Gain and pitch are set on an instance, on an asset (for all its instances, playing or
//   later) and on an emitter. What is heard is their product, times the distance falloff for
//   a placed sound. Gains glide in a straight line over milliseconds of the frame clock.
// - kAudioVoices sounds play at once; a sound of higher priority than the lowest playing one
//   takes that one's voice.
// - A sound ends by itself once its manifest length has played (faster at a higher pitch);
//   a looping one wraps. Paused sounds hold still.
// - Audio groups other than 0 load on demand over a few frames; their sounds don't play until
//   the group has loaded. A group whose file fails to decode still ends up loaded.
//
// tick() runs once a frame: glides, play positions, ends of sounds, group loading, then hands
// the frame's state to the backend. A steady tick allocates nothing.
//
// Besides what its backend logs, the service writes two entries of its own into the call log
// (service "audio"): refused {asset, reason: unknown|group|voices|emitter} for a sound that
// could not play, and group_loaded {group, failed}.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/falloff.hpp"
#include "engine/audio/glide.hpp"
#include "engine/audio/sound_table.hpp"
#include "engine/calls.hpp"

namespace engine {

using EmitterId = double;
inline constexpr EmitterId kNoEmitter = 0;

inline constexpr int kAudioEmitters = 128;
inline constexpr double kAudioFrameMs = 1000.0 / 60.0;  // one tick of the frame clock
inline constexpr double kMinPitch = 0.01;               // a pitch of 0 would hold a sound for ever

// What became of a sound's file when its group loaded.
enum class SoundLoad {
    not_loaded,  // its group has not loaded
    loaded,      // decoded and ready
    no_file,     // the manifest names no file: silence of its length
    missing,     // the named file is not there: silence of its length
    failed,      // the file would not decode: silence of its length, and its group failed
};

class Audio {
public:
    // Loads audio group 0 at once (the sounds that are always there).
    Audio(std::unique_ptr<AudioBackend> backend, SoundTable table, CallLog& log);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    std::string_view backend_name() const { return backend_->name(); }
    const SoundTable& table() const { return table_; }

    // --- The frame ------------------------------------------------------------------------
    void tick();

    // --- Playing --------------------------------------------------------------------------
    // Each returns the new sound's id, or kNoSound when it could not play: an unknown asset,
    // a group not loaded, a stale emitter, or every voice busy with sounds of no lower priority.
    // Without `loop` the manifest's loop column decides.
    SoundId play(int asset, double priority, bool loop);
    SoundId play(int asset, double priority);
    SoundId play_at(int asset, double x, double y, double z, double ref, double max, double factor,
                    double priority, bool loop);
    SoundId play_at(int asset, double x, double y, double z, double ref, double max, double factor,
                    double priority);
    SoundId play_on(EmitterId emitter, int asset, double priority, bool loop);
    SoundId play_on(EmitterId emitter, int asset, double priority);

    // A paused sound still counts as playing.
    bool is_playing(SoundId id) const;
    bool is_paused(SoundId id) const;
    double priority(SoundId id) const;  // 0 for a stale id
    bool is_asset_playing(int asset) const;
    int voices_in_use() const;

    void stop(SoundId id);
    void stop_asset(int asset);
    void stop_all();
    void pause(SoundId id);
    void resume(SoundId id);
    // Pauses every sound playing now; sounds played afterwards play. Until resume_all, which
    // resumes every paused sound, the gain glides of assets and emitters hold too.
    void pause_all();
    void resume_all();

    // The play position in seconds (0 for a stale id).
    double position(SoundId id) const;

    // --- Gain and pitch -------------------------------------------------------------------
    // Gains below 0 are taken as 0; a time of 0 sets the gain at once, else it glides there
    // over time_ms. Reads give the current value, mid-glide too. What is heard, the product of
    // the levels and the falloff, is held at 1.
    void set_gain(SoundId id, double gain, double time_ms = 0);
    double gain(SoundId id) const;            // the instance's own
    double effective_gain(SoundId id) const;  // what is heard: every level and the falloff
    void set_pitch(SoundId id, double pitch);
    double pitch(SoundId id) const;            // the instance's own
    double effective_pitch(SoundId id) const;  // instance x asset x emitter

    void set_asset_gain(int asset, double gain, double time_ms = 0);
    double asset_gain(int asset) const;
    void set_asset_pitch(int asset, double pitch);
    double asset_pitch(int asset) const;
    // Where the asset's later plays start, in seconds.
    void set_asset_offset(int asset, double seconds);
    double asset_offset(int asset) const;
    // Every sound of a group back to gain 1 (no glide), pitch 1 and offset 0, as it was loaded,
    // for a room that starts each visit from its sounds' own levels.
    void reset_group_levels(int group);
    double asset_length(int asset) const;            // seconds, from the manifest
    bool asset_loops(int asset) const;               // the manifest's loop column
    int asset_by_name(std::string_view name) const;  // its number, -1 when there is none
    SoundLoad asset_load(int asset) const;

    // --- The listener ---------------------------------------------------------------------
    void set_listener_position(double x, double y, double z);
    void set_listener_orientation(double at_x, double at_y, double at_z, double up_x, double up_y,
                                  double up_z);
    const Listener& listener() const { return listener_; }

    // --- Emitters -------------------------------------------------------------------------
    // kNoEmitter when all kAudioEmitters are in use. A new emitter stands at 0, 0, 0 with gain
    // and pitch 1 and no falloff (factor 0). Freeing one stops every sound on it.
    EmitterId create_emitter();
    void free_emitter(EmitterId e);
    bool emitter_exists(EmitterId e) const;
    void set_emitter_position(EmitterId e, double x, double y, double z);
    Vec3 emitter_position(EmitterId e) const;
    void set_emitter_falloff(EmitterId e, double ref, double max, double factor);
    void set_emitter_gain(EmitterId e, double gain, double time_ms = 0);
    double emitter_gain(EmitterId e) const;
    void set_emitter_pitch(EmitterId e, double pitch);
    double emitter_pitch(EmitterId e) const;

    // --- Audio groups ---------------------------------------------------------------------
    // Loading takes a few frames: each tick decodes at most one file (sounds without one cost
    // nothing), and the group counts as loaded on the tick its last sound is done. A group
    // number out of 0..kMaxAudioGroups-1 can never load and reads as loaded and failed, so the
    // game never waits for it.
    void load_group(int group);
    // Stops the group's sounds and lets its files go (group 0 stays).
    void unload_group(int group);
    bool group_loaded(int group) const;
    bool group_failed(int group) const;
    double group_progress(int group) const;  // 0..1

private:
    enum class Place { middle, at, on };
    struct AssetState {
        Glide gain{1};
        double pitch = 1;
        double offset_s = 0;
        SoundLoad load = SoundLoad::not_loaded;
    };
    struct Voice {
        SoundId id = kNoSound;  // kNoSound: the voice is free
        int sound = -1;
        double priority = 0;
        bool loop = false;
        bool paused = false;
        Glide gain{1};
        double pitch = 1;
        double position_ms = 0;
        Place place = Place::middle;
        Vec3 at{};         // Place::at
        Falloff falloff;   // Place::at
        int emitter = -1;  // Place::on: the emitter's slot
        VoiceOutput sent;  // what the backend was last told
    };
    struct Emitter {
        EmitterId id = kNoEmitter;  // kNoEmitter: the slot is free
        Vec3 position{};
        Falloff falloff{};
        Glide gain{1};
        double pitch = 1;
    };
    struct Group {
        std::vector<int> sounds;  // table indexes, in table order
        int done = 0;             // sounds of it that have loaded
        bool asked = false;       // loading, or loaded
        bool loaded = false;
        bool failed = false;
        std::uint64_t asked_order = 0;  // groups load in the order they were asked for
    };

    // Ids are whole numbers from 1 up, kNoSound / kNoEmitter in a free slot.
    static bool in_use(const Voice& v) { return fgt(v.id, kNoSound); }
    static bool in_use(const Emitter& e) { return fgt(e.id, kNoEmitter); }
    int sound_index(int asset) const { return table_.index(asset); }
    Voice* find(SoundId id);
    const Voice* find(SoundId id) const;
    Emitter* find_emitter(EmitterId e);
    const Emitter* find_emitter(EmitterId e) const;
    static bool valid_group(int group) { return group >= 0 && group < kMaxAudioGroups; }

    SoundId start(int asset, double priority, bool loop, Place place, const Vec3& at,
                  const Falloff& falloff, int emitter);
    int take_voice(double priority);
    void end(int voice, StopReason why);
    VoiceOutput output(const Voice& v) const;
    void send(int voice);
    void load_sound(int sound, Group& group);
    void load_step();
    void finish_group(Group& group);
    void refuse(int asset, std::string_view why);

    std::unique_ptr<AudioBackend> backend_;
    SoundTable table_;
    CallLog& log_;
    std::vector<AssetState> assets_;
    std::array<Voice, kAudioVoices> voices_{};
    std::array<Emitter, kAudioEmitters> emitters_{};
    std::array<Group, kMaxAudioGroups> groups_{};
    Listener listener_{};
    bool listener_moved_ = false;
    bool all_paused_ = false;  // between pause_all and resume_all
    double next_sound_id_ = 1;
    double next_emitter_id_ = 1;
    std::uint64_t next_group_order_ = 1;
};

}  // namespace engine
