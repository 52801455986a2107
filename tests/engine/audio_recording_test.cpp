// The recording backend writes what reaches it into the call log, in a fixed form and the
// same every run; and the silent backend leaves the game exactly as it is with sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_rig.hpp"
#include "engine/headless/null_audio.hpp"

namespace engine {
namespace {

using audio_test::AudioRig;
using audio_test::kRows;
using audio_test::table_of;

// The numbers and lengths match rows of kRows, so a change to a row there shifts the frame counts
// worked out below.
constexpr int kChime = 11;  // 1000 ms
constexpr int kHum = 12;    // a 500 ms loop
constexpr int kDrum = 13;   // 250 ms

// Compares the whole log, so an extra entry, a lost one or a swapped pair fails. Starting,
// pausing, resuming and stopping are logged at the call, while changes of gain, pitch and listener
// wait for the tick and go out as their end result.
TEST(AudioRecording, EveryCallThatReachesTheBackendIsLoggedAsItArrives) {
    AudioRig rig;
    // Drops whatever setting up the rig may have logged, so the list below starts at the first
    // play.
    rig.log.clear();
    // The listener is at the origin, 200 away, halfway between the reference distance 100 and the
    // maximum 300. The play is therefore logged at gain 0.5, before set_gain below has any effect.
    const SoundId id = rig.audio.play_at(kDrum, 200, 0, 0, 100, 300, 1, 4, false);
    rig.audio.set_gain(id, 0.5);
    rig.audio.set_pitch(id, 2);
    // Falloff is now 1 - (150 - 100) / (300 - 100) = 0.75, which with the sound's own 0.5 makes
    // the 0.375 logged at the tick.
    rig.audio.set_listener_position(50, 0, 0);  // 150 away: three quarters
    rig.audio.tick();
    rig.audio.pause(id);
    rig.audio.resume(id);
    rig.audio.tick();  // nothing changed: nothing sent
    const SoundId hum = rig.audio.play(kHum, 1, true);
    rig.audio.stop(hum);
    rig.ticks(6);  // 250 ms at pitch 2 is 7.5 frames: it ends on the 8th

    // The ids are cast because std::to_string would write a floating-point value with six
    // decimals, and the log holds whole numbers.
    const std::string n = std::to_string(static_cast<long>(id));
    const std::string h = std::to_string(static_cast<long>(hum));
    const std::vector<std::string> want = {
        R"({"service":"audio","op":"play","id":)" + n +
            R"(,"asset":13,"loop":false,"offset":0,"gain":0.5,"pitch":1,"x":200,"y":0,"z":0})",
        R"({"service":"audio","op":"listener","x":50,"y":0,"z":0,"at":[0,0,-1],"up":[0,1,0]})",
        R"({"service":"audio","op":"gain","id":)" + n + R"(,"gain":0.375})",
        R"({"service":"audio","op":"pitch","id":)" + n + R"(,"pitch":2})",
        R"({"service":"audio","op":"pause","id":)" + n + "}",
        R"({"service":"audio","op":"resume","id":)" + n + "}",
        R"({"service":"audio","op":"play","id":)" + h +
            R"(,"asset":12,"loop":true,"offset":0,"gain":1,"pitch":1})",
        R"({"service":"audio","op":"stop","id":)" + h + R"(,"reason":"stop"})",
        R"({"service":"audio","op":"stop","id":)" + n + R"(,"reason":"end"})",
    };
    EXPECT_EQ(rig.log.entries(), want);
}

// A little of everything the game does with sound, frame by frame.
void script(Audio& audio, int frame) {
    switch (frame) {
        case 0:
            // The fade to 0.2 takes 400 ms, or 24 frames, so it is still running when frame 12
            // pauses the sounds. An asset's fade goes on through that pause.
            audio.play(kHum, 1, true);
            audio.set_asset_gain(kHum, 0.2, 400);
            break;
        case 3:
            audio.play_at(kChime, 300, 40, 0, 50, 500, 1, 2, false);
            // 60 frames long and held for the 8 ticks from frame 12 to 19, it ends by itself on
            // the tick of frame 70, inside the 90 frames both tests run.
            break;
        case 5:
            audio.set_listener_position(100, 0, 0);
            break;
        case 7: {
            const EmitterId e = audio.create_emitter();
            audio.set_emitter_falloff(e, 10, 200, 0.5);
            audio.set_emitter_position(e, 60, 0, 0);
            audio.play_on(e, kDrum, 3, true);
            // Set after the play, so the new pitch has to reach a sound already on the emitter.
            audio.set_emitter_pitch(e, 1.5);
            break;
        }
        case 12:
            audio.pause_all();
            // Played after pause_all, which holds only what was playing at the call, so this one
            // runs on through the pause.
            audio.play(kDrum, 0, false);
            break;
        case 20:
            audio.resume_all();
            break;
        case 25:
            audio.load_group(1);
            break;
        case 30:
            // Asset 20 belongs to group 1, which frame 25 asked to load.
            audio.play(20, 5, true);
            break;
        case 40:
            audio.stop_asset(kHum);
            audio.set_asset_pitch(kDrum, 0.5);
            break;
        default:
            break;
    }
}

TEST(AudioRecording, TheSameCallsGiveTheSameLogEveryRun) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        AudioRig rig;
        for (int frame = 0; frame < 90; ++frame) {
            script(rig.audio, frame);
            rig.audio.tick();
            // Copied and cleared each frame, so that no entry is taken twice.
            for (const auto& e : rig.log.entries()) run.push_back(e);
            rig.log.clear();
        }
    }
    // Two empty logs would be equal too, so this makes sure the script really produced something
    // to compare.
    EXPECT_GT(runs[0].size(), 40u);
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(AudioRecording, WithTheSilentBackendTheGameRunsTheSame) {
    // What the game can ask about a sound in one frame. The defaulted comparison is exact, with no
    // tolerance: both backends must leave the very same doubles.
    struct Seen {
        double id;
        bool playing;
        double position, gain, pitch;
        bool operator==(const Seen&) const = default;
    };
    auto run = [](std::unique_ptr<AudioBackend> backend, CallLog& log) {
        Audio audio(std::move(backend), table_of(kRows), log);
        std::vector<Seen> seen;
        for (int frame = 0; frame < 90; ++frame) {
            script(audio, frame);
            audio.tick();
            // The script starts five sounds, so some of these eight ids belong to none, and the
            // answers for those must agree as well.
            for (double id = 1; id <= 8; ++id)
                seen.push_back({id, audio.is_playing(id), audio.position(id),
                                audio.effective_gain(id), audio.effective_pitch(id)});
        }
        return seen;
    };
    CallLog log_a, log_b;
    // The recording backend and the service share log_a. In the silent run log_b goes to the
    // service alone, so a play found in it could not have come from the backend.
    const std::vector<Seen> recorded = run(std::make_unique<RecordingAudio>(log_a), log_a);
    const std::vector<Seen> silent = run(std::make_unique<NullAudio>(), log_b);
    EXPECT_TRUE(recorded == silent);
    EXPECT_EQ(log_b.count("audio", "play"), 0u) << "the silent backend logs nothing of its own";
}

// Turning the log off must stop only the writing: the recording backend still keeps each voice's
// latest state, which tests read through heard().
TEST(AudioRecording, WithTheLogOffVoicesAreStillKept) {
    AudioRig rig;
    rig.log.clear();
    rig.log.set_enabled(false);
    const SoundId id = rig.audio.play(kHum, 0, true);
    rig.audio.set_gain(id, 0.3);
    // The new gain reaches the backend at a tick. The sound loops, so it is still there to be read
    // afterwards.
    rig.ticks(2);
    EXPECT_TRUE(rig.log.entries().empty());
    ASSERT_TRUE(rig.backend_plays(id));
    EXPECT_EQ(rig.heard(id).out.gain, 0.3);
}

}  // namespace
}  // namespace engine
