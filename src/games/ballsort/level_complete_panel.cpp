/*
 * Runs the solved panel from its pop-in to the way out. OnEnable reads the finished level from
 * GameManager::LoadGameData, picks the button and starts the card's tween, whose end calls
 * ShowToast; the click handlers then hand over to the UI manager, the game manager or the hub.
 */
#include "games/ballsort/level_complete_panel.h"

#include "app/sound_manager.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/ball_sort_ui_manager.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "localization/localization_manager.h"
#include "platform/anim/tween.h"
#include "platform/core/scene.h"
#include "platform/services/random.h"
#include "platform/services/services.h"

namespace zv::zuballsort {

const std::vector<std::string>& PraiseTexts() {
  static const std::vector<std::string> kPraise = {"Great!", "Awesome!", "Brilliant!", "Well done!", "Superb!"};
  return kPraise;
}

void LevelCompletePanel::OnEnable() {
  const LoadGameData& data = GameManager::LoadGameData;
  const bool hasNext = ResourceManager::HasLevel(data.GameMode, data.Level.no + 1);
  if (NextButton) NextButton->SetActive(hasNext);
  if (HomeButton) HomeButton->SetActive(!hasNext);
  if (_txtLevel) _txtLevel->SetText(ShapeForDisplay(LocalizeUnshaped("Level") + " " + std::to_string(data.Level.no)));
  // Emptied so that the last praise is not seen during the pop-in.
  if (_toastTxt) _toastTxt->SetText("");
  GameObject* target = card ? card.Get() : ObjectPtr();
  // A tween left from an earlier showing would fight over the scale and bring its praise too
  // early.
  TweenSystem::Of(GetScene()).KillAll(target);
  target->SetLocalScale(0.6f);
  // The Ref lets the callback notice a panel destroyed within the 0.45 s.
  Tween::ScaleTo(target, 1.0f, 0.45f).SetEase(Ease::OutBack).OnComplete([self = Ref<LevelCompletePanel>(this)] {
    if (LevelCompletePanel* panel = self.Get()) panel->ShowToast();
  });
}

void LevelCompletePanel::ShowToast() {
  if (!_toastTxt || _toasts.empty()) return;
  Random* random = GetScene().GetServices().random;
  // Without a random service the first praise is taken.
  const int pick = random ? random->Range(0, static_cast<int>(_toasts.size())) : 0;
  _toastTxt->SetText(Localize(_toasts[static_cast<size_t>(pick)]));
  GameObject* toast = &_toastTxt->Object();
  toast->SetLocalScale(0.5f);
  Tween::ScaleTo(toast, 1.0f, 0.3f).SetEase(Ease::OutBack);
}

void LevelCompletePanel::OnClickContinue() {
  PlayClickSound();
  // `false` means no skip, so the review check may run.
  if (Game::UIManager* ui = Game::UIManager::Instance.Get()) ui->LoadNextLevel(false);
}

void LevelCompletePanel::OnClickMainMenu() {
  PlayClickSound();
  if (GameManager* manager = GameManager::Instance.Get()) manager->LoadScene(kMainMenuScene, true, 5);
}

void LevelCompletePanel::OnClickHome() {
  if (ZozuravIvududa* root = ZozuravIvududa::ins.Get()) root->Exit();
}

}  // namespace zv::zuballsort
