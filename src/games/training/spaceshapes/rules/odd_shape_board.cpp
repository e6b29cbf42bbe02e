/*
 * Deals a board as plain index data. BuildBoard settles the stage and, for a hard board, the
 * colour list, then shuffles the places and the pictures once each. AddGroup takes places from the
 * shuffled list through one running index, so no two shapes share a place, and the odd shape is
 * always added last.
 */
#include "games/training/spaceshapes/rules/odd_shape_board.h"

#include <algorithm>
#include <utility>

#include "platform/services/random.h"

namespace zv::SpaceShapes {

namespace {

// `count` shapes of `picture` on the next places of `places`, from `next` on.
void AddGroup(Board& board, const std::vector<int>& places, const std::vector<int>& pictures, int picture, int count,
              int& next) {
  // Neither index is checked, so the lists must be long enough: with c = 19 an easy board reads
  // places 0 to 18 here and place 19 for its odd shape.
  for (int i = 0; i < count; ++i) board.shapes.push_back({places[static_cast<size_t>(next++)], pictures[static_cast<size_t>(picture)]});
}

}  // namespace

Stage StageOf(int levelID) {
  if (levelID <= kLastEasyLevel) return Stage::Easy;
  if (levelID <= kLastMediumLevel) return Stage::Medium;
  return Stage::Hard;
}

std::vector<int> ShuffledOrder(Random& random, int count) {
  std::vector<std::pair<float, int>> keyed;
  keyed.reserve(static_cast<size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) keyed.push_back({random.Value(), i});
  // Only the keys are compared, so equal keys keep their index order and the same draws give the
  // same shuffle.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

Board BuildBoard(Random& random, int levelID, const BoardSources& sources) {
  Board board;
  board.stage = StageOf(levelID);
  int pictureCount = sources.mixedPictures;
  // Without colour lists a hard board keeps colourList at -1 and draws from the mixed pictures.
  if (board.stage == Stage::Hard && !sources.colourListSizes.empty()) {
    board.colourList = random.Range(0, static_cast<int>(sources.colourListSizes.size()));
    pictureCount = sources.colourListSizes[static_cast<size_t>(board.colourList)];
  }
  const std::vector<int> places = ShuffledOrder(random, sources.places);
  const std::vector<int> pictures = ShuffledOrder(random, pictureCount);
  int next = 0;
  if (board.stage == Stage::Medium) {
    const int c = random.Range(5, 10);
    const int m = random.Range(5, 10);
    AddGroup(board, places, pictures, 0, c, next);
    AddGroup(board, places, pictures, 1, m, next);
    // The size before the add is the index the odd shape is about to take: c = 5 and m = 7 give
    // odd = 12.
    board.odd = static_cast<int>(board.shapes.size());
    AddGroup(board, places, pictures, 2, 1, next);
  } else {
    const int c = random.Range(10, 20);
    AddGroup(board, places, pictures, 0, c, next);
    board.odd = static_cast<int>(board.shapes.size());
    AddGroup(board, places, pictures, 1, 1, next);
  }
  return board;
}

}  // namespace zv::SpaceShapes
