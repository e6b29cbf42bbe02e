// The Ver Ev Iradaz level menu (MainMenuPanel): the shared puzzle menu with the sub-app's pencil
// mark, a preview of the selected picture under the level grid, play and replay; and its level
// tile template.
#include "games/common/level_menu/puzzle_menu_panel.h"
#include "games/onegosketch/select_level_onego_sketch.h"
#include "games/onegosketch/sketch_look.h"
#include "games/onegosketch/sketch_preview.h"
#include "games/onegosketch/sketch_screens.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace sketch_look;

constexpr float kGridTop = 250;
constexpr float kTile = 150, kTileGap = 28;
constexpr int kRows = 4, kColumns = 5;
constexpr float kGridCardHeight = 150 + kRows * (kTile + kTileGap);
constexpr float kPreviewTop = kGridTop + kGridCardHeight + 70;
constexpr float kPreviewSide = 460;

LevelTileLook SketchTileLook() {
  LevelTileLook look;
  look.accent = Accent();
  look.completedFace = kAccentPale;
  look.size = kTile;
  look.cornerRadius = 38;
  return look;
}

PuzzleMenuLook SketchMenuLook() {
  PuzzleMenuLook look;
  look.title = "Ver Ev Iradaz";
  look.accent = Accent();
  look.accentDeep = kAccentDeep;
  look.accentPale = kAccentPale;
  look.bandHeight = 330;
  look.cardTop = kGridTop;
  look.cardSize = {1000, kGridCardHeight};
  look.pages.rows = kRows;
  look.pages.columns = kColumns;
  look.pages.cell = kTile;
  look.pages.gap = kTileGap;
  look.pages.dotOn = Accent();
  return look;
}

void BuildPreview(GameObject* panel, GameManger_OnedrawLine& menus) {
  Image* card = theme::CreateCard(panel, "PreviewCard", {0.5f, 1}, {0, -kPreviewTop}, {kPreviewSide, kPreviewSide}, 48);
  card->raycastTarget = false;
  auto* preview = card->Object().AddComponent<SketchPreview>();
  preview->menus = &menus;
  preview->unit = (kPreviewSide - 40) / (onegosketch::kBoardSize + 1);
}

}  // namespace

GameObject* BuildSketchLevelButton(GameObject* parent) {
  return BuildSelectableLevelTile<SelectLevel_OnegoSketch>(parent, SketchTileLook());
}

void BuildSketchLevelMenu(GameObject* canvas, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader) {
  GameObject* panel = BuildPuzzleMenuPanel(canvas, menus, SketchMenuLook(), BuildSketchLevelButton);
  loader.LevelSelectionScreen = panel;
  // A pencil under the how-to-play button, the sub-app's mark.
  Image* mark = CreateImage(panel, "Mark", Visual::MakeEmoji("\xE2\x9C\x8F\xEF\xB8\x8F"), {1, 1}, {-100, -168}, {84, 84});
  mark->raycastTarget = false;
  BuildPreview(panel, menus);
  BuildPlayAndReplayButtons(panel, menus, Accent(), kAccentDeep);
}

}  // namespace zv
