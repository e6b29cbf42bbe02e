// The equations of True or False: two operands from 1 to 10 with "-", "+" or "*" and a proposed
// result that half of the time is the true result shifted by a whole number from -10 to 9 (a
// shift of 0 leaves it true). Subtraction shows the larger operand first. Pure functions.
#pragma once

#include <optional>
#include <string>

namespace zv {
class Random;
}

namespace zv::TrueFalse {

enum class Operator : int { Minus = 0, Plus = 1, Times = 2 };

struct Equation {
  std::string text;  // "7  -  3": operands and operator separated by two spaces
  int result = 0;    // the true result
  int proposal = 0;  // the result shown
};

// The equation of `a op b`, proposing result + shift (or the result when there is no shift).
Equation MakeEquation(Operator op, int a, int b, std::optional<int> shift = std::nullopt);

// Draws an equation: operator (1/3 each), a, b in 1..10, then with probability 1/2 a shift in
// -10..9, in this order.
Equation DrawEquation(Random& random);

}  // namespace zv::TrueFalse
