/*
 * Keeps one map from name to template for the whole process and serves it directly or through a
 * scene's posted calls.
 */
#include "platform/core/resources.h"

#include <map>

namespace zv {

namespace {
std::map<std::string, Template>& Registry() {
  static std::map<std::string, Template> registry;
  return registry;
}
}  // namespace

void Resources::Register(const std::string& name, Template tmpl) { Registry()[name] = std::move(tmpl); }
bool Resources::Has(const std::string& name) { return Registry().count(name) > 0; }
void Resources::Unregister(const std::string& name) { Registry().erase(name); }

const Template* Resources::Load(const std::string& name) {
  auto it = Registry().find(name);
  // Points into the map: registering the name again replaces the template behind it, and
  // unregistering leaves the pointer dangling.
  return it == Registry().end() ? nullptr : &it->second;
}

void Resources::LoadAsync(Scene& scene, const std::string& name, std::function<void(const Template*)> done) {
  // The name is looked up when the call runs, so later registrations still count.
  scene.Post([name, done = std::move(done)] { done(Load(name)); });
}

std::vector<std::string> Resources::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Registry()) out.push_back(k);
  return out;
}

}  // namespace zv
