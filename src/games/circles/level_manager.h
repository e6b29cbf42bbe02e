// LevelManager_JoinCircles: reads the level file when created (a file that does not parse or
// breaks its rules is refused with a log line and, once the screens listen, a message: the
// sub-app then has no level to build) and answers the level hub: GenerateCurrentLevel(index)
// copies entry `index` into the level object and shows (builds) it, DesignCurrentLevel rebuilds
// it, getLevelIncrement gives the level after the stored one (1 after the last), and the counts
// and nodes of the level object. The number of levels (totalLevelsCount) is the file's. When it
// becomes active it builds the stored level. Main thread only.
#pragma once

#include <filesystem>
#include <string>

#include "games/circles/event_hubs.h"
#include "games/circles/rules/circles_level.h"

namespace zv::circles {

inline constexpr const char* kLevelFileName = "JoinTheCircles.json";
inline constexpr const char* kLevelFileRefused = "Some levels could not be loaded.";

class LevelManager_JoinCircles : public CirclesComponent {
 public:
  Ref<LevelHandler_JoinCircles> levelGenerated;
  LevelMetaH levelData;
  int levelIndex = 0;  // the level-number holder: the stored "Level" when created

  // The file the next created manager reads (empty: <asset dir>/levels/JoinTheCircles.json).
  static void SetLevelFile(std::filesystem::path path);

  int totalLevelsCount() const { return static_cast<int>(levelData.levels.size()); }
  const std::string& LoadError() const { return loadError_; }
  void AssignCurrentLevelDataValues(int index);
  int LevelIndex() const;
  int GetLevelNodesCount() const;
  std::vector<Node_Info*> GetNodeListForCurrentLevel() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Subscribe() override;

 private:
  void Load();
  SlotSubscriptions whileAlive_;
  std::string loadError_;
  int builtIndex_ = -1;
};

}  // namespace zv::circles
