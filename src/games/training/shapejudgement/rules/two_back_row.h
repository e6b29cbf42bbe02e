// The row of Shape Judgement: five places, from the entry place (0, the new card) to the oldest
// (4). Each place holds the index of the shape its card shows. The question always compares the
// card at place 2 with the card at place 4, the card two steps earlier: "yes" is right when they
// show the same shape. A step moves every card one place on (the card at place 4 leaves) and a
// new card enters at place 0. Pure functions over plain data.
#pragma once

#include <array>

namespace zv {
class Random;
}

namespace zv::ShapeJudgement {

inline constexpr int kRowPlaces = 5;
inline constexpr int kEntryPlace = 0;
inline constexpr int kAskedPlace = 2;     // the card judged
inline constexpr int kComparedPlace = 4;  // the card two steps earlier

struct Row {
  std::array<int, kRowPlaces> shapes{};  // shape index per place, entry place first
};

// Whether the answer "yes" (same shape) is right for the row.
bool YesIsRight(const Row& row);
// Whether `yes` (true: same, false: different) is the right answer for the row.
bool IsRightAnswer(const Row& row, bool yes);
// The row moved one place on with `entering` at the entry place.
Row Stepped(const Row& row, int entering);
// A shape drawn uniformly from `shapeCount` shapes.
int DrawShape(Random& random, int shapeCount);
// The first row: five shapes drawn uniformly, entry place first.
Row DealRow(Random& random, int shapeCount);

}  // namespace zv::ShapeJudgement
