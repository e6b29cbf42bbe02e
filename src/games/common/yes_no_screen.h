// The template of a yes/no training game (a YesNoRound controller, games/common/yes_no_round.h),
// an answer game (answer_game_screen.h) with two round answer buttons: btnYes with a tick on the
// left, btnNo with a cross on the right, each with its caption below, and the tick and cross marks
// popping in between the card and the buttons. BuildYesNoGame builds the whole game around the
// game's own question card. Question cards keep above y = -170 (centre-anchored canvas units) to
// stay clear of the marks. Labels are source texts. Main thread only.
#pragma once

#include <string>

#include "games/common/answer_game_screen.h"

namespace zv {

class Button;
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

struct YesNoGame : AnswerGame {
  std::string yesLabel, noLabel;
};

YesNoGame BeginYesNoGame(GameObject* parent, const YesNoGameSpec& spec);
void FinishYesNoGame(YesNoGame& game, YesNoRound& round);

// Where the tick and cross marks pop, between the question card and the buttons.
inline constexpr Vec2 kYesNoFeedbackPosition{0, -300};

struct YesNoButtons {
  Button* yes = nullptr;
  Button* no = nullptr;
};
// The two answer buttons with their captions on `panel`, for a game whose controller is not a
// YesNoRound (it adds its own listeners).
YesNoButtons CreateYesNoButtons(GameObject* panel, const std::string& yesLabel, const std::string& noLabel);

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

}  // namespace zv
