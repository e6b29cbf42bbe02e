/*
 * Hands out small pointer ids by scanning the map of fingers that are down, so an id can be reused
 * as soon as its finger is erased.
 */
#include "frontend/pointer_ids.h"

namespace zv {

bool PointerIds::InUse(int id) const {
  if (id == kMouse && mouseHeld_) return true;
  for (const auto& [finger, used] : fingers_)
    if (used == id) return true;
  return false;
}

bool PointerIds::MouseFree() const {
  for (const auto& [finger, used] : fingers_)
    if (used == kMouse) return false;
  return true;
}

int PointerIds::PressFinger(std::int64_t finger) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  // With the mouse held and another finger on 1, the scan passes 0 and 1 and gives 2.
  int id = 0;
  while (InUse(id)) ++id;
  fingers_[finger] = id;
  return id;
}

std::optional<int> PointerIds::FingerId(std::int64_t finger) const {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> PointerIds::ReleaseFinger(std::int64_t finger) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return std::nullopt;
  int id = it->second;
  fingers_.erase(it);
  return id;
}

}  // namespace zv
