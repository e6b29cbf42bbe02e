// The Squid level menu (MainMenuPanel) and its level tile template.
#include "app/theme.h"
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"
#include "games/squid/squid_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

const Color kAccent = Color::Hex(0x1D4C78);
const Color kAccentDeep = Color::Hex(0x143457);
const Color kAccentPale = Color::Hex(0xDCE9F7);

constexpr float kHeaderHeight = 470;
// Less than kHeaderHeight, so the card overlaps the lower 220 pixels of the header band.
constexpr float kCardTop = 250;
constexpr Vec2 kCardSize{1000, 900};
constexpr Vec2 kPlaySize{660, 150};
constexpr float kPlayBottom = 90;

LevelTileLook TileLook() {
  LevelTileLook look;
  look.accent = kAccent;
  look.completedFace = kAccentPale;
  // Equal to the layout's cell in PagesLayout; change the two together or the tiles no longer
  // match their grid cells.
  look.size = 150;
  look.cornerRadius = 38;
  return look;
}

LevelPagesLayout PagesLayout() {
  // Twenty tiles to a page. Five columns of 150 with four gaps of 28 take 862 pixels, which fits
  // the 960 that BuildLevelCard gives the grid.
  LevelPagesLayout layout;
  layout.rows = 4;
  layout.columns = 5;
  layout.cell = 150;
  layout.gap = 28;
  layout.dotOn = kAccent;
  return layout;
}

void BuildHeader(GameObject* panel, GameManager_Squid& menus) {
  // The band starts 90 pixels above the top edge and is 90 taller to make up for it. That pushes
  // the upper corners, rounded by 90, off the screen and leaves kHeaderHeight visible.
  Image* band = CreateImage(panel, "Header", Visual::MakeShape(ShapeKind::RoundedRect, kAccent, 90), {0.5f, 1},
                            {0, 90}, {1080, kHeaderHeight + 90});
  // The band and the glow are decoration, so they stay out of the hit test and leave taps to the
  // buttons.
  band->raycastTarget = false;
  Image* glow = CreateImage(&band->Object(), "Glow", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.10f}),
                            {1, 1}, {140, 60}, {420, 420});
  glow->raycastTarget = false;
  AddWeakListener(theme::CreateIconButton(panel, "btnHome", theme::kIconHome, {0, 1}, {48, -56}, 120,
                                          theme::kSurface, kAccentDeep),
                  menus, &GameManager_Squid::btnHome);
  AddWeakListener(theme::CreateIconButton(panel, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 120,
                                          theme::kSurface, kAccentDeep),
                  menus, &GameManager_Squid::btnHowToPlay);
  Text* title = CreateLabel(panel, "Title", "Squid", theme::kTitleSize, Color::White(), {0.5f, 1}, {0, -62}, {700, 110});
  title->bold = true;
  CreateLabel(panel, "Subtitle", "Choose a level", theme::kBodySize, Color{1, 1, 1, 0.85f}, {0.5f, 1}, {0, -160},
              {700, 64});
}

void BuildLevelCard(GameObject* panel, GameManager_Squid& menus) {
  Image* card = theme::CreateCard(panel, "LevelsCard", {0.5f, 1}, {0, -kCardTop}, kCardSize, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  Text* heading = CreateLabel(c, "LevelsHeading", "Levels", theme::kHeadingSize, theme::kInk, {0, 1}, {48, -36},
                              {460, 80});
  heading->bold = true;
  heading->alignment = TextAlign::MiddleLeft;
  Image* pill = CreateImage(c, "LevelCounter", Visual::MakeShape(ShapeKind::RoundedRect, kAccentPale, 36), {1, 1},
                            {-40, -40}, {250, 72});
  pill->raycastTarget = false;
  // Created empty: the text changes with the levels, so it is reached through menus.levelNumber
  // and not fixed here like the labels.
  Text* counter = CreateText(&pill->Object(), "levelNumber", "", theme::kSmallSize + 4, kAccentDeep);
  counter->Object().Rect()->Stretch();
  counter->bold = true;
  menus.levelNumber = counter;

  const LevelPagesLayout layout = PagesLayout();
  // Counts one gap per row, one more than lies between the rows: 4 * 150 + 4 * 28 = 712. Starting
  // 140 below the card's top, the grid ends at 852 of the card's 900 pixels.
  const float gridHeight = layout.rows * layout.cell + layout.rows * layout.gap;
  LevelPages pages = BuildLevelPages(c, {0.5f, 1}, {0, -140}, {kCardSize.x - 40, gridHeight}, menus.LevelCount, layout);
  // The pages must exist before they can be attached to menus, and the level count they were built
  // for comes from menus.LevelCount.
  AttachLevelPages(menus, pages);
  menus.levelSelection = c;

  // Shown instead of a grid when the channel file was refused.
  Text* error = CreateText(c, "LoadError", "", theme::kBodySize, theme::kBad, {0.5f, 0.5f}, {0, 0}, {860, 300});
  // Hidden and empty until there is a message; it sits at the card's centre, over the area the
  // grid would fill.
  error->Object().SetActive(false);
  menus.LoadErrorText = error;
}

// A reminder of the rule between the level grid and the play button.
void BuildHintCard(GameObject* panel) {
  // The top follows from the level card: 250 + 900 + 40 = 1190 pixels down, so moving or resizing
  // that card carries this one along.
  Image* card = theme::CreateCard(panel, "HintCard", {0.5f, 1}, {0, -(kCardTop + kCardSize.y + 40)}, {1000, 200}, 44);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  Image* icon = CreateImage(c, "Needle", Visual::MakeEmoji("\xF0\x9F\xAA\xA1"), {0, 0.5f}, {60, 0}, {110, 110});
  icon->raycastTarget = false;
  Text* hint = CreateLabel(c, "Hint", "Drag the needle to the flag without touching the walls.", theme::kBodySize,
                           theme::kInk, {0, 0.5f}, {200, 0}, {760, 160});
  hint->alignment = TextAlign::MiddleLeft;
  // Lets a longer wording shrink to fit the 760 by 160 box, but not below a size of 30.
  hint->bestFit = true;
  hint->minFontSize = 30;
}

// Play and Replay share one position, size and handler and differ in caption and colour. Both
// start hidden, and since they cover each other only one should be shown at a time, through
// menus.PlayButton and menus.ReplayButton.
void BuildPlayButtons(GameObject* panel, GameManager_Squid& menus) {
  Button* play = theme::CreatePillButton(panel, "PlayButton", "Play", {0.5f, 0}, {0, kPlayBottom}, kPlaySize, kAccent);
  AddWeakListener(play, menus, &GameManager_Squid::StartLevel);
  Button* replay = theme::CreatePillButton(panel, "ReplayButton", "Replay", {0.5f, 0}, {0, kPlayBottom}, kPlaySize,
                                           kAccentDeep);
  AddWeakListener(replay, menus, &GameManager_Squid::StartLevel);
  for (Button* b : {play, replay}) {
    AddPopIn(&b->Object(), 0.85f, 0.25f);
    b->Object().SetActive(false);
  }
  menus.PlayButton = &play->Object();
  menus.ReplayButton = &replay->Object();
}

}  // namespace

// The select component has to be on the tile before WireLevelButton can connect the two.
GameObject* BuildSquidLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, TileLook(), LevelMarkNames::FiveIcon());
  auto* select = tile->Object().AddComponent<LevelSelectButton>();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

void BuildSquidLevelMenu(GameObject* canvas, GameManager_Squid& menus) {
  Image* panel = CreatePanel(canvas, "MainMenuPanel", theme::kBackground);
  panel->raycastTarget = true;  // the board below ignores the menu's taps
  GameObject* p = &panel->Object();
  menus.MainMenuPanel = p;
  // Stores the function itself, not a tile. It is set before BuildLevelCard runs, because that
  // passes menus on to AttachLevelPages.
  menus.LevelSelectionButton = BuildSquidLevelButton;
  BuildHeader(p, menus);
  BuildLevelCard(p, menus);
  BuildHintCard(p);
  BuildPlayButtons(p, menus);
}

}  // namespace zv
