// ZozuravIvududa: the component on the ball sort root object (class-wide `ins`). It holds the two
// screens (main menu `MianScene`, play screen `GamePlayScene`) and the main menu's play button
// `startbutton`, names the game for the progress keys, and leaves for the hub, either plainly
// (Exit) or to be built again by the hub (Restart). When it first becomes active it opens level 1
// (game name + "1" = 1). Main thread only.
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace zv {

class ZozuravIvududa : public Component {
 public:
  static Ref<ZozuravIvududa> ins;

  Ref<GameObject> MianScene, GamePlayScene;
  Ref<Button> startbutton;

  // The name of the hub's open game object ("ZozuravIvududa" when no hub game is open).
  static std::string GetGamename();

  // The hub's category colour 0, its exit rating check unless a rebuild is under way, then back
  // to the hub (which destroys this object) with the click sound.
  void Exit();
  // Exit, then the hub builds ball sort again and presses the new `startbutton`.
  void Restart();
  // Marks the next LoadGame as a rebuild (GameHost::SetRebuildPending).
  void RestartFlag();
  void ShowMessage(const std::string& text);
  // The hub's back handler for ball sort (set when it is created): the main menu's when it shows,
  // else the board's and then the play screen's.
  void OnBack();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace zv
