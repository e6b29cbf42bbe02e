/*
 * Builds one hidden how-to-play panel per training game and hands them out by game number.
 * BuildHowToPlayPanels creates the holder object and fills its list in game order; PanelFor relies
 * on that order and returns null for a number outside it.
 */
#include "app/how_to_play_panels.h"

#include "app/current_game.h"
#include "app/game_descriptor.h"
#include "app/screens/how_to_play/how_to_play_panel.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv {

Ref<HowToPlayPanels> HowToPlayPanels::Instance;

const std::vector<const char*>& HowToPlayPanelNames() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> list;
    for (int game = 1; game <= kTrainingGameCount; ++game) {
      const GameDescriptor* descriptor = FindGameByValue(game);
      list.push_back(descriptor ? descriptor->howToPlayPanel : nullptr);
    }
    return list;
  }();
  return names;
}

GameObject* HowToPlayPanels::PanelFor(int gameName) const {
  if (gameName < 1 || gameName > static_cast<int>(panels.size())) return nullptr;
  return panels[static_cast<size_t>(gameName - 1)].Get();
}

void HowToPlayPanels::Awake() { Instance = this; }

void HowToPlayPanels::OnDestroy() {
  // Another object may have replaced this one in Instance, and its entry must not be cleared.
  if (Instance.Get() == this) Instance.Reset();
}

HowToPlayPanels* BuildHowToPlayPanels(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("HowToPlayPanels", parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* registry = root->AddComponent<HowToPlayPanels>();
  registry->panels.reserve(HowToPlayPanelNames().size());
  for (int game = 1; game <= kTrainingGameCount; ++game) {
    GameObject* panel = howto::BuildHowToPlayPanel(root, game);
    if (panel) panel->SetActive(false);
    // A null panel is stored too, so that game n stays at index n - 1; skipping it would shift the
    // later games.
    registry->panels.emplace_back(panel);
  }
  return registry;
}

}  // namespace zv
