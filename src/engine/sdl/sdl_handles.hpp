#pragma once
// Owning handles for SDL2, SDL2_image and SDL2_ttf objects, so that every window, renderer,
// texture, surface and font is released exactly once, in the order its owner declares them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine::sdl {

struct Release {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, Release>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Release>;
using TexturePtr = std::unique_ptr<SDL_Texture, Release>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Release>;
using FontPtr = std::unique_ptr<TTF_Font, Release>;

// One use of SDL2_ttf: the library counts its users and shuts down with the last one, so
// every renderer holds its own and closes its fonts before letting go of it.
class TtfUse {
  public:
    TtfUse() : on_(TTF_Init() == 0) {}
    ~TtfUse() {
        if (on_) TTF_Quit();
    }
    TtfUse(const TtfUse&) = delete;
    TtfUse& operator=(const TtfUse&) = delete;
    bool on() const { return on_; }

  private:
    bool on_;
};

}  // namespace engine::sdl
