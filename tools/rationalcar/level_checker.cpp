/*
 * Tests levels by simulation rather than by reasoning about the track alone. CheckLevel parses the
 * network, checks the plain numbers, then for each car kind tries the stations of that kind until
 * Drives brings a car home. CheckLevels joins the problems of all levels into one list.
 */
#include "rationalcar/level_checker.h"

#include "games/training/rationalcar/rules/traffic.h"

namespace zv::RationalCar {

namespace {

constexpr float kStep = 1.0f / 60;
// 36,000 steps of 1/60 make 600 on the simulation's clock; a car still under way by then counts as
// not arriving.
constexpr int kMaxSteps = 60 * 600;

// Drives one car of `kind` under the route's setting; true when it arrives right at `station`.
bool Drives(const RoadNetwork& network, int station, char kind) {
  Traffic traffic(network);
  const std::vector<int> setting = RouteTo(network, station);
  // The switches are set before the car is sent, and stay fixed for the whole drive.
  for (size_t node = 0; node < setting.size(); ++node) traffic.SetTrack(static_cast<int>(node), setting[node]);
  traffic.Send(kind, 1);
  for (int i = 0; i < kMaxSteps; ++i)
    for (const Arrival& arrival : traffic.Step(kStep)) return arrival.right && arrival.stationNode == station;
  return false;
}

}  // namespace

std::vector<std::string> CheckLevel(const LevelSpec& level) {
  std::vector<std::string> problems;
  const ParsedNetwork parsed = ParseNetwork(level.network);
  // Nothing below can run without a network, so this problem is returned alone.
  if (!parsed.network) return {"the network is refused: " + parsed.error};
  // Written as !(x > 0) so that a NaN would be reported too.
  if (!(level.timer > 0) || !(level.carGenTime > 0) || !(level.speed > 0))
    problems.push_back("the clock, the car interval and the speed must be positive");
  if (level.kinds.empty()) problems.push_back("the level sends no cars");
  const RoadNetwork& network = *parsed.network;
  for (char kind : level.kinds) {
    if (KindIndex(kind) < 0) {
      problems.push_back(std::string("unknown car kind '") + kind + "'");
      continue;
    }
    bool reached = false;
    for (int station : network.Stations())
      if (network.nodes[static_cast<size_t>(station)].station == kind && Drives(network, station, kind)) {
        // One reachable station of the kind is enough.
        reached = true;
        break;
      }
    if (!reached) problems.push_back(std::string("no setting of the switches takes a '") + kind + "' car to its station");
  }
  return problems;
}

std::vector<std::string> CheckLevels(std::span<const LevelSpec> levels) {
  std::vector<std::string> all;
  for (size_t i = 0; i < levels.size(); ++i)
    for (const std::string& problem : CheckLevel(levels[i]))
      all.push_back("level " + std::to_string(i + 1) + ": " + problem);
  return all;
}

}  // namespace zv::RationalCar
