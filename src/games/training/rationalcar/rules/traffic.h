// The cars of a Rediduva Zeri level on their road network. Each switch shows one alternative
// (trackID, 0 at first); Toggle moves it to the next one, back to 0 past the last. A car leaves
// the start point towards the first switch, drives straight along each road at its speed and, on
// reaching a switch, takes the alternative shown at that moment. Its heading turns towards the
// road's direction, blended by frame time × 10 (clamped to 0..1) each step. A car that reaches a
// station leaves the road: right when the station is of its kind, lost otherwise. Headings are
// degrees, counter-clockwise from the right with y up (the board's y grows downwards). Pure.
#pragma once

#include <vector>

#include "games/training/rationalcar/rules/road_network.h"

namespace zv::RationalCar {

struct Car {
  int id = 0;
  char kind = 0;
  int from = 0, to = 0;  // node indices of the road it is on
  float along = 0;       // board units driven on that road
  float speed = 1;
  Point pos;
  float heading = -90;       // shown heading
  float targetHeading = -90; // the road's direction
};

struct Arrival {
  int carId = 0;
  char kind = 0;
  char station = 0;
  int stationNode = 0;
  bool right = false;
};

// The direction of the road from `a` to `b`, in degrees (y up).
float RoadHeading(Point a, Point b);
// `current` turned towards `target` by `blend` (0..1) along the shorter way.
float TurnTowards(float current, float target, float blend);

class Traffic {
 public:
  explicit Traffic(const RoadNetwork& network);

  const RoadNetwork& Network() const { return *network_; }
  int TrackID(int node) const { return trackID_[static_cast<size_t>(node)]; }
  // The switch's next alternative; ignored for a node that is no switch.
  void Toggle(int node);
  void SetTrack(int node, int trackID);
  // The node a car at `node` drives to next (a switch's shown alternative).
  int NextOf(int node) const;

  // A new car of `kind` at the start point; returns its id.
  int Send(char kind, float speed);
  // Drives every car `dt` seconds; returns the cars that reached a station, in order.
  std::vector<Arrival> Step(float dt);
  void Clear() { cars_.clear(); }
  const std::vector<Car>& Cars() const { return cars_; }

 private:
  const RoadNetwork* network_;
  std::vector<int> trackID_;
  std::vector<Car> cars_;
  int nextId_ = 1;
};

// The switch setting that routes a car from the start point to station node `station`
// (trackID per node, 0 off the route).
std::vector<int> RouteTo(const RoadNetwork& network, int station);

}  // namespace zv::RationalCar
