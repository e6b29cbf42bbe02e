// The event hubs of Vuva zav Everara: one shared instance of each (CirclesHubs, made by the
// sub-app's template and handed to every component), with the named slots and shared flags
// through which the components talk. A component keeps its handlers in a SlotSubscriptions,
// joins when it becomes active and leaves when it becomes inactive or is destroyed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/common/event_slot.h"
#include "platform/core/object.h"

namespace zv::circles {

class Node_Info;
class LevelHandler_JoinCircles;
class Store_LevelSelection_Values;

struct DelegateGameManager {
  bool gameCompleted = false;
  bool gaemPlayStarted = false;
  bool replayGame = false;
  EventSlot<void()> resetGameCompleteValue{"resetGameCompleteValue"};
  EventSlot<void()> delegateEventToHandleLevelCompletion{"delegateEventToHandleLevelCompletion"};
};

struct DelegateEventForLineRenderer {
  EventSlot<void(Vec2, Vec2)> DrawLineFromStartToEnd{"DrawLineFromStartToEnd"};
  EventSlot<void(bool)> removeLine{"removeLine"};
  EventSlot<void()> clearListOflines{"clearListOflines"};
  EventSlot<void()> HideLine{"HideLine"};
  EventSlot<void()> changeLineMaterial{"changeLineMaterial"};
};

struct DelageteEventForInputHandler {
  EventSlot<void()> delagateEventToResetAllInput{"delagateEventToResetAllInput"};
};

// The stored values of the sub-app (keys in stored_values_manager.h).
struct StoredValuesHub {
  EventSlot<int()> getLevelIndex{"getLevelIndex"};
  EventSlot<void(int)> setLevelIndex{"setLevelIndex"};
  EventSlot<std::string(int)> getLevelCompletedBoolValue{"getLevelCompletedBoolValue"};
  EventSlot<void(int, std::string)> setLevelCompletedBoolValue{"setLevelCompletedBoolValue"};
  EventSlot<std::string(int)> getLevelUnlockedBoolValue{"getLevelUnlockedBoolValue"};
  EventSlot<void(int, std::string)> setLevelUnlockedBoolValue{"setLevelUnlockedBoolValue"};
  EventSlot<int()> getLevelCompletedValue_Main{"getLevelCompletedValue_Main"};
  EventSlot<void(int)> setLevelCompletedValue_Main{"setLevelCompletedValue_Main"};
};

struct DelegateEventToHandleUI {
  EventSlot<void(float)> activateLevelCompleteScreen{"activateLevelCompleteScreen"};
  EventSlot<void()> deactivateLevelCompleteScreen{"deactivateLevelCompleteScreen"};
  EventSlot<void(bool)> activationOfLevelDetailText{"activationOfLevelDetailText"};
  EventSlot<void(int)> GetLevelsNumber{"GetLevelsNumber"};
  EventSlot<void(std::string)> SetTextForStartButton{"SetTextForStartButton"};
  EventSlot<int()> GetLevelsCountInGame{"GetLevelsCountInGame"};
  EventSlot<void(int)> SetLevelsNumberOnSelection{"SetLevelsNumberOnSelection"};
  // Which screen shows: the level menu or play.
  EventSlot<void()> showMainScreen{"showMainScreen"};
  EventSlot<void()> showGameplayScreen{"showGameplayScreen"};
  // The one-line message of the sub-app (a refused level file).
  EventSlot<void(std::string)> showMessage{"showMessage"};
};

struct DelegateForCountOfNodesInEachLevel {
  int totalBlueNodesInLevel = 0;
  int totalNodesInLevel = 0;
  EventSlot<void()> DelegateEventCreateLevelDesign{"DelegateEventCreateLevelDesign"};
  EventSlot<void()> DelegateToResetAllNodes{"DelegateToResetAllNodes"};
};

struct DelegateForLevelHandler {
  EventSlot<void(int)> GenerateCurrentLevel{"GenerateCurrentLevel"};
  EventSlot<void()> DesignCurrentLevel{"DesignCurrentLevel"};
  EventSlot<int()> getLevelIncrement{"getLevelIncrement"};
  EventSlot<int()> getNodesCount{"getNodesCount"};
  EventSlot<std::vector<Node_Info*>()> getAllNodes{"getAllNodes"};
  EventSlot<std::vector<LevelHandler_JoinCircles*>()> getLevels{"getLevels"};
  EventSlot<void()> removeAllLevels{"removeAllLevels"};
  EventSlot<void(LevelHandler_JoinCircles*)> currentLevelGenerated{"currentLevelGenerated"};
  EventSlot<int()> GetLevelsCountInGame{"GetLevelsCountInGame"};
  // The index of the level built last (-1 before any).
  EventSlot<int()> currentLevelIndex{"currentLevelIndex"};
};

struct DelegateForMainScreen {
  float scrollValue = 0;
  EventSlot<std::vector<Store_LevelSelection_Values*>()> GetAllLevelsOnMainScreen{"GetAllLevelsOnMainScreen"};
};

struct CirclesHubs {
  std::shared_ptr<DelegateGameManager> game = std::make_shared<DelegateGameManager>();
  std::shared_ptr<DelegateEventForLineRenderer> lines = std::make_shared<DelegateEventForLineRenderer>();
  std::shared_ptr<DelageteEventForInputHandler> input = std::make_shared<DelageteEventForInputHandler>();
  std::shared_ptr<StoredValuesHub> stored = std::make_shared<StoredValuesHub>();
  std::shared_ptr<DelegateEventToHandleUI> ui = std::make_shared<DelegateEventToHandleUI>();
  std::shared_ptr<DelegateForCountOfNodesInEachLevel> nodeCount = std::make_shared<DelegateForCountOfNodesInEachLevel>();
  std::shared_ptr<DelegateForLevelHandler> levels = std::make_shared<DelegateForLevelHandler>();
  std::shared_ptr<DelegateForMainScreen> mainScreen = std::make_shared<DelegateForMainScreen>();
};

// A component of the sub-app: holds the hubs (set by the template before it wakes) and its
// subscriptions, joins in Subscribe when it becomes active and leaves when it becomes inactive or
// is destroyed.
class CirclesComponent : public Component {
 public:
  CirclesHubs hubs;

 protected:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override { subscriptions_.UnsubscribeAll(); }
  void OnDestroy() override { subscriptions_.UnsubscribeAll(); }
  virtual void Subscribe() = 0;
  SlotSubscriptions& Slots() { return subscriptions_; }

 private:
  SlotSubscriptions subscriptions_;
};

}  // namespace zv::circles
