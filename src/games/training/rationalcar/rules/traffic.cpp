/*
 * Moves cars along a parsed network and reports their arrivals. Send puts a car on the road out of
 * the start point, and Step advances the cars, asking NextOf for a road whenever one reaches a
 * switch. Toggle and SetTrack therefore affect cars that have yet to reach that switch, not those
 * already past it.
 */
#include "games/training/rationalcar/rules/traffic.h"

#include <algorithm>
#include <cmath>

namespace zv::RationalCar {

namespace {

constexpr float kPi = 3.14159265358979f;

float Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// The y difference is reversed because board y grows downwards: a road from (1, 0) to (1, 1) gives
// -90.
float RoadHeading(Point a, Point b) { return std::atan2(a.y - b.y, b.x - a.x) * 180.0f / kPi; }

float TurnTowards(float current, float target, float blend) {
  // From 170 to -170 the raw difference is -340, which becomes +20, so a full blend gives 190. The
  // result is not wrapped back into a fixed range.
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return current + delta * std::clamp(blend, 0.0f, 1.0f);
}

// Only a pointer to the network is kept, so the network must outlive this object.
Traffic::Traffic(const RoadNetwork& network) : network_(&network), trackID_(network.nodes.size(), 0) {}

void Traffic::Toggle(int node) {
  const RoadNode& n = network_->nodes[static_cast<size_t>(node)];
  if (!n.IsSwitch()) return;
  int& id = trackID_[static_cast<size_t>(node)];
  id = id + 1 >= static_cast<int>(n.next.size()) ? 0 : id + 1;
}

void Traffic::SetTrack(int node, int trackID) {
  const RoadNode& n = network_->nodes[static_cast<size_t>(node)];
  if (n.IsSwitch() && trackID >= 0 && trackID < static_cast<int>(n.next.size()))
    trackID_[static_cast<size_t>(node)] = trackID;
}

int Traffic::NextOf(int node) const {
  const RoadNode& n = network_->nodes[static_cast<size_t>(node)];
  if (n.next.empty()) return -1;
  // The start point's entry stays 0, since Toggle and SetTrack ignore nodes that are no switch,
  // and so picks its only road.
  return n.next[static_cast<size_t>(trackID_[static_cast<size_t>(node)])];
}

int Traffic::Send(char kind, float speed) {
  Car car;
  car.id = nextId_++;
  car.kind = kind;
  car.from = 0;
  car.to = NextOf(0);
  car.speed = speed;
  car.pos = network_->nodes[0].pos;
  // Both headings start on the road's direction, so a new car does not swing round first.
  car.heading = car.targetHeading = RoadHeading(car.pos, network_->nodes[static_cast<size_t>(car.to)].pos);
  cars_.push_back(car);
  return car.id;
}

std::vector<Arrival> Traffic::Step(float dt) {
  std::vector<Arrival> arrivals;
  const auto& nodes = network_->nodes;
  for (Car& car : cars_) {
    car.along += car.speed * dt;
    // Loops so that a long step can cross several nodes: 1.3 units driven on a road of length 1
    // leaves 0.3 for the next road.
    while (true) {
      const Point a = nodes[static_cast<size_t>(car.from)].pos;
      const Point b = nodes[static_cast<size_t>(car.to)].pos;
      const float length = Distance(a, b);
      if (car.along < length) {
        const float t = length > 0 ? car.along / length : 1;
        car.pos = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        car.targetHeading = RoadHeading(a, b);
        break;
      }
      car.along -= length;
      car.pos = b;
      const RoadNode& reached = nodes[static_cast<size_t>(car.to)];
      if (reached.station) {
        arrivals.push_back({car.id, car.kind, reached.station, car.to, reached.station == car.kind});
        // Kind 0 marks the car for removal after the loop; erasing it here would disturb the
        // iteration.
        car.kind = 0;  // off the road
        break;
      }
      car.from = car.to;
      car.to = NextOf(car.from);
    }
    // At dt 0.02 the car turns a fifth of the remaining angle; from dt 0.1 up it snaps to the
    // road.
    car.heading = TurnTowards(car.heading, car.targetHeading, dt * 10);
  }
  std::erase_if(cars_, [](const Car& car) { return car.kind == 0; });
  return arrivals;
}

std::vector<int> RouteTo(const RoadNetwork& network, int station) {
  std::vector<int> setting(network.nodes.size(), 0);
  // Climbs from the station to the start point, noting at each parent which alternative leads
  // down. In "(r(bg))" green is node 5: switch 3 gets 1, switch 1 gets 1, and the rest stay 0.
  for (int child = station, parent = network.nodes[static_cast<size_t>(station)].parent; parent >= 0;
       child = parent, parent = network.nodes[static_cast<size_t>(parent)].parent) {
    const auto& next = network.nodes[static_cast<size_t>(parent)].next;
    setting[static_cast<size_t>(parent)] = static_cast<int>(std::find(next.begin(), next.end(), child) - next.begin());
  }
  return setting;
}

}  // namespace zv::RationalCar
