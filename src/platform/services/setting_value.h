// One stored setting: an int, a float or a string (the three types of ISettingsStore).
#pragma once

#include <string>
#include <variant>

namespace zv {

using SettingValue = std::variant<int, float, std::string>;

}  // namespace zv
