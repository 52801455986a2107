// Audio groups: loaded on demand over a few frames with their progress; their sounds don't
// play until then; a group whose file fails to decode still ends up loaded (and failed), so
// the game never waits for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio_rig.hpp"

namespace engine {
namespace {

using audio_test::AudioRig;
using audio_test::fresh_dir;
using audio_test::square;
using audio_test::wav_bytes;
using audio_test::write_file;

// A sounds folder with a good Ogg file, a good WAV file and an Ogg file cut short.
std::string sounds_folder(std::string_view name) {
    const auto dir = fresh_dir(name);
    const auto fixture = std::filesystem::path(PIBBLETON_FIXTURES_DIR) / "audio" / "tone.ogg";
    std::filesystem::copy_file(fixture, dir / "tone.ogg");
    std::ifstream in(fixture, std::ios::binary);
    std::stringstream ogg;
    ogg << in.rdbuf();
    write_file(dir / "broken.ogg", ogg.str().substr(0, 300));
    write_file(dir / "tone.wav", wav_bytes(22050, 1, 16, square(2205, 25, 8000)));
    return dir.string();
}

constexpr std::string_view kGroupRows = R"(
1 snd_always  100 0 0 -
2 snd_a       250 0 1 tone.ogg
3 snd_b       250 0 1 tone.wav
4 snd_c       250 0 1 -
5 snd_d       100 0 2 -
6 snd_bad     250 0 3 broken.ogg
7 snd_good    250 0 3 tone.ogg
8 snd_gone    250 0 4 gone.ogg
)";

TEST(AudioGroup, AGroupLoadsOverFramesOneFileAFrameAndOnlyThenPlays) {
    AudioRig rig(kGroupRows, sounds_folder("loads"));
    EXPECT_TRUE(rig.audio.group_loaded(0));
    EXPECT_NE(rig.audio.play(1, 0, false), kNoSound) << "group 0 is always there";
    EXPECT_FALSE(rig.audio.group_loaded(1));
    EXPECT_EQ(rig.audio.group_progress(1), 0);
    EXPECT_EQ(rig.audio.play(2, 0, false), kNoSound);
    EXPECT_EQ(rig.audio.asset_load(2), SoundLoad::not_loaded);

    rig.audio.load_group(1);
    EXPECT_EQ(rig.audio.group_progress(1), 0) << "loading happens on the ticks";
    rig.ticks(1);  // tone.ogg
    EXPECT_FALSE(rig.audio.group_loaded(1));
    EXPECT_DOUBLE_EQ(rig.audio.group_progress(1), 1 / 3.0);
    EXPECT_EQ(rig.audio.asset_load(2), SoundLoad::loaded);
    EXPECT_EQ(rig.audio.play(2, 0, false), kNoSound) << "not before the whole group is in";
    rig.ticks(1);  // tone.wav, and the sound with no file costs nothing
    EXPECT_TRUE(rig.audio.group_loaded(1));
    EXPECT_FALSE(rig.audio.group_failed(1));
    EXPECT_EQ(rig.audio.group_progress(1), 1);
    EXPECT_EQ(rig.audio.asset_load(3), SoundLoad::loaded);
    EXPECT_EQ(rig.audio.asset_load(4), SoundLoad::no_file);
    for (int asset : {2, 3, 4}) EXPECT_NE(rig.audio.play(asset, 0, false), kNoSound) << asset;
    EXPECT_EQ(rig.log.count("audio", "load"), 2u);
    EXPECT_EQ(rig.log.count("audio", "group_loaded"), 2u);  // group 0 at set-up, then group 1

    rig.audio.load_group(1);  // loaded already: nothing more to do
    rig.ticks(3);
    EXPECT_EQ(rig.log.count("audio", "load"), 2u);
}

TEST(AudioGroup, AGroupWithNoFilesLoadsOnTheNextTick) {
    AudioRig rig(kGroupRows, sounds_folder("no_files"));
    rig.audio.load_group(2);
    EXPECT_FALSE(rig.audio.group_loaded(2));
    rig.ticks(1);
    EXPECT_TRUE(rig.audio.group_loaded(2));
    EXPECT_NE(rig.audio.play(5, 0, false), kNoSound);
}

TEST(AudioGroup, AFileThatFailsToDecodeStillLetsItsGroupLoad) {
    AudioRig rig(kGroupRows, sounds_folder("fails"));
    rig.audio.load_group(3);
    rig.ticks(2);
    EXPECT_TRUE(rig.audio.group_loaded(3));
    EXPECT_TRUE(rig.audio.group_failed(3));
    EXPECT_EQ(rig.audio.group_progress(3), 1);
    EXPECT_EQ(rig.audio.asset_load(6), SoundLoad::failed);
    EXPECT_EQ(rig.audio.asset_load(7), SoundLoad::loaded);

    // The failed sound keeps its timing, as silence: the game's logic waiting on it goes on.
    const SoundId bad = rig.audio.play(6, 0, false);
    ASSERT_NE(bad, kNoSound);
    rig.ticks(14);
    EXPECT_TRUE(rig.audio.is_playing(bad));
    rig.ticks(1);
    EXPECT_FALSE(rig.audio.is_playing(bad));

    // A missing file is silence too, but no failure.
    rig.audio.load_group(4);
    rig.ticks(1);
    EXPECT_TRUE(rig.audio.group_loaded(4));
    EXPECT_FALSE(rig.audio.group_failed(4));
    EXPECT_EQ(rig.audio.asset_load(8), SoundLoad::missing);
    EXPECT_NE(rig.audio.play(8, 0, false), kNoSound);
}

TEST(AudioGroup, GroupsLoadInTheOrderTheyWereAskedFor) {
    AudioRig rig(kGroupRows, sounds_folder("order"));
    rig.audio.load_group(3);
    rig.audio.load_group(2);
    rig.audio.load_group(1);
    struct After {
        int ticks;
        bool one, two, three;
    };
    // 3 has two files (two frames); 2 has none, so it follows at once; then 1's two files.
    const After afters[] = {{1, false, false, false},
                            {2, false, true, true},
                            {3, false, true, true},
                            {4, true, true, true}};
    int done = 0;
    for (const After& a : afters) {
        rig.ticks(a.ticks - done);
        done = a.ticks;
        SCOPED_TRACE(a.ticks);
        EXPECT_EQ(rig.audio.group_loaded(1), a.one);
        EXPECT_EQ(rig.audio.group_loaded(2), a.two);
        EXPECT_EQ(rig.audio.group_loaded(3), a.three);
    }
}

TEST(AudioGroup, AGroupNumberThatCanNeverLoadReadsAsLoadedAndFailed) {
    AudioRig rig(kGroupRows, sounds_folder("out_of_range"));
    for (int group : {-1, kMaxAudioGroups, 1000}) {
        SCOPED_TRACE(group);
        rig.audio.load_group(group);
        EXPECT_TRUE(rig.audio.group_loaded(group));
        EXPECT_TRUE(rig.audio.group_failed(group));
        EXPECT_EQ(rig.audio.group_progress(group), 1);
    }
    EXPECT_FALSE(rig.audio.group_failed(0));
    EXPECT_FALSE(rig.audio.group_loaded(5)) << "a group of no sounds loads only when asked";
    rig.audio.load_group(5);
    rig.ticks(1);
    EXPECT_TRUE(rig.audio.group_loaded(5));
}

TEST(AudioGroup, UnloadingAGroupStopsItsSoundsAndItCanLoadAgain) {
    AudioRig rig(kGroupRows, sounds_folder("unload"));
    rig.audio.load_group(1);
    rig.ticks(2);
    const SoundId a = rig.audio.play(2, 0, true);
    const SoundId always = rig.audio.play(1, 0, true);
    rig.audio.unload_group(1);
    EXPECT_FALSE(rig.audio.is_playing(a));
    EXPECT_TRUE(rig.audio.is_playing(always));
    EXPECT_FALSE(rig.audio.group_loaded(1));
    EXPECT_EQ(rig.audio.group_progress(1), 0);
    EXPECT_EQ(rig.audio.asset_load(2), SoundLoad::not_loaded);
    EXPECT_EQ(rig.log.count("audio", "unload"), 2u);  // the two decoded files
    EXPECT_EQ(rig.audio.play(2, 0, false), kNoSound);

    rig.audio.unload_group(0);  // always there
    EXPECT_TRUE(rig.audio.group_loaded(0));
    EXPECT_TRUE(rig.audio.is_playing(always));

    rig.audio.load_group(1);
    rig.ticks(2);
    EXPECT_TRUE(rig.audio.group_loaded(1));
    EXPECT_NE(rig.audio.play(2, 0, false), kNoSound);
}

}  // namespace
}  // namespace engine
