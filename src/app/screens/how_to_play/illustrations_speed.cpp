// Illustrations of the speed games.
#include <functional>
#include <string>

#include "app/screens/how_to_play/illustrations.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"

namespace zv::howto {

namespace {

const Color kBoard = Color::Hex(0xDCE2EE);
constexpr Vec2 kPreviousPlace{-190, 60};
constexpr Vec2 kNewPlace{110, 60};
// Half of a 170 x 200 card is {85, 100}, so the mark sits just inside the corner. A new card size
// needs a new offset.
constexpr Vec2 kMarkCorner{82, 96};  // from a card's centre to its top-right corner

// One card after another: card 2 is judged against card 1 (the same: yes), card 3 against card 2
// (different: no). `face` fills card `index` (1..3).
void DealOneBack(TutorialStage& stage, const std::function<void(GameObject* card, int index)>& face) {
  Storyboard& s = stage.Story();
  // All three cards rest on the new place, and Pop keeps each hidden until its turn. `face` is
  // called only here, before the function returns, so callers may capture their locals by
  // reference.
  for (int i = 1; i <= 3; ++i) face(&stage.Card("Card" + std::to_string(i), kNewPlace, {170, 200})->Object(), i);
  stage.YesNoButtons();
  stage.Mark("Right1", true, kNewPlace + kMarkCorner, 64);
  stage.Mark("Right2", true, kNewPlace + kMarkCorner, 64);

  s.Pop("Card1", 0.3f);
  // The old card moves aside and shrinks to 0.8 in the same 0.4 s, and the next pops as it
  // arrives, so the new place is free by then. The second round repeats this from 3.3, once the
  // first tick has gone.
  s.MoveTo("Card1", kPreviousPlace, 1.2f, 1.6f);
  s.ScaleTo("Card1", 0.8f, 1.2f, 1.6f);
  s.Pop("Card2", 1.6f);
  stage.TapProp("Yes", 2.5f);
  s.Pop("Right1", 2.65f);
  s.Vanish("Right1", 3.2f);
  s.Vanish("Card1", 3.3f);
  s.MoveTo("Card2", kPreviousPlace, 3.3f, 3.7f);
  s.ScaleTo("Card2", 0.8f, 3.3f, 3.7f);
  s.Pop("Card3", 3.7f);
  stage.TapProp("No", 4.6f);
  s.Pop("Right2", 4.75f);
}

}  // namespace

void IllustrateNumberSequence(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  const float pitch = 122;
  // Slots count row by row from the top left, 0 to 8, around the board's centre at y 5. Slot 6,
  // for example, is at {-122, -117}.
  auto slot = [pitch](int index) { return Vec2{(index % 3 - 1) * pitch, 5 + (1 - index / 3) * pitch}; };
  stage.Shape("Board", ShapeKind::RoundedRect, kBoard, {0, 5}, {390, 390}, 28);
  // Tiles 1..6 are home; 7 and 8 sit one slot to the right of theirs.
  for (int n = 1; n <= 8; ++n) {
    Image* tile = stage.Card("Tile" + std::to_string(n), slot(n <= 6 ? n - 1 : n), {110, 110});
    stage.Symbol("Number", std::to_string(n), {}, {110, 110}, 56, stage.Accent(), &tile->Object());
  }
  stage.Mark("Right", true, {320, 5});

  // Slot 6 is the gap at the start. Tile 7 has to go first: its move frees slot 7, which tile 8
  // then takes, leaving the gap at slot 8.
  stage.TapProp("Tile7", 1.0f);
  s.MoveTo("Tile7", slot(6), 1.05f, 1.3f, Ease::OutCubic);
  stage.TapProp("Tile8", 1.9f);
  s.MoveTo("Tile8", slot(7), 1.95f, 2.2f, Ease::OutCubic);
  s.Pop("Right", 2.6f);
}

void IllustratePackUp(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  const Color side = Color::Lerp(Color::White(), stage.Accent(), 0.35f);
  // Top left, top right, bottom left, bottom right. Folding swaps left and right but keeps the
  // rows, hence the pairs listed below.
  const Vec2 pockets[] = {{-72, 72}, {72, 72}, {-72, -72}, {72, -72}};
  // Pockets that meet when the bag folds: A0-B1, A1-B0, A2-B3, A3-B2. Only A1-B0 are both empty.
  const char* items[2][4] = {{"🧦", nullptr, nullptr, "👕"}, {nullptr, "🎧", "🧢", nullptr}};
  for (int k = 0; k < 2; ++k) {
    Image* panel = stage.Shape(k == 0 ? "SideA" : "SideB", ShapeKind::RoundedRect, side, {k == 0 ? -165.0f : 165.0f, 30},
                               {310, 310}, 30);
    for (int i = 0; i < 4; ++i) {
      Image* pocket = stage.Shape("Pocket" + std::to_string(i), ShapeKind::RoundedRect, Color::White(), pockets[i],
                                  {128, 128}, 22, &panel->Object());
      if (items[k][i]) stage.Emoji("Item", items[k][i], {}, 80, &pocket->Object());
    }
  }
  // The camera goes into A1, whose partner B0 is empty too. It needs a name other than "Item" only
  // for its own path; Pop hides it until 1.0, just after the tap.
  stage.Emoji("Cam", "📷", {}, 84, stage.Root()->Find("SideA/Pocket1"));
  Image* back = stage.Shape("BagBack", ShapeKind::RoundedRect, stage.Accent(), {0, 30}, {310, 310}, 30);
  stage.Emoji("Bag", "🧳", {}, 150, &back->Object());
  stage.Mark("Right", true, {260, 140});

  // The back of the bag starts with no width. Without this key its track would begin at the
  // resting width, and the back would cover the middle of the picture before the fold.
  s.Start("BagBack", AnimProperty::ScaleX, 0);
  stage.TapProp("SideA/Pocket1", 0.9f);
  s.Pop("SideA/Pocket1/Cam", 1.0f);
  // The right side folds over onto the left one.
  s.MoveTo("SideB", {0, 30}, 1.7f, 2.1f, Ease::InSine);
  // Width and position share times and easing, so the panel's inner edge stays within 10 pixels of
  // the seam while it narrows to nothing at x 0. The back then widens from that same point towards
  // the left; InSine followed by OutSine keeps the speed unbroken at 2.1.
  s.ScaleXTo("SideB", 0, 1.7f, 2.1f, Ease::InSine);
  s.MoveTo("BagBack", {-165, 30}, 2.1f, 2.5f, Ease::OutSine);
  s.ScaleXTo("BagBack", 1, 2.1f, 2.5f, Ease::OutSine);
  s.Pop("Right", 2.7f);
  stage.Points("Points", "+50", {260, 50}, 2.7f);
}

void IllustrateMatchUp(TutorialStage& stage) {
  const char* symbols[] = {"⭐", "⭐", "🌙"};
  // `index` counts from 1, hence the - 1. The symbols must give same, then different, to suit the
  // fixed Yes and No taps in DealOneBack.
  DealOneBack(stage, [&stage, &symbols](GameObject* card, int index) {
    stage.Emoji("Symbol", symbols[index - 1], {}, 110, card);
  });
}

void IllustrateSpatialMatchUp(TutorialStage& stage) {
  // Cell numbers of the dot on each card: top left twice, then bottom right. The order again has
  // to yield yes, then no.
  const int spots[] = {0, 0, 8};
  DealOneBack(stage, [&stage, &spots](GameObject* card, int index) {
    for (int i = 0; i < 9; ++i) {
      Vec2 pos{(i % 3 - 1) * 48.0f, (1 - i / 3) * 56.0f};
      // Every card shows all nine places; the chosen one is larger and in the accent colour, the
      // others are small grey dots.
      const bool dot = i == spots[index - 1];
      stage.Shape("Spot" + std::to_string(i), ShapeKind::Circle, dot ? stage.Accent() : kBoard, pos,
                  dot ? Vec2{44, 44} : Vec2{16, 16}, 0, card);
    }
  });
}

void IllustrateDodirFood(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // Both cards share one place, and each is answered by itself: A with yes, K with no. CardA is
  // gone by 2.3, before CardK pops at 2.4.
  for (auto [name, letter] : {std::pair{"CardA", "A"}, std::pair{"CardK", "K"}}) {
    Image* card = stage.Card(name, {0, 60}, {170, 200});
    stage.Symbol("Letter", letter, {}, {170, 200}, 110, stage.Accent(), &card->Object());
  }
  stage.YesNoButtons();
  stage.Mark("Right1", true, Vec2{0, 60} + kMarkCorner, 64);
  stage.Mark("Right2", true, Vec2{0, 60} + kMarkCorner, 64);

  s.Pop("CardA", 0.3f);
  stage.TapProp("Yes", 1.3f);
  s.Pop("Right1", 1.45f);
  s.Vanish("Right1", 2.0f);
  s.Vanish("CardA", 2.1f);
  s.Pop("CardK", 2.4f);
  stage.TapProp("No", 3.4f);
  s.Pop("Right2", 3.55f);
}

}  // namespace zv::howto
