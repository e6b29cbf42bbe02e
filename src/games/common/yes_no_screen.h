// The template of a yes/no training game (a YesNoRound controller, games/common/yes_no_round.h),
// shared by the yes/no training games. It is built in two steps around the game's own
// question card (BuildYesNoGame runs both):
//   BeginYesNoGame: under `parent`, the game root (named after the hub card key) with its
//   LevelSelection (no levels, not new), the backdrop and the start screen in the game's look, an
//   empty controller object for the caller's YesNoRound, and the game's hidden GameplayPanel
//   (stretched, empty) for the caller's question card.
//   FinishYesNoGame: the two round answer buttons (btnYes with a tick on the left, btnNo with a
//   cross on the right, each with its caption below) wired to the round, the round tied to its
//   play area (GameplayPanel; the tick and cross marks as RightAnim / WrongAnim, popping in
//   between the card and the buttons; the controller drawn above the panel so the marks show over
//   it), and the results screen, built last so it draws above the play area.
// A round game without answer buttons takes BeginYesNoGame alone, then its own play area and
// BuildResultsScreen (hub/level_selection_screen.h).
// Question cards keep above y = -170 (centre-anchored canvas units) to stay clear of the marks.
// Labels are source texts. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "hub/level_selection_screen.h"
#include "platform/ui/image.h"

namespace zv {

class LevelSelection;
class YesNoRound;

struct YesNoGameSpec {
  std::string key;             // hub card key, root name and resource
  int gameName = 0;            // CurrentGame value
  int category = 0;            // theme category colour
  std::string controllerName;  // name of the controller object (key + "Manager")
  std::string tagline;         // start screen line (source text)
  std::string yesLabel;        // captions of the answer buttons (source texts)
  std::string noLabel;
  std::string statLabel = "Right answers";  // what the best statistic counts (source text)
};

struct YesNoGame {
  YesNoGameSpec spec;
  TrainingGameLook look;
  GameObject* root = nullptr;
  LevelSelection* selection = nullptr;
  GameObject* controller = nullptr;  // add the YesNoRound here
  GameObject* panel = nullptr;       // the GameplayPanel: build the question card here
  Color accent;                      // the category colour
};

YesNoGame BeginYesNoGame(GameObject* parent, const YesNoGameSpec& spec);
void FinishYesNoGame(YesNoGame& game, YesNoRound& round);

// Reports (platform/core/wiring.h) every start or results screen field of a yes/no game's level
// selection left empty, under the game's key. FinishYesNoGame calls it.
void RequireYesNoWiring(std::string_view game, const LevelSelection& selection);

// The whole game: BeginYesNoGame, a `Round` on the controller, `buildCard(game, round)` for the
// question card, FinishYesNoGame. Returns the game root.
template <class Round, class BuildCard>
GameObject* BuildYesNoGame(GameObject* parent, const YesNoGameSpec& spec, BuildCard&& buildCard) {
  YesNoGame game = BeginYesNoGame(parent, spec);
  Round* round = game.controller->AddComponent<Round>();
  buildCard(game, *round);
  FinishYesNoGame(game, *round);
  return game.root;
}

// A white rounded question card on the play area that lets taps through.
Image* CreateQuestionCard(GameObject* panel, std::string name, Vec2 centre, Vec2 size);

}  // namespace zv
