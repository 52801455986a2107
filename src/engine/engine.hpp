#pragma once
// The runtime: rooms, instances, the fixed-step frame loop and the services around it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/ads.hpp"
#include "engine/audio/audio.hpp"
#include "engine/assets.hpp"
#include "engine/calls.hpp"
#include "engine/canvas.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/render.hpp"

namespace engine {

inline constexpr int kRoomWidth = 1280;
inline constexpr int kRoomHeight = 720;
inline constexpr int kRoomSpeed = 60;

struct PlacedInstance {
    std::string object;
    double x = 0, y = 0;
};

struct RoomDef {
    std::string name;
    std::vector<PlacedInstance> placed;  // created in this order on every entry
    std::function<void()> creation_code;  // runs after the placed instances' create
};

struct View {
    bool visible = false;
    Rect region{0, 0, kRoomWidth, kRoomHeight};  // what the view shows of the room
    Rect port{0, 0, kRoomWidth, kRoomHeight};    // where it is drawn in the window
};

// Something drawn at its own depth among the instances' draw handlers (a particle system).
class DepthDrawable {
public:
    virtual ~DepthDrawable() = default;
    virtual double draw_depth() const = 0;
    virtual void draw_at_depth() = 0;
};

using Factory = Instance* (*)(InstancePool&);

class Engine {
public:
    // Where sound goes: the recording backend (tests, headless runs) or the sound device
    // through OpenAL Soft, which falls back to silence when there is none.
    enum class AudioOut { recording, device };
    struct Backends {
        std::unique_ptr<Platform> platform;
        std::unique_ptr<Renderer> renderer;
        AudioOut audio = AudioOut::recording;
        // A backend of the caller's own (a test's OpenAL loopback device), used instead of
        // the one `audio` names.
        std::unique_ptr<AudioBackend> audio_backend{};
    };

    explicit Engine(Backends backends);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Set-up ---------------------------------------------------------------------------
    void register_object(std::string_view name, Factory factory);
    template <class T>
    void register_object() {
        object_type<T>();  // numbered now, so that no frame's first query of it allocates
        register_object(T::kName, [](InstancePool& pool) -> Instance* { return pool.make<T>(); });
    }
    int add_room(RoomDef room);  // returns its index in the room order
    Assets& assets() { return assets_; }

    // Enters the first room. Call once before the first step().
    void start();
    // Runs one frame. Returns false once the game has ended.
    bool step();
    long frame() const { return frame_; }
    bool ended() const { return ended_; }

    // --- Rooms ----------------------------------------------------------------------------
    int room() const { return room_; }
    const std::string& room_name() const { return rooms_[static_cast<std::size_t>(room_)].name; }
    int room_index(std::string_view name) const;  // -1 if there is none
    int room_count() const { return static_cast<int>(rooms_.size()); }
    // A room's layout; a change takes effect at the room's next entry.
    RoomDef& room_def(int index) { return rooms_[static_cast<std::size_t>(index)]; }
    // Takes effect once the current phase has run over all instances.
    void room_goto(int index);
    void room_goto(std::string_view name) { room_goto(room_index(name)); }
    // Empties the placed list of a room other than the current one.
    void room_clear_placed(int index);
    void game_end() { end_requested_ = true; }

    // --- Instances ------------------------------------------------------------------------
    // Creates an instance: its create runs at once, then it is returned so the creator can
    // set members. It takes part in the frame from the next phase on.
    template <class T>
    T* create(double x, double y) {
        return static_cast<T*>(adopt(owned_.pool.make<T>(), x, y));
    }
    Instance* create(std::string_view object, double x, double y);
    // Removes the instance from every query at once; its memory goes at the end of the frame.
    void destroy(Instance* inst);

    // Queries over the living, active instances of a type, in instance order. They touch only
    // that type's instances and compare no name.
    //
    // A type is known by its object name, so a class registered under another class's name
    // (a test's stand-in) would be handed out as that class. Builds with checks (the sanitizer
    // build) stop there with a message; the others pay nothing for the check.
    template <class T>
    T* first() const { return as<T>(first(object_type<T>())); }
    template <class T>
    bool exists() const { return exists(object_type<T>()); }
    template <class T>
    int count() const { return count(object_type<T>()); }
    template <class T>
    T* nth(int n) const { return as<T>(nth(object_type<T>(), n)); }
    // Calls f for each instance of T. Instances that f creates are not visited; those that f
    // destroys are not visited after their destruction.
    template <class T, class F>
    void each(F&& f) const {
        const TypeBucket* b = bucket(object_type<T>());
        if (!b) return;
        const std::size_t n = b->list.size();
        for (std::size_t k = 0; k < n; ++k) {
            Instance* i = b->list[k];
            if (counts(i)) f(*as<T>(i));
        }
    }
    // The same for a type known by its number (an object with no class of its own yet).
    Instance* first(ObjectType type) const;
    bool exists(ObjectType type) const { return count(type) > 0; }
    int count(ObjectType type) const {
        const TypeBucket* b = bucket(type);
        return b ? b->active : 0;
    }
    Instance* nth(ObjectType type, int n) const;
    // By name, for the dump, the script and the room layouts; the game's code queries by type.
    int count(std::string_view object) const;
    // The first living, active instance of an object known only by its name.
    Instance* first_named(std::string_view object) const;
    int instance_count() const;  // living instances of the room, active or not
    // The instance with this id, if it is living (active or deactivated).
    Instance* find(InstanceId id) const;
    const std::vector<Instance*>& instances() const { return instances_; }

    // Deactivated instances keep their state; they neither run nor draw.
    void deactivate_all_except(const Instance* keep);
    void activate_object(std::string_view object);
    void activate_all();

    // --- Sound ------------------------------------------------------------------------------
    // The audio service; there from start() on.
    Audio& audio() { return *audio_; }
    void pause_all_sounds();
    void resume_all_sounds();
    void stop_all_sounds();

    // --- The web page and haptics: recorded in the frame's calls, then done by the platform --
    void open_url(std::string_view url);
    void play_haptic(int effect);

    // --- Frame services -------------------------------------------------------------------
    Input& input() { return input_; }
    // The pointer in room coordinates, through view 0.
    double pointer_x() const;
    double pointer_y() const;
    Random& random() { return random_; }
    Canvas& canvas() { return canvas_; }
    Renderer& renderer() { return *renderer_; }
    CallLog& calls() { return calls_; }
    Ads& ads() { return ads_; }
    Platform& platform() { return *platform_; }

    View& view(int i) { return views_[static_cast<std::size_t>(i)]; }
    void set_views_enabled(bool on) { views_enabled_ = on; }
    bool views_enabled() const { return views_enabled_; }

    // The operating system paused the app: true in the one frame that follows.
    bool os_paused() const { return events_.os_pause; }
    // No drawing handler runs in this frame.
    void skip_drawing() { skip_drawing_ = true; }
    bool drawing_skipped() const { return skip_drawing_; }
    double fps_real() const { return platform_->fps_real(); }
    void flush_textures() { renderer_->flush_textures(); }
    // The platform's intermediate screen surface; switched on again when the window resizes.
    void set_intermediate_surface(bool on) { surface_on_ = on; }
    bool intermediate_surface() const { return surface_on_; }
    void set_double_tap_right_click(bool on) { double_tap_right_click_ = on; }
    Size window_size() const { return platform_->window_size(); }
    Size display_size() const { return platform_->display_size(); }
    AppArea app_area() const { return platform_->app_area(); }

    // The particle systems, types and emitters; advanced once a frame after end_update, also
    // when the frame's drawing is skipped.
    Particles& particles() { return particles_; }

    // Particle systems and the like, drawn at their depth among the instances.
    void add_depth_drawable(DepthDrawable* d);
    void remove_depth_drawable(DepthDrawable* d);

    // --- Dump -----------------------------------------------------------------------------
    // One JSON line of the state after the frame that has just run.
    void dump_frame(std::string& out);
    // The renderer used for this frame's drawing (a screenshot swaps one in for one frame).
    void set_renderer(Renderer* r) { renderer_ = r; }
    // Replaces the run's own renderer (the window's, made once the assets are read).
    void adopt_renderer(std::unique_ptr<Renderer> r) {
        own_renderer_ = std::move(r);
        renderer_ = own_renderer_.get();
    }
    Renderer* default_renderer() { return own_renderer_.get(); }

protected:
    // The game's globals and tables, written into every dumped line.
    virtual void dump_game(JsonWriter&) {}
    // A room has been left, before the next one's instances are created.
    virtual void room_left() {}

private:
    template <class T>
    static T* as(Instance* i) {
#ifndef NDEBUG
        if (i && !dynamic_cast<T*>(i)) not_of_class(*i, typeid(T).name());
#endif
        return static_cast<T*>(i);
    }
    [[noreturn]] static void not_of_class(const Instance& i, const char* wanted);
    Instance* adopt(Instance* inst, double x, double y);
    Space pointer_space() const;
    bool counts(const Instance* i) const { return i->active_ && !i->destroyed_; }
    // One type's instances in instance order; those destroyed in this frame stay in the list,
    // skipped by every query, until the frame ends.
    struct TypeBucket {
        std::vector<Instance*> list;
        int active = 0;  // living and active
        int dead = 0;    // destroyed, still in the list
    };
    const TypeBucket* bucket(ObjectType type) const {
        return type < types_.size() ? &types_[type] : nullptr;
    }
    void set_active(Instance* i, bool on);
    enum class Phase { begin_update, update, end_update, draw_begin, draw, draw_end, overlay_end };
    // Runs a phase; returns false when a room change or the game's end stopped the frame.
    bool run_phase(Phase phase);
    bool settle_after_phase();
    void enter_room(int index);
    void apply_motion();
    void advance_animation();
    void dump_skeleton(JsonWriter& w, const Instance& i) const;
    void draw_frame();
    void draw_banner();
    void free_destroyed();

    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Renderer> own_renderer_;
    Renderer* renderer_ = nullptr;
    Assets assets_;
    Input input_;
    Random random_;
    Canvas canvas_;
    CallLog calls_;
    AudioOut audio_out_;
    std::unique_ptr<AudioBackend> given_audio_backend_;  // until start() hands it to the service
    std::unique_ptr<Audio> audio_;  // after calls_, which its recording backend writes to
    Ads ads_;
    PlatformEvents events_;

    NameMap<Factory> registry_;
    std::vector<RoomDef> rooms_;
    int room_ = -1;
    int pending_room_ = -1;
    bool end_requested_ = false;
    bool ended_ = false;
    long frame_ = 0;

    // Every instance made and not yet freed, in its pooled block.
    struct Owned {
        InstancePool pool;
        std::vector<Instance*> list;
        Owned() = default;
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        ~Owned() {
            for (Instance* i : list) pool.unmake(i);
        }
    };
    Owned owned_;
    std::vector<Instance*> instances_;  // the room's instances in instance order
    std::vector<Instance*> snapshot_;   // what the running phase walks
    std::vector<Instance*> draw_order_;
    std::vector<DepthDrawable*> depth_drawables_;
    std::vector<TypeBucket> types_;  // by object type
    std::uint64_t next_order_ = 0;
    double next_id_ = 100000;
    bool has_destroyed_ = false;

    View views_[8];
    bool views_enabled_ = false;
    bool skip_drawing_ = false;
    bool surface_on_ = false;
    bool double_tap_right_click_ = true;

    // Last, so that it goes first, while the list of depth drawables it is registered in and
    // the canvas it draws with are still there.
    Particles particles_{*this};
};

}  // namespace engine
