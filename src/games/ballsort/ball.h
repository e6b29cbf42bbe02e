// zuballsort::Ball: one ball of the board. Its colour group picks its look (a sprite from
// _groupSprites when _useSprites is set, else a tint of _renderer from _groupColors; an id out of
// range leaves the look as it is), and the shape of _mark when set (colour-blind mode), and names its
// object "Ball_<group>". Move flies it through a
// list of world points, each leg eased out (p += (1.5 - p) * min(1, 12 * dt), about 0.09 s); a
// new Move stops the one under way. The ball object is owned by the board's Parent; this
// component holds no other object. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace zv::zuballsort {

class Ball : public Component {
 public:
  Ref<SpriteRenderer> _renderer;
  std::vector<Color> _groupColors;
  std::vector<std::string> _groupSprites;
  bool _useSprites = false;
  Ref<SpriteRenderer> _mark;  // the group's shape, in colour-blind mode only

  int GroupId() const { return _groupId; }
  void SetGroupId(int id);

  // Flies through `targetPath` (world points, z kept); an empty path does nothing.
  void Move(std::vector<Vec2> targetPath);
  bool IsMoving() const;
  void StopMoving();

 private:
  Sequence MoveAlong(std::vector<Vec2> path);

  int _groupId = -1;
  SequenceHandle move_ = 0;
};

}  // namespace zv::zuballsort
