/*
 * Turns focus moves and the Enter key into the calls a pointer makes on the level's board. It
 * keeps no drawing state of its own: each action asks the board whether a path's end is held.
 */
#include "games/flow/robotic_flow_keyboard.h"

#include "games/flow/robotic_flow_look.h"

namespace zv::ZuRoboticFlow {

bool RoboticFlowKeyboard::Drawing() const {
  const LevelBoard_RoboticFlow* board = level.Get();
  return board && board->board && board->board->PrevCell() != kNoCell;
}

std::vector<Rect> RoboticFlowKeyboard::FocusRects() const {
  std::vector<Rect> rects;
  const LevelBoard_RoboticFlow* board = level.Get();
  const Camera* camera = board ? board->camera.Get() : nullptr;
  if (!camera || !board->board) return rects;
  const float half = look::kCellSize * 0.5f;
  for (int cell = 0; cell < board->board->CellCount(); ++cell) {
    const Vec3 at = board->CellPosition(cell);
    rects.push_back(CanvasRectOfWorldBox(GetScene(), *camera, {at.x - half, at.y - half, look::kCellSize, look::kCellSize}));
  }
  return rects;
}

FocusShape RoboticFlowKeyboard::PieceShape(int piece) const {
  const std::vector<Rect> rects = FocusRects();
  if (piece < 0 || piece >= static_cast<int>(rects.size())) return {};
  // Scales the corner radius with the projected cell: a rect 90 wide gives 0.16 * 90 / 0.9 = 16.
  return {false, look::kCellRadius * rects[static_cast<std::size_t>(piece)].w / look::kCellSize};
}

void RoboticFlowKeyboard::ActOn(int piece) {
  LevelBoard_RoboticFlow* board = level.Get();
  if (!board) return;
  if (Drawing()) board->OnRelease();
  else board->OnPress(piece);
}

int RoboticFlowKeyboard::Step(int from, NavKey arrow) {
  const int next = KeyboardBoard::Step(from, arrow);
  LevelBoard_RoboticFlow* board = level.Get();
  if (!Drawing() || next == from) return next;
  board->OnEnter(next);
  // OnEnter returns nothing, so the path's end is read again: if it is not the new cell, the step
  // was refused and the focus stays.
  return board->board->PrevCell() == next ? next : from;
}

}  // namespace zv::ZuRoboticFlow
