// zuballsort::GameManager: ball sort's screen switcher, one per root object, with the class-wide
// LoadGameData (the level to play next; it survives a rebuild of the root object, the new play
// button overwrites it). LoadGame stores the data and shows the play screen ("BallSortMain"),
// then rebuilds through the hub when a restart was flagged; LoadScene switches between the main
// menu ("BallSortMainMenu") and the play screen. Showing the play screen starts the level of
// LoadGameData on a cleared board. Main thread only.
#pragma once

#include <string>

#include "games/ballsort/rules/level_data.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace zv::zuballsort {

struct LoadGameData {
  zuballsort::GameMode GameMode = zuballsort::GameMode::Easy;
  zuballsort::Level Level;
};

inline constexpr const char* kMainMenuScene = "BallSortMainMenu";
inline constexpr const char* kPlayScene = "BallSortMain";

class GameManager : public Component {
 public:
  static Ref<GameManager> Instance;
  static zuballsort::LoadGameData LoadGameData;

  Ref<Text> levelNumberText;  // the main menu's level counter

  void LoadGame(const zuballsort::LoadGameData& data, bool showLoading, float speed);
  void LoadScene(const std::string& name, bool showLoading, float speed);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace zv::zuballsort
