// BuildBallSortBoard (declared in level_manager.h) and where the board lives: world renderers
// must not sit below an overlay canvas, so the board is built at the scene root, far from the
// hub's world (kBoardOrigin), and tied to an anchor object under the given parent that shows,
// hides and destroys it together with that parent. Main thread only.
#pragma once

#include "games/ballsort/level_manager.h"

namespace zv::zuballsort {

inline constexpr Vec2 kBoardOrigin{1000, 0};  // world point of the LevelManager (P)
inline constexpr const char* kBoardName = "BallSortBoard";
inline constexpr const char* kBoardAnchorName = "BallSortBoardAnchor";
inline constexpr float kBoardCameraDepth = 10;

// On the anchor: mirrors its activity onto `board` and destroys `board` with itself. While shown,
// the board is the root's first child, so its camera is Camera::Main (world taps, screenshots).
class BoardAnchor : public Component {
 public:
  Ref<GameObject> board;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace zv::zuballsort
