/*
 * Expands a small table of formations into the full list of group templates and draws one at
 * random. BuildTemplates works out, per formation, how far the centre may move, then makes one
 * template per answer slot and direction. GroupTemplates keeps the list, and DrawGroup picks from
 * it and places the group inside the chosen template's range.
 */
#include "games/training/planedirection/rules/plane_groups.h"

#include <algorithm>
#include <utility>

#include "platform/services/random.h"

namespace zv::PlaneDirection {

namespace {

struct Formation {
  const char* name;
  std::vector<Vec2> slots;
  std::vector<int> answerSlots;  // each gives templates with that slot as the answer plane
};

// Slots are in spacings with y up, and answerSlots index into slots, so an index must be below the
// slot count. Reordering rows or slots changes which template a given draw selects.
const Formation kFormations[] = {
    {"Cross", {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}}, {0, 3}},
    {"Row", {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}, {1, 3}},
    {"Column", {{0, 2}, {0, 1}, {0, 0}, {0, -1}, {0, -2}}, {2, 4}},
    {"Vee", {{0, 1}, {-1, 0}, {1, 0}, {-2, -1}, {2, -1}}, {0, 4}},
    {"Diamond", {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, {1, 2}},
    {"Square", {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}, {4, 6}},
    {"Triangle", {{0, 1}, {-0.5f, 0}, {0.5f, 0}, {-1, -1}, {0, -1}, {1, -1}}, {0, 4}},
};

constexpr DraggedDirection kDirections[] = {DraggedDirection::Up, DraggedDirection::Down, DraggedDirection::Right,
                                            DraggedDirection::Left};

// The centres that keep slots from `low` to `high` (spacings) and their planes inside an area of
// half-size `areaHalf`.
std::pair<float, float> Range(float low, float high, float areaHalf) {
  // Half a plane sticks out beyond its slot's centre. For the Row in x, low is -2 and high is 2,
  // so with a half-size of 480 the range is -480 + 62 + 300 = -118 to 480 - 62 - 300 = 118.
  const float margin = kPlaneSize * 0.5f;
  return {-areaHalf + margin - low * kSlotSpacing, areaHalf - margin - high * kSlotSpacing};
}

std::vector<GroupTemplate> BuildTemplates() {
  std::vector<GroupTemplate> templates;
  for (const Formation& formation : kFormations) {
    // Starting from 0 counts the group's centre as part of its extent, so the Row has a y extent
    // of 0 to 0.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (Vec2 s : formation.slots) {
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
      minY = std::min(minY, s.y);
      maxY = std::max(maxY, s.y);
    }
    const auto [x0, x1] = Range(minX, maxX, kAreaHalfSize.x);
    const auto [y0, y1] = Range(minY, maxY, kAreaHalfSize.y);
    // Seven formations with two answer slots and four directions give 56 templates; "Cross0Up" is
    // index 0 and "Cross3Up" index 4.
    for (int answer : formation.answerSlots)
      for (DraggedDirection direction : kDirections) {
        GroupTemplate t;
        t.name = std::string(formation.name) + std::to_string(answer) + std::string(DirectionName(direction));
        t.myDirection = direction;
        // The answer slot moves to the front, where BuildPlaneGroup expects it. Cross with answer
        // 3 starts with (0, 1), followed by the other four slots in table order.
        t.planes.push_back(formation.slots[static_cast<size_t>(answer)]);
        for (size_t i = 0; i < formation.slots.size(); ++i)
          if (static_cast<int>(i) != answer) t.planes.push_back(formation.slots[i]);
        t.minX = x0;
        t.maxX = x1;
        t.minY = y0;
        t.maxY = y1;
        templates.push_back(std::move(t));
      }
  }
  return templates;
}

}  // namespace

const std::vector<GroupTemplate>& GroupTemplates() {
  // Built on the first call and kept for the rest of the run, so references into the list stay
  // valid.
  static const std::vector<GroupTemplate> templates = BuildTemplates();
  return templates;
}

float HeadingOfDraw(int k) {
  constexpr float kHeadings[] = {90, -90, 0, 180};
  // An index outside 0..3 takes the nearest end instead of reading past the array.
  return kHeadings[std::clamp(k, 0, 3)];
}

GroupDraw DrawGroup(Random& random) {
  const std::vector<GroupTemplate>& templates = GroupTemplates();
  GroupDraw draw;
  // The integer upper bound is excluded, so the index always fits the list. The template must be
  // drawn first because its range limits the position.
  draw.templateIndex = random.Range(0, static_cast<int>(templates.size()));
  const GroupTemplate& t = templates[static_cast<size_t>(draw.templateIndex)];
  draw.position.x = random.Range(t.minX, t.maxX);
  draw.position.y = random.Range(t.minY, t.maxY);
  draw.othersHeading = HeadingOfDraw(random.Range(0, 4));
  return draw;
}

}  // namespace zv::PlaneDirection
