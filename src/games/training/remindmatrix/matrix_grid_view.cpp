/*
 * Builds a grid of tappable cells and plays the effects on it, keeping no state outside the scene
 * objects. BuildGridView gives each cell hidden overlays under fixed names, and the Show functions
 * later find them by cell index and name, so both sides must agree on the names and the row-by-row
 * numbering. Taps are passed on as an index; whether one is right is decided by the caller.
 */
#include "games/training/remindmatrix/matrix_grid_view.h"

#include <string>

#include "app/theme.h"
#include "hub/pop_in.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace zv::RemindMatrix {

namespace {

const Color kCellPlain = Color::Hex(0xE8ECF5);
const Color kFlash = Color::Hex(0xF5B700);

GameObject* Cell(GameObject& grid, int index) { return grid.FindChild("Cell" + std::to_string(index)); }

// Gives null when the cell or the part is missing, which lets the Show functions skip an index
// outside the grid.
GameObject* Part(GameObject& grid, int index, const char* part) {
  GameObject* cell = Cell(grid, index);
  return cell ? cell->FindChild(part) : nullptr;
}

Image* Overlay(GameObject* cell, const char* name, Color color, float side, float radius) {
  Image* image = CreateImage(cell, name, Visual::MakeShape(ShapeKind::RoundedRect, color, radius), {0.5f, 0.5f}, {},
                             {side, side});
  // The overlay covers the whole cell, so it must not take the taps meant for the button beneath.
  image->raycastTarget = false;
  image->Object().SetActive(false);
  return image;
}

}  // namespace

GameObject* BuildGridView(GameObject* parent, const GridTemplate& grid, Vec2 centre, float size,
                          std::function<void(int)> onTap) {
  const int columns = grid.columns, rows = grid.rows;
  // There is one more gap than there are cells each way. For size 1000 with 4 columns and 3 rows:
  // gap 25, side (1000 − 125) / 4 = 218.75, height 656.25 + 100 = 756.25.
  const float gap = size * 0.025f;
  const float side = (size - gap * static_cast<float>(columns + 1)) / static_cast<float>(columns);
  const float height = side * static_cast<float>(rows) + gap * static_cast<float>(rows + 1);
  Image* card = theme::CreateCard(parent, "Grid", {0.5f, 0.5f}, centre, {size, height}, 36);
  card->Object().Rect()->SetKeepsDirection(true);
  const float radius = side * 0.18f;
  const Color accent = theme::CategoryColor(theme::kMemory);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const int index = r * columns + c;
      // Positions are measured from the card's centre with row 0 at the top. In that 1000-wide
      // grid, column 0 is at −500 + 25 + 109.375 = −365.625 and column 3 at +365.625.
      const Vec2 at{-size / 2 + gap + side / 2 + static_cast<float>(c) * (side + gap),
                    height / 2 - gap - side / 2 - static_cast<float>(r) * (side + gap)};
      Button* cell = CreateButton(&card->Object(), "Cell" + std::to_string(index), "", {0.5f, 0.5f}, at, {side, side},
                                  {.background = kCellPlain, .cornerRadius = radius, .shadow = false});
      Overlay(&cell->Object(), "Flash", kFlash, side, radius);
      Image* found = Overlay(&cell->Object(), "Found", accent, side, radius);
      Text* star = CreateText(&found->Object(), "Check", theme::kIconCheck, side * 0.4f, Color::White(), {0.5f, 0.5f},
                              {}, {side, side});
      star->raycastTarget = false;
      // The card itself is transparent, so the plain cell stays visible behind the cross.
      Image* wrong = Overlay(&cell->Object(), "WrongCard", Color::Clear(), side, radius);
      Text* cross = CreateText(&wrong->Object(), "Cross", theme::kIconClose, side * 0.5f, theme::kBad, {0.5f, 0.5f}, {},
                               {side, side});
      cross->raycastTarget = false;
      // Each listener keeps its own copy of onTap and index, as both must outlive this call. onTap
      // must hold a function, since calling an empty std::function throws.
      cell->AddListener([onTap, index] { onTap(index); });
    }
  AddPopIn(&card->Object(), 0.85f, 0.25f);
  return &card->Object();
}

void ShowTargets(GameObject& grid, const std::vector<CellState>& cells, bool flashing) {
  for (size_t i = 0; i < cells.size(); ++i) {
    GameObject* flash = Part(grid, static_cast<int>(i), "Flash");
    if (!flash) continue;
    // With flashing false this hides the flash on each listed cell, so the same function starts
    // and ends the showing.
    const bool shown = flashing && cells[i] == CellState::Target;
    flash->SetActive(shown);
    if (!shown) continue;
    flash->SetLocalScale(0.6f);
    Tween::ScaleTo(flash, 1.0f, 0.25f).SetEase(Ease::OutBack);
    // Starting 1.2 s in, the flash fades over 0.4 s to 0.35 and not to nothing, so a target stays
    // faintly visible until it is hidden.
    if (auto* image = flash->GetComponent<Image>()) Tween::FadeTo(image, 0.35f, 0.4f).SetDelay(1.2f);
  }
}

void ShowFound(GameObject& grid, int index) {
  GameObject* found = Part(grid, index, "Found");
  // A cell already shown as found is left alone, so its pop doesn't replay; ShowWrong has no such
  // check and replays on each call.
  if (!found || found->ActiveSelf()) return;
  found->SetActive(true);
  found->SetLocalScale(0.5f);
  Tween::ScaleTo(found, 1.0f, 0.2f).SetEase(Ease::OutBack);
}

void ShowWrong(GameObject& grid, int index) {
  GameObject* wrong = Part(grid, index, "WrongCard");
  if (!wrong) return;
  wrong->SetActive(true);
  wrong->SetLocalScale(1.3f);
  Tween::ScaleTo(wrong, 1.0f, 0.2f).SetEase(Ease::OutBack);
}

Vec2 CellPosition(GameObject& grid, int index) {
  GameObject* cell = Cell(grid, index);
  const Vec2 base = grid.Rect()->AnchoredPosition();
  // Adds the two anchored positions to place the cell in the space of the grid's parent, leaving
  // out the grid's own scale. A missing cell gives the grid's position.
  return cell ? base + cell->Rect()->AnchoredPosition() : base;
}

}  // namespace zv::RemindMatrix
