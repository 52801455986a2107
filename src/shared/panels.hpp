#pragma once
// The credits and settings panels, the exit progress bar and the settings sliders, drawn and
// worked the same way over the pause overlay and in the main menu.
namespace pibbleton {

class Game;

// Zones in room coordinates; every zone includes its bounds.
struct Zone {
    double x1, y1, x2, y2;
    bool contains(double x, double y) const;
    constexpr Zone down(double dy) const { return {x1, y1 + dy, x2, y2 + dy}; }
};
inline constexpr Zone kCloseButton{600, 600, 680, 680};
inline constexpr Zone kCreditsButton{30, 620, 105, 695};
inline constexpr Zone kSettingsButton{1178, 620, 1255, 695};
// The exit button stands in the screen's top right corner: this far below the view's top.
inline constexpr Zone kExitButton{1178, 24, 1255, 100};
inline constexpr Zone kMusicSlider{200, 140, 690, 180};
inline constexpr Zone kSoundSlider{200, 180, 690, 230};
inline constexpr Zone kVibrationSlider{200, 240, 690, 290};

// The room's row at the screen's top. On a window wider than 16:9 the view shows the lower part
// of the room; what stands in the screen's top corners is placed this far down.
double view_top(Game& game);
// The room's row at the screen's bottom; the room's bottom when the screen shows more below it.
double view_bottom(Game& game);
// The exit button where the screen's top right corner is.
Zone exit_button(Game& game);
// The row of the panels' own layout (the sliders' zones below) under a finger at room row y:
// the same row at 16:9; on a wider window the part above the close button is drawn closer
// together into the rows the view shows.
double panel_row(Game& game, double y);

// A slider's value for a finger at x: the middle part (260 to 630) maps onto 0..1, the end
// parts give 0 and 1, and beyond them the value stays as it is. Volumes keep two decimals,
// vibration is 0 or 1.
enum class SliderKind { volume, vibration };
struct SliderResult {
    bool changed;  // the finger is on the slider's row, within x 200..690
    bool middle;   // on the middle part, where the value follows the finger
    double value;
};
SliderResult slide(SliderKind kind, double x, double current);

// The sliders' effect for a held finger at room point (x, y): each row is tested on its own (at y 180 the
// music and the sound row both apply). Returns which rows took the finger.
struct SliderRows {
    SliderResult music, sound, vibration;
};
SliderRows apply_sliders(Game& game, double x, double y);

// The panel frame: a nearly opaque panel leaving a margin of 20 px, framed by thin lines, with
// the close button at its bottom centre.
void draw_panel_frame(Game& game, double opacity);
void draw_credits_panel(Game& game);
void draw_settings_panel(Game& game);
// The exit progress bar for t frames held, full at `full`: the room dimmed, a bar filling from
// the left.
void draw_exit_bar(Game& game, double t, double full);

}  // namespace pibbleton
