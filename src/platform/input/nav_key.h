// The keys of keyboard play besides back and space (keyboard_focus.h reads them). Plain enum.
#pragma once

#include <cstdint>

namespace zv {

enum class NavKey : uint8_t { Tab, BackTab, Enter, Backspace, Left, Right, Up, Down };

}  // namespace zv
