/*
 * Draws a small picture of the selected level with its size and pair count beside it.
 * BuildLevelPreview creates the holder objects and texts once, then installs a callback in the
 * manager's policy; each selection reaches Show through that callback. Show throws the old
 * miniature away and builds a new one from the level's cells, so nothing is carried over between
 * levels. The callback captures the manager by reference, so the manager must outlive it.
 */
#include "games/flow/robotic_flow_preview.h"

#include <algorithm>

#include "games/common/colour_marks.h"
#include "games/flow/robotic_flow_look.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZuRoboticFlow {

namespace {

// The box the miniature has to fit, whatever the level's shape.
constexpr Vec2 kGridArea{400, 260};

// `x` is the offset from the card's top centre; caption and value share it so that they line up.
Text* CaptionedNumber(GameObject* parent, const char* caption, const char* name, float x) {
  CreateLabel(parent, std::string(name) + "Caption", caption, theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {x, -70},
              {280, 50});
  Text* value = CreateText(parent, name, "", theme::kHeadingSize + 6, theme::kInk, {0.5f, 1}, {x, -130}, {280, 90});
  value->bold = true;
  return value;
}

}  // namespace

void LevelPreview_RoboticFlow::Show(const Level& level) {
  GameObject* holder = grid.Get();
  if (!holder) return;
  // Detaching lowers the child count at once, so the loop ends even if Destroy removes the object
  // later.
  while (holder->ChildCount() > 0) {
    GameObject* old = holder->Child(holder->ChildCount() - 1);
    old->SetParent(nullptr, false);
    Destroy(old);
  }
  // The tighter direction decides, which keeps cells square: an 8 by 5 level gives min(50, 52) =
  // 50.
  const float cell = std::min(kGridArea.x / level.width, kGridArea.y / level.height);
  for (int i = 0; i < static_cast<int>(level.cells.size()); ++i) {
    const LevelCell& c = level.cells[static_cast<std::size_t>(i)];
    // Centres the grid on the holder with row 0 on top. In a 5 by 5 level with cells of 52, cell 0
    // lies at (-104, 104) and cell 24 at (104, -104).
    const Vec2 pos{(i % level.width - (level.width - 1) * 0.5f) * cell, ((level.height - 1) * 0.5f - i / level.width) * cell};
    const Color face = c.kind == CellKind::Obstacle ? look::kObstacle : look::kFreeCell;
    Image* square = CreateImage(holder, "Mini", Visual::MakeShape(ShapeKind::RoundedRect, face, cell * 0.18f),
                                {0.5f, 0.5f}, pos, {cell * 0.88f, cell * 0.88f});
    square->raycastTarget = false;
    // Plain cells and obstacles need only the square; a dot gets a circle over it.
    if (c.kind != CellKind::Dot) continue;
    const bool colourBlind = ColourBlindMode(GetScene());
    Image* dot = CreateImage(holder, "MiniDot", Visual::MakeShape(ShapeKind::Circle, look::DotColour(c.colour, colourBlind)),
                             {0.5f, 0.5f}, pos, {cell * 0.66f, cell * 0.66f});
    dot->raycastTarget = false;
    if (colourBlind) AddColourMarkImage(&dot->Object(), c.colour, ColourMarkInk(c.colour), {0.5f, 0.5f}, {}, cell * 0.34f);
  }
  if (Text* size = SizeText.Get()) size->SetText(std::to_string(level.width) + " \xC3\x97 " + std::to_string(level.height));
  if (Text* pairs = PairsCountText.Get()) pairs->SetText(std::to_string(level.ColourCount()));
}

void BuildLevelPreview(GameObject* card, GameManager_RoboticFlow& manager) {
  auto* preview = card->AddComponent<LevelPreview_RoboticFlow>();
  // The area takes the card's leading side; the miniature in it keeps the board's own layout.
  GameObject* area = card->GetScene().CreateObject("PreviewArea", card);
  AddRect(area, {0, 0.5f}, {40, 0}, kGridArea);
  GameObject* grid = card->GetScene().CreateObject("PreviewGrid", area);
  AddRect(grid, {0.5f, 0.5f}, {0, 0}, kGridArea)->SetKeepsDirection(true);
  preview->grid = grid;
  preview->SizeText = CaptionedNumber(card, "Board", "SizeText", 170);
  preview->PairsCountText = CaptionedNumber(card, "Pairs", "PairsCountText", 390);
  manager.policy.onLevelSelected = [&manager, ref = Ref<LevelPreview_RoboticFlow>(preview)](int level) {
    // Level numbers start at 1 and the list at 0, so level 3 shows allLevels[2]. A number outside
    // the list leaves the preview as it was.
    if (ref && level >= 1 && level <= static_cast<int>(manager.allLevels.size()))
      ref->Show(manager.allLevels[static_cast<std::size_t>(level - 1)]);
  };
}

}  // namespace zv::ZuRoboticFlow
