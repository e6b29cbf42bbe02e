// The grid of a Reduve Vivuzo trial on the canvas: BuildGridView creates "Grid" (a card) under
// `parent` with one tappable cell "Cell<i>" per cell of the template, row by row, each with a
// hidden flash ("Flash", the target shown to remember), found mark ("Found") and cross
// ("WrongCard"). ShowCell draws a cell's state: the flash pulses while a target is shown, a found
// or revealed target turns the category colour with a pop, a wrong tap shows the cross. The grid
// keeps its layout under right-to-left languages. Main thread only.
#pragma once

#include <functional>

#include "games/training/remindmatrix/rules/matrix_trials.h"
#include "platform/core/scene.h"

namespace zv::RemindMatrix {

GameObject* BuildGridView(GameObject* parent, const GridTemplate& grid, Vec2 centre, float size,
                          std::function<void(int)> onTap);
// The flash of every target (`flashing`), or the found marks of `cells`.
void ShowTargets(GameObject& grid, const std::vector<CellState>& cells, bool flashing);
void ShowFound(GameObject& grid, int index);
void ShowWrong(GameObject& grid, int index);
// Canvas position of cell `index` within the grid's parent.
Vec2 CellPosition(GameObject& grid, int index);

}  // namespace zv::RemindMatrix
