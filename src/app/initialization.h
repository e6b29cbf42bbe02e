// Initialization: the start-up sequencer. When it first becomes active it shows, in timed steps,
// the hub root (`mainmenu`, holding GameManager), waits 0.1 s, shows the remote-configuration
// object (`remote`), waits 0.5 s, then shows the first and the second analytics objects.
#pragma once

#include "platform/core/object.h"

namespace zv {

class Initialization : public Component {
 public:
  Ref<GameObject> mainmenu, remote, firstAnalytics, secondAnalytics;

 protected:
  void Start() override;
};

}  // namespace zv
