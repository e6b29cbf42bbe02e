// Illustrations of the maths games.
#include <string>
#include <utility>

#include "app/screens/how_to_play/illustrations.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"

namespace zv::howto {

// The numbers have to agree: 60 - 25 - 15 leaves 20, which is both the "Found" text and the answer
// tapped. Changing one amount means changing the sum, the answer list and the name given to
// TapProp with it.
void IllustrateBilling(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  GameObject* bill = &stage.Card("Bill", {-150, 15}, {420, 400})->Object();
  const float amountX = 130, nameX = -120;
  stage.Emoji("Person1", "👩", {nameX, 140}, 70, bill);
  stage.Symbol("Amount1", "25", {amountX, 140}, {140, 70}, 52, theme::kInk, bill);
  stage.Emoji("Person2", "👨", {nameX, 70}, 70, bill);
  stage.Symbol("Amount2", "15", {amountX, 70}, {140, 70}, 52, theme::kInk, bill);
  stage.Word("You", "You", {nameX, 0}, {160, 70}, 46, stage.Accent(), bill);
  stage.Symbol("Unknown", "???", {amountX, 0}, {140, 70}, 52, stage.Accent(), bill);
  stage.Symbol("Found", "20", {amountX, 0}, {140, 70}, 52, theme::kGood, bill);
  stage.Shape("Line", ShapeKind::RoundedRect, theme::kLine, {0, -55}, {360, 6}, 3, bill);
  stage.Word("Total", "Total", {nameX, -115}, {180, 70}, 46, theme::kInk, bill);
  stage.Symbol("Sum", "60", {amountX, -115}, {140, 70}, 52, theme::kInk, bill);

  const char* answers[] = {"20", "35", "10"};
  // Each button is named after its text ("Answer20"), so the tap finds it by value, not by index.
  // The column runs down from y 90 in steps of 110 (90, -20, -130), which puts the tick at y 90
  // beside the first answer.
  for (int i = 0; i < 3; ++i) {
    GameObject* button = &stage.Card(std::string("Answer") + answers[i], {220, 90 - 110.0f * i}, {170, 90})->Object();
    stage.Symbol("Amount", answers[i], {}, {170, 90}, 50, stage.Accent(), button);
  }
  stage.Mark("Right", true, {330, 90}, 64);

  // Found lies exactly on Unknown, so it stays at scale 0 until Unknown is gone. Unknown shrinks
  // from 1.6 to 1.75 and Found starts to grow at 1.75.
  s.Start("Bill/Found", AnimProperty::ScaleUniform, 0);
  s.Press("Bill/Unknown", 0.6f);
  stage.TapProp("Answer20", 1.5f);
  s.Vanish("Bill/Unknown", 1.6f, 0.15f);
  s.Pop("Bill/Found", 1.75f);
  s.Pop("Right", 1.85f);
  stage.Points("Points", "+50", {-20, 60}, 1.85f);
}

void IllustrateMCQ(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  GameObject* equation = &stage.Card("Equation", {0, 125}, {600, 130})->Object();
  const std::pair<const char*, float> parts[] = {{"6", -220}, {"+", -110}, {"=", 110}, {"9", 220}};
  for (auto [text, x] : parts) stage.Symbol(std::string("Part") + text, text, {x, 0}, {100, 110}, 70, theme::kInk, equation);
  stage.Symbol("Missing", "?", {0, 0}, {100, 110}, 70, stage.Accent(), equation);
  stage.Symbol("Found", "3", {0, 0}, {100, 110}, 70, theme::kGood, equation);

  const char* choices[] = {"5", "3", "-3", "14"};
  // Centres are at x = -255 + 170 * i, so "3" (Choice1) is at -85, the x of the tick. Reordering
  // the list would part the right answer from both the tick and the tap.
  for (int i = 0; i < 4; ++i) {
    GameObject* button = &stage.Card("Choice" + std::to_string(i), {-255 + 170.0f * i, -110}, {140, 110})->Object();
    stage.Symbol("Text", choices[i], {}, {140, 110}, 56, stage.Accent(), button);
  }
  stage.Mark("Right", true, {-85, -20}, 60);

  s.Start("Equation/Found", AnimProperty::ScaleUniform, 0);
  s.Press("Equation/Missing", 0.6f);
  stage.TapProp("Choice1", 1.4f);
  s.Vanish("Equation/Missing", 1.5f, 0.15f);
  s.Pop("Equation/Found", 1.65f);
  s.Pop("Right", 1.75f);
  stage.Points("Points", "+50", {0, 210}, 1.75f);
}

void IllustrateInsectSmasher(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  Image* plate = stage.Emoji("Plate", "🍽️", {0, 0}, 160);
  stage.Emoji("Food", "🍰", {0, 8}, 70, &plate->Object());
  // A bug rests at `from` and is at `hit` when the finger lands at `tap`. Rows go in order of
  // `tap` because the taps share the finger's tracks; the gaps of 1.0 and 0.9 s leave room for the
  // finger's 0.4 s glide.
  struct Bug {
    const char* glyph;
    Vec2 from, hit;
    float start, tap;
  };
  const Bug bugs[] = {{"🐞", {-400, 150}, {-160, 60}, 0.2f, 1.5f},
                      {"🐜", {400, -190}, {160, -70}, 0.9f, 2.5f},
                      {"🐞", {-260, -240}, {-100, -100}, 1.8f, 3.4f}};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    stage.Emoji("Bug" + n, bugs[i].glyph, bugs[i].from, 80);
    stage.Emoji("Splat" + n, "💥", bugs[i].hit, 90);
  }
  for (int i = 0; i < 3; ++i) {
    const Bug& bug = bugs[i];
    const std::string n = std::to_string(i + 1);
    s.Pop("Bug" + n, bug.start);
    // Walking ends at the very moment of the tap: the first bug moves from 0.5 to 1.5. The tap
    // below is given the point itself, since the bug's resting position is still `from`.
    s.MoveTo("Bug" + n, bug.hit, bug.start + 0.3f, bug.tap, Ease::Linear);
    s.Tap(bug.hit, bug.tap);
    s.Vanish("Bug" + n, bug.tap + 0.02f, 0.12f);
    s.Pop("Splat" + n, bug.tap + 0.05f);
    s.Vanish("Splat" + n, bug.tap + 0.5f);
    stage.Points("Points" + n, "+50", bug.hit + Vec2{0, 40}, bug.tap + 0.1f);
  }
}

void IllustrateSpaceShapes(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  const Vec2 spots[] = {{-330, 160}, {-180, 190}, {-40, 150}, {120, 190}, {-280, 20}, {-120, 40}, {60, 20},
                        {230, 60},   {-330, -150}, {-170, -160}, {0, -130}, {170, -170}, {320, -60}};
  // Index into `spots`; the mark is placed by hand near spots[7] = {230, 60}, so another index
  // needs another mark position.
  const int odd = 7;
  for (int i = 0; i < 13; ++i) {
    const std::string name = "Shape" + std::to_string(i);
    stage.Emoji(name, i == odd ? "🔶" : "🔷", spots[i], 76);
    // Pops are staggered by 0.04 s: the last shape starts at 0.68 and has settled by 1.0, well
    // before the tap at 1.8.
    s.Pop(name, 0.2f + 0.04f * i);
  }
  stage.Mark("Right", true, {240, 150}, 60);
  const std::string oddName = "Shape" + std::to_string(odd);
  stage.TapProp(oddName, 1.8f);
  s.ScaleTo(oddName, 1.35f, 1.9f, 2.1f, Ease::OutBack);
  s.Pop("Right", 2.0f);
  stage.Points("Points", "+50", spots[odd] + Vec2{-120, 30}, 2.0f);
  s.ScaleTo(oddName, 1, 2.8f, 3.0f);
}

}  // namespace zv::howto
