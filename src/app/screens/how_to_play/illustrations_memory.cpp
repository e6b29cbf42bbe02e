// Illustrations of the memory games.
#include <string>
#include <tuple>

#include "app/screens/how_to_play/illustrations.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"

namespace zv::howto {

namespace {

// Besides being the resting colour, this is what lit cells and buttons are tinted back to, so they
// end exactly as they began.
const Color kCell = Color::Hex(0xDCE2EE);

// A 3 x 3 grid of rounded cells "Cell0".."Cell8", row by row from the top.
void Grid(TutorialStage& stage, Vec2 centre, float cell, float pitch) {
  // The remainder gives the column and the quotient the row, with y pointing up. Cell5 is column
  // 2, row 1, so it lies one pitch to the right of the centre and level with it.
  for (int i = 0; i < 9; ++i) {
    Vec2 pos = centre + Vec2{(i % 3 - 1) * pitch, (1 - i / 3) * pitch};
    stage.Shape("Cell" + std::to_string(i), ShapeKind::RoundedRect, kCell, pos, {cell, cell}, 18);
  }
}

}  // namespace

void IllustrateCoffeeMaker(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  stage.Emoji("Customer", "🙋", {-360, 150}, 96);
  Image* order = stage.Card("Order", {-215, 150}, {160, 130});
  stage.Emoji("Item", "🥛", {0, 0}, 80, &order->Object());

  // The ring spans x 105 to 195 and the cup ends at x 145, so only the ring's right part sticks
  // out as a handle.
  Image* handle = stage.Shape("Handle", ShapeKind::Ring, Color::White(), {150, 50}, {90, 100});
  handle->visual.ringThickness = 16;
  Image* cup = stage.Shape("Cup", ShapeKind::RoundedRect, Color::White(), {70, 40}, {150, 190}, 22);
  cup->shadow.enabled = true;
  cup->shadow.color = {0.12f, 0.16f, 0.3f, 0.16f};
  Image* fill = stage.Shape("CupFill", ShapeKind::RoundedRect, Color::Hex(0xC89B6D), {0, 0}, {150, 190}, 22,
                            &cup->Object());
  // The fill covers the whole cup and shows by amount, not by size. Its amount must be 0 before
  // FillTo is recorded, because the track takes its first key from the prop's resting value.
  fill->fillMethod = FillMethod::Vertical;
  fill->fillAmount = 0;
  stage.Emoji("CupItem", "🥛", {0, 0}, 70, &cup->Object());

  for (auto [name, glyph, x] : {std::tuple{"Milk", "🥛", -300.0f}, std::tuple{"Cocoa", "🍫", -160.0f}}) {
    Image* button = stage.Card(name, {x, -165}, {118, 118});
    stage.Emoji("Icon", glyph, {}, 76, &button->Object());
  }
  Image* filler = stage.Shape("Filler", ShapeKind::Circle, stage.Accent(), {70, -165}, {110, 110});
  stage.Symbol("Icon", theme::kIconPlay, {6, 0}, {110, 110}, 48, Color::White(), &filler->Object());
  stage.Mark("Served", true, {250, 150});

  // The order stays up until the drink is served, so the viewer can compare it with the cup. The
  // fill runs from 2.3 to 3.5 and stops at 0.85, just short of the rim; the tick and points follow
  // at 3.6.
  s.Pop("Order", 0.4f);
  stage.TapProp("Milk", 1.3f);
  s.Pop("Cup/CupItem", 1.45f);
  stage.TapProp("Filler", 2.2f);
  s.FillTo("Cup/CupFill", 0.85f, 2.3f, 3.5f);
  s.Pop("Served", 3.6f);
  stage.Points("Points", "+1000", {70, 160}, 3.6f);
  s.Vanish("Order", 3.7f);
}

void IllustrateMemoryPath(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // The ball visits the first three houses only; the fourth is there as a wrong choice. The badges
  // and taps below therefore count to 3, not 4.
  const Vec2 houses[] = {{-290, 60}, {-10, 150}, {270, 0}, {-40, -140}};
  for (int i = 0; i < 4; ++i) stage.Emoji("House" + std::to_string(i + 1), "🏠", houses[i], 120);
  stage.Shape("Ball", ShapeKind::Circle, stage.Accent(), houses[0] + Vec2{0, 70}, {46, 46});
  for (int i = 0; i < 3; ++i) {
    Image* badge = stage.Shape("Step" + std::to_string(i + 1), ShapeKind::Circle, stage.Accent(),
                               houses[i] + Vec2{55, 50}, {54, 54});
    stage.Symbol("Number", std::to_string(i + 1), {}, {54, 54}, 32, Color::White(), &badge->Object());
  }
  stage.Mark("Right", true, {150, 200});

  s.Pop("Ball", 0.3f);
  // The first point equals the ball's resting place, so no jump is recorded. Speed is even over
  // the whole path: the legs are about 294 and 318 long, so the second house is reached at about
  // 1.52 s.
  s.MoveAlong("Ball", {houses[0] + Vec2{0, 70}, houses[1] + Vec2{0, 70}, houses[2] + Vec2{0, 70}}, 0.7f, 2.4f);
  s.Vanish("Ball", 2.6f);
  for (int i = 0; i < 3; ++i) {
    // Taps fall at 3.1, 3.9 and 4.7, after the ball has vanished, so the path is repeated from
    // memory. Each badge pops 0.1 s after its tap, and the tick at 5.0 follows the last one.
    const float t = 3.1f + 0.8f * i;
    stage.TapProp("House" + std::to_string(i + 1), t);
    s.Pop("Step" + std::to_string(i + 1), t + 0.1f);
  }
  s.Pop("Right", 5.0f);
  // The badges fold away before the loop starts again.
  for (int i = 0; i < 3; ++i) s.Vanish("Step" + std::to_string(i + 1), 5.6f);
}

void IllustrateRemindMatrix(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  Grid(stage, {0, 10}, 112, 126);
  stage.Emoji("Eyes", "👀", {-320, 130}, 90);
  stage.Mark("Right", true, {320, 10});
  // Top middle, right of the middle row and bottom left. The same list drives the showing and the
  // tapping, so the two phases can't differ.
  const char* targets[] = {"Cell1", "Cell5", "Cell6"};

  s.Pop("Eyes", 0.3f);
  for (const char* cell : targets) {
    s.TintTo(cell, stage.Accent(), 0.6f, 0.8f);
    // Both tints are recorded before the taps because calls on one track must come in time order.
    // The cell holds the accent colour from 0.8 to 2.0 and is plain again at 2.2, before the first
    // tap at 2.8.
    s.TintTo(cell, kCell, 2.0f, 2.2f);
  }
  s.Vanish("Eyes", 2.2f);
  for (int i = 0; i < 3; ++i) {
    const float t = 2.8f + 0.7f * i;
    stage.TapProp(targets[i], t);
    s.TintTo(targets[i], theme::kGood, t + 0.05f, t + 0.2f);
  }
  s.Pop("Right", 4.5f);
}

void IllustrateRecallTheBall(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  const float pitch = 106;
  const Color light = Color::Hex(0xB9C2D3);
  for (int i = 0; i < 9; ++i) {
    Vec2 pos{(i % 3 - 1) * pitch, 10 + (1 - i / 3) * pitch};
    stage.Card("Cell" + std::to_string(i), pos, {96, 96});
  }
  // Lights around the board: left, right, top and bottom of each row and column.
  for (int k = 0; k < 3; ++k) {
    // The side lights count from the top, as their y is 10 - offset, and the others from the left.
    // Index 1 is the middle in both cases: LightLeft1 is at {-190, 10} and LightTop1 at {0, 200},
    // the two ends of the ball's path.
    const float offset = (k - 1) * pitch;
    const std::string n = std::to_string(k);
    stage.Shape("LightLeft" + n, ShapeKind::Circle, light, {-190, 10 - offset}, {40, 40});
    stage.Shape("LightRight" + n, ShapeKind::Circle, light, {190, 10 - offset}, {40, 40});
    stage.Shape("LightTop" + n, ShapeKind::Circle, light, {offset, 200}, {40, 40});
    stage.Shape("LightBottom" + n, ShapeKind::Circle, light, {offset, -180}, {40, 40});
  }
  // Lies on the centre cell at 45 degrees, which is why the ball arriving from the left leaves
  // upwards. Another angle or cell needs another path and another exit light.
  Image* mirror = stage.Shape("Mirror", ShapeKind::RoundedRect, theme::kInk, {0, 10}, {120, 14}, 7);
  mirror->Object().SetLocalRotation(45);
  stage.Emoji("Ball", "⚽", {-190, 10}, 50);
  stage.Mark("Right", true, {320, 10});

  s.Pop("Mirror", 0.3f);
  // FadeOut must be the first use of the mirror's alpha track, so that the track starts at the
  // resting alpha and the mirror shows from its pop at 0.3. Appear at 3.5 then finds the track at
  // 0 and brings it back.
  s.FadeOut("Mirror", 2.1f);
  s.TintTo("LightLeft1", theme::kGold, 2.4f, 2.6f);
  stage.TapProp("LightTop1", 3.2f);
  s.TintTo("LightTop1", stage.Accent(), 3.25f, 3.4f);
  s.Appear("Mirror", 3.5f);
  s.Pop("Ball", 3.6f);
  // Both legs are 190 long, so the ball turns at 4.4 and reaches the top light at 5.0, when that
  // light changes from the guess colour to green.
  s.MoveAlong("Ball", {{-190, 10}, {0, 10}, {0, 200}}, 3.8f, 5.0f);
  s.TintTo("LightTop1", theme::kGood, 5.0f, 5.15f);
  s.Vanish("Ball", 5.1f);
  s.Pop("Right", 5.2f);
  stage.Points("Points", "+90", {0, 150}, 5.2f);
}

void IllustrateShapeJudgement(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  const float places[] = {-230, 0, 230};
  const float y = 60;
  // Bars under the two places compared.
  for (float x : {places[0], places[2]})
    stage.Shape(x < 0 ? "MarkOld" : "MarkNew", ShapeKind::RoundedRect, stage.Accent(), {x, y - 110}, {120, 12}, 6);
  struct Face {
    const char* name;
    const char* glyph;
  };
  const Face faces[] = {{"Card1", "🔺"}, {"Card2", "🔵"}, {"Card3", "🔺"}, {"Card4", "🟩"}};
  for (int i = 0; i < 4; ++i) {
    // Card4 rests on the same place as Card3. It stays hidden until its pop at 2.9, the moment
    // Card3 has finished moving to the middle.
    Image* card = stage.Card(faces[i].name, {places[i < 3 ? i : 2], y}, {150, 174});
    stage.Emoji("Shape", faces[i].glyph, {}, 96, &card->Object());
  }
  stage.YesNoButtons();
  stage.Mark("Right1", true, {0, 192}, 64);
  stage.Mark("Right2", true, {0, 192}, 64);

  s.Appear("MarkOld", 0.3f);
  s.Appear("MarkNew", 0.3f);
  // The newest card is judged against the one two places back: Card3 matches Card1 (yes), then
  // Card4 differs from Card2 (no). Card1 and Card2 are never popped, so they are on view from the
  // start.
  s.Pop("Card3", 0.6f);
  stage.TapProp("Yes", 1.6f);
  s.Pop("Right1", 1.75f);
  s.Vanish("Right1", 2.4f);
  // The row moves on one place and a new card comes in.
  s.Vanish("Card1", 2.5f);
  s.MoveTo("Card2", {places[0], y}, 2.5f, 2.9f);
  s.MoveTo("Card3", {places[1], y}, 2.5f, 2.9f);
  s.Pop("Card4", 2.9f);
  stage.TapProp("No", 3.9f);
  s.Pop("Right2", 4.05f);
}

void IllustrateQuickThinking(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  for (int i = 0; i < 6; ++i) {
    Image* button = stage.Shape("Button" + std::to_string(i), ShapeKind::Circle, kCell,
                                {(i % 3 - 1) * 230.0f, i < 3 ? 90.0f : -100.0f}, {130, 130});
    button->shadow.enabled = true;
    button->shadow.color = {0.12f, 0.16f, 0.3f, 0.16f};
  }
  const int lit[] = {4, 2, 0};
  for (int k = 0; k < 3; ++k) {
    const std::string button = "Button" + std::to_string(lit[k]);
    // Rounds are 1.2 s apart. In the first, the button lights at 0.5, is tapped at 1.05 and is
    // plain again at 1.3, so one button has gone out before the next lights at 1.7.
    const float on = 0.5f + 1.2f * k;
    const float tap = on + 0.55f;
    s.TintTo(button, theme::kGold, on, on + 0.1f);
    stage.TapProp(button, tap);
    s.TintTo(button, kCell, tap + 0.1f, tap + 0.25f);
    stage.Points("Points" + std::to_string(k + 1), "+50", stage.PosOf(button) + Vec2{0, 70}, tap + 0.1f);
  }
}

}  // namespace zv::howto
