// The Ver Ev Iradaz level menu (MainMenuPanel) and its level tile template.
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"
#include "games/onegosketch/select_level_onego_sketch.h"
#include "games/onegosketch/sketch_look.h"
#include "games/onegosketch/sketch_preview.h"
#include "games/onegosketch/sketch_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace sketch_look;

constexpr float kBandHeight = 330;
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

void BuildBand(GameObject* panel, GameManger_OnedrawLine& menus) {
  Image* band = CreateImage(panel, "Header", Visual::MakeShape(ShapeKind::RoundedRect, Accent(), 90), {0.5f, 1},
                            {0, 90}, {1080, kBandHeight + 90});
  band->raycastTarget = false;
  // A pencil sketching across the band, the sub-app's mark.
  Image* mark = CreateImage(panel, "Mark", Visual::MakeEmoji("\xE2\x9C\x8F\xEF\xB8\x8F"), {1, 1}, {-100, -150},
                            {84, 84});
  mark->raycastTarget = false;
  AddWeakListener(theme::CreateIconButton(panel, "btnHome", theme::kIconHome, {0, 1}, {48, -56}, 120, theme::kSurface,
                                          kAccentDeep),
                  menus, &GameManger_OnedrawLine::btnHome);
  AddWeakListener(theme::CreateIconButton(panel, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 120,
                                          theme::kSurface, kAccentDeep),
                  menus, &GameManger_OnedrawLine::btnHowToPlay);
  Text* title = CreateLabel(panel, "Title", "Ver Ev Iradaz", theme::kTitleSize, Color::White(), {0.5f, 1}, {0, -62},
                            {640, 110});
  title->bold = true;
  title->bestFit = true;
  title->minFontSize = 44;
  CreateLabel(panel, "Subtitle", "Choose a level", theme::kBodySize, Color{1, 1, 1, 0.85f}, {0.5f, 1}, {0, -160},
              {640, 64});
}

void BuildGrid(GameObject* panel, GameManger_OnedrawLine& menus) {
  Image* card = theme::CreateCard(panel, "LevelsCard", {0.5f, 1}, {0, -kGridTop}, {1000, kGridCardHeight}, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  Text* heading = CreateLabel(c, "LevelsHeading", "Levels", theme::kHeadingSize, theme::kInk, {0, 1}, {48, -36},
                              {460, 80});
  heading->bold = true;
  heading->alignment = TextAlign::MiddleLeft;
  Image* pill = CreateImage(c, "LevelCounter", Visual::MakeShape(ShapeKind::RoundedRect, kAccentPale, 36), {1, 1},
                            {-40, -40}, {250, 72});
  pill->raycastTarget = false;
  Text* counter = CreateText(&pill->Object(), "levelNumber", "", theme::kSmallSize + 4, kAccentDeep);
  counter->Object().Rect()->Stretch();
  counter->bold = true;
  menus.levelNumber = counter;

  LevelPagesLayout layout;
  layout.rows = kRows;
  layout.columns = kColumns;
  layout.cell = kTile;
  layout.gap = kTileGap;
  layout.dotOn = Accent();
  AttachLevelPages(menus, BuildLevelPages(c, {0.5f, 1}, {0, -140}, {960, kRows * (kTile + kTileGap)},
                                          menus.LevelCount, layout));
}

void BuildPreview(GameObject* panel, GameManger_OnedrawLine& menus) {
  Image* card = theme::CreateCard(panel, "PreviewCard", {0.5f, 1}, {0, -kPreviewTop}, {kPreviewSide, kPreviewSide}, 48);
  card->raycastTarget = false;
  auto* preview = card->Object().AddComponent<SketchPreview>();
  preview->menus = &menus;
  preview->unit = (kPreviewSide - 40) / (onegosketch::kBoardSize + 1);
}

void BuildPlayButtons(GameObject* panel, GameManger_OnedrawLine& menus) {
  const Vec2 size{660, 150};
  Button* play = theme::CreatePillButton(panel, "PlayButton", "Play", {0.5f, 0}, {0, 70}, size, Accent());
  AddWeakListener(play, menus, &GameManger_OnedrawLine::StartLevel);
  Button* replay = theme::CreatePillButton(panel, "ReplayButton", "Replay", {0.5f, 0}, {0, 70}, size, kAccentDeep);
  AddWeakListener(replay, menus, &GameManger_OnedrawLine::RestartLevel);
  for (Button* b : {play, replay}) {
    AddPopIn(&b->Object(), 0.85f, 0.25f);
    b->Object().SetActive(false);
  }
  menus.PlayButton = &play->Object();
  menus.ReplayButton = &replay->Object();
}

}  // namespace

GameObject* BuildSketchLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, SketchTileLook());
  auto* select = tile->Object().AddComponent<SelectLevel_OnegoSketch>();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

void BuildSketchLevelMenu(GameObject* canvas, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader) {
  Image* panel = CreatePanel(canvas, "MainMenuPanel", theme::kBackground);
  panel->raycastTarget = true;  // the board below ignores the menu's taps
  GameObject* p = &panel->Object();
  menus.MainMenuPanel = p;
  loader.LevelSelectionScreen = p;
  menus.LevelSelectionButton = BuildSketchLevelButton;
  BuildBand(p, menus);
  BuildGrid(p, menus);
  BuildPreview(p, menus);
  BuildPlayButtons(p, menus);
}

}  // namespace zv
