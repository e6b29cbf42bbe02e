// RecallTheBall::Manager: one board of Recall the Ball (Manager::Instance is the running one).
// Once the hub's round runs, the pause panel is hidden and the board is not `started`, it deals
// itself (StartGameplay, from the rules' DealBoard on the scene's Random): the source light
// loses its hit area (its 3D collider and its tap, with no look of its own until it lights), mirror bars go on the dealt cells (GenBar:
// a copy of `barTemplate` under the cell, the cell untagged, turned +45° or −45°), wayPoints
// starts with the source, whose Reflection then traces the path through the 3D ray caster, and
// StartLevel shows the mirrors: bars hidden 0.5 s, shown 2 s, the source's "On" lit, 0.1 s, the
// bars fade out (BarFade), canClick is set and onChoosing called. A tap on a light (SelectLight) counts once per
// board, only while canClick and the hub accepts play taps: the bars show again, SelectedLight
// is that light and the ball (a copy of `ballTemplate`) is sent along the traced wayPoints
// (genLight). The first light the ball enters goes to onBallArrived with whether it is the one
// chosen. Everything pending (the showing sequence, the ball) lives on the board and ends with
// it. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "games/common/with_instance.h"
#include "games/training/recallball/rules/trials.h"
#include "platform/core/scene.h"

namespace zv::RecallTheBall {

class Manager : public WithInstance<Manager, Component> {
 public:
  static constexpr float kHiddenSeconds = 0.5f;
  static constexpr float kShowSeconds = 2;
  static constexpr float kSourceSeconds = 0.1f;
  static constexpr float kBallCellsPerSecond = 3;

  BoardTemplate tmpl;
  float cellSize = 0;                      // board local units
  std::vector<Ref<GameObject>> cells;      // by cell number (rules/mirror_board.h)
  std::vector<Ref<GameObject>> LightButtons;  // by light number, each tagged "Light"
  std::vector<Ref<GameObject>> LightTraces;   // path marks, inactive until the path is known
  Template barTemplate, ballTemplate;
  int extraCells = 0;

  Deal deal;                               // what StartGameplay dealt
  std::vector<Ref<GameObject>> wayPoints;  // the source, then every object the beam hit
  bool canClick = false;
  Ref<GameObject> SelectedLight;
  Ref<GameObject> ball;
  bool started = false;
  // The mirrors have faded: a light may be chosen now.
  std::function<void()> onChoosing;
  // The ball reached `light`; `right` when it is SelectedLight.
  std::function<void(GameObject& light, bool right)> onBallArrived;

  void StartGameplay();
  // Lays out `dealt` (its size is the board's): the source, the bars, the traced path, and starts
  // the showing.
  void SetUp(const Deal& dealt);
  void GenBar(GameObject& cell, Tilt tilt);
  // The player's tap on `light`; ignored unless it may choose now.
  void SelectLight(GameObject& light);
  void genLight();

  GameObject* Source() const { return wayPoints.empty() ? nullptr : wayPoints.front().Get(); }
  // The traced path is known (the beam reached a light).
  bool PathKnown() const;

 protected:
  void Update() override;

 private:
  Sequence StartLevel();
  void ForEachBar(const std::function<void(GameObject&)>& fn) const;
};

// On every light: its tap goes to the board.
class SelectLight : public Component {
 public:
  Ref<Manager> board;
  void OnClick();
};

}  // namespace zv::RecallTheBall
