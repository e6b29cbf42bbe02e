// zuballsort::LevelManager: the board of one ball sort level (class-wide Instance, set when it
// becomes active). Becoming active loads GameManager::LoadGameData's level onto a cleared board
// (holders in one or two rows, the board camera sized to them) and starts play; taps on holders
// select and move balls with the follow-up moves of equal balls every 0.15 s, OnClickUndo takes
// back the newest single-ball move, OnClickHolderAdd adds one empty holder per level. The level is
// solved when every holder is uniform and no group spans two holders: the progress keys are
// written and LevelCompleted is raised once. Sounds play through PlayClipIfCan. The play-screen
// buttons (undo, extra holder, pause screen) are built by the menus and wired into the fields
// below. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/ballsort/level_data.h"
#include "games/common/listener_list.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv::zuballsort {

class Holder;
class Ball;

class LevelManager : public Component {
 public:
  enum class State { None = 0, Playing = 1, Over = 2 };
  struct MoveData {
    Ref<Holder> FromHolder, ToHolder;
    Ref<Ball> Ball;
  };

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
};

// Builds the board under `parent`: its own orthographic camera and the LevelManager object with
// the holder and ball looks and sounds. Inactive until the play screen shows it.
LevelManager* BuildBallSortBoard(GameObject* parent);

}  // namespace zv::zuballsort
