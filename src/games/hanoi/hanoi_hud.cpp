// BuildHanoiPlayHud: the play screen's head-up display of the Tower of Hanoi sub-app.
#include "games/hanoi/hanoi_hud.h"

#include "app/theme.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace hanoi {

Text* CreateCaptionedValue(GameObject* parent, const std::string& caption, const std::string& valueName,
                           Vec2 anchor, Vec2 pos, float width, float valueSize, Color captionColor, Color valueColor) {
  // Centred on the anchor point horizontally, hanging from it vertically.
  const auto centre = [&](Text* text, float y, float height) {
    // The pivot's y equals the anchor's y, so with a top anchor `y` is the upper edge of the text
    // and the height grows downwards.
    text->Object().Rect()->SetPivot({0.5f, anchor.y});
    text->Object().Rect()->SetAnchoredPosition({pos.x, y});
    text->Object().Rect()->SetSize({width, height});
  };
  Text* label = CreateLabel(parent, valueName + "Caption", caption, theme::kSmallSize, captionColor, anchor);
  centre(label, pos.y, 50);
  Text* value = CreateText(parent, valueName, "", valueSize, valueColor, anchor);
  // The value starts right below the 50-high caption. For the move counter, with pos.y = -22, the
  // caption spans -22 to -72 and the value -72 to about -155, inside the 170-high card.
  centre(value, pos.y - 50, valueSize * 1.3f);
  value->bold = true;
  return value;
}

void CallMenus(Button* button, void (GameManager_TowerOfHanoi::*op)()) {
  // Captures only the member pointer, so the button can be built before the manager exists and
  // holds no pointer to it that could go stale.
  button->AddListener([op] {
    if (GameManager_TowerOfHanoi* menus = GameManager_TowerOfHanoi::Instance.Get()) (menus->*op)();
  });
}

}  // namespace hanoi

namespace {

void BuildTopBar(GameObject* hud) {
  using namespace theme;
  hanoi::CallMenus(CreateIconButton(hud, "btnPausePanel", kIconPause, {0, 1}, {48, -56}, 124), &GameManager_TowerOfHanoi::btnPausePanel);
  hanoi::CallMenus(CreateIconButton(hud, "btnHowToPlay", kIconQuestion, {1, 1}, {-48, -56}, 124),
                   &GameManager_TowerOfHanoi::btnHowToPlay);
  CreateLabel(hud, "LevelCaption", "Level", kSmallSize, kInkSoft, {0.5f, 1}, {0, -50}, {560, 50});
  Text* level = CreateText(hud, "LevelNumberGP", "1", kTitleSize, kInk, {0.5f, 1}, {0, -98}, {560, 96});
  level->bold = true;
  // Unlike the buttons, which look the manager up on each click, this runs once: the manager must
  // already exist when the display is built, or it never receives the level text from here.
  if (GameManager_TowerOfHanoi* menus = GameManager_TowerOfHanoi::Instance.Get()) menus->LevelNumberGP = level;
}

void BuildStats(GameObject* hud, Gameplay_TowerOfHanoi& board) {
  using namespace theme;
  Image* card = CreateCard(hud, "StatsCard", {0.5f, 1}, {0, -232}, {760, 170}, 44);
  GameObject* c = &card->Object();
  // On the 760-wide card the quarter points are x = 190 and 570. Columns of 340 then span 20 to
  // 360 and 400 to 740, leaving 40 in the middle for the divider.
  board.MovesCountText = hanoi::CreateCaptionedValue(c, "Moves", "MovesCountText", {0.25f, 1}, {0, -22}, 340, 64, kInkSoft, kInk);
  // CreateCaptionedValue leaves the value empty, so the counter and the clock get a starting text
  // here.
  board.MovesCountText->SetText("0");
  board.TimerTextGP = hanoi::CreateCaptionedValue(c, "Time", "TimerTextGP", {0.75f, 1}, {0, -22}, 340, 64, kInkSoft, kInk);
  board.TimerTextGP->SetText("00:00");
  CreateImage(c, "Divider", Visual::MakeShape(ShapeKind::Rect, kLine), {0.5f, 0.5f}, {0, 0}, {3, 110});
}

void BuildMessage(GameObject* hud, Gameplay_TowerOfHanoi& board) {
  Image* strip = CreateImage(hud, "Message", Visual::MakeShape(ShapeKind::RoundedRect, Color::Hex(0x2B2F4A, false), 50),
                             {0.5f, 1}, {0, -440}, {960, 110});
  strip->color = Color{0.17f, 0.18f, 0.29f, 0.94f};
  // The strip only informs, so it takes no presses itself.
  strip->raycastTarget = false;
  // This must stay the strip's first child, because the board finds the message text by that
  // position.
  Text* text = CreateText(&strip->Object(), "Text", "", theme::kSmallSize, Color::White(), {0.5f, 0.5f}, {0, 0}, {900, 100});
  text->bestFit = true;
  text->minFontSize = 24;
  // Hidden until there is a message to show.
  strip->Object().SetActive(false);
  board.Message = &strip->Object();
}

void BuildUndo(GameObject* hud, Gameplay_TowerOfHanoi& board) {
  using namespace theme;
  Button* undo = CreateIconButton(hud, "btnUndo", theme::kIconUndo, {0.5f, 0}, {0, 250}, 170,
                                  CategoryColor(kNewGames), Color::White());
  // Undo calls the board directly, while pause and help go through the GameManager.
  AddWeakListener(undo, board, &Gameplay_TowerOfHanoi::btnUndo);
  Image* badge = CreateImage(&undo->Object(), "UndoInfinityIcon", Visual::MakeShape(ShapeKind::Circle, kGold),
                             {1, 1}, {12, 12}, {76, 76});
  // The badge overlaps the button's corner, so it must not take presses meant for the button.
  badge->raycastTarget = false;
  // The infinity mark: two touching rings.
  for (float x : {-12.5f, 12.5f}) {
    // Each ring is 30 wide and centred 12.5 from the middle, so the left one ends at 2.5 and the
    // right one begins at -2.5. The overlap of 5 equals the ring thickness, and the two strokes
    // merge into one crossing.
    Visual ring = Visual::MakeShape(ShapeKind::Ring, kInk);
    ring.ringThickness = 5;
    CreateImage(&badge->Object(), x < 0 ? "RingLeft" : "RingRight", ring, {0.5f, 0.5f}, {x, 0}, {30, 26})
        ->raycastTarget = false;
  }
  // As a child of the button, the caption moves and hides together with it.
  CreateLabel(undo->ObjectPtr(), "UndoCaption", "Undo", kSmallSize, kInkSoft, {0.5f, 0}, {0, -60}, {300, 50});
  board.UndoButton = &undo->Object();
  board.UndoInfinityIcon = &badge->Object();
}

}  // namespace

// `board` must already exist, since the builders store the new texts and objects in its fields and
// the undo button is bound to it. Calling this again would point those fields at the newer
// display.
void BuildHanoiPlayHud(GameObject* parent, Gameplay_TowerOfHanoi& board) {
  BuildTopBar(parent);
  BuildStats(parent, board);
  BuildMessage(parent, board);
  BuildUndo(parent, board);
}

}  // namespace zv
