/*
 * Builds an equation in two steps: DrawEquation only makes the random choices, and MakeEquation
 * does the arithmetic and the text, so given operands yield a fixed equation.
 */
#include "games/training/truefalse/rules/true_false_equation.h"

#include <utility>

#include "platform/services/random.h"

namespace zv::TrueFalse {

namespace {

const char* Symbol(Operator op) {
  switch (op) {
    case Operator::Minus: return "-";
    case Operator::Plus: return "+";
    case Operator::Times: return "*";
  }
  return "+";
}

}  // namespace

Equation MakeEquation(Operator op, int a, int b, std::optional<int> shift) {
  int result = 0;
  switch (op) {
    case Operator::Minus:
      // Keeps the true result from going negative: 3 and 7 become "7  -  3" with result 4.
      if (a < b) std::swap(a, b);
      result = a - b;
      break;
    case Operator::Plus: result = a + b; break;
    case Operator::Times: result = a * b; break;
  }
  Equation eq;
  eq.text = std::to_string(a) + "  " + Symbol(op) + "  " + std::to_string(b);
  eq.result = result;
  // A shifted proposal can still be negative: 7 - 3 with shift -10 proposes -6.
  eq.proposal = result + shift.value_or(0);
  return eq;
}

Equation DrawEquation(Random& random) {
  // The range 0 to 2 must match the values of Operator.
  const auto op = static_cast<Operator>(random.Range(0, 3));
  const int a = random.Range(1, 11);
  const int b = random.Range(1, 11);
  std::optional<int> shift;
  if (random.Range(0, 2) == 0) shift = random.Range(-10, 10);
  return MakeEquation(op, a, b, shift);
}

}  // namespace zv::TrueFalse
