/*
 * Works on Row values without changing the one passed in, so the caller replaces its row with the
 * result.
 */
#include "games/training/shapejudgement/rules/two_back_row.h"

#include "platform/services/random.h"

namespace zv::ShapeJudgement {

bool YesIsRight(const Row& row) { return row.shapes[kAskedPlace] == row.shapes[kComparedPlace]; }

bool IsRightAnswer(const Row& row, bool yes) { return yes == YesIsRight(row); }

// Stepping 5 into {1, 2, 3, 4, 3}, a "yes" row, gives {5, 1, 2, 3, 4}, where 2 meets 4 and "no" is
// right.
Row Stepped(const Row& row, int entering) {
  Row next;
  next.shapes[kEntryPlace] = entering;
  for (int place = 1; place < kRowPlaces; ++place) next.shapes[place] = row.shapes[place - 1];
  return next;
}

int DrawShape(Random& random, int shapeCount) { return random.Range(0, shapeCount); }

Row DealRow(Random& random, int shapeCount) {
  Row row;
  for (int& shape : row.shapes) shape = DrawShape(random, shapeCount);
  return row;
}

}  // namespace zv::ShapeJudgement
