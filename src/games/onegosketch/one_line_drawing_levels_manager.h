// OneLineDrawing_LevelsManager: loads Ver Ev Iradaz levels by name (class-wide `instance`).
// LoadNextLevel and RestartLevel destroy the current level, show the hub's loading cover and load
// the resource "_Levelgenerated/" + levelSelected asynchronously; the fail reload (a lifted finger
// or a dead end) flashes the failure mark, shakes the board and loads the same level again. Every
// load takes a new token and stops the load before it, so only the newest load builds a level:
// overlapping loads (fast taps on next, replay or the menu) never build two levels or a stale one.
// A level that has no resource hides the cover, says so and returns to the level menu. Also
// shows the level-complete panel and forwards the board's undo and hint buttons. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/resources.h"
#include "platform/core/sequence.h"
#include "platform/render/camera_shake.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv {

class Manager_OneLineDrawer;

class OneLineDrawing_LevelsManager : public Component {
 public:
  static Ref<OneLineDrawing_LevelsManager> instance;
  static int levelSelected;

  static constexpr float kFirstWait = 0.01f;
  static constexpr float kWrongGrowSeconds = 0.15f;
  static constexpr float kShakeSeconds = 0.2f;
  static constexpr float kFailWait = 0.5f;
  static constexpr float kWrongShrinkSeconds = 0.05f;
  static constexpr float kTickDelay = 0.5f;
  static constexpr float kTickGrowSeconds = 0.2f;
  static constexpr float kTickShownSeconds = 1.0f;

  Ref<GameObject> CurrentLevel;
  Ref<GameObject> LevelSelectionScreen, PlayScreen;
  Ref<GameObject> BoardHolder;  // the levels are built under it
  std::vector<Ref<Button>> MainMenuButtons;
  Ref<GameObject> LevelComletedPanel, LevelComletedTickImage;
  Ref<Text> LevelNumberDisplay;
  Ref<GameObject> WrongImage;
  Ref<CameraShake> BoardShake;  // the failure shake (the board stands in for the camera)
  std::vector<Ref<RectTransform>> MenuAreas;  // the play screen's bars: a stroke released there is kept
  Ref<Text> HintsLeftText;
  bool Istesting = false;

  void LoadNextLevel();
  void RestartLevel();
  void Home();
  void UndoLastMove();
  void ShowHints();
  void ChangeLineRendererDrawingWhenHitBGMainMenu(bool on);
  void ShowLevelCompletePanel();
  void ResetLevelOnMouseUpAndHaltedeState();

  // The live level's board, or null (none loaded, or being replaced).
  Manager_OneLineDrawer* Board() const;
  bool Loading() const { return loading_; }
  std::uint64_t LoadToken() const { return token_; }
  // Level objects built so far (one per completed load).
  int LevelsBuilt() const { return levelsBuilt_; }
  void SetMenuButtonsPressable(bool pressable);
  // The finger is over one of the MenuAreas.
  bool PointerOverMenuArea() const;
  // The hint steps left on the hint button.
  void ShowHintsLeft();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class LoadKind { Next, Restart, FailReload };
  void StartLoad(LoadKind kind);
  Sequence LoadSequence(LoadKind kind, std::uint64_t token);
  void Arrive(std::uint64_t token, int level, const Template* level_template);
  void ShowCover(bool shown);

  std::uint64_t token_ = 0;
  SequenceHandle load_ = 0;
  bool loading_ = false;
  bool coverShown_ = false;
  int levelsBuilt_ = 0;
};

}  // namespace zv
