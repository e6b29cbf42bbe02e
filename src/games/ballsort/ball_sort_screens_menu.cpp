/*
 * Builds the ball sort main menu as a tree of UI objects: title art, level counter, Play and
 * Levels buttons, and a modal level list above them. BuildMainMenuScreen is the entry point. It
 * creates the screen, calls the local builders, then hands the finished objects to UIManager,
 * GameManager and ZozuravIvududa through their fields. Clicks go to handlers on LevelsPanel,
 * GameModePanel and ZozuravIvududa, so what is built here is layout and wiring. The level list
 * starts hidden until its sheet is switched on.
 */
#include <vector>

#include "games/ballsort/ball_sort_descriptor.h"
#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/ball_sort_screens.h"
#include "games/ballsort/ball_sort_ui_manager.h"
#include "games/ballsort/board_looks.h"
#include "games/ballsort/level_tile_ui.h"
#include "games/ballsort/levels_panel.h"
#include "games/ballsort/sound_button.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/wiring.h"
#include "platform/render/rect_mask.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"

namespace zv::zuballsort {

namespace {

constexpr float kTile = 200;
constexpr float kTileGap = 22;
// A row of n tiles has n - 1 gaps, hence the two terms; four columns, for example, would give 4 *
// 200 + 3 * 22 = 866. The viewport, the scrolling strip and the snap distance are all derived from
// this width.
constexpr float kPageWidth = LevelsPanel::kColumns * kTile + (LevelsPanel::kColumns - 1) * kTileGap;
constexpr float kPageHeight = LevelsPanel::kRows * kTile + (LevelsPanel::kRows - 1) * kTileGap;
constexpr int kMaxPageDots = 24;

Image* Decor(GameObject* parent, const char* name, const Visual& visual, Vec2 anchor, Vec2 pos, Vec2 size) {
  Image* image = CreateImage(parent, name, visual, anchor, pos, size);
  image->raycastTarget = false;
  return image;
}

// Three glass tubes with a few coloured balls: the menu's title art.
void BuildHeroArt(GameObject* card) {
  // Colour indices for each tube from the bottom up: {1, 0, 2} puts colour 1 at the bottom and
  // colour 2 on top.
  const std::vector<std::vector<int>> tubes = {{0, 1, 0}, {1, 0, 2}, {2, 1}};
  // The lifted ball reads entry 2 directly, without the modulo used for the balls in the tubes, so
  // the palette must hold at least three colours.
  const std::vector<Color>& colors = BallColors();
  const float ball = 92;
  for (size_t t = 0; t < tubes.size(); ++t) {
    // Centres the row on the card: t = 0, 1, 2 gives x = -190, 0, 190.
    const float x = (static_cast<float>(t) - 1) * 190;
    // Tall enough for four balls (4 * 92 + 48 = 416), although the art puts at most three in a
    // tube.
    const Vec2 tubeSize{120, 4 * ball + 48};
    Image* rim = Decor(card, "Tube", Visual::MakeShape(ShapeKind::RoundedRect, Color::Hex(0xB7C2D8), 60), {0.5f, 0},
                       {x, 46}, tubeSize);
    // The glass is 12 smaller than the rim in both directions, so 6 units of the rim show all
    // round as an outline.
    Image* tube = Decor(&rim->Object(), "Glass", Visual::MakeShape(ShapeKind::RoundedRect, Color::Hex(0xEEF4F8), 54),
                        {0.5f, 0.5f}, {0, 0}, tubeSize - Vec2{12, 12});
    Decor(card, "Base", Visual::MakeShape(ShapeKind::RoundedRect, Color::Hex(0x7D8AA8), 10), {0.5f, 0}, {x, 30},
          {150, 22});
    for (size_t b = 0; b < tubes[t].size(); ++b) {
      const Color c = colors[static_cast<size_t>(tubes[t][b]) % colors.size()];
      Image* disc = Decor(&tube->Object(), "Ball", Visual::MakeShape(ShapeKind::Circle, c), {0.5f, 0},
                          {0, 18 + ball * static_cast<float>(b) + 4}, {ball - 8, ball - 8});
      // With the pivot on the bottom edge, the y offset is where the ball rests: 22, 114 and 206
      // for b = 0, 1, 2. Balls are 84 across on a 92 pitch, which leaves 8 between them.
      disc->Object().Rect()->SetPivot({0.5f, 0});
      Decor(&disc->Object(), "Shine", Visual::MakeShape(ShapeKind::Circle, Color(1, 1, 1, 0.45f)), {0.3f, 0.7f}, {0, 0},
            {26, 18});
    }
  }
  // The lifted ball above the middle tube.
  Image* lifted = Decor(card, "Lifted", Visual::MakeShape(ShapeKind::Circle, colors[2]), {0.5f, 0}, {0, 4 * ball + 140},
                        {ball - 8, ball - 8});
  Decor(&lifted->Object(), "Shine", Visual::MakeShape(ShapeKind::Circle, Color(1, 1, 1, 0.45f)), {0.3f, 0.7f}, {0, 0},
        {26, 18});
}

// Passed to LevelsPanel as pageTemplate, so it must keep working from nothing but the parent it is
// given.
GameObject* BuildPage(GameObject* parent) {
  GameObject* page = parent->GetScene().CreateObject("Page", parent);
  AddRect(page, {0, 0.5f}, {0, 0}, {kPageWidth, kPageHeight});
  auto* grid = page->AddComponent<GridLayoutGroup>();
  grid->cellSize = {kTile, kTile};
  grid->spacing = {kTileGap, kTileGap};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Must stay the same constant that kPageWidth is computed from, or the tiles no longer fill the
  // page exactly.
  grid->constraintCount = LevelsPanel::kColumns;
  grid->childAlignment = TextAlign::MiddleCenter;
  return page;
}

// The level list: a modal card with the paged grid, page dots and the play / replay buttons.
LevelsPanel* BuildLevelsPanel(GameObject* screen) {
  GameObject* holder = screen->GetScene().CreateObject("LevelsPanel", screen);
  holder->AddComponent<RectTransform>()->Stretch();
  // The component sits on the holder rather than on the modal, so hiding the sheet does not
  // deactivate the panel itself.
  auto* panel = holder->AddComponent<LevelsPanel>();
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(holder, "LevelsSheet", {1000, 1700}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.9f, 0.3f);

  Text* title = CreateLabel(c, "Title", "Levels", theme::kHeadingSize, theme::kInk, {0.5f, 1}, {0, -50}, {700, 80});
  title->bold = true;
  AddWeakListener(theme::CreateIconButton(c, "btnCloseLevels", theme::kIconClose, {1, 1}, {-36, -36}, 100,
                                          theme::kBackground, theme::kInkSoft),
                  *panel, &LevelsPanel::Hide);

  Image* viewport = CreateImage(c, "Pages", Visual::MakeShape(ShapeKind::Rect, Color::Clear()), {0.5f, 1}, {0, -170},
                                {kPageWidth + 40, kPageHeight + 40});
  viewport->raycastTarget = true;  // catches the drags between tiles
  GameObject* v = &viewport->Object();
  v->AddComponent<RectMask2D>();
  GameObject* content = v->GetScene().CreateObject("Content", v);
  RectTransform* contentRect = content->AddComponent<RectTransform>();
  // Pinned to the viewport's left edge at full height with a left pivot, so a wider strip grows to
  // the right and the first page stays put.
  contentRect->SetAnchors({0, 0}, {0, 1});
  contentRect->SetPivot({0, 0.5f});
  contentRect->SetOffsets({0, 0}, {kPageWidth + 40, 0});
  auto* pager = v->AddComponent<PagedSnapScroller>();
  pager->content = content;
  // One snap step has to equal the viewport width, kPageWidth + 40; change the two together, or
  // pages come to rest off centre.
  pager->pageSize = kPageWidth + 40;
  pager->horizontal = true;

  // An inactive parent: whatever is placed under it stays invisible until it is moved to an active
  // one.
  GameObject* staging = v->GetScene().CreateObject("TileStore", c);
  AddRect(staging, {0.5f, 0.5f}, {0, 0}, {kTile, kTile});
  staging->SetActive(false);

  GameObject* dots = c->GetScene().CreateObject("PageDots", c);
  AddRect(dots, {0.5f, 1}, {0, -kPageHeight - 250}, {800, 40});
  // All the dots are created up front at the same point, the centre of the row; no spacing is set
  // here.
  for (int i = 0; i < kMaxPageDots; ++i)
    Decor(dots, "Dot", Visual::MakeShape(ShapeKind::Circle, theme::kInkSoft), {0.5f, 0.5f}, {0, 0}, {18, 18});

  const Color accent = look::Accent();
  Button* start = theme::CreatePillButton(c, "startButton", "Play", {0.5f, 0}, {0, 60}, {600, 150}, accent);
  // Takes the same place and size as Play and calls the same handler, so only one of the two may
  // be active at a time. Play is the one shown at first.
  Button* replay = theme::CreatePillButton(c, "replayButton", "Replay", {0.5f, 0}, {0, 60}, {600, 150},
                                           look::kSelectedCompletedFace);
  AddWeakListener(start, *panel, &LevelsPanel::OnClickPlayGame);
  AddWeakListener(replay, *panel, &LevelsPanel::OnClickPlayGame);
  replay->Object().SetActive(false);

  panel->tileTemplate = BuildLevelTile;
  panel->pageTemplate = BuildPage;
  // Not the scrolling strip: the panel's _content is the hidden tile store, while the strip is
  // reached through pager->content.
  panel->_content = staging;
  panel->pager = pager;
  panel->pageDots = dots;
  panel->startButton = &start->Object();
  panel->replayButton = &replay->Object();
  panel->sheet = root;
  root->SetActive(false);
  return panel;
}

}  // namespace

GameObject* BuildMainMenuScreen(GameObject* root, GameManager& manager) {
  Image* backdrop = look::CreateBackdrop(root, "MianScene");
  GameObject* screen = &backdrop->Object();
  auto* ui = screen->AddComponent<MainMenu::UIManager>();
  auto* modes = screen->AddComponent<MainMenu::GameModePanel>();
  // The root is expected to carry this component. The uses below are guarded, so without it the
  // menu is still built, but the exit button gets no listener.
  ZozuravIvududa* zi = Require(root->GetComponent<ZozuravIvududa>(), kZozuravIvududaGame.card.resource, "ZozuravIvududa");

  Button* exit = look::CreateRoundButton(screen, "btnExit", theme::kIconBack, {0, 1}, {40, -56}, 120, theme::kSurface,
                                         theme::kInk);
  if (zi) AddWeakListener(exit, *zi, &ZozuravIvududa::Exit);
  CreateSoundButton(screen, {1, 1}, {-40, -56}, 120);

  Image* hero = theme::CreateCard(screen, "Hero", {0.5f, 1}, {0, -230}, {760, 640}, 60);
  hero->raycastTarget = false;
  BuildHeroArt(&hero->Object());
  AddPopIn(&hero->Object(), 0.8f, 0.45f);

  Text* title = CreateLabel(screen, "Title", "Ball Sort", theme::kTitleSize + 24, theme::kInk, {0.5f, 1}, {0, -910},
                            {980, 130});
  title->bold = true;
  CreateLabel(screen, "Tagline", "Sort the balls so every tube holds one colour", theme::kBodySize, theme::kInkSoft,
              {0.5f, 1}, {0, -1040}, {940, 110});

  Image* counterPill = CreateImage(screen, "LevelCounter",
                                   Visual::MakeShape(ShapeKind::RoundedRect, look::Accent().WithAlpha(0.14f), 45),
                                   {0.5f, 1}, {0, -1170}, {380, 90});
  counterPill->raycastTarget = false;
  CreateText(&counterPill->Object(), "Icon", theme::kIconTrophy, 40, theme::kGold, {0.5f, 0.5f}, {-115, 0}, {60, 60});
  Text* counter = CreateText(&counterPill->Object(), "levelNumberText", "", theme::kBodySize, look::AccentDark(),
                             {0.5f, 0.5f}, {30, 0}, {250, 80});
  counter->bold = true;
  // The label is created empty, so the pill shows just the trophy until text is written through
  // this pointer.
  manager.levelNumberText = counter;

  LevelsPanel* levels = BuildLevelsPanel(screen);  // built before the buttons' listeners need it
  Button* play = theme::CreatePillButton(screen, "startbutton", "Play", {0.5f, 0}, {0, 440}, {660, 180}, look::Accent());
  AddPopIn(&play->Object(), 0.85f, 0.4f);
  // Play goes straight to the level list's own play handler, the one its start and replay buttons
  // use; Levels goes through GameModePanel instead.
  AddWeakListener(play, *levels, &LevelsPanel::OnClickPlayGame);
  Button* list = theme::CreatePillButton(screen, "btnLevels", "Levels", {0.5f, 0}, {0, 260}, {660, 140}, theme::kSurface);
  // Finds the label by its child name "Text", so it depends on how CreatePillButton names that
  // child.
  if (Text* label = list->Object().FindChild("Text")->GetComponent<Text>()) label->color = look::AccentDark();
  AddWeakListener(list, *modes, &MainMenu::GameModePanel::OnClickLevels);
  // Later siblings draw on top. The list was created before these two buttons, so it has to be
  // moved to the end to cover them.
  levels->Object().SetAsLastSibling();

  // UIManager::OnBack closes this list first if it is open and otherwise exits the game; OnEnable
  // refreshes it on every showing after the first.
  ui->_levelsPanel = levels;
  ui->_gameModePanel = modes;
  if (zi) {
    zi->MianScene = screen;
    zi->startbutton = play;
  }
  return screen;
}

}  // namespace zv::zuballsort
