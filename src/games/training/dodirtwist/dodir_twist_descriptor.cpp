/*
 * Describes the number-or-letter game to the hub and stages its tutorial animation. The
 * illustration first places both boxes, the buttons and the marks, then schedules two answered
 * questions on the storyboard. The descriptor ties this function and the screen builder to the
 * game's texts and table row.
 */
#include "games/training/dodirtwist/dodir_twist_descriptor.h"

#include <string>
#include <utility>

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"
#include "games/training/dodirtwist/dodir_twist_game.h"

namespace zv {

namespace {

using howto::Storyboard;
using howto::TutorialStage;

void IllustrateDodirTwist(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  struct Box {
    const char* name;
    const char* tag;
    const char* code;
    float y;
  };
  // The centres lie 125 apart and the boxes are 110 high, which leaves 15 between them. The box
  // names are also the first half of the storyboard paths such as "LetterBox/Code", so a rename
  // must reach those calls too.
  for (const Box& box : {Box{"NumberBox", "123", "B52", 130}, Box{"LetterBox", "ABC", "E12", 5}}) {
    GameObject* card = &stage.Card(box.name, {0, box.y}, {480, 110})->Object();
    stage.Symbol("Tag", box.tag, {-175, 0}, {110, 90}, 34, theme::kInkSoft, card);
    stage.Symbol("Code", box.code, {40, 0}, {240, 100}, 66, stage.Accent(), card);
    // Scale 0 at the start keeps both codes hidden until their Pop.
    s.Start(std::string(box.name) + "/Code", AnimProperty::ScaleUniform, 0);
  }
  stage.YesNoButtons();
  stage.Mark("Right1", true, {-120, -72}, 64);
  stage.Mark("Right2", true, {120, -72}, 64);

  // E is a vowel: yes. Then 52 is not divisible by 3: no.
  s.Pop("LetterBox/Code", 0.4f);
  stage.TapProp("Yes", 1.4f);
  s.Pop("Right1", 1.55f);
  // The first mark and code are cleared by 2.2, before the number box pops at 2.5, so just one box
  // shows a code at a time, as in play.
  s.Vanish("Right1", 2.1f);
  s.Vanish("LetterBox/Code", 2.2f);
  s.Pop("NumberBox/Code", 2.5f);
  stage.TapProp("No", 3.5f);
  s.Pop("Right2", 3.65f);
}

}  // namespace

const GameDescriptor kDodirTwistGame = {
    .card = {"DodirTwist", "Veruz Odezi", "🔄", HubCategory::Maths, static_cast<int>(CurrentGame::DodirTwist),
             "DodirTwist", true},
    .howToPlayPanel = "DodirTwist",
    .howToPlay = {"A code like K47 appears in the number box or in the letter box.",
                  "Number box: is the number divisible by 3? Letter box: is the letter a vowel?",
                  howto::kYesNo, howto::kClock},
    .illustrate = IllustrateDodirTwist,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 15,
    .build = BuildDodirTwistGame,
};

}  // namespace zv
