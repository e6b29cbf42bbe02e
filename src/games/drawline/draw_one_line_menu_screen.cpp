// The Rada Raz Evez level menu (MainMenuPanel), its level tile template and the preview of the
// selected level.
#include "games/common/level_menu/puzzle_menu_panel.h"
#include "games/drawline/draw_one_line_level_set.h"
#include "games/drawline/draw_one_line_look.h"
#include "games/drawline/draw_one_line_screens.h"
#include "games/drawline/select_level_draw_one_line.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZudrawLine {

namespace {

constexpr float kHeaderHeight = 470;
constexpr float kCardTop = 250;
constexpr Vec2 kCardSize{1000, 920};
// The literal 920 repeats the height in kCardSize, so the two change together. The preview starts
// at 250 + 920 + 30 = 1200, leaving 30 under the level card.
constexpr float kPreviewTop = kCardTop + 920 + 30;
constexpr Vec2 kPreviewSize{1000, 400};
constexpr float kPreviewSide = 340;
constexpr Vec2 kPlaySize{660, 150};
constexpr float kPlayBottom = 70;

void BuildHeader(GameObject* panel, GameManager_DrawOneLine& menus) {
  // Raised by 90 and made 90 taller, which puts the rounded upper corners above the panel's top
  // edge while 470 stays visible. The level card starts at 250 and so overlaps the band.
  Image* band = CreateImage(panel, "Header", Visual::MakeShape(ShapeKind::RoundedRect, look::Accent(), 90), {0.5f, 1},
                            {0, 90}, {1080, kHeaderHeight + 90});
  band->raycastTarget = false;
  AddWeakListener(theme::CreateIconButton(panel, "HomeScreen", theme::kIconHome, {0, 1}, {48, -56}, 120,
                                          theme::kSurface, look::kAccentDeep),
                  menus, &GameManager_DrawOneLine::HomeScreen);
  AddWeakListener(theme::CreateIconButton(panel, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 120,
                                          theme::kSurface, look::kAccentDeep),
                  menus, &GameManager_DrawOneLine::btnHowToPlay);
  BuildPuzzleMenuTitle(panel, "Rada Raz Evez");
}

void BuildLevelCard(GameObject* panel, GameManager_DrawOneLine& menus) {
  Image* card = theme::CreateCard(panel, "LevelsCard", {0.5f, 1}, {0, -kCardTop}, kCardSize, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  menus.levelNumberText = BuildLevelsCardHeading(c, "levelNumberText", look::kAccentPale, look::kAccentDeep);

  const LevelPagesLayout layout = look::PagesLayout();
  // Counts one gap per row, one more than lies between the rows: 4 * 150 + 4 * 28 = 712. In width,
  // five tiles with four gaps need 862 of the 960 available.
  const float gridHeight = layout.rows * layout.cell + layout.rows * layout.gap;
  // The level count is read once, while building; BuildDrawOneLineGame fills allLevels before it
  // gets here.
  LevelPages pages =
      BuildLevelPages(c, {0.5f, 1}, {0, -140}, {kCardSize.x - 40, gridHeight}, menus.LevelCountN(), layout);
  AttachLevelPages(menus, pages);
}

void BuildPreview(GameObject* panel, GameManager_DrawOneLine& menus) {
  Image* card = theme::CreateCard(panel, "PreviewCard", {0.5f, 1}, {0, -kPreviewTop}, kPreviewSize, 48);
  card->raycastTarget = false;
  // A separate holder lets ShowLevelPreview clear out all its children without touching the card.
  // Its 340 pixels leave 30 above and below in the 400-high card.
  GameObject* holder = panel->GetScene().CreateObject("PreviewHolder", &card->Object());
  AddRect(holder, {0.5f, 0.5f}, {0, 0}, {kPreviewSide, kPreviewSide});
  menus.previewHolder = holder;
}

void BuildPlayButtons(GameObject* panel, GameManager_DrawOneLine& menus) {
  Button* play =
      theme::CreatePillButton(panel, "PlayButton", "Play", {0.5f, 0}, {0, kPlayBottom}, kPlaySize, look::Accent());
  Button* replay = theme::CreatePillButton(panel, "ReplayButton", "Replay", {0.5f, 0}, {0, kPlayBottom}, kPlaySize,
                                           look::kAccentDeep);
  // Both buttons occupy the same spot and do the same thing, differing in caption and colour. They
  // start hidden, and showing one means keeping the other hidden, or they would overlap.
  for (Button* b : {play, replay}) {
    AddWeakListener(b, menus, &GameManager_DrawOneLine::PlayFromMenu);
    AddPopIn(&b->Object(), 0.85f, 0.25f);
    b->Object().SetActive(false);
  }
  menus.PlayButton = &play->Object();
  menus.ReplayButton = &replay->Object();
}

}  // namespace

// Serves as the tile template stored in LevelSelectionButton, so it takes just a parent and
// returns the tile's object.
GameObject* BuildLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, look::TileLook());
  auto* select = tile->Object().AddComponent<SelectLevel_DrawOneLine>();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

void ShowLevelPreview(GameManager_DrawOneLine& menus, int level) {
  GameObject* holder = menus.previewHolder.Get();
  const std::vector<drawline::Level>& levels = ShippedLevels().levels;
  // Levels count from 1. With an empty level set any number fails this test. Returning here leaves
  // the figure shown before untouched.
  if (!holder || level < 1 || level > static_cast<int>(levels.size())) return;
  for (size_t i = 0; i < holder->ChildCount(); ++i) {
    GameObject* old = holder->Child(i);
    // Hiding takes the old figure off the screen even if its destruction comes later. The forward
    // walk by index counts on Destroy leaving the child list unchanged during the loop.
    old->SetActive(false);
    Destroy(old);
  }
  BuildFigurePreview(holder, levels[static_cast<std::size_t>(level - 1)], kPreviewSide);
}

// Unlike the HUD and the dialogs, this panel is not switched off after building, so the game opens
// on it. LevelSelectionButton is set before BuildLevelCard, where the pages are attached to menus.
void BuildLevelMenu(GameObject* root, GameManager_DrawOneLine& menus) {
  Image* panel = CreatePanel(root, "MainMenuPanel", theme::kBackground);
  panel->raycastTarget = true;  // the board below ignores the menu's taps
  GameObject* p = &panel->Object();
  menus.MainMenuPanel = p;
  menus.LevelSelectionButton = BuildLevelButton;
  BuildHeader(p, menus);
  BuildLevelCard(p, menus);
  BuildPreview(p, menus);
  BuildPlayButtons(p, menus);
}

}  // namespace zv::ZudrawLine
