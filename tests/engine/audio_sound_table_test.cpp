// The sound manifest: which rows are read and how, which are refused, and the game's own
// assets/sounds.txt (from the folder and from the copy compiled into the game).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "audio_files.hpp"
#include "engine/assets.hpp"
#include "engine/audio/sound_table.hpp"

namespace engine {
namespace {

using audio_test::fresh_dir;
using audio_test::write_file;

// Each line goes into a fresh table, so it must show up either as the one row or as the one
// refusal. The cases mark the limits: loop is 0 or 1, group runs from 0 to 63, a length of 0 is
// accepted but a negative one is not, and the file column may be left out.
TEST(AudioSoundTable, ReadsGoodRowsAndRefusesBadOnes) {
    struct Case {
        const char* line;
        bool ok;
        // The defaults from here on fill in the refused lines, whose fields are never compared.
        int number = -1;
        const char* name = "";
        double length_ms = 0;
        bool loop = false;
        int group = 0;
        const char* file = "";
    };
    const Case cases[] = {
        {"5 snd_click 120 0 0 -", true, 5, "snd_click", 120, false, 0, ""},
        {"6 - 1000.5 1 3 music.ogg", true, 6, "", 1000.5, true, 3, "music.ogg"},
        {"7 snd_bare 100 0 63", true, 7, "snd_bare", 100, false, 63, ""},
        {"8 snd_note 0 0 0 -   # a trailing comment", true, 8, "snd_note", 0, false, 0, ""},
        {"x snd 100 0 0 -", false},
        {"-1 snd 100 0 0 -", false},
        {"9 snd 100ms 0 0 -", false},
        {"9 snd -5 0 0 -", false},
        {"9 snd 100 2 0 -", false},
        {"9 snd 100 0 64 -", false},
        {"9 snd 100 0 -1 -", false},
        {"9 snd 100 0 0 a.ogg extra", false},
        {"9 snd 100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SoundTable t;
        t.parse(c.line, "");
        // Fatal, because the lookup below needs the row to exist: index() gives -1 for a number
        // the table doesn't hold.
        ASSERT_EQ(t.size(), c.ok ? 1 : 0);
        ASSERT_EQ(t.rejected().size(), c.ok ? 0u : 1u);
        if (!c.ok) continue;
        const SoundInfo& s = t[t.index(c.number)];
        EXPECT_EQ(s.number, c.number);
        EXPECT_EQ(s.name, c.name);
        EXPECT_DOUBLE_EQ(s.length_ms, c.length_ms);
        EXPECT_EQ(s.loop, c.loop);
        EXPECT_EQ(s.group, c.group);
        EXPECT_EQ(s.file, c.file);
        EXPECT_EQ(s.missing, !s.file.empty());  // no sounds folder: a named file is not there
        // A name of "-" is read as empty, as in row 6, and leaves nothing to look up by.
        if (!s.name.empty()) {
            EXPECT_EQ(t.index_by_name(s.name), t.index(c.number));
        }
    }
}

// Number 3 comes twice, so three rows leave two entries. The later row replaces all the fields,
// and the replaced name must stop finding anything.
TEST(AudioSoundTable, CommentsAndBlankLinesAreNoRowsAndALaterRowReplacesAnEarlierOne) {
    SoundTable t;
    t.parse("# a comment\n\n3 snd_old 100 0 0 -\n   \n4 snd_other 50 0 0 -\n3 snd_new 200 1 2 -\n",
            "");
    EXPECT_TRUE(t.rejected().empty());
    ASSERT_EQ(t.size(), 2);
    const SoundInfo& s = t[t.index(3)];
    EXPECT_EQ(s.name, "snd_new");
    EXPECT_DOUBLE_EQ(s.length_ms, 200);
    EXPECT_TRUE(s.loop);
    EXPECT_EQ(s.group, 2);
    EXPECT_EQ(t.index_by_name("snd_new"), t.index(3));
    // A stale name entry would still lead to row 3 here and play the new sound under its old name.
    EXPECT_EQ(t.index_by_name("snd_old"), -1);
    EXPECT_EQ(t.index(99), -1);
}

// Tells three cases apart: a file that is there has a path, a named file that isn't there is
// missing and has no path, and "-" asks for no file and so is not missing.
TEST(AudioSoundTable, FilesAreLookedUpInTheSoundsFolder) {
    const auto dir = fresh_dir("table_files");
    // Four bytes are no playable sound, but the table only looks for the file and does not decode
    // it.
    write_file(dir / "here.ogg", "OggS");
    SoundTable t;
    t.parse("1 snd_here 100 0 1 here.ogg\n2 snd_gone 100 0 1 gone.ogg\n3 snd_none 100 0 1 -\n",
            dir.string());
    const SoundInfo& here = t[t.index(1)];
    EXPECT_FALSE(here.missing);
    EXPECT_EQ(std::filesystem::path(here.path), dir / "here.ogg");
    const SoundInfo& gone = t[t.index(2)];
    EXPECT_TRUE(gone.missing);
    EXPECT_TRUE(gone.path.empty());
    const SoundInfo& none = t[t.index(3)];
    EXPECT_FALSE(none.missing);
    EXPECT_TRUE(none.file.empty());
    EXPECT_TRUE(none.path.empty());
}

// Catches a manifest that has drifted from the compiled-in copy, and holds the real rows to
// stricter rules than the parser does.
TEST(AudioSoundTable, TheGameManifestReadsWholeFromTheFolderAndFromTheEmbeddedCopy) {
    std::ifstream in(std::string(PIBBLETON_ASSETS_DIR) + "/sounds.txt");
    ASSERT_TRUE(in) << "assets/sounds.txt";
    std::stringstream text;
    text << in.rdbuf();

    Assets from_folder;
    from_folder.load(PIBBLETON_ASSETS_DIR);
    Assets embedded;  // no folder at all: the copy compiled into the game
    embedded.load("");
    // Compared as whole text, so even a changed comment in sounds.txt fails until the embedded
    // copy matches again.
    EXPECT_EQ(embedded.manifest_text("sounds.txt"), text.str());

    for (const Assets* assets : {&from_folder, &embedded}) {
        SCOPED_TRACE(assets->dir().empty() ? "embedded" : "folder");
        const SoundTable t = SoundTable::load(*assets);
        // front() is evaluated only when the check fails, and then there is at least one refused
        // row to show.
        EXPECT_TRUE(t.rejected().empty()) << t.rejected().front();
        ASSERT_GT(t.size(), 0);
        for (int i = 0; i < t.size(); ++i) {
            const SoundInfo& s = t[i];
            SCOPED_TRACE(s.number);
            if (!s.name.empty()) {
                // If two rows shared a name, the lookup could give only one of their indexes, and
                // the other row would fail here.
                EXPECT_EQ(t.index_by_name(s.name), i) << "each name names one sound";
            }
            // The parser accepts a length of 0, but such a sound would end after a single frame,
            // so the game's own rows must have a real length.
            EXPECT_GT(s.length_ms, 0);
            // Every file the manifest names is supplied in the folder.
            if (!assets->dir().empty()) {
                // Rows with "-" pass, as they name no file. The embedded copy is left out because
                // without a sounds folder a named file counts as missing.
                EXPECT_FALSE(s.missing) << s.file;
            }
        }
    }
}

}  // namespace
}  // namespace engine
