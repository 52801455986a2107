/*
 * Builds the menu's two-row sound table, then on each end_update turns the requests stored there
 * into plays and steers the music gain. Other code asks for a sound by setting its request cell to
 * 1, so create must have built the rows before end_update reads them.
 */
#include "sound/obj_00_sounds.hpp"

#include "engine/numbers.hpp"
#include "sound/menu_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::flt;

// The menu's two rows: the music with its fade-in ramp, and the interface sounds' requests.
void obj_00_sounds::create() {
    const bool first = feq(game().glb.GLB_startgame, startgame_first_visit);
    game().glb.GLB_sounds.build({
        {"snd_menu_music", {{"snd_asset", 0}, {"snd_gain", first ? kFirstVisitRamp : kLaterVisitRamp}}},
        {"snd_menu_ui", {{"click_request", 0}, {"tick_request", 0}, {"click_asset", 1}, {"tick_asset", 2}}},
    });
}

void obj_00_sounds::end_update() {
    Game& g = game();
    Table& t = g.glb.GLB_sounds;
    engine::Audio& audio = g.audio();
    const double sv = g.glb.GLB_gsoundvolume;
    // A request for a sound that still plays waits until it has ended.
    auto answer = [&](MenuUiCell request, MenuUiCell asset_cell, double gain) {
        const int asset = static_cast<int>(t(MenuSoundRow::snd_menu_ui, asset_cell));
        if (!feq(t(MenuSoundRow::snd_menu_ui, request), 1) || audio.is_asset_playing(asset)) return;
        // Cleared before the play, so one request gives one play; a request skipped above keeps
        // its 1 for a later frame.
        t.set(MenuSoundRow::snd_menu_ui, request, 0);
        audio.play(asset, 1, false);
        audio.set_asset_gain(asset, gain * sv);
    };
    answer(MenuUiCell::click_request, MenuUiCell::click_asset, kClickGain);
    answer(MenuUiCell::tick_request, MenuUiCell::tick_asset, kTickGain);

    const int music = static_cast<int>(t(MenuSoundRow::snd_menu_music, MenuMusicCell::snd_asset));
    const double ramp = t(MenuSoundRow::snd_menu_music, MenuMusicCell::snd_gain);
    if (!audio.is_asset_playing(music)) audio.play(music, 0, true);
    audio.set_asset_gain(music, g.glb.GLB_gmusicvolume * ramp);
    // Stepped after the gain is set, so the first frame uses the starting ramp: from 0.005 the top
    // of 0.8 is about 159 frames away.
    if (flt(ramp, kRampTop)) t.add(MenuSoundRow::snd_menu_music, MenuMusicCell::snd_gain, kRampStep);
}

}  // namespace pibbleton
