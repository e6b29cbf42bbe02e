// zuballsort::LevelManager: the board of one ball sort level (class-wide Instance, set when it
// becomes active). Becoming active loads GameManager::LoadGameData's level onto a cleared board
// (holders in one or two rows, the board camera sized to them) and starts play; taps on holders
// select and move balls with the follow-up moves of equal balls every 0.15 s (the rules of
// rules/ball_sort_rules.h), OnClickUndo takes back the newest single-ball move of the history, OnClickHolderAdd adds one empty holder per level. The level is
// solved when every holder is uniform and no group spans two holders: the progress keys are
// written and LevelCompleted is raised once. Sounds play through PlayClipIfCan. The play-screen
// buttons (undo, extra holder, pause screen) are built by the menus and wired into the fields
// below. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/ballsort/rules/ball_sort_rules.h"
#include "games/ballsort/rules/level_data.h"
#include "games/common/listener_list.h"
#include "games/common/move_history.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv {
class ISettingsStore;
}

namespace zv::zuballsort {

class Holder;
class Ball;

class LevelManager : public Component {
 public:
  enum class State { None = 0, Playing = 1, Over = 2 };
  using MoveData = BallMove;  // holder indices in Holders()

  static Ref<LevelManager> Instance;
  static ListenerList<> LevelCompleted;

  Ref<GameObject> Parent;  // parent of created holders and balls
  float _minXDistanceBetweenHolders = 1.6f;
  Ref<Camera> _camera;
  Ref<Text> _undoTxt;
  Ref<GameObject> _undoBtn, _undoLock;
  Ref<Button> _holderaddbtn;
  Ref<GameObject> _holderAddBtnLock;
  std::vector<Ref<GameObject>> _gameplayBtns;
  Ref<GameObject> pauseScreen;
  std::string _winClip;  // audio clip name
  Template holderTemplate, ballTemplate;  // one holder (with a Holder), one ball (with a Ball)

  zuballsort::GameMode GameMode = zuballsort::GameMode::Easy;
  zuballsort::Level Level;
  State CurrentState = State::None;
  bool onpauseclicked = false;

  bool HaveUndo() const;
  void OnClickHolder(Holder& holder);
  void MoveBallFromOneToAnother(Holder& from, Holder& to);
  void OnClickUndo();
  void OnClickHolderAdd();
  void CheckAndGameOver();
  void OverTheGame();
  void PlayClipIfCan(const std::string& clip, float volume);
  void DeActivatePlayBtns();
  void OnClickPause(bool status);

  // The holders in position order (tests and scripts read the board through them).
  const std::vector<Ref<Holder>>& Holders() const;

  // Clears the board and builds Level's holders and balls (the camera sized to them).
  void LoadLevel();
  struct HolderLayout {
    std::vector<Vec2> positions;  // world, top row first
    float expectedWidth = 0;      // world units
  };
  // Where n holders go: one row below 7, else two rows (the top one holding n / 2 rounded up).
  HolderLayout PositionsForHolders(int n) const;
  // The holder under a screen point (pixels, y down) as the board camera shows it, or null.
  Holder* HolderAtScreenPoint(Vec2 screen) const;
  // The back key during play shows the pause screen, unless it showed the frame before.
  void OnBack();

 protected:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ClearBoard();
  Holder* CreateHolder(Vec2 position, int index);
  Sequence MoveSameBallsTogether(Ref<Holder> from, Ref<Holder> to);
  Sequence SetCompleteLooksLater(Ref<Holder> to, Ref<Holder> from);
  ISettingsStore* Settings() const;
  int IndexOf(const Holder& holder) const;  // -1 when not on the board
  Holder* HolderAt(int index) const;
  // Moves one ball and records it for undo.
  void RecordedMove(Holder& from, Holder& to);
  void ShowUndoCount(int count);

  std::vector<Ref<Holder>> _holders;
  MoveHistory<MoveData> _undoStack;  // every single-ball move, newest last
  bool pauseShownLastFrame_ = false;
};

// Builds the board under `parent`: its own orthographic camera and the LevelManager object with
// the holder and ball looks and sounds. Inactive until the play screen shows it.
LevelManager* BuildBallSortBoard(GameObject* parent);

}  // namespace zv::zuballsort
