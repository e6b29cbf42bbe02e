/*
 * Turns pointer events on cells into moves on the rules board, and the effects of those moves into
 * haptics, dot pops and repainting. OnPress and OnEnter pass the board's answer to HandleEffect,
 * which ends by showing the new state in the cells and the manager's progress texts. A joined pair
 * also hands control to the manager, which may call back into Celebrate. The camera fit runs apart
 * from play, in LateUpdate.
 */
#include "games/flow/level_board_robotic_flow.h"

#include <algorithm>
#include <cmath>

#include "app/shown.h"
#include "games/common/colour_marks.h"
#include "games/flow/game_manager_robotic_flow.h"
#include "games/flow/robotic_flow_look.h"
#include "platform/anim/tween.h"
#include "platform/core/scene.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"

namespace zv::ZuRoboticFlow {

namespace {

constexpr float kWaveStep = 0.045f;  // seconds between rings of the completion wave

void Haptic(Scene& scene, HapticKind kind) {
  if (IHaptics* haptics = scene.GetServices().haptics) haptics->Play(kind);
}

}  // namespace

// Without a manager instance nothing can block, so the board alone decides.
bool LevelBoard_RoboticFlow::AcceptsPresses() const {
  const GameManager_RoboticFlow* manager = GameManager_RoboticFlow::Instance.Get();
  return board && !(manager && manager->PressesBlocked());
}

// An index out of range or an empty slot gives a default position instead of reading past the
// cells.
Vec3 LevelBoard_RoboticFlow::CellPosition(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(cells.size()) || !cells[static_cast<std::size_t>(cell)]) return {};
  return cells[static_cast<std::size_t>(cell)]->Object().Position();
}

void LevelBoard_RoboticFlow::OnPress(int cell) {
  if (!AcceptsPresses()) return;
  HandleEffect(board->Press(cell));
}

void LevelBoard_RoboticFlow::OnEnter(int cell) {
  // A previous cell exists only while a path is being drawn, so a pointer that merely wanders over
  // the cells does nothing.
  if (!board || board->PrevCell() == kNoCell) return;
  HandleEffect(board->Enter(cell));
}

void LevelBoard_RoboticFlow::OnRelease() {
  if (!board) return;
  board->Release();
  ShowState();
}

void LevelBoard_RoboticFlow::HandleEffect(const BoardEffect& effect) {
  if (!effect.accepted) return;
  Scene& scene = GetScene();
  if (effect.popDots) {
    const auto [a, b] = board->GetLevel().Dots(effect.popColour);
    for (int dot : {a, b})
      if (CellManager_RoboticFlow* c = cells[static_cast<std::size_t>(dot)].Get())
        if (DotColor_RoboticFlow* d = c->Dot()) d->Pop();
  }
  if (effect.mediumHaptic) Haptic(scene, HapticKind::Medium);
  if (effect.selectionTick) Haptic(scene, HapticKind::Selection);
  if (GameManager_RoboticFlow* manager = GameManager_RoboticFlow::Instance.Get()) {
    if (effect.joined) {
      // The repaint must come before CheckComplete: that call may start Celebrate, whose colour
      // tweens a later repaint would disturb. Returning right after it also keeps the message it
      // may have just shown from being hidden below.
      ShowState();
      manager->CheckComplete();
      return;
    }
    if (effect.accepted) SetShown(manager->MessageText, false);
  }
  ShowState();
}

void LevelBoard_RoboticFlow::ShowState() {
  for (const Ref<CellManager_RoboticFlow>& cell : cells)
    if (cell) cell->Show();
  if (GameManager_RoboticFlow* manager = GameManager_RoboticFlow::Instance.Get()) manager->ShowProgress();
}

int LevelBoard_RoboticFlow::PairsJoined() const {
  if (!board) return 0;
  int joined = 0;
  // Each joined pair adds 1, and its first dot answers for both.
  for (int k = 0; k < board->GetLevel().ColourCount(); ++k) joined += board->Connected(board->GetLevel().Dots(k).first);
  return joined;
}

int LevelBoard_RoboticFlow::FilledPercent() const {
  if (!board) return 0;
  int plain = 0, held = 0;
  for (int cell = 0; cell < board->CellCount(); ++cell) {
    if (board->IsObstacle(cell)) continue;
    ++plain;
    held += board->Tint(cell) != kWhite;
  }
  // Integer division rounds down, so 35 of 36 cells shows 97 and 100 appears only when every cell
  // but the obstacles is held. A board with no such cells gives 0 rather than a division by zero.
  return plain ? held * 100 / plain : 0;
}

void LevelBoard_RoboticFlow::Celebrate() {
  if (!board) return;
  const Level& level = board->GetLevel();
  const float midRow = (level.height - 1) * 0.5f, midColumn = (level.width - 1) * 0.5f;
  for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell) {
    CellManager_RoboticFlow* c = cells[static_cast<std::size_t>(cell)].Get();
    if (!c || board->IsObstacle(cell)) continue;
    // Distance in rows plus columns from the board's middle, which delays the wave. On a 5 by 5
    // board the centre cell 12 has ring 0 and starts at once, while corner cell 0 has ring 2 + 2 =
    // 4 and starts after 0.18 s.
    const float ring = std::fabs(cell / level.width - midRow) + std::fabs(cell % level.width - midColumn);
    GameObject* o = &c->Object();
    if (!GetScene().Accessibility().reducedMotion)  // the glow alone then
      TweenChain::Create(this)
          .AppendInterval(ring * kWaveStep)
          .Append(Tween::ScaleTo(o, 1.14f, 0.12f).SetEase(Ease::OutQuad))
          .Append(Tween::ScaleTo(o, 1.0f, 0.2f).SetEase(Ease::OutBack));
    if (SpriteRenderer* s = c->sprite.Get()) {
      const int tint = board->Tint(cell);
      const bool colourBlind = ColourBlindMode(GetScene());
      const Color bright = tint == kWhite ? look::kFreeCell : look::DotColour(tint, colourBlind);
      // The same colour that Show gives the cell, so the wave ends in the normal look without
      // another repaint.
      const Color rest = look::CellColour(tint, colourBlind);
      // Halfway between the bright and resting colours: channels of 1.0 and 0.4 give 0.7.
      Color glow{bright.r * 0.5f + rest.r * 0.5f, bright.g * 0.5f + rest.g * 0.5f, bright.b * 0.5f + rest.b * 0.5f, 1};
      TweenChain::Create(this)
          .AppendInterval(ring * kWaveStep)
          .Append(Tween::ColorTo(s, glow, 0.12f))
          .Append(Tween::ColorTo(s, rest, 0.35f));
    }
  }
}

void LevelBoard_RoboticFlow::FitCamera() {
  Camera* cam = camera.Get();
  if (!cam || !board) return;
  const Viewport& vp = GetScene().GetViewport();
  const Vec2 canvas = vp.CanvasSize();
  const Level& level = board->GetLevel();
  const float span = 2 * look::kFramePadding;
  // Canvas units per cell: the tighter of the width and height fits, with frame padding counted on
  // both sides, and capped so that small boards do not grow too large.
  const float perCell = std::min({(canvas.x - 2 * look::kSideMargin) / (level.width + span),
                                  (canvas.y - look::kTopBar - look::kBottomBar) / (level.height + span), look::kLargestCell});
  // Larger cells need a smaller view: a design height of 1600 with 100 units a cell gives 8.
  const float size = vp.designSize.y / (2 * perCell);
  // The board's centre sits halfway between the bars.
  const float centreY = (look::kBottomBar - look::kTopBar) * 0.5f;
  const Vec3 origin = Object().Position();
  // The camera moves against the wanted offset. With a top bar of 200 and a bottom bar of 100,
  // centreY is -50; at 100 units a cell the camera rises by 0.5 and the board appears half a cell
  // lower.
  const Vec3 position{origin.x, origin.y - centreY / perCell, -10};
  // Written only on a change, since this runs on every late update.
  if (cam->orthographicSize != size) cam->orthographicSize = size;
  if (cam->Object().Position().x != position.x || cam->Object().Position().y != position.y) cam->Object().SetPosition(position);
}

// Fitting again each time follows a changed canvas size or a moved board without any notification.
void LevelBoard_RoboticFlow::LateUpdate() { FitCamera(); }

}  // namespace zv::ZuRoboticFlow
