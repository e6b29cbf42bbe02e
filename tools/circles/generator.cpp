#include "circles/generator.h"

#include <algorithm>
#include <set>

#include "circles/solver.h"
#include "platform/services/random.h"

namespace zv::circles {

namespace {

// The board's node template and the space it is fitted into (design pixels, scaled by levelScale).
constexpr float kNodeSize = 130;
constexpr float kSpacing = 36;
constexpr float kBoardWidth = 960;
constexpr float kBoardHeight = 1240;
constexpr std::uint64_t kSolveBudget = 2'000'000;
constexpr float kMaxScale = 1.5f;  // small grids grow to fill the board

float FitScale(int columns, int rows) {
  const float w = columns * kNodeSize + (columns - 1) * kSpacing;
  const float h = rows * kNodeSize + (rows - 1) * kSpacing;
  return std::min({kMaxScale, kBoardWidth / w, kBoardHeight / h});
}

std::vector<int> PickReds(Random& random, int total, int reds) {
  std::set<int> chosen;
  while (static_cast<int>(chosen.size()) < reds) chosen.insert(random.Range(0, total));
  return {chosen.begin(), chosen.end()};
}

Level MakeLevel(int id, const LevelPlan& plan, std::vector<int> reds) {
  Level level;
  level.id = id;
  LevelMetaData& m = level.levelMeta;
  m.maxRows = plan.rows;
  m.maxColumns = plan.columns;
  m.totalnodes = plan.rows * plan.columns;
  m.noOfRedDots = static_cast<int>(reds.size());
  m.noOfBlueDots = m.totalnodes - m.noOfRedDots;
  m.gridSpacing_XValue = m.gridSpacing_YValue = kSpacing;
  m.levelScale = FitScale(plan.columns, plan.rows);
  m.redDotIndex = std::move(reds);
  return level;
}

}  // namespace

LevelPlan PlanFor(int index, int count) {
  // Shapes in order of size; each level's place in the run picks its shape and its share of reds.
  static constexpr std::pair<int, int> kShapes[] = {{3, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5}, {5, 6},
                                                    {6, 6}, {6, 7}, {6, 8}, {7, 8}, {7, 9}};
  constexpr int kShapeCount = static_cast<int>(std::size(kShapes));
  const float t = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
  const int shape = std::min(kShapeCount - 1, static_cast<int>(t * kShapeCount));
  LevelPlan plan{kShapes[shape].first, kShapes[shape].second, 0};
  // Inside a shape the reds grow from 1 to a tenth of the grid (and then some), never on level 1.
  const float shapeStart = static_cast<float>(shape) / kShapeCount;
  const float within = std::clamp((t - shapeStart) * kShapeCount, 0.0f, 1.0f);
  const int cells = plan.columns * plan.rows;
  plan.reds = index == 0 ? 0 : 1 + static_cast<int>(within * (cells / 10 + shape / 3));
  return plan;
}

LevelMetaH GenerateLevels(const GeneratorOptions& options) {
  Random random(options.seed);
  LevelMetaH file;
  std::set<std::vector<int>> seenShapes;
  for (int index = 0; index < options.count; ++index) {
    LevelPlan plan = PlanFor(index, options.count);
    const int total = plan.columns * plan.rows;
    for (int attempt = 0;; ++attempt) {
      // A shape that keeps refusing loses one red cell every hundred tries.
      const int reds = std::max(0, plan.reds - attempt / 100);
      std::vector<int> chosen = PickReds(random, total, reds);
      std::vector<int> key = chosen;
      key.insert(key.begin(), {plan.columns, plan.rows});
      if (reds > 0 && seenShapes.count(key)) continue;
      const SolveResult solved = SolveGrid(NodeGrid(plan.columns, total, chosen), kSolveBudget);
      if (!solved.path) continue;
      seenShapes.insert(key);
      file.levels.push_back(MakeLevel(index + 1, plan, std::move(chosen)));
      break;
    }
  }
  return file;
}

}  // namespace zv::circles
