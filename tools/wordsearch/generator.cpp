/*
 * Builds word-search levels by repeated random attempts. PlanFor turns a level index into board
 * size, word count and direction weights; TryLevel picks theme words, places them, fills the gaps
 * with letters and rejects the board if any rule fails. GenerateLevel keeps calling TryLevel with
 * the same Random, so each attempt continues the sequence and differs from the last. Seed and
 * index together fix the outcome.
 */
#include "wordsearch/generator.h"

#include <algorithm>

#include "platform/services/random.h"
#include "wordsearch/word_lists.h"

namespace zv::wordsearch {

namespace {

constexpr int kPlacementTries = 400;
constexpr int kLevelTries = 500;
constexpr int kLargestSide = 12;
// English letter frequencies (per mille), A to Z.
constexpr int kLetterWeights[26] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2,  8,  40, 24,
                                    67, 75, 19, 1,  60, 63, 91, 28, 10, 24, 2,  20, 1};

// Found words are coloured from this palette; every colour keeps white letters readable.
constexpr Rgba kPalette[] = {
    {0.96f, 0.42f, 0.42f, 1}, {0.26f, 0.63f, 0.96f, 1}, {0.36f, 0.78f, 0.45f, 1}, {0.98f, 0.68f, 0.22f, 1},
    {0.67f, 0.45f, 0.93f, 1}, {0.15f, 0.74f, 0.74f, 1}, {0.95f, 0.45f, 0.72f, 1}, {0.55f, 0.70f, 0.20f, 1},
    {0.35f, 0.47f, 0.90f, 1}, {0.91f, 0.55f, 0.35f, 1}, {0.40f, 0.62f, 0.62f, 1}, {0.84f, 0.36f, 0.60f, 1},
    {0.20f, 0.60f, 0.86f, 1}, {0.78f, 0.60f, 0.20f, 1}, {0.50f, 0.55f, 0.95f, 1}, {0.30f, 0.70f, 0.55f, 1},
};
constexpr int kPaletteSize = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);

// Draws a number below the total weight and subtracts weights until it falls inside one: 90 passes
// A's 82, leaving 8, which is under B's 15. The final return only satisfies the compiler.
char RandomLetter(Random& random) {
  int total = 0;
  for (int w : kLetterWeights) total += w;
  int pick = random.Range(0, total);
  for (int i = 0; i < 26; ++i) {
    if (pick < kLetterWeights[i]) return static_cast<char>('A' + i);
    pick -= kLetterWeights[i];
  }
  return 'E';
}

// Same weighted draw as RandomLetter. A direction of weight 0 cannot be chosen, since pick is
// never below 0.
Direction RandomDirection(const LevelPlan& plan, Random& random) {
  int total = 0;
  for (int w : plan.weights) total += w;
  int pick = random.Range(0, total);
  for (int d = 0; d < kDirectionCount; ++d) {
    if (pick < plan.weights[d]) return static_cast<Direction>(d);
    pick -= plan.weights[d];
  }
  return Direction::Right;
}

// True when one word lies inside the other, read either way, as CAR in SCAR. Such a pair would let
// the shorter word be found twice.
bool Overlaps(const std::string& a, const std::string& b) {
  std::string reversed(b.rbegin(), b.rend());
  return a.find(b) != std::string::npos || b.find(a) != std::string::npos ||
         a.find(reversed) != std::string::npos || reversed.find(a) != std::string::npos;
}

// Themes repeat once the index passes their number. Fewer than wordCount words may come back;
// TryLevel rejects that.
std::vector<std::string> PickWords(const LevelPlan& plan, int index, Random& random) {
  const std::vector<Theme>& themes = Themes();
  std::vector<std::string> pool;
  for (const std::string& w : themes[static_cast<std::size_t>(index) % themes.size()].words)
    if (static_cast<int>(w.size()) <= plan.side) pool.push_back(w);
  random.Shuffle(pool);
  std::vector<std::string> picked;
  for (const std::string& w : pool) {
    if (static_cast<int>(picked.size()) == plan.wordCount) break;
    if (std::none_of(picked.begin(), picked.end(), [&](const std::string& p) { return Overlaps(p, w); }))
      picked.push_back(w);
  }
  return picked;
}

// Places `word` on `grid` ('.' = empty) along a random line; the line, or nullopt.
std::optional<Line> Place(std::string& grid, GridSize size, const std::string& word, const LevelPlan& plan,
                          Random& random) {
  for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
    const Line line{random.Range(0, size.Cells()), RandomDirection(plan, random), static_cast<int>(word.size())};
    const std::vector<int> cells = CellsOf(size, line);
    // A line that yields no cells is simply drawn again.
    if (cells.empty()) continue;
    bool fits = true;
    for (std::size_t i = 0; i < cells.size() && fits; ++i) {
      const char c = grid[static_cast<std::size_t>(cells[i])];
      // Words may cross where they share a letter. Nothing is written until all cells fit, so a
      // failed try leaves the grid unchanged.
      fits = c == '.' || c == word[i];
    }
    if (!fits) continue;
    for (std::size_t i = 0; i < cells.size(); ++i) grid[static_cast<std::size_t>(cells[i])] = word[i];
    return line;
  }
  return std::nullopt;
}

std::optional<LevelRecord> TryLevel(int index, const LevelPlan& plan, Random& random) {
  const GridSize size{plan.side, plan.side};
  std::vector<std::string> words = PickWords(plan, index, random);
  if (static_cast<int>(words.size()) < plan.wordCount) return std::nullopt;
  std::vector<std::string> order = words;
  // Longest words go first, while the grid is emptiest. The copy leaves words in its own order for
  // the lists below.
  std::stable_sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string grid(static_cast<std::size_t>(size.Cells()), '.');
  std::vector<std::pair<std::string, Line>> placed;
  for (const std::string& w : order) {
    std::optional<Line> line = Place(grid, size, w, plan, random);
    if (!line) return std::nullopt;
    placed.emplace_back(w, *line);
  }
  for (char& c : grid)
    if (c == '.') c = RandomLetter(random);

  LevelRecord level;
  level.levelId = index + 1;
  level.column = level.rows = plan.side;
  level.words = words;
  for (char c : grid) level.charText.emplace_back(1, c);
  // Checked after filling, because random letters can spell a word a second time.
  for (const std::string& w : words)
    if (FindWord(level, w).size() != 1) return std::nullopt;  // every bank word exactly once
  level.wordNotInMatchList = BonusWordsIn(level, Dictionary());
  // A level must hold at least one bonus word.
  if (level.wordNotInMatchList.empty()) return std::nullopt;
  // Two colours more than there are words. The start moves by 5 a level and wraps at 16: index 3
  // takes 15, 0, 1 and so on.
  for (std::size_t c = 0; c < words.size() + 2; ++c)
    level.color.push_back(kPalette[(static_cast<int>(c) + index * 5) % kPaletteSize]);
  // Hints must follow the order of words, whereas placed is ordered by length.
  for (const std::string& w : words)
    for (const auto& [word, line] : placed)
      if (word == w) level.wordForHint.push_back(HintFor(size, line, w));
  return level;
}

}  // namespace

LevelPlan PlanFor(int index) {
  LevelPlan plan;
  // The side grows by 1 every 36 levels, from 6 to 12 at index 216. At index 100 it is 8, and the
  // word count 9.
  plan.side = std::min(kLargestSide, 6 + index / 36);
  plan.wordCount = std::min(4 + index / 20, plan.side + 1);
  auto set = [&](Direction d, int w) { plan.weights[static_cast<int>(d)] = w; };
  set(Direction::Right, 6);
  set(Direction::Down, 6);
  // Harder directions join in steps: diagonals from index 10 and 20, reversed lines from 30,
  // reversed diagonals from 50. At index 50 the weights are 6, 3, 2 and 2 for straight, diagonal,
  // reversed and reversed diagonal.
  const int diagonal = index < 10 ? 0 : 2 + index / 30;
  set(Direction::DownwardRight, diagonal);
  set(Direction::UpwardRight, index < 20 ? 0 : diagonal);
  const int reversed = index < 30 ? 0 : 1 + index / 40;
  set(Direction::Left, reversed);
  set(Direction::Up, reversed);
  const int reversedDiagonal = index < 50 ? 0 : 1 + index / 35;
  set(Direction::UpwardLeft, reversedDiagonal);
  set(Direction::DownwardLeft, reversedDiagonal);
  return plan;
}

// Unlike the level's own words, a bonus word may occur more than once.
std::vector<std::string> BonusWordsIn(const LevelRecord& level, const std::vector<std::string>& dictionary) {
  std::vector<std::string> bonus;
  for (const std::string& w : dictionary) {
    if (std::find(level.words.begin(), level.words.end(), w) != level.words.end()) continue;
    if (!FindWord(level, w).empty()) bonus.push_back(w);
  }
  return bonus;
}

LevelRecord GenerateLevel(int index, std::uint32_t seed) {
  // Multiplying spreads neighbouring indexes over distant seeds; index 0 uses the seed itself.
  Random random(seed ^ (static_cast<std::uint32_t>(index) * 2654435761u));
  LevelPlan plan = PlanFor(index);
  for (int attempt = 0;; ++attempt) {
    // After every 500 failed attempts the plan asks for one word less, down to 3, to make a level
    // easier to find. The loop ends only with a level.
    if (attempt > 0 && attempt % kLevelTries == 0 && plan.wordCount > 3) --plan.wordCount;
    if (std::optional<LevelRecord> level = TryLevel(index, plan, random)) return *level;
  }
}

LevelMeta GenerateLevels(int count, std::uint32_t seed) {
  LevelMeta meta;
  // Each level depends on index and seed alone, so a larger count leaves the earlier levels
  // unchanged.
  for (int i = 0; i < count; ++i) meta.levelData.push_back(GenerateLevel(i, seed));
  return meta;
}

}  // namespace zv::wordsearch
