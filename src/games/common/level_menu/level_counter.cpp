/*
 * Joins the two numbers without checking their range: 3 and 20 give "(3/20)".
 */
#include "games/common/level_menu/level_counter.h"

namespace zv {

std::string LevelCounterText(int level, int total) {
  std::string text = "(";
  text += std::to_string(level);
  text += '/';
  text += std::to_string(total);
  text += ')';
  return text;
}

}  // namespace zv
