/*
 * Assembles the play screen: the board, a top bar, a first-level hint, a bottom bar of four
 * actions and the panels above them. BuildPlayScreen creates the objects first and afterwards
 * copies their pointers into GamePlayPanel, Game::UIManager, LevelManager and ZozuravIvududa,
 * which share several of them. Creation order matters because later siblings draw over earlier
 * ones. The screen is inactive from the start and is returned that way, so its components are
 * enabled only once it is shown with everything connected.
 */
#include "games/ballsort/ball_sort_descriptor.h"
#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/ball_sort_screens.h"
#include "games/ballsort/ball_sort_ui_manager.h"
#include "games/ballsort/game_play_panel.h"
#include "games/ballsort/level_complete_panel.h"
#include "games/ballsort/level_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/wiring.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"

namespace zv::zuballsort {

namespace {

constexpr float kBarButton = 150;

// A stretched UI object that does not catch the pointer (taps reach the board through it).
GameObject* Layer(GameObject* parent, const char* name) {
  GameObject* layer = parent->GetScene().CreateObject(name, parent);
  layer->AddComponent<RectTransform>()->Stretch();
  return layer;
}

// The slot is kept beside the button because it also holds the caption: hiding a whole action
// means hiding the slot.
struct BarButton {
  Button* button;
  GameObject* slot;
};

// One round button of the bottom bar with its caption below, at column x.
BarButton CreateBarButton(GameObject* bar, const char* slotName, const char* name, const char* icon, const char* caption,
                          float x) {
  GameObject* slot = bar->GetScene().CreateObject(slotName, bar);
  // The 240 height holds the 150 button, the 56 caption and a 6 margin at either end, with 22 to
  // spare between them.
  AddRect(slot, {0.5f, 0.5f}, {x, 0}, {220, 240});
  Button* button = look::CreateRoundButton(slot, name, icon, {0.5f, 1}, {0, -6}, kBarButton);
  button->playClickSound = false;
  Text* label = CreateLabel(slot, "Caption", caption, theme::kSmallSize - 2, theme::kInkSoft, {0.5f, 0}, {0, 6}, {220, 56});
  label->bold = true;
  label->bestFit = true;  // translated captions may be longer than the English ones
  label->minFontSize = theme::kMinTextSize;
  return {button, slot};
}

// Returned still as BuildLoadingCover made it; the caller switches it off.
GameObject* BuildLoadingPanel(GameObject* screen) {
  GameObject* cover = BuildLoadingCover(screen);
  cover->SetName("_loadingPanel");
  return cover;
}

}  // namespace

GameObject* BuildPlayScreen(GameObject* root) {
  GameObject* screen = Layer(root, "GamePlayScene");
  // Has to come before the components are added. Game::UIManager::OnEnable hides and shows panels
  // that are assigned only at the end of this function, and it clears "IsFirstTime", so it must
  // not run during the build.
  screen->SetActive(false);
  auto* ui = screen->AddComponent<Game::UIManager>();
  auto* panel = screen->AddComponent<GamePlayPanel>();
  ZozuravIvududa* zi = Require(root->GetComponent<ZozuravIvududa>(), kZozuravIvududaGame.card.resource, "ZozuravIvududa");
  // Built before the bars and panels, so that they draw over it. The result may be null, hence the
  // check before its fields are filled.
  LevelManager* board = BuildBallSortBoard(screen);

  // Top bar: back to the hub, the level number, pause.
  Button* menu = look::CreateRoundButton(screen, "btnMenu", theme::kIconHome, {0, 1}, {40, -56}, 120, theme::kSurface,
                                         theme::kInk);
  menu->playClickSound = false;
  AddWeakListener(menu, *panel, &GamePlayPanel::OnClickMenu);
  Image* levelPill = theme::CreateCard(screen, "LevelPill", {0.5f, 1}, {0, -60}, {420, 112}, 56);
  levelPill->raycastTarget = false;
  Text* level = CreateText(&levelPill->Object(), "_lvlTxt", "", theme::kHeadingSize, theme::kInk);
  level->bold = true;
  level->Object().Rect()->Stretch();
  Button* pause = look::CreateRoundButton(screen, "btnPause", theme::kIconPause, {1, 1}, {-40, -56}, 120,
                                          theme::kSurface, theme::kInk);
  pause->playClickSound = false;
  AddWeakListener(pause, *panel, &GamePlayPanel::OnClickPauseOpen);

  // First-level hint under the top bar.
  Image* hint = theme::CreateCard(screen, "_lvlTutorial", {0.5f, 1}, {0, -220}, {940, 190}, 40);
  hint->raycastTarget = false;
  CreateText(&hint->Object(), "Icon", "\xEF\x82\xA6", 64, look::Accent(), {0, 0.5f}, {40, 0}, {100, 100});  // hand-o-up
  Text* hintText = CreateLabel(&hint->Object(), "Text",
                               "Tap a tube to lift its top ball, then tap another tube to drop it there.",
                               theme::kSmallSize, theme::kInk, {0, 0.5f}, {160, 0}, {740, 160});
  hintText->alignment = TextAlign::MiddleLeft;
  AddPopIn(&hint->Object(), 0.85f, 0.35f);

  // Bottom bar: undo, extra holder, restart, skip.
  Image* barCard = theme::CreateCard(screen, "BottomBar", {0.5f, 0}, {0, 60}, {980, 290}, 60);
  barCard->raycastTarget = true;  // taps on the bar never reach the board
  GameObject* bar = &barCard->Object();
  // The slots sit in a centred row, so the bar stays balanced when skip is hidden.
  auto* row = bar->AddComponent<HorizontalLayoutGroup>();
  row->childAlignment = TextAlign::MiddleCenter;
  // Four slots of 220 with gaps of 20 take 940 of the card's 980 and centre at -360, -120, 120 and
  // 360, the same x values passed in below. With skip hidden, three slots take 700 and centre at
  // -240, 0 and 240.
  row->spacing = 20;
  BarButton undo = CreateBarButton(bar, "UndoSlot", "_undoBtn", look::kIconUndo, "Undo", -360);
  BarButton add = CreateBarButton(bar, "HolderSlot", "_holderaddbtn", look::kIconPlus, "Add tube", -120);
  BarButton restart = CreateBarButton(bar, "RestartSlot", "btnRestart", look::kIconRestart, "Restart", 120);
  BarButton skip = CreateBarButton(bar, "SkipSlot", "skiplevel", look::kIconSkip, "Skip", 360);
  // The bar's four actions all go to GamePlayPanel; the board gets no listener here, just the
  // objects whose look it changes.
  AddWeakListener(undo.button, *panel, &GamePlayPanel::OnClickUndo);
  AddWeakListener(add.button, *panel, &GamePlayPanel::OnClickHolderAdd);
  AddWeakListener(restart.button, *panel, &GamePlayPanel::OnClickRestart);
  AddWeakListener(skip.button, *panel, &GamePlayPanel::OnClickSkip);

  // The undo counter badge (the board hides it) and the locked looks.
  Image* undoBadge = CreateImage(&undo.button->Object(), "UndoBadge", Visual::MakeShape(ShapeKind::Circle, theme::kGold),
                                 {1, 1}, {10, 10}, {60, 60});
  undoBadge->raycastTarget = false;
  Text* undoCount = CreateText(&undoBadge->Object(), "_undoTxt", "", 28, Color::White());
  undoCount->bold = true;
  undoCount->Object().Rect()->Stretch();
  GameObject* undoLock = look::CreateLockBadge(&undo.button->Object(), "_undoLock");
  // This lock is handed to both GamePlayPanel and the board, while the undo lock goes to the board
  // alone.
  GameObject* addLock = look::CreateLockBadge(&add.button->Object(), "_holderAddBtnLock");

  // The panels over the bars.
  GameObject* effects = Layer(screen, "WinEffects");  // the confetti falls behind the panel's card
  GameObject* complete = BuildLevelCompletePanel(screen);
  GameObject* tutorial = BuildTutorialPanel(screen, *ui);
  GameObject* pauseScreen = BuildPauseScreen(screen, *panel);
  GameObject* loading = BuildLoadingPanel(screen);
  loading->SetActive(false);

  panel->_undoBtn = undo.button;
  panel->_lvlTxt = level;
  panel->_lvlTutorial = &hint->Object();
  panel->_loadingPanel = loading;
  panel->skiplevel = skip.button;
  // Relies on CreateRoundButton naming its icon child "Icon"; the lookup is dereferenced without a
  // check.
  panel->skipIcon = skip.button->Object().FindChild("Icon")->GetComponent<Text>();
  panel->skipSimple = look::kIconSkip;
  // The slot rather than the button, so that the caption disappears too and the row closes up.
  panel->skipSlot = skip.slot;
  panel->holderAddBtn = add.button;
  panel->holderAddLock = addLock;
  panel->pauseScreen = pauseScreen;
  // Game::UIManager::Solved locks these when the level is solved. The bar stands for its four
  // buttons, so a button added to it needs no entry of its own.
  panel->playButtons = {bar, &pause->Object(), &menu->Object(), &levelPill->Object()};

  ui->_levelCompletePanel = complete;
  ui->_tutorialPanel = tutorial;
  // A builder function, not an object: Solved instantiates a new effect from it under effectParent
  // for each win.
  ui->_winEffect = BuildWinEffect;
  ui->effectParent = effects;
  // The same object that GamePlayPanel and the board hold. LateUpdate records whether it is open,
  // and OnBack uses that to tell a pause screen that was already showing from one opened by the
  // same key press.
  ui->pauseScreen = pauseScreen;
  // Lets Game::UIManager reach the Continue and Home buttons directly, without going through the
  // panel.
  if (auto* completePanel = complete->GetComponent<LevelCompletePanel>()) {
    ui->NextButton = completePanel->NextButton;
    ui->HomeButton = completePanel->HomeButton;
  }

  if (board) {
    board->_undoTxt = undoCount;
    board->_undoBtn = &undo.button->Object();
    board->_undoLock = undoLock;
    board->_holderaddbtn = add.button;
    board->_holderAddBtnLock = addLock;
    // Same list as playButtons plus the hint, so the board controls the hint together with the
    // bars.
    board->_gameplayBtns = {bar, &pause->Object(), &menu->Object(), &levelPill->Object(), &hint->Object()};
    board->pauseScreen = pauseScreen;
  }
  if (zi) zi->GamePlayScene = screen;
  return screen;
}

}  // namespace zv::zuballsort
