// The recording renderer keeps what a frame drew only while it records; off, it counts the
// calls and builds nothing for them.
#include <gtest/gtest.h>

#include "allocation_count.hpp"
#include "engine/assets.hpp"
#include "engine/headless/recording_renderer.hpp"

namespace engine {
namespace {

// One call of every kind, a strip and a long text among them.
void draw_one_of_each(RecordingRenderer& r) {
    const SpriteInfo sprite;
    const FontInfo font;
    const StripVertex strip[3] = {{0, 0, 0, 0}, {10, 0, 1, 0}, {0, 10, 0, 1}};
    const Color corners[4] = {kWhite, kWhite, kWhite, kWhite};
    r.sprite(0, sprite, 1, 5, 6, 1, 1, 0, kWhite, 1);
    r.rect(0, 0, 4, 4, corners, 1, false);
    r.circle(3, 3, 2, kWhite, 1, true);
    r.line(0, 0, 9, 9, 2, kWhite, 1);
    r.triangle(0, 0, 4, 0, 0, 4, kWhite, 1, false);
    r.strip(0, sprite, 0, strip, kWhite, 1);
    r.text(0, font, 1, 2, "a text far too long to fit in a small string's own buffer",
           HAlign::left, VAlign::top, 1, 1, 0, kWhite, 1);
}

TEST(RecordingRenderer, KeepsTheFramesCallsOnlyWhileRecording) {
    RecordingRenderer r;
    r.begin_frame(100, 100);
    draw_one_of_each(r);
    ASSERT_EQ(r.calls().size(), 7u);
    EXPECT_EQ(r.calls()[0].kind, DrawCall::Kind::sprite);
    EXPECT_EQ(r.calls()[0].frame, 1);
    EXPECT_EQ(r.strip_vertices(r.calls()[5]).size(), 3u);
    EXPECT_EQ(r.calls()[6].text.substr(0, 6), "a text");
    EXPECT_EQ(r.call_count(), 7);

    r.set_recording(false);
    r.begin_frame(100, 100);
    // Warm: the first frame's storage is not the question.
    draw_one_of_each(r);
    r.begin_frame(100, 100);
    allocation_count::start();
    draw_one_of_each(r);
    const long allocations = allocation_count::stop();
    EXPECT_TRUE(r.calls().empty());
    EXPECT_EQ(r.call_count(), 21);  // every call is still counted
    if (allocation_count::available()) {
        EXPECT_EQ(allocations, 0);
    }
}

}  // namespace
}  // namespace engine
