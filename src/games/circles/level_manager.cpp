/*
 * Loads the level file once and serves its entries to the other components through the level hub.
 * A request for an index copies that entry into the single reusable level object and makes it
 * build. Two subscriptions made in Awake last until destruction, so levels can be requested while
 * this component is inactive; the others follow its active state. Loading must come first, since
 * the handlers read levelData.
 */
#include "games/circles/level_manager.h"

#include "games/circles/level_handler.h"
#include "platform/services/bounded_file.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"

namespace zv::circles {

namespace {

std::filesystem::path& LevelFileOverride() {
  // A function-local static exists from its first use, so the path can be set before any manager
  // is created.
  static std::filesystem::path path;
  return path;
}

std::filesystem::path LevelFile() {
  if (!LevelFileOverride().empty()) return LevelFileOverride();
  const std::filesystem::path assets = Paths::FindAssetDir(PathInputs::FromEnvironment());
  return assets.empty() ? std::filesystem::path() : assets / "levels" / kLevelFileName;
}

}  // namespace

void LevelManager_JoinCircles::SetLevelFile(std::filesystem::path path) { LevelFileOverride() = std::move(path); }

void LevelManager_JoinCircles::Load() {
  const std::filesystem::path path = LevelFile();
  std::string reason;
  std::optional<LevelMetaH> file;
  if (path.empty()) {
    reason = "no asset folder";
  } else if (std::optional<std::string> text = ReadRegularFile(path, kMaxLevelFileBytes, reason)) {
    file = ParseCirclesLevels(*text, &reason);
  }
  // On failure levelData keeps its previous value, and the non-empty loadError_ marks the refusal
  // for Start and for the index check.
  if (file) {
    levelData = std::move(*file);
    return;
  }
  loadError_ = "Vuva zav Everara levels " + std::string(kLevelFileName) + " refused: " + reason;
  LogWarning(loadError_, " (", path.string(), ")");
}

void LevelManager_JoinCircles::Awake() {
  Load();
  whileAlive_.Add(hubs.levels->getLevelIncrement, [this] { return LevelIndex(); });
  whileAlive_.Add(hubs.levels->GenerateCurrentLevel, [this](int index) { AssignCurrentLevelDataValues(index); });
  levelIndex = hubs.stored->getLevelIndex.Raise();
}

void LevelManager_JoinCircles::Start() {
  if (!loadError_.empty()) hubs.ui->showMessage.Raise(kLevelFileRefused);
}

void LevelManager_JoinCircles::OnDestroy() {
  CirclesComponent::OnDestroy();
  // These handlers capture this and are not in Slots(), so the base class does not remove them;
  // left in place they would call a destroyed object.
  whileAlive_.UnsubscribeAll();
}

void LevelManager_JoinCircles::Subscribe() {
  DelegateForLevelHandler& hub = *hubs.levels;
  Slots().Add(hub.getNodesCount, [this] { return GetLevelNodesCount(); });
  Slots().Add(hub.getAllNodes, [this] { return GetNodeListForCurrentLevel(); });
  Slots().Add(hub.getLevels, [this] {
    std::vector<LevelHandler_JoinCircles*> out;
    if (levelGenerated) out.push_back(levelGenerated.Get());
    return out;
  });
  Slots().Add(hub.removeAllLevels, [this] {
    // Only hides the level object; the next GenerateCurrentLevel activates it again, which
    // rebuilds the grid.
    if (levelGenerated) levelGenerated->Object().SetActive(false);
  });
  Slots().Add(hub.currentLevelIndex, [this] { return builtIndex_; });
}

void LevelManager_JoinCircles::OnEnable() {
  CirclesComponent::OnEnable();
  const int stored = hubs.stored->getLevelIndex.Raise();
  // Reaches this object's own handler from Awake. A stored number below 1 means no level to build,
  // and level 1 becomes index 0.
  if (stored >= 1) hubs.levels->GenerateCurrentLevel.Raise(stored - 1);
  Slots().Add(hubs.levels->DesignCurrentLevel, [this] {
    if (levelGenerated && levelGenerated->IsActiveAndEnabled()) levelGenerated->CreateLevelDesign();
  });
  Slots().Add(hubs.levels->GetLevelsCountInGame, [this] { return totalLevelsCount(); });
}

// An index outside the file (a stored level from another file, or none) builds nothing.
void LevelManager_JoinCircles::AssignCurrentLevelDataValues(int index) {
  if (index < 0 || index >= totalLevelsCount()) {
    // After a refused file the cause is already logged, so the index warning is left out.
    if (loadError_.empty()) LogWarning("Vuva zav Everara: no level index ", index, " in ", totalLevelsCount(), " levels");
    return;
  }
  LevelHandler_JoinCircles* level = levelGenerated.Get();
  if (!level) return;
  const Level& entry = levelData.levels[static_cast<std::size_t>(index)];
  level->CopyFrom(entry);
  // Set before the build, so listeners of currentLevelGenerated already read the new index.
  builtIndex_ = index;
  hubs.mainScreen->scrollValue = entry.levelMeta.scrolVal;
  // An active level is rebuilt directly; an inactive one builds in its own OnEnable, which is why
  // the values are copied first.
  if (level->Object().ActiveSelf() && level->IsActiveAndEnabled())
    level->CreateLevelDesign();
  else
    level->Object().SetActive(true);
}

int LevelManager_JoinCircles::LevelIndex() const {
  // Gives the number after the stored one, not the stored one: with 10 levels, 3 gives 4 and 10
  // gives 1.
  const int next = hubs.stored->getLevelIndex.Raise() + 1;
  return next > totalLevelsCount() ? 1 : next;
}

// Counts the blue nodes only, the number LevelCompleted compares with the visited ones.
int LevelManager_JoinCircles::GetLevelNodesCount() const { return levelGenerated ? levelGenerated->meta.noOfBlueDots : 0; }

std::vector<Node_Info*> LevelManager_JoinCircles::GetNodeListForCurrentLevel() const {
  return levelGenerated ? levelGenerated->Nodes() : std::vector<Node_Info*>{};
}

}  // namespace zv::circles
