/*
 * Looks up the number and the marks by child name on each call, so nothing is cached and `names`
 * must match the names the tile was built with. The showing and hiding methods all go through
 * SetMark, which ignores an absent mark.
 */
#include "games/common/level_menu/level_select_button.h"

#include "games/common/level_menu/puzzle_level_menu.h"

namespace zv {

LevelMarkNames LevelMarkNames::FiveIcon() {
  LevelMarkNames n;
  n.number = "levelNumberText";
  // The order must follow LevelMark, because Of uses the enum value as the index.
  n.marks[0] = "levelLockedIcon";
  n.marks[1] = "levelUnselectedIcon";
  n.marks[2] = "levelselectedIcon";
  n.marks[3] = "levelCompletedIcon";
  n.marks[4] = "levelCompletedselectedIcon";
  return n;
}

Text* LevelSelectButton::NumberText() const {
  GameObject* number = Object().FindChild(names.number);
  return number ? number->GetComponent<Text>() : nullptr;
}

void LevelSelectButton::SetMark(LevelMark m, bool shown) const {
  if (GameObject* mark = Mark(m)) mark->SetActive(shown);
}

bool LevelSelectButton::MarkShown(LevelMark m) const {
  GameObject* mark = Mark(m);
  return mark && mark->ActiveSelf();
}

void LevelSelectButton::HideAllMarks() const {
  for (int i = 0; i < kLevelMarkCount; ++i) SetMark(static_cast<LevelMark>(i), false);
}

void LevelSelectButton::ShowOnly(LevelMark m) const {
  for (int i = 0; i < kLevelMarkCount; ++i) SetMark(static_cast<LevelMark>(i), static_cast<LevelMark>(i) == m);
}

void LevelSelectButton::SetNumberColor(Color c) const {
  if (Text* t = NumberText()) t->color = c;
}

void LevelSelectButton::btnSelectLevel() {
  // The menu is looked up at press time, so the button may be moved to another parent after
  // creation.
  if (PuzzleLevelMenu* menu = Object().GetComponentInParent<PuzzleLevelMenu>()) menu->btnSelectLevel(*this);
}

}  // namespace zv
