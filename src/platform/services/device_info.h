// IDeviceInfo: what the app reports about where it runs (feedback mails, analytics).
// SystemDeviceInfo reads it once at construction: the OS from uname() ("Linux 6.1.0 x86_64"), the
// model from the DMI product name when readable (else "Desktop"), the version from ZORVEX_VERSION.
// Safe from any thread.
#pragma once

#include <filesystem>
#include <string>

namespace zv {

class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string AppVersion() const = 0;
};

class SystemDeviceInfo final : public IDeviceInfo {
 public:
  explicit SystemDeviceInfo(
      const std::filesystem::path& productNamePath = "/sys/class/dmi/id/product_name");

  std::string OperatingSystem() const override { return operatingSystem_; }
  std::string DeviceModel() const override { return deviceModel_; }
  std::string AppVersion() const override { return ZORVEX_VERSION; }

 private:
  std::string operatingSystem_;
  std::string deviceModel_;
};

}  // namespace zv
