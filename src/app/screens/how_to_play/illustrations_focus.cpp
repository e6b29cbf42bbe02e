// Illustrations of the focus games.
#include <string>
#include <tuple>
#include <vector>

#include "app/screens/how_to_play/illustrations.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"
#include "platform/core/rect_transform.h"

namespace zv::howto {

namespace {

// Prop colours shared by several illustrations below.
const Color kRoad = Color::Hex(0x9AA3B5);
const Color kRed = Color::Hex(0xE74C3C);
const Color kBlue = Color::Hex(0x3D7BF7);
const Color kGreen = Color::Hex(0x27AE60);
}  // namespace

// Shows a switch being set before a car arrives. Props are placed first and their motion is
// recorded afterwards, with times in seconds, because the story addresses the props by name.
void IllustrateRationalCar(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // The branches mirror each other: both run 280 to the left of the junction, one 170 up and one
  // 170 down.
  const Vec2 start{370, -20}, junction{-40, -20}, redStation{-320, 150}, blueStation{-320, -190};
  stage.Strip("Road", start, junction, 64, kRoad);
  stage.Strip("RoadUp", junction, redStation, 64, kRoad);
  stage.Strip("RoadDown", junction, blueStation, 64, kRoad);
  for (auto [name, pos, color] : {std::tuple{"StationRed", redStation, kRed}, std::tuple{"StationBlue", blueStation, kBlue}}) {
    Image* station = stage.Shape(name, ShapeKind::RoundedRect, color, pos, {104, 104}, 22);
    stage.Emoji("Flag", "🏁", {}, 60, &station->Object());
  }
  Image* track = stage.Shape("Switch", ShapeKind::Circle, Color::White(), junction, {96, 96});
  track->shadow.enabled = true;
  track->shadow.color = {0.12f, 0.16f, 0.3f, 0.2f};
  // The arrow first points down the lower branch (towards the blue station).
  Text* arrow = stage.Symbol("Arrow", "\xEF\x81\xA0", {}, {96, 96}, 50, stage.Accent(), &track->Object());  // f060
  // A left arrow turned by 32 degrees follows the lower branch, whose slope is atan(170 / 280),
  // about 31 degrees. Turning it to -32 points it up the other branch.
  arrow->Object().SetLocalRotation(32);
  stage.Emoji("Car", "🚗", start, 96);
  stage.Mark("Right", true, {-90, 190}, 70);

  s.Pop("Car", 0.3f);
  stage.TapProp("Switch", 1.0f);
  // The switch settles at 1.3 s, before the car leaves at 1.5 s, so the player sees the cause
  // before the effect.
  s.RotateTo("Switch/Arrow", -32, 1.05f, 1.3f, Ease::OutBack);
  std::vector<float> at = s.MoveAlong("Car", {start, junction, redStation}, 1.5f, 3.3f);
  // at[1] is the time at which the car passes the junction, the second point of its path. The turn
  // starts 0.1 s before it and ends 0.15 s after, which rounds off the corner.
  s.RotateTo("Car", -30, at[1] - 0.1f, at[1] + 0.15f);
  // The car vanishes as it arrives at 3.3 s, and the station reacts at the same moment.
  s.Vanish("Car", 3.3f);
  s.Press("StationRed", 3.3f);
  s.Pop("Right", 3.4f);
  stage.Points("Points", "+50", {-200, 80}, 3.4f);
}

// Shows a puzzle solved in one move: red and blue start on the first stick and green on the
// second, while the target wants one disk on each, so blue goes to the third.
void IllustrateTwistHoles(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  const float sticks[] = {-50, 130, 310};
  const float base = -190, diskHeight = 36;
  // Height of the n-th disk from the bottom of a stick: slot 0 lies at -190 + 22 + 18 = -150 and
  // slot 1 at -114.
  auto slotY = [&](int n) { return base + 22 + diskHeight * 0.5f + diskHeight * n; };

  Image* target = stage.Card("Target", {-300, 10}, {190, 300});
  stage.Emoji("Goal", "🎯", {0, 105}, 56, &target->Object());
  const Color goal[] = {kRed, kGreen, kBlue};
  for (int k = 0; k < 3; ++k) {
    const float x = (k - 1) * 56.0f;
    // These names repeat those of the large sticks, but the small ones are children of "Target",
    // which keeps their paths apart.
    stage.Shape("Stick" + std::to_string(k), ShapeKind::RoundedRect, kRoad, {x, -30}, {8, 120}, 4, &target->Object());
    stage.Shape("Disk" + std::to_string(k), ShapeKind::RoundedRect, goal[k], {x, -78}, {48, 16}, 8,
                &target->Object());
  }

  stage.Shape("Base", ShapeKind::RoundedRect, kRoad, {130, base + 10}, {520, 20}, 10);
  for (int k = 0; k < 3; ++k)
    stage.Shape("Stick" + std::to_string(k), ShapeKind::RoundedRect, kRoad, {sticks[k], -60}, {18, 240}, 9);
  struct Disk {
    const char* name;
    Color color;
    int stick, slot;
  };
  for (const Disk& d : {Disk{"Red", kRed, 0, 0}, Disk{"Blue", kBlue, 0, 1}, Disk{"Green", kGreen, 1, 0}}) {
    // Disks are drawn 4 lower than their slot height, so a thin gap shows between stacked ones.
    Image* disk = stage.Shape(d.name, ShapeKind::RoundedRect, d.color, {sticks[d.stick], slotY(d.slot)},
                              {150, diskHeight - 4}, 16);
    stage.Shape("Hole", ShapeKind::Circle, Color{0, 0, 0, 0.25f}, {}, {22, 22}, 0, &disk->Object());
  }
  stage.Mark("Right", true, {130, 170}, 70);

  // The sticks end at -60 + 120 = 60, so a disk lifted to 120 clears them and can move sideways.
  const float lifted = 120;
  stage.TapProp("Stick0", 0.9f);
  s.MoveTo("Blue", {sticks[0], lifted}, 1.0f, 1.3f, Ease::OutCubic);
  stage.TapProp("Stick2", 1.9f);
  s.MoveTo("Blue", {sticks[2], lifted}, 2.0f, 2.35f);
  // Slot 0, because the third stick is empty.
  s.MoveTo("Blue", {sticks[2], slotY(0)}, 2.35f, 2.65f, Ease::InQuad);
  s.Pop("Right", 2.9f);
  stage.Points("Points", "+50", {130, 100}, 2.9f);
}

void IllustratePlaneDirection(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // The emoji plane points up and to the right; 45 degrees turn it to point up, 135 to the left.
  const Vec2 centre{-90, 40};
  const Vec2 offsets[] = {{0, 0}, {-120, 0}, {120, 0}, {0, 115}, {0, -115}};
  for (int i = 0; i < 5; ++i) {
    Image* plane = stage.Emoji("Plane" + std::to_string(i), "✈️", centre + offsets[i], 92);
    // Only the middle plane points up; its four neighbours point left as distractors.
    plane->Object().SetLocalRotation(i == 0 ? 45 : 135);
  }
  stage.Symbol("Arrow", "\xEF\x81\xA2", {160, -20}, {120, 120}, 90, stage.Accent());  // f062 arrow-up
  stage.Mark("Right", true, {260, -60}, 70);

  for (int i = 0; i < 5; ++i) s.Pop("Plane" + std::to_string(i), 0.3f + 0.05f * i);
  s.Press("Plane0", 1.0f);
  // The swipe runs upwards, from -170 to 60, to match the middle plane and not the majority around
  // it.
  s.Drag({{260, -170}, {260, 60}}, 1.7f, 2.2f);
  s.Appear("Arrow", 1.75f);
  s.FadeOut("Arrow", 2.9f);
  s.Pop("Right", 2.4f);
  stage.Points("Points", "+50", {140, 110}, 2.4f);
}

void IllustrateLaserBalls(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // The alpha of 0.22 is the resting value that the flash below returns to.
  Image* zone = stage.Shape("Zone", ShapeKind::RoundedRect, theme::kGood.WithAlpha(0.22f), {100, 185}, {380, 70}, 20);
  stage.Emoji("Star", "⭐", {-150, 0}, 44, &zone->Object());
  stage.Shape("Platform", ShapeKind::RoundedRect, stage.Accent(), {-230, -195}, {200, 28}, 14);
  stage.Shape("Ball", ShapeKind::Circle, Color::Hex(0xF2994A), {-400, 130}, {56, 56});

  // The platform slides under the falling ball; the ball arcs down and bounces up through the zone.
  s.Drag({{-230, -195}, {40, -195}}, 0.6f, 1.5f);
  // The platform arrives at 1.5 s, ahead of the ball at 1.9 s, and trails the finger's start by
  // 0.1 s.
  s.MoveTo("Platform", {40, -195}, 0.7f, 1.5f);
  std::vector<Vec2> arc;
  for (int i = 0; i <= 6; ++i) {
    float k = i / 6.0f;
    // Sideways motion is even while the drop grows with k squared, as in free fall: k = 0.5 gives
    // (-180, 56.25) and k = 1 gives (40, -165), just over the platform.
    arc.push_back({-400 + 440 * k, 130 - 295 * k * k});
  }
  s.Pop("Ball", 0.3f);
  s.MoveAlong("Ball", arc, 0.6f, 1.9f);
  // Starts where the arc ends and slows down on the way up, like a rebound.
  s.MoveTo("Ball", {230, 240}, 1.9f, 2.7f, Ease::OutQuad);
  // Timed to the ball: with the quadratic ease it reaches the zone's lower edge, y = 150, at about
  // 2.32 s.
  s.To("Zone", AnimProperty::ColorA, 2.3f, 2.42f, 0.6f);
  s.To("Zone", AnimProperty::ColorA, 2.42f, 2.75f, 0.22f);
  s.Vanish("Ball", 2.7f);
  stage.Points("Points", "+50", {100, 110}, 2.4f);
}

void IllustrateColorHarmony(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  struct Question {
    const char* meaning;
    const char* printed;
    Color ink;
  };
  // First: the meaning (red) matches the ink (red): yes. Then the words agree but the ink does not: no.
  const Question questions[] = {{"Red", "Blue", kRed}, {"Blue", "Blue", kGreen}};
  for (int q = 0; q < 2; ++q) {
    const std::string n = std::to_string(q + 1);
    Image* first = stage.Card("First" + n, {0, 150}, {420, 96});
    // The upper word keeps a neutral ink, since only its meaning counts; the lower one is printed
    // in the question's ink.
    stage.Word("Word", questions[q].meaning, {}, {400, 90}, 64, theme::kInk, &first->Object());
    Image* second = stage.Card("Second" + n, {0, 35}, {420, 96});
    stage.Word("Word", questions[q].printed, {}, {400, 90}, 64, questions[q].ink, &second->Object());
  }
  stage.YesNoButtons();
  stage.Mark("Right1", true, {268, 92}, 64);
  stage.Mark("Right2", true, {268, 92}, 64);

  s.Pop("First1", 0.3f);
  s.Pop("Second1", 0.4f);
  stage.TapProp("Yes", 1.5f);
  s.Pop("Right1", 1.65f);
  // Both questions use the same places, so the first set has to vanish at 2.3 s before the second
  // pops in from 2.6 s.
  s.Vanish("Right1", 2.3f);
  s.Vanish("First1", 2.3f);
  s.Vanish("Second1", 2.3f);
  s.Pop("First2", 2.6f);
  s.Pop("Second2", 2.7f);
  stage.TapProp("No", 3.8f);
  s.Pop("Right2", 3.95f);
}

void IllustrateIdenticalCards(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // Pairs are 0 and 2, 1 and 4, 3 and 5. The taps below rely on this: 0 with 1 is a miss, 0 with 2
  // a match.
  const char* faces[] = {"🍎", "🐟", "🍎", "🌸", "🐟", "🌸"};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Card" + std::to_string(i);
    // An empty parent holds both sides of a card, so that scaling it turns face and back together.
    GameObject* card = stage.Root()->GetScene().CreateObject(name, stage.Root());
    card->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {(i % 3 - 1) * 220.0f, i < 3 ? 95.0f : -95.0f},
                                              {140, 170});
    Image* face = stage.Card("Face", {}, {140, 170}, card);
    stage.Emoji("Picture", faces[i], {}, 90, &face->Object());
    Image* back = stage.Card("Back", {}, {140, 170}, card, stage.Accent());
    stage.Symbol("Mark", "?", {}, {140, 170}, 80, Color::White(), &back->Object());
    // The face starts at scale 0, so each card begins with its back showing.
    s.Start(name + "/Face", AnimProperty::ScaleUniform, 0);
  }
  // Turning a card: it narrows, swaps its back for its face (or the other way) and widens again.
  auto turn = [&s](int index, bool faceUp, float t) {
    const std::string card = "Card" + std::to_string(index);
    s.ScaleXTo(card, 0, t, t + 0.12f, Ease::InSine);
    // The swap falls at t + 0.12, when the card has no width, so the change of sides can't be
    // seen.
    s.Set(card + "/Face", AnimProperty::ScaleUniform, t + 0.12f, faceUp ? 1 : 0);
    s.Set(card + "/Back", AnimProperty::ScaleUniform, t + 0.12f, faceUp ? 0 : 1);
    s.ScaleXTo(card, 1, t + 0.12f, t + 0.24f, Ease::OutSine);
  };
  auto tapAndTurn = [&](int index, float t) {
    // The turn follows the tap by 0.05 s, so it reads as a response to it.
    stage.Story().Tap(stage.PosOf("Card" + std::to_string(index)), t);
    turn(index, true, t + 0.05f);
  };
  tapAndTurn(0, 0.8f);
  tapAndTurn(1, 1.5f);
  // Both cards of the miss turn back together, 0.8 s after the second tap, which leaves time to
  // see that they differ.
  turn(0, false, 2.3f);
  turn(1, false, 2.3f);
  tapAndTurn(0, 3.0f);
  tapAndTurn(2, 3.7f);
  s.Press("Card0/Face", 4.1f);
  s.Press("Card2/Face", 4.1f);
  stage.Points("Points", "+50", {-110, 10}, 4.1f);
  // Turning the matched pair back leaves all six cards face down, as they were at the start.
  turn(0, false, 5.0f);
  turn(2, false, 5.0f);
}

}  // namespace zv::howto
