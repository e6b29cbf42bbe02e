// Twelve trials of Reduve Vivuzo: nine taps a trial at points that fall on nine distinct cells
// of every grid (3 x 3 to 6 x 6, 920 canvas pixels wide, centred at canvas (0, -90)), so each
// trial ends within them; taps after its end are refused. A shot of the first trial's end.
#pragma once

#include <cmath>
#include <string>

namespace zv {

inline std::string RemindMatrixTaps(int height, const std::string& out) {
  std::string lines;
  const float centreY = static_cast<float>(height) / 2 + 90;
  for (int trial = 0; trial < 12; ++trial) {
    for (const float dy : {-0.28f, 0.04f, 0.28f})
      for (const float dx : {-0.28f, 0.04f, 0.28f}) {
        const std::string point = std::to_string(std::lround(540 + dx * 920)) + " " +
                                  std::to_string(std::lround(centreY - dy * 920));
        lines += "press " + point + "\nrelease " + point + "\n";
      }
    if (trial == 0) lines += "shot " + out + "/remind_matrix_trial_end.png\n";
    lines += "wait 5.15\n";
  }
  return lines;
}

}  // namespace zv
