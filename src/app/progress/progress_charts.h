// The progress screen's charts, drawn with the runtime's anti-aliased shapes: line segments are
// thin rounded bars turned along the line, points and bars rounded shapes, axes and grid lines
// hairline bars, labels Texts. A chart's rect keeps its direction (SetKeepsDirection); under a
// right-to-left layout the charts draw their own mirror image (time runs from right to left, the
// value axis stands on the right). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/visual.h"

namespace zv {

struct LineChartData {
  std::vector<float> values;           // 0..100, one per day played, oldest first
  std::string firstLabel, lastLabel;   // under the first and last point (shaped)
};

// A line chart "Chart" of `size` under `parent` at `pos` from its top-centre: a value axis 0, 50
// and 100 % with grid lines, the line through the values and a dot on each.
GameObject* CreateLineChart(GameObject* parent, Vec2 pos, Vec2 size, const LineChartData& data, Color color, bool rtl);

// A bar chart "Bars" of `size` under `parent`: one bar per value (oldest first, the newest
// highlighted), heights relative to the largest value, with a baseline and the largest value
// written at the axis (`maxLabel`, shaped).
GameObject* CreateBarChart(GameObject* parent, Vec2 pos, Vec2 size, const std::vector<float>& values,
                           const std::string& maxLabel, Color color, bool rtl);

}  // namespace zv
