/*
 * Assembles the level menu screen and stores on the given PuzzleMenuScreens the parts that its
 * code updates later. BuildPuzzleMenuPanel keeps the tile template, then builds the band and the
 * levels card. The card's pages are laid out for menus.LevelCount, so the count has to be set
 * before the call. The title and the card heading are builders of their own, open to a menu that
 * arranges its panel differently.
 */
#include "games/common/level_menu/puzzle_menu_panel.h"

#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

void BuildBand(GameObject* panel, PuzzleMenuScreens& menus, const PuzzleMenuLook& look) {
  // The band starts 90 above the panel's top and is 90 taller to match, which pushes the upper
  // rounded corners off the panel: with bandHeight 470 the shape is 560 high and 470 of it shows.
  Image* band = CreateImage(panel, "Header", Visual::MakeShape(ShapeKind::RoundedRect, look.accent, 90), {0.5f, 1},
                            {0, 90}, {1080, look.bandHeight + 90});
  band->raycastTarget = false;
  Image* glow = CreateImage(&band->Object(), "Glow", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.10f}),
                            {1, 1}, {140, 60}, {420, 420});
  glow->raycastTarget = false;
  AddWeakListener(theme::CreateIconButton(panel, "btnHome", theme::kIconHome, {0, 1}, {48, -56}, 120,
                                          theme::kSurface, look.accentDeep),
                  menus, &PuzzleMenuScreens::btnHome);
  // btnHowToPlay is virtual, so a game's override runs through this member pointer.
  AddWeakListener(theme::CreateIconButton(panel, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 120,
                                          theme::kSurface, look.accentDeep),
                  menus, &PuzzleMenuScreens::btnHowToPlay);
  BuildPuzzleMenuTitle(panel, look.title);
}

void BuildLevelsCard(GameObject* panel, PuzzleMenuScreens& menus, const PuzzleMenuLook& look) {
  Image* card = theme::CreateCard(panel, "LevelsCard", {0.5f, 1}, {0, -look.cardTop}, look.cardSize, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  menus.levelNumber = BuildLevelsCardHeading(c, "levelNumber", look.accentPale, look.accentDeep);

  const LevelPagesLayout& layout = look.pages;
  // A full gap is counted for each row, not just between rows: 4 rows of 200 with a gap of 20 give
  // 880, where the rows and the gaps between them need 860. The width leaves 40 of the card free,
  // so a 1000 wide card gets a 960 wide grid.
  const float gridHeight = layout.rows * layout.cell + layout.rows * layout.gap;
  AttachLevelPages(menus, BuildLevelPages(c, {0.5f, 1}, {0, -140}, {look.cardSize.x - 40, gridHeight},
                                          menus.LevelCount, layout));
}

}  // namespace

void BuildPuzzleMenuTitle(GameObject* panel, const char* title, float titleWidth) {
  Text* label = CreateLabel(panel, "Title", title, theme::kTitleSize, Color::White(), {0.5f, 1}, {0, -62},
                            {titleWidth, 110});
  label->bold = true;
  label->bestFit = true;
  // Best fit lets a long translated title shrink into its box, but not below this size.
  label->minFontSize = 44;
  const float subtitleTop = panel->GetScene().Accessibility().largerText ? 172 : 160;
  CreateLabel(panel, "Subtitle", "Choose a level", theme::kBodySize, Color{1, 1, 1, 0.85f}, {0.5f, 1},
              {0, -subtitleTop}, {titleWidth, 64});
}

Text* BuildLevelsCardHeading(GameObject* card, const char* counterName, Color accentPale, Color accentDeep) {
  Text* heading = CreateLabel(card, "LevelsHeading", "Levels", theme::kHeadingSize, theme::kInk, {0, 1}, {48, -36},
                              {460, 80});
  heading->bold = true;
  heading->alignment = TextAlign::MiddleLeft;
  Image* pill = CreateImage(card, "LevelCounter", Visual::MakeShape(ShapeKind::RoundedRect, accentPale, 36), {1, 1},
                            {-40, -40}, {250, 72});
  pill->raycastTarget = false;
  // Stays empty until ShowLevelNumber writes the count, which needs the returned text stored as
  // the menu's levelNumber.
  Text* counter = CreateText(&pill->Object(), counterName, "", theme::kSmallSize + 4, accentDeep);
  counter->Object().Rect()->Stretch();
  counter->bold = true;
  return counter;
}

GameObject* BuildPuzzleMenuPanel(GameObject* canvas, PuzzleMenuScreens& menus, const PuzzleMenuLook& look,
                                 Template levelTile) {
  Image* panel = CreatePanel(canvas, "MainMenuPanel", theme::kBackground);
  panel->raycastTarget = true;  // the board below ignores the menu's taps
  GameObject* p = &panel->Object();
  menus.MainMenuPanel = p;
  // No tiles exist when this function returns. SetUpLevels creates them from this template and
  // hands them to the pages attached below, so it has to run afterwards.
  menus.LevelSelectionButton = std::move(levelTile);
  BuildBand(p, menus, look);
  BuildLevelsCard(p, menus, look);
  return p;
}

}  // namespace zv
