// The Vuva zav Everara play screen (GamePlayScreen): the top bar (pause, level number, reset
// control), the dark board card with the grid container and its lines under the nodes, and the
// explanatory text of level 1.
#include "games/circles/circles_look.h"
#include "games/circles/circles_screens.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::circles {

namespace {

// Canvas pixels measured from the panel's edges. In a panel 1920 high the board is 1920 - 230 -
// 300 = 1390 high; the 150-high text card at 110 ends at 260 at most, below the board.
constexpr float kBarTop = 56;
constexpr float kBoardWidth = 1020;
constexpr float kBoardTop = 230;     // the board takes the height between the bar and the text
constexpr float kBoardBottom = 300;
constexpr float kDetailBottom = 110;

void BuildTopBar(GameObject* panel, CirclesParts& parts) {
  Button* pause = theme::CreateIconButton(panel, "btnPause", theme::kIconPause, {0, 1}, {48, -kBarTop}, 120,
                                          theme::kSurface, look::kAccentDeep);
  // Weak references let a press after either component is gone do nothing. An open pause screen
  // stops a second Paused call, and the switches are refreshed before the screen appears.
  pause->AddListener([ui = Ref<UI_Manager_JoinCircles>(parts.ui), manager = Ref<PauseScreenManager>(parts.pause)] {
    if (!ui || !manager || !ui->pauseScreen || ui->pauseScreen->ActiveSelf()) return;
    ui->Paused();
    manager->RefreshSwitches();
    ui->pauseScreen->SetActive(true);
  });
  Text* number = CreateText(panel, "LevelNumberText", "", theme::kHeadingSize, theme::kInk, {0.5f, 1},
                            {0, -(kBarTop + 10)}, {520, 100});
  number->bold = true;
  parts.ui->levelNumberText = number;

  ButtonStyle style;
  style.background = theme::kSurface;
  style.textColor = Color{0, 0, 0, 1};
  style.fontSize = theme::kSmallSize;
  style.cornerRadius = 60;
  Button* reset = CreateButton(panel, "resetButton", "", {1, 1}, {-48, -kBarTop}, {230, 120}, style);
  // With the pivot in its top-right corner the button hangs inward from its anchor, from 56 to 176
  // below the top, so it ends above the board at 230.
  reset->Object().Rect()->SetPivot({1, 1});
  if (GameObject* label = reset->Object().FindChild("Text")) {
    Text* text = label->GetComponent<Text>();
    text->SetText("Reset");
    label->AddComponent<ChangeText>();
    parts.input->resetText = text;
  }
  AddWeakListener(reset, *parts.input, &Input_Handler::ResetGameState);
  parts.input->resetButton = reset;
  parts.ui->restartButton = &reset->Object();
}

void BuildBoard(GameObject* panel, CirclesParts& parts) {
  Image* board = CreateImage(panel, "Board", Visual::MakeShape(ShapeKind::RoundedRect, look::kBoardFace, 56));
  board->Object().Rect()->SetAnchors({0.5f, 0}, {0.5f, 1});
  board->Object().Rect()->SetOffsets({-kBoardWidth * 0.5f, kBoardBottom}, {kBoardWidth * 0.5f, -kBoardTop});
  // Input_Handler drops a gesture that starts over UI, so a board that caught raycasts would block
  // play.
  board->raycastTarget = false;
  board->shadow.enabled = true;
  board->Object().Rect()->SetKeepsDirection(true);  // the grid reads the same in every language
  GameObject* b = &board->Object();
  parts.level = b->AddComponent<LevelHandler_JoinCircles>();
  parts.input = b->AddComponent<Input_Handler>();
  parts.lines = b->AddComponent<LineRendererManager>();
  // The hubs are shared pointers, so every copy leads to the same slots. They must be set before
  // Subscribe runs, or a component joins slots of its own that no other one raises.
  parts.level->hubs = parts.input->hubs = parts.lines->hubs = parts.hubs;
  GameObject* grid = panel->GetScene().CreateObject("Grid", &board->Object());
  AddRect(grid, {0.5f, 0.5f}, {}, {0, 0});
  // As a child of the grid, the lines use the same coordinates as the node positions passed by
  // LineDrawn and scale with levelScale. The nodes are added to the grid later, which keeps the
  // lines under them.
  GameObject* lines = panel->GetScene().CreateObject("Lines", grid);
  AddRect(lines, {0.5f, 0.5f}, {}, {0, 0});
  parts.lines->linesParent = lines;
  parts.level->gridContainer = grid;
}

void BuildDetailText(GameObject* panel, CirclesParts& parts) {
  Image* card = theme::CreateCard(panel, "levelDetailText", {0.5f, 0}, {0, kDetailBottom}, {1000, 150}, 40);
  card->raycastTarget = false;
  Text* text = CreateLabel(&card->Object(), "Text", "Draw one line through every blue circle.", theme::kBodySize,
                           theme::kInk);
  text->Object().Rect()->Stretch(24);
  text->bestFit = true;
  text->minFontSize = theme::kMinTextSize;
  parts.ui->levelDetailText = &card->Object();
  // Hidden until a level is built; LevelHandler_JoinCircles then raises
  // activationOfLevelDetailText with true for id 1 only.
  card->Object().SetActive(false);
}

}  // namespace

void BuildCirclesPlayScreen(GameObject* canvas, CirclesParts& parts) {
  Image* panel = CreatePanel(canvas, "GamePlayScreen", theme::kBackground);
  panel->raycastTarget = false;  // the board takes the finger; the controls and panels over it do not
  GameObject* p = &panel->Object();
  // The board comes first because it creates parts.input, which BuildTopBar dereferences for the
  // reset button.
  BuildBoard(p, parts);
  BuildTopBar(p, parts);
  BuildDetailText(p, parts);
  parts.ui->gameplayScreen = p;
  p->SetActive(false);
}

}  // namespace zv::circles
