// LevelHandler_JoinCircles: the level object every level reuses. It holds the values copied from
// a level entry and builds the grid (CreateLevelDesign) whenever it becomes active and on
// DelegateEventCreateLevelDesign of the node-count hub: the old nodes go, one node a cell (red
// where redDotIndex says) is laid out `maxColumns` a row with the level's spacing, pops in from
// the template's scale, the container takes levelScale, each node learns its neighbours, and the
// explanatory text shows exactly on level 1. Canvas pixels. Main thread only.
#pragma once

#include <vector>

#include "games/circles/event_hubs.h"
#include "games/circles/rules/circles_level.h"

namespace zv::circles {

class LevelHandler_JoinCircles : public CirclesComponent {
 public:
  Ref<GameObject> gridContainer;
  std::vector<Ref<Node_Info>> nodes;
  int id = 0;
  LevelMetaData meta;

  void CopyFrom(const Level& level);
  void CreateLevelDesign();
  std::vector<Node_Info*> Nodes() const;

 protected:
  void OnEnable() override;
  void Subscribe() override;

 private:
  void DestroyNodes();
  void ResetAllNodes();
};

}  // namespace zv::circles
