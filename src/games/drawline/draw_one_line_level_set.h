// The shipped Rada Raz Evez levels (assets/levels/DrawOneLine.json), read once per run with the
// bounded reader and kept; a file that is missing or refused gives no levels and a one-line reason
// (logged once). The level templates build one level each: BuildLevelBoard under the parent, a
// board centred on it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/drawline/rules/draw_one_line_levels.h"
#include "platform/core/scene.h"

namespace zv::ZudrawLine {

struct LevelSet {
  std::vector<drawline::Level> levels;
  std::string error;  // empty when the file was read
};

const LevelSet& ShippedLevels();

// The level object "Level<n>": a Gameplay_DrawOneLine over its figure: the tracks ("NodePath_a_b",
// one per edge, a for the lower point index), the drawn lines ("Fill_a_b"), the vertices
// ("MainNode", in point order, each with its "Tint"), and the stroke tip. The whole object takes
// the presses on the play area.
GameObject* BuildLevelBoard(GameObject* parent, const drawline::Level& level, int number);

// One template per level of `levels`.
std::vector<Template> LevelTemplates(const std::vector<drawline::Level>& levels);

// The figure alone, drawn inside a square of `side` canvas pixels (the level menu's preview).
GameObject* BuildFigurePreview(GameObject* parent, const drawline::Level& level, float side);

}  // namespace zv::ZudrawLine
