// HowToPlayPanels: the 24 how-to-play panels in CurrentGame order 1..24 (HowToPlayPanels::Instance,
// set in Awake). Level selection makes the open game's panel GameManager::HowToPlayPanel.
// Each panel (named by its game's descriptor, HowToPlayPanelNames) holds the game's title and
// instructions as translated labels, a "TutorialAnim" child played by an Animator clip, a replay button
// (replayAnimation) and a close button (btnHowToPlay); all panels start hidden.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv {

// The panel names in CurrentGame order, from the games' descriptors.
const std::vector<const char*>& HowToPlayPanelNames();

class HowToPlayPanels : public Component {
 public:
  static Ref<HowToPlayPanels> Instance;
  std::vector<Ref<GameObject>> panels;  // index gameName - 1

  // The panel of CurrentGame value `gameName` (1..24), or null.
  GameObject* PanelFor(int gameName) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Builds the HowToPlayPanels object (named "HowToPlayPanels") and its 24 hidden panels under
// `parent` (a full-screen UI object).
HowToPlayPanels* BuildHowToPlayPanels(GameObject* parent);

}  // namespace zv
