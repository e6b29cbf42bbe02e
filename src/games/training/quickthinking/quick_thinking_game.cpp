/*
 * Builds the game's object tree: a shared answer-game shell, a card holding a grid of round
 * buttons, and the results screen. Each button is a face with overlay images, whose pointers go
 * into its ButtonManager, and its holder is appended to the manager's allButtons. Taps run from
 * the Button listener to Manager::ButtonTapped. The board has to be built before the last wiring
 * check, which looks up button 0 through that list.
 */
#include "games/training/quickthinking/quick_thinking_game.h"

#include <string>

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/quickthinking/quick_thinking_manager.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/wiring.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using QuickThinking::ButtonManager;

constexpr int kColumns = 3;
constexpr int kRows = 3;
// Leaves 28 between the rings of neighbours (300 - 272). Three rings span 2 * 300 + 272 = 872, so
// the 960 card keeps 44 on each side.
constexpr float kPitch = 300;        // between button centres
constexpr float kButtonSize = 230;
constexpr float kRingSize = 272;
constexpr Vec2 kBoardCentre{0, -110};
constexpr Vec2 kBoardSize{960, 960};
const Color kRingColor = Color::Hex(0xE08A00);  // deeper than the lit face
constexpr const char* kIconBolt = "\xEF\x83\xA7";  // f0e7

Image* Circle(GameObject* parent, const char* name, Color color, Vec2 size, ShapeKind kind = ShapeKind::Circle) {
  Image* image = CreateImage(parent, name, Visual::MakeShape(kind, color), {0.5f, 0.5f}, {}, size);
  // Overlays lie above the face, so they must not take the taps meant for it.
  image->raycastTarget = false;
  return image;
}

// One holder with its button: the face, the bolt shown while lit, the ring of time left, the
// red flash of a miss and the green burst of a hit.
void BuildButton(GameObject* board, int index, Vec2 at, QuickThinking::Manager& manager) {
  Scene& scene = board->GetScene();
  GameObject* holder = scene.CreateObject("Holder" + std::to_string(index), board);
  holder->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, {kRingSize, kRingSize});
  // The face has to stay the holder's first child, since Manager::ButtonAt reads the ButtonManager
  // from child 0.
  Image* face = CreateImage(holder, "Button", Visual::MakeShape(ShapeKind::Circle, Color::White()), {0.5f, 0.5f}, {},
                            {kButtonSize, kButtonSize});
  GameObject* b = &face->Object();
  Button* button = b->AddComponent<Button>();
  // ButtonTapped plays the right or wrong sound itself, so a click sound would double it.
  button->playClickSound = false;
  button->pressedScale = 0.93f;
  auto* view = b->AddComponent<ButtonManager>();
  view->face = face;

  Text* icon = CreateText(b, "Icon", kIconBolt, 110, Color::White());
  icon->raycastTarget = false;
  icon->Object().Rect()->Stretch();
  Image* ring = Circle(b, "LitRing", kRingColor, {kRingSize - 24, kRingSize - 24}, ShapeKind::Ring);
  ring->visual.ringThickness = 14;
  ring->fillMethod = FillMethod::Radial360;
  ring->fillOrigin = 2;  // from the top
  ring->fillClockwise = false;
  ring->Object().SetActive(false);
  view->litRing = ring;
  // Invisible through alpha 0 while its object stays active, unlike the two rings, which start
  // inactive.
  Image* miss = Circle(b, "Miss", theme::kBad.WithAlpha(0), {kButtonSize, kButtonSize});
  view->missFlash = miss;
  Image* hit = Circle(b, "Hit", theme::kGood, {kRingSize, kRingSize}, ShapeKind::Ring);
  hit->visual.ringThickness = 16;
  hit->Object().SetActive(false);
  view->hitRing = hit;

  // The listener holds Refs and tests both, so a tap does nothing once the manager or the button
  // is gone.
  button->AddListener([m = Ref<QuickThinking::Manager>(&manager), v = Ref<ButtonManager>(view)] {
    if (m && v) m->ButtonTapped(*v);
  });
  // Holders are added in index order, so a drawn index n means the object "Holder" + n.
  manager.allButtons.push_back(holder);
}

void BuildBoard(GameObject* panel, QuickThinking::Manager& manager) {
  Text* prompt = CreateLabel(panel, "Prompt", "Tap the lit button!", theme::kHeadingSize, theme::kInk, {0.5f, 0.5f},
                             {0, 520}, {960, 80});
  prompt->bold = true;
  prompt->wrap = false;
  prompt->bestFit = true;
  prompt->minFontSize = theme::kMinTextSize;
  Image* card = theme::CreateCard(panel, "Board", {0.5f, 0.5f}, kBoardCentre, kBoardSize, 56);
  card->raycastTarget = false;
  GameObject* board = &card->Object();
  board->Rect()->SetKeepsDirection(true);
  for (int i = 0; i < kColumns * kRows; ++i) {
    // The 1s stand for the middle column and row of a 3 × 3 grid and must change with kColumns or
    // kRows. Index 0 lands at (-300, 300), top left; index 5 is column 2, row 1, at (300, 0).
    const Vec2 at{(i % kColumns - 1) * kPitch, (1 - i / kColumns) * kPitch};
    BuildButton(board, i, at, manager);
  }
  AddPopIn(board, 0.94f, 0.3f);
}

}  // namespace

GameObject* BuildQuickThinkingGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "QuickThinking",
                                             .gameName = static_cast<int>(CurrentGame::QuickThinking),
                                             .category = theme::kMemory,
                                             .controllerName = "QuickThinkingManager",
                                             .tagline = "Catch every light before it goes out!",
                                             .statLabel = "Right taps"});
  auto* manager = game.controller->AddComponent<QuickThinking::Manager>();
  // Needs the manager already attached: the listeners refer to it and the holders go into its
  // list.
  BuildBoard(game.panel, *manager);
  manager->GameplayPanel = game.panel;
  // The points that rise from the score draw above the board.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  // Passes only if the list is filled and the first holder's first child carries a ButtonManager.
  Require(manager->ButtonAt(0), game.spec.key, "allButtons");
  return game.root;
}

}  // namespace zv
