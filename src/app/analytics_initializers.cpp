/*
 * Starts the scene's analytics service from two components, the second only if the network is
 * reachable at that moment. A scene without the service is passed over silently.
 */
#include "app/analytics_initializers.h"

#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace zv {

void FirstAnalyticsInitializer::Start() {
  if (IAnalytics* analytics = GetScene().GetServices().analytics) analytics->Initialize();
}

void SecondAnalyticsInitializer::Start() {
  Services& services = GetScene().GetServices();
  if (services.analytics && services.reachability && services.reachability->IsReachable())
    services.analytics->Initialize();
}

}  // namespace zv
