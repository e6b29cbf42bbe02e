/*
 * Builds levels out of line-art sketches. BuildPicture takes a sketch's corner list, from
 * ParsePath or StarPath, numbers the distinct points, joins neighbours into segments, scrambles
 * those with a seeded generator and then asks the trail and drawability rules to accept the
 * result. GenerateLevels does this for the whole catalogue, stops at the first failure, and sorts
 * before it hands out colours.
 */
#include "onegosketch/generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "games/onegosketch/rules/euler_trail.h"
#include "games/onegosketch/rules/hints.h"
#include "games/onegosketch/rules/picture_check.h"

namespace zv::onegosketch {

namespace {

constexpr std::uint32_t kPalette[] = {0xE4572E, 0x2E86AB, 0x17A398, 0xF29E4C, 0x8E44AD, 0xD7263D,
                                      0x1B998B, 0x3D5A80, 0xC17817, 0x6A994E, 0xB5179E, 0x0081A7};
// On the 10 × 10 board the star reaches from 0.2 to 9.8, leaving a margin of 0.2.
constexpr float kStarRadius = 4.8f;
constexpr float kCentre = kBoardSize / 2;

// Splits on white space and reads each piece as number, comma, number. A bad piece sets error and
// returns an empty path, which BuildPicture then rejects as too short.
std::vector<SketchPoint> ParsePath(const char* path, std::string& error) {
  std::vector<SketchPoint> out;
  std::istringstream in(path);
  std::string pair;
  while (in >> pair) {
    SketchPoint p;
    char comma = 0;
    std::istringstream each(pair);
    if (!(each >> p.x >> comma >> p.y) || comma != ',') {
      error = "cannot read \"" + pair + "\"";
      return {};
    }
    out.push_back(p);
  }
  return out;
}

// Gives n + 1 points: for {5/2} the corners run 0, 2, 4, 1, 3, 0. The modulo makes the last angle
// identical to the first, so both round to equal points and BuildPicture closes the loop.
std::vector<SketchPoint> StarPath(int n, int step) {
  std::vector<SketchPoint> out;
  for (int i = 0; i <= n; ++i) {
    const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * ((i * step) % n) / n;
    const auto round = [](double v) { return static_cast<float>(std::round(v * 100) / 100); };
    out.push_back({round(kCentre + kStarRadius * std::cos(angle)), round(kCentre + kStarRadius * std::sin(angle))});
  }
  return out;
}

// Deterministic on every standard library, unlike std::shuffle.
template <typename T>
void Shuffle(std::vector<T>& items, std::mt19937& rng) {
  // Walks from the back, swapping each item with one at or before it, so every draw counts towards
  // the seeded result.
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[rng() % i]);
}

// Point numbers start at 1, hence the extra slot; slot 0 stays even and is not counted. A closed
// loop gives 0, an open trail 2.
int OddPoints(const Picture& p) {
  std::vector<int> degree(p.points.size() + 1, 0);
  for (const Segment& s : p.segments) ++degree[static_cast<std::size_t>(s.a)], ++degree[static_cast<std::size_t>(s.b)];
  return static_cast<int>(std::count_if(degree.begin(), degree.end(), [](int d) { return d % 2 == 1; }));
}

}  // namespace

std::optional<Picture> BuildPicture(const PictureSketch& sketch, std::uint32_t seed, std::string& error) {
  const std::vector<SketchPoint> path =
      sketch.starPoints > 0 ? StarPath(sketch.starPoints, sketch.starStep) : ParsePath(sketch.path, error);
  // Catches a failed parse too, keeping its message; error must therefore be empty on entry.
  if (path.size() < 2) {
    if (error.empty()) error = "a path needs two points";
    return std::nullopt;
  }
  Picture picture;
  picture.name = sketch.name;
  std::vector<int> numbers;
  for (const SketchPoint& p : path) {
    auto it = std::find(picture.points.begin(), picture.points.end(), p);
    if (it == picture.points.end()) {
      picture.points.push_back(p);
      it = picture.points.end() - 1;
    }
    // Numbers are 1-based in order of first meeting: a path A B C A gives 1 2 3 1, so segments
    // 1-2, 2-3 and 3-1.
    numbers.push_back(static_cast<int>(it - picture.points.begin()) + 1);
  }
  for (std::size_t i = 1; i < numbers.size(); ++i) picture.segments.push_back({numbers[i - 1], numbers[i]});
  std::mt19937 rng(seed);
  Shuffle(picture.segments, rng);
  // Random ends hide the drawing direction as well as the order.
  for (Segment& s : picture.segments)
    if (rng() % 2) std::swap(s.a, s.b);
  const std::optional<std::vector<int>> trail = FindEulerTrail(picture.PointCount(), picture.segments);
  if (!trail) {
    error = "no one-stroke trail";
    return std::nullopt;
  }
  picture.hints = MakeHintParts(*trail);
  if (std::string reason = CheckDrawable(picture); !reason.empty()) {
    error = reason;
    return std::nullopt;
  }
  return picture;
}

std::vector<Picture> GenerateLevels(std::uint32_t seed, std::string& error) {
  std::vector<Picture> levels;
  const std::vector<PictureSketch>& sketches = Catalogue();
  for (std::size_t i = 0; i < sketches.size(); ++i) {
    std::string reason;
    // A separate seed per sketch keeps one sketch's draws from shifting the next one's.
    std::optional<Picture> picture = BuildPicture(sketches[i], seed + static_cast<std::uint32_t>(i), reason);
    if (!picture) {
      error = std::string(sketches[i].name) + ": " + reason;
      return {};
    }
    levels.push_back(std::move(*picture));
  }
  // Fewer segments first; among equals, a closed loop (any start) before a path with fixed ends.
  std::stable_sort(levels.begin(), levels.end(), [](const Picture& a, const Picture& b) {
    if (a.segments.size() != b.segments.size()) return a.segments.size() < b.segments.size();
    // Remaining ties keep catalogue order, because the sort is stable.
    return OddPoints(a) < OddPoints(b);
  });
  // Colours follow the sorted order, so neighbouring levels differ.
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i].color = kPalette[i % std::size(kPalette)];
  return levels;
}

}  // namespace zv::onegosketch
