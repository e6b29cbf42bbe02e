// True or False equations: the shown text and true result, and the drawn operands and shifts
// (seeded). No scene.
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "games/training/truefalse/rules/true_false_equation.h"
#include "platform/services/random.h"

namespace zv {
namespace {

using TrueFalse::Equation;
using TrueFalse::MakeEquation;
using TrueFalse::Operator;

// A shift, when given, is added to the true result to make the proposal: 10 * 10 with a shift of 3
// keeps the result at 100 but proposes 103.
TEST(TrueFalseEquation, BuildsTheShownTextAndTheTrueResult) {
  struct Case {
    Operator op;
    int a, b;
    // No shift and a shift of 0 both leave the proposal equal to the result, so either gives a
    // true equation.
    std::optional<int> shift;
    const char* text;
    int result, proposal;
  };
  const Case cases[] = {
      {Operator::Minus, 3, 7, {}, "7  -  3", 4, 4},   // larger operand first
      {Operator::Minus, 9, 2, {}, "9  -  2", 7, 7},
      {Operator::Minus, 5, 5, {}, "5  -  5", 0, 0},
      {Operator::Plus, 4, 8, {}, "4  +  8", 12, 12},
      {Operator::Times, 10, 10, 3, "10  *  10", 100, 103},
      {Operator::Minus, 6, 6, -10, "6  -  6", 0, -10},  // the smallest proposal
      {Operator::Plus, 2, 3, 0, "2  +  3", 5, 5},        // a shift of 0 stays true
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Equation eq = MakeEquation(c.op, c.a, c.b, c.shift);
    EXPECT_EQ(eq.text, c.text);
    EXPECT_EQ(eq.result, c.result);
    EXPECT_EQ(eq.proposal, c.proposal);
  }
}

TEST(TrueFalseEquation, DrawsOperandsAndShiftsInTheirRanges) {
  Random random(2024);
  std::set<std::string> operators;
  int trueProposals = 0;
  // With 3000 draws the share of true proposals has a standard deviation of about 0.009, so the
  // tolerance of 0.04 below spans more than four of them.
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) {
    const Equation eq = TrueFalse::DrawEquation(random);
    // The operands are read back from the shown text, since stream extraction skips the double
    // spaces: "7  -  3" yields 7, "-" and 3.
    std::istringstream in(eq.text);
    int a = 0, b = 0;
    std::string op;
    in >> a >> op >> b;
    ASSERT_TRUE(a >= 1 && a <= 10 && b >= 1 && b <= 10) << eq.text;
    operators.insert(op);
    // Larger operand first, so a difference is never negative.
    if (op == "-") {
      ASSERT_GE(a, b) << eq.text;
    }
    ASSERT_EQ(eq.result, op == "-" ? a - b : op == "+" ? a + b : a * b) << eq.text;
    // The bounds -10 to 9 allow twenty shifts. One of them is 0, which adds 0.5 / 20 = 0.025 to
    // the unshifted half if they are equally likely.
    ASSERT_TRUE(eq.proposal - eq.result >= -10 && eq.proposal - eq.result <= 9) << eq.text;
    if (eq.proposal == eq.result) ++trueProposals;
  }
  EXPECT_EQ(operators, (std::set<std::string>{"-", "+", "*"}));
  // Half unshifted plus the shifts of 0: about 52.5 %.
  EXPECT_NEAR(trueProposals / double(kDraws), 0.525, 0.04);
}

}  // namespace
}  // namespace zv
