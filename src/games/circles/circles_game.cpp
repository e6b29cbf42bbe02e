#include "games/circles/circles_game.h"

#include "app/game_host.h"
#include "games/circles/circles_descriptor.h"
#include "games/circles/circles_screens.h"
#include "games/circles/level_manager.h"
#include "games/circles/stored_values_manager.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"
#include "platform/ui/canvas.h"

namespace zv {

namespace circles {

namespace {

constexpr int kCanvasOrder = 5;  // over the hub's canvas, under its how-to-play and overlay canvases

const char* Game() { return kJoinTheCirclesGame.card.resource; }

// The root's start: the level menu shows, and the back key closes the top panel, pauses play or
// leaves for the hub.
class JoinCirclesRoot : public Component {
 public:
  CirclesParts parts;

 protected:
  void Start() override {
    if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { BackKey(); });
    parts.hubs.ui->showMainScreen.Raise();
  }

 private:
  static bool Shown(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }

  void BackKey() {
    UI_Manager_JoinCircles* ui = parts.ui;
    if (!ui) return;
    if (Shown(ui->messagePanel)) return ui->HideMessage();
    if (Shown(ui->howToPlayScreen)) return ui->howToPlayScreen->SetActive(false);
    if (Shown(ui->pauseScreen)) return parts.pause->Resume();
    if (Shown(ui->levelCompleteScreen)) return parts.pause->Home();
    if (Shown(ui->gameplayScreen)) {
      ui->Paused();
      parts.pause->RefreshSwitches();
      return ui->pauseScreen->SetActive(true);
    }
    parts.menu->GoToMainMenu();
  }
};

void RequireWiring(const CirclesParts& parts) {
  const UI_Manager_JoinCircles& ui = *parts.ui;
  Require(ui.mainScreen, Game(), "mainScreen");
  Require(ui.gameplayScreen, Game(), "gameplayScreen");
  Require(ui.levelCompleteScreen, Game(), "levelCompleteScreen");
  Require(ui.levelComplete_DoneIcone, Game(), "levelComplete_DoneIcone");
  Require(ui.restartButton, Game(), "restartButton");
  Require(ui.levelDetailText, Game(), "levelDetailText");
  Require(ui.pauseScreen, Game(), "pauseScreen");
  Require(ui.howToPlayScreen, Game(), "howToPlayScreen");
  Require(ui.levelNumberText, Game(), "levelNumberText");
  Require(ui.startButtonText, Game(), "startButtonText");
  Require(ui.messagePanel, Game(), "messagePanel");
  Require(parts.level->gridContainer, Game(), "gridContainer");
  Require(parts.lines->linesParent, Game(), "linesParent");
  Require(parts.input->resetButton, Game(), "resetButton");
  Require(parts.menu->levelNumberTextForMainScreen, Game(), "levelNumberTextForMainScreen");
  Require(parts.menu->pagesParent, Game(), "pagesParent");
}

}  // namespace

}  // namespace circles

// The root lives outside every canvas (the hub hides its own camera for this game); everything
// is drawn on the sub-app's canvas. The stored values answer first: the level manager reads the
// stored level as it wakes.
GameObject* BuildJoinTheCirclesGame(GameObject* parent) {
  using namespace circles;
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject(kJoinTheCirclesGame.card.resource);
  root->SetActive(false);  // nothing wakes before every component holds the shared hubs
  auto* rootPart = root->AddComponent<JoinCirclesRoot>();
  CirclesParts& parts = rootPart->parts;
  auto* stored = root->AddComponent<StoredValuesManager>();
  auto* levels = root->AddComponent<LevelManager_JoinCircles>();
  parts.gameplay = root->AddComponent<GameplayManager_JoinCircles>();
  parts.ui = root->AddComponent<UI_Manager_JoinCircles>();
  parts.pause = root->AddComponent<PauseScreenManager>();
  for (CirclesComponent* c : std::initializer_list<CirclesComponent*>{stored, levels, parts.gameplay, parts.ui, parts.pause})
    c->hubs = parts.hubs;

  GameObject* canvas = CreateCanvas(scene, "JoinTheCirclesCanvas", kCanvasOrder, root);
  BuildCirclesPlayScreen(canvas, parts);
  levels->levelGenerated = parts.level;
  BuildCirclesMenu(canvas, parts);
  BuildCirclesCompletePanel(canvas, parts);
  BuildCirclesPausePanel(canvas, parts);
  BuildCirclesHowToPlayPanel(canvas, parts);
  BuildCirclesMessagePanel(canvas, parts);
  RequireWiring(parts);
  root->SetActive(true);
  return root;
}

}  // namespace zv
