/*
 * Builds the line chart and the bar chart as small UI objects under one chart root. Both take a
 * Frame from MakeFrame, work out positions as distances from the plot's start in the reading
 * direction, and let Frame::At turn them into centre-origin coordinates, so the mirroring for
 * right-to-left happens in that one place. Shape, Label and Segment then create the objects at the
 * resulting points.
 */
#include "app/progress/progress_charts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/theme.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kAxisWidth = 96;      // the value labels' column
constexpr float kLabelHeight = 48;    // the dates' row
constexpr float kLabelSize = 30;      // readable on a phone
constexpr float kLineWidth = 7;
constexpr float kDotSize = 20;
constexpr float kHairline = 3;
const Color kGrid = Color::Hex(0xDDE3EE);
const Color kAxisInk = Color::Hex(0x6B7385);

// A chart's plotting frame in centre-origin coordinates of its rect, mirrored when `rtl`.
struct Frame {
  float left, right, bottom, top;
  bool rtl;
  float width;  // the rect's width
  // A point of the plot (x from the frame's left, in the reading direction) in rect coordinates.
  Vec2 At(float x, float y) const {
    // With a rect 952 wide and left = 96, x = 0 gives 96 - 476 = -380, and under rtl (952 - 96) -
    // 476 = 380, the same distance from the other side.
    const float fromLeft = left + x;
    return {(rtl ? width - fromLeft : fromLeft) - width / 2, y};
  }
};

GameObject* CreateChartRoot(GameObject* parent, std::string name, Vec2 pos, Vec2 size) {
  GameObject* root = parent->GetScene().CreateObject(std::move(name), parent);
  // Frame::At already mirrors the content, so a layout that also mirrored this rect would undo it.
  AddRect(root, {0.5f, 1}, pos, size)->SetKeepsDirection(true);
  return root;
}

Image* Shape(GameObject* parent, std::string name, ShapeKind kind, Color color, Vec2 centre, Vec2 size,
             float radius = 0) {
  Image* image = CreateImage(parent, std::move(name), Visual::MakeShape(kind, color, radius), {0.5f, 0.5f}, centre, size);
  image->raycastTarget = false;
  return image;
}

Text* Label(GameObject* parent, std::string name, const std::string& text, Vec2 centre, Vec2 size, TextAlign align) {
  Text* label = CreateText(parent, std::move(name), text, kLabelSize, kAxisInk, {0.5f, 0.5f}, centre, size);
  label->alignment = align;
  label->raycastTarget = false;
  return label;
}

// A straight stroke from a to b: a rounded bar of the stroke's width turned along it.
void Segment(GameObject* parent, std::string name, Vec2 a, Vec2 b, Color color) {
  const Vec2 d{b.x - a.x, b.y - a.y};
  // The bar is one stroke width longer than the distance, so its round caps are centred on both
  // points and neighbouring segments join without a notch. From (0, 0) to (30, 40) the length is
  // 50, so the bar is 57 long, centred on (15, 20) and turned by about 53 degrees.
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  Image* bar = Shape(parent, std::move(name), ShapeKind::RoundedRect, color, {(a.x + b.x) / 2, (a.y + b.y) / 2},
                     {length + kLineWidth, kLineWidth}, kLineWidth / 2);
  bar->Object().SetLocalRotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
}

Frame MakeFrame(Vec2 size, bool rtl, float bottomSpace) {
  // For a 952 by 346 rect with a bottomSpace of 60 the plot runs from 96 to 928 across and from
  // -113 to 153 upwards, which makes it 832 by 266.
  return {kAxisWidth, size.x - 24, -size.y / 2 + bottomSpace, size.y / 2 - 20, rtl, size.x};
}

// The alignment of a label at the start or the end of the time axis.
TextAlign Towards(bool rtl, bool end) { return rtl == end ? TextAlign::MiddleLeft : TextAlign::MiddleRight; }

}  // namespace

GameObject* CreateLineChart(GameObject* parent, Vec2 pos, Vec2 size, const LineChartData& data, Color color, bool rtl) {
  GameObject* chart = CreateChartRoot(parent, "Chart", pos, size);
  const Frame f = MakeFrame(size, rtl, kLabelHeight + 12);
  const float plotWidth = f.right - f.left;
  const float plotHeight = f.top - f.bottom;
  for (int step = 0; step <= 2; ++step) {
    const float y = f.bottom + plotHeight * static_cast<float>(step) / 2;
    const Vec2 from = f.At(0, y), to = f.At(plotWidth, y);
    Shape(chart, "Grid" + std::to_string(step * 50), ShapeKind::Rect, step == 0 ? kAxisInk : kGrid,
          {(from.x + to.x) / 2, y}, {plotWidth, kHairline});
    // A negative x lies on the outer side of the value axis. Centred at -52, the 96-wide label
    // ends 4 units before the plot.
    const Vec2 labelAt = f.At(-kAxisWidth / 2 - 4, y);
    Label(chart, "Axis" + std::to_string(step * 50), std::to_string(step * 50) + "%", labelAt, {kAxisWidth, 40},
          TextAlign::MiddleCenter);
  }
  const std::size_t n = data.values.size();
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < n; ++i) {
    // A single value stands in the middle, which also avoids dividing by n - 1 = 0. Points are
    // spaced by index, not by date, so days without play leave no gap: three values on 832 units
    // fall at 0, 416 and 832.
    const float x = n == 1 ? plotWidth / 2 : plotWidth * static_cast<float>(i) / static_cast<float>(n - 1);
    const float y = f.bottom + plotHeight * std::clamp(data.values[i], 0.0f, 100.0f) / 100.0f;
    points.push_back(f.At(x, y));
  }
  for (std::size_t i = 1; i < points.size(); ++i) Segment(chart, "Line" + std::to_string(i), points[i - 1], points[i], color);
  // Dots shrink as the days crowd, so the line between them stays visible.
  const float spacing = n > 1 ? plotWidth / static_cast<float>(n - 1) : plotWidth;
  // On 832 units, 30 values are about 28.7 apart and get dots of 11.5; up to 17 values reach the
  // full 20.
  const float dot = std::clamp(spacing * 0.4f, 10.0f, kDotSize);
  for (std::size_t i = 0; i < points.size(); ++i) {
    Shape(chart, "Dot" + std::to_string(i), ShapeKind::Circle, Color::White(), points[i], {dot + 6, dot + 6});
    Shape(chart, "DotFill" + std::to_string(i), ShapeKind::Circle, color, points[i], {dot, dot});
  }
  const float labelY = -size.y / 2 + kLabelHeight / 2;
  const float half = plotWidth / 2;
  // One centred label is enough when both ends would show the same text.
  if (n == 1 || data.firstLabel == data.lastLabel) {
    Label(chart, "FirstDay", data.lastLabel, {f.At(half, 0).x, labelY}, {plotWidth, kLabelHeight}, TextAlign::MiddleCenter);
  } else if (n > 1) {
    // Each label's box covers half of the plot, centred at a quarter and at three quarters of it,
    // so the two meet in the middle without overlapping.
    Label(chart, "FirstDay", data.firstLabel, {f.At(half / 2, 0).x, labelY}, {half, kLabelHeight}, Towards(rtl, false));
    Label(chart, "LastDay", data.lastLabel, {f.At(half * 1.5f, 0).x, labelY}, {half, kLabelHeight}, Towards(rtl, true));
  }
  return chart;
}

GameObject* CreateBarChart(GameObject* parent, Vec2 pos, Vec2 size, const std::vector<float>& values,
                           const std::string& maxLabel, Color color, bool rtl) {
  GameObject* chart = CreateChartRoot(parent, "Bars", pos, size);
  const Frame f = MakeFrame(size, rtl, 6);
  const float plotWidth = f.right - f.left;
  const float plotHeight = f.top - f.bottom;
  const Vec2 base = f.At(plotWidth / 2, f.bottom);
  Shape(chart, "Baseline", ShapeKind::Rect, kAxisInk, base, {plotWidth, kHairline});
  Shape(chart, "MaxLine", ShapeKind::Rect, kGrid, {base.x, f.top}, {plotWidth, kHairline});
  Label(chart, "MaxValue", maxLabel, f.At(-kAxisWidth / 2 - 4, f.top), {kAxisWidth + 8, 40}, TextAlign::MiddleCenter);
  // The empty case needs its own branch, because max_element would return the end iterator, which
  // must not be dereferenced.
  const float largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
  // A slot is a tenth of the plot whatever the count, matching kLastResults. Fewer bars fill it
  // from the start of the reading direction; an eleventh would fall outside the frame.
  const float slot = plotWidth / 10;
  const float barWidth = slot * 0.62f;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Negative values count as zero, and when no value is positive the division is skipped.
    const float share = largest > 0 ? std::max(values[i], 0.0f) / largest : 0;
    // A zero result still shows as a stub 6 units high. With a plot height of 174, the values 50
    // and 200 give bars of 43.5 and 174.
    const float height = std::max(plotHeight * share, 6.0f);
    // Lifting the centre by half the height rests the bar's lower edge on the baseline.
    const Vec2 centre = f.At(slot * (static_cast<float>(i) + 0.5f), f.bottom + height / 2);
    const bool newest = i + 1 == values.size();
    Shape(chart, "Bar" + std::to_string(i), ShapeKind::RoundedRect, newest ? color : color.WithAlpha(0.45f), centre,
          {barWidth, height}, std::min({barWidth, height, 24.0f}) / 2);
  }
  return chart;
}

}  // namespace zv
