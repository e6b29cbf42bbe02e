// BallMover: the ball of a Recall the Ball trial. Each frame it moves straight towards
// waypoints[wayID] at `speed` (board local units per second) without overshooting; once closer
// than `reachDistance`, and wayID is not the last index, it heads for the next waypoint. The
// waypoints are objects of the board (the source light, the mirrors, the exit light); positions
// are read in the ball's parent's space, where the ball's anchored position lives. Its 3D
// trigger meets what it passes: a path mark ("LightTrace") shows its picture; the first object
// tagged "Light" it enters is reported once to onLight. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/scene.h"

namespace zv::RecallTheBall {

class BallMover : public Component {
 public:
  std::vector<Ref<GameObject>> waypoints;
  int wayID = 0;
  float speed = 0;
  float reachDistance = 0;
  std::function<void(GameObject& light)> onLight;

  bool Arrived() const { return arrived_; }

 protected:
  void Update() override;
  void OnTriggerEnter3D(Collider3D& other) override;

 private:
  bool arrived_ = false;
};

}  // namespace zv::RecallTheBall
