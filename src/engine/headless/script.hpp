#pragma once
// Scripted input: one event a line, "FRAME EVENT [ARGS]", '#' starts a comment.
//   press X Y | move X Y | release | key back|left|right | keydown NAME | keyup NAME
//   pause | resume | window W H | banner_load W H
// Coordinates are window pixels; "key" holds the key down for that one frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"

namespace engine {

struct ScriptEvent {
    enum class Kind { press, move, release, key, keydown, keyup, pause, resume, window, banner_load };
    long frame = 0;
    Kind kind = Kind::press;
    double a = 0, b = 0;  // X Y, W H
    Key key = Key::back;
};

struct Script {
    std::vector<ScriptEvent> events;  // in frame order, then in the order written
};

// Parses a script; on a fault returns false with the line and what is wrong in `error`.
bool parse_script(std::string_view text, Script& out, std::string& error);
bool load_script(const std::string& path, Script& out, std::string& error);
// One event as the script line that reads back as it, without the line's end; a recorder of a
// play writes its input with it.
std::string script_line(const ScriptEvent& e);

}  // namespace engine
