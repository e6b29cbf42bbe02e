/*
 * Builds the fixed scenery of the game and wires its controller. The wells, question and buttons
 * belong to the panel, while cards and answer marks are created later under the controller's
 * object. Both layers take their coordinates from PlaceAt, which is what makes cards land on their
 * wells. The button listeners lead to the manager, which judges the answer and moves the row.
 */
#include "games/training/shapejudgement/shape_judgement_game.h"

#include <string>

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/yes_no_screen.h"
#include "games/training/shapejudgement/row_card.h"
#include "games/training/shapejudgement/shape_judgement_manager.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using ShapeJudgement::kAskedPlace;
using ShapeJudgement::kCardSize;
using ShapeJudgement::kComparedPlace;
using ShapeJudgement::kRowPlaces;

constexpr float kRowY = 150;
// Centre to centre: cards 176 wide leave gaps of 28, and wells 196 wide leave gaps of 8. The five
// centres run from x = 408 for place 0 to -408 for place 4.
constexpr float kPlaceSpacing = 204;

// Six shapes, each its own form and colour, so they tell apart by either.
std::vector<Figure> CardShapes() {
  using namespace figure_colors;
  return {{FigureForm::Circle, kRed},   {FigureForm::Square, kBlue},   {FigureForm::Triangle, kGreen},
          {FigureForm::Star, kYellow},  {FigureForm::Hexagon, kPurple}, {FigureForm::Diamond, kOrange}};
}

// Place 0 (the entry) on the right, place 4 (the oldest) on the left: cards travel leftwards.
Vec2 PlaceAt(int place) { return {kPlaceSpacing * (2 - place), kRowY}; }

// Handed to the manager as a template, which it instantiates anew for each right answer;
// BuildWrongAnim serves wrong ones likewise.
GameObject* BuildRightAnim(GameObject* parent) { return BuildAnswerMark(parent, true); }

GameObject* BuildWrongAnim(GameObject* parent) { return BuildAnswerMark(parent, false); }

// The five places as soft wells, the two compared ones in the accent colour and joined by a
// bracket under the row, with the question above.
void BuildRowPlaces(GameObject* panel, Color accent) {
  GameObject* row = panel->GetScene().CreateObject("Row", panel);
  row->AddComponent<RectTransform>()->Stretch();
  // The wells must not mirror under right-to-left languages, since the cards above them do not:
  // the controller's object has the same setting.
  row->Rect()->SetKeepsDirection(true);
  CreateLabel(panel, "Question", "Same shape as two cards before?", theme::kBodySize, theme::kInkSoft, {0.5f, 0.5f},
              {0, kRowY + 220}, {960, 70})
      ->raycastTarget = false;
  const Vec2 well{kCardSize.x + 20, kCardSize.y + 20};
  for (int place = 0; place < kRowPlaces; ++place) {
    const bool compared = place == kAskedPlace || place == kComparedPlace;
    const Color color = compared ? accent.WithAlpha(0.22f) : theme::kLine.WithAlpha(0.7f);
    CreateImage(row, "Place" + std::to_string(place), Visual::MakeShape(ShapeKind::RoundedRect, color, 36),
                {0.5f, 0.5f}, PlaceAt(place), well)
        ->raycastTarget = false;
  }
  // Place 4 is at x = -408 and place 2 at x = 0, so the bar is 408 wide and centred on -204.
  const float left = PlaceAt(kComparedPlace).x, right = PlaceAt(kAskedPlace).x;
  // The wells are 232 high, so their lower edge is at 150 - 116 = 34, and the bar lies 34 below
  // it, at y = 0.
  const float y = kRowY - well.y / 2 - 34;
  const Visual bar = Visual::MakeShape(ShapeKind::RoundedRect, accent, 5);
  CreateImage(row, "Bracket", bar, {0.5f, 0.5f}, {(left + right) / 2, y}, {right - left, 10})->raycastTarget = false;
  // The uprights are 38 high and centred 14 above the bar, so they run from its lower edge at -5
  // up to 33, just under the wells.
  for (float x : {left, right})
    CreateImage(row, "BracketEnd", bar, {0.5f, 0.5f}, {x, y + 14}, {10, 38})->raycastTarget = false;
  Text* equals = CreateText(row, "BracketMark", "=?", theme::kBodySize, accent, {0.5f, 0.5f},
                            {(left + right) / 2, y - 44}, {160, 70});
  equals->bold = true;
  equals->raycastTarget = false;
}

}  // namespace

GameObject* BuildShapeJudgementGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "ShapeJudgment",
                                             .gameName = static_cast<int>(CurrentGame::ShapeJudgement),
                                             .category = theme::kMemory,
                                             .controllerName = "ShapeJudgementManager",
                                             .tagline = "Same shape as two cards before? Remember the row!",
                                             .statLabel = "Right answers"});
  auto* manager = game.controller->AddComponent<ShapeJudgement::Manager>();
  game.controller->Rect()->SetKeepsDirection(true);
  // Shapes are known to the rules only by their index in this list, and its size sets the range of
  // the draw. With an empty list StartGame deals no row.
  manager->allShapes = CardShapes();
  // Fills the manager's places in the rules' order, entry place first, so one index serves the
  // row, the cards and the positions.
  for (int place = 0; place < kRowPlaces; ++place) manager->places[static_cast<size_t>(place)] = PlaceAt(place);
  manager->accent = game.accent;
  manager->Gameplaypanel = game.panel;
  manager->RightAnim = BuildRightAnim;
  manager->WronAnim = BuildWrongAnim;
  manager->feedbackPosition = kYesNoFeedbackPosition;

  BuildRowPlaces(game.panel, game.accent);
  const YesNoButtons buttons = CreateYesNoButtons(game.panel, "Same", "Different");
  AddWeakListener(buttons.yes, *manager, &ShapeJudgement::Manager::btnYes);
  AddWeakListener(buttons.no, *manager, &ShapeJudgement::Manager::btnNo);
  // The cards and the marks draw above the play area.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
