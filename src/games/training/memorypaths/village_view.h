// The village of Memory Paths: HouseSelect on every house (its index; a tap's release goes to the
// manager) and BallPath on the ball, which travels straight from house to house at kBallSpeed
// while the round runs and the pause panel is hidden, and reports its arrival at the last house
// kVanishDelay later, when it goes. BuildVillage builds the lawn, the trees and the houses.
// Canvas units; one world unit of the ball's speed is kUnit canvas units. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/object.h"

namespace zv::MemoryPaths {

inline constexpr float kUnit = 150;       // canvas units per world unit
inline constexpr float kBallSpeed = 2.5f;  // world units a second
inline constexpr float kArrivedDistance = 0.1f;
inline constexpr float kVanishDelay = 0.2f;

class HouseSelect : public Component {
 public:
  int index = 0;
  void OnClick();
};

class BallPath : public Component {
 public:
  std::vector<Vec2> waypoints;  // anchored positions of the houses, in visiting order
  int i = 0;                    // the next waypoint
  bool moving = false;
  std::function<void()> onArrived;

 protected:
  void Update() override;
  bool UpdateNeedsFrames() const override { return moving; }
};

// The village under `parent` (stretched): lawn, trees and one house per position ("House" + i).
// The houses are returned in order.
std::vector<HouseSelect*> BuildVillage(GameObject* parent, const std::vector<Vec2>& houses);
// The ball (not yet placed).
GameObject* BuildBall(GameObject* parent);

}  // namespace zv::MemoryPaths
