// rationalcar_check: proves every shipped Rediduva Zeri level playable; prints each problem and
// exits 1 when there is one.
#include <cstdio>

#include "rationalcar/level_checker.h"

int main() {
  const auto levels = zv::RationalCar::Levels();
  const auto problems = zv::RationalCar::CheckLevels(levels);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  if (problems.empty()) std::printf("%zu levels proven playable\n", levels.size());
  return problems.empty() ? 0 : 1;
}
