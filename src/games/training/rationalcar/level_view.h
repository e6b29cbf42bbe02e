// The pieces of a Rediduva Zeri level object on the canvas: BuildLevel creates the object of
// level `index` (rules/levels.h) under `parent`: its LevelManager, the start point, the roads, a
// TrackSelection per switch (its alternatives as children "Track0".., exactly one shown, and the
// knob "Knob" the player taps, its arrow pointing at the shown alternative), the stations
// ("Station_<Kind>", their picture named after the kind) and the cars' parent "Cars". The board
// is scaled to fit the play area under the hub's head-up display and keeps its layout under
// right-to-left languages. Main thread only.
#pragma once

#include "platform/core/scene.h"

namespace zv::RationalCar {

class TrackSelection : public Component {
 public:
  int node = 0;       // the switch's node in the network
  int trackID = 0;    // the shown alternative
  int alternatives = 2;

  // Hides every alternative, then shows alternative trackID; the knob's arrow turns to it.
  void selectTrack();
  // A released tap on the knob: the next alternative (back to 0 past the last), while play taps
  // count; tells the level manager.
  void OnTap();

 protected:
  void Awake() override;
};

GameObject* BuildLevel(GameObject* parent, int index);
// A car of `kind` ("Car", its body picture named after the kind), sized for `unit` pixels per
// board unit, driving to the right until turned.
GameObject* BuildCar(GameObject* parent, char kind, float unit);
// A station's flash when a car arrives: green when right, red when lost.
void PulseStation(GameObject& station, bool right);

}  // namespace zv::RationalCar
