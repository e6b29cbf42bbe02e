// The parsed form of a play script: one ScriptCommand per command line, in file order, with the
// arguments already checked and converted (numbers parsed, quoted text unescaped). Plain values.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/nav_key.h"

namespace zv {

enum class ScriptOp {
  Wait,            // frames = round(S × 60)
  Frames,          // frames
  Tap,             // target = PATH
  Press,           // point = canvas top-left design pixels
  Drag,
  Release,
  Swipe,           // point = from, point2 = to, frames = round(S × 60) of pointer moves
  Wheel,           // point, steps (negative: up)
  KeyBack,
  KeySpace,
  KeyNav,          // navKey
  Shot,            // target = FILE
  ExpectText,      // target = PATH, value = TEXT
  ExpectActive,    // target = PATH
  ExpectInactive,  // target = PATH
  ExpectPref,      // target = KEY, value = VALUE
  SetPref,         // target = KEY, prefType, value (and intValue or floatValue)
  PrintPref,       // target = KEY
  PrintText,       // target = PATH
  Dump,            // target = PATH, or empty for the whole tree
  Quit,
};

enum class PrefType { Int, Float, String };

struct ScriptCommand {
  ScriptOp kind = ScriptOp::Quit;
  int line = 0;        // 1-based line in the script file
  std::string target;  // PATH, KEY or FILE
  std::string value;   // TEXT or VALUE, unquoted
  int frames = 0;
  Vec2 point;
  Vec2 point2;
  float steps = 0;
  PrefType prefType = PrefType::String;
  int intValue = 0;
  float floatValue = 0;
  NavKey navKey = NavKey::Tab;
};

struct Script {
  std::string fileName;
  std::vector<ScriptCommand> commands;
};

}  // namespace zv
