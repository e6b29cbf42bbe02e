// Cars on a Rediduva Zeri network: the layout of a level line, a switch read at the moment a car
// reaches it, right and lost arrivals, the turn towards a road's heading.
#include <gtest/gtest.h>

#include "games/training/rationalcar/rules/traffic.h"

namespace zv::RationalCar {
namespace {

RoadNetwork Network(const char* line) {
  ParsedNetwork parsed = ParseNetwork(line);
  EXPECT_TRUE(parsed.network) << parsed.error;
  return parsed.network ? *parsed.network : RoadNetwork{};
}

// Steps until the first arrival (at most a minute of 60 frames per second).
std::vector<Arrival> DriveUntilArrival(Traffic& traffic) {
  for (int i = 0; i < 3600; ++i)
    if (auto arrivals = traffic.Step(1.0f / 60); !arrivals.empty()) return arrivals;
  return {};
}

TEST(RationalCarNetwork, StationsSpreadInReadingOrderAndSwitchesSitAboveTheirAlternatives) {
  const RoadNetwork net = Network("(r(bg))");
  ASSERT_EQ(net.nodes.size(), 6u);  // start, switch, r, switch, b, g
  EXPECT_EQ(net.Switches(), (std::vector<int>{1, 3}));
  EXPECT_EQ(net.Stations(), (std::vector<int>{2, 4, 5}));
  EXPECT_FLOAT_EQ(net.nodes[2].pos.x, 0.5f);
  EXPECT_FLOAT_EQ(net.nodes[4].pos.x, 1.5f);
  EXPECT_FLOAT_EQ(net.nodes[3].pos.x, 2.0f);                                  // over b and g
  EXPECT_FLOAT_EQ(net.nodes[1].pos.x, (0.5f + 2.0f) / 2);                     // over r and the switch
  EXPECT_FLOAT_EQ(net.nodes[0].pos.x, net.nodes[1].pos.x);                    // the start above it
  EXPECT_FLOAT_EQ(net.nodes[5].pos.y, 3);
  EXPECT_FLOAT_EQ(net.width, 3);
  EXPECT_FLOAT_EQ(net.height, 3);
}

TEST(RationalCarTraffic, ACarTakesTheAlternativeShownWhenItReachesTheSwitch) {
  const RoadNetwork net = Network("(r(bg))");
  struct Case {
    int firstSwitch, secondSwitch;
    char kind;
    char station;
    bool right;
  };
  for (const Case c : {Case{0, 0, 'r', 'r', true}, Case{1, 0, 'b', 'b', true}, Case{1, 1, 'b', 'g', false},
                       Case{0, 1, 'g', 'r', false}}) {
    Traffic traffic(net);
    traffic.Send(c.kind, 2);
    traffic.Step(0.1f);
    // Switches set while the car is on its way still steer it.
    for (int i = 0; i < c.firstSwitch; ++i) traffic.Toggle(1);
    for (int i = 0; i < c.secondSwitch; ++i) traffic.Toggle(3);
    const auto arrivals = DriveUntilArrival(traffic);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].station, c.station);
    EXPECT_EQ(arrivals[0].right, c.right);
    EXPECT_TRUE(traffic.Cars().empty());  // right or lost, the car leaves the road
  }
}

TEST(RationalCarTraffic, TogglingWrapsAndSwitchesPassedNoLongerMatter) {
  const RoadNetwork net = Network("(rgb)");
  Traffic traffic(net);
  for (int expected : {1, 2, 0}) {
    traffic.Toggle(1);
    EXPECT_EQ(traffic.TrackID(1), expected);
  }
  traffic.Toggle(0);  // the start point is no switch
  EXPECT_EQ(traffic.TrackID(0), 0);
  traffic.Send('r', 1);
  traffic.Step(1.01f);  // past the switch (one unit below the start)
  traffic.Toggle(1);
  const auto arrivals = DriveUntilArrival(traffic);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_TRUE(arrivals[0].right);
}

TEST(RationalCarTraffic, HeadingsTurnTheShortWayBlendedByFrameTime) {
  EXPECT_FLOAT_EQ(RoadHeading({0, 0}, {0, 1}), -90);  // down the board
  EXPECT_FLOAT_EQ(RoadHeading({0, 0}, {1, 0}), 0);
  EXPECT_FLOAT_EQ(TurnTowards(170, -170, 0.5f), 180);
  EXPECT_FLOAT_EQ(TurnTowards(0, 90, 2), 90);  // the blend is clamped to 1
  EXPECT_FLOAT_EQ(TurnTowards(0, 90, 0.1f), 9);
}

TEST(RationalCarTraffic, RouteToSetsEverySwitchOnTheWay) {
  const RoadNetwork net = Network("((rb)(gy))");
  const int yellow = net.Stations().back();
  const std::vector<int> setting = RouteTo(net, yellow);
  EXPECT_EQ(setting[1], 1);              // the first switch to the right half
  EXPECT_EQ(setting[static_cast<size_t>(net.nodes[static_cast<size_t>(yellow)].parent)], 1);
}

}  // namespace
}  // namespace zv::RationalCar
