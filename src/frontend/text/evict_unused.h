// The sweep shared by the text system's caches: entries whose value was last used before a frame
// are released and erased. Values carry a `lastUsed` frame stamp.
#pragma once

#include <cstdint>

namespace zv {

template <class Map, class Release>
void EvictUnused(Map& entries, uint64_t oldestFrame, Release release) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.lastUsed < oldestFrame) {
      release(it->second);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zv
