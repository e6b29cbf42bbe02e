// LevelBoard_RoboticFlow: the component on a Vozezod Adoz level object. It holds the rules' Board
// of the level and turns the cells' presses and enters, and the release the controller reports,
// into its events; it gives the feedback (dot pops, haptics), shows the state on the cells after
// every change, reports a joined pair to GameManager_RoboticFlow::CheckComplete and plays the
// completion wave. It also sizes the sub-app's camera to the board between the play screen's
// bars. World units: one cell is one unit, the board centred on the level object. Main thread.
#pragma once

#include <memory>
#include <vector>

#include "games/flow/cell_manager_robotic_flow.h"
#include "games/flow/rules/flow_board.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace zv::ZuRoboticFlow {

class LevelBoard_RoboticFlow : public Component {
 public:
  std::unique_ptr<Board> board;
  std::vector<Ref<CellManager_RoboticFlow>> cells;
  Ref<Camera> camera;

  // False while presses are ignored (the controller's levelCompleted, pause or how-to-play).
  bool AcceptsPresses() const;

  void OnPress(int cell);
  void OnEnter(int cell);
  void OnRelease();
  // The completion wave: every cell pops in turn from the board's centre outwards.
  void Celebrate();

  Vec3 CellPosition(int cell) const;
  int PairsJoined() const;
  int FilledPercent() const;

 protected:
  void LateUpdate() override;

 private:
  void ShowState();
  void FitCamera();
  void HandleEffect(const BoardEffect& effect);
};

}  // namespace zv::ZuRoboticFlow
