/*
 * Defines the constant that describes True or False, with its card, how-to-play lines, tutorial
 * and build function. The tutorial, IllustrateTrueFalse, first creates its props and then
 * schedules their appearance, taps and disappearance on the storyboard. The two halves are linked
 * only by name strings such as "Question1", so a renamed prop must be renamed in both.
 */
#include "games/training/truefalse/true_false_descriptor.h"

#include <string>
#include <utility>

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"
#include "games/training/truefalse/true_false_game.h"

namespace zv {

namespace {

using howto::Storyboard;
using howto::TutorialStage;

void IllustrateTrueFalse(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // 7 + 3 = 10 is right: yes. 9 - 4 = 6 is wrong: no.
  const std::pair<const char*, const char*> questions[] = {{"7  +  3", "10"}, {"9  -  4", "6"}};
  for (int q = 0; q < 2; ++q) {
    // Both cards stand on the same spot, so the first has to vanish (2.2) before the second pops
    // up (2.5).
    GameObject* card = &stage.Card("Question" + std::to_string(q + 1), {0, 90}, {520, 220})->Object();
    stage.Symbol("Equation", questions[q].first, {0, 45}, {480, 90}, 68, theme::kInk, card);
    stage.Symbol("Result", questions[q].second, {0, -50}, {480, 90}, 68, stage.Accent(), card);
  }
  stage.YesNoButtons();
  stage.Mark("Right1", true, {-120, -72}, 64);
  // Also a tick, because the player's answer is what gets marked: 9 - 4 is 5, so "No" to 6 is
  // right.
  stage.Mark("Right2", true, {120, -72}, 64);

  s.Pop("Question1", 0.3f);
  stage.TapProp("Yes", 1.4f);
  // Each mark follows its tap by 0.15, here 1.4 to 1.55 and below 3.6 to 3.75; move them together.
  s.Pop("Right1", 1.55f);
  s.Vanish("Right1", 2.1f);
  s.Vanish("Question1", 2.2f);
  s.Pop("Question2", 2.5f);
  stage.TapProp("No", 3.6f);
  s.Pop("Right2", 3.75f);
}

}  // namespace

const GameDescriptor kTrueFalseGame = {
    .card = {"TrueFalse", "True or False", "✅", HubCategory::Maths, static_cast<int>(CurrentGame::TrueFalse),
             "TrueFalse", true},
    .howToPlayPanel = "TrueFalse",
    .howToPlay = {"An equation is shown with a result.",
                  "Tap the check if the result is right, the cross if it is wrong.", howto::kFifty,
                  howto::kClock},
    .illustrate = IllustrateTrueFalse,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 17,
    .build = BuildTrueFalseGame,
};

}  // namespace zv
