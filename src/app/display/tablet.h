// Whether the app runs on a tablet: the device model (IDeviceInfo::DeviceModel) names an iPad.
#pragma once

namespace zv {

class Scene;

bool IsTablet(const Scene& scene);

}  // namespace zv
