// The level counter of a puzzle level menu: "(<level>/<total>)".
#pragma once

#include <string>

namespace zv {

std::string LevelCounterText(int level, int total);

}  // namespace zv
