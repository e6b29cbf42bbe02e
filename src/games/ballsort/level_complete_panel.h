// zuballsort::LevelCompletePanel: the panel shown when a level is solved. Each time it becomes
// active it shows "Level {0}" with the level number, shows HomeButton instead of NextButton when
// the mode has no next level, pops its card in with an eased tween and, when that ends, shows a
// random praise from `_toasts` in `_toastTxt`. Continue goes to the next level; main menu returns
// to the main menu screen (loading display on, speed 5); home (after the last level) leaves for
// the hub. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace zv::zuballsort {

class LevelCompletePanel : public Component {
 public:
  Ref<Text> _txtLevel, _toastTxt;
  std::vector<std::string> _toasts;
  Ref<GameObject> card;  // the part that pops in
  Ref<GameObject> NextButton, HomeButton;

  void OnClickContinue();
  void OnClickMainMenu();
  void OnClickHome();  // after the last level: back to the hub

 protected:
  void OnEnable() override;

 private:
  void ShowToast();
};

// The praise texts of the panel.
const std::vector<std::string>& PraiseTexts();

}  // namespace zv::zuballsort
