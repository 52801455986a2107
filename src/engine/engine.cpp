/*
 * Runs the game frame by frame. step() polls the platform, delivers ad reports and runs the update
 * phases over the room's instances, then animates, draws and frees what was destroyed. A phase
 * walks a copy of the instance list, and a room change or end asked for by a handler waits until
 * settle_after_phase(). A live instance is in owned_ for its memory, in instances_ for the room
 * and in its type's bucket for queries. destroy() takes it out of instances_ at once;
 * free_destroyed() clears the other two at the frame's end. Rooms and object types must be
 * registered before start(), which enters room 0.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/headless/recording_audio.hpp"
#include "engine/numbers.hpp"
#include "engine/openal/openal_audio.hpp"

namespace engine {
namespace {
// A stable sort that allocates nothing: the draw order changes little from frame to frame, so
// the list is nearly sorted already.
template <class T, class Before>
void insertion_sort(std::vector<T>& v, Before before) {
    // An item moves only past those it must come strictly before, so equals keep their order. The
    // index bound alone ends the inner loop, so a tolerant comparison, which is no strict
    // ordering, cannot take it out of range.
    for (std::size_t i = 1; i < v.size(); ++i) {
        T item = v[i];
        std::size_t j = i;
        for (; j > 0 && before(item, v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = item;
    }
}
}  // namespace

// The canvas gets a reference to the renderer_ pointer itself, so a renderer swapped in later is
// seen by the canvas without being told.
Engine::Engine(Backends backends)
    : platform_(std::move(backends.platform)),
      own_renderer_(std::move(backends.renderer)),
      renderer_(own_renderer_.get()),
      canvas_(assets_, renderer_),
      audio_out_(backends.audio),
      given_audio_backend_(std::move(backends.audio_backend)),
      ads_(calls_) {
    instances_.reserve(1024);
    snapshot_.reserve(1024);
    draw_order_.reserve(1024);
    owned_.list.reserve(1024);
}

Engine::~Engine() = default;

// Registering a name again replaces its factory. Only creation by name looks here; create<T>()
// makes its object straight from the pool.
void Engine::register_object(std::string_view name, Factory factory) {
    object_type_of(name);
    registry_[std::string(name)] = factory;
}

// The index is the room's position in order of adding, so the first room added is the one start()
// enters.
int Engine::add_room(RoomDef room) {
    rooms_.push_back(std::move(room));
    return static_cast<int>(rooms_.size()) - 1;
}

// With two rooms of one name the first added wins. The -1 for an unknown name is harmless to
// room_goto(), which ignores it.
int Engine::room_index(std::string_view name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Only notes the wish; settle_after_phase() carries it out. The last valid request in a phase
// wins, and an index out of range leaves an earlier request standing.
void Engine::room_goto(int index) {
    if (index >= 0 && index < room_count()) pending_room_ = index;
}

void Engine::room_clear_placed(int index) {
    if (index >= 0 && index < room_count() && index != room_)
        rooms_[static_cast<std::size_t>(index)].placed.clear();
}

// The audio service is made before the first room is entered, because create handlers may already
// ask for it. A second call neither rebuilds it nor enters the room again.
void Engine::start() {
    if (!audio_) {
        // The sound table comes from the assets, which are read by now.
        std::unique_ptr<AudioBackend> backend = std::move(given_audio_backend_);
        // A backend handed in by the caller comes first, then the device if it was chosen. The
        // recording backend is used when neither gave one.
        if (!backend && audio_out_ == AudioOut::device) backend = open_audio_backend();
        if (!backend) backend = std::make_unique<RecordingAudio>(calls_);
        audio_ = std::make_unique<Audio>(std::move(backend), SoundTable::load(assets_), calls_);
    }
    if (room_ < 0 && !rooms_.empty()) enter_room(0);
}

// Gives a new instance its identity, place and list entries, and only then runs its create
// handler, which can therefore use the engine, its position and queries that find itself.
Instance* Engine::adopt(Instance* raw, double x, double y) {
    raw->engine_ = this;
    // Ids must keep rising in the order of instances_, since find() does a binary search on them.
    raw->id_ = next_id_;
    next_id_ += 1;
    raw->order_ = next_order_++;
    raw->x = raw->xprevious = x;
    raw->y = raw->yprevious = y;
    raw->type_ = raw->object_type();
    // Type numbers index types_ directly. Growing to the total of known types at once spares a
    // resize for each new type.
    if (raw->type_ >= types_.size()) types_.resize(std::max<std::size_t>(raw->type_ + 1, object_type_total()));
    // This reference must not be used after create() below: a nested creation can grow types_ and
    // move the buckets.
    TypeBucket& b = types_[raw->type_];
    b.list.push_back(raw);
    ++b.active;
    owned_.list.push_back(raw);
    instances_.push_back(raw);
    // The lists a frame fills from the room's list grow now, in the frame that makes the
    // crowd, not in the steady frames after it.
    if (snapshot_.capacity() < instances_.capacity()) {
        snapshot_.reserve(instances_.capacity());
        draw_order_.reserve(instances_.capacity());
    }
    raw->create();
    return raw;
}

// Reached from as<T>() in builds without NDEBUG. The object name is printed by its length, so it
// needs no terminating null.
void Engine::not_of_class(const Instance& i, const char* wanted) {
    std::fprintf(stderr,
                 "pibbleton: a query for class %s found an instance of %.*s of another class: two "
                 "classes are registered under one object name\n",
                 wanted, static_cast<int>(i.object_name().size()), i.object_name().data());
    std::abort();
}

// An unregistered name creates nothing and gives null, so enter_room() passes over a placed entry
// whose object is unknown.
Instance* Engine::create(std::string_view object, double x, double y) {
    auto it = registry_.find(object);
    if (it == registry_.end()) return nullptr;
    return adopt(it->second(owned_.pool), x, y);
}

// Null and a second destroy are ignored, so the bucket's counts change once per instance. No
// handler is called here.
void Engine::destroy(Instance* inst) {
    if (!inst || inst->destroyed_) return;
    TypeBucket& b = types_[inst->type_];
    // A deactivated instance was already taken off the active count by set_active().
    if (inst->active_) --b.active;
    ++b.dead;
    inst->destroyed_ = true;
    has_destroyed_ = true;
    // Gone from every query at once; the pointer stays valid until the frame ends.
    instances_.erase(std::find(instances_.begin(), instances_.end(), inst));
}

// The count check spares a walk through a list that holds only deactivated or destroyed instances.
Instance* Engine::first(ObjectType type) const {
    const TypeBucket* b = bucket(type);
    if (!b || b->active == 0) return nullptr;
    for (Instance* i : b->list)
        if (counts(i)) return i;
    return nullptr;
}

// n starts at 0 and falls only at instances that count. With A deactivated and B and C active,
// nth(1) skips A, B takes n to 0, and C is returned.
Instance* Engine::nth(ObjectType type, int n) const {
    const TypeBucket* b = bucket(type);
    if (!b || n < 0 || n >= b->active) return nullptr;
    for (Instance* i : b->list)
        if (counts(i) && n-- == 0) return i;
    return nullptr;
}

int Engine::count(std::string_view object) const {
    ObjectType type = 0;
    return find_object_type(object, type) ? count(type) : 0;
}

Instance* Engine::first_named(std::string_view object) const {
    ObjectType type = 0;
    return find_object_type(object, type) ? first(type) : nullptr;
}

int Engine::instance_count() const { return static_cast<int>(instances_.size()); }

Instance* Engine::find(InstanceId id) const {
    if (id == kNoInstance) return nullptr;
    // Ids grow with instance order, so the room's list is sorted by id.
    auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                               [](const Instance* i, InstanceId want) { return i->id_ < want; });
    return it != instances_.end() && (*it)->id_ == id ? *it : nullptr;
}

// Leaving early when nothing changes keeps the active count exact. Callers must not pass a
// destroyed instance, which destroy() has already taken off the count.
void Engine::set_active(Instance* i, bool on) {
    if (i->active_ == on) return;
    i->active_ = on;
    types_[i->type_].active += on ? 1 : -1;
}

// Also activates `keep` if it was deactivated; with null, the whole room is deactivated.
void Engine::deactivate_all_except(const Instance* keep) {
    for (Instance* i : instances_) set_active(i, i == keep);
}

// A type can have a number but no bucket until an instance is made. The bucket still holds
// instances destroyed in this frame, hence the check in the loop.
void Engine::activate_object(std::string_view object) {
    ObjectType type = 0;
    if (!find_object_type(object, type) || type >= types_.size()) return;
    for (Instance* i : types_[type].list)
        if (!i->destroyed_) set_active(i, true);
}

void Engine::activate_all() {
    for (Instance* i : instances_) set_active(i, true);
}

// The region of the room that view 0 shows and the port it is drawn in; without a view, the
// room over the whole window.
Space Engine::pointer_space() const {
    // This choice must match the space draw_frame() sets for the room, or the pointer would miss
    // what is drawn under it.
    const View& v = views_[0];
    if (views_enabled_ && v.visible) return Space{v.region, v.port};
    const Size win = platform_->window_size();
    return Space{Rect{0, 0, kRoomWidth, kRoomHeight}, Rect{0, 0, double(win.w), double(win.h)}};
}

double Engine::pointer_x() const {
    const Space s = pointer_space();
    if (s.to.w <= 0) return input_.window_x();
    // Undoes the drawing's mapping from room to window. Without a view in a window 1920 wide,
    // window x 960 gives 0 + (960 - 0) * 1280 / 1920 = 640. A port without width returns the raw
    // position above, as it would divide by zero.
    return s.from.x + (input_.window_x() - s.to.x) * s.from.w / s.to.w;
}

double Engine::pointer_y() const {
    const Space s = pointer_space();
    if (s.to.h <= 0) return input_.window_y();
    return s.from.y + (input_.window_y() - s.to.y) * s.from.h / s.to.h;
}

// The request is logged, when logging is on, even if start() has not made the audio service yet.
void Engine::pause_all_sounds() {
    if (calls_.enabled()) calls_.begin("audio", "pause_all");
    if (audio_) audio_->pause_all();
}

void Engine::resume_all_sounds() {
    if (calls_.enabled()) calls_.begin("audio", "resume_all");
    if (audio_) audio_->resume_all();
}

void Engine::stop_all_sounds() {
    if (calls_.enabled()) calls_.begin("audio", "stop_all");
    if (audio_) audio_->stop_all();
}

void Engine::open_url(std::string_view url) {
    if (calls_.enabled()) calls_.begin("url", "open").field("url", url);
    platform_->open_url(url);
}

void Engine::play_haptic(int effect) {
    if (calls_.enabled()) calls_.begin("haptic", "play").field("effect", static_cast<double>(effect));
    platform_->play_haptic(effect);
}

// A second registration is ignored, or the drawable would be drawn twice a frame. The list does
// not own its entries, so each must be removed before it is deleted.
void Engine::add_depth_drawable(DepthDrawable* d) {
    if (std::find(depth_drawables_.begin(), depth_drawables_.end(), d) == depth_drawables_.end())
        depth_drawables_.push_back(d);
}

void Engine::remove_depth_drawable(DepthDrawable* d) {
    std::erase(depth_drawables_, d);
}

void Engine::enter_room(int index) {
    // Cleared before any handler runs, so a room_goto() made during this entry stays pending and
    // is taken after the next phase.
    pending_room_ = -1;
    // The room that is left says goodbye, then all its instances go.
    snapshot_.assign(instances_.begin(), instances_.end());
    // Deactivated instances get room_end too. The whole room can still be queried while these
    // handlers run.
    for (Instance* i : snapshot_)
        if (!i->destroyed_) i->room_end();
    // Only marked here; the memory stays until free_destroyed(), so pointers held by lists of this
    // frame remain valid.
    for (Instance* i : snapshot_) {
        i->destroyed_ = true;
        has_destroyed_ = true;
    }
    instances_.clear();
    // The buckets are emptied outright, with dead back at 0, so free_destroyed() has only the
    // owned_ list left to clear for these instances.
    for (TypeBucket& b : types_) {
        b.list.clear();
        b.active = 0;
        b.dead = 0;
    }
    // No sound of the room that was left plays on into the next one.
    if (audio_) audio_->stop_all();
    // Runs when the old instances are out of every query but room_ still names the room that was
    // left.
    room_left();

    // Set before the creations so that create handlers see the new room. Views start switched off;
    // a room that wants them turns them on in a create handler or its creation code.
    room_ = index;
    views_enabled_ = false;
    // Copy the list: a creation code may clear the placed instances of other rooms.
    const std::vector<PlacedInstance> placed = rooms_[static_cast<std::size_t>(index)].placed;
    for (const PlacedInstance& p : placed) create(p.object, p.x, p.y);
    if (const auto& code = rooms_[static_cast<std::size_t>(index)].creation_code) code();
}

// The game's end wins over a pending room change. False tells the caller to drop the rest of the
// frame: after a room_goto() in update there is no motion, end_update or drawing, and the new
// room's instances first run in the next frame.
bool Engine::settle_after_phase() {
    if (end_requested_) return false;
    if (pending_room_ >= 0) {
        enter_room(pending_room_);
        return false;
    }
    return true;
}

bool Engine::run_phase(Phase phase) {
    // The copy is needed because destroy() shortens instances_ in the middle of the walk.
    snapshot_.assign(instances_.begin(), instances_.end());
    const UpdatePhase ranked = phase == Phase::begin_update ? UpdatePhase::begin_update
                               : phase == Phase::update     ? UpdatePhase::update
                                                            : UpdatePhase::end_update;
    // Instances of a later rank run after the others; the sort is stable, so instance order
    // holds within a rank, and it is skipped while every instance has rank 0.
    if (std::any_of(snapshot_.begin(), snapshot_.end(),
                    [ranked](const Instance* i) { return i->rank(ranked) != 0; }))
        insertion_sort(snapshot_, [ranked](const Instance* a, const Instance* b) {
            return a->rank(ranked) < b->rank(ranked);
        });
    for (Instance* i : snapshot_) {
        // Tested at each instance's turn, so one destroyed or deactivated by an earlier handler of
        // this phase no longer runs.
        if (i->destroyed_ || !i->active_) continue;
        switch (phase) {
            case Phase::begin_update: i->begin_update(); break;
            case Phase::update: i->update(); break;
            case Phase::end_update: i->end_update(); break;
            default: break;
        }
    }
    return settle_after_phase();
}

// Gravity changes the speed before the move, so it acts in the same frame. With y pointing down,
// gravity 0.5 in direction 270 has dsin -1, so a vspeed of 0 becomes 0.5 and the instance falls by
// 0.5.
void Engine::apply_motion() {
    for (Instance* i : instances_) {
        if (!i->active_) continue;
        if (i->gravity != 0.0) {
            i->hspeed_ += i->gravity * dcos(i->gravity_direction);
            i->vspeed_ -= i->gravity * dsin(i->gravity_direction);
            i->sync_from_components();
        }
        i->x += i->hspeed_;
        i->y += i->vspeed_;
    }
}

void Engine::advance_animation() {
    for (Instance* i : instances_) {
        if (!i->active_) continue;
        // An instance with a skeleton advances its tracks instead, and its image_index is left
        // alone.
        if (i->skeleton_.skeleton != kNoSkeleton) {
            i->advance_skeleton();
            continue;
        }
        if (i->sprite_index == kNoSprite || i->image_speed == 0.0) continue;
        const double frames = assets_.sprite_info(i->sprite_index).frames;
        // Wraps into 0 .. frames for any speed: at speed 4 a two-frame strip still cycles.
        if (frames <= 0) continue;
        // With 4 frames, 3.5 + 1 = 4.5 wraps to 0.5. Going backwards, fmod keeps the sign: 0.25 -
        // 1 = -0.75 stays -0.75, and adding 4 below gives 3.25.
        i->image_index = std::fmod(i->image_index + i->image_speed, frames);
        if (i->image_index < 0) i->image_index += frames;
    }
}

// Draws the room in three passes over one fixed, depth-sorted list, then the overlay and the
// banner in window pixels.
void Engine::draw_frame() {
    const Size win = platform_->window_size();
    renderer_->begin_frame(win.w, win.h);
    canvas_.reset();
    const View& v = views_[0];
    const Rect window{0, 0, double(win.w), double(win.h)};
    renderer_->set_space(views_enabled_ && v.visible ? Space{v.region, v.port}
                                                     : Space{Rect{0, 0, kRoomWidth, kRoomHeight}, window});

    // Depth order: larger depth first, ties by instance order.
    draw_order_.clear();
    // Visibility is read once here, so an instance hidden by a draw handler still finishes this
    // frame's passes.
    for (Instance* i : instances_)
        if (i->active_ && i->visible) draw_order_.push_back(i);
    // Depths within 0.001 of each other count as equal and keep their instance order.
    insertion_sort(draw_order_, [](const Instance* a, const Instance* b) { return fgt(a->depth, b->depth); });
    // Sorted in place, so the order carries over and the next frame starts from a nearly sorted
    // list.
    insertion_sort(depth_drawables_, [](const DepthDrawable* a, const DepthDrawable* b) {
        return fgt(a->draw_depth(), b->draw_depth());
    });

    auto walk = [&](Phase phase) {
        // Merges two lists sorted by falling depth. With drawables at 5 and -1 and instances at
        // 10, 5 and 0, the order is instance 10, drawable 5, instance 5, instance 0, and last
        // drawable -1.
        std::size_t next_drawable = 0;
        for (Instance* i : draw_order_) {
            if (i->destroyed_ || !i->active_) continue;
            if (phase == Phase::draw) {
                // Particle systems at the same or a larger depth are drawn behind.
                while (next_drawable < depth_drawables_.size() &&
                       fge(depth_drawables_[next_drawable]->draw_depth(), i->depth))
                    depth_drawables_[next_drawable++]->draw_at_depth();
            }
            switch (phase) {
                case Phase::draw_begin: i->draw_begin(); break;
                case Phase::draw: i->draw(); break;
                case Phase::draw_end: i->draw_end(); break;
                default: break;
            }
        }
        // Draws what lies in front of the last instance, or every drawable when no instance draws.
        if (phase == Phase::draw)
            while (next_drawable < depth_drawables_.size())
                depth_drawables_[next_drawable++]->draw_at_depth();
        return settle_after_phase();
    };

    bool go_on = walk(Phase::draw_begin) && walk(Phase::draw) && walk(Phase::draw_end);
    if (go_on) {
        // The draw handlers' colour, font and alignment must not carry over into the overlay.
        canvas_.reset();
        renderer_->set_space(Space{window, window, true});
        snapshot_.assign(draw_order_.begin(), draw_order_.end());
        for (Instance* i : snapshot_)
            if (!i->destroyed_ && i->active_) i->overlay_end();
        draw_banner();
        // The result is not needed, since nothing of the drawing is left to stop.
        settle_after_phase();
    }
    // Reached also when a room change cut the passes short, because begin_frame() must be matched.
    renderer_->end_frame();
}

// The banner's stand-in: a plain panel where a real banner would stand, in display pixels.
void Engine::draw_banner() {
    if (!ads_.placed()) return;
    const Size s = ads_.size();
    const double bx = ads_.x(), by = ads_.y();
    const Size win = platform_->window_size();
    // Nothing to draw when the panel lies wholly outside the window. At width 320, x -321 is
    // skipped, while x -320 just touches the edge and is still drawn.
    if (bx + s.w < 0 || by + s.h < 0 || bx >= win.w || by >= win.h) return;
    canvas_.set_alpha(1);
    canvas_.set_color(rgb(40, 40, 48));
    canvas_.rect(bx, by, bx + s.w, by + s.h);
    canvas_.set_color(rgb(200, 200, 210));
    canvas_.rect(bx, by, bx + s.w, by + s.h, true);
    canvas_.set_halign(HAlign::center);
    canvas_.set_valign(VAlign::middle);
    canvas_.text(bx + s.w / 2.0, by + s.h / 2.0, "Advertisement");
    canvas_.reset();
}

void Engine::free_destroyed() {
    if (!has_destroyed_) return;
    has_destroyed_ = false;
    // The buckets must be cleaned before the blocks are given back, because this test reads each
    // instance through its pointer.
    for (TypeBucket& b : types_) {
        if (b.dead == 0) continue;
        std::erase_if(b.list, [](const Instance* i) { return i->destroyed_; });
        b.dead = 0;
    }
    // Their blocks are kept for the next instances of their size.
    std::erase_if(owned_.list, [this](Instance* i) {
        if (!i->destroyed_) return false;
        owned_.pool.unmake(i);
        return true;
    });
}

// Runs one whole frame and returns false once the game is over; after that, calls do nothing.
bool Engine::step() {
    if (ended_) return false;
    if (frame_ > 0) calls_.clear();  // the calls of start-up belong to the first frame
    ++frame_;

    input_.begin_frame();
    events_.clear();
    platform_->poll(frame_, input_, events_);
    // A quit from the platform ends the game before any handler runs. game_end() instead lets the
    // running phase finish and the frame close normally.
    if (events_.quit) {
        ended_ = true;
        return false;
    }
    if (events_.resized) surface_on_ = true;

    // Asynchronous reports are delivered between frames.
    if (ads_.has_reports() || !events_.ad_reports.empty()) {
        // The engine's own reports go before the platform's, and each reaches every living, active
        // instance before the next one. A room_goto() from these handlers is settled only after
        // begin_update.
        std::vector<AdReport> reports = ads_.take_reports();
        for (auto& r : events_.ad_reports) reports.push_back(r);
        snapshot_.assign(instances_.begin(), instances_.end());
        for (const AdReport& r : reports)
            for (Instance* i : snapshot_)
                if (!i->destroyed_ && i->active_) i->async_ad(r);
    }

    // Taken before the update phases, so x - xprevious in a later phase includes all movement
    // since.
    for (Instance* i : instances_) {
        i->xprevious = i->x;
        i->yprevious = i->y;
    }
    // A request to skip drawing holds for one frame only.
    skip_drawing_ = false;

    // Motion comes between update and end_update, so end_update sees the positions that will be
    // drawn. A false from any phase skips all that follows here.
    if (run_phase(Phase::begin_update) && run_phase(Phase::update)) {
        apply_motion();
        if (run_phase(Phase::end_update)) {
            advance_animation();
            particles_.advance();
            if (!skip_drawing_) draw_frame();
        }
    }

    if (audio_) audio_->tick();  // once a frame, also when a room change ended the frame early
    // Freed only now, when no phase is walking a list that could still hold these pointers.
    free_destroyed();
    platform_->frame_done();
    if (end_requested_) ended_ = true;
    return !ended_;
}

namespace {
// Lets an instance's members() write its own values into the JSON object that dump_frame() has
// open.
class DumpMembers final : public MemberSink {
public:
    explicit DumpMembers(JsonWriter& w) : w_(w) {}
    void member(std::string_view name, double value) override { w_.field(name, value); }
    void member(std::string_view name, std::string_view value) override { w_.field(name, value); }

private:
    JsonWriter& w_;
};
}  // namespace

// A skeletal instance's skeleton and its five tracks: each an animation and its frame, or
// null while empty.
void Engine::dump_skeleton(JsonWriter& w, const Instance& i) const {
    w.field("skeleton", std::string_view(assets_.skeleton_info(i.skeleton_.skeleton).name));
    w.key("tracks").begin_array();
    // An empty track is written as null rather than left out, so a position in the array is the
    // track's number.
    for (int t = 0; t < kSkeletonTracks; ++t) {
        const std::string_view anim = i.skeleton_animation_get(t);
        if (anim.empty()) {
            w.null();
            continue;
        }
        w.begin_object().field("animation", anim).field("frame", i.skeleton_track_frame(t));
        w.end_object();
    }
    w.end_array();
}

// Appends one line to `out` without clearing it. Call it after step(), since the next step()
// clears the recorded calls.
void Engine::dump_frame(std::string& out) {
    JsonWriter w(out);
    w.begin_object();
    w.field("frame", static_cast<double>(frame_));
    // Before a room is entered room_ is -1, which room_name() cannot index, so the name is written
    // empty.
    w.field("room", room_ >= 0 ? std::string_view(room_name()) : std::string_view());
    dump_game(w);
    w.key("instances").begin_array();
    DumpMembers sink(w);
    // Deactivated instances are listed too; those destroyed during the frame are already gone.
    for (Instance* i : instances_) {
        w.begin_object();
        w.field("id", i->id_).field("object", i->object_name());
        w.field("x", i->x).field("y", i->y).field("depth", i->depth);
        w.field("visible", i->visible).field("active", i->active_);
        w.key("sprite");
        if (i->sprite_index == kNoSprite) w.null();
        else w.value(std::string_view(assets_.sprite_info(i->sprite_index).name));
        w.field("image_index", i->image_index);
        // Motion and image state, so that flights, facing and fading can be checked from outside.
        w.field("hspeed", i->hspeed_).field("vspeed", i->vspeed_);
        w.field("image_xscale", i->image_xscale).field("image_yscale", i->image_yscale);
        w.field("image_angle", i->image_angle).field("image_alpha", i->image_alpha);
        if (i->skeleton_.skeleton != kNoSkeleton) dump_skeleton(w, *i);
        i->members(sink);
        w.end_object();
    }
    w.end_array();
    w.field("particles", static_cast<double>(particles_.total_count()));  // living, all systems
    w.key("calls").begin_array();
    // The entries are put in as they are, as finished JSON, without quoting.
    for (const auto& c : calls_.entries()) w.raw(c);
    w.end_array();
    w.end_object();
    out += '\n';
}

}  // namespace engine
