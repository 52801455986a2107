// The SDL platform on SDL's dummy video driver: a real window object without a screen, fed with
// events pushed onto SDL's queue as the operating system would.
#include "engine/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/sdl/sdl_renderer.hpp"

namespace engine {
namespace {

// Selects a video driver for the platforms a test opens, and forgets it again afterwards.
struct VideoDriver {
    explicit VideoDriver(const char* name) { SDL_SetHint(SDL_HINT_VIDEODRIVER, name); }
    ~VideoDriver() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event app_event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

double seconds_since(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

TEST(SdlPlatformOpen, WithoutADisplayThereIsNoPlatformButAReason) {
    VideoDriver none("no_such_display");
    std::string error;
    EXPECT_FALSE(SdlPlatform::open(Size{640, 480}, error));
    EXPECT_FALSE(error.empty());
}

class SdlPlatformTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        platform = SdlPlatform::open(Size{640, 480}, error);
        ASSERT_TRUE(platform) << error;
        poll();  // what the window's own opening reported
    }

    PlatformEvents poll(std::initializer_list<SDL_Event> pushed = {}) {
        for (SDL_Event e : pushed) SDL_PushEvent(&e);
        input.begin_frame();
        PlatformEvents events;
        platform->poll(++frame, input, events);
        return events;
    }

    VideoDriver dummy{"dummy"};
    std::unique_ptr<SdlPlatform> platform;
    Input input;
    long frame = 0;
};

TEST_F(SdlPlatformTest, TheWindowIsTheDisplayAndTheAppArea) {
    const Size w = platform->window_size(), d = platform->display_size();
    EXPECT_EQ(w.w, 640);
    EXPECT_EQ(w.h, 480);
    EXPECT_EQ(d.w, 640);
    EXPECT_EQ(d.h, 480);
    const AppArea a = platform->app_area();
    EXPECT_EQ(a.x1, 0);
    EXPECT_EQ(a.y1, 0);
    EXPECT_EQ(a.x2, 640);
    EXPECT_EQ(a.y2, 480);
    EXPECT_EQ(SDL_GetWindowTitle(platform->window()), std::string("Pibbleton"));
    EXPECT_TRUE(SDL_GetWindowFlags(platform->window()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(SdlPlatformTest, MouseAndKeysBecomeThePointerAndTheGameKeys) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::function<void(const Input&)> check;
    };
    const Case cases[] = {
        {"left button down presses at its place",
         {mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)},
         [](const Input& in) {
             EXPECT_TRUE(in.pressed());
             EXPECT_TRUE(in.held());
             EXPECT_EQ(in.window_x(), 10);
             EXPECT_EQ(in.window_y(), 20);
         }},
        {"motion moves the held pointer",
         {motion(30, 40)},
         [](const Input& in) {
             EXPECT_FALSE(in.pressed());
             EXPECT_TRUE(in.held());
             EXPECT_EQ(in.window_x(), 30);
             EXPECT_EQ(in.window_y(), 40);
         }},
        {"left button up releases where it is",
         {mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 35, 45)},
         [](const Input& in) {
             EXPECT_TRUE(in.released());
             EXPECT_FALSE(in.held());
             EXPECT_EQ(in.window_x(), 35);
         }},
        {"the right button is not the pointer",
         {mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 50)},
         [](const Input& in) {
             EXPECT_FALSE(in.pressed());
             EXPECT_FALSE(in.held());
         }},
        {"Escape is the back key",
         {key(SDL_KEYDOWN, SDLK_ESCAPE)},
         [](const Input& in) { EXPECT_TRUE(in.key_pressed(Key::back)); }},
        {"a key held down repeating is no new press",
         {key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, true)},
         [](const Input& in) {
             EXPECT_TRUE(in.key_released(Key::back));
             EXPECT_FALSE(in.key_pressed(Key::back));
             EXPECT_FALSE(in.key_held(Key::back));
         }},
        {"the platform's back button is the back key",
         {key(SDL_KEYDOWN, SDLK_AC_BACK)},
         [](const Input& in) { EXPECT_TRUE(in.key_pressed(Key::back)); }},
        {"the arrows are left and right",
         {key(SDL_KEYUP, SDLK_AC_BACK), key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYDOWN, SDLK_RIGHT)},
         [](const Input& in) {
             EXPECT_TRUE(in.key_released(Key::back));
             EXPECT_TRUE(in.key_pressed(Key::left));
             EXPECT_TRUE(in.key_pressed(Key::right));
         }},
        {"releasing an arrow",
         {key(SDL_KEYUP, SDLK_RIGHT)},
         [](const Input& in) {
             EXPECT_TRUE(in.key_held(Key::left));
             EXPECT_TRUE(in.key_released(Key::right));
         }},
        {"other keys do nothing",
         {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_UP)},
         [](const Input& in) {
             EXPECT_FALSE(in.key_pressed(Key::back));
             EXPECT_FALSE(in.key_pressed(Key::right));
         }},
    };
    // The cases run as one session: each frame goes on from what the last one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (SDL_Event e : c.events) SDL_PushEvent(&e);
        input.begin_frame();
        PlatformEvents events;
        platform->poll(++frame, input, events);
        c.check(input);
    }
}

TEST_F(SdlPlatformTest, ThePauseIsOnePulseUntilTheAppComesBack) {
    struct Case {
        const char* what;
        SDL_Event pause, back;
    };
    const Case cases[] = {
        {"minimised, restored", window_event(SDL_WINDOWEVENT_MINIMIZED),
         window_event(SDL_WINDOWEVENT_RESTORED)},
        {"focus lost, regained", window_event(SDL_WINDOWEVENT_FOCUS_LOST),
         window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"going to the background", app_event(SDL_APP_WILLENTERBACKGROUND),
         app_event(SDL_APP_DIDENTERFOREGROUND)},
        {"in the background", app_event(SDL_APP_DIDENTERBACKGROUND),
         app_event(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(poll({c.pause}).os_pause);
        EXPECT_FALSE(poll().os_pause);
        // Minimising also loses the focus: still the same pause.
        EXPECT_FALSE(poll({c.pause, window_event(SDL_WINDOWEVENT_FOCUS_LOST)}).os_pause);
        EXPECT_FALSE(poll({c.back}).os_pause);
        EXPECT_TRUE(poll({c.pause}).os_pause);
        poll({c.back});
    }
}

TEST_F(SdlPlatformTest, QuitAndResizeAreReported) {
    struct Case {
        const char* what;
        SDL_Event e;
        bool quit, resized;
    };
    const Case cases[] = {
        {"closing the window", app_event(SDL_QUIT), true, false},
        {"resized", window_event(SDL_WINDOWEVENT_RESIZED), false, true},
        {"size changed", window_event(SDL_WINDOWEVENT_SIZE_CHANGED), false, true},
        {"moved", window_event(SDL_WINDOWEVENT_MOVED), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlatformEvents ev = poll({c.e});
        EXPECT_EQ(ev.quit, c.quit);
        EXPECT_EQ(ev.resized, c.resized);
        EXPECT_FALSE(ev.os_pause);
        const PlatformEvents after = poll();
        EXPECT_FALSE(after.quit || after.resized);
    }
}

// Only lower bounds on time are asserted: a busy machine can make frames later, never earlier.
TEST_F(SdlPlatformTest, FramesArePacedAtSixtyASecondAndTheRateIsMeasured) {
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < 12; ++i) platform->frame_done();
    EXPECT_GE(seconds_since(start), 11.0 / 60 - 0.002);
    // Frames with next to no work could run far faster than they are let.
    EXPECT_GT(platform->fps_real(), 200);

    // After a long stall the clock starts afresh instead of rushing through the missed frames.
    SDL_Delay(250);
    platform->frame_done();
    const Uint64 after_stall = SDL_GetPerformanceCounter();
    for (int i = 0; i < 6; ++i) platform->frame_done();
    EXPECT_GE(seconds_since(after_stall), 5.0 / 60 - 0.002);

    // Frames whose work takes 30 ms could only run at about 33 a second; the measure gets
    // there within a second even from a high start.
    for (int i = 0; i < 25; ++i) {
        SDL_Delay(30);
        platform->frame_done();
    }
    EXPECT_LT(platform->fps_real(), 45);
    EXPECT_GT(platform->fps_real(), 0);
}

TEST_F(SdlPlatformTest, TheWindowGetsARendererThatDrawsAndPresents) {
    Assets assets;
    assets.parse_sprites("spr_box - 1 64 48 32 24\n");
    assets.parse_fonts("fnt_txt DejaVuSans.ttf 24\n");
    std::string error;
    auto r = SdlRenderer::for_window(platform->window(), assets, error);
    ASSERT_TRUE(r) << error;
    for (int frame = 0; frame < 2; ++frame) {
        r->begin_frame(640, 480);
        r->set_space(Space{{0, 0, 1280, 720}, {0, 0, 640, 480}});
        const SpriteId id = assets.sprite("spr_box");
        r->sprite(id, assets.sprite_info(id), 0, 640, 360, 1, 1, 0, kWhite, 1);
        r->text(0, assets.font_info(0), 10, 10, "Pibbleton", HAlign::left, VAlign::top, 1, 1, 0,
                kWhite, 1);
        r->end_frame();
        EXPECT_EQ(r->sheet_textures(), 1u);
        EXPECT_EQ(r->text_textures(), 1u);
        // Only an offscreen renderer has pixels to read or write.
        EXPECT_EQ(r->read_pixel(320, 240).alpha, 0);
        EXPECT_FALSE(r->write_png("/tmp/pibbleton-window.png"));
        r->flush_textures();
    }

    std::string none;
    EXPECT_FALSE(SdlRenderer::for_window(nullptr, assets, none));
    EXPECT_FALSE(none.empty());
}

}  // namespace
}  // namespace engine
