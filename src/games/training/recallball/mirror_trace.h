// The beam that finds a ball's path on a Recall the Ball board through the scene's 3D ray caster
// (platform/physics/physics3d.h). Every light carries a myCells (the cells in front of it) and a
// Reflection, enabled only on the source. While enabled, each frame, the Reflection traces from
// its light: from the light's position moved `startinfOffset` along its up direction, heading
// along it, up to `maxReflectionCount` ray casts of at most `maxStepDistance`. A hit turns the
// heading to d − 2 (d · n) n at the hit normal n and the next cast starts at the hit point (a
// hair along the new heading, so that it leaves the face it struck); every object hit except
// the path marks ("LightTrace") is appended to the board's wayPoints after the source, in order.
// Reaching an object tagged "Light" activates the board's LightTraces and disables the
// component: the path is known. A cast without a hit moves the start maxStepDistance further.
// The cast passes through triggers (the path marks, the ball), so a trace is the same whenever
// it runs. Distances are in the board's local units (scaled to world units by the light's lossy scale).
// Main thread only.
#pragma once

#include <vector>

#include "platform/core/scene.h"

namespace zv::RecallTheBall {

class Manager;

class myCells : public Component {
 public:
  std::vector<Ref<GameObject>> cells;  // the board cells in front of this light, nearest first
};

class Reflection : public Component {
 public:
  Ref<Manager> board;
  int maxReflectionCount = 0;
  float maxStepDistance = 0;
  float startinfOffset = 0;

  // One trace from the light; true when it reached a light.
  bool Trace();

 protected:
  void Update() override { Trace(); }
};

}  // namespace zv::RecallTheBall
