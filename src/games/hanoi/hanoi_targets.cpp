/*
 * Builds the result and target lines from separately translated phrases and a highlighted value.
 * Counts first become phrases through CountPhrase, then Highlighted joins the pieces and shapes
 * the finished line. ComputeResultTexts chooses the wording by comparing moves and time with their
 * targets, and derives the score from both.
 */
#include "games/hanoi/hanoi_targets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/ui_texts.h"
#include "localization/case_fold.h"
#include "localization/composed_text.h"
#include "localization/localization_manager.h"

namespace zv::hanoi {

namespace {

// Rich-text tags set around the value; the closing pair must mirror this one in reverse order.
constexpr const char* kHighlightOpen = "<b><color=#F2E1A0>";
constexpr const char* kHighlightClose = "</color></b>";

// "<lead><gap><b><color=#F2E1A0><value></color></b> <tail>", pieces translated, line shaped.
std::string Highlighted(const std::string& lead, const std::string& gap, const std::string& value,
                        const std::string& tail) {
  std::string line = LocalizedPiece(lead) + gap + kHighlightOpen + value + kHighlightClose;
  if (!tail.empty()) {
    line += ' ';
    line += LocalizedPiece(tail);
  }
  // Shaping runs once, on the joined line. The pieces must therefore arrive unshaped, which is why
  // LocalizedPiece is used and not Localize.
  return ShapeForDisplay(line);
}

// Brings its own leading space, so the caller appends it straight to the digits: "42" becomes "42
// sec".
std::string Unit(const char* word) {
  std::string unit = " ";
  unit += LocalizedPiece(word);
  return unit;
}
std::string Moves(int count) { return CountPhrase(texts::kMovesCount, count); }
std::string Seconds(const std::string& count) { return CountPhrase(texts::kSecondsCount, count); }

}  // namespace

std::string LocalizedPiece(const std::string& text) {
  std::string translated = LocalizeUnshaped(text);
  return EqualsIgnoreCase(translated, text) ? text : translated;
}

std::string FormatNumber(double value) {
  char buffer[32];
  // Stops at the first digit count that reads back within 1e-6. For 24.5, no decimals gives "24",
  // which is 0.5 off, and one decimal gives "24.5". If none fits, the six-decimal form stays.
  for (int digits = 0; digits <= 6; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    if (std::fabs(std::strtod(buffer, nullptr) - value) < 1e-6) break;
  }
  return buffer;
}

std::string FormatClock(float seconds) {
  // Rounding comes before the split so that it can carry into the minutes: 59.6 s becomes 60 and
  // shows "01:00". Minutes are not folded into hours, so 3600 s shows "60:00".
  const int s = RoundHalfEven(seconds);
  const int minutes = s / 60;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, s - 60 * minutes);
  return buffer;
}

ResultTexts ComputeResultTexts(int p, int r, int d, int e) {
  ResultTexts out;
  out.movesCounter = std::to_string(p);
  if (p == r)
    out.movesInfo = Localize("You made the exact number of moves required. Well done!");
  else if (p > r)
    out.movesInfo = Highlighted("You made", " ", Moves(p - r), "more than the minimum number of moves required");
  else
    out.movesInfo = Highlighted("You made", " ", Moves(r - p), "less than the minimum number of moves required.");

  out.timeText = ShapeForDisplay(std::to_string(e) + Unit("sec"));
  if (e > d)
    out.timeInfo = Highlighted("You spent", " ", Seconds(std::to_string(e - d)), "more than the required time.");
  else if (e < d)
    out.timeInfo = Highlighted("You spent", " ", Seconds(std::to_string(d - e)), "less than the required time.");
  else
    out.timeInfo = Localize("You spent exactly the same time as the required time.");

  // Without targets (keys never stored) there is nothing to outperform.
  const float score = (d <= 0 || r <= 0) ? 0.0f
                                         : (100.0f - static_cast<float>(e) / static_cast<float>(d) * 100.0f) +
                                               (100.0f - static_cast<float>(p) / static_cast<float>(r) * 100.0f);
  // The score adds the percentages saved on time and on moves: 80 s of 100 and 18 moves of 20 give
  // 20 + 10 = 30. A loss on one can cancel a gain on the other, and the shown value is capped at
  // 100.
  if (score > 0) {
    const std::string percent = PercentText(std::to_string(RoundHalfEven(std::min(score, 100.0f))));
    out.scoreValue = percent;
    out.scoreInfo = Highlighted("You outperformed your target by", " ", percent, "");
  } else {
    out.scoreValue = PercentText("0");
    out.scoreInfo = Localize("Nice Try ! Play Again to outperform your target");
  }
  return out;
}

std::string RequiredMovesInfo(int requiredMoves) {
  return Highlighted("The number of moves required for this level is", " ", Moves(requiredMoves), "");
}

// Takes the number as text, so a fraction such as 24.5 is kept as the caller formatted it.
std::string AverageTimeInfo(const std::string& seconds) {
  return Highlighted("Average time for this level is", "  ", Seconds(seconds), "");
}

}  // namespace zv::hanoi
