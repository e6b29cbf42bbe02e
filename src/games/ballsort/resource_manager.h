// zuballsort::ResourceManager: the ball sort level store, one for the whole run (class-wide
// operations on a single instance). InitLevels reads the level file of every mode
// (<asset dir>/levels/<Mode>.json, the asset dir chosen by platform Paths, or the folder given to
// SetLevelDir); a file that is missing or refused leaves that mode without levels, logs why and
// keeps the reason for LoadError(), so the game can show a message and the other modes still work.
// The progress operations read and write the hub's settings store (GameHost::Settings) with keys that begin with the game name (ZozuravIvududa::GetGamename).
// Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "games/ballsort/rules/level_data.h"

namespace zv {
class ISettingsStore;
}

namespace zv::zuballsort {

class ResourceManager {
 public:
  // Where the level files are read from (tests); empty: the asset dir's levels/ folder. Clears
  // levels loaded so far.
  static void SetLevelDir(std::filesystem::path dir);
  // Loads every mode's file when not loaded yet (called by every operation below).
  static void InitLevels();
  // Why a mode's file was refused; empty when every file loaded.
  static const std::string& LoadError();

  static const std::vector<Level>& GetLevels(GameMode mode);
  static Level GetLevel(GameMode mode, int no);  // the empty level when out of range
  static bool HasLevel(GameMode mode, int lvl);
  static bool IsLevelLocked(GameMode mode, int no);
  static int GetCompletedLevel(GameMode mode);
  static Level GetLevel(GameMode mode);
  static void CompleteLevel(GameMode mode, int lvl);

  // The hub's settings store (null without a hub).
  static ISettingsStore* Settings();
};

}  // namespace zv::zuballsort
