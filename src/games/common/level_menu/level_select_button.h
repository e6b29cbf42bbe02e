// LevelSelectButton: the component on one level button of a puzzle level menu. `id` is the game's
// own button number (the level number, or the level index for games counting from 0) and `level`
// is always the level number from 1; the button object is named after `level`. The button's state
// marks are children named by LevelMarkNames: the four-mark design ("Locked",
// "Available-UnSelected", "Available-Selected", "Completed-UnSelected", "Completed-Selected") or
// the five-icon variant, where exactly one icon shows at a time (ShowOnly). A press calls
// btnSelectLevel, which hands the button to the PuzzleLevelMenu above it (games may override to
// reach their own controller). Main thread only.
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace zv {

enum class LevelMark : int { Locked, AvailableUnselected, AvailableSelected, CompletedUnselected, CompletedSelected };
inline constexpr int kLevelMarkCount = 5;

struct LevelMarkNames {
  std::string number = "LevelNumber";
  std::string marks[kLevelMarkCount] = {"Locked", "Available-UnSelected", "Available-Selected", "Completed-UnSelected",
                                        "Completed-Selected"};
  const std::string& Of(LevelMark m) const { return marks[static_cast<int>(m)]; }

  static LevelMarkNames Standard() { return {}; }
  // levelLockedIcon, levelUnselectedIcon, levelselectedIcon, levelCompletedIcon, levelCompletedselectedIcon.
  static LevelMarkNames FiveIcon();
};

class LevelSelectButton : public Component {
 public:
  int id = 0;
  int level = 0;
  LevelMarkNames names;

  GameObject* Mark(LevelMark m) const { return Object().FindChild(names.Of(m)); }
  Text* NumberText() const;
  void SetMark(LevelMark m, bool shown) const;
  bool MarkShown(LevelMark m) const;
  void HideAllMarks() const;
  // Five-icon variant: shows `m` and hides the four others.
  void ShowOnly(LevelMark m) const;
  void SetNumberColor(Color c) const;

  virtual void btnSelectLevel();
};

}  // namespace zv
