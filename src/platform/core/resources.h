// Named resources: templates registered under a name (for example by each game module at start-up)
// and loaded by name, synchronously or asynchronously (completion at the start of the next frame).
// The registry is process-wide and main-thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace zv {

class Resources {
 public:
  static void Register(const std::string& name, Template tmpl);
  static bool Has(const std::string& name);
  // The template registered under `name`, or null.
  static const Template* Load(const std::string& name);
  // Calls `done` with the template (or null) at the start of the next frame of `scene`.
  static void LoadAsync(Scene& scene, const std::string& name, std::function<void(const Template*)> done);
  static std::vector<std::string> Names();
  static void Unregister(const std::string& name);
};

}  // namespace zv
