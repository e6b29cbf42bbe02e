// GamesPositioningByServer: the hub's reorderable button lists, filled by the hub screen in their
// fixed order: CategoryList holds the five category sections (memory, new games, speed, focus,
// maths); the five game lists hold each category's reorderable game buttons. A downloaded
// configuration moves these objects among their siblings. The class-wide `instance` is set when
// the component first becomes active and cleared when it is destroyed. Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv {

class GamesPositioningByServer : public Component {
 public:
  static Ref<GamesPositioningByServer> instance;

  std::vector<Ref<GameObject>> CategoryList;
  std::vector<Ref<GameObject>> MemoryGamesList;
  std::vector<Ref<GameObject>> NewGamesList;
  std::vector<Ref<GameObject>> SpeedGamesList;
  std::vector<Ref<GameObject>> FocusGamesList;
  std::vector<Ref<GameObject>> MathGamesList;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace zv
