// The template of a training game answered with buttons (an AnswerRound controller,
// games/common/answer_round.h), shared by the yes/no and the multiple-choice games. It is built in
// two steps around the game's own question card and answer buttons:
//   BeginAnswerGame: under `parent`, the game root (named after the hub card key) with its
//   LevelSelection (no levels, not new), the backdrop and the start screen in the game's look, an
//   empty controller object for the caller's round, and the game's hidden GameplayPanel
//   (stretched, empty) for the caller's question card and buttons.
//   FinishAnswerGame: the round tied to its play area (GameplayPanel; the tick and cross marks as
//   RightAnim / WrongAnim at `feedbackPosition`; the controller drawn above the panel so the marks
//   show over it), and the results screen, built last so it draws above the play area.
// A round game without answer buttons takes BeginAnswerGame alone, then its own play area and
// BuildResultsScreen (hub/level_selection_screen.h). Labels are source texts. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "hub/level_selection_screen.h"
#include "platform/ui/image.h"

namespace zv {

class AnswerRound;
class LevelSelection;

struct AnswerGameSpec {
  std::string key;             // hub card key, root name and resource
  int gameName = 0;            // CurrentGame value
  int category = 0;            // theme category colour
  std::string controllerName;  // name of the controller object (key + "Manager")
  std::string tagline;         // start screen line (source text)
  std::string statLabel = "Right answers";  // what the best statistic counts (source text)
};

struct AnswerGame {
  AnswerGameSpec spec;
  TrainingGameLook look;
  GameObject* root = nullptr;
  LevelSelection* selection = nullptr;
  GameObject* controller = nullptr;  // add the round here
  GameObject* panel = nullptr;       // the GameplayPanel: build the question card here
  Color accent;                      // the category colour
};

AnswerGame BeginAnswerGame(GameObject* parent, const AnswerGameSpec& spec);
void FinishAnswerGame(AnswerGame& game, AnswerRound& round, Vec2 feedbackPosition);

// Reports (platform/core/wiring.h) every start or results screen field of the game's level
// selection left empty, under the game's key. FinishAnswerGame calls it.
void RequireAnswerGameWiring(std::string_view game, const LevelSelection& selection);

// A white rounded question card on the play area that lets taps through and flashes on answers.
Image* CreateQuestionCard(GameObject* panel, std::string name, Vec2 centre, Vec2 size);

}  // namespace zv
