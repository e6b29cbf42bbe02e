// SquidGameManager: the Squid play controller (class-wide `ins`, set when created). It shows one
// channel at a time (GenerateShape builds level n's shape from the channel store and puts a fresh
// needle at its start), keeps the board's camera fitted between the play screen's header and the
// bottom of the window, and on the goal replays the win effect and tells GameManager_Squid.
// World units. Main thread only.
#pragma once

#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace zv {

class SquidDragAndDrop;

class SquidGameManager : public Component {
 public:
  static Ref<SquidGameManager> ins;
  // Canvas pixels of the play screen's header above the board.
  static constexpr float kHeaderPixels = 420;

  int currentlevel = -1;  // index of the shape on screen, -1 for none
  Ref<GameObject> Needle;
  Ref<GameObject> wineffect;
  Ref<Camera> boardCamera;

  // Shows level n (1-based; nothing when the store has no such channel).
  void GenerateShape(int n);
  // Removes the shape and the needle (back on the menu).
  void ClearShape();
  void Next();
  // The needle reached the goal.
  void LevelUp();
  SquidDragAndDrop* Drag() const;
  // A short sideways shake of the view.
  void Shake();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static constexpr float kShakeSeconds = 0.3f;
  Ref<GameObject> shape_;
  float shakeLeft_ = 0;
};

// The board under `parent`: camera, backdrop and the SquidGameManager. Returns the controller.
SquidGameManager* BuildSquidBoard(GameObject* parent);

}  // namespace zv
