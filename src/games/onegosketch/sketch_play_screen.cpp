// The Ver Ev Iradaz play screen (GameplayPanel): the level number and the pause and how-to-play
// buttons on top, the board holder in the middle (levels are built under it), and the undo,
// restart and hint buttons at the bottom. The top and bottom bars are the menu area: the finger
// entering them pauses the rubber band, and a stroke released over them is kept.
#include "games/onegosketch/sketch_look.h"
#include "games/onegosketch/sketch_screens.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/input/event_trigger.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace sketch_look;

// Heights are in the same canvas units as the 1080 width given to both bars.
constexpr float kTopBarHeight = 250;
constexpr float kBottomBarHeight = 290;
constexpr float kBarButton = 140;

// The bar's background: a menu area over which the rubber band pauses.
Image* BuildBar(GameObject* panel, const char* name, Vec2 anchor, float height, OneLineDrawing_LevelsManager& loader) {
  // The shape is fully transparent, so the bar is there for input: as a raycast target it receives
  // the enter and exit events below.
  Image* bar = CreateImage(panel, name, Visual::MakeShape(ShapeKind::Rect, Color::Clear()), anchor, {0, 0}, {1080, height});
  bar->raycastTarget = true;
  auto* trigger = bar->Object().AddComponent<EventTrigger>();
  // The callbacks hold a Ref and test it on each event, so an event that arrives after the loader
  // is gone does nothing.
  const Ref<OneLineDrawing_LevelsManager> ref(&loader);
  trigger->onPointerEnter = [ref](PointerEvent&) {
    if (ref) ref->ChangeLineRendererDrawingWhenHitBGMainMenu(false);
  };
  trigger->onPointerExit = [ref](PointerEvent&) {
    if (ref) ref->ChangeLineRendererDrawingWhenHitBGMainMenu(true);
  };
  // BuildTop and BuildBottom both come through here, so the loader ends up with the rectangles of
  // both bars.
  loader.MenuAreas.emplace_back(bar->Object().Rect());
  return bar;
}

void BuildTop(GameObject* panel, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader) {
  GameObject* bar = &BuildBar(panel, "TopBar", {0.5f, 1}, kTopBarHeight, loader)->Object();
  // With anchor and pivot both on the top edge, position zero hangs the whole 250-unit bar inside
  // the panel. A centred pivot would leave half of it, 125 units, above the edge.
  bar->Rect()->SetPivot({0.5f, 1});
  bar->Rect()->SetAnchoredPosition({0, 0});
  Button* pause = theme::CreateIconButton(bar, "btnPausePanel", theme::kIconPause, {0, 1}, {48, -56}, 124);
  AddWeakListener(pause, menus, &GameManger_OnedrawLine::btnPausePanel);
  Button* help = theme::CreateIconButton(bar, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 124);
  AddWeakListener(help, menus, &GameManger_OnedrawLine::btnHowToPlay);
  CreateLabel(bar, "LevelCaption", "Level", theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -50}, {560, 50});
  Text* level = CreateText(bar, "LevelNumberGP", "1", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -98}, {560, 96});
  level->bold = true;
  // The menus and the loader share this one label, so a number written by either replaces what the
  // other wrote.
  menus.LevelNumberGP = level;
  loader.LevelNumberDisplay = level;
  loader.MainMenuButtons.emplace_back(pause);
}

// x is measured from the bar's centre, so -300, 0 and 300 spread the three buttons evenly. The
// caption is a child of the button and moves with it.
Button* BuildBarButton(GameObject* bar, const char* name, const char* icon, const char* caption, float x, Color face) {
  Button* b = theme::CreateIconButton(bar, name, icon, {0.5f, 1}, {x, -40}, kBarButton, face, Color::White());
  CreateLabel(&b->Object(), std::string(name) + "Caption", caption, theme::kSmallSize, theme::kInkSoft, {0.5f, 0},
              {0, -62}, {300, 50});
  return b;
}

void BuildBottom(GameObject* panel, OneLineDrawing_LevelsManager& loader) {
  GameObject* bar = &BuildBar(panel, "BottomBar", {0.5f, 0}, kBottomBarHeight, loader)->Object();
  // The mirror of the top bar: anchor and pivot on the bottom edge make the bar grow upwards from
  // there.
  bar->Rect()->SetPivot({0.5f, 0});
  bar->Rect()->SetAnchoredPosition({0, 0});
  Button* undo = BuildBarButton(bar, "btnUndo", theme::kIconUndo, "Undo", -300, Accent());
  AddWeakListener(undo, loader, &OneLineDrawing_LevelsManager::UndoLastMove);
  Button* restart = BuildBarButton(bar, "btnRestart", theme::kIconRedo, "Restart", 0, kAccentDeep);
  AddWeakListener(restart, loader, &OneLineDrawing_LevelsManager::RestartLevel);
  Button* hint = BuildBarButton(bar, "btnHint", "", "Hint", 300, theme::kGold);
  Image* bulb = CreateImage(&hint->Object(), "Bulb", Visual::MakeEmoji("\xF0\x9F\x92\xA1"), {0.5f, 0.5f}, {0, 0}, {76, 76});
  // The bulb and the badge lie over the hint button. With raycastTarget off they leave the press
  // to the button instead of taking it themselves.
  bulb->raycastTarget = false;
  AddWeakListener(hint, loader, &OneLineDrawing_LevelsManager::ShowHints);
  // The steps left, on a badge at the hint button's corner.
  Image* badge = CreateImage(&hint->Object(), "HintsLeftBadge", Visual::MakeShape(ShapeKind::Circle, theme::kInk),
                             {1, 1}, {6, 6}, {64, 64});
  badge->raycastTarget = false;
  Text* left = CreateText(&badge->Object(), "HintsLeft", "4", 34, Color::White());
  left->Object().Rect()->Stretch();
  left->bold = true;
  // The 4 is only the text at build time; the loader gets the label so that it can write the real
  // count.
  loader.HintsLeftText = left;
  // BuildTop has already added the pause button, so the list runs pause, undo, restart, hint.
  for (Button* b : {undo, restart, hint}) loader.MainMenuButtons.emplace_back(b);
}

void BuildBoard(GameObject* panel, OneLineDrawing_LevelsManager& loader) {
  // The card is 40 units larger than the holder inside it, which leaves a margin of 20 on each
  // side.
  Image* board = theme::CreateCard(panel, "Board", {0.5f, 0.5f}, {0, 0}, {kBoardPixels + 40, kBoardPixels + 40}, 56);
  board->raycastTarget = true;  // a press between the points belongs to the board
  board->Object().Rect()->SetKeepsDirection(true);
  GameObject* holder = panel->GetScene().CreateObject("BoardHolder", &board->Object());
  holder->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {kBoardPixels, kBoardPixels});
  holder->Rect()->SetKeepsDirection(true);
  loader.BoardHolder = holder;
  // The shake sits on the card, the parent of both the holder and the wrong mark, so moving the
  // card carries both along.
  loader.BoardShake = board->Object().AddComponent<CameraShake>();

  // The mark is a sibling of the holder, not a child, so emptying the holder of a level leaves it
  // in place.
  Image* wrong = CreateImage(&board->Object(), "WrongImage", Visual::MakeShape(ShapeKind::Circle, theme::kBad),
                             {0.5f, 0.5f}, {0, 0}, {260, 260});
  wrong->raycastTarget = false;
  wrong->shadow.enabled = true;
  CreateText(&wrong->Object(), "Glyph", theme::kIconClose, 130, Color::White())->Object().Rect()->Stretch();
  loader.WrongImage = &wrong->Object();
  wrong->Object().SetActive(false);
}

}  // namespace

// The board is built before the bars, so the bars come later among the panel's children. Both
// controllers must outlive this call, because it fills their fields and connects the buttons to
// them.
void BuildSketchPlayScreen(GameObject* canvas, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader) {
  Image* panel = CreatePanel(canvas, "GameplayPanel", theme::kBackground);
  // The background takes no presses itself; the board and the two bars are the areas that do.
  panel->raycastTarget = false;
  GameObject* p = &panel->Object();
  BuildBoard(p, loader);
  BuildTop(p, menus, loader);
  BuildBottom(p, loader);
  menus.GameplayPanel = p;
  loader.PlayScreen = p;
  // Hidden only after everything is built and wired; the panel then waits for a holder of
  // GameplayPanel or PlayScreen to show it.
  p->SetActive(false);
}

}  // namespace zv
