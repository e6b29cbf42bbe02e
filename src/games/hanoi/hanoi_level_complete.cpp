// BuildHanoiLevelCompleteContent: the Tower of Hanoi level-complete panel's content.
#include "app/theme.h"
#include "app/theme_panels.h"

#include "games/common/solved_level.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "games/hanoi/hanoi_hud.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace theme;

// The number's text starts empty and is reached later through LevelNumberComplete. Best fit may
// shrink it, but not below size 40.
void BuildTitle(GameObject* panel, Gameplay_TowerOfHanoi& board) {
  Image* trophy = CreateImage(panel, "Trophy", Visual::MakeEmoji("\xF0\x9F\x8F\x86"), {0.5f, 1}, {0, -50}, {130, 130});
  trophy->raycastTarget = false;
  CreateLabel(panel, "LevelCompleteCaption", "Level", kSmallSize, kInkSoft, {0.5f, 1}, {0, -186}, {600, 46});
  Text* title = CreateText(panel, "LevelNumberComplete", "", kTitleSize, kInk, {0.5f, 1}, {0, -228}, {980, 100});
  title->bold = true;
  title->bestFit = true;
  title->minFontSize = 40;
  board.LevelNumberComplete = title;
}

// The holder spans 350 to 990 below the panel's top, 30 short of the bests card at 1020. A taller
// block needs the sections below moved as well.
void BuildInfo(GameObject* panel, Gameplay_TowerOfHanoi& board) {
  GameObject* holder = panel->GetScene().CreateObject("InfoHolder", panel);
  AddRect(holder, {0.5f, 1}, {0, -350}, {980, 640});
  BuildHanoiInfoBlock(holder, board, true);
}

// The captions are centred at a quarter and three quarters of the 980 wide card. Each is 440 wide,
// so the left one ends at 465 and stays clear of the divider at 490.
void BuildBests(GameObject* panel, Gameplay_TowerOfHanoi& board) {
  Image* card = CreateCard(panel, "BestsCard", {0.5f, 1}, {0, -1020}, {980, 170}, 40);
  GameObject* c = &card->Object();
  board.BestMovesText = hanoi::CreateCaptionedValue(c, "Best moves", "BestMovesText", {0.25f, 1}, {0, -22}, 440, 60, kInkSoft, kInk);
  board.BestTimeText = hanoi::CreateCaptionedValue(c, "Best time", "BestTimeText", {0.75f, 1}, {0, -22}, 440, 60, kInkSoft, kInk);
  CreateImage(c, "Divider", Visual::MakeShape(ShapeKind::Rect, kLine), {0.5f, 0.5f}, {0, 0}, {3, 110});
}

// Three toggles, 300 wide and 330 apart, leave gaps of 30 and reach 480 to each side of the
// centre.
void BuildFeelings(GameObject* panel, Gameplay_TowerOfHanoi& board) {
  CreateLabel(panel, "FeelCaption", "How did it feel?", kBodySize, kInkSoft, {0.5f, 1}, {0, -1250}, {980, 60});
  struct Feel { const char* name; const char* label; float x; };
  static constexpr Feel kFeels[] = {{"Easy", "Easy", -330}, {"JustRight", "Just right", 0}, {"Hard", "Hard", 330}};
  for (const Feel& feel : kFeels) {
    ButtonStyle style;
    style.background = kSurface;
    style.textColor = kInk;
    style.fontSize = kSmallSize;
    style.cornerRadius = 50;
    Button* toggle = CreateButton(panel, feel.name, "", {0.5f, 1}, {feel.x, -1330}, {300, 100}, style);
    // The first child is the check mark, shown while the feeling is chosen.
    Image* check = CreateImage(&toggle->Object(), "Check", Visual::MakeShape(ShapeKind::Circle, CategoryColor(kNewGames)),
                               {0, 0.5f}, {22, 0}, {56, 56});
    check->raycastTarget = false;
    CreateText(&check->Object(), "Icon", kIconCheck, 30, Color::White());
    // The button may already hold its own "Text" child, so creation order alone would not make the
    // check its first child.
    check->Object().SetAsFirstSibling();
    check->Object().SetActive(false);
    // The button's own text gives way to the label added next, which sits 16 to the right to leave
    // room for the check.
    if (GameObject* label = toggle->Object().FindChild("Text")) label->SetActive(false);
    CreateLabel(&toggle->Object(), "Label", feel.label, kSmallSize, kInk, {0.5f, 0.5f}, {16, 0}, {210, 90});
    // Both objects are captured as Ref and tested at each press, so a press does nothing once
    // either is gone.
    toggle->AddListener([ref = Ref<Gameplay_TowerOfHanoi>(&board), button = Ref<GameObject>(&toggle->Object())] {
      if (ref && button) ref->btnSelectFeel(*button);
    });
    // Appended in kFeels order, so a first build gives index 0 for Easy, 1 for Just right and 2
    // for Hard. Reordering the table reorders this list too.
    board.FeelButtonsActive.push_back(&toggle->Object());
  }
}

// Needs no board, because each button reaches the menus through CallMenus. The icon buttons' inner
// edges are 318 from the centre, 58 clear of the 520 wide pill.
void BuildButtons(GameObject* panel) {
  Button* next = CreatePillButton(panel, "StartLevel", "Next level", {0.5f, 0}, {0, 110}, {520, 140},
                                  PanelActionColor(PanelAction::Continue));
  hanoi::CallMenus(next, &GameManager_TowerOfHanoi::StartLevel);
  Button* home = CreateIconButton(panel, "btnHome", kIconHome, {0.5f, 0}, {-380, 120}, 124);
  hanoi::CallMenus(home, &GameManager_TowerOfHanoi::btnHome);
  Button* replay = CreateIconButton(panel, "RestartLevel", kIconRedo, {0.5f, 0}, {380, 120}, 124);
  hanoi::CallMenus(replay, &GameManager_TowerOfHanoi::RestartLevel);
  // The panel hides itself 0.25 s after a choice: one choice per showing.
  ActOncePerShow(*panel, {&next->Object(), &home->Object(), &replay->Object()});
}

}  // namespace

// Each section sits at a fixed offset from the panel's edge. The call order therefore sets only
// the sibling order, and a section that grows does not push the next one down.
void BuildHanoiLevelCompleteContent(GameObject* panel, Gameplay_TowerOfHanoi& board) {
  BuildTitle(panel, board);
  BuildInfo(panel, board);
  BuildBests(panel, board);
  BuildFeelings(panel, board);
  BuildButtons(panel);
}

}  // namespace zv
