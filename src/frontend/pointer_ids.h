// Runtime pointer ids for SDL's mouse and fingers. The mouse is always pointer 0; a finger takes
// the smallest id not in use (0 when the mouse button is up), so the first finger is pointer 0
// as the runtime expects. Pure; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace zv {

class PointerIds {
 public:
  static constexpr int kMouse = 0;

  void SetMouseHeld(bool held) { mouseHeld_ = held; }
  bool MouseHeld() const { return mouseHeld_; }
  // The mouse may press only while no finger holds pointer 0.
  bool MouseFree() const;

  int PressFinger(std::int64_t finger);                        // new (or existing) id
  std::optional<int> FingerId(std::int64_t finger) const;      // while down
  std::optional<int> ReleaseFinger(std::int64_t finger);       // its id, now free

 private:
  bool InUse(int id) const;
  bool mouseHeld_ = false;
  std::map<std::int64_t, int> fingers_;
};

}  // namespace zv
