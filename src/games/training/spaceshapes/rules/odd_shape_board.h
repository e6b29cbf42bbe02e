// The boards of Space Shapes: shapes on shuffled places with exactly one odd shape. The stage
// follows the number of answers given in the round (levelID): easy up to 10, medium from 11 to
// 20, hard above 20.
//   Easy: 10..19 shapes of one picture and the odd shape of a second (mixed pictures).
//   Medium: 5..9 of one picture, 5..9 of a second and the odd shape of a third (mixed pictures).
//   Hard: 10..19 of one picture and the odd shape of a second, both from one single-colour list
//   chosen at random, so the two differ only in form.
// Places and pictures are shuffled by giving each a uniform key in 0..1 and sorting by it. Every
// shape takes its own place. Pure functions over plain data.
#pragma once

#include <span>
#include <vector>

namespace zv {
class Random;
}

namespace zv::SpaceShapes {

enum class Stage { Easy, Medium, Hard };

inline constexpr int kLastEasyLevel = 10;
inline constexpr int kLastMediumLevel = 20;
// The most shapes a board holds (easy and hard: 19 + 1), so the fewest places a field needs.
inline constexpr int kMostShapes = 20;

Stage StageOf(int levelID);

struct PlacedShape {
  int place = 0;    // index into the field's places
  int picture = 0;  // index into the board's picture list
};

struct Board {
  Stage stage = Stage::Easy;
  int colourList = -1;  // hard boards: the single-colour list used; -1: the mixed list
  std::vector<PlacedShape> shapes;
  int odd = 0;  // index into `shapes` of the odd shape
};

// What a board may draw from: the field's places (at least kMostShapes), the mixed pictures (at
// least 3) and the single-colour lists (each at least 2 pictures).
struct BoardSources {
  int places = kMostShapes;
  int mixedPictures = 3;
  std::span<const int> colourListSizes;
};

// The indices 0..count-1 in the order of uniform random keys.
std::vector<int> ShuffledOrder(Random& random, int count);
Board BuildBoard(Random& random, int levelID, const BoardSources& sources);

}  // namespace zv::SpaceShapes
