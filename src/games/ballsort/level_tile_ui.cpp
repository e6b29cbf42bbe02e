#include "games/ballsort/level_tile_ui.h"

#include "app/shown.h"
#include "games/ballsort/ball_sort_look.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace zv::zuballsort {

namespace {

constexpr float kTileSize = 200;
constexpr float kTileRadius = 44;

// A full-size face of the tile (hidden until a mark shows it).
GameObject* Face(GameObject* tile, const char* name, Color color) {
  Image* face = CreateImage(tile, name, Visual::MakeShape(ShapeKind::RoundedRect, color, kTileRadius));
  face->Object().Rect()->Stretch();
  face->raycastTarget = false;
  face->Object().SetActive(false);
  return &face->Object();
}

}  // namespace

void LevelTileUI::SetViewModel(const ViewModel& model) {
  _mViewModel = model;
  if (_txt) _txt->SetText(std::to_string(model.Level.no));
  SetShown(_completeMark, model.Completed);
  SetShown(_lockMark, model.Locked);
  SetShown(UnLockedUnSelectedMark, !model.Locked);
  SetShown(UnLockedSelectedMark, false);
  SetShown(selectedMark, false);
  SetNumberColor(model.Completed ? look::kNumberCompleted : look::kNumberOpen);
}

void LevelTileUI::OnClick() { Clicked.Invoke(*this); }

void LevelTileUI::SetNumberColor(Color color) {
  if (_txt) _txt->color = color;
}

GameObject* BuildLevelTile(GameObject* parent) {
  Image* base = CreateImage(parent, "LevelTile", Visual::MakeShape(ShapeKind::RoundedRect, look::kTileLocked, kTileRadius),
                            {0.5f, 0.5f}, {0, 0}, {kTileSize, kTileSize});
  base->raycastTarget = true;
  GameObject* tile = &base->Object();
  Button* button = tile->AddComponent<Button>();
  button->playClickSound = false;
  auto* ui = tile->AddComponent<LevelTileUI>();

  // Faces, bottom to top: open (white card), current (accent), selected completed (green).
  GameObject* open = Face(tile, "UnLockedUnSelectedMark", look::kTileFace);
  open->GetComponent<Image>()->shadow.enabled = true;
  ui->UnLockedUnSelectedMark = open;
  ui->UnLockedSelectedMark = Face(tile, "UnLockedSelectedMark", look::Accent());
  ui->UnLockedSelectedMark->GetComponent<Image>()->shadow.enabled = true;
  // A completed tile that is selected (or current) turns green, so its white number reads.
  ui->selectedMark = Face(tile, "selectedMark", look::kSelectedCompletedFace);
  ui->selectedMark->GetComponent<Image>()->shadow.enabled = true;

  Text* number = CreateText(tile, "_txt", "0", 76, look::kNumberOpen);
  number->bold = true;
  number->Object().Rect()->Stretch();
  ui->_txt = number;

  // The lock and the check sit on the tile's corner, overhanging it less than the page's margin
  // (so the page's clip never cuts them) and clear of the number.
  ui->_lockMark = look::CreateLockBadge(tile, "_lockMark");
  if (RectTransform* lock = ui->_lockMark->Rect()) {
    lock->SetAnchoredPosition({-6, -6});
    lock->SetSizeDelta({50, 50});
  }

  Image* check = CreateImage(tile, "_completeMark", Visual::MakeShape(ShapeKind::Circle, look::kCompletedBadge), {1, 1},
                             {-6, -6}, {54, 54});
  check->raycastTarget = false;
  CreateText(&check->Object(), "Icon", theme::kIconCheck, 30, Color::White())->Object().Rect()->Stretch();
  check->Object().SetActive(false);
  ui->_completeMark = &check->Object();

  AddWeakListener(button, *ui, &LevelTileUI::OnClick);
  return tile;
}

}  // namespace zv::zuballsort
