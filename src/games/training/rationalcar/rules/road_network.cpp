/*
 * Turns a level line into a tree of nodes by recursive descent, one character at a time. A node is
 * appended before its alternatives, so parents have lower indices than their children. Stations
 * take their x on the way down, and switches get theirs once their alternatives are placed. The
 * first error stops the reading and is returned in place of a network.
 */
#include "games/training/rationalcar/rules/road_network.h"

namespace zv::RationalCar {

namespace {

struct Reader {
  std::string_view line;
  size_t at = 0;
  RoadNetwork net;
  std::string error;
  // The x of the next station; after reading it equals the station count, which ParseNetwork uses
  // as the width.
  float nextStationX = 0;
  int deepest = 0;

  // Reads one piece at `depth` under `parent`; returns its node index, or -1 on error.
  int Piece(int parent, int depth) {
    if (!error.empty()) return -1;
    if (at >= line.size()) return Fail("the line ends inside a switch");
    if (depth > kMaxDepth) return Fail("switches nest too deep");
    // Nodes are reached by index because the recursive calls grow the vector, which would leave a
    // reference dangling.
    const int index = static_cast<int>(net.nodes.size());
    net.nodes.push_back({});
    net.nodes[index].parent = parent;
    net.nodes[index].pos.y = static_cast<float>(depth);
    if (depth > deepest) deepest = depth;
    const char c = line[at++];
    if (KindIndex(c) >= 0) {
      // The new node has no station letter yet, so this counts the earlier ones: the ninth passes,
      // the tenth is refused.
      if (net.Stations().size() >= kMaxStations) return Fail("too many stations");
      net.nodes[index].station = c;
      net.nodes[index].pos.x = nextStationX++;
      return index;
    }
    if (c != '(') return Fail(std::string("unexpected character '") + c + "'");
    std::vector<int> next;
    while (at < line.size() && line[at] != ')') {
      const int child = Piece(index, depth + 1);
      if (child < 0) return -1;
      next.push_back(child);
    }
    if (at >= line.size()) return Fail("a switch is not closed");
    ++at;
    if (next.size() < 2 || next.size() > static_cast<size_t>(kMaxAlternatives))
      return Fail("a switch needs 2 or 3 alternatives");
    // In "(r(bg))" the stations get x 0, 1 and 2, the inner switch 1.5 and the outer one (0 + 1.5)
    // / 2 = 0.75.
    float sum = 0;
    for (int child : next) sum += net.nodes[child].pos.x;
    net.nodes[index].pos.x = sum / static_cast<float>(next.size());
    net.nodes[index].next = std::move(next);
    return index;
  }

  int Fail(std::string why) {
    // Keeps the first reason, the one closest to the cause.
    if (error.empty()) error = std::move(why);
    return -1;
  }
};

}  // namespace

int KindIndex(char letter) {
  const size_t at = kKindLetters.find(letter);
  return at == std::string_view::npos || letter == 0 ? -1 : static_cast<int>(at);
}

std::vector<int> RoadNetwork::Switches() const {
  std::vector<int> out;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].IsSwitch()) out.push_back(static_cast<int>(i));
  return out;
}

std::vector<int> RoadNetwork::Stations() const {
  std::vector<int> out;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].station) out.push_back(static_cast<int>(i));
  return out;
}

ParsedNetwork ParseNetwork(std::string_view line) {
  Reader reader;
  reader.line = line;
  reader.net.nodes.push_back({});  // the start point
  if (line.empty() || line.front() != '(') return {std::nullopt, "a level starts with a switch"};
  const int first = reader.Piece(0, 1);
  if (first >= 0 && reader.at != line.size()) reader.Fail("characters after the last switch");
  if (!reader.error.empty()) return {std::nullopt, reader.error};
  RoadNetwork net = std::move(reader.net);
  // With a single entry the start point does not count as a switch.
  net.nodes[0].next = {first};
  net.nodes[0].pos = {net.nodes[first].pos.x, 0};
  // Half a unit of margin on each side.
  for (RoadNode& node : net.nodes) node.pos.x += 0.5f;
  // For "(r(bg))" the width is 3, with stations at 0.5, 1.5 and 2.5, and the height is 3, the
  // depth of b and g.
  net.width = reader.nextStationX;
  net.height = static_cast<float>(reader.deepest);
  return {std::move(net), ""};
}

}  // namespace zv::RationalCar
