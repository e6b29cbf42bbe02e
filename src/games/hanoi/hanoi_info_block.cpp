// BuildHanoiInfoBlock: the level information block (moves, time, score against the targets), on a
// dark card so the texts' pale highlight reads well. Fills the level-menu or the ...GP fields.
#include "app/theme.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "games/hanoi/hanoi_hud.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

const Color kCard = Color::Hex(0x2B2F4A);
const Color kBadge = Color::Hex(0x3A3F63);
const Color kCaption = Color::Hex(0xB8BDD9);
constexpr float kBadgeWidth = 230;
constexpr float kPad = 18;

// Anchors are fractions of the parent and offsets are distances from them. A positive offsetMin
// moves the lower left corner inwards, and a negative offsetMax does so for the upper right one.
void StretchIn(GameObject* o, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  o->Rect()->SetAnchors(anchorMin, anchorMax);
  o->Rect()->SetOffsets(offsetMin, offsetMax);
}

// `valueName` is also the stem of the badge's and caption's object names, so a change there
// renames three objects.
struct Row {
  const char* caption;
  const char* valueName;
  const char* infoName;
};

// One row: a badge with caption and value on the left, the info text on the right.
void BuildRow(GameObject* card, int index, const Row& row, bool onCompletePanel, Ref<Text>& value, Ref<Text>& info) {
  const std::string suffix = onCompletePanel ? "GP" : "";
  // Rows fill the card in thirds from the top: index 0 spans 1 to 2/3 of the height and index 2
  // spans 1/3 to 0. The float divisor matters, as integer division would give 0 for each row's
  // top.
  const float top = 1 - index / 3.0f, bottom = 1 - (index + 1) / 3.0f;
  Image* badge = CreateImage(card, std::string(row.valueName) + suffix + "Badge",
                             Visual::MakeShape(ShapeKind::RoundedRect, kBadge, 28));
  badge->raycastTarget = false;
  // Both x anchors are 0, so the badge keeps a fixed width, from 18 to 248, whatever the card's
  // width. The half pads above and below leave 18 between neighbouring badges.
  StretchIn(&badge->Object(), {0, bottom}, {0, top}, {kPad, kPad * 0.5f}, {kPad + kBadgeWidth, -kPad * 0.5f});
  Text* caption = CreateLabel(&badge->Object(), std::string(row.valueName) + suffix + "Caption", row.caption,
                              28, kCaption);
  StretchIn(&caption->Object(), {0, 0.58f}, {1, 1}, {8, 0}, {-8, -6});
  // The dashes stand in until a result is written.
  Text* number = CreateText(&badge->Object(), std::string(row.valueName) + suffix, "--", 50, Color::White());
  // Under larger text the value's box ends where the grown caption's begins.
  const float valueTop = card->GetScene().Accessibility().largerText ? 0.58f : 0.62f;
  // At normal text size the value's box reaches 0.62 and so overlaps the caption's box, which
  // begins at 0.58, by a small strip. Best fit lets a long value shrink from 50 down to 24.
  StretchIn(&number->Object(), {0, 0}, {1, valueTop}, {8, 6}, {-8, 0});
  number->bold = true;
  number->bestFit = true;
  number->minFontSize = 24;

  Text* text = CreateText(card, std::string(row.infoName) + suffix, "", 34, Color::White());
  // The left edge is at 36 + 230 = 266, one pad to the right of the badge; the rest of the width
  // up to the right pad belongs to the info text.
  StretchIn(&text->Object(), {0, bottom}, {1, top}, {kPad * 2 + kBadgeWidth, kPad * 0.5f}, {-kPad, -kPad * 0.5f});
  text->alignment = TextAlign::MiddleLeft;
  text->bestFit = true;
  text->minFontSize = 22;
  // Both parameters refer to fields of the board, so these assignments are what connects the row
  // to it.
  value = number;
  info = text;
}

}  // namespace

// Can be called once for each value of `onCompletePanel`, as the two blocks use separate fields
// and object names. A second call with the same value would replace the six references from the
// first.
void BuildHanoiInfoBlock(GameObject* parent, Gameplay_TowerOfHanoi& board, bool onCompletePanel) {
  Image* card = CreatePanel(parent, onCompletePanel ? "InfoBlockGP" : "InfoBlock", kCard);
  card->SetVisual(Visual::MakeShape(ShapeKind::RoundedRect, kCard, 36));
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  static constexpr Row kRows[] = {{"Moves", "PossibeMovesCounterText", "PossibleMovesInfo"},
                                  {"Time", "PossibleTimeText", "PossibleTimeInfo"},
                                  {"Score", "BetterThanValue", "BetterThanInfo"}};
  // The flag passed to BuildRow sets the name suffix and must agree with the fields chosen in the
  // same branch, or the object names and the board's fields would no longer match.
  if (onCompletePanel) {
    BuildRow(c, 0, kRows[0], true, board.PossibeMovesCounterTextGP, board.PossibleMovesInfoGP);
    BuildRow(c, 1, kRows[1], true, board.PossibleTimeTextGP, board.PossibleTimeInfoGP);
    BuildRow(c, 2, kRows[2], true, board.BetterThanValueGP, board.BetterThanInfoGP);
  } else {
    BuildRow(c, 0, kRows[0], false, board.PossibeMovesCounterText, board.PossibleMovesInfo);
    BuildRow(c, 1, kRows[1], false, board.PossibleTimeText, board.PossibleTimeInfo);
    BuildRow(c, 2, kRows[2], false, board.BetterThanValue, board.BetterThanInfo);
  }
}

}  // namespace zv
