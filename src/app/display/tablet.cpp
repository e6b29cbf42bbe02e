/*
 * Decides from the device model text; without services or device information the answer is no.
 */
#include "app/display/tablet.h"

#include <string>

#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace zv {

bool IsTablet(const Scene& scene) {
  if (!scene.HasServices()) return false;
  const IDeviceInfo* device = scene.GetServices().deviceInfo;
  return device && device->DeviceModel().find("iPad") != std::string::npos;
}

}  // namespace zv
