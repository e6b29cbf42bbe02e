// The word search menu: title, a small letter grid as its art, the paged level list and the
// start button.
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"
#include "games/wordsearch/word_search_gameplay.h"
#include "games/wordsearch/word_search_menu.h"
#include "games/wordsearch/word_search_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "localization/localization_manager.h"
#include <cmath>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace wordsearch_look;

constexpr float kHeroCell = 66;
constexpr float kBodyHeight = 1790;
constexpr int kHeroSide = 5;
// Read row by row, five letters to a row: WORDS, FINDA, EGRID, XPLAY, HUNTS. The length has to
// stay kHeroSide squared, 25, because the letter loop indexes it without a check.
constexpr const char* kHeroLetters = "WORDSFINDAEGRIDXPLAYHUNTS";

LevelTileLook TileLook() {
  LevelTileLook look;
  look.accent = kAccent;
  look.completedFace = kAccentPale;
  look.size = 170;
  look.cornerRadius = 40;
  return look;
}

// Matches the function pointer type of the menu's levelButton, so it can capture nothing; the menu
// sets the number, id and lock state on what it returns.
GameObject* BuildLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, TileLook(), LevelMarkNames::FiveIcon());
  auto* select = tile->Object().AddComponent<WordSearchLevelButton>();
  select->names = LevelMarkNames::FiveIcon();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

// A 5 x 5 letter grid with the word "FIND" found in a band and "GRID" being dragged.
void BuildHeroArt(GameObject* screen) {
  // Five cells of 66 plus 40 for the margins give a card 370 wide and high.
  const float side = kHeroSide * kHeroCell + 40;
  Image* card = theme::CreateCard(screen, "Hero", {0.5f, 1}, {0, -220}, {side, side}, 40);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  // Keeps the letters in left-to-right order in languages that mirror the layout, so the bands
  // stay on their words.
  c->Rect()->SetKeepsDirection(true);
  AddPopIn(c, 0.85f, 0.4f);
  // Offset of a cell from the middle of the card, with y growing upwards: column 2, row 2 is (0,
  // 0), and column 0, row 1 is (-132, 66).
  auto centre = [](int col, int row) {
    return Vec2{(static_cast<float>(col) - 2) * kHeroCell, (2 - static_cast<float>(row)) * kHeroCell};
  };
  // Draws a rounded bar from one cell to another, placed at their midpoint and turned along the
  // line between them. The extra 0.8 of a cell carries it 26.4 past the centre of each end letter:
  // columns 0 to 3 are 198 apart, so the bar is 250.8 long.
  auto band = [&](const char* name, int c0, int r0, int c1, int r1, Color colour) {
    const Vec2 a = centre(c0, r0), b = centre(c1, r1);
    const float length = std::hypot(b.x - a.x, b.y - a.y) + kHeroCell * 0.8f;
    Image* image = CreateImage(c, name, Visual::MakeShape(ShapeKind::RoundedRect, colour, kHeroCell * 0.4f),
                               {0.5f, 0.5f}, (a + b) * 0.5f, {length, kHeroCell * 0.8f});
    image->raycastTarget = false;
    // The factor turns the radians of atan2 into degrees; a band within one row gets 0.
    image->Object().SetLocalRotation(std::atan2(b.y - a.y, b.x - a.x) * 57.29578f);
  };
  band("FoundBand", 0, 1, 3, 1, Color::Hex(0x36C773).WithAlpha(0.55f));
  band("DragBand", 0, 2, 3, 2, kAccent.WithAlpha(0.45f));
  // The letters are created after the bands, so they come later among the card's children and lie
  // over the colour. Index 7 gives column 2, row 1, the N of FIND.
  for (int i = 0; i < kHeroSide * kHeroSide; ++i) {
    Text* letter = CreateText(c, "Letter", std::string(1, kHeroLetters[i]), kHeroCell * 0.58f, theme::kInk,
                              {0.5f, 0.5f}, centre(i % kHeroSide, i / kHeroSide), {kHeroCell, kHeroCell});
    letter->bold = true;
  }
}

void BuildLevelCard(GameObject* screen, WordSearchMenu& menu) {
  // A page holds 4 x 4 = 16 levels. The cell size has to match the 170 of TileLook, or the tiles
  // no longer fit their cells.
  const LevelPagesLayout layout{.rows = 4, .columns = 4, .cell = 170, .gap = 30, .dotOn = kAccent,
                                .dotOff = Color::Hex(0xC9CFDC)};
  // 4 x (170 + 30) = 800, which makes the card 970 high; the other 170 is room for the heading and
  // counter above the pages and for what lies below them.
  const float gridHeight = layout.rows * (layout.cell + layout.gap);
  Image* card = theme::CreateCard(screen, "LevelsCard", {0.5f, 1}, {0, -620}, {1000, gridHeight + 170}, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  Text* heading = CreateLabel(c, "LevelsHeading", "Levels", theme::kHeadingSize, theme::kInk, {0, 1}, {48, -30},
                              {460, 80});
  heading->bold = true;
  heading->alignment = TextAlign::MiddleLeft;
  Image* pill = CreateImage(c, "LevelCounter", Visual::MakeShape(ShapeKind::RoundedRect, kAccentPale, 36), {1, 1},
                            {-40, -34}, {250, 72});
  pill->raycastTarget = false;
  // Starts empty; the menu writes the level count into it in its Start.
  Text* counter = CreateText(&pill->Object(), "levelNumberTextForMainScreen", "", theme::kSmallSize + 4, kAccentDeep);
  counter->Object().Rect()->Stretch();
  counter->bold = true;
  menu.levelNumberTextForMainScreen = counter;

  // The page count comes from the menu's level total, so the total has to be set before this
  // screen is built.
  LevelPages pages = BuildLevelPages(c, {0.5f, 1}, {0, -120}, {960, gridHeight}, menu.totalLevelsToInstantiate, layout);
  menu.gridPanel = pages.pages;
  menu.levelsContainer = pages.buttonsParent;
  menu.pager = pages.pager;
  // The menu calls this from its Start, once for each level, with the buttons' parent stored
  // above.
  menu.levelButton = BuildLevelButton;
}

}  // namespace

// Hands its objects to both components: the menu gets the label, pager and pages it updates, and
// the gameplay gets the same screen object as its menuScreen.
GameObject* BuildWordSearchMenuScreen(GameObject* root, WordSearchMenu& menu, WordSearchGameplay& play) {
  Image* backdrop = CreatePanel(root, "MainMenuScreen", theme::kBackground);
  // The backdrop takes the touches that miss a button, so they don't reach what lies behind the
  // screen.
  backdrop->raycastTarget = true;
  GameObject* screen = &backdrop->Object();
  menu.mainMenuScreen = screen;
  play.menuScreen = screen;

  // Everything but the back button sits in one column centred on the screen, so taller screens
  // keep it together; the header band reaches far above the column's top.
  GameObject* body = screen->GetScene().CreateObject("Body", screen);
  // Inside the 1790 high column the art ends 590 below the top, the level card runs from 620 to
  // 1590, and the start button takes 1630 to 1780. A change to one height has to be carried
  // through the others.
  AddRect(body, {0.5f, 0.5f}, {0, 5}, {1080, kBodyHeight});
  Image* band = CreateImage(body, "Header", Visual::MakeShape(ShapeKind::RoundedRect, kAccent, 90), {0.5f, 1},
                            {0, 950}, {1080, 1500});
  band->raycastTarget = false;
  Text* title = CreateLabel(body, "Title", "Duro Ruvizid", theme::kTitleSize, Color::White(), {0.5f, 1}, {0, 0},
                            {700, 110});
  title->bold = true;
  title->bestFit = true;
  title->minFontSize = 44;
  CreateLabel(body, "Tagline", "Find every word hidden in the grid", theme::kSmallSize, Color{1, 1, 1, 0.9f},
              {0.5f, 1}, {0, -110}, {900, 60});
  BuildHeroArt(body);
  BuildLevelCard(body, menu);

  Button* start = theme::CreatePillButton(body, "btnStartGame", "Start Game", {0.5f, 0}, {0, 10}, {660, 150},
                                          kAccent);
  AddWeakListener(start, menu, &WordSearchMenu::StartGame);
  AddPopIn(&start->Object(), 0.85f, 0.3f);
  // The menu switches this label between start and replay. If the button has no child of that
  // name, the reference stays empty and the menu skips the text.
  if (GameObject* label = start->Object().FindChild("Text")) menu.startGameBtnText = label->GetComponent<Text>();
  AddWeakListener(theme::CreateIconButton(screen, "btnBack", theme::kIconBack, {0, 1}, {48, -56}, 120,
                                          theme::kSurface, kAccentDeep),
                  play, &WordSearchGameplay::BackToMainScreen);
  return screen;
}

}  // namespace zv
