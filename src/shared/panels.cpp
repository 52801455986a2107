/*
 * Draws the credits and settings panels and the exit bar, and turns taps on the sliders into
 * settings values. Text and slider rows are given in layout coordinates and pass through one
 * mapping to the visible part of the room; taps go back through its inverse, so drawing and hit
 * testing agree. The settings panel reads the same globals that the slider code writes, so a
 * change shows at the next draw.
 */
#include "shared/panels.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/numbers.hpp"
#include "shared/build_settings.hpp"
#include "shared/game.hpp"

namespace pibbleton {
namespace {
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

constexpr double kTrackLeft = 260, kTrackRight = 630, kRowLeft = 200, kRowRight = 690;

constexpr engine::Color kPanel = engine::rgb(32, 58, 112);
constexpr engine::Color kPanelLine = engine::rgb(190, 210, 250);
constexpr engine::Color kText = engine::rgb(250, 250, 255);
constexpr engine::Color kSubtle = engine::rgb(170, 190, 230);

// The panels are laid out on the whole room. On a window wider than 16:9 the view leaves out the
// room's top, and what stands above the close button is drawn, at the same share, into the rows
// the view shows above it; the close button and the rows below it stay where they are.
struct PanelRows {
    double top, scale;
    double y(double layout_y) const { return top + layout_y * scale; }
};
// At the close button's y1 the mapping gives top + (y1 - top) = y1, so that row never moves; with
// top 0 the scale is 1 and nothing changes. The view's top must lie above the close button, since
// panel_row divides by this scale.
PanelRows panel_rows(Game& g) {
    const double top = view_top(g);
    return {top, (kCloseButton.y1 - top) / kCloseButton.y1};
}

// Takes y and scale in layout terms and maps both; x is used as given. Alignment goes back to left
// and top for later drawing, while the font and colour stay set.
void text(Game& g, double x, double y, std::string_view s, engine::HAlign h, double scale = 1,
          engine::Color c = kText) {
    const PanelRows rows = panel_rows(g);
    y = rows.y(y);
    scale *= rows.scale;
    auto& cv = g.canvas();
    cv.set_font(g.assets().font("fnt_txt"));
    cv.set_color(c);
    cv.set_halign(h);
    cv.set_valign(engine::VAlign::middle);
    cv.text_ext(x, y, s, scale, scale, 0);
    cv.set_halign(engine::HAlign::left);
    cv.set_valign(engine::VAlign::top);
}

void version(Game& g) {
    std::string v = "v. ";
    v += build::version;
    text(g, 40, 40, v, engine::HAlign::left, 0.8, kSubtle);
}

// Only the centre line is mapped: the track stays 16 high on every view. The knob sits at the
// value's share of the track, so 0.5 puts it at x 445.
void slider_track(Game& g, double y, double value) {
    auto& cv = g.canvas();
    y = panel_rows(g).y(y);
    const double top = y - 8, bottom = y + 8;
    cv.rect_colors(kTrackLeft, top, kTrackRight, bottom, engine::rgb(60, 90, 150),
                   engine::rgb(140, 200, 255), engine::rgb(140, 200, 255), engine::rgb(60, 90, 150));
    cv.set_color(kPanelLine);
    cv.rect(kTrackLeft, top, kTrackRight, bottom, true);
    cv.sprite(g.assets().sprite("spr_00_vcontroller"), 0, kTrackLeft + (kTrackRight - kTrackLeft) * value, y);
}
}  // namespace

bool Zone::contains(double x, double y) const { return fge(x, x1) && fle(x, x2) && fge(y, y1) && fle(y, y2); }

double view_top(Game& g) { return g.views_enabled() ? g.view(0).region.y : 0; }

// Without views the whole room counts as visible; a view reaching past the room's end is cut off
// at the room height.
double view_bottom(Game& g) {
    if (!g.views_enabled()) return engine::kRoomHeight;
    const engine::Rect r = g.view(0).region;
    return std::min<double>(r.y + r.h, engine::kRoomHeight);
}

Zone exit_button(Game& g) { return kExitButton.down(view_top(g)); }

// Inverse of PanelRows::y: with top 80 and scale 0.9, layout row 100 is drawn at 170, and a tap at
// 170 comes back as 100.
double panel_row(Game& g, double y) {
    const PanelRows rows = panel_rows(g);
    return (y - rows.top) / rows.scale;
}

// On the track, x 482 gives 222 / 370 = 0.6: a volume becomes 0.6, a vibration 1. The margins
// beside the track, 200 to 260 and 630 to 690, snap to 0 and 1, so the extremes are easy to hit.
// Farther out the current value is returned unchanged.
SliderResult slide(SliderKind kind, double x, double current) {
    if (fge(x, kTrackLeft) && fle(x, kTrackRight)) {
        const double raw = (x - kTrackLeft) / (kTrackRight - kTrackLeft);
        const double v = kind == SliderKind::volume ? engine::round_to(raw, 2) : engine::round_even(raw);
        return {true, true, v};
    }
    if (fge(x, kRowLeft) && flt(x, kTrackLeft)) return {true, false, 0};
    if (fgt(x, kTrackRight) && fle(x, kRowRight)) return {true, false, 1};
    return {false, false, current};
}

// Changes the globals in place and reports what each row did; a row that was not hit keeps its
// false flags and present value. Storing the settings is left to the caller.
SliderRows apply_sliders(Game& game, double x, double y) {
    Globals& glb = game.glb;
    SliderRows rows{{false, false, glb.GLB_gmusicvolume},
                    {false, false, glb.GLB_gsoundvolume},
                    {false, false, glb.GLB_gvibration}};
    // The slider zones are in layout coordinates, so the tap must be converted before any of them
    // is tested.
    y = panel_row(game, y);
    auto row = [&](const Zone& z, SliderKind kind, double& value, SliderResult& out) {
        if (!z.contains(x, y)) return;
        out = slide(kind, x, value);
        value = out.value;
    };
    row(kMusicSlider, SliderKind::volume, glb.GLB_gmusicvolume, rows.music);
    row(kSoundSlider, SliderKind::volume, glb.GLB_gsoundvolume, rows.sound);
    row(kVibrationSlider, SliderKind::vibration, glb.GLB_gvibration, rows.vibration);
    return rows;
}

// Works in room coordinates, unlike the text rows. The opacity applies to the filled background
// alone; alpha is back at 1 before the outlines and the button are drawn.
void draw_panel_frame(Game& g, double opacity) {
    auto& cv = g.canvas();
    const double top = view_top(g);
    cv.set_alpha(opacity);
    cv.set_color(kPanel);
    cv.rect(20, top + 20, engine::kRoomWidth - 20, engine::kRoomHeight - 20);
    cv.set_alpha(1);
    cv.set_color(kPanelLine);
    cv.rect(24, top + 24, engine::kRoomWidth - 24, engine::kRoomHeight - 24, true);
    cv.rect(20, top + 20, engine::kRoomWidth - 20, engine::kRoomHeight - 20, true);
    cv.sprite(g.assets().sprite("spr_00_about_game"), 2, kCloseButton.x1, kCloseButton.y1);
}

void draw_credits_panel(Game& g) {
    text(g, 640, 70, "Credits", engine::HAlign::center, 1.6);
    text(g, 640, 115, "Made with care for the youngest engine drivers.", engine::HAlign::center, 0.8, kSubtle);
    struct Role {
        const char* caption;
        std::initializer_list<const char*> names;
    };
    const Role roles[] = {
        {"Design, graphics and animation, code, sound:", {"Ada Pibble"}},
        {"Graphics:", {"Mira Tolland"}},
        {"Testing:", {"Joss Wren"}},
        {"Music:", {"Lio Marsh", "Tove Arden", "Kit Calloway", "Noor Bell", "Remy Stroud",
                    "Ines Farrow", "Oto Quill"}},
    };
    double y = 165;
    // The caption shares the row of its first name, as y advances only after a name. Each name
    // takes 30 and each role 8 more, so the roles start at 165, 203, 241 and 279, and the last
    // name stands at 459, clear of the support line at 565.
    for (const Role& r : roles) {
        text(g, 630, y, r.caption, engine::HAlign::right);
        for (const char* name : r.names) {
            text(g, 650, y, name, engine::HAlign::left);
            y += 30;
        }
        y += 8;
    }
    std::string support = "Technical Support: ";
    support += build::support_url;
    text(g, 640, 565, support, engine::HAlign::center, 0.8, kSubtle);
    version(g);
}

void draw_settings_panel(Game& g) {
    const Globals& glb = g.glb;
    text(g, 640, 80, "Settings", engine::HAlign::center, 1.6);
    char value[16];
    const double rows_y[] = {160, 205, 265};
    const char* captions[] = {"Music Volume:", "Sound Volume:", "Vibration:"};
    const double values[] = {glb.GLB_gmusicvolume, glb.GLB_gsoundvolume, glb.GLB_gvibration};
    for (int i = 0; i < 3; ++i) {
        text(g, 190, rows_y[i], captions[i], engine::HAlign::right);
        slider_track(g, rows_y[i], values[i]);
        // Volumes are rounded before the cast, which would otherwise cut 0.29 * 100, slightly
        // under 29 in floating point, to 28.
        if (i < 2)
            std::snprintf(value, sizeof value, "%3d/100", static_cast<int>(engine::round_even(values[i] * 100)));
        else
            std::snprintf(value, sizeof value, "%s", engine::feq(values[i], 1) ? "on" : "off");
        text(g, 715, rows_y[i], value, engine::HAlign::left);
    }
    version(g);
}

// The fill grows with t / full, where full must not be zero: a quarter of the time reaches x 540.
// The clamp keeps it inside the outline, which ends at 840.
void draw_exit_bar(Game& g, double t, double full) {
    auto& cv = g.canvas();
    cv.set_color(engine::kBlack);
    cv.set_alpha(0.5);
    cv.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);
    cv.set_alpha(1);
    const double fill = engine::clamp(t / full, 0, 1);
    cv.set_color(engine::rgb(250, 200, 80));
    cv.rect(440, 345, 440 + 400 * fill, 375);
    cv.set_color(kText);
    cv.rect(440, 345, 840, 375, true);
}

}  // namespace pibbleton
