#pragma once
// The menu room's layout of the sound table GLB_sounds: the music row and the interface row.
namespace pibbleton {

enum class MenuSoundRow { snd_menu_music = 0, snd_menu_ui = 1 };
enum class MenuMusicCell { snd_asset = 0, snd_gain = 1 };
enum class MenuUiCell { click_request = 0, tick_request = 1, click_asset = 2, tick_asset = 3 };

}  // namespace pibbleton
