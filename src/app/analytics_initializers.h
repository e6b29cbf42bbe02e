// The two analytics initialisers. The first starts the analytics service when its object first
// becomes active. The second starts it again only if the network is reachable then (the upload
// sink initialises only while reachable, and otherwise stays off for the run; see
// platform/services/queued_upload_analytics.h). Until a sink is initialised it buffers or drops
// what GameManager::LogEvent sends, as that sink's contract says.
#pragma once

#include "platform/core/object.h"

namespace zv {

class FirstAnalyticsInitializer : public Component {
 protected:
  void Start() override;
};

class SecondAnalyticsInitializer : public Component {
 protected:
  void Start() override;
};

}  // namespace zv
