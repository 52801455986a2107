// The web page and haptic effects: recorded in the frame's calls, for the dump and the tests.
#include <gtest/gtest.h>

#include "test_game.hpp"

namespace pibbleton {
namespace {

TEST(PlatformServices, TheWebPageAndHapticsAreRecordedInTheFramesCalls) {
    testing::TestGame t;
    t.start();
    t.step();
    t.game().open_url("https://pibbleton.example/a page");
    for (int effect : {2, 29, 32}) t.game().play_haptic(effect);
    const auto& entries = t.game().calls().entries();
    EXPECT_EQ(t.game().calls().count("url", "open"), 1u);
    EXPECT_EQ(t.game().calls().count("haptic", "play"), 3u);
    EXPECT_NE(std::find(entries.begin(), entries.end(),
                        std::string(R"({"service":"url","op":"open","url":"https://pibbleton.example/a page"})")),
              entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(),
                        std::string(R"({"service":"haptic","op":"play","effect":29})")),
              entries.end());
    t.step();  // the next frame starts with no calls
    EXPECT_EQ(t.game().calls().count("haptic", "play"), 0u);
}

}  // namespace
}  // namespace pibbleton
